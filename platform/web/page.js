// page.js: what the page adds around the game: keys kept from the browser, the focus of the
// canvas, and the page shown once the game has ended or could not start.
(function() {
  // Keys the game uses whose browser defaults (scrolling, leaving full screen, help) must
  // not happen. SDL prevents the arrows' and the F-keys' itself, but not Esc's or Space's,
  // whose keypress it waits for while text can be typed.
  var gameKeys = { 'Escape': 1, 'Space': 1, 'ArrowLeft': 1, 'ArrowRight': 1, 'ArrowUp': 1, 'ArrowDown': 1,
                   'F1': 1, 'F2': 1, 'Enter': 1 };
  window.addEventListener('keydown', function(e) {
    // The page's own text box and dialog (touch_controls.js, share.js) keep their keys.
    var own = e.target instanceof Element && e.target.closest('input, [role="dialog"]');
    if (Module.frostEnded || !gameKeys[e.code] || own) return;
    e.preventDefault();
    // A prevented key-down has no keypress: a space typed into a name is given as it would be.
    if (e.code === 'Space' && !e.repeat) {
      window.dispatchEvent(new KeyboardEvent('keypress', { key: ' ', code: 'Space', charCode: 32, keyCode: 32,
                                                           which: 32, bubbles: true }));
    }
  }, true);

  // The first gesture, for a browser that does not tell it (navigator.userActivation): the
  // ones that let a page's audio start. Esc is not one of them.
  var gesture = function(e) {
    if (e.type === 'keydown' && e.code === 'Escape') return;
    Module.frostGestureSeen = true;
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  };
  ['keydown', 'mousedown', 'pointerup', 'touchend'].forEach(function(type) {
    window.addEventListener(type, gesture, true);
  });

  // The page's script has arrived whole: the loading screen counts it in.
  if (Module.frostLoadProgress) Module.frostLoadProgress('frostvale.js', 1);

  function showNote(text, restart) {
    if (Module.frostLoaded) Module.frostLoaded();
    var canvas = document.getElementById('canvas');
    var note = document.getElementById('note');
    if (canvas) canvas.style.display = 'none';
    if (note) { note.textContent = text; note.style.display = 'flex'; }
    if (!restart) return;
    // A fresh instance, not a second call of main: the page is loaded again.
    var again = function(e) { e.preventDefault(); location.reload(); };
    window.addEventListener('keydown', again, true);
    window.addEventListener('mousedown', again, true);
  }

  Module.frostFatal = function(title, message) {
    Module.frostEnded = true;
    showNote(title + '\n\n' + message, false);
  };

  // The game gave up on a data file after its boxes: the line saying why stays on the page.
  Module.frostFailed = function(line) {
    if (Module.frostEnded) return;
    Module.frostEnded = true;
    showNote('Frostvale has ended.\n' + line + '\nPress a key or click to try again.', true);
  };

  Module.frostEnd = function() {
    if (Module.frostEnded) return;
    Module.frostEnded = true;
    showNote('Frostvale has ended.\nPress a key or click to play again.', true);
  };

  // SDL's pad support starts only once the browser has told of a pad (gamepad_wait_web.cpp):
  // the first look at the pads starts the browser's polling of them for the page's life.
  window.addEventListener('gamepadconnected', function() { Module.frostPadSeen = true; }, true);

  // The audio context, made here for SDL before its audio opens, at 22,050 Hz, the rate all
  // the game's sounds have: SDL opens its output at the context's rate, and its own context
  // would run at the browser's (44,100 Hz here). The latency stays the browser's shortest:
  // what is heard lags the mix by the context's latency (10 ms), the device's (32 ms) and one
  // of SDL's 1,024-frame buffers (46 ms), and any longer hint takes the sum past 100 ms (at
  // 0.02 s: 23 + 72 + 46). The page's own resume above starts it, as SDL's would its own.
  // (The page's figures try other options through window.frostAudioOptions.)
  var audioOptions = window.frostAudioOptions || { latencyHint: 'interactive', sampleRate: 22050 };
  function makeAudioContext() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || (Module.SDL2 && Module.SDL2.audioContext)) return;
    var context;
    try {
      context = new Context(audioOptions);
    } catch (e) {
      context = new Context();  // a browser that refuses the options still plays
    }
    Module.SDL2 = Module.SDL2 || {};
    Module.SDL2.audioContext = context;
  }

  Module.print = function(text) { console.log(text); };
  Module.printErr = function(text) { console.warn(text); };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    makeAudioContext();
    var canvas = Module.canvas;
    if (canvas) canvas.focus();
  });
})();
