// The page's tests: the one-file program opened from file:// in headless Chromium and
// Firefox and in WebKit, driven as a pupil drives it. Expected values are facts: texts and
// places from the program's tables written out here, arithmetic done by hand, and the answer
// to each question found from its text with the tests' answer key.
//
//   node run.mjs PAGE ANSWER_KEY_JSON [SHOTS_DIR]
//
// Runs every *.test.mjs here on Node's own test runner, each browser in a process of its
// own, side by side (in each, two files at a time, each file with a browser of its own: a
// test spends much of its time waiting for its page), and reports in TAP: each browser's
// report whole once it has finished, then the sums, closing with "# pass N" and "# fail N";
// exits non-zero on a failure, or when no test passed. With SHOTS_DIR, screenshots.mjs
// saves pictures there.
//
// LUMAREK_WEB_BROWSERS: "chromium,firefox,webkit" (the default) or some of them.
// LUMAREK_WEB_ONLY: runs only the tests whose "browser: name" contains it.
// LUMAREK_WEB_FILES_AT_ONCE: how many files each browser runs at a time (2 unless set).

import fs from 'node:fs';
import path from 'node:path';
import { spawn } from 'node:child_process';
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

// One process a browser, started again by this file for the one browser it names.
const browsers = (process.env.LUMAREK_WEB_BROWSERS || 'chromium,firefox,webkit').split(',');
if (browsers.length > 1) {
  const kCounts = ['tests', 'suites', 'pass', 'fail', 'cancelled', 'skipped', 'todo'];
  const sums = Object.fromEntries(kCounts.map((c) => [c, 0]));
  const started = Date.now();
  let failedOne = false;
  await Promise.all(browsers.map((name) => new Promise((resolve) => {
    const child = spawn(process.execPath, [fileURLToPath(import.meta.url), ...process.argv.slice(2)], {
      env: { ...process.env, LUMAREK_WEB_BROWSERS: name }, stdio: ['ignore', 'pipe', 'inherit'],
    });
    let report = '';
    child.stdout.on('data', (d) => { report += d; });
    child.on('close', (code) => {
      // The browser's own sums become lines of its report; the run's come last.
      const lines = report.split('\n').map((line) => {
        const m = /^# (\w+) (\d+)$/.exec(line);
        if (!m || !kCounts.includes(m[1])) return line;
        sums[m[1]] += Number(m[2]);
        return `# ${name}: ${m[1]} ${m[2]}`;
      });
      process.stdout.write(lines.join('\n'));
      console.log(`# ${name}: done in ${Math.round((Date.now() - started) / 1000)} s, exit status ${code}`);
      if (code !== 0) failedOne = true;
      resolve();
    });
  })));
  for (const c of kCounts) console.log(`# ${c} ${sums[c]}`);
  process.exit(failedOne || sums.pass === 0 ? 1 : 0);
}

// A run fails on any failure, and when no test passed at all.
let passed = 0;
let failed = false;
const atOnce = Number.parseInt(process.env.LUMAREK_WEB_FILES_AT_ONCE || '2', 10);
const stream = run({ files, concurrency: atOnce > 0 ? atOnce : 1 });
stream.on('test:pass', (t) => { if (t.details?.type !== 'suite') ++passed; });
stream.on('test:fail', () => { failed = true; });
// Until the runner says it has finished, the run counts as failed.
process.exitCode = 1;
stream.on('end', () => { process.exitCode = failed || passed === 0 ? 1 : 0; });
stream.compose(tap).pipe(process.stdout);
