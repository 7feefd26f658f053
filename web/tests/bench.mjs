// The page's benchmark in headless Chromium (and the first paint from file:// in Firefox
// and WebKit besides): first paint of the program against an
// empty page of the same window size and a plain HTML page of the program's size,
// taking turns, from file:// at full speed and with the processor slowed four times,
// and the folder for a web server served over a slow phone network; the time from
// START's click to the first question drawn; and the time from a question's click
// to the repainted page.
//
//   node bench.mjs PAGE      (the folder for a web server beside it: PAGE without .html, and -web)
//
// Figures, not verdicts: it prints them and always succeeds when it could measure.

import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { closeBrowser, launch } from './browsers.mjs';
import { serve } from './serve.mjs';

const pagePath = path.resolve(process.argv[2]);
const hostedFolder = pagePath.replace(/\.html$/, '-web');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumarek-bench-'));
const empty = path.join(work, 'empty.html');
fs.writeFileSync(empty, '<!DOCTYPE html><html lang="pl"><head><meta charset="utf-8"><title>Lumarek</title></head>' +
  '<body style="margin:0;background:#808080"><div style="width:702px;height:513px;background:#ece9d8">' +
  'LUMAREK</div></body></html>');
// A plain page of text as large as the program's page, with nothing to run.
const plain = path.join(work, 'plain.html');
{
  const head = '<!DOCTYPE html><html lang="pl"><head><meta charset="utf-8"><title>Lumarek</title></head>' +
    '<body style="margin:0;background:#808080"><div style="width:702px;height:513px;overflow:hidden;background:#ece9d8">';
  const tail = '</div></body></html>';
  const line = '<p>Przeczytaj kilkakrotnie nazwy przedrostków oraz odpowiadające im symbole oraz liczby.</p>\n';
  let body = '';
  while (head.length + body.length + tail.length < fs.statSync(pagePath).size) body += line;
  fs.writeFileSync(plain, head + body + tail);
}

const browser = await puppeteer.launch({
  headless: true, executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', `--user-data-dir=${work}/profile`],
});

// A slow phone network: 150 ms each way, 1.6 Mbit/s down, 750 kbit/s up.
const kPhoneNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// The first paints of a page: from a file, its address, with the processor slowed,
// or from a server over the network given (its first visit: nothing cached).
async function firstPaint(file, slowdown, server = null) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 760, height: 560 });
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  let address = pathToFileURL(file).href;
  if (server) {
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', server.network);
    address = `http://127.0.0.1:${server.port}/${path.relative(server.folder, file)}`;
  }
  await page.goto(address, { waitUntil: 'load' });
  if (file === pagePath || file.endsWith('index.html')) await page.waitForSelector('html[data-ready="1"]');
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 100))));
  const t = await page.evaluate(() => {
    const paint = performance.getEntriesByType('paint');
    const get = (n) => (paint.find((p) => p.name === n) || {}).startTime;
    return { first: get('first-paint'), contentful: get('first-contentful-paint') };
  });
  await context.close();
  return t;
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// The medians of the first paints of the empty page, the plain page and the program,
// taking turns at going first, so that all three meet the same machine.
async function paints([blankFile, textFile, programFile], slowdown, runs, server = null) {
  const blank = [], text = [], shown = [];
  for (let i = 0; i < runs; ++i) {
    const order = [[blankFile, blank], [textFile, text], [programFile, shown]];
    for (let k = 0; k < i % 3; ++k) order.push(order.shift());
    for (const [file, into] of order) into.push((await firstPaint(file, slowdown, server)).contentful);
  }
  const r = { program: median(shown), blank: median(blank), text: median(text) };
  return `median of ${runs}: program ${r.program.toFixed(0)} ms, plain page of its size ${r.text.toFixed(0)} ms, ` +
    `empty page ${r.blank.toFixed(0)} ms (${(r.program / r.blank).toFixed(2)}× the empty page)`;
}

