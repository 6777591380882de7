// page_checks.js: the page in headless Chromium as a player meets it, against the project's
// own server on 127.0.0.1: the loading screen before the program arrives and a failed
// load's message, the intro picture, F1's playfield, moves, a pause, a fast drop, a whole
// game with a typed name (a character the table cannot hold refused), a damaged table kept
// beside the new one, the table after a reload, Esc's end page, the keys' browser defaults
// and the sound once a key has been pressed; then a page whose sound library is not one: its
// boxes on black, and the note naming the file.
//   node tests/web/page_checks.js BUILD_WEB_FOLDER [SHOTS_FOLDER]
// Waits are generous and in seconds; nothing here times the page.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { check, finish, sleep, waitUntil } = require(path.join(__dirname, 'check_tally.js'));
const { startServer, launchBrowser } = require(path.join(__dirname, '..', '..', 'scripts', 'web', 'page_server.js'));

const folder = path.resolve(process.argv[2] || 'build-web');
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
const width = 1280, height = 800;
// Where the game's panels lie in a window of the page's size (tests/e2e/screen_regions.sh).
const fieldLeft = width / 2 - 220, fieldTop = height / 2 - 280;
const R = {
  field: [fieldLeft, fieldTop, 440, 560],
  info: [fieldLeft - 330, fieldTop + 2, 300, 600],
  intro: [width / 2 - 640, height / 2 - 384, 1280, 768],
  highList: [fieldLeft + 148, fieldTop + 114, 160, 146],
  okPanel: [fieldLeft + 142, fieldTop + 299, 155, 38],
  highTitle: [fieldLeft + 70, fieldTop + 370, 300, 70],
  topRows: [fieldLeft, fieldTop, 440, 280],
  nameBox: [fieldLeft + 151, fieldTop + 277, 132, 21],
};

// Runs before the page's own scripts: records each key event's fate once every listener has
// had it, and the loudest sample SDL's audio callback has written.
function instrument() {
  window.__keys = [];
  window.addEventListener('keydown', (e) => {
    setTimeout(() => window.__keys.push({ code: e.code, prevented: e.defaultPrevented }), 0);
  });
  window.__audio = { peak: 0, calls: 0, contexts: [] };
  const desc = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function(...args) {
    const node = create.apply(this, args);
    window.__audio.contexts.push(this);
    window.__audio.frames = args[0];
    Object.defineProperty(node, 'onaudioprocess', {
      get() { return desc.get.call(node); },
      set(handler) {
        desc.set.call(node, handler && function(e) {
          handler.call(this, e);
          window.__audio.calls++;
          for (let c = 0; c < e.outputBuffer.numberOfChannels; c++) {
            const data = e.outputBuffer.getChannelData(c);
            for (let i = 0; i < data.length; i++) window.__audio.peak = Math.max(window.__audio.peak, Math.abs(data[i]));
          }
        });
      },
    });
    return node;
  };
}

// Before the page's scripts: pads as the browser would give them, none until one is plugged
// in, and every look at them counted (headless Chromium has none of its own).
function stubPads() {
  window.__padLooks = 0;
  window.__pads = [];
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true, value() { window.__padLooks++; return window.__pads.slice(); } });
  window.__plugPad = () => {
    const pad = { id: 'Stub pad', index: 0, connected: true, mapping: 'standard', timestamp: 1, axes: [0, 0, 0, 0],
                  buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
    window.__pads = [pad];
    const e = new Event('gamepadconnected');
    e.gamepad = pad;
    window.dispatchEvent(e);
  };
  window.__padButton = (n, down) => {
    const pad = window.__pads[0];
    pad.buttons[n] = { pressed: down, value: down ? 1 : 0 };
    pad.timestamp++;
  };
}

