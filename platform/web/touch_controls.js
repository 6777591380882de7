// touch_controls.js: the game's keys as buttons for a touch screen, beside the canvas. A
// button gives the very key events a keyboard gives (key-down, its repeats while held, and
// key-up, sent to the window where SDL listens), so the game, its rules and its recordings
// cannot tell a touch from a key. The name of a high score is typed into a real text box, so
// that a phone brings up its own keyboard; what is typed there reaches the game as typed text
// and Backspaces, as from a keyboard, once any text still being composed is done.
//
// The program tells the page which screen it shows (Module.frostScreen, page_link.h); the
// buttons of that screen are shown. Without a touch screen nothing here shows and the canvas
// covers the page as it always has; a first touch turns the buttons on.
(function() {
  // What a keyboard sends for each key the game hears.
  var KEYS = {
    F1: { code: 'F1', key: 'F1', keyCode: 112 },
    F2: { code: 'F2', key: 'F2', keyCode: 113 },
    Escape: { code: 'Escape', key: 'Escape', keyCode: 27 },
    Left: { code: 'ArrowLeft', key: 'ArrowLeft', keyCode: 37 },
    Up: { code: 'ArrowUp', key: 'ArrowUp', keyCode: 38 },
    Right: { code: 'ArrowRight', key: 'ArrowRight', keyCode: 39 },
    Down: { code: 'ArrowDown', key: 'ArrowDown', keyCode: 40 },
    P: { code: 'KeyP', key: 'p', keyCode: 80, charCode: 112 },
    // page.js adds the keypress of a Space, as it does for the keyboard's.
    Space: { code: 'Space', key: ' ', keyCode: 32 },
    Enter: { code: 'Enter', key: 'Enter', keyCode: 13 },
    Backspace: { code: 'Backspace', key: 'Backspace', keyCode: 8 },
  };
  // A held key's repeat, as the gamepads give it (platform/sdl/gamepad.h).
  var REPEAT_DELAY_MS = 660, REPEAT_INTERVAL_MS = 40;

  // The buttons of each screen: [key, symbol, caption, accessible name, pad, options].
  // Pad 'a' is the left thumb's, 'b' the right's; 'top' buttons sit at the pad's top, the
  // others at its bottom, where the thumbs rest.
  var MOVES = [
    ['Left', '\u25C0', 'Left', 'Move left', 'a', { repeat: true, pair: true, big: true }],
    ['Right', '\u25B6', 'Right', 'Move right', 'a', { repeat: true, pair: true, big: true }],
    ['Up', '\u21BB', 'Turn', 'Turn the piece', 'b', { repeat: true }],
    ['Down', '\u25BC', 'Drop', 'Drop fast', 'b', { repeat: true }],
  ];
  var SCREENS = {
    Intro: [['F1', '\u2744', 'New game', 'Start a new game', 'a', { big: true }],
            ['F2', '', 'High scores', 'Show the high-score table', 'b', {}],
            ['Escape', '', 'Quit', 'Quit Frostvale', 'b', {}]],
    IntroTable: [['Enter', '', 'OK', 'Close the high-score table', 'b', { big: true }]],
    ResultShown: [['Enter', '', 'OK', 'Back to the intro', 'b', { big: true }]],
    Playing: [['P', '', 'Pause', 'Pause the game', 'a', { top: true }],
              ['Escape', '', 'Leave', 'Leave the game', 'b', { top: true }]].concat(MOVES),
    Paused: [['P', '', 'Resume', 'Resume the game', 'a', { top: true }],
             ['Escape', '', 'Leave', 'Leave the game', 'b', { top: true }]].concat(MOVES),
    NameEntry: [],
    Watching: [['Left', '\u00BD\u00D7', 'Slower', 'Play slower', 'a', {}],
               ['Space', '\u275A\u275A', 'Pause', 'Pause the replay', 'a', {}],
               ['Right', '2\u00D7', 'Faster', 'Play faster', 'b', {}],
               ['Escape', '', 'End', 'End the replay', 'b', {}]],
    WatchPaused: [['Left', '\u00BD\u00D7', 'Slower', 'Play slower', 'a', {}],
                  ['Space', '\u25B6', 'Go on', 'Go on with the replay', 'a', {}],
                  ['Right', '2\u00D7', 'Faster', 'Play faster', 'b', {}],
                  ['Escape', '', 'End', 'End the replay', 'b', {}]],
    WatchEnded: [['Escape', '', 'Close', 'Close the replay', 'b', { big: true }]],
    // A message box: Enter is its OK.
    other: [['Enter', '', 'OK', 'OK', 'b', { big: true }]],
  };

  var body = document.body;
  var screen = null;        // the last screen the program told
  var groups = {};          // screen -> [its groups]
  var heldRepeat = null;    // the one button whose key repeats, as on a keyboard the last one
  var name = null, nameOk = null;
  var sent = '';            // the name as the game's box holds it, as far as the page knows
  var composing = false;

  function send(type, k, repeat) {
    window.dispatchEvent(new KeyboardEvent(type, {
      key: k.key, code: k.code, keyCode: k.keyCode, which: k.keyCode, charCode: type === 'keypress' ? k.charCode : 0,
      repeat: !!repeat, bubbles: true, cancelable: true }));
  }
  function keyDown(k, repeat) {
    send('keydown', k, repeat);
    if (k.charCode) send('keypress', k, repeat);
  }
  function tap(k) {
    keyDown(k, false);
    send('keyup', k, false);
  }
  // Typed text, a character at a time, as a keyboard's keypresses give it.
  function type(text) {
    Array.from(text).forEach(function(c) {
      window.dispatchEvent(new KeyboardEvent('keypress', { key: c, charCode: c.codePointAt(0), bubbles: true,
                                                           cancelable: true }));
    });
  }

  // The first touch counts as the player's gesture for the sound at once (page.js), so a
  // game it starts has its music; the browser lets the audio context resume at its end.
  function resumeAudio() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') audio.resume();
  }

  function makeButton(entry) {
    var k = KEYS[entry[0]], options = entry[5];
    var button = document.createElement('button');
    button.type = 'button';
    // Never the keyboard's focus: a key typed after a tap goes to the game, not to the button.
    button.tabIndex = -1;
    button.className = 'frost-key' + (options.big ? ' frost-big' : '');
    button.setAttribute('aria-label', entry[3]);
    button.dataset.key = entry[0];
    if (entry[1]) {
      var symbol = document.createElement('span');
      symbol.className = 'frost-symbol';
      symbol.setAttribute('aria-hidden', 'true');
      symbol.textContent = entry[1];
      button.appendChild(symbol);
    }
    button.appendChild(document.createTextNode(entry[2]));
    var pointer = null, delay = 0, every = 0;
    function stopRepeat() {
      clearTimeout(delay);
      clearInterval(every);
      delay = every = 0;
    }
    function release() {
      if (pointer === null) return;
      pointer = null;
      stopRepeat();
      if (heldRepeat === stopRepeat) heldRepeat = null;
      button.classList.remove('frost-held');
      send('keyup', k, false);
    }
    button.addEventListener('pointerdown', function(e) {
      e.preventDefault();
      if (pointer !== null) return;
      if (e.isTrusted) Module.frostGestureSeen = true;
      pointer = e.pointerId;
      try { button.setPointerCapture(pointer); } catch (error) { /* a synthetic pointer */ }
      button.classList.add('frost-held');
      if (heldRepeat) heldRepeat();
      keyDown(k, false);
      if (options.repeat) {
        heldRepeat = stopRepeat;
        delay = setTimeout(function() {
          every = setInterval(function() { keyDown(k, true); }, REPEAT_INTERVAL_MS);
        }, REPEAT_DELAY_MS);
      }
    });
    button.addEventListener('pointerup', function(e) { resumeAudio(); release(); });
    button.addEventListener('pointercancel', release);
    button.addEventListener('lostpointercapture', release);
    // No mouse events after a touch: SDL would hear a button released over the page.
    button.addEventListener('touchstart', function(e) { e.preventDefault(); }, { passive: false });
    button.addEventListener('touchend', function(e) { e.preventDefault(); resumeAudio(); }, { passive: false });
    // A keyboard's or a screen reader's click (no pointer went down): one tap of the key.
    button.addEventListener('click', function(e) {
      if (e.detail === 0) tap(k);
    });
    return button;
  }

  function build() {
    var pads = { a: document.createElement('div'), b: document.createElement('div') };
    pads.a.id = 'frost-pad-a';
    pads.b.id = 'frost-pad-b';
    Object.keys(pads).forEach(function(side) {
      pads[side].className = 'frost-pad';
      pads[side].setAttribute('role', 'group');
      pads[side].setAttribute('aria-label', side === 'a' ? 'Game keys, left' : 'Game keys, right');
      body.appendChild(pads[side]);
    });
    Object.keys(SCREENS).forEach(function(state) {
      groups[state] = [];
      ['a', 'b'].forEach(function(side) {
        ['top', 'bottom'].forEach(function(place) {
          var entries = SCREENS[state].filter(function(s) { return s[4] === side && !!s[5].top === (place === 'top'); });
          if (!entries.length) return;
          var group = document.createElement('div');
          group.className = 'frost-group frost-' + place + (entries.some(function(s) { return s[5].pair; }) ? ' frost-pair' : '');
          group.hidden = true;
          entries.forEach(function(s) { group.appendChild(makeButton(s)); });
          pads[side].appendChild(group);
          groups[state].push(group);
        });
      });
    });
    buildName();
  }

  // --- The name box ---------------------------------------------------------------------------
  // Whatever the box holds is brought to the game as the fewest Backspaces and characters that
  // turn what was sent into it; the program's report of its own text then corrects the box
  // where the game refused a character.
  function syncName() {
    var now = Array.from(name.value), before = Array.from(sent);
    var same = 0;
    while (same < now.length && same < before.length && now[same] === before[same]) same++;
    for (var i = same; i < before.length; i++) tap(KEYS.Backspace);
    type(now.slice(same).join(''));
    sent = name.value;
  }
  function enterName() {
    composing = false;
    syncName();
    tap(KEYS.Enter);
  }
  function buildName() {
    var form = document.createElement('form');
    form.id = 'frost-name';
    form.setAttribute('role', 'group');
    form.setAttribute('aria-label', 'Your name for the high-score table');
    name = document.createElement('input');
    name.type = 'text';
    name.setAttribute('aria-label', 'Your name');
    name.autocomplete = 'off';
    name.spellcheck = false;
    name.setAttribute('autocapitalize', 'words');
    name.setAttribute('enterkeyhint', 'done');
    nameOk = document.createElement('button');
    nameOk.type = 'submit';
    nameOk.className = 'frost-key';
    nameOk.textContent = 'OK';
    nameOk.setAttribute('aria-label', 'Enter the name');
    form.appendChild(name);
    form.appendChild(nameOk);
    form.addEventListener('submit', function(e) { e.preventDefault(); enterName(); });
    name.addEventListener('compositionstart', function() { composing = true; });
    name.addEventListener('compositionend', function() { composing = false; syncName(); });
    name.addEventListener('input', function(e) { if (!e.isComposing && !composing) syncName(); });
    // The box's own keys reach the game through syncName, once, and not as keys as well.
    ['keydown', 'keypress', 'keyup'].forEach(function(t) {
      name.addEventListener(t, function(e) { e.stopPropagation(); });
    });
    nameOk.addEventListener('pointerdown', function(e) { if (e.isTrusted) Module.frostGestureSeen = true; });
    nameOk.addEventListener('pointerup', resumeAudio);
    body.appendChild(form);
  }

  // --- Layout ---------------------------------------------------------------------------------
  var area = null;  // the part of the page the canvas is laid out for, CSS pixels

  function layout() {
    var w = window.innerWidth, h = window.innerHeight;
    var portrait = h >= w;
    body.classList.toggle('frost-portrait', portrait);
    body.classList.toggle('frost-landscape', !portrait);
    if (portrait) {
      // The playfield with its information panel is 770 x 602 form pixels: as wide as the
      // page, and the rest, at least a thumb's reach, for the buttons.
      area = { left: 0, top: 0, width: w, height: Math.max(1, Math.min(Math.round(w * 602 / 770), h - 260)) };
    } else {
      var side = Math.round(Math.min(Math.max(w * 0.17, 120), 200));
      area = { left: side, top: 0, width: Math.max(1, w - 2 * side), height: h };
    }
    var style = document.documentElement.style;
    style.setProperty('--game-left', area.left + 'px');
    style.setProperty('--game-top', area.top + 'px');
    style.setProperty('--game-w', area.width + 'px');
    style.setProperty('--game-h', area.height + 'px');
    placeCanvas();
  }

  // The canvas zoomed so that what matters on the screen shown fills the area: the intro
  // whole, in a game the playfield with its panel.
  function placeCanvas() {
    if (!area) return;
    var form = screen && screen.form[0] > 0 ? screen.form : [area.width, area.height];
    var focus = screen && screen.focus[2] > 0 ? screen.focus : [0, 0, form[0], form[1]];
    var k = Math.min(area.width / focus[2], area.height / focus[3]);
    var style = document.documentElement.style;
    style.setProperty('--canvas-left', (area.left + (area.width - focus[2] * k) / 2 - focus[0] * k) + 'px');
    style.setProperty('--canvas-top', (area.top + (area.height - focus[3] * k) / 2 - focus[1] * k) + 'px');
    style.setProperty('--canvas-w', form[0] * k + 'px');
    style.setProperty('--canvas-h', form[1] * k + 'px');
  }

  function showScreen() {
    var state = screen ? screen.state : '';
    var shown = groups[state] ? state : (state && !/^Watch/.test(state) ? 'other' : '');
    body.dataset.frostScreen = state;
    Object.keys(groups).forEach(function(s) {
      groups[s].forEach(function(g) {
        g.hidden = s !== shown;
        g.classList.toggle('frost-shown', s === shown);
      });
    });
    if (state === 'NameEntry') {
      if (!composing && screen.text !== sent) {
        name.value = screen.text;
        sent = screen.text;
      }
    } else {
      if (document.activeElement === name) name.blur();
      name.value = sent = '';
      composing = false;
    }
  }

  var touchOn = false;
  function turnOn() {
    if (touchOn || !body) return;
    touchOn = true;
    body.classList.add('frost-touch');
    Module.frostCanvasArea = function() { return [area.width, area.height]; };
    layout();
    showScreen();
  }

  var told = Module.frostScreen;
  Module.frostScreen = function(s) {
    if (told) told(s);
    var before = screen ? screen.state : '';
    screen = s.state ? s : null;
    if (touchOn) {
      placeCanvas();
      showScreen();
      if (screen && screen.state === 'NameEntry' && before !== 'NameEntry') name.focus();
    }
  };
  // For the page's checks: what the page was last told the window shows.
  Module.frostShownScreen = function() { return screen ? screen.state : ''; };
  Module.frostScreenInfo = function() { return screen; };

  if (!body) return;
  build();
  window.addEventListener('resize', function() { if (touchOn) layout(); });
  window.addEventListener('touchstart', function(e) { if (e.isTrusted) turnOn(); }, true);
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) turnOn();
})();