const runs = Number(process.env.LUMAREK_BENCH_RUNS || 9);
for (const slowdown of [1, 4]) {
  console.log(`first contentful paint, processor ${slowdown}× slower, ` +
    await paints([empty, plain, pagePath], slowdown, runs));
}
// The folder for a web server, with the two pages beside it, served over the phone network.
const site = path.join(work, 'site');
fs.cpSync(hostedFolder, site, { recursive: true });
for (const file of [empty, plain]) fs.copyFileSync(file, path.join(site, path.basename(file)));
const listening = await serve(site);
const server = { folder: site, port: listening.address().port, network: kPhoneNetwork };
console.log('first contentful paint, the folder for a web server over a slow phone network ' +
  '(150 ms, 1.6 Mbit/s, uncompressed), ' +
  await paints(['empty.html', 'plain.html', 'index.html'].map((f) => path.join(site, f)), 1, runs, server));
listening.close();

// A question's click to the repainted page: the click, the engine's answer and next
// question, and the frame that shows it.
const page = await browser.newPage();
await page.setViewport({ width: 760, height: 560 });
await page.goto(pathToFileURL(pagePath).href);
await page.waitForSelector('html[data-ready="1"]');
await page.evaluate(() => { window.print = () => {}; });
// START's click to the first question drawn, then STOP, twenty times.
const starts = await page.evaluate(async () => {
  const out = [];
  const frame = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
  for (let i = 0; i < 20; ++i) {
    const t0 = performance.now();
    document.querySelector('[data-name="BitBtn1"]').click();
    await frame();
    out.push(performance.now() - t0);
    document.querySelector('[data-name="BitBtn2"]').click();
    await frame();
  }
  return out;
});
console.log(`START's click to the first question drawn, ${starts.length} starts: median ${median(starts).toFixed(1)} ms, ` +
  `first ${starts[0].toFixed(1)} ms`);
await page.click('[data-name="BitBtn1"]');
const times = await page.evaluate(async () => {
  const out = [];
  for (let i = 0; i < 200; ++i) {
    // Skips keep the round going past its summaries without a dialog.
    const button = document.querySelector('[data-name="ODP1"]');
    const t0 = performance.now();
    button.click();
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
    out.push(performance.now() - t0);
    const box = document.querySelector('[role="alertdialog"] .buttons button');
    if (box) { box.click(); await new Promise((r) => setTimeout(r, 0)); }
  }
  return out;
});
const sorted = [...times].sort((a, b) => a - b);
console.log(`click on an answer to the repainted page, ${times.length} clicks: median ${median(times).toFixed(1)} ms, ` +
  `90th percentile ${sorted[Math.floor(sorted.length * 0.9)].toFixed(1)} ms`);
console.log(`the page: ${fs.statSync(pagePath).size} bytes`);
await browser.close();

// First contentful paint from file:// at full speed in the other engines, a fresh window each
// time, the three pages taking turns as above.
for (const name of ['firefox', 'webkit']) {
  const other = await launch(name);
  try {
    const blank = [], text = [], shown = [];
    for (let i = 0; i < runs; ++i) {
      const order = [[empty, blank], [plain, text], [pagePath, shown]];
      for (let k = 0; k < i % 3; ++k) order.push(order.shift());
      for (const [file, into] of order) {
        const p = await other.newPage();
        await p.setViewport({ width: 760, height: 560 });
        await p.goto(pathToFileURL(file).href);
        if (file === pagePath) await p.waitForSelector('html[data-ready="1"]');
        into.push(await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 100))).then(() => {
          const fcp = performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint');
          return fcp ? fcp.startTime : NaN;
        })));
        await p.close();
      }
    }
    const r = { program: median(shown), blank: median(blank), text: median(text) };
    console.log(`first contentful paint in ${name}, median of ${runs}: program ${r.program.toFixed(0)} ms, ` +
      `plain page of its size ${r.text.toFixed(0)} ms, empty page ${r.blank.toFixed(0)} ms ` +
      `(${(r.program / r.blank).toFixed(2)}× the empty page)`);
  } finally {
    await closeBrowser(other);
  }
}
fs.rmSync(work, { recursive: true, force: true });
