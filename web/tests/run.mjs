// The page's tests: the one-file program opened from file:// in headless Chromium and
// Firefox, driven as a pupil drives it. Expected values are facts: texts and places from
// the program's tables written out here, arithmetic done by hand, and the answer to each
// question found from its text with the tests' answer key.
//
//   node run.mjs PAGE ANSWER_KEY_JSON [SHOTS_DIR]
//
// Runs every *.test.mjs here, one file after another, on Node's own test runner and
// reports in TAP, closing with "# pass N" and "# fail N"; exits non-zero on a failure,
// or when no test passed. With SHOTS_DIR, screenshots.mjs saves pictures there.
//
// LUMAREK_WEB_BROWSERS: "chromium,firefox" (the default) or one of them.
// LUMAREK_WEB_ONLY: runs only the tests whose "browser: name" contains it.

import fs from 'node:fs';
import path from 'node:path';
import { run } from 'node:test';
import { tap } from 'node:test/reporters';
import { fileURLToPath } from 'node:url';

const [pagePath, keyPath, shotsDir] = process.argv.slice(2);
if (!pagePath || !keyPath) {
  console.error('usage: node run.mjs PAGE ANSWER_KEY_JSON [SHOTS_DIR]');
  process.exit(2);
}
process.env.LUMAREK_WEB_PAGE = path.resolve(pagePath);
process.env.LUMAREK_WEB_KEY = path.resolve(keyPath);

const here = path.dirname(fileURLToPath(import.meta.url));
const files = fs.readdirSync(here).filter((f) => f.endsWith('.test.mjs')).sort().map((f) => path.join(here, f));
if (shotsDir && !process.env.LUMAREK_WEB_ONLY) {
  process.env.LUMAREK_WEB_SHOTS = path.resolve(shotsDir);
  files.push(path.join(here, 'screenshots.mjs'));
}

// A run fails on any failure, and when no test passed at all.
let passed = 0;
let failed = false;
const stream = run({ files, concurrency: 1 });
stream.on('test:pass', (t) => { if (t.details?.type !== 'suite') ++passed; });
stream.on('test:fail', () => { failed = true; });
// Until the runner says it has finished, the run counts as failed.
process.exitCode = 1;
stream.on('end', () => { process.exitCode = failed || passed === 0 ? 1 : 0; });
stream.compose(tap).pipe(process.stdout);
