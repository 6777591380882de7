// share.js: a session handed to someone else, and one handed to us. After a game and on the
// intro the page offers the session so far as a .replay file and as a link that carries the
// whole recording in its fragment (gzip, then base64url): no server ever sees or stores it.
// A page opened with such a link, or given a .replay file (dropped on it or picked), watches
// the recording as frostvale --watch does, on a scratch folder of its own: the visitor's own
// table and last session are neither read nor written.
(function() {
  var LINK_PREFIX = '#watch=';
  var STORED = 'frostvale-watch';       // sessionStorage: a file to watch after the reload
  var WATCH_FOLDER = '/watch';
  var WATCH_FILE = WATCH_FOLDER + '/shared.replay';
  var SESSION_FILE = '/tmp/frost-session.replay';  // frost_write_session's (page_link_web.cpp)
  // Chromium refuses to open a URL longer than 2 MiB; a longer session is offered as a file.
  var LINK_LIMIT = 2 * 1024 * 1024;

  var body = document.body;
  var base = location.href.replace(/#.*$/, '');

  function bytesToBase64url(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }
  function base64urlToBytes(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) throw new Error('not base64url');
    var s = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    var bytes = new Uint8Array(s.length);
    for (var i = 0; i < s.length; i++) bytes[i] = s.charCodeAt(i);
    return bytes;
  }
  function through(stream, bytes) {
    var piped = new Blob([bytes]).stream().pipeThrough(stream);
    return new Response(piped).arrayBuffer().then(function(buffer) { return new Uint8Array(buffer); });
  }
  // The recording's text as a link's fragment, and back. gzip's checksum tells a link that
  // was altered; its length one that was cut short.
  function encode(text) {
    return through(new CompressionStream('gzip'), new TextEncoder().encode(text)).then(bytesToBase64url);
  }
  function decode(fragment) {
    return Promise.resolve().then(function() {
      return through(new DecompressionStream('gzip'), base64urlToBytes(fragment));
    }).then(function(bytes) { return new TextDecoder('utf-8', { fatal: true }).decode(bytes); });
  }
  // Not a proof, only what tells a recording from any other file before the page is left:
  // UTF-8 text whose first command is its seed. The program's own reading says the rest.
  function looksLikeRecording(text) {
    var first = text.split(/\r?\n/).map(function(line) { return line.replace(/#.*$/, '').trim(); })
                    .filter(function(line) { return line !== ''; })[0];
    return !!first && /^seed\s+\d+$/.test(first);
  }

  // --- Watching ----------------------------------------------------------------------------------
  var stored = null;
  try {
    stored = sessionStorage.getItem(STORED);
    if (stored !== null) sessionStorage.removeItem(STORED);
  } catch (e) { /* no storage: nothing was left for us */ }
  var fragment = location.hash.indexOf(LINK_PREFIX) === 0 ? location.hash.slice(LINK_PREFIX.length) : null;
  Module.frostWatching = stored !== null || fragment !== null;
  // A link opened in a page already showing the game changes only its fragment: the page
  // starts again to watch it, and again to play once the link is gone.
  window.addEventListener('hashchange', function() {
    if (location.hash.indexOf(LINK_PREFIX) === 0 || fragment !== null) location.reload();
  });

  // A page that cannot watch what it was given says why, and a tap or a key opens the game.
  function showProblem(text) {
    Module.frostEnded = true;
    var canvas = document.getElementById('canvas');
    var note = document.getElementById('note');
    if (canvas) canvas.style.display = 'none';
    if (note) { note.textContent = text + '\n\nTap or press a key to play Frostvale.'; note.style.display = 'flex'; }
    body.dataset.frostScreen = '';
    var again = function(e) { e.preventDefault(); location.replace(base); };
    window.addEventListener('keydown', again, true);
    window.addEventListener('pointerdown', again, true);
  }

  if (Module.frostWatching) {
    body.classList.add('frost-watching');
    Module.arguments = ['--watch', WATCH_FILE, '--dump-on-exit', WATCH_FOLDER + '/final.dump'];
    // Nothing a replay writes is the visitor's to keep.
    Module.frostKeepFile = function() {};
    var reason = '';
    var printErr = Module.printErr;
    Module.printErr = function(text) {
      // The program's word on a file it cannot play: "frostvale: FILE:LINE: what is wrong".
      var m = /^frostvale: .*?:(\d+): (.*)$/.exec(text);
      if (m) reason = (m[1] === '0' ? '' : 'Line ' + m[1] + ': ') + m[2];
      if (printErr) printErr(text);
    };
    Module.frostEnd = function() {
      if (Module.frostEnded) return;
      if (reason) {
        showProblem('This is not a Frostvale recording the game can play.\n' + reason);
        return;
      }
      Module.frostEnded = true;
      showProblem('The replay has ended.');
    };
    // A file the program refused ends main before any window: its exit tells the page.
    Module.onExit = function(status) {
      if (status !== 0) setTimeout(function() { Module.frostEnd(); }, 0);
    };
    Module.preRun = Module.preRun || [];
    Module.preRun.push(function() {
      addRunDependency('frost-shared');
      (stored !== null ? Promise.resolve(stored) : decode(fragment)).then(function(text) {
        FS.mkdirTree(WATCH_FOLDER);
        // The game's data, and no table: a recording without one plays on the default table.
        FS.symlink('/frostvale/dat', WATCH_FOLDER + '/dat');
        // The window's pictures arrive in the page's folder while the replay plays.
        FS.mkdirTree('/frostvale/pictures');
        FS.symlink('/frostvale/pictures', WATCH_FOLDER + '/pictures');
        FS.writeFile(WATCH_FILE, text);
        FS.chdir(WATCH_FOLDER);
        removeRunDependency('frost-shared');
      }, function(error) {
        console.warn('Frostvale: the link does not decode: ' + error);
        showProblem('This link does not hold a whole Frostvale recording.\n' +
                    'It may have been cut short or changed on its way.');
      });
    });
    // A page watching a recording offers nothing to share.
    return;
  }

  // --- Sharing -----------------------------------------------------------------------------------
  var played = false;       // a game was started on this page: its session is the one to share
  var bar, dialog, linkOut, picker, message, notice;

  // The session so far, ending now; or, before any game here, the one the last visit kept.
  function sessionText() {
    if (played && Module._frost_write_session && Module._frost_write_session()) {
      var text = FS.readFile(SESSION_FILE, { encoding: 'utf8' });
      FS.unlink(SESSION_FILE);
      return text;
    }
    try { return FS.readFile('/frostvale/last-session.replay', { encoding: 'utf8' }); } catch (e) { return null; }
  }

  function say(text) {
    message.textContent = text;
  }

  function download() {
    var text = sessionText();
    if (!text) { showMessage('There is no session to keep yet: play a game first.'); return; }
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    a.download = 'frostvale-session.replay';
    body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
  }

  function openDialog() {
    linkOut.innerHTML = '';
    say('');
    dialog.hidden = false;
    dialog.querySelector('[data-act="make"]').hidden = false;
    dialog.querySelector('[data-act="make"]').focus();
  }
  function closeDialog() {
    dialog.hidden = true;
    var canvas = Module.canvas;
    if (canvas) canvas.focus();
  }

  function makeLink() {
    var text = sessionText();
    if (!text) { say('There is no session to share yet.'); return; }
    if (typeof CompressionStream === 'undefined') { say('This browser cannot make links; keep the session as a file.'); return; }
    dialog.querySelector('[data-act="make"]').hidden = true;
    encode(text).then(function(fragment) {
      var url = base + LINK_PREFIX + fragment;
      Module.frostLastLink = url;
      linkOut.innerHTML = '';
      if (url.length > LINK_LIMIT) {
        say('This session is too long for a link (' + url.length + ' characters; a browser opens at most ' +
            LINK_LIMIT + '). Keep it as a file and send that instead.');
        return;
      }
      var a = document.createElement('a');
      a.href = url;
      a.textContent = url.length > 120 ? url.slice(0, 90) + '\u2026' + url.slice(-20) : url;
      a.target = '_blank';
      a.rel = 'noopener';
      linkOut.appendChild(a);
      a.focus();
      var copy = button('Copy the link', 'Copy the link', function() {
        navigator.clipboard.writeText(url).then(function() { say('The link is copied.'); },
                                                function() { say('The link could not be copied: open it and copy it from there.'); });
      });
      linkOut.appendChild(copy);
      if (navigator.share) {
        linkOut.appendChild(button('Share\u2026', 'Share the link', function() {
          navigator.share({ title: 'Frostvale', text: 'A game of Frostvale', url: url }).catch(function() {});
        }));
      }
      say('The link is ' + url.length + ' characters long.');
    }, function(error) {
      say('The link could not be made: ' + error);
    });
  }

  // A file to watch: the page is opened again to watch it, the session so far kept first.
  function watchFile(file) {
    if (!file) return;
    file.arrayBuffer().then(function(buffer) {
      var text;
      try { text = new TextDecoder('utf-8', { fatal: true }).decode(buffer); } catch (e) { text = null; }
      if (text === null || !looksLikeRecording(text)) {
        showMessage('"' + file.name + '" is not a Frostvale recording.');
        return;
      }
      try {
        sessionStorage.setItem(STORED, text);
      } catch (e) {
        showMessage('"' + file.name + '" is too large to watch here.');
        return;
      }
      location.replace(base);
    }, function() { showMessage('"' + file.name + '" cannot be read.'); });
  }
  // A message on the page, over the game, that goes at the next tap or key.
  function showMessage(text) {
    Module.frostLastMessage = text;
    notice.textContent = text;
    notice.hidden = false;
    bar.hidden = false;
  }

  function button(caption, label, act) {
    var b = document.createElement('button');
    b.type = 'button';
    b.className = 'frost-share-key';
    b.textContent = caption;
    b.setAttribute('aria-label', label);
    b.addEventListener('click', function(e) {
      e.stopPropagation();
      act();
      // The keyboard goes back to the game, unless the dialog took it.
      if (dialog.hidden && Module.canvas) Module.canvas.focus();
    });
    // Neither the game nor SDL hears a press on the page's own buttons.
    ['pointerdown', 'mousedown', 'mouseup', 'touchstart', 'touchend'].forEach(function(t) {
      b.addEventListener(t, function(e) { e.stopPropagation(); });
    });
    return b;
  }

  function build() {
    bar = document.createElement('div');
    bar.id = 'frost-share';
    bar.setAttribute('role', 'group');
    bar.setAttribute('aria-label', 'This session');
    bar.hidden = true;
    bar.appendChild(button('Keep', 'Keep this session as a file', download));
    bar.appendChild(button('Share', 'Share this session as a link', openDialog));
    bar.appendChild(button('Watch\u2026', 'Watch a recording from a file', function() { picker.click(); }));
    notice = document.createElement('p');
    notice.id = 'frost-share-notice';
    notice.setAttribute('role', 'alert');
    notice.hidden = true;
    bar.appendChild(notice);
    message = document.createElement('p');
    message.id = 'frost-share-message';
    message.setAttribute('role', 'status');

    picker = document.createElement('input');
    picker.type = 'file';
    picker.accept = '.replay,text/plain';
    picker.hidden = true;
    picker.setAttribute('aria-label', 'A recording to watch');
    picker.addEventListener('change', function() { watchFile(picker.files[0]); picker.value = ''; });

    dialog = document.createElement('div');
    dialog.id = 'frost-share-dialog';
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-label', 'Share this session');
    dialog.hidden = true;
    var told = document.createElement('p');
    told.textContent = 'The link carries this session\'s recording: every key pressed, and the high-score ' +
                       'table it started from, names included, since the game\'s outcome depends on it. ' +
                       'Anyone with the link sees them. Nothing is stored anywhere but in the link.';
    dialog.appendChild(told);
    var make = button('Make the link', 'Make the link', makeLink);
    make.dataset.act = 'make';
    dialog.appendChild(make);
    linkOut = document.createElement('div');
    linkOut.className = 'frost-link';
    dialog.appendChild(linkOut);
    dialog.appendChild(message);
    dialog.appendChild(button('Close', 'Close', closeDialog));

    // While the dialog is open the game hears no key (Esc would end it on the intro): Esc
    // closes the dialog, and the others keep only what the browser does with them there.
    ['keydown', 'keypress', 'keyup'].forEach(function(t) {
      window.addEventListener(t, function(e) {
        if (dialog.hidden) return;
        e.stopImmediatePropagation();
        if (t === 'keydown' && e.key === 'Escape') { e.preventDefault(); closeDialog(); }
      }, true);
    });
    body.appendChild(bar);
    body.appendChild(dialog);
    body.appendChild(picker);
    // A notice on the bar goes with the next key or tap.
    var away = function() { if (!notice.hidden) { notice.hidden = true; showBar(shownState); } };
    window.addEventListener('keydown', away, true);
    window.addEventListener('pointerdown', away, true);
  }

  var shownState = '';
  function showBar(state) {
    shownState = state;
    if (state === 'Playing') played = true;
    var offered = state === 'Intro' || state === 'ResultShown';
    bar.hidden = !offered && notice.hidden;
    if (!offered && !dialog.hidden) closeDialog();
  }

  var told = Module.frostScreen;
  Module.frostScreen = function(s) {
    if (told) told(s);
    if (!Module.frostEnded) showBar(s.state);
    else { bar.hidden = true; dialog.hidden = true; }
  };

  if (!body) return;
  build();
  window.addEventListener('dragover', function(e) { e.preventDefault(); });
  window.addEventListener('drop', function(e) {
    e.preventDefault();
    watchFile(e.dataTransfer && e.dataTransfer.files[0]);
  });
  // For the page's checks and the lead's figures: the link of a text.
  Module.frostLinkOf = function(text) { return encode(text).then(function(f) { return base + LINK_PREFIX + f; }); };
  Module.frostLinkLimit = LINK_LIMIT;
})();
