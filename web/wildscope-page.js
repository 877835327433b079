// The page around the game: loading bar, progress kept in IndexedDB (IDBFS at /data), the
// page's own settings file, and the game's arguments.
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

  var w = Math.max(window.innerWidth, 1), h = Math.max(window.innerHeight, 1);
  window.Module = {
    canvas: canvas,
    arguments: ['--data-dir', '/data/wildscope', '--width', String(w), '--height', String(h),
                '--set', 'ui.font=/content/font.ttf', '--set', 'content.voice_dir=/content/voice'],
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
  document.addEventListener('visibilitychange', function () { if (document.hidden) persist(); });
  window.addEventListener('pagehide', persist);
  // The canvas follows the window (and the phone's turn).
  window.addEventListener('resize', function () {
    if (Module.setCanvasSize) Module.setCanvasSize(window.innerWidth, window.innerHeight);
  });
  window.wsPersist = persist;
})();
