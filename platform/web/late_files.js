// late_files.js: the files the page fetches while the game runs, written into the working
// folder as they arrive (whole or not at all):
//   - the window's pictures (Module.frostPictureFiles, in the order the screens need them):
//     the first Module.frostEarlyPictures of them, which the intro's first frame shows, at
//     once beside the module; the others once the game has drawn its first frame. The game
//     holds them from the start and waits for one when it first looks at its pixels
//     (assets/picture_store_fetched.cpp); one that does not come ends the page with its
//     load-failure message;
//   - then the theme pictures only the chooser shows (Module.frostLateFiles), left missing
//     if they do not come: the game then says so as for any missing file.
// The build sets the three lists, relative to the page and to the working folder.
(function() {
  var working = '/frostvale';
  var arrivals = {};  // absolute path -> {promise, settled, bytes (held until the files exist)}
  var filesReady = false;
  var pictures = Module.frostPictureFiles || [];
  var early = pictures.slice(0, Module.frostEarlyPictures || 0);
  var later = pictures.slice(early.length);
  var themes = Module.frostLateFiles || [];

  // Where a name the game opens really lies: a watched replay plays in a folder of its own
  // whose dat/ and pictures/ are links to the page's.
  function absolute(path) {
    var full = path.charAt(0) === '/' ? path
        : (typeof FS !== 'undefined' && filesReady ? FS.cwd() : working) + '/' + path.replace(/^\.\//, '');
    if (!filesReady) return full;
    try {
      return FS.lookupPath(PATH.dirname(full), { follow: true }).path + '/' + PATH.basename(full);
    } catch (e) {
      return full;  // a folder that is not there holds nothing on its way either
    }
  }

  pictures.concat(themes).forEach(function(name) {
    var entry = { settled: false };
    entry.promise = new Promise(function(resolve) { entry.resolve = resolve; });
    arrivals[working + '/' + name] = entry;
  });

  Module.frostLateFileOnItsWay = function(path) {
    var entry = arrivals[absolute(path)];
    return !!entry && !entry.settled;
  };
  Module.frostLateFileArrival = function(path) {
    var entry = arrivals[absolute(path)];
    return entry ? entry.promise : Promise.resolve();
  };
  // For the page's checks: how many of those below `folder` have arrived or failed.
  Module.frostLateFilesSettled = function(folder) {
    return Object.keys(arrivals).filter(function(p) {
      return arrivals[p].settled && p.indexOf(working + '/' + folder) === 0;
    }).length;
  };

  function write(path, bytes) {
    FS.mkdirTree(PATH.dirname(path));
    FS.writeFile(path + '.part', bytes);
    FS.rename(path + '.part', path);
  }
  function settle(path) {
    var entry = arrivals[path];
    entry.settled = true;
    entry.resolve();
  }
  function arrived(name, buffer) {
    var path = working + '/' + name;
    if (!filesReady) { arrivals[path].bytes = new Uint8Array(buffer); return; }
    write(path, new Uint8Array(buffer));
    settle(path);
  }
  function failed(name, error) {
    if (pictures.indexOf(name) >= 0) {
      // Never settled: whatever waits for it waits for good under the failure message.
      Module.frostHalt(name + ' (' + (error && error.message || error) + ')');
      return;
    }
    console.warn('Frostvale: ' + name + ' did not arrive: ' + error);
    settle(working + '/' + name);
  }
  function fetchOne(name) {
    return Module.frostFetch(name).then(function(response) {
      return response.arrayBuffer();
    }).then(function(buffer) { arrived(name, buffer); }, function(error) { failed(name, error); });
  }
  // The window's pictures one after the other, so that each comes as soon as the line allows.
  function fetchInTurn(names) {
    return names.reduce(function(before, name) {
      return before.then(function() { return fetchOne(name); });
    }, Promise.resolve());
  }

  var started = fetchInTurn(early);

  // The working folder exists from here on: what came before is written now, before main.
  var initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function() {
    filesReady = true;
    Object.keys(arrivals).forEach(function(path) {
      var entry = arrivals[path];
      if (!entry.bytes) return;
      write(path, entry.bytes);
      delete entry.bytes;
      settle(path);
    });
    if (initialized) initialized();
    // main runs from the end of this callback until its first wait, which comes once the
    // first frame is on the canvas: the other fetches start after it.
    setTimeout(function() {
      started.then(function() { return fetchInTurn(later); }).then(function() { themes.forEach(fetchOne); });
    }, 0);
  };
})();
