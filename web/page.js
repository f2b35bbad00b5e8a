// The page around the game, run before the game starts (emscripten's --pre-js):
// - the loading screen: one bar for both downloads, gone when the game draws its first frame;
// - sound: browsers start a page's audio only from a gesture that counts (a touch ending, a
//   click, a key), so the game's audio is resumed from those, every time it is found
//   suspended; it is suspended while the page is hidden and resumed when it shows again;
// - a phone held upright sees the "turn your phone" screen, and the game stands still under it;
// - the service worker that keeps the page for the next visit and for playing offline;
// - the player's data folder in IndexedDB.

Module.pageReadyHooks = [];  // run once the game has drawn its first frame
Module.pageReady = function () {
  Module.pageReadyHooks.forEach(function (hook) { hook(); });
};

// Loading. The wasm is fetched here so that its bytes can be counted as they arrive (and still
// compiled while they do); the content's download is counted by emscripten's packager.
(function () {
  var downloads = typeof TIRACHINAS_DOWNLOADS === 'object' ? TIRACHINAS_DOWNLOADS : {};
  var got = { wasm: 0, data: 0 };
  var screen = document.getElementById('loading');
  var fill = document.getElementById('bar-fill');
  var bar = document.getElementById('bar');
  var caption = document.getElementById('status');

  function draw() {
    var total = 0, done = 0;
    for (var kind in downloads) {
      total += downloads[kind].weight;
      done += downloads[kind].weight * Math.min(1, got[kind] || 0);
    }
    var percent = total ? Math.round((100 * done) / total) : 0;
    if (fill) fill.style.width = percent + '%';
    if (bar) bar.setAttribute('aria-valuenow', String(percent));
  }

  // Emscripten reports the content's download through setStatus (its text is not shown).
  Module.setStatus = function () {
    var files = Module.dataFileDownloads || {};
    var loaded = 0, total = 0;
    for (var url in files) { loaded += files[url].loaded; total += files[url].total; }
    if (total) got.data = loaded / total;
    draw();
  };

  Module.instantiateWasm = function (imports, receive) {
    var expected = downloads.wasm ? downloads.wasm.bytes : 0;
    fetch('tirachinas.wasm', { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error('tirachinas.wasm: HTTP ' + response.status);
      var reader = response.body.getReader();
      var received = 0;
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (part) {
            if (part.done) { controller.close(); return; }
            received += part.value.length;
            got.wasm = expected ? received / expected : 0;
            draw();
            controller.enqueue(part.value);
          });
        }
      });
      return WebAssembly.instantiateStreaming(
        new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }), imports);
    }).then(function (result) {
      got.wasm = 1;
      draw();
      receive(result.instance, result.module);
    }, function (e) {
      Module.onAbort('the game could not be loaded: ' + e);
    });
    return {};
  };

  var firstFrame = false;
  Module.postMainLoop = function () {
    if (firstFrame) return;
    firstFrame = true;
    Module.firstFrameAt = performance.now();
    if (screen) screen.remove();
    Module.pageReady();
  };

  Module.onAbort = function (what) {
    if (caption) caption.textContent = 'El juego se detuvo. Vuelve a cargar la página.';
    console.error('tirachinas: aborted: ' + what);
  };
  window.addEventListener('error', function () { Module.onAbort('an error in the page'); });
})();

// Sound.
(function () {
  function audio() { return Module.SDL2 && Module.SDL2.audioContext; }
  var suspendedByHiding = false;

  function wake() {
    var context = audio();
    if (context && context.state === 'suspended' && document.visibilityState === 'visible') {
      context.resume();
    }
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, wake, { capture: true, passive: true });
  });

  document.addEventListener('visibilitychange', function () {
    var context = audio();
    if (!context) return;
    if (document.visibilityState === 'hidden') {
      if (context.state === 'running') {
        suspendedByHiding = true;
        context.suspend();
      }
    } else if (suspendedByHiding) {
      suspendedByHiding = false;
      context.resume();
    }
  });
})();

// Upright phones. The frame loop stops under the "turn your phone" screen (as it does while the
// page is hidden), so a shot in flight waits for the player to turn back.
(function () {
  var upright = window.matchMedia('(orientation: portrait)');
  var paused = false;
  function follow() {
    if (!Module.firstFrameAt) return;
    if (upright.matches && !paused) {
      paused = true;
      Module.pauseMainLoop();
    } else if (!upright.matches && paused) {
      paused = false;
      Module.resumeMainLoop();
    }
  }
  upright.addEventListener('change', follow);
  Module.pageReadyHooks.push(follow);
})();

// The service worker. A newer build it finds waits until this page has all it loads (its first
// frame), then takes over for the next visit.
(function () {
  var ready = false;
  function takeOver(worker) {
    if (worker && ready) worker.postMessage('tirachinas-take-over');
  }
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      Module.serviceWorker = registration;
      takeOver(registration.waiting);
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) takeOver(worker);
        });
      });
    }, function (e) {
      console.warn('tirachinas: the page cannot be kept for offline play: ' + e);
    });
  }
  Module.pageReadyHooks.push(function () {
    ready = true;
    if (Module.serviceWorker) takeOver(Module.serviceWorker.waiting);
  });
})();

// The data folder. The content is read from the packaged /assets, and the player's data folder
// (SDL's preference path under /libsdl) lives in the browser's IndexedDB. A save is whole once
// its temporary file is renamed over the old one, so every rename into the data folder writes
// the folder back to IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.TIRACHINAS_ASSETS = '/assets';

  var dataRoot = '/libsdl';
  var syncing = false;
  var again = false;
  Module.dataSyncs = 0;  // finished write-backs, for the page's tests

  function writeBack() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('tirachinas: saved data could not be stored: ' + err);
      else Module.dataSyncs++;
      if (again) { again = false; writeBack(); }
    });
  }
  Module.storeData = writeBack;

  FS.mkdir(dataRoot);
  FS.mount(IDBFS, {}, dataRoot);
  addRunDependency('tirachinas-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('tirachinas: saved data could not be read: ' + err);
    removeRunDependency('tirachinas-data');
  });

  var rename = FS.rename;
  FS.rename = function (from, to) {
    var result = rename.call(FS, from, to);
    if (String(to).indexOf(dataRoot + '/') === 0) writeBack();
    return result;
  };
  // A page hidden or closed stores what the player has won first (a win before its tally), and
  // still gets the latest files stored when it was closed mid-write.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState !== 'hidden') return;
    if (Module._tirachinas_page_hidden) Module._tirachinas_page_hidden();
    writeBack();
  });
});
