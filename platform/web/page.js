// page.js: what the page adds around the game: keys kept from the browser, the focus of the
// canvas, and the page shown once the game has ended or could not start.
(function() {
  // Keys the game uses whose browser defaults (scrolling, leaving full screen, help) must
  // not happen. SDL prevents the arrows' and the F-keys' itself, but not Esc's or Space's,
  // whose keypress it waits for while text can be typed.
  var gameKeys = { 'Escape': 1, 'Space': 1, 'ArrowLeft': 1, 'ArrowRight': 1, 'ArrowUp': 1, 'ArrowDown': 1,
                   'F1': 1, 'F2': 1, 'Enter': 1 };
  window.addEventListener('keydown', function(e) {
    if (Module.frostEnded || !gameKeys[e.code]) return;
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

  Module.frostEnd = function() {
    if (Module.frostEnded) return;
    Module.frostEnded = true;
    showNote('Frostvale has ended.\nPress a key or click to play again.', true);
  };

  Module.print = function(text) { console.log(text); };
  Module.printErr = function(text) { console.warn(text); };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    var canvas = Module.canvas;
    if (canvas) canvas.focus();
  });
})();
