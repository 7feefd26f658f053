// The browsers for the page's tests, and the program opened in them. Every area file
// registers its tests through `browserTests`, which runs them on Node's own test runner
// once in each browser named by LUMAREK_WEB_BROWSERS ("chromium,firefox,webkit", the
// default, or some of them), each test on a fresh page of one browser kept for the file.
// Chromium and Firefox are driven by puppeteer, WebKit through its WebDriver (webkit.mjs,
// answering the same calls).
//
// What run.mjs hands every file, through the environment:
//   LUMAREK_WEB_PAGE  the one-file program
//   LUMAREK_WEB_KEY   the tests' answer key (JSON, from tests/support)
//   LUMAREK_WEB_ONLY  runs only the tests whose "browser: name" contains it

import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { kWebKitNarrowest, launchWebKit } from './webkit.mjs';

export const pagePath = path.resolve(process.env.LUMAREK_WEB_PAGE || '');
export const pageUrl = pathToFileURL(pagePath).href;
export const browserNames = (process.env.LUMAREK_WEB_BROWSERS || 'chromium,firefox,webkit').split(',');
const only = process.env.LUMAREK_WEB_ONLY || '';

// Whether LUMAREK_WEB_ONLY leaves a test in.
export const wanted = (browserName, name) => `${browserName}: ${name}`.includes(only);

// How long one test may take before it is reported as stuck (a whole round with its
// summary takes a few seconds).
const kTestTimeout = 180000;

const chromiumFlags = [
  '--no-sandbox', '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--lang=en-US',
];

export async function launch(name, env) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lumarek-web-'));
  const common = { headless: true, env: { ...process.env, LANG: 'en_US.UTF-8', LANGUAGE: 'en_US', ...env } };
  if (name === 'webkit') {
    const browser = await launchWebKit(profile, common.env);
    browser.lumarekProfile = profile;
    return browser;
  }
  const browser = name === 'chromium'
    ? await puppeteer.launch({
      ...common, executablePath: '/usr/bin/chromium', args: [...chromiumFlags, `--user-data-dir=${profile}`],
    })
    : await puppeteer.launch({
      ...common, browser: 'firefox', executablePath: '/usr/bin/firefox-esr', userDataDir: profile,
      extraPrefsFirefox: { 'intl.locale.requested': 'en-US', 'intl.accept_languages': 'en-US' },
    });
  browser.lumarekProfile = profile;
  return browser;
}