// Runs `fn(...args)` in the page and returns its value. Not page.evaluate: puppeteer runs
// that as a user gesture, which would let the page's audio start before any key.
const sessions = new WeakMap();
async function inPage(page, fn, ...args) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const { result, exceptionDetails } = await sessions.get(page).send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`, returnByValue: true, awaitPromise: true, userGesture: false });
  if (exceptionDetails) throw new Error('in the page: ' + (exceptionDetails.exception?.description || exceptionDetails.text));
  return result.value;
}

// Pixels of a canvas region as a base64 string of RGBA bytes.
function grab(page, r) {
  return inPage(page, (x, y, w, h) => {
    const canvas = document.getElementById('canvas');
    if (!canvas || canvas.width < x + w || canvas.height < y + h) return '';
    const data = canvas.getContext('2d').getImageData(x, y, w, h).data;
    let s = '';
    for (let i = 0; i < data.length; i += 8192) s += String.fromCharCode.apply(null, data.subarray(i, i + 8192));
    return btoa(s);
  }, ...r);
}
const bytes = (b64) => Buffer.from(b64, 'base64');
function meanColour(b64) {
  const d = bytes(b64);
  let r = 0, g = 0, b = 0;
  const n = d.length / 4;
  for (let i = 0; i < d.length; i += 4) { r += d[i]; g += d[i + 1]; b += d[i + 2]; }
  return n ? [r / n, g / n, b / n] : [0, 0, 0];
}
// Pixels differing by more than a tenth of the colour range in any channel.
function differing(a, b) {
  const x = bytes(a), y = bytes(b);
  if (x.length !== y.length || x.length === 0) return Infinity;
  let n = 0;
  for (let i = 0; i < x.length; i += 4)
    if (Math.abs(x[i] - y[i]) > 25 || Math.abs(x[i + 1] - y[i + 1]) > 25 || Math.abs(x[i + 2] - y[i + 2]) > 25) n++;
  return n;
}
const same = (a, b, limit = 50) => differing(a, b) < limit;
function showsIntro(b64) {
  const [r, , b] = meanColour(b64);
  return r > 150 && r > b + 60;
}
// The falling piece's cells in the top rows, as [left, right, top, bottom], or null: a pixel
// differing from its row's colour at the left edge belongs to something on the background.
function fallingBox(b64) {
  const d = bytes(b64), w = R.topRows[2], h = R.topRows[3];
  let l = w, r = -1, t = h, btm = -1;
  for (let y = 0; y < h; y++) {
    const ref = (y * w + 2) * 4;
    const g0 = (d[ref] + d[ref + 1] + d[ref + 2]) / 3;
    for (let x = 0; x < w; x++) {
      const p = (y * w + x) * 4;
      if (Math.abs((d[p] + d[p + 1] + d[p + 2]) / 3 - g0) > 0.12 * 255) {
        l = Math.min(l, x); r = Math.max(r, x); t = Math.min(t, y); btm = Math.max(btm, y);
      }
    }
  }
  if (r < 0) return null;
  return [Math.floor(l / 20), Math.floor(r / 20), Math.floor(t / 20), Math.floor(btm / 20)];
}

async function shot(page, name) {
  if (shots) await page.screenshot({ path: path.join(shots, name + '.png') });
}

// The theme pictures' requests are held until `release` is called, so the page is seen
// without them.
async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(instrument);
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  page.said = [];
  page.on('console', (m) => page.said.push(m.text()));
  page.on('dialog', (d) => { console.log('dialog: ' + d.message()); d.dismiss(); });
  const held = [];
  let holding = true;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (holding && /\/dat\/Intro\d+\.bmp$/.test(request.url())) held.push(request);
    else request.continue().catch(() => {});
  });
  page.releaseLate = async () => {
    holding = false;
    for (const request of held.splice(0)) await request.continue().catch(() => {});
  };
  page.heldLate = () => held.length;
  await page.goto(url);
  return page;
}

async function main() {
  if (shots) fs.mkdirSync(shots, { recursive: true });
  const { server, address } = await startServer(folder);
  const url = address + 'frostvale.html';
  const browser = await launchBrowser(puppeteer);
  try {
    await run(browser, url);
    await damagedLibrary(browser, url);
  } finally {
    await browser.close();
    server.kill();
  }
  finish();
}

// Presses a key and lets the page handle it; `text` types a character the key stands for.
async function press(page, key, text) {
  if (text) {
    await page.keyboard.down(key, { text });
    await page.keyboard.up(key);
  } else {
    await page.keyboard.press(key);
  }
}

async function waitForIntro(page) {
  if (!await waitUntil(90, async () => showsIntro(await grab(page, R.intro)))) return null;
  // The first frames may still be on their way: two equal pictures in a row.
  let intro = await grab(page, R.intro);
  for (let i = 0; i < 40; i++) {
    await sleep(250);
    const again = await grab(page, R.intro);
    if (same(again, intro)) return again;
    intro = again;
  }
  return intro;
}

// The piece in the top rows, paused so that it stands still while it is looked at.
async function pausedBox(page) {
  await sleep(300);
  return fallingBox(await grab(page, R.topRows));
}

// A page whose requests `answer(request)` may hold (returns 'hold'), refuse (returns a status)
// or let through (returns nothing).
async function openAnswered(browser, url, answer) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  page.on('pageerror', () => {});
  const held = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const verdict = answer(request);
    if (verdict === 'hold') held.push(request);
    else if (verdict) request.respond({ status: verdict, contentType: 'text/plain', body: 'no\n' }).catch(() => {});
    else request.continue().catch(() => {});
  });
  page.release = async () => { for (const r of held.splice(0)) await r.continue().catch(() => {}); };
  page.goto(url).catch(() => {});
  return { page, context };
}

const loadingState = (page) => inPage(page, () => {
  const screen = document.getElementById('loading');
  const shown = !!screen && getComputedStyle(screen).display !== 'none';
  const paints = performance.getEntriesByType('paint').map((p) => p.name);
  return { shown, failed: !!screen && screen.classList.contains('failed'),
           title: screen ? screen.querySelector('h1').textContent : '',
           text: screen ? screen.querySelector('p').textContent : '',
           bar: screen ? Number(screen.querySelector('.bar').getAttribute('aria-valuenow')) : -1,
           painted: paints.includes('first-contentful-paint'), program: typeof Module.frostFetch === 'function' &&
             typeof Module.frostFatal === 'function' };
});

async function loadingScreen(browser, url) {
  // The program held back: the page's own HTML and CSS have painted the name and the bar.
  const held = await openAnswered(browser, url, (r) => (/\/frostvale\.js$/.test(r.url()) ? 'hold' : null));
  let state;
  const painted = await waitUntil(30, async () => {
    try { state = await loadingState(held.page); } catch (e) { return false; }
    return state.painted;
  });
  await shot(held.page, 'loading');
  check(painted && state.shown && !state.failed && state.title === 'Frostvale' && !state.program,
        `the loading screen paints "Frostvale" and its bar before the program arrives (${state && state.text})`);
  await held.page.release();
  let share = 0;
  check(await waitUntil(60, async () => !(await loadingState(held.page)).shown) &&
        (share = await inPage(held.page, () => Module.frostLoadShare())) > 0.999 &&
        showsIntro(await grab(held.page, R.intro)),
        `the intro replaces it once every byte it counts has come (${(100 * share).toFixed(1)} %)`);
  await held.context.close();

  // A file the server does not give ends on a message naming it, not on a bar that stands.
  for (const [file, status] of [['frostvale.js', 404], ['frostvale.wasm', 500], ['frostvale.data', 404]]) {
    const failing = await openAnswered(browser, url, (r) => (r.url().endsWith('/' + file) ? status : null));
    let last = null;
    const said = await waitUntil(30, async () => {
      try { last = await loadingState(failing.page); } catch (e) { return false; }
      return last.failed && last.shown && last.text.includes(file);
    });
    if (file === 'frostvale.data') await shot(failing.page, 'load-failed');
    check(said, `${file} answered ${status}: the page says it could not be loaded (${last && last.text})`);
    await failing.context.close();
  }
}

// The window's pictures come while the game runs: the intro needs only its own; a key that
// needs others waits for them instead of showing the screen without them; a picture the
// server refuses ends the page with its load-failure message.
async function latePictures(browser, url) {
  const held = await openAnswered(browser, url, (r) =>
    (/\/pictures\/.*\.bmp$/.test(r.url()) && !/\/(Img0|Icon)\.bmp$/.test(r.url()) ? 'hold' : null));
  const intro = await waitForIntro(held.page);
  check(intro !== null, 'the intro shows before the game\'s other pictures have come');
  const field = await grab(held.page, R.field);
  await press(held.page, 'F1');
  await sleep(1500);
  check(same(await grab(held.page, R.field), field), 'F1 then waits for the playfield\'s pictures, showing nothing without them');
  await held.page.release();
  let mean = [0, 0, 0];
  check(await waitUntil(20, async () => {
    mean = meanColour(await grab(held.page, R.field));
    return mean[0] > 200 && mean[1] > 180 && mean[2] > 150;
  }), `once they come, the playfield shows on its own background (mean ${mean.map(Math.round).join(' ')})`);
  await held.context.close();

  const refused = await openAnswered(browser, url, (r) => (r.url().endsWith('/pictures/imggameback.bmp') ? 404 : null));
  let state = null;
  const said = await waitUntil(30, async () => {
    try { state = await loadingState(refused.page); } catch (e) { return false; }
    return state.failed && state.shown && state.text.includes('imggameback.bmp');
  });
  check(said && await inPage(refused.page, () => Module.frostHalted === true),
        `a picture the server refuses stops the game with the load-failure message (${state && state.text})`);
  await refused.context.close();
}

// The browser polls the pads for a page's life once it has asked for them: the page asks
// only after the browser has told of one, and then plays with it.
async function padsWhenPlugged(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(stubPads);
  await page.goto(url);
  const intro = await waitForIntro(page);
  await sleep(2000);
  const looks = await inPage(page, () => window.__padLooks);
  check(intro !== null && looks === 0, `no look at the pads before one is plugged in (${looks} looks)`);
  const title = await grab(page, R.highTitle);
  await inPage(page, () => window.__plugPad());
  const seen = await waitUntil(10, () => inPage(page, () => window.__padLooks > 0));
  await sleep(500);
  await inPage(page, () => window.__padButton(3, true));  // Y: the table, as F2
  await sleep(300);
  await inPage(page, () => window.__padButton(3, false));
  check(seen && await waitUntil(10, async () => !same(await grab(page, R.highTitle), title, 5000)),
        'a pad plugged in later is looked at, and its Y shows the high-score panel');
  await context.close();
}

async function run(browser, url) {
  await loadingScreen(browser, url);
  await latePictures(browser, url);
  await padsWhenPlugged(browser, url);
  let page = await openPage(browser, url);

  // --- The intro, silent until the first key -------------------------------------------------
  const introShot = await waitForIntro(page);
  if (!check(introShot !== null, 'the intro picture shows on the canvas')) return;
  const [r, g, b] = meanColour(introShot).map(Math.round);
  console.log(`intro picture: mean colour ${r} ${g} ${b}`);
  await shot(page, 'intro');
  const intro = { field: await grab(page, R.field), title: await grab(page, R.highTitle),
                  info: await grab(page, R.info), list: await grab(page, R.highList) };
  check(await inPage(page, () => window.__audio.contexts.length > 0 &&
                                  window.__audio.contexts.every((c) => c.state !== 'running')),
        'the audio context waits for the first key');

  // --- The theme pictures come after the intro, whole ------------------------------------------
  check(await waitUntil(30, () => page.heldLate() === 6) &&
        await inPage(page, () => Module.frostLateFilesSettled('dat/') === 0),
        `the intro shows while the six theme pictures are still on their way (${page.heldLate()} held)`);
  await page.releaseLate();
  check(await waitUntil(30, () => inPage(page, () => Module.frostLateFilesSettled('dat/') === 6)) &&
        await inPage(page, () => ['2', '5', '6', '7', '8', '9'].every((n) =>
          Module.FS.stat('/frostvale/dat/Intro' + n + '.bmp').size === 2949174)),
        'then they arrive, whole, in the working folder\'s dat/');

  // --- F2 shows the table; Enter (OK) closes it ----------------------------------------------
  await press(page, 'F2');
  let tableTitle;
  check(await waitUntil(10, async () => !same(tableTitle = await grab(page, R.highTitle), intro.title, 5000)),
        'F2 shows the high-score panel');
  const table = { title: tableTitle, ok: await grab(page, R.okPanel), list: await grab(page, R.highList) };
  await shot(page, 'table');
  // Chromium starts the audio context and plays the first buffers when it gets round to it.
  let audio;
  await waitUntil(20, async () => {
    audio = await inPage(page, () => ({ states: window.__audio.contexts.map((c) => c.state),
                                        peak: window.__audio.peak, calls: window.__audio.calls }));
    return audio.states.length > 0 && audio.states.every((s) => s === 'running') && audio.calls > 0 &&
           audio.peak > 0.01;
  });
  check(audio.states.length > 0 && audio.states.every((s) => s === 'running'),
        `the audio context runs after the first key (${audio.states.join(', ')})`);
  check(audio.calls > 0 && audio.peak > 0.01,
        `the game's output is not silent (peak ${audio.peak.toFixed(3)} over ${audio.calls} buffers)`);
  // What is heard lags what is mixed by the context's own latency and one of SDL's buffers.
  const latency = await inPage(page, () => window.__audio.contexts.map((c) =>
    c.baseLatency + (c.outputLatency || 0) + window.__audio.frames / c.sampleRate));
  check(latency.length > 0 && latency.every((s) => s < 0.1),
        `the sound is heard within 100 ms of its mix (${latency.map((s) => (1000 * s).toFixed(0)).join(', ')} ms)`);
  await press(page, 'Enter');
  check(await waitUntil(10, async () => same(await grab(page, R.field), intro.field)), 'OK closes the table');

  // --- F1: a game; moves, a pause, a fast drop ----------------------------------------------
  // Paused at once, then let run a moment at a time until the first piece shows.
  await press(page, 'F1');
  await press(page, 'p');
  let box = await pausedBox(page);
  for (let i = 0; i < 10 && !box; i++) {
    await press(page, 'p');
    await sleep(500);
    await press(page, 'p');
    box = await pausedBox(page);
  }
  await shot(page, 'playfield');
  if (!check(box !== null, 'F1 shows the playfield with a falling piece')) return;
  check(!same(await grab(page, R.info), intro.info, 5000), 'F1 shows the information panel');
  console.log(`first piece, paused: columns ${box[0]}-${box[1]}, rows ${box[2]}-${box[3]}`);
  const pausedField = await grab(page, R.field);
  await press(page, 'ArrowRight');
  await sleep(1000);
  check(same(await grab(page, R.field), pausedField), 'paused, nothing moves and the arrows do nothing');

  const before = box;
  for (const k of ['p', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'p']) await press(page, k);
  box = await pausedBox(page);
  check(box && box[0] === before[0] + 3 && box[1] === before[1] + 3 && box[2] >= before[2],
        `three steps right move the piece three columns (${box})`);
  for (const k of ['p', 'ArrowLeft', 'p']) await press(page, k);
  const afterLeft = await pausedBox(page);
  check(afterLeft && box && afterLeft[0] === box[0] - 1, `one step left moves it back a column (${afterLeft})`);

  // A fast drop: a row per 51 ms instead of the bonus piece's 150 ms.
  const dropFrom = await pausedBox(page);
  const started = Date.now();
  await press(page, 'p');
  await press(page, 'ArrowDown');
  await sleep(200);
  await press(page, 'p');
  const ranMs = Date.now() - started;
  const dropped = await pausedBox(page);
  const rows = (dropped ? dropped[2] : 14) - dropFrom[2];
  console.log(`fast drop: ${rows} rows in at most ${ranMs} ms`);
  check(rows * 150 > ranMs + 150, 'Down drops the piece faster than it falls');

  // --- Another tab in front pauses the game; back again, no burst of missed ticks --------------
  const beforeHiding = await pausedBox(page);
  await press(page, 'p');
  const other = await page.browser().newPage();
  await other.bringToFront();
  let visibility;
  await waitUntil(10, async () => (visibility = await inPage(page, () => document.visibilityState)) === 'hidden');
  await sleep(3000);
  await page.bringToFront();
  await other.close();
  const afterShowing = await pausedBox(page);
  const still = await grab(page, R.field);
  await sleep(1000);
  check(visibility === 'hidden' && same(await grab(page, R.field), still),
        `another tab in front pauses the game, as a focus loss does (the page was ${visibility})`);
  check(await waitUntil(10, () => inPage(page, () => {
    const kept = Module.FS.analyzePath('/persist/last-session.replay');
    return kept.exists && kept.object.usedBytes > 0 && Module.frostSaved();
  })), 'hidden, the page keeps the session so far as last-session.replay in the browser\'s storage');
  const fell = afterShowing && beforeHiding ? afterShowing[2] - beforeHiding[2] : -1;
  check(fell >= 0 && fell <= 2, `3.3 s behind another tab cost the piece ${fell} rows, not ten`);

  // Esc from the pause: back to the intro.
  await press(page, 'Escape');
  check(await waitUntil(10, async () => same(await grab(page, R.field), intro.field)), 'Esc returns to the intro');

  // --- A whole game with Down pressed again and again, a typed name -------------------------
  // Meanwhile the table in the working folder is damaged: the save looks at the file it is
  // about to replace, and must keep its bytes.
  const damaged = Array.from({ length: 300 }, (_, i) => (i * 167 + 13) % 256);
  await inPage(page, (b) => Module.FS.writeFile('/frostvale/highscr.qwe', new Uint8Array(b)), damaged);
  await press(page, 'F1');
  const over = await waitUntil(180, async () => {
    await press(page, 'ArrowDown');
    return same(await grab(page, R.highTitle), table.title);
  });
  await shot(page, 'game-over');
  if (!check(over, 'a game played to the top ends with the name entry')) return;
  check(!same(await grab(page, R.okPanel), table.ok), 'the OK button is hidden during the name entry');
  await sleep(500);
  const emptyBox = await grab(page, R.nameBox);
  await press(page, 'KeyZ', 'Z');
  await press(page, 'KeyO', 'o');
  await press(page, 'KeyE', '\u00eb');
  await sleep(500);
  const typed = await grab(page, R.nameBox);
  await press(page, 'KeyX', '\u96ea');  // 雪: no place for it in the Windows-1252 file
  await sleep(500);
  check(!same(typed, emptyBox, 5) && differing(await grab(page, R.nameBox), typed) === 0,
        'the name box shows "Zoë" and refuses "\u96ea", which the table cannot hold');
  await press(page, 'Enter');
  check(await waitUntil(10, async () => same(await grab(page, R.okPanel), table.ok)), 'Enter brings the OK button back');
  const entered = await grab(page, R.highList);
  await shot(page, 'entered');
  check(!same(entered, table.list), 'the list shows the new entry');
  check(await waitUntil(20, () => inPage(page, () => Module.frostSaved && Module.frostSaved())),
        'the table reaches the browser\'s storage');
  const saved = await inPage(page, () => Array.from(Module.FS.readFile('/frostvale/highscr.qwe')));
  const lines = Buffer.from(saved).toString('latin1').split('\r\n');
  console.log(`rank 1: "${lines[18]}"`);
  check(/ P Zo\u00eb$/.test(lines[18] || ''), 'rank 1 holds the name typed, "Zoë", in the table file');
  const kept = await inPage(page, () => ['/frostvale', '/persist'].map((folder) => {
    const file = Module.FS.analyzePath(folder + '/highscr.qwe.damaged');
    return file.exists ? Array.from(Module.FS.readFile(folder + '/highscr.qwe.damaged')) : null;
  }));
  check(kept.every((b) => b && Buffer.from(b).equals(Buffer.from(damaged))) &&
        page.said.some((m) => /highscr\.qwe holds no table .* kept in highscr\.qwe\.damaged/.test(m)),
        'the damaged table\'s bytes are kept as highscr.qwe.damaged, also for the browser\'s storage, and the page says so');

  // --- A reload right after the save shows the table ----------------------------------------
  await page.reload({ waitUntil: 'domcontentloaded' });
  check(await waitForIntro(page) !== null, 'the page starts again after a reload');
  check(await inPage(page, () => Module.FS.analyzePath('/frostvale/last-session.replay').exists),
        'and finds the last session kept in its working folder');
  const restored = await inPage(page, () => Module.FS.analyzePath('/persist/highscr.qwe.damaged').exists &&
                                            Array.from(Module.FS.readFile('/persist/highscr.qwe.damaged')));
  check(restored && Buffer.from(restored).equals(Buffer.from(damaged)),
        'and the damaged table\'s copy came back from IndexedDB, byte for byte');
  await press(page, 'F2');
  check(await waitUntil(10, async () => same(await grab(page, R.highList), entered)),
        'after the reload, F2 shows the table with "Zoë"');
  await shot(page, 'reloaded-table');
  await press(page, 'Enter');
  check(await waitUntil(10, async () => same(await grab(page, R.field), intro.field)), 'OK closes the table again');

  // --- Every game key's browser default was prevented ----------------------------------------
  const keys = await inPage(page, () => window.__keys);
  const gameKeys = ['F1', 'F2', 'Escape', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Space', 'Enter'];
  const let_through = keys.filter((k) => gameKeys.includes(k.code) && !k.prevented).map((k) => k.code);
  await press(page, 'ArrowUp');
  await press(page, 'Space');
  let later;
  await waitUntil(10, async () => (later = (await inPage(page, () => window.__keys))
    .filter((k) => ['ArrowUp', 'Space'].includes(k.code))).length >= 2);
  check(let_through.length === 0 && later.length === 2 && later.every((k) => k.prevented),
        `every game key's event ends with its default prevented (${let_through.join(', ') || 'none let through'})`);

  // --- Esc on the intro ends the game; a key starts a fresh page ------------------------------
  await press(page, 'Escape');
  check(await waitUntil(15, () => inPage(page, () => {
    const note = document.getElementById('note');
    return note && note.style.display !== 'none' && /has ended/.test(note.textContent);
  })), 'Esc on the intro ends the game and the page says so');
  await shot(page, 'ended');
  const navigation = page.waitForNavigation({ waitUntil: 'domcontentloaded', timeout: 30000 }).then(() => true, () => false);
  await press(page, 'KeyA', 'a');
  check(await navigation, 'a key after the end loads the page again');
  check(await waitForIntro(page) !== null, 'the fresh page shows the intro');
}

