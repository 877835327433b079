// The web version in a phone's browser: headless chromium (WebGL2 through SwiftShader) in an
// 844x390 landscape phone viewport at device pixel ratio 3 with touch. The page is served
// compressed by scripts/serve-web, as the README says. The test plays the road by taps:
// consent, the real-name form typed through the page's input (a pinyin composition too),
// the menu, level 0, a two-finger drag-and-fire, a hidden tab, a reload that finds the
// stored player, an offline reload through the service worker, and Disagree's closing
// screen and the way back. Screenshots of each step and a table of measures go to OUT.
// node road.js SITE_DIR OUT_DIR SERVE_SCRIPT
'use strict';
const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2]);
const out = path.resolve(process.argv[3]);
const serveScript = path.resolve(process.argv[4]);
const chromium = process.env.WS_CHROMIUM || '/usr/bin/chromium';
// Limits for a loaded 2-core machine drawing in software: generous, and every wait ends.
const kSlow = Number(process.env.WS_WEB_WAIT_SCALE || 1);
const kStart = 240 * kSlow;  // seconds to the consent screen
const kStep = 180 * kSlow;   // seconds for a scene change
const kRealName = '张三';
const kIdCard = '11010519491231002X';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
const rows = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
  return ok;
}
function row(what, value, ok) {
  rows.push([what, value, ok === undefined ? '' : ok ? 'ok' : 'FAIL']);
  if (ok === false) failures++;
}

