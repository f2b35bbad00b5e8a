// The page around the game, run before the game starts (emscripten's --pre-js):
// - the loading screen: one bar for both downloads, gone when the game draws its first frame;
// - the content the game asks for later (the replays of its demonstrations);
// - sound: browsers start a page's audio only from a gesture that counts (a touch ending, a
//   click, a key), so the game's audio is resumed from those, every time it is found
//   suspended; it is suspended while the page is hidden and resumed when it shows again;
// - a phone held upright sees the "turn your phone" screen (with the loading bar while it loads),
//   and the game stands still under it;
// - a phone's browser tab goes full screen on the first tap; the safe-area insets reach the game;
// - the service worker that keeps the page for the next visit and for playing offline, and tells
//   the player when a new version is ready;
// - persistent storage, and copies of the progress downloaded and loaded;
// - the player's data folder in IndexedDB.

Module.pageReadyHooks = [];  // run once the game has drawn its first frame
Module.pageReady = function () {
  Module.pageReadyHooks.forEach(function (hook) { hook(); });
};

// A word for the player at the top of the screen, for eight seconds.
(function () {
  var NOTICE_MS = 8000;
  var timer = 0;
  Module.pageNotice = function (text) {
    var notice = document.getElementById('notice');
    if (!notice) return;
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(timer);
    timer = setTimeout(function () { notice.hidden = true; }, NOTICE_MS);
  };
})();

// Loading. The wasm and the content sets are fetched here, side by side, so that their bytes can
// be counted on the bar as they arrive (the wasm is still compiled while it downloads). Their
// names and sizes come from the build (TIRACHINAS_BUILD, filled in by web/pack.mjs). A page that
// the service worker does not answer for yet (the first visit) keeps what it downloaded in the
// worker's cache for this build, so the worker need not download it again.
(function () {
  var build = typeof TIRACHINAS_BUILD === 'object' ? TIRACHINAS_BUILD : {};
  var downloads = (build.wasm ? [build.wasm] : []).concat(build.content || []);
  var got = downloads.map(function () { return 0; });
  var fills = document.querySelectorAll('.bar-fill');
  var bars = document.querySelectorAll('.bar');
  var captions = document.querySelectorAll('.status');
  var screen = document.getElementById('loading');

  // Every bar on the page (the loading screen's, and the "turn your phone" screen's while it
  // covers the loading) shows the same share.
  function draw() {
    var total = 0, done = 0;
    downloads.forEach(function (d, i) {
      total += d.weight;
      done += d.weight * Math.min(1, got[i]);
    });
    var percent = total ? Math.round((100 * done) / total) : 0;
    fills.forEach(function (fill) { fill.style.width = percent + '%'; });
    bars.forEach(function (bar) { bar.setAttribute('aria-valuenow', String(percent)); });
  }

  var keeping = [];
  function keep(file, response) {
    var worker = navigator.serviceWorker;
    if (!build.version || !window.caches || !worker || worker.controller) return;
    var copy = response.clone();
    keeping.push(caches.open('tirachinas-' + build.version).then(function (cache) {
      return cache.put(file, copy);
    }).catch(function (e) {
      console.warn('tirachinas: ' + file + ' could not be kept for offline play: ' + e);
    }));
  }
  // Resolves once what this page downloaded is in the worker's cache.
  Module.keptForOffline = function () { return Promise.all(keeping); };

  // Fetches downloads[i] and counts its bytes on the bar; resolves with a response that reads
  // the same bytes as they are counted.
  function download(i) {
    var file = downloads[i].file;
    var expected = downloads[i].bytes;
    return fetch(file, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
      keep(file, response);
      var reader = response.body.getReader();
      var received = 0;
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (part) {
            if (part.done) { controller.close(); return; }
            received += part.value.length;
            got[i] = expected ? received / expected : 0;
            draw();
            controller.enqueue(part.value);
          });
        }
      });
      var type = response.headers.get('Content-Type');
      return new Response(counted, { headers: { 'Content-Type': type } });
    });
  }

  function failed(e) { Module.onAbort('the game could not be loaded: ' + e); }

  // A content set (see web/pack.mjs): a little-endian 32-bit length, that many bytes of JSON
  // listing [path, size] for each file, then the files' bytes one after another. The files are
  // made in the game's file system over the downloaded bytes, without a copy.
  function unpack(name, buffer) {
    var bytes = new Uint8Array(buffer);
    var length = bytes.length >= 4 ? new DataView(buffer).getUint32(0, true) : 0;
    var index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
    var at = 4 + length;
    index.forEach(function (entry) {
      var path = entry[0], size = entry[1];
      var folder = path.slice(0, path.lastIndexOf('/'));
      FS.mkdirTree(folder);
      FS.createDataFile(folder, path.slice(folder.length + 1), bytes.subarray(at, at + size),
        true, true, true);
      at += size;
    });
    if (at !== bytes.length) {
      throw new Error(name + ': its list of files accounts for ' + at + ' of its ' +
        bytes.length + ' bytes');
    }
  }

  var content = Promise.all(downloads.map(function (d, i) {
    if (d === build.wasm) return null;
    return download(i).then(function (response) {
      return response.arrayBuffer();
    }).then(function (buffer) {
      got[i] = 1;
      draw();
      return { name: d.file, buffer: buffer };
    });
  })).catch(function (e) {
    failed(e);
    return null;
  });
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('tirachinas-content');
    content.then(function (sets) {
      if (!sets) return;
      try {
        sets.forEach(function (set) { if (set) unpack(set.name, set.buffer); });
      } catch (e) {
        failed(e);
        return;
      }
      removeRunDependency('tirachinas-content');
    });
  });

  Module.instantiateWasm = function (imports, receive) {
    var i = downloads.indexOf(build.wasm);
    download(i).then(function (response) {
      return WebAssembly.instantiateStreaming(response, imports);
    }).then(function (result) {
      got[i] = 1;
      draw();
      receive(result.instance, result.module);
    }, failed);
    return {};
  };

  // A content set the page fetches only when the game asks for it (see web/pack.mjs): the
  // replays, the first time a demonstration is asked for. The service worker keeps it once
  // fetched, for offline play and for later builds. `done(ok)` says whether its files are now in
  // the game's file system.
  var onDemand = build.onDemand || {};
  var unpacked = {};
  Module.fetchOnDemand = function (name, done) {
    var file = onDemand[name];
    if (!file || unpacked[name]) { done(!!file); return; }
    fetch(file, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function (buffer) {
      unpack(file, buffer);
      unpacked[name] = true;
      done(true);
    }).catch(function (e) {
      console.warn('tirachinas: ' + file + ' could not be fetched: ' + e);
      done(false);
    });
  };

  var firstFrame = false;
  Module.postMainLoop = function () {
    if (firstFrame) return;
    firstFrame = true;
    Module.firstFrameAt = performance.now();
    if (screen) screen.remove();
    var turnLoading = document.getElementById('turn-loading');
    if (turnLoading) turnLoading.remove();
    Module.pageReady();
  };

  Module.onAbort = function (what) {
    captions.forEach(function (caption) {
      caption.textContent = 'El juego se detuvo. Vuelve a cargar la página.';
    });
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

// A phone's browser tab: the first tap takes the whole screen (the browser's bars and the phone's
// own go away), as the installed app has it from the start; the browser allows it only from a
// gesture. A desktop browser, or the app started from the home screen, is left as it is.
(function () {
  var phone = window.matchMedia('(pointer: coarse)');
  var app = window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)');
  var root = document.documentElement;
  function takeScreen() {
    document.removeEventListener('touchend', takeScreen, true);
    if (!phone.matches || app.matches || document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).catch(function (e) {
      console.log('tirachinas page: no full screen (' + e + ')');
    });
  }
  document.addEventListener('touchend', takeScreen, true);
})();