// The page with its preloaded sound library spoilt ("RIFF" for "SL10"), as a damaged download
// would bring it: the game's two boxes on a black canvas, then after OK and OK the note with
// the line naming the file and what is wrong with it.
async function damagedLibrary(browser, url) {
  const loader = fs.readFileSync(path.join(folder, 'frostvale.js'), 'utf8');
  const entry = /"filename":\s*"\/frostvale\/dat\/skyvane2\.sdl",\s*"start":\s*(\d+)/.exec(loader);
  if (!check(entry !== null, 'the page\'s loader names where the sound library lies in its data')) return;
  const data = fs.readFileSync(path.join(folder, 'frostvale.data'));
  data.write('RIFF', Number(entry[1]), 'latin1');
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (/\/frostvale\.data$/.test(request.url()))
      request.respond({ status: 200, contentType: 'application/octet-stream', body: data }).catch(() => {});
    else request.continue().catch(() => {});
  });
  await page.goto(url);
  // A box's grey face in the middle, nothing but black in the corners around it.
  const black = async (r) => Math.max(...meanColour(await grab(page, r))) < 2;
  const boxShown = async () => Math.min(...meanColour(await grab(page, [width / 2 - 60, height / 2 - 20, 120, 20]))) > 150;
  const corners = [[0, 0, 400, 250], [width - 400, 0, 400, 250], [0, height - 250, 400, 250], [width - 400, height - 250, 400, 250]];
  check(await waitUntil(90, boxShown), 'a spoilt sound library shows a message box');
  await sleep(500);
  await shot(page, 'spoilt-library');
  let allBlack = true;
  for (const r of corners) allBlack = allBlack && await black(r);
  check(allBlack, 'the canvas behind the box is black');
  await press(page, 'Enter');
  await sleep(500);
  await press(page, 'Enter');
  let text = '';
  check(await waitUntil(15, () => inPage(page, () => {
    const note = document.getElementById('note');
    return note && note.style.display !== 'none' ? note.textContent : '';
  }).then((t) => /has ended/.test(text = t))), 'after OK and OK the page says the game has ended');
  await shot(page, 'spoilt-library-note');
  check(text.includes('frostvale: dat/skyvane2.sdl: not a sound library'),
        `the note names the file and what is wrong with it ("${text.replace(/\n/g, ' / ')}")`);
  await page.close();
}

main().catch((e) => { console.error(e); process.exit(1); });