export async function closeBrowser(browser) {
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(resolve, 20000, false); });
  const closed = browser.connected && await Promise.race([browser.close().then(() => true, () => false), late]);
  clearTimeout(timer);
  // What is left of a browser that stopped, or would not close within 20 s: its processes, which
  // puppeteer starts as a group of their own.
  const pid = browser.process()?.pid;
  if (!closed && pid) {
    try { process.kill(-pid, 'SIGKILL'); } catch { /* the group is gone already */ }
  }
  fs.rmSync(browser.lumarekProfile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

// A fresh page with the program, at the window's own size (where it is drawn at its table's
// sizes, unscaled) or the one given.
export async function open(browser, viewport = { width: 702, height: 513 }, url = pageUrl) {
  const page = await browser.newPage();
  page.lumarekErrors = [];
  page.lumarekRequests = [];
  page.on('pageerror', (e) => page.lumarekErrors.push(String(e.message || e)));
  page.on('request', (r) => page.lumarekRequests.push(r.url()));
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForSelector('html[data-ready="1"]', { timeout: 10000 });
  // A browser cannot print silently: the test counts the print requests instead.
  await page.evaluate(() => {
    window.lumarekPrints = 0;
    window.print = () => { window.lumarekPrints += 1; };
  });
  return page;
}

// Fontconfig set-ups of the tests' own: "dejavu" knows the DejaVu fonts alone; "liberation"
// knows Liberation and DejaVu, with DejaVu Sans as the system's sans-serif and no font standing
// in for Arial or "MS Sans Serif" (no metric aliases), as on a machine without them.
const kFontSetUps = {
  dejavu: { dirs: ['/usr/share/fonts/truetype/dejavu'], sans: null },
  liberation: { dirs: ['/usr/share/fonts/truetype/liberation', '/usr/share/fonts/truetype/dejavu'], sans: 'DejaVu Sans' },
};

function fontSetUp(work, name) {
  const { dirs, sans } = kFontSetUps[name];
  const conf = path.join(work, `fonts-${name}.conf`);
  const alias = sans ? `  <alias binding="strong"><family>sans-serif</family><prefer><family>${sans}</family></prefer></alias>\n` : '';
  fs.writeFileSync(conf, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
${dirs.map((d) => `  <dir>${d}</dir>`).join('\n')}
${alias}  <cachedir>${path.join(work, `fontcache-${name}`)}</cachedir>
</fontconfig>
`);
  return { FONTCONFIG_FILE: conf };
}

// Runs `fn(page, ctx)` on a fresh page of `browser`; a browser that goes away while it
// runs fails it with the test's name, and so do an error the page itself reports and a
// test still running after `limit` milliseconds.
export async function runOnPage(browser, name, fn, ctx, viewport, limit = kTestTimeout - 10000) {
  const stop = new Error(`the browser stopped during "${name}"`);
  let gone;
  const stopped = new Promise((resolve) => {
    gone = resolve;
    browser.once('disconnected', gone);
  });
  let page = null;
  // A test that waits for ever fails by its name when its time is up (and is not let go
  // unreported when nothing else is left to wait for).
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`"${name}" did not end within ${limit / 1000} s`)), limit);
  });
  try {
    await Promise.race([(async () => {
      page = await open(browser, viewport);
      await fn(page, ctx);
      // WebKit hands over what the page reported with each script's answer.
      if (page.drain) await page.drain();
    })(), stopped.then(() => { throw stop; }), late]);
    if (page.lumarekErrors.length) throw new Error(`errors on the page: ${page.lumarekErrors.join('; ')}`);
  } catch (e) {
    // An error from a call the stopping browser cut short comes before the browser is seen gone.
    const settled = await Promise.race([stopped.then(() => true), new Promise((r) => setTimeout(r, 2000, false))]);
    if (settled || !browser.connected) throw e === stop ? stop : new Error(stop.message, { cause: e });
    throw e;
  } finally {
    clearTimeout(timer);
    browser.off('disconnected', gone);
    if (page && browser.connected) await page.close().catch(() => {});
  }
}

// The tests of one area file, run once in each browser, as "browser: file" suites:
// `const test = browserTests(import.meta.url)`; `test(name, async (page, ctx) => ...,
// { viewport, only: 'chromium', needs: 'PDF', fonts: 'dejavu' or 'liberation' })` adds one (`needs`
// names what only puppeteer's protocols give, which keeps the test from WebKit and says so in its
// name), and `test.run()` at the file's
// end hands them all to Node's test runner (a file that never does so fails). ctx holds the
// browser's name, a work folder of the file's own and the browser.
export function browserTests(fileUrl) {
  const area = path.basename(new URL(fileUrl).pathname);
  const tests = [];
  let handed = false;
  process.on('exit', () => {
    if (handed) return;
    console.log(`# ${area}: its tests were never run (test.run() missing)`);
    process.exitCode = 1;
  });
  const test = (name, fn, options = {}) => { tests.push({ name, fn, options }); };
  test.run = () => {
    handed = true;
    for (const browserName of browserNames) describe(`${browserName}: ${area}`, () => inBrowser(browserName, tests));
  };
  return test;
}

function inBrowser(browserName, tests) {
  let browser = null;
  const withFonts = {}; // browsers with a font set-up of their own, by its name
  let work = null;
  before(() => {
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumarek-web-work-'));
  });
  after(async () => {
    for (const b of Object.values(withFonts)) await closeBrowser(b);
    if (browser) await closeBrowser(browser);
    fs.rmSync(work, { recursive: true, force: true });
  });
  for (const t of tests) {
    if (t.options.only && t.options.only !== browserName) continue;
    // What a test reads through an engine's own protocol, WebDriver has no command for; nor
    // does it make a viewport narrower than the browser's window can be.
    const narrow = t.options.viewport && t.options.viewport.width < kWebKitNarrowest;
    const needs = t.options.needs || (narrow && `a viewport ${t.options.viewport.width} px wide`);
    if (needs && browserName === 'webkit') continue;
    const name = needs ? `${t.name} (through the browser's own protocol: ${needs})` : t.name;
    if (!wanted(browserName, name)) continue;
    it(name, { timeout: kTestTimeout }, async () => {
      let b;
      const fonts = t.options.fonts;
      if (fonts) {
        if (!withFonts[fonts]?.connected) {
          if (withFonts[fonts]) await closeBrowser(withFonts[fonts]);
          withFonts[fonts] = await launch(browserName, fontSetUp(work, fonts));
        }
        b = withFonts[fonts];
      } else {
        // A browser that stopped in an earlier test is started afresh for the next.
        if (!browser?.connected) {
          if (browser) await closeBrowser(browser);
          browser = await launch(browserName);
        }
        b = browser;
      }
      await runOnPage(b, `${browserName}: ${name}`, t.fn, { browserName, work, browser: b }, t.options.viewport);
    });
  }
}
