// page_figures.js: the page's figures in headless Chromium, side by side with references
// measured in the same run:
//   - the first intro frame on the canvas against a minimal SDL2 page's first filled canvas
//     (bench/web/minimal_page.cpp, the same compiler and linker flags), and against the same
//     page carrying the data the game has in memory before main, interleaved runs;
//   - the bytes that have arrived (the browser's encoded bytes, as the project's own server
//     compresses them) when the intro shows and when its music plays, the theme pictures
//     counted apart;
//   - the load over a throttled network: the loading screen's first paint and the intro
//     against the pure transfer time of the bytes it needed;
//   - the CPU of all of Chromium's processes on the idle intro (music playing) and in a running
//     game, less a blank page's, as a share of one core, beside a fixed floor (an SDL2 page
//     playing a tone with its joystick support on, minimal_page.cpp as floor_tone_page) and what Chromium alone
//     takes for a page that plays a tone and for one that listens for gamepads (floor_page.html).
//   node bench/web/page_figures.js BUILD_WEB_FOLDER [RUNS] [SECONDS]
// bench/web/page_figures.sh runs it beside the desktop build's own idle-intro figure.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require(path.join(__dirname, '..', '..', 'tests', 'web', 'node_modules', 'puppeteer-core'));
const { startServer, launchBrowser } = require(path.join(__dirname, '..', '..', 'scripts', 'web', 'page_server.js'));

const folder = path.resolve(process.argv[2] || 'build-web');
const runs = Number(process.argv[3] || 5);
const seconds = Number(process.argv[4] || 20);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor((v.length - 1) / 2)];

// Before the page's scripts: the time (ms since the navigation began) the canvas's centre
// first shows the colour `wanted` tells, looked at on every frame.
function watchFirstFrame(kind) {
  const wanted = kind === 'minimal' ? ((r, g, b) => r === 0x30 && g === 0x60 && b === 0xA0)
                                    : ((r, g, b) => r + g + b > 600);  // the intro, light where the form was black
  window.__firstFrame = null;
  window.__peak = 0;
  const look = () => {
    const canvas = document.getElementById('canvas');
    if (canvas && canvas.width > 0) {
      const [r, g, b] = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
      if (wanted(r, g, b)) { window.__firstFrame = performance.now(); return; }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
  // The loudest sample SDL's audio callback has written: the music plays.
  const desc = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function(...args) {
    const node = create.apply(this, args);
    Object.defineProperty(node, 'onaudioprocess', {
      get() { return desc.get.call(node); },
      set(handler) {
        desc.set.call(node, handler && function(e) {
          handler.call(this, e);
          const data = e.outputBuffer.getChannelData(0);
          for (let i = 0; i < data.length; i++) window.__peak = Math.max(window.__peak, Math.abs(data[i]));
        });
      },
    });
    return node;
  };
}

// Not page.evaluate, which puppeteer runs as a user gesture.
async function quiet(page, expression) {
  const session = page.__session || (page.__session = await page.createCDPSession());
  const { result } = await session.send('Runtime.evaluate', { expression, returnByValue: true, userGesture: false });
  return result.value;
}

async function firstFrame(browser, url, kind) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(watchFirstFrame, kind);
  await page.goto(url);
  let ms = null;
  for (let i = 0; i < 600 && ms === null; i++) {
    await sleep(100);
    ms = await quiet(page, 'window.__firstFrame');
  }
  await context.close();
  return ms;
}

// The load over a throttled network (20 Mbit/s down, 40 ms latency, as CDP emulates it): when
// the loading screen first paints, when the intro's first frame shows, and the encoded bytes
// that had arrived by then, the theme pictures (fetched after the first frame) apart.
const throttle = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 };
async function throttledLoad(browser, url, kind) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(watchFirstFrame, kind);
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  await session.send('Network.emulateNetworkConditions', throttle);
  const urls = new Map();
  let bytes = 0;
  let atFrame = null;
  session.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  session.on('Network.dataReceived', (e) => {
    if (!/\/dat\/Intro\d+\.bmp$/.test(urls.get(e.requestId) || '')) bytes += e.encodedDataLength;
  });
  page.__session = session;
  await page.goto(url);
  let frame = null;
  for (let i = 0; i < 600 && frame === null; i++) {
    await sleep(50);
    frame = await quiet(page, 'window.__firstFrame');
  }
  atFrame = bytes;
  const paint = await quiet(page, "(performance.getEntriesByType('paint').find((p) => p.name === 'first-contentful-paint') || {}).startTime");
  await context.close();
  return { paint, frame, bytes: atFrame, transfer: (1000 * atFrame) / throttle.downloadThroughput };
}

