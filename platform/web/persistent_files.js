// persistent_files.js: the files the game keeps between visits. The working folder is in
// memory; IndexedDB (emscripten's IDBFS, mounted at /persist) keeps a copy of each file the
// game replaces. Before main, the kept copies are put back into the working folder.
//
// Each copy is written beside its final name and renamed over it, and IndexedDB stores each
// file whole in one transaction: a reload at any moment finds the last kept version or the
// one before it, never a part of one.
(function() {
  var kept = '/persist';
  var working = '/frostvale';
  var syncing = false;
  var again = false;
  var keptCount = 0;    // copies made so far
  var storedCount = 0;  // of those, how many IndexedDB holds

  // One sync at a time; a save during a sync is stored by the next one.
  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    var covering = keptCount;
    FS.syncfs(false, function(error) {
      syncing = false;
      if (error) console.warn('Frostvale: the saved files could not be stored: ' + error);
      else storedCount = covering;
      if (again) { again = false; sync(); }
    });
  }

  Module.frostKeepFile = function(path) {
    var name = PATH.basename(path);
    try {
      var bytes = FS.readFile(path.charAt(0) === '/' ? path : FS.cwd() + '/' + path);
      FS.writeFile(kept + '/' + name + '.new', bytes);
      FS.rename(kept + '/' + name + '.new', kept + '/' + name);
    } catch (e) {
      console.warn('Frostvale: cannot keep ' + path + ': ' + e);
      return;
    }
    keptCount++;
    sync();
  };

  // True once a file has been kept and the last one kept has reached IndexedDB.
  Module.frostSaved = function() { return keptCount > 0 && storedCount === keptCount; };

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
