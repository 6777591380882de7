// late_files.js: the files the page fetches once the game has drawn its first frame (the
// theme pictures only the chooser shows), written into the working folder as they arrive.
// Module.frostLateFiles, set by the build, lists them relative to the page and the folder.
(function() {
  var working = '/frostvale';
  var arrivals = {};  // absolute path -> {promise, settled}

  function absolute(path) {
    if (path.charAt(0) === '/') return path;
    return (typeof FS !== 'undefined' ? FS.cwd() : working) + '/' + path.replace(/^\.\//, '');
  }

  (Module.frostLateFiles || []).forEach(function(name) {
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
  // For the page's checks: how many have arrived or failed.
  Module.frostLateFilesSettled = function() {
    return Object.keys(arrivals).filter(function(p) { return arrivals[p].settled; }).length;
  };

  function fetchOne(name) {
    var path = working + '/' + name;
    var entry = arrivals[path];
    var done = function() { entry.settled = true; entry.resolve(); };
    fetch(name).then(function(response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function(buffer) {
      // Whole or not at all: a reader never sees part of a picture.
      FS.writeFile(path + '.part', new Uint8Array(buffer));
      FS.rename(path + '.part', path);
      done();
    }).catch(function(error) {
      // Left missing: the game then says so as for any missing file.
      console.warn('Frostvale: ' + name + ' did not arrive: ' + error);
      done();
    });
  }

  // main runs from the end of this callback until its first wait, which comes once the
  // first frame is on the canvas: the fetches start after it.
  var initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function() {
    if (initialized) initialized();
    setTimeout(function() { (Module.frostLateFiles || []).forEach(fetchOne); }, 0);
  };
})();