function serve() {
  return new Promise((resolve, reject) => {
    const p = spawn('python3', [serveScript, site, '0'], { env: { ...process.env, WS_SERVE_QUIET: '1' } });
    let text = '';
    p.stdout.on('data', (d) => {
      text += d;
      const m = /http:\/\/([\d.]+):(\d+)\//.exec(text);
      if (m) resolve({ origin: 'http://127.0.0.1:' + m[2], stop: () => p.kill() });
    });
    p.stderr.on('data', (d) => process.stderr.write(d));
    p.on('exit', (code) => reject(new Error('serve-web ended with ' + code)));
  });
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const server = await serve();
  const origin = server.origin;
  const profile = fs.mkdtempSync(path.join(require('os').tmpdir(), 'ws-web-'));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: 'new', userDataDir: profile, protocolTimeout: 900000,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=user-gesture-required'],
  });
  const log = [];
  try {
    const page = await browser.newPage();
    page.setDefaultTimeout(900000);
    page.on('console', (m) => log.push(m.text()));
    page.on('pageerror', (e) => log.push('page error: ' + e.message));
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
    const cdp = await page.target().createCDPSession();

    const scene = async () => (await page.evaluate(() => (window.wsStarted ? Module.ccall('ws_web_scene', 'string', [], []) : ''))) || '';
    const textOf = (name) => page.evaluate((n) => (window.wsStarted ? Module.ccall('ws_web_text', 'string', ['string'], [n]) : ''), name);
    const frames = () => page.evaluate(() => (window.wsStarted ? Module.ccall('ws_web_frames', 'number', [], []) : -1));
    const yaw = () => page.evaluate(() => Module.ccall('ws_web_yaw', 'number', [], []));
    const locate = (name) => page.evaluate((n) => {
      if (!window.wsStarted) return null;
      const s = Module.ccall('ws_web_locate', 'string', ['string'], [n]);
      if (!s) return null;
      const [x, y, w, h] = s.split(' ').map(Number);
      // Canvas pixels -> CSS pixels of the page.
      const c = Module.canvas, r = c.getBoundingClientRect();
      const k = r.width / c.width;
      return { x: r.left + (x + w / 2) * k, y: r.top + (y + h / 2) * k, w: w * k, h: h * k, at: performance.now() };
    }, name);
    const waitFor = async (what, test, seconds) => {
      const until = Date.now() + seconds * 1000;
      while (Date.now() < until) {
        const v = await test().catch(() => null);
        if (v) return v;
        await sleep(50);
      }
      check(false, what + ' within ' + seconds + ' s');
      return null;
    };
    const waitScene = (name, seconds = kStep) => waitFor('the scene ' + name, async () => (await scene()) === name, seconds);
    const tap = async (name, seconds = kStep) => {
      const at = await waitFor('"' + name + '" on screen', () => locate(name), seconds);
      if (!at) return false;
      await page.touchscreen.tap(at.x, at.y);
      return true;
    };
    const shot = async (name) => page.screenshot({ path: path.join(out, name + '.png') });
    // Frame times of the display's callback, and game frames beside them: on the callback the
    // two counts match. At most `count` frames or `seconds`, whichever ends first.
    const pace = (count, seconds) => page.evaluate((count, seconds) => new Promise((resolve) => {
      const times = [];
      const f0 = Module.ccall('ws_web_frames', 'number', [], []);
      const t0 = performance.now();
      let last = t0;
      const step = (t) => {
        times.push(t - last);
        last = t;
        if (times.length < count && t - t0 < seconds * 1000) requestAnimationFrame(step);
        else {
          const used = times.slice(Math.min(2, times.length - 1));
          const sorted = used.slice().sort((a, b) => a - b);
          resolve({ mean: used.reduce((a, b) => a + b, 0) / used.length, median: sorted[sorted.length >> 1],
                    rafs: times.length, gameFrames: Module.ccall('ws_web_frames', 'number', [], []) - f0,
                    timing: Browser.mainLoop.timingMode });
        }
      };
      requestAnimationFrame(step);
    }), count, seconds);
    const paceText = (p) => `${p.median.toFixed(0)} ms median, ${p.mean.toFixed(0)} mean; ${p.gameFrames} game frames / ${p.rafs} rAF` +
      (p.timing === 1 ? ', on rAF' : ', NOT on rAF (mode ' + p.timing + ')');
    const paced = (p) => p.timing === 1 && Math.abs(p.gameFrames - p.rafs) <= 2;

    // --- first visit: the consent screen ----------------------------------------------------
    await page.goto(origin + '/', { waitUntil: 'load', timeout: kStart * 1000 });
    const agree = await waitFor('the consent screen', () => locate('Agree'), kStart);
    const loaded = await page.evaluate(() => {
      const all = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
      const files = all.filter((e) => /wildscope\.(js|wasm|data)$|wildscope-page\.js$|\/$|index\.html$/.test(e.name));
      return { end: Math.max(...files.map((e) => e.responseEnd)),
               raw: all.reduce((n, e) => n + (e.decodedBodySize || 0), 0),
               gzip: all.reduce((n, e) => n + (e.encodedBodySize || 0), 0),
               started: window.wsStarted || 0 };
    });
    if (agree) {
      const ms = agree.at - loaded.end;
      row('consent screen after the page\'s files loaded', `${ms.toFixed(0)} ms (runtime ready after ${(loaded.started - loaded.end).toFixed(0)} ms)`, ms < 1000);
    } else {
      row('consent screen', 'not shown', false);
    }
    row('first visit, raw', (loaded.raw / 1e6).toFixed(2) + ' MB');
    row('first visit, gzip (as served)', (loaded.gzip / 1e6).toFixed(2) + ' MB', loaded.gzip < 4e6);
    row('content generated at start', log.some((l) => /generating the sounds and images now/.test(l)) ? 'yes' : 'no',
        !log.some((l) => /generating the sounds and images now/.test(l)));
    await sleep(500);
    await shot('1-consent');

    // --- Agree -> the real-name form, typed through the page's input -------------------------
    await tap('Agree');
    const form = await waitFor('the real-name form', () => locate('EnterUserId'), kStep);
    await sleep(500);
    await shot('2-real-name');
    let typed = false;
    if (form) {
      await page.touchscreen.tap(form.x, form.y);
      const focused = await waitFor('the page input focused', () => page.evaluate(() => document.activeElement && document.activeElement.id === 'typing'), 30);
      // A pinyin input method: a composition first, then the chosen characters.
      await cdp.send('Input.imeSetComposition', { text: 'zhang', selectionStart: 5, selectionEnd: 5 });
      await sleep(300);
      await cdp.send('Input.imeSetComposition', { text: 'zhangsan', selectionStart: 8, selectionEnd: 8 });
      await cdp.send('Input.insertText', { text: kRealName });
      const name = await waitFor('the name in the field', async () => (await textOf('EnterUserId')) === '***', 30);
      const card = await locate('EnterUserIdCard');
      await page.touchscreen.tap(card.x, card.y);
      await waitFor('the page input on the card field', () => page.evaluate(() => document.activeElement && document.activeElement.id === 'typing' && document.getElementById('typing').value === ''), 30);
      await page.keyboard.type(kIdCard, { delay: 20 });
      const number = await waitFor('the number in the field', async () => (await textOf('EnterUserIdCard')) === '***', 30);
      const pageValue = await page.evaluate(() => document.getElementById('typing').value);
      await sleep(500);
      await shot('3-typed');
      typed = !!(focused && name && number && pageValue === kIdCard);
      row('keyboard: page input focused by the tap, pinyin and digits reach the fields', typed ? 'yes' : 'no', typed);
      await tap('Submit');
    } else {
      row('keyboard: page input focused by the tap, pinyin and digits reach the fields', 'no form', false);
    }
    const menu = await waitScene('MainMenu 1');
    row('the real-name check passes with the typed name and number', menu ? 'yes' : 'no', !!menu);
    const focusAfter = await page.evaluate(() => document.activeElement ? document.activeElement.id || document.activeElement.tagName : '');
    check(focusAfter !== 'typing', 'the page input lets go once the form is done');
    await sleep(1500);
    await shot('4-menu');
    const menuPace = await pace(40, 30);
    row('rAF frame time in the menu', paceText(menuPace), paced(menuPace));

    // --- level 0 ----------------------------------------------------------------------------------
    await tap('Play');
    check(!!(await waitScene('FowlField')), 'Play opens the level');
    const fire = await waitFor('the fire button', () => locate('FireButton'), kStep);
    await sleep(2000);
    await shot('5-level');
    const levelPace = await pace(40, 40);
    row('rAF frame time in level 0', paceText(levelPace), paced(levelPace));
    const scales = log.filter((l) => /the scene draws at/.test(l)).map((l) => /at ([\d.]+)/.exec(l)[1]);
    row('render scale of the scene (auto)', scales.length ? scales.join(' -> ') : '1.00 (unchanged)');

    // --- two fingers: one holds fire, the other drags the view 60 px ----------------------------
    if (fire) {
      const ammo0 = await textOf('Current_Ammo_Text');
      const yaw0 = await yaw();
      const look = { x: 300, y: 200 };
      const pt = (p, id) => ({ x: p.x, y: p.y, id, radiusX: 5, radiusY: 5, force: 1 });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [pt(fire, 0)] });
      await waitFor('the shot', async () => (await textOf('Current_Ammo_Text')) !== ammo0, 20);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [pt(fire, 0), pt(look, 1)] });
      await sleep(300);
      for (let i = 1; i <= 6; ++i) {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [pt(fire, 0), pt({ x: look.x + 10 * i, y: look.y }, 1)] });
        await sleep(250);
      }
      await sleep(300);
      await shot('6-two-fingers');
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await sleep(500);
      const ammo1 = await textOf('Current_Ammo_Text');
      let turned = (await yaw()) - yaw0;
      if (turned > 180) turned -= 360;
      if (turned < -180) turned += 360;
      // 90 degrees per screen width: 60 of 844 px.
      const expected = 90 * 60 / 844;
      const ok = ammo1 !== ammo0 && Math.abs(Math.abs(turned) - expected) < 1.5;
      row('two fingers: fire held, the other drags 60 px', `ammo ${ammo0} -> ${ammo1}, turned ${turned.toFixed(1)}° (expected ${expected.toFixed(1)}°)`, ok);
    }

    // --- a hidden tab stops the loop and the sound ---------------------------------------------
    {
      const other = await browser.newPage();
      await other.bringToFront();
      let how = 'another tab in front';
      let hidden = false;
      for (let i = 0; i < 20 && !hidden; ++i) {
        hidden = await page.evaluate(() => document.hidden);
        if (!hidden) await sleep(250);
      }
      if (!hidden) {
        // Headless windows may stay "visible": the page is told it is hidden as a browser would.
        how = 'visibility set by the test';
        await page.evaluate(() => {
          Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
          Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
          document.dispatchEvent(new Event('visibilitychange'));
        });
      }
      await sleep(500);
      const f0 = await frames();
      await sleep(3000);
      const f1 = await frames();
      const audio = await page.evaluate(() => {
        if (typeof AL === 'undefined' || !AL.contexts) return 'no sound yet';
        const s = Object.values(AL.contexts).filter((c) => c && c.audioCtx).map((c) => c.audioCtx.state);
        return s.length ? s.join(',') : 'no sound yet';
      });
      // Showing it again.
      const shownAt = Date.now();
      if (how === 'another tab in front') {
        await page.bringToFront();
      } else {
        await page.evaluate(() => {
          delete document.hidden;
          delete document.visibilityState;
          document.dispatchEvent(new Event('visibilitychange'));
        });
      }
      await other.close();
      const resumed = await waitFor('frames again after showing', async () => (await frames()) > f1 + 1, 60);
      const back = Date.now() - shownAt;
      row('loop while hidden (' + how + ')', `${f1 - f0} frames in 3 s, audio ${audio}`, f1 - f0 === 0 && !/running/.test(audio));
      row('shown again: two frames after', resumed ? back + ' ms' : 'never', !!resumed);
    }

    // --- reload: the stored player is kept ------------------------------------------------------
    const loginOf = (line) => (/user_id=([0-9a-f]+)/.exec(line) || [])[1];
    const userLine = log.find((l) => /user_id:\s+[0-9a-f]+/.test(l));
    const user = userLine ? /user_id:\s+([0-9a-f]+)/.exec(userLine)[1] : '';
    check(!!user, 'the in-page platform gave the player a user id');
    await page.evaluate(() => new Promise((r) => { window.wsPersist(); setTimeout(r, 1500); }));
    log.length = 0;
    await page.reload({ waitUntil: 'load', timeout: kStart * 1000 });
    await tap('Agree', kStart);
    check(!!(await waitScene('MainMenu 1')), 'after a reload Agree leads to the menu');
    check(log.some((l) => l.includes('/v1/user/login') && loginOf(l) === user),
          'after a reload the login carries the stored user id ' + user);
    await sleep(1500);
    await shot('7-reloaded');

    // --- installable: the browser's own check of the manifest, icons and worker -------------
    {
      const manifest = await cdp.send('Page.getAppManifest').catch(() => ({}));
      const errs = await cdp.send('Page.getInstallabilityErrors').catch((e) => ({ installabilityErrors: [{ errorId: e.message }] }));
      const list = (errs.installabilityErrors || []).map((e) => e.errorId);
      let name = '';
      try { name = JSON.parse(manifest.data || '{}').name || ''; } catch (e) {}
      row('installable (manifest "' + name + '")', list.length ? list.join(', ') : 'no errors', list.length === 0 && name === '野境狩猎 Wildscope');
    }

    // --- offline: the service worker serves the page ------------------------------------------
    const controlled = await waitFor('the service worker in control', () => page.evaluate(() => !!(navigator.serviceWorker && navigator.serviceWorker.controller)), 60);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const offlineStart = Date.now();
    let offlineOk = false;
    try {
      await page.reload({ waitUntil: 'load', timeout: kStart * 1000 });
      offlineOk = !!(await waitFor('the consent screen offline', () => locate('Agree'), kStart));
    } catch (e) {
      check(false, 'offline reload: ' + e.message);
    }
    const noNet = await page.evaluate(() => fetch('wildscope.toml?probe=' + Date.now(), { cache: 'no-store' }).then(() => 'reachable', () => 'cut'));
    row('offline reload through the service worker', offlineOk ? `consent after ${((Date.now() - offlineStart) / 1000).toFixed(1)} s, network ${noNet}` : 'failed',
        offlineOk && !!controlled && noNet === 'cut');
    await sleep(500);
    await shot('8-offline');

    // --- Disagree: the closing screen and the way back ----------------------------------------
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await tap('DisAgree');
    const closed = await waitFor('the closing screen', () => page.evaluate(() => getComputedStyle(document.getElementById('closed')).display !== 'none'), 60);
    await sleep(300);
    await shot('9-closed');
    let again = false;
    if (closed) {
      const b = await page.evaluate(() => { const r = document.getElementById('back').getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; });
      await page.touchscreen.tap(b.x, b.y);
      again = !!(await waitFor('the consent screen again', () => locate('Agree'), kStart));
      await sleep(500);
      await shot('10-back');
    }
    row('Disagree: closing screen, then back to the consent screen', closed ? (again ? 'yes' : 'no way back') : 'frozen', !!closed && again);
  } finally {
    fs.writeFileSync(path.join(out, 'console.log'), log.join('\n') + '\n');
    await browser.close().catch(() => {});
    server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const w0 = Math.max(...rows.map((r) => r[0].length)), w1 = Math.max(...rows.map((r) => String(r[1]).length));
  const table = ['| measure | value | |', '|---|---|---|'].concat(rows.map((r) => `| ${r[0]} | ${r[1]} | ${r[2]} |`));
  fs.writeFileSync(path.join(out, 'table.md'), table.join('\n') + '\n');
  console.log('');
  for (const r of rows) console.log(r[0].padEnd(w0) + '  ' + String(r[1]).padEnd(w1) + '  ' + r[2]);
  if (failures) {
    console.log(failures + ' check(s) failed; the page log is in ' + path.join(out, 'console.log'));
    process.exit(1);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