// Encoded bytes by response, as the network stack counted them.
async function downloads(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(watchFirstFrame, 'game');
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  const urls = new Map();
  const arrived = { program: 0, themes: 0 };
  session.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  session.on('Network.dataReceived', (e) => {
    arrived[/\/dat\/Intro\d+\.bmp$/.test(urls.get(e.requestId) || '') ? 'themes' : 'program'] += e.encodedDataLength;
  });
  const finished = new Map();
  session.on('Network.loadingFinished', (e) => finished.set(e.requestId, e.encodedDataLength));
  page.__session = session;
  await page.goto(url);
  while (!(await quiet(page, 'window.__firstFrame'))) await sleep(50);
  const atIntro = { ...arrived };
  await page.keyboard.press('KeyA');  // a gesture that does nothing on the intro
  while ((await quiet(page, 'window.__peak')) < 0.01) await sleep(50);
  const atMusic = { ...arrived };
  await sleep(5000);
  let total = 0;
  for (const [, bytes] of finished) total += bytes;
  await context.close();
  return { atIntro, atMusic, total };
}

function descendants(root) {
  const children = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(name));
    } catch (e) { /* gone */ }
  }
  const all = [root];
  for (let i = 0; i < all.length; i++) all.push(...(children.get(all[i]) || []));
  return all;
}
// CPU nanoseconds of every thread of the browser and its processes.
function cpuNs(root) {
  let total = 0;
  for (const pid of descendants(root)) {
    try {
      for (const task of fs.readdirSync(`/proc/${pid}/task`))
        total += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
    } catch (e) { /* gone */ }
  }
  return total;
}
async function cpuShare(browser, s) {
  const pid = browser.process().pid;
  const before = cpuNs(pid);
  await sleep(s * 1000);
  return (100 * (cpuNs(pid) - before)) / 1e9 / s;
}

