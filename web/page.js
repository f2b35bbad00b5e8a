// Runs before the game starts: the content is read from the packaged /assets, and the player's
// data folder (SDL's preference path under /libsdl) lives in the browser's IndexedDB. A save is
// whole once its temporary file is renamed over the old one, so every rename into the data folder
// writes the folder back to IndexedDB.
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
