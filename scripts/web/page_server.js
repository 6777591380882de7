// page_server.js: the project's own server (serve.js) started for a built page folder, as the
// page's checks and figures meet the page: over HTTP on 127.0.0.1, compressed as served.
//   const { startServer } = require('.../scripts/web/page_server.js');
//   const { server, address } = await startServer(folder);   // address: 'http://127.0.0.1:N/'
//   const browser = await launchBrowser(puppeteer);             // headless Chromium, as below
// The server ends with the process that started it.
'use strict';
const { spawn } = require('child_process');
const path = require('path');

async function startServer(folder) {
  const server = spawn(process.execPath, [path.join(__dirname, 'serve.js'), folder],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  process.on('exit', () => server.kill());
  const address = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
      if (m) resolve(m[0]);
    });
    server.on('exit', () => reject(new Error('the server stopped')));
  });
  return { server, address };
}

// Debian's Chromium, headless and muted, with the autoplay rule of a browser a player starts
// (sound only after a gesture) and a closed network: nothing of Chromium's own calls out.
function launchBrowser(puppeteer) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-dev-shm-usage', '--mute-audio',
           '--autoplay-policy=document-user-activation-required',
           '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
}

module.exports = { startServer, launchBrowser };
