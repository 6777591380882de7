// phone_checks.js: the page on a touch-only phone (390 x 844 CSS pixels at device scale 3, in
// portrait and in landscape) and games handed on as links and files, in headless Chromium
// with puppeteer's touchscreen, against the project's own server:
//   - every command by a tap on a named button outside the playfield: a game started, moved,
//     turned, dropped, paused and resumed, left, played to the top; a name typed into the
//     page's text box, partly composed first as a phone's keyboard does; the table after a
//     reload; the keys a held button repeats;
//   - a desktop page (mouse and keyboard) shows none of it;
//   - a session shared as a link opens in a fresh profile and plays to the final dump the
//     desktop build's --replay prints for the same file, byte for byte, leaving the visitor's
//     table as it was; a cut, altered or foreign link and a file that is no recording give a
//     message, and the page goes on working.
//   node tests/web/phone_checks.js HOST_BUILD WEB_BUILD [SHOTS_FOLDER]
// Waits are generous and in seconds; nothing here times the page.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { check, finish, sleep, waitUntil } = require(path.join(__dirname, 'check_tally.js'));
const { startServer, launchBrowser } = require(path.join(__dirname, '..', '..', 'scripts', 'web', 'page_server.js'));

const host = path.resolve(process.argv[2] || 'build');
const folder = path.resolve(process.argv[3] || 'build-web');
const shots = process.argv[4] ? path.resolve(process.argv[4]) : null;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Runs `fn(...args)` in the page, not as a user gesture (puppeteer's evaluate would be one,
// and would let the audio start without a touch).
const sessions = new WeakMap();
async function inPage(page, fn, ...args) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const { result, exceptionDetails } = await sessions.get(page).send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`, returnByValue: true, awaitPromise: true, userGesture: false });
  if (exceptionDetails) throw new Error('in the page: ' + (exceptionDetails.exception?.description || exceptionDetails.text));
  return result.value;
}
const screenOf = (page) => inPage(page, () => (Module.frostShownScreen ? Module.frostShownScreen() : ''));
const waitScreen = (page, states, seconds = 20) =>
  waitUntil(seconds, async () => [].concat(states).includes(await screenOf(page)));

async function shot(page, name) {
  if (shots) await page.screenshot({ path: path.join(shots, name + '.png') });
}

// A page in a browser context of its own: a fresh profile, its own IndexedDB.
async function openPage(context, url, viewport) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  page.on('dialog', (d) => { console.log('dialog: ' + d.message()); d.dismiss(); });
  await page.goto(url);
  return page;
}

// The visible button of that accessible name, or null.
async function button(page, label) {
  for (const b of await page.$$(`button[aria-label="${label}"]`)) {
    const box = await b.boundingBox();
    if (box && box.width > 0) return { handle: b, box };
  }
  return null;
}
// The page lays its buttons out again when the game tells it of a new screen, which comes a
// moment after the tap that changed it: a button is waited for, up to a deadline.
async function shownButton(page, label) {
  const deadline = Date.now() + 10000;
  let b = null;
  while (!(b = await button(page, label)) && Date.now() < deadline) await sleep(50);
  if (!b) throw new Error('no button "' + label + '" on screen ' + await screenOf(page));
  return b;
}
async function tap(page, label) {
  const b = await shownButton(page, label);
  await page.touchscreen.tap(b.box.x + b.box.width / 2, b.box.y + b.box.height / 2);
}
// A finger held on a button for `ms`.
async function hold(page, label, ms) {
  const b = await shownButton(page, label);
  await page.touchscreen.touchStart(b.box.x + b.box.width / 2, b.box.y + b.box.height / 2);
  await sleep(ms);
  await page.touchscreen.touchEnd();
}

// The session so far as the page would share it, as replay lines after the header.
async function recordedKeys(page) {
  const text = await inPage(page, () => {
    if (!Module._frost_write_session()) return '';
    const t = Module.FS.readFile('/tmp/frost-session.replay', { encoding: 'utf8' });
    Module.FS.unlink('/tmp/frost-session.replay');
    return t;
  });
  return text.split('\n').filter((l) => / key /.test(l)).map((l) => l.replace(/^at \d+ key /, ''));
}

// The playfield's top rows in canvas pixels (the form is centred in the canvas) and the box
// of the piece's cells there, as in page_checks.js.
async function fallingBox(page) {
  return inPage(page, () => {
    const canvas = document.getElementById('canvas');
    const info = Module.frostScreenInfo();
    const left = info.form[0] / 2 - 220, top = info.form[1] / 2 - 280, w = 440, h = 280;
    const d = canvas.getContext('2d').getImageData(left, top, w, h).data;
    let l = w, r = -1, t = h, b = -1;
    for (let y = 0; y < h; y++) {
      const ref = (y * w + 2) * 4;
      const g0 = (d[ref] + d[ref + 1] + d[ref + 2]) / 3;
      for (let x = 0; x < w; x++) {
        const p = (y * w + x) * 4;
        if (Math.abs((d[p] + d[p + 1] + d[p + 2]) / 3 - g0) > 0.12 * 255) {
          l = Math.min(l, x); r = Math.max(r, x); t = Math.min(t, y); b = Math.max(b, y);
        }
      }
    }
    return r < 0 ? null : [Math.floor(l / 20), Math.floor(r / 20), Math.floor(t / 20), Math.floor(b / 20)];
  });
}
// The high-score list's pixels, for comparing one showing with another.
async function highList(page) {
  return inPage(page, () => {
    const info = Module.frostScreenInfo();
    const d = document.getElementById('canvas').getContext('2d')
      .getImageData(info.form[0] / 2 - 220 + 148, info.form[1] / 2 - 280 + 114, 160, 146).data;
    let s = 0;
    for (let i = 0; i < d.length; i++) s = (s * 31 + d[i]) >>> 0;
    return s;
  });
}

// Where the page's parts lie, CSS pixels: the area the canvas is shown in, the canvas's own
// box, and every visible button.
async function layoutOf(page) {
  return inPage(page, () => {
    const css = getComputedStyle(document.documentElement);
    const px = (name) => parseFloat(css.getPropertyValue(name)) || 0;
    const r = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
    return {
      area: [px('--game-left'), px('--game-top'), px('--game-w'), px('--game-h')],
      canvas: r(document.getElementById('canvas')),
      buttons: Array.from(document.querySelectorAll('button, input')).filter((b) => b.getBoundingClientRect().width > 0)
        .map((b) => ({ name: b.getAttribute('aria-label'), box: r(b) })),
      touch: document.body.classList.contains('frost-touch'),
    };
  });
}
const overlaps = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
function buttonsOutside(layout) {
  return layout.buttons.every((b) => b.name && !overlaps(b.box, layout.area));
}

async function touchGame(browser, url, orientation) {
  const landscape = orientation === 'landscape';
  const viewport = { ...PHONE, width: landscape ? PHONE.height : PHONE.width,
                     height: landscape ? PHONE.width : PHONE.height, isLandscape: landscape };
  const context = await browser.createBrowserContext();
  const page = await openPage(context, url, viewport);
  const say = (what) => `${orientation}: ${what}`;

  if (!check(await waitScreen(page, 'Intro', 90), say('the intro shows, told to the page'))) return;
  await sleep(500);
  let layout = await layoutOf(page);
  const names = layout.buttons.map((b) => b.name);
  check(layout.touch && ['Start a new game', 'Show the high-score table', 'Quit Frostvale'].every((n) => names.includes(n)),
        say(`the intro offers start, table and end as named buttons (${names.join(', ')})`));
  check(buttonsOutside(layout), say('no button lies over the game'));
  const fits = landscape ? layout.area[2] >= viewport.width * 0.55 : layout.area[2] === viewport.width;
  check(fits && Math.abs(layout.canvas[2] - layout.area[2]) < 2,
        say(`the intro is as wide as its area, ${Math.round(layout.canvas[2])} of ${viewport.width} px`));
  await shot(page, `phone-${orientation}-intro`);
  check(await inPage(page, () => !Module.SDL2 || !Module.SDL2.audioContext || Module.SDL2.audioContext.state !== 'running'),
        say('silent before the first touch'));

  // --- A game: start, pause, moves while paused do nothing, moves, turn, drop, resume --------
  await tap(page, 'Start a new game');
  check(await waitScreen(page, 'Playing'), say('"Start a new game" starts one'));
  check(await waitUntil(10, () => inPage(page, () => Module.SDL2.audioContext.state === 'running')),
        say('the sound runs after the first touch'));
  await tap(page, 'Pause the game');
  check(await waitScreen(page, 'Paused'), say('"Pause the game" pauses it'));
  let box = null;
  for (let i = 0; i < 10 && !(box = await fallingBox(page)); i++) {
    await tap(page, 'Resume the game');
    await sleep(400);
    await tap(page, 'Pause the game');
    await waitScreen(page, 'Paused');
  }
  layout = await layoutOf(page);
  check(layout.canvas[2] > layout.area[2] * 1.3 && buttonsOutside(layout),
        say(`in a game the playfield is shown larger (canvas ${Math.round(layout.canvas[2])} px wide), the buttons beside it`));
  await shot(page, `phone-${orientation}-game`);
  if (!check(box !== null, say('the first piece shows'))) return;
  await tap(page, 'Move right');
  await sleep(500);
  check(JSON.stringify(await fallingBox(page)) === JSON.stringify(box), say('paused, a move does nothing'));
  await tap(page, 'Resume the game');
  await tap(page, 'Move right');
  await tap(page, 'Move right');
  await tap(page, 'Move left');
  await tap(page, 'Turn the piece');
  await tap(page, 'Pause the game');
  await waitScreen(page, 'Paused');
  const moved = await fallingBox(page);
  check(moved && moved[0] === box[0] + 1 && moved[1] === box[1] + 1,
        say(`two steps right and one left move the piece one column (${box} to ${moved})`));
  // Faster than the bonus piece's row every 150 ms, however long the taps took.
  const dropStarted = Date.now();
  await tap(page, 'Resume the game');
  await tap(page, 'Drop fast');
  await sleep(300);
  await tap(page, 'Pause the game');
  const ranMs = Date.now() - dropStarted;
  await waitScreen(page, 'Paused');
  const dropped = await fallingBox(page);
  const rows = (dropped ? dropped[2] : 24) - moved[2];
  check(rows * 150 > ranMs + 150, say(`"Drop fast" drops it (${rows} rows in at most ${ranMs} ms)`));
  await tap(page, 'Resume the game');
  check(await waitScreen(page, 'Playing'), say('"Resume the game" resumes it'));
  // A held button repeats as a held key does: after 660 ms, every 40 ms.
  await hold(page, 'Move left', 1200);
  const keys = await recordedKeys(page);
  console.log(say('the keys recorded: ' + keys.join(', ')));
  // A key and its repeats are one line of the recording: "Right repeat 52" is two Rights.
  const each = keys.flatMap((k) => { const w = k.split(' '); return Array(w.length > 1 ? w.length - 1 : 1).fill(w[0]); });
  const taps = 'Right P Right Right Left Up P P Down P P Left';
  const at = each.join(' ').indexOf(taps);
  check(each[0] === 'F1' && at > 0 && each.join(' ').slice(3, at).trim().split(' ').every((k) => k === 'P'),
        say('each tap was one key, as the keyboard gives it, in the recording'));
  const held = keys.find((k) => /^Left repeat /.test(k));
  const gaps = held ? held.split(' ').slice(2).map(Number) : [];
  check(gaps.length >= 8 && gaps[0] >= 640 && gaps[0] <= 720 && gaps.slice(1).every((g) => g >= 30 && g <= 60),
        say(`a held button repeats its key (${held})`));
  await tap(page, 'Leave the game');
  check(await waitScreen(page, 'Intro'), say('"Leave the game" returns to the intro'));

  // --- A whole game to the top, a name typed into the page's text box ---------------------------
  await tap(page, 'Start a new game');
  const over = await waitUntil(180, async () => {
    const s = await screenOf(page);
    if (s === 'Playing') await tap(page, 'Drop fast').catch(() => {});
    return s === 'NameEntry' || s === 'ResultShown';
  });
  if (!check(over && await screenOf(page) === 'NameEntry', say('a game played to the top ends with the name entry'))) return;
  const name = await page.$('#frost-name input');
  const nameBox = name && await name.boundingBox();
  layout = await layoutOf(page);
  check(nameBox && !overlaps([nameBox.x, nameBox.y, nameBox.width, nameBox.height], layout.area) &&
        await inPage(page, () => document.activeElement === document.querySelector('#frost-name input')),
        say('the name box shows beside the game, with the focus'));
  await page.touchscreen.tap(nameBox.x + 20, nameBox.y + nameBox.height / 2);
  // Typed as a phone's keyboard types: text inserted, and an accented letter composed first.
  const cdp = await page.createCDPSession();
  await cdp.send('Input.insertText', { text: 'Z' });
  await cdp.send('Input.insertText', { text: 'o' });
  await cdp.send('Input.imeSetComposition', { text: 'e', selectionStart: 1, selectionEnd: 1 });
  await sleep(300);
  const whileComposing = (await inPage(page, () => Module.frostScreenInfo().text));
  await cdp.send('Input.insertText', { text: '\u00eb' });
  await cdp.send('Input.insertText', { text: 'x' });
  await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 });
  const typed = await waitUntil(10, () => inPage(page, () => Module.frostScreenInfo().text === 'Zo\u00eb'));
  check(whileComposing === 'Zo' && typed, say(`the name box types "Zoë" into the game, the composed letter once done ("${whileComposing}" while composing)`));
  await shot(page, `phone-${orientation}-name`);
  await tap(page, 'Enter the name');
  check(await waitScreen(page, 'ResultShown'), say('"Enter the name" enters it'));
  const entered = await highList(page);
  const saved = await waitUntil(20, () => inPage(page, () => Module.frostSaved && Module.frostSaved()));
  const file = Buffer.from(await inPage(page, () => Array.from(Module.FS.readFile('/frostvale/highscr.qwe')))).toString('latin1');
  check(saved && / P Zo\u00eb$/.test(file.split('\r\n')[18]), say(`rank 1 holds "Zoë" in the stored table ("${file.split('\r\n')[18]}")`));
  await tap(page, 'Back to the intro');
  check(await waitScreen(page, 'Intro'), say('OK returns to the intro'));

  await page.reload({ waitUntil: 'domcontentloaded' });
  check(await waitScreen(page, 'Intro', 90), say('the page starts again after a reload'));
  await tap(page, 'Show the high-score table');
  check(await waitScreen(page, 'IntroTable') && await waitUntil(10, async () => await highList(page) === entered),
        say('after the reload the table shows "Zoë" as before'));
  await shot(page, `phone-${orientation}-table`);
  await tap(page, 'Close the high-score table');
  check(await waitScreen(page, 'Intro'), say('"Close the high-score table" closes it'));

  // The phone turned: the other layout, the game laid out again for its new area.
  const turned = { ...viewport, width: viewport.height, height: viewport.width, isLandscape: !landscape };
  await page.setViewport(turned);
  check(await waitUntil(10, async () => {
    const l = await layoutOf(page);
    const canvas = await inPage(page, () => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    return buttonsOutside(l) && Math.abs(canvas[0] / canvas[1] - l.area[2] / l.area[3]) < 0.02 &&
      await inPage(page, (p) => document.body.classList.contains(p ? 'frost-portrait' : 'frost-landscape'), landscape);
  }), say('turned, the page takes the other layout and the game its new area'));
  await context.close();
}

// A desktop page: no buttons of ours over or around the game, the canvas over the whole page.
async function desktopUnchanged(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, url, { width: 1280, height: 800, deviceScaleFactor: 1 });
  await waitScreen(page, 'Intro', 90);
  const layout = await layoutOf(page);
  const shown = layout.buttons.map((b) => b.name);
  check(!layout.touch && layout.canvas.join() === '0,0,1280,800' &&
        shown.every((n) => /session|recording/.test(n)),
        `a desktop page: the canvas covers it as before, only the sharing bar beside (${shown.join(', ')})`);
  // The sharing dialog keeps the keys: Esc closes it and does not end the game on the intro.
  await (await button(page, 'Share this session as a link')).handle.click();
  await page.keyboard.press('Escape');
  await sleep(500);
  check(await inPage(page, () => document.getElementById('frost-share-dialog').hidden && !Module.frostEnded) &&
        await screenOf(page) === 'Intro', 'Esc closes the sharing dialog and leaves the game on the intro');
  await context.close();
}

// --- Sharing ------------------------------------------------------------------------------------
// A table of one good result under `name`, and eight of nothing.
const table = (name) => '5\r\n777\r\n' + '1\r\n0\r\n'.repeat(8) + '5 L   777 P ' + name + '\r\n' + '\r\n'.repeat(8);
async function keepTable(page, text) {
  await inPage(page, (t) => {
    Module.FS.writeFile('/frostvale/highscr.qwe', t);
    Module.frostKeepFile('/frostvale/highscr.qwe');
  }, text);
  await waitUntil(20, () => inPage(page, () => Module.frostSaved()));
}
function decodeLink(url) {
  const fragment = url.slice(url.indexOf('#watch=') + 7);
  return zlib.gunzipSync(Buffer.from(fragment.replace(/-/g, '+').replace(/_/g, '/'), 'base64')).toString('utf8');
}
function desktopFinalDump(text) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'frost-shared-'));
  try {
    fs.writeFileSync(path.join(work, 'shared.replay'), text);
    const out = execFileSync('bash', [path.join(__dirname, '..', 'replay', 'replay_in_scratch.sh'),
                                      path.join(host, 'frostvale'), path.join(host, 'dat'), path.join(work, 'shared.replay')],
                             { encoding: 'utf8' });
    return out.slice(out.lastIndexOf('dump at '));
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

async function shareAndWatch(browser, url) {
  // The sharer plays a short game on a phone, enters a name, and shares the session.
  const sharer = await browser.createBrowserContext();
  let page = await openPage(sharer, url, PHONE);
  await waitScreen(page, 'Intro', 90);
  await keepTable(page, table('Sharer'));
  await page.reload({ waitUntil: 'domcontentloaded' });
  await waitScreen(page, 'Intro', 90);
  await tap(page, 'Start a new game');
  await waitUntil(180, async () => {
    const s = await screenOf(page);
    if (s === 'Playing') await tap(page, 'Drop fast').catch(() => {});
    return s === 'NameEntry';
  });
  const name = await page.$('#frost-name input');
  await name.tap();
  await page.keyboard.sendCharacter('Ada');
  await tap(page, 'Enter the name');
  await waitScreen(page, 'ResultShown');
  // Kept as a file: the download is a recording the desktop build plays.
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'frost-kept-'));
  const browserSession = await browser.target().createCDPSession();
  await browserSession.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: sharer.id });
  await tap(page, 'Keep this session as a file');
  const keptFile = path.join(downloads, 'frostvale-session.replay');
  const kept = await waitUntil(20, async () => fs.existsSync(keptFile));
  const keptText = kept ? fs.readFileSync(keptFile, 'utf8') : '';
  check(kept && /^table 5 L   777 P Sharer$/m.test(keptText) && / P Ada/.test(desktopFinalDump(keptText)),
        'the session kept as a file replays on the desktop to the name entered');
  fs.rmSync(downloads, { recursive: true, force: true });
  await tap(page, 'Share this session as a link');
  const told = await inPage(page, () => document.getElementById('frost-share-dialog').textContent);
  check(/high-score table/.test(told) && /names included/.test(told), 'before the link is made the page says it carries the table, names included');
  await shot(page, 'phone-portrait-share');
  await tap(page, 'Make the link');
  let link = null;
  await waitUntil(20, async () => (link = await inPage(page, () => {
    const a = document.querySelector('#frost-share-dialog .frost-link a');
    return a ? a.href : null;
  })));
  if (!check(link && /#watch=[A-Za-z0-9_-]+$/.test(link), `the page shows the link (${link ? link.length : 0} characters)`)) return;
  await shot(page, 'phone-portrait-link');
  const text = decodeLink(link);
  check(/^seed \d+/m.test(text) && /^table 5 L   777 P Sharer$/m.test(text) && /\bat \d+ end$/.test(text.trim()),
        'the link holds the session up to the sharing, the table it started from, and its end');
  await sharer.close();

  // The visitor has a table of their own, then opens the link in their fresh profile.
  const visitor = await browser.createBrowserContext();
  page = await openPage(visitor, url, { width: 1280, height: 800, deviceScaleFactor: 1 });
  await waitScreen(page, 'Intro', 90);
  const own = table('Visitor');
  await keepTable(page, own);
  await page.goto(link);
  check(await waitScreen(page, 'Watching', 90), 'the link opens the game watched, in a fresh profile');
  for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowRight');
  check(await waitUntil(10, () => inPage(page, () => /at 8x/.test(Module.frostScreenInfo().text))), 'Right thrice: 8 times the speed');
  await shot(page, 'desktop-watching');
  const watched = await waitUntil(240, () => inPage(page, () => Module.FS.analyzePath('/watch/final.dump').exists));
  const pageDump = watched ? await inPage(page, () => Module.FS.readFile('/watch/final.dump', { encoding: 'utf8' })) : '';
  const desktopDump = desktopFinalDump(text);
  check(watched && pageDump === desktopDump,
        `the watched link ends in the final dump the desktop's --replay prints, byte for byte (${pageDump.length} bytes)`);
  check(await waitScreen(page, 'WatchEnded'), 'the replay ends with its last picture');
  await page.keyboard.press('Escape');
  check(await waitUntil(10, () => inPage(page, () => /replay has ended/.test(document.getElementById('note').textContent))),
        'a key closes it and the page says so');
  await page.keyboard.press('KeyA');
  check(await waitScreen(page, 'Intro', 90) && !/#/.test(page.url()), 'another key opens the game itself');
  const after = Buffer.from(await inPage(page, () => Array.from(Module.FS.readFile('/frostvale/highscr.qwe')))).toString('latin1');
  check(after === own, 'the visitor\'s own table is as it was');

  // A desktop session: the mouse over the intro, a focus loss, a resize, the window closed.
  const desktopSession = fs.readFileSync(path.join(__dirname, '..', 'replay', 'fixtures', 'live_play.replay'), 'utf8');
  await page.goto(await inPage(page, (t) => Module.frostLinkOf(t), desktopSession));
  await waitScreen(page, 'Watching', 90);
  for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowRight');
  const desktopDone = await waitUntil(120, () => inPage(page, () => Module.FS.analyzePath('/watch/final.dump').exists));
  const desktopDumpToo = desktopDone ? await inPage(page, () => Module.FS.readFile('/watch/final.dump', { encoding: 'utf8' })) : '';
  check(desktopDone && desktopDumpToo === desktopFinalDump(desktopSession),
        'a link of a desktop session with mouse, focus and resize plays to the desktop\'s final dump as well');
  await page.goto(url);
  await waitScreen(page, 'Intro', 90);

  // Links cut short, altered or foreign: a message, and a key goes on to the game.
  const fragment = link.slice(link.indexOf('#watch=') + 7);
  const middle = Math.floor(fragment.length / 2);
  const altered = fragment.slice(0, middle) + (fragment[middle] === 'A' ? 'B' : 'A') + fragment.slice(middle + 1);
  for (const [what, bad] of [['cut short', fragment.slice(0, middle)], ['altered', altered], ['foreign', 'hello-there']]) {
    await page.goto(url + '#watch=' + bad);
    const message = await waitUntil(30, () => inPage(page, () => Module.frostEnded &&
      /does not hold a whole Frostvale recording|not a Frostvale recording/.test(document.getElementById('note').textContent)));
    check(message, `a link ${what} gives the message`);
    await page.keyboard.press('KeyA');
    check(await waitScreen(page, 'Intro', 90), `and a key after it opens the game (${what})`);
  }
  await shot(page, 'desktop-intro-after-links');

  // Files: one that is no recording is refused on the spot; a text with a bad line is told
  // by the program's own reader; a recording is watched.
  const picker = await page.$('input[type=file]');
  await picker.uploadFile(path.join(folder, 'frostvale.png'));
  check(await waitUntil(10, () => inPage(page, () => {
    const notice = document.getElementById('frost-share-notice');
    return !notice.hidden && notice.getBoundingClientRect().width > 0 && /is not a Frostvale recording/.test(notice.textContent);
  })) &&
        await screenOf(page) === 'Intro', 'a picture picked as a recording: the message, and the game goes on');
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'frost-files-'));
  fs.writeFileSync(path.join(work, 'bad.replay'), 'seed 1\nat 10 key Nowhere\n');
  fs.writeFileSync(path.join(work, 'good.replay'), text);
  await picker.uploadFile(path.join(work, 'bad.replay'));
  check(await waitUntil(60, () => inPage(page, () => Module.frostEnded &&
          /Line 2: /.test(document.getElementById('note').textContent))), 'a recording with a bad line: the reader\'s message');
  await page.keyboard.press('KeyA');
  await waitScreen(page, 'Intro', 90);
  await (await page.$('input[type=file]')).uploadFile(path.join(work, 'good.replay'));
  check(await waitScreen(page, 'Watching', 90), 'a recording picked as a file is watched');
  fs.rmSync(work, { recursive: true, force: true });
  await visitor.close();
}

async function main() {
  if (shots) fs.mkdirSync(shots, { recursive: true });
  const { server, address } = await startServer(folder);
  const url = address + 'frostvale.html';
  const browser = await launchBrowser(puppeteer);
  try {
    const only = process.env.FROST_PHONE_ONLY || '';
    if (!only || only === 'portrait') await touchGame(browser, url, 'portrait');
    if (!only || only === 'landscape') await touchGame(browser, url, 'landscape');
    if (!only || only === 'desktop') await desktopUnchanged(browser, url);
    if (!only || only === 'share') await shareAndWatch(browser, url);
  } finally {
    await browser.close();
    server.kill();
  }
  finish();
}

main().catch((e) => { console.error(e); process.exit(1); });
