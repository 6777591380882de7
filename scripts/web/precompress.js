// precompress.js: the page's files compressed once, when they are built, at the highest
// levels (Brotli 11 beside each as FILE.br, gzip 9 as FILE.gz), for serve.js and any static
// server that sends such files as they are; and the page itself, written from its template
// with the sizes of the files its loading screen counts.
//   node scripts/web/precompress.js FOLDER --page TEMPLATE OUT --before-intro NAME,... FILE...
// FILE and NAME are relative to FOLDER; the page OUT is compressed too. A compressed file
// newer than its source is kept.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { promisify } = require('util');

const brotli = promisify(zlib.brotliCompress);
const gzip = promisify(zlib.gzip);

function options(argv) {
  const o = { folder: path.resolve(argv[0]), files: [], beforeIntro: [] };
  for (let i = 1; i < argv.length; i++) {
    if (argv[i] === '--page') { o.template = argv[++i]; o.page = argv[++i]; }
    else if (argv[i] === '--before-intro') o.beforeIntro = argv[++i].split(',').filter(Boolean);
    else o.files.push(argv[i]);
  }
  return o;
}

// A kept file is touched, so the build sees it as made by this run.
function fresh(target, source) {
  try {
    if (fs.statSync(target).mtimeMs < fs.statSync(source).mtimeMs) return false;
    const now = new Date();
    fs.utimesSync(target, now, now);
    return true;
  } catch (e) {
    return false;
  }
}

// Written beside and renamed, so a server never sends part of a file.
function writeWhole(file, bytes) {
  fs.writeFileSync(file + '.part', bytes);
  fs.renameSync(file + '.part', file);
}

async function compress(file) {
  const raw = fs.readFileSync(file);
  const work = [];
  if (!fresh(file + '.br', file)) {
    work.push(brotli(raw, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
                                      [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
                                      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: raw.length } })
                .then((out) => writeWhole(file + '.br', out)));
  }
  if (!fresh(file + '.gz', file)) work.push(gzip(raw, { level: 9 }).then((out) => writeWhole(file + '.gz', out)));
  await Promise.all(work);
  return [raw.length, fs.statSync(file + '.br').size];
}

async function main() {
  const o = options(process.argv.slice(2));
  const at = (name) => path.join(o.folder, name);
  const sizes = new Map();
  // Brotli 11 is slow (about a megabyte a second): the large files side by side, on zlib's
  // own threads.
  await Promise.all(o.files.map(async (name) => sizes.set(name, await compress(at(name)))));
  if (o.template) {
    const before = {};
    for (const name of o.beforeIntro) {
      if (!sizes.has(name)) throw new Error(`${name} is counted before the intro but not compressed here`);
      before[name] = sizes.get(name);
    }
    const template = fs.readFileSync(o.template, 'utf8');
    const marker = '/*@FROST_BEFORE_INTRO@*/{}';
    if (!template.includes(marker)) throw new Error(`${o.template} has no ${marker}`);
    writeWhole(o.page, template.replace(marker, JSON.stringify(before)));
    fs.rmSync(o.page + '.br', { force: true });
    fs.rmSync(o.page + '.gz', { force: true });
    await compress(o.page);
    const total = Object.values(before).reduce((sum, [, compressed]) => sum + compressed, 0);
    console.log(`precompress: ${o.beforeIntro.length} files, ${(total / 1e6).toFixed(2)} MB compressed, before the intro`);
  }
}

main().catch((e) => { console.error('precompress: ' + e.message); process.exit(1); });
