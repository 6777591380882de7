// persistent_files.js: the files the game keeps between visits. The working folder is in
// memory; IndexedDB (emscripten's IDBFS, mounted at /persist) keeps a copy of each file the
// game replaces. Before main, the kept copies are put back into the working folder.
//
// Each copy is written beside its final name and renamed over it, and IndexedDB stores each
// file whole in one transaction: a reload at any moment finds the last kept version or the
// one before it, never a part of one.
var Module = typeof Module !== 'undefined' ? Module : {};
(function() {
  var kept = '/persist';
  var working = '/frostvale';
  var syncing = false;
  var again = false;

  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function(error) {
      syncing = false;
      if (error) console.warn('Frostvale: the saved files could not be stored: ' + error);
      Module.frostSyncs = (Module.frostSyncs || 0) + 1;
      if (again) { again = false; sync(); }
    });
  }

  Module.frostKeepFile = function(path) {
    var name = PATH.basename(path);
    try {
      var bytes = FS.readFile(PATH.isAbs(path) ? path : working + '/' + path);
      FS.writeFile(kept + '/' + name + '.new', bytes);
      FS.rename(kept + '/' + name + '.new', kept + '/' + name);
    } catch (e) {
      console.warn('Frostvale: cannot keep ' + path + ': ' + e);
      return;
    }
    sync();
  };

  // True once the last save has reached IndexedDB (for the page's tests).
  Module.frostSaved = function() { return !syncing && !again; };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    FS.mkdirTree(working);
    FS.chdir(working);
    FS.mkdir(kept);
    FS.mount(IDBFS, {}, kept);
    addRunDependency('frost-persist');
    FS.syncfs(true, function(error) {
      if (error) console.warn('Frostvale: the saved files could not be read: ' + error);
      try {
        FS.readdir(kept).forEach(function(name) {
          if (name === '.' || name === '..' || /\.new$/.test(name)) return;
          FS.writeFile(working + '/' + name, FS.readFile(kept + '/' + name));
        });
      } catch (e) {
        console.warn('Frostvale: cannot restore the saved files: ' + e);
      }
      removeRunDependency('frost-persist');
    });
  });
})();
