// The web version in a phone's browser: headless chromium (WebGL2 through SwiftShader) in a
// landscape phone viewport with touch plays the road by taps, screenshots each step, and
// finds the progress still there after a reload.
// node road.js SITE_DIR OUT_DIR
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2]);
const out = path.resolve(process.argv[3]);
const chromium = process.env.WS_CHROMIUM || '/usr/bin/chromium';
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.toml': 'text/plain; charset=utf-8', '.ttf': 'font/ttf' };
// The page's settings for the test: no real-name form on the local platform.
const testSettings = '[standin]\nneed_real_name = false\n';

function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (url.pathname === '/wildscope.toml') {
      res.writeHead(200, { 'Content-Type': types['.toml'] });
      return res.end(testSettings);
    }
    const file = path.join(site, path.normalize(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      return res.end('not found');
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Content-Length': body.length });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const server = await serve();
  const origin = 'http://127.0.0.1:' + server.address().port;
  const profile = fs.mkdtempSync(path.join(require('os').tmpdir(), 'ws-web-'));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=user-gesture-required'],
  });
  const log = [];
  try {
    const page = await browser.newPage();
    page.on('console', (m) => log.push(m.text()));
    page.on('pageerror', (e) => log.push('page error: ' + e.message));
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true });

    const scene = () => page.evaluate(() => (window.wsStarted ? Module.ccall('ws_web_scene', 'string', [], []) : ''));
    const locate = (name) => page.evaluate((n) => {
      if (!window.wsStarted) return null;
      const s = Module.ccall('ws_web_locate', 'string', ['string'], [n]);
      if (!s) return null;
      const [x, y, w, h] = s.split(' ').map(Number);
      // Canvas pixels -> CSS pixels of the page.
      const c = Module.canvas, r = c.getBoundingClientRect();
      const k = r.width / c.width;
      return { x: r.left + (x + w / 2) * k, y: r.top + (y + h / 2) * k, w: w * k, h: h * k };
    }, name);
    const waitFor = async (what, test, seconds) => {
      const until = Date.now() + seconds * 1000;
      while (Date.now() < until) {
        const v = await test();
        if (v) return v;
        await sleep(100);
      }
      check(false, what + ' within ' + seconds + ' s');
      return null;
    };
    const tap = async (name, seconds = 20) => {
      const at = await waitFor('"' + name + '" on screen', () => locate(name), seconds);
      if (!at) return false;
      await page.touchscreen.tap(at.x, at.y);
      return true;
    };
    const shot = async (name) => page.screenshot({ path: path.join(out, name + '.png') });

    // Consent screen.
    const t0 = Date.now();
    await page.goto(origin + '/', { waitUntil: 'load' });
    const agree = await waitFor('the consent screen', () => locate('Agree'), 120);
    const toConsent = (Date.now() - t0) / 1000;
    check(!!agree, 'consent screen after ' + toConsent.toFixed(1) + ' s');
    await sleep(500);
    await shot('1-consent');

    // Agree -> login on the in-page platform -> the menu.
    await tap('Agree');
    check(!!(await waitFor('the main menu', async () => (await scene()) === 'MainMenu 1', 60)), 'Agree leads to the menu');
    await sleep(1500);
    await shot('2-menu');

    // The menu's play -> a level with animals.
    await tap('Play');
    check(!!(await waitFor('the level', async () => (await scene()) === 'FowlField', 60)), 'Play opens the level');
    check(!!(await waitFor('the player in the level', () => locate('FireButton'), 60)), 'the fire button shows');
    await sleep(2000);
    await shot('3-level');
    const frame = await page.evaluate(() => new Promise((resolve) => {
      const times = [];
      let last = performance.now();
      const step = (t) => {
        times.push(t - last);
        last = t;
        if (times.length < 120) requestAnimationFrame(step);
        else resolve(times.slice(10).reduce((a, b) => a + b, 0) / (times.length - 10));
      };
      requestAnimationFrame(step);
    }));
    console.log('frame time in the level: ' + frame.toFixed(1) + ' ms');
    await tap('FireButton');
    await sleep(800);
    await shot('4-fire');

    const firstVisit = await page.evaluate(() => performance.getEntriesByType('navigation').concat(
      performance.getEntriesByType('resource')).reduce((n, e) => n + (e.encodedBodySize || 0), 0));
    const loginOf = (line) => (/user_id=([0-9a-f]+)/.exec(line) || [])[1];
    const userLine = log.find((l) => /user_id:\s+[0-9a-f]+/.test(l));
    const user = userLine ? /user_id:\s+([0-9a-f]+)/.exec(userLine)[1] : '';
    check(!!user, 'the in-page platform gave the player a user id');

    // Progress survives a reload: the store on IndexedDB still knows the player, so the
    // login after the consent carries the same user id.
    await page.evaluate(() => new Promise((r) => { window.wsPersist(); setTimeout(r, 1500); }));
    log.length = 0;
    await page.reload({ waitUntil: 'load' });
    await tap('Agree', 120);
    check(!!(await waitFor('the menu after the reload', async () => (await scene()) === 'MainMenu 1', 120)),
          'after a reload Agree leads to the menu');
    check(log.some((l) => l.includes('/v1/user/login') && loginOf(l) === user),
          'after a reload the login carries the stored user id ' + user);
    await sleep(1500);
    await shot('5-reloaded');
    fs.writeFileSync(path.join(out, 'measures.json'), JSON.stringify(
      { firstVisitBytes: firstVisit, secondsToConsent: toConsent, levelFrameMs: frame }, null, 2));
    console.log('first visit downloaded ' + firstVisit + ' bytes');
  } finally {
    fs.writeFileSync(path.join(out, 'console.log'), log.join('\n') + '\n');
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (failures) {
    console.log(failures + ' check(s) failed; the page log is in ' + path.join(out, 'console.log'));
    process.exit(1);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