async function main() {
  const { address } = await startServer(folder);
  const browser = await launchBrowser(puppeteer);
  try {
    // Once each first: the server compresses a file at its first request, a cost of the
    // first visitor alone.
    await firstFrame(browser, address + 'minimal_page.html', 'minimal');
    await firstFrame(browser, address + 'minimal_page_data.html', 'minimal');
    await firstFrame(browser, address + 'frostvale.html', 'game');
    const minimal = [], withData = [], game = [];
    for (let i = 0; i < runs; i++) {  // interleaved, so all meet the same load
      minimal.push(await firstFrame(browser, address + 'minimal_page.html', 'minimal'));
      withData.push(await firstFrame(browser, address + 'minimal_page_data.html', 'minimal'));
      game.push(await firstFrame(browser, address + 'frostvale.html', 'game'));
    }
    const m = median(minimal), w = median(withData), g = median(game);
    const list = (v) => v.map((x) => x.toFixed(0)).join(' ');
    console.log(`first frame, median of ${runs} (ms from navigation): minimal SDL2 page ${m.toFixed(0)}, ` +
                `game's intro ${g.toFixed(0)} = ${(g / m).toFixed(2)}x`);
    console.log(`  the minimal page carrying the game's preloaded data (the sound library and fonts, ` +
                `had before the first paint) ${w.toFixed(0)} = ${(w / m).toFixed(2)}x the minimal page; ` +
                `the game ${(g / w).toFixed(2)}x that (target <= 1.5x)`);
    console.log(`  minimal ${list(minimal)}; with the data ${list(withData)}; game ${list(game)}`);

    const slow = [];
    for (let i = 0; i < runs; i++) slow.push(await throttledLoad(browser, address + 'frostvale.html', 'game'));
    const pick = (key) => slow.map((x) => x[key]);
    const range = (v, digits = 0) => `${Math.min(...v).toFixed(digits)}-${Math.max(...v).toFixed(digits)}`;
    console.log(`throttled (20 Mbit/s, 40 ms), ${runs} loads: loading screen painted at ${range(pick('paint'))} ms; ` +
                `intro at ${range(pick('frame'))} ms after ${range(pick('bytes').map((b) => b / 1e6), 2)} MB, ` +
                `whose pure transfer takes ${range(pick('transfer'))} ms: ` +
                `${range(slow.map((x) => x.frame / x.transfer), 2)}x (target <= 1.2x; paint target <= 200 ms)`);

    const d = await downloads(browser, address + 'frostvale.html');
    const mb = (b) => (b / 1e6).toFixed(2);
    console.log(`download: intro shown after ${mb(d.atIntro.program + d.atIntro.themes)} MB ` +
                `(theme pictures ${mb(d.atIntro.themes)}), music playing after ${mb(d.atMusic.program + d.atMusic.themes)} MB ` +
                `(theme pictures ${mb(d.atMusic.themes)}); the program, sounds and fonts ${mb(d.atMusic.program)} MB ` +
                `(target <= 10 MB); in all ${mb(d.total)} MB`);

    const blank = await browser.newPage();
    await blank.goto('about:blank');
    await sleep(3000);
    const blankShare = await cpuShare(browser, seconds);
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument(watchFirstFrame, 'game');
    await page.goto(address + 'frostvale.html');
    while (!(await quiet(page, 'window.__firstFrame'))) await sleep(100);
    await sleep(5000);  // the theme pictures arrive; start-up is not idle time
    const silentShare = await cpuShare(browser, seconds);
    await page.keyboard.press('KeyA');
    await sleep(1000);
    const introShare = await cpuShare(browser, seconds);
    console.log(`CPU of all of Chromium's processes over ${seconds} s: idle intro with its music ${introShare.toFixed(2)} %, ` +
                `before the first key (no sound) ${silentShare.toFixed(2)} %, blank page ${blankShare.toFixed(2)} %; ` +
                `the intro's own ${(introShare - blankShare).toFixed(2)} % of a core`);
    // A game with a fast drop every 250 ms, the piece moved sideways now and then so that the
    // stack grows slowly and the game goes on through the window.
    await page.keyboard.press('F1');
    await sleep(1000);
    let playing = true;
    const player = (async () => {
      for (let tick = 0; playing; tick++) {
        const side = ['ArrowLeft', 'ArrowRight'][Math.floor(tick / 6) % 2];
        if (tick % 6 < 3) await page.keyboard.press(side);
        await page.keyboard.press('ArrowDown');
        await sleep(250);
      }
    })();
    const gameShare = await cpuShare(browser, seconds);
    playing = false;
    await player;
    console.log(`  a running game, a fast drop every 250 ms: ${gameShare.toFixed(2)} %, ` +
                `${((gameShare - blankShare) / (introShare - blankShare)).toFixed(2)}x the idle intro's own (target <= 2x)`);
    await page.close();

    // Chromium's own share for what the intro does at all: sound (a single tone) and gamepads
    // (asked for once), each on an otherwise empty page, less the blank page.
    const floor = async (name) => {
      const other = await browser.newPage();
      await other.goto(address + name);
      await other.keyboard.press('KeyA');
      await sleep(3000);
      const share = await cpuShare(browser, seconds);
      await other.close();
      return share - blankShare;
    };
    const sdlTone = await floor('floor_tone_page.html');
    const sound = await floor('floor_page.html?sound');
    const pads = await floor('floor_page.html?gamepad');
    const intro = introShare - blankShare;
    console.log(`  the fixed floor, SDL2 playing a tone at 22,050 Hz, 1,024 frames, with its joystick support, less the ` +
                `blank page: ${sdlTone.toFixed(2)} %; the idle intro ${(intro / sdlTone).toFixed(2)}x it (target <= 1.25x)`);
    console.log(`  Chromium's floors, less the blank page: a page playing one tone ${sound.toFixed(2)} % ` +
                `(the intro ${(intro / sound).toFixed(2)}x it), a page listening for gamepads ${pads.toFixed(2)} %`);
  } finally {
    await browser.close();
  }
}

// The server child keeps Node's loop alive: end with its status once the figures are out.
main().then(() => process.exit(0), (e) => { console.error(e); process.exit(1); });
