// check_tally.js: what the page's checks in Chromium share: each check said as it is made and
// counted, a closing line of the counts, and waits for a condition up to a deadline.
'use strict';

const counts = { passed: 0, failed: 0 };

function check(ok, what) {
  if (ok) {
    counts.passed++;
    console.log('ok: ' + what);
  } else {
    counts.failed++;
    console.log('FAILED: ' + what);
  }
  return ok;
}

// "N passed, N failed", then the process ends: with status 1 if any check failed.
function finish() {
  console.log(`${counts.passed} passed, ${counts.failed} failed`);
  process.exit(counts.failed ? 1 : 0);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// True once `condition` holds, false when `seconds` have passed first. A condition that throws
// (a page on its way to another has no answer yet) counts as not yet.
async function waitUntil(seconds, condition, everyMs = 200) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    if (await Promise.resolve().then(condition).catch(() => false)) return true;
    if (Date.now() > end) return false;
    await sleep(everyMs);
  }
}

module.exports = { check, finish, sleep, waitUntil };
