// serve.js: serves a built page folder on 127.0.0.1, compressed as the browser accepts it
// (Brotli, else gzip), and prints the address. The build's own compressed copies (FILE.br,
// FILE.gz, scripts/web/precompress.js) are sent as they are while they are not older than
// their file; any other file is compressed here, once per change.
//   node scripts/web/serve.js FOLDER [--port N]     (port 0 or none: a free one)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const args = process.argv.slice(2);
const root = path.resolve(args[0] || 'build-web');
const portAt = args.indexOf('--port');
const port = portAt >= 0 ? Number(args[portAt + 1]) : 0;

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webp': 'image/webp', '.zip': 'application/zip',
  '.json': 'application/json', '.css': 'text/css; charset=utf-8',
};
// Already compressed: sending them through the compressor again only costs time.
const stored = new Set(['.png', '.webp', '.zip']);
const cache = new Map();  // path and encoding -> {mtime, size, bytes: a promise}

// Compressed off the main thread (zlib's own thread pool), once per file and change, so a
// large file never holds up the requests behind it.
function compressed(file, stat, encoding) {
  const suffix = { br: '.br', gzip: '.gz' }[encoding];
  if (suffix) {
    try {
      const ready = fs.statSync(file + suffix);
      if (ready.isFile() && ready.mtimeMs >= stat.mtimeMs) return fs.promises.readFile(file + suffix);
    } catch (e) { /* none: compressed here */ }
  }
  const key = file + '\0' + encoding;
  const hit = cache.get(key);
  if (hit && hit.mtime === stat.mtimeMs && hit.size === stat.size) return hit.bytes;
  const bytes = fs.promises.readFile(file).then((raw) => new Promise((resolve, reject) => {
    const done = (error, out) => (error ? reject(error) : resolve(out));
    if (encoding === 'br') {
      zlib.brotliCompress(raw, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 5,
                                           [zlib.constants.BROTLI_PARAM_SIZE_HINT]: raw.length } }, done);
    } else if (encoding === 'gzip') {
      zlib.gzip(raw, { level: 9 }, done);
    } else {
      resolve(raw);
    }
  }));
  cache.set(key, { mtime: stat.mtimeMs, size: stat.size, bytes });
  bytes.catch(() => cache.delete(key));
  return bytes;
}

const server = http.createServer((request, response) => {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  } catch (e) {
    response.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'frostvale.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const ext = path.extname(file);
    const accepted = String(request.headers['accept-encoding'] || '');
    let encoding = 'identity';
    if (!stored.has(ext)) encoding = /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : 'identity';
    compressed(file, stat, encoding).then((bytes) => {
      const headers = { 'Content-Type': types[ext] || 'application/octet-stream', 'Content-Length': bytes.length,
                      'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding' };
      if (encoding !== 'identity') headers['Content-Encoding'] = encoding;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : bytes);
    }, () => response.writeHead(500).end());
  });
});

server.listen(port, '127.0.0.1', () => {
  const address = server.address();
  console.log(`Frostvale is served at http://127.0.0.1:${address.port}/frostvale.html (Ctrl+C stops)`);
});