// Notches and rounded corners: the page reads the browser's safe-area insets (an invisible
// element padded by them) and tells the game, whose controls keep inside; again whenever they
// change (the phone turned, the browser's bars gone).
(function () {
  var probe = document.getElementById('safe-area');
  if (!probe || !window.ResizeObserver) return;
  function tell() {
    if (!Module.firstFrameAt || !Module._tirachinas_set_safe_insets) return;
    var style = getComputedStyle(probe);
    var k = window.devicePixelRatio || 1;
    Module._tirachinas_set_safe_insets(parseFloat(style.paddingLeft) * k,
      parseFloat(style.paddingTop) * k, parseFloat(style.paddingRight) * k,
      parseFloat(style.paddingBottom) * k);
  }
  new ResizeObserver(tell).observe(probe);
  Module.pageReadyHooks.push(tell);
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

// The service worker. It is registered once the game has drawn (everything it loads is here by
// then) and what the page downloaded is in its cache. A newer build's worker downloads what
// changed while the game plays and says so once it has everything; it waits until this page has
// drawn, then takes over for the next start of the game, and the player is told that a new
// version is ready.
(function () {
  if (!('serviceWorker' in navigator)) return;
  var workers = navigator.serviceWorker;
  var drawn = false;
  var ready = [];  // workers installed before this page drew
  var told = false;

  function tellNewVersion() {
    if (told) return;
    told = true;
    Module.pageNotice('Hay una versión nueva del juego: se usará la próxima vez que lo abras.');
  }
  // An installed worker of another build: over a page that a worker answers for, it is a new
  // version (on a first visit the first worker takes over by itself).
  function installed(worker) {
    if (!worker) return;
    if (!drawn) { ready.push(worker); return; }
    if (workers.controller) tellNewVersion();
    worker.postMessage('tirachinas-take-over');
  }
  var build = typeof TIRACHINAS_BUILD === 'object' ? TIRACHINAS_BUILD : {};
  workers.addEventListener('message', function (event) {
    if (event.data && event.data.installed && event.data.installed !== build.version) {
      installed(event.source);
    }
  });

  function register() {
    drawn = true;
    ready.splice(0).forEach(installed);
    // A worker that installed during an earlier visit and never took over.
    workers.register('sw.js').then(function (registration) {
      if (registration.waiting) installed(registration.waiting);
      // A returning player's page asks for a newer build at once (the browser's own check after
      // a visit may come much later).
      if (workers.controller) registration.update().catch(function () { /* offline */ });
    }, function (e) {
      console.warn('tirachinas: the page cannot be kept for offline play: ' + e);
    });
  }
  Module.pageReadyHooks.push(function () {
    if (!window.isSecureContext) return;
    Module.keptForOffline().then(register);
  });
})();

// Progress a player can keep. The browser may clear a site's storage when it runs short, and the
// offline copy and the progress with it: the page asks for it to be kept for good once the game
// runs as an installed app, or first saves. The menu's "CARGAR COPIA" asks for a copy of the
// progress (which "GUARDAR COPIA" downloads) and hands it to the game, which checks it and puts it
// in place (app/ProgressCopy).
(function () {
  var MAX_COPY_BYTES = 1 << 20;
  var asked = false;
  Module.keepStorage = function () {
    var storage = navigator.storage;
    if (asked || !storage || !storage.persist) return;
    asked = true;
    storage.persist().then(function (kept) { Module.storageKept = kept; },
      function () { Module.storageKept = false; });
  };
  if (window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches) {
    Module.pageReadyHooks.push(Module.keepStorage);
  }

  function load(file) {
    var refused = 'No se pudo cargar ' + file.name + ': no es una copia del progreso de ' +
      'Tirachinas o está dañada. Tu progreso sigue como estaba.';
    if (file.size > MAX_COPY_BYTES) { Module.pageNotice(refused); return; }
    file.text().then(function (text) {
      var problem = Module.ccall('tirachinas_import_progress', 'string', ['string', 'string'],
        [file.name, text]);
      if (problem && problem.indexOf('another copy') >= 0) {
        Module.pageNotice('Esta pestaña no guarda nada: carga la copia en la otra pestaña del juego.');
      } else {
        Module.pageNotice(problem ? refused : 'Progreso cargado de ' + file.name + '.');
      }
    });
  }
  Module.chooseProgressFile = function () {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.addEventListener('change', function () {
      if (input.files && input.files[0]) load(input.files[0]);
    });
    input.click();
  };
})();

// The data folder. The content is read from the packaged /assets, and the player's data folder
// (SDL's preference path under /libsdl) lives in the browser's IndexedDB. A save is whole once
// its temporary file is renamed over the old one, so every rename into the data folder writes
// the folder back to IndexedDB.
// - One tab owns the store (a Web Lock held for the tab's life): another tab of the game reads
//   what the store held when it opened, and the game in it writes nothing and says so on its
//   screen, so a stale tab never writes its older files over the owner's.
// - A tab writes back only what it changed since it read the store or last wrote it, never the
//   whole folder: a file it never knew of stays as it is.
// - A write-back that fails (the browser's storage cleared while the page runs) is said on the
//   page as well as in the console; what the game keeps then lasts only as long as the page.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.TIRACHINAS_ASSETS = '/assets';

  var dataRoot = '/libsdl';
  var syncing = false;
  var again = false;
  var owned = true;
  var mount = null;
  var known = {};  // path -> time of each entry as IndexedDB holds it, as far as this tab knows
  Module.dataSyncs = 0;    // finished write-backs, for the page's tests
  Module.dataSkipped = 0;  // write-backs a tab that does not own the store left out
  Module.dataFolderOwned = function () { return owned; };

  function note(text) {
    var box = document.getElementById('storage-note');
    if (!box) {
      box = document.createElement('div');
      box.id = 'storage-note';
      box.setAttribute('role', 'alert');
      box.style.cssText = 'position:fixed;left:50%;bottom:2vmin;transform:translateX(-50%);' +
        'max-width:90vw;padding:1.5vmin 3vmin;border-radius:2vmin;background:rgba(140,20,15,.92);' +
        'color:#fff;font:bold 3.4vmin/1.3 "DejaVu Sans",Verdana,sans-serif;text-align:center;' +
        'z-index:3;pointer-events:none';
      document.body.appendChild(box);
    }
    box.textContent = text;
  }

  function remember(entries, paths) {
    paths.forEach(function (path) {
      if (entries[path]) known[path] = entries[path].timestamp.getTime();
      else delete known[path];
    });
  }

  function finish(err, changedPaths, entries) {
    syncing = false;
    if (err) {
      console.warn('tirachinas: saved data could not be stored: ' + err);
      note('No se pudo guardar la partida en este navegador: lo que ganes ahora se perderá ' +
        'al cerrar la página.');
    } else {
      remember(entries, changedPaths);
      Module.dataSyncs++;
      Module.keepStorage();
    }
    if (again) { again = false; writeBack(); }
  }

  // What the folder holds now against what IndexedDB holds as this tab knows it: the entries
  // made or changed here are stored, those removed here are removed, nothing else is touched.
  function writeBack() {
    if (!owned) { Module.dataSkipped++; return; }
    if (syncing) { again = true; return; }
    syncing = true;
    IDBFS.getLocalSet(mount, function (err, local) {
      if (err) return finish(err);
      var changed = {}, gone = {}, paths = [];
      Object.keys(local.entries).forEach(function (path) {
        if (known[path] !== local.entries[path].timestamp.getTime()) {
          changed[path] = local.entries[path];
          paths.push(path);
        }
      });
      Object.keys(known).forEach(function (path) {
        if (!local.entries[path]) {
          gone[path] = { timestamp: new Date(known[path]) };
          paths.push(path);
        }
      });
      if (!paths.length) return finish(null, paths, local.entries);
      IDBFS.getDB(mount.mountpoint, function (err, db) {
        if (err) return finish(err);
        store(db, changed, gone, function (err) { finish(err, paths, local.entries); });
      });
    });
  }

  // One transaction of IndexedDB: every entry of `changed` stored and of `gone` removed, or
  // none. `done` is called once, however it ends: a transaction that the browser aborts (its
  // storage cleared under the page) ends with neither "complete" nor "error".
  function store(db, changed, gone, done) {
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return done(e);  // the database was closed under the page
    }
    var failed = null;
    function fail(err) {
      if (failed) return;
      failed = err;
      try { transaction.abort(); } catch (e) { /* ending already */ }
    }
    transaction.oncomplete = function () { done(null); };
    transaction.onabort = function () {
      done(failed || transaction.error || new Error('the write to IndexedDB was aborted'));
    };
    var files = transaction.objectStore(IDBFS.DB_STORE_NAME);
    Object.keys(changed).sort().forEach(function (path) {
      IDBFS.loadLocalEntry(path, function (err, entry) {
        if (err) return fail(err);
        IDBFS.storeRemoteEntry(files, path, entry, function (err) { if (err) fail(err); });
      });
    });
    Object.keys(gone).sort().reverse().forEach(function (path) {
      IDBFS.removeRemoteEntry(files, path, function (err) { if (err) fail(err); });
    });
  }
  Module.storeData = writeBack;

  FS.mkdir(dataRoot);
  mount = FS.mount(IDBFS, {}, dataRoot).mount;
  addRunDependency('tirachinas-data');
  var read = new Promise(function (done) {
    FS.syncfs(true, function (err) {
      if (err) console.warn('tirachinas: saved data could not be read: ' + err);
      IDBFS.getLocalSet(mount, function (err, local) {
        if (!err) remember(local.entries, Object.keys(local.entries));
        done();
      });
    });
  });
  // A tab that does not get the lock within a moment is not the owner. The moment lets a tab
  // that is reloaded take the lock over from the page it was, which lets it go as it closes.
  var asked = !navigator.locks ? Promise.resolve() : new Promise(function (done) {
    var options = typeof AbortSignal.timeout === 'function'
      ? { signal: AbortSignal.timeout(1500) } : { ifAvailable: true };
    navigator.locks.request('tirachinas-datos', options, function (lock) {
      owned = lock !== null;
      done();
      // Held until the tab goes.
      return lock ? new Promise(function () {}) : null;
    }).catch(function (e) {
      // Another tab holds it; a lock that cannot be asked for at all leaves this tab the owner.
      if (e && e.name === 'TimeoutError') owned = false;
      else console.warn('tirachinas: the store\'s lock could not be asked for: ' + e);
      done();
    });
  });
  Promise.all([read, asked]).then(function () { removeRunDependency('tirachinas-data'); });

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
