// link_sizes.js: what a shared link weighs. Sessions of a steady player are written as the
// live window records them (the starting table, then every key at its time, a held key's
// repeats on its line), made into links by the page itself (share.js, CompressionStream),
// and Chromium is asked whether it opens a link of the longest length the page offers and
// one a character longer.
//   node bench/web/link_sizes.js BUILD_WEB_FOLDER
// The player: a piece every 2.5 to 4.5 s; for each, up to three turns, then either up to
// four taps sideways or (one piece in three) a side key held for 0.7 to 1.3 s, then a fast
// drop; now and then a pause of a few seconds. Not a measured person: a brisk one.
'use strict';
const path = require('path');
const puppeteer = require(path.join(__dirname, '..', '..', 'tests', 'web', 'node_modules', 'puppeteer-core'));
const { startServer, launchBrowser } = require(path.join(__dirname, '..', '..', 'scripts', 'web', 'page_server.js'));

const folder = path.resolve(process.argv[2] || 'build-web');

// A small generator of its own, so the sessions are the same from run to run.
function chance(seed) {
  let s = seed >>> 0;
  return (n) => { s = (Math.imul(s, 134775813) + 1) >>> 0; return Math.floor((s / 4294967296) * n); };
}

function session(minutes, seed) {
  const draw = chance(seed);
  const lines = ['seed ' + seed, 'display 1280 1002'];
  lines.push('table 3', 'table 2000');
  for (let r = 2; r <= 9; r++) lines.push('table 1', 'table 0');
  lines.push('table 3 L    2000 P Someone');
  for (let r = 2; r <= 9; r++) lines.push('table ' + ' '.repeat(Math.max(0, 6 - r)) + '.'.repeat(2 * r - 1));
  let t = 800 + draw(400);
  lines.push(`at ${t} key F1`);
  const end = minutes * 60000;
  while (t < end) {
    let at = t + 200 + draw(300);
    for (let i = draw(4); i > 0; i--) { lines.push(`at ${at} key Up`); at += 120 + draw(250); }
    const side = draw(2) ? 'Left' : 'Right';
    if (draw(3) === 0) {
      const gaps = [660];
      for (let held = 660 + 40; held < 700 + draw(600); held += 40) gaps.push(40 + draw(3) - 1);
      lines.push(`at ${at} key ${side} repeat ${gaps.join(' ')}`);
      at += gaps.reduce((a, b) => a + b, 0) + 100;
    } else {
      for (let i = draw(5); i > 0; i--) { lines.push(`at ${at} key ${side}`); at += 110 + draw(200); }
    }
    lines.push(`at ${at} key Down`);
    t = Math.max(at + 300, t + 2500 + draw(2000));
    if (draw(40) === 0) { lines.push(`at ${t} key P`); t += 2000 + draw(5000); lines.push(`at ${t} key P`); }
  }
  lines.push(`at ${end} end`);
  return lines.join('\n') + '\n';
}

async function main() {
  const { server, address } = await startServer(folder);
  const browser = await launchBrowser(puppeteer);
  try {
    const page = await browser.newPage();
    const url = address + 'frostvale.html';
    await page.goto(url);
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.frostLinkOf, { timeout: 90000 });
    const limit = await page.evaluate(() => Module.frostLinkLimit);
    let perMinute = 0;
    for (const minutes of [2, 10, 60]) {
      const text = session(minutes, 1000 + minutes);
      const link = await page.evaluate((t) => Module.frostLinkOf(t), text);
      const keys = text.split('\n').filter((l) => / key /.test(l)).length;
      console.log(`${minutes} min: ${keys} key lines, recording ${text.length} bytes, link ${link.length} characters`);
      if (minutes === 60) perMinute = (link.length - url.length) / 60;
    }
    console.log(`a link holds about ${Math.floor((limit - url.length) / perMinute / 60)} hours of such play ` +
                `(${limit} characters, ${Math.round(perMinute)} a minute)`);
    // Chromium's own limit: the page offers links up to `limit` characters.
    for (const length of [limit, limit + 1]) {
      const probe = url + '#x' + 'A'.repeat(length - url.length - 2);
      const opened = await browser.newPage();
      await opened.goto(probe).catch(() => {});
      const seen = await opened.evaluate(() => location.href.length).catch(() => 0);
      console.log(`a link of ${length} characters: Chromium opens ${seen === length ? 'it whole' : 'no such page (' + seen + ')'}`);
      await opened.close();
    }
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
