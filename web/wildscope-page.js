// The page around the game: loading bar, progress kept in IndexedDB (IDBFS at /data), the
// page's own settings file, the game's arguments, the input that brings up a phone's
// keyboard, the closing screen, and the service worker that keeps the page for offline use.
(function () {
  'use strict';
  var fill = document.getElementById('fill');
  var statusText = document.getElementById('status');
  var loading = document.getElementById('loading');
  var canvas = document.getElementById('canvas');
  var syncing = false, syncAgain = false;

  // Writes what the game stored to IndexedDB. Each sync is one IndexedDB transaction, so a
  // tab closed in the middle keeps the last whole copy.
  function persist() {
    if (typeof FS === 'undefined' || !window.wsReady) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('wildscope: saving progress failed', err);
      if (syncAgain) { syncAgain = false; persist(); }
    });
  }

  // The sounds and spoken level numbers come as Ogg Vorbis (/content/sounds, /content/voice).
  // The browser decodes them once the consent screen shows, and each goes to the game as it
  // is done. One that does not decode stays silent.
  function decodeSounds() {
    // After the game's first frames, so the consent screen comes first.
    if (!window.wsStarted || Module.ccall('ws_web_frames', 'number', [], []) < 3) { setTimeout(decodeSounds, 20); return; }
    var Ctx = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    var files = [];
    ['/content/sounds', '/content/voice'].forEach(function (dir) {
      if (!FS.analyzePath(dir).exists) return;
      FS.readdir(dir).forEach(function (f) { if (/\.ogg$/.test(f)) files.push(dir + '/' + f); });
    });
    if (!Ctx || !files.length) return;
    var rate = 44100, ctx = new Ctx(1, 1, rate);
    files.forEach(function (path) {
      var bytes = FS.readFile(path);
      FS.unlink(path);
      var name = path.replace(/^.*\//, '').replace(/\.ogg$/, '');
      ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength)).then(function (audio) {
        var give = function () {
          var data = audio.getChannelData(0), at = Module._malloc(data.length * 4);
          HEAPF32.set(data, at >> 2);
          Module.ccall('ws_web_add_sound', null, ['string', 'number', 'number', 'number'], [name, at, data.length, audio.sampleRate]);
          Module._free(at);
        };
        give();
      }).catch(function (e) { console.warn('wildscope: cannot decode ' + path, e); });
    });
  }
  // The content files appear once the data file is in, all at once.
  function whenContent(then) {
    if (typeof FS !== 'undefined' && FS.analyzePath('/content/content.pack').exists) then();
    else setTimeout(function () { whenContent(then); }, 5);
  }

  var w = Math.max(window.innerWidth, 1), h = Math.max(window.innerHeight, 1);
  window.Module = {
    canvas: canvas,
    arguments: ['--data-dir', '/data/wildscope', '--width', String(w), '--height', String(h),
                '--set', 'ui.font=/content/font.ttf', '--set', 'content.voice_dir=/content/voice',
                '--set', 'content.pack=/content/content.pack', '--set', 'content.sounds_later=true'],
    preRun: [function () {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('wildscope-progress');
      FS.syncfs(true, function (err) {
        if (err) console.warn('wildscope: no saved progress could be read', err);
        try { FS.mkdir('/data/wildscope'); } catch (e) {}
        window.wsReady = true;
        Module.removeRunDependency('wildscope-progress');
      });
      whenContent(decodeSounds);
      // The page's settings (for example the ad platform's address), when the site has them.
      Module.addRunDependency('wildscope-settings');
      fetch('wildscope.toml').then(function (r) { return r.ok ? r.text() : ''; }).catch(function () { return ''; })
        .then(function (text) {
          if (text) {
            FS.writeFile('/wildscope.toml', text);
            Module.arguments.push('--config', '/wildscope.toml');
          }
          Module.removeRunDependency('wildscope-settings');
        });
    }],
    onRuntimeInitialized: function () {
      loading.style.display = 'none';
      window.wsStarted = performance.now();
      setInterval(persist, 1000);
    },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) fill.style.width = (100 * Number(m[1]) / Math.max(Number(m[2]), 1)).toFixed(1) + '%';
      if (text) statusText.textContent = '正在加载… ' + (m ? Math.round(100 * Number(m[1]) / Math.max(Number(m[2]), 1)) + '%' : '');
    },
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
  };
  // Whether WebGL draws in software (no multisampling then), asked while the files download:
  // a throwaway context costs a few hundred milliseconds in software.
  setTimeout(function () {
    try {
      var gl = document.createElement('canvas').getContext('webgl2');
      if (!gl) return;
      var info = gl.getExtension('WEBGL_debug_renderer_info');
      var name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
      Module.wsSoftwareGl = /swiftshader|llvmpipe|softpipe|software/i.test(name);
      var lose = gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
    } catch (e) {}
  }, 0);
  document.addEventListener('visibilitychange', function () { if (document.hidden) persist(); });
  window.addEventListener('pagehide', persist);
  // The canvas follows the window (and the phone's turn).
  window.addEventListener('resize', function () {
    if (Module.setCanvasSize) Module.setCanvasSize(window.innerWidth, window.innerHeight);
  });
  window.wsPersist = persist;

  // --- the phone's keyboard -----------------------------------------------------------
  // A game field cannot bring up a keyboard; a page input can. Tapping a field focuses this
  // input inside the tap's own handler (where phones allow a keyboard), and its whole text
  // goes to the field on every change, so input methods that compose (pinyin) work too.
  var typing = document.getElementById('typing');
  var composing = false;
  function canvasPoint(x, y) {
    var r = canvas.getBoundingClientRect(), k = canvas.width / Math.max(r.width, 1);
    return { x: (x - r.left) * k, y: (y - r.top) * k };
  }
  function place(left, top, width, height) {  // canvas pixels -> CSS pixels
    var r = canvas.getBoundingClientRect(), k = r.width / Math.max(canvas.width, 1);
    typing.style.left = (r.left + left * k) + 'px';
    typing.style.top = (r.top + top * k) + 'px';
    typing.style.width = Math.max(width * k, 10) + 'px';
    typing.style.height = Math.max(height * k, 10) + 'px';
  }
  function fieldAt(x, y) {
    if (!window.wsStarted) return false;
    var p = canvasPoint(x, y);
    return Module.ccall('ws_web_field_at', 'number', ['number', 'number'], [p.x, p.y]) === 1;
  }
  function tapped(x, y) {
    if (!fieldAt(x, y)) return;
    var p = canvasPoint(x, y);
    place(p.x, p.y, 10, 10);
    typing.focus({ preventScroll: true });
  }
  canvas.addEventListener('touchend', function (e) {
    var t = e.changedTouches[0];
    if (t) tapped(t.clientX, t.clientY);
  });
  canvas.addEventListener('mouseup', function (e) { tapped(e.clientX, e.clientY); });
  function send() {
    if (!window.wsStarted) return;
    var kept = Module.ccall('ws_web_set_text', 'string', ['string'], [typing.value]);
    // Mid-composition the input method owns the text; the field's rules apply once it is done.
    if (!composing && kept !== typing.value) typing.value = kept;
  }
  typing.addEventListener('compositionstart', function () { composing = true; });
  typing.addEventListener('compositionend', function () { composing = false; send(); });
  typing.addEventListener('input', send);
  function endEdit() {
    if (window.wsStarted) Module.ccall('ws_web_end_edit', null, [], []);
  }
  typing.addEventListener('keydown', function (e) {
    if (e.key === 'Enter' && !composing) { e.preventDefault(); typing.blur(); }
  });
  typing.addEventListener('blur', endEdit);
  // A keyboard closed by its own key leaves the input focused: the viewport growing back ends it.
  var shrunk = false;
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', function () {
      if (document.activeElement !== typing) { shrunk = false; return; }
      var h = window.visualViewport.height;
      if (h < window.innerHeight * 0.8) shrunk = true;
      else if (shrunk) { shrunk = false; typing.blur(); }
    });
  }

  window.wsPage = {
    // The game focused a field (canvas pixels, top-left origin).
    textFocus: function (left, top, width, height, text, kind) {
      typing.type = kind === 'password' ? 'password' : 'text';
      typing.inputMode = kind === 'number' ? 'numeric' : 'text';
      if (typing.value !== text) typing.value = text;
      place(left, top, width, height);
      if (document.activeElement !== typing) typing.focus({ preventScroll: true });
    },
    textBlur: function () {
      if (document.activeElement === typing) {
        typing.removeEventListener('blur', endEdit);
        typing.blur();
        typing.addEventListener('blur', endEdit);
      }
      typing.value = '';
      typing.style.top = '-100px';
    },
    // The game quit (Disagree, Quit): a plain page with the way back to the start.
    closed: function () {
      typing.blur();
      canvas.style.display = 'none';
      document.getElementById('closed').style.display = 'flex';
      persist();
    },
  };
  document.getElementById('back').addEventListener('click', function () { location.reload(); });

  // --- installable and offline ----------------------------------------------------------
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('wildscope: no offline copy', e);
      });
    });
  }
})();
