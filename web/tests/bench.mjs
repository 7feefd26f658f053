// The page's benchmark in headless Chromium: first paint of the program against an
// empty page of the same window size, side by side, at full speed and with the
// processor slowed four times; and the time from a question's click to the
// repainted page.
//
//   node bench.mjs PAGE
//
// Figures, not verdicts: it prints them and always succeeds when it could measure.

import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const pagePath = path.resolve(process.argv[2]);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumarek-bench-'));
const empty = path.join(work, 'empty.html');
fs.writeFileSync(empty, '<!DOCTYPE html><html lang="pl"><head><meta charset="utf-8"><title>Lumarek</title></head>' +
  '<body style="margin:0;background:#808080"><div style="width:702px;height:513px;background:#ece9d8">' +
  'LUMAREK</div></body></html>');

const browser = await puppeteer.launch({
  headless: true, executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', `--user-data-dir=${work}/profile`],
});

async function firstPaint(file, slowdown) {
  const page = await browser.newPage();
  await page.setViewport({ width: 760, height: 560 });
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
  if (file === pagePath) await page.waitForSelector('html[data-ready="1"]');
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 100))));
  const t = await page.evaluate(() => {
    const paint = performance.getEntriesByType('paint');
    const get = (n) => (paint.find((p) => p.name === n) || {}).startTime;
    return { first: get('first-paint'), contentful: get('first-contentful-paint') };
  });
  await page.close();
  return t;
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

async function paints(slowdown, runs) {
  const program = [], blank = [];
  for (let i = 0; i < runs; ++i) {
    // One of each, side by side, so that both meet the same machine.
    blank.push((await firstPaint(empty, slowdown)).contentful);
    program.push((await firstPaint(pagePath, slowdown)).contentful);
  }
  return { program: median(program), blank: median(blank) };
}

const runs = 7;
for (const slowdown of [1, 4]) {
  const r = await paints(slowdown, runs);
  console.log(`first contentful paint, processor ${slowdown}× slower, median of ${runs}: ` +
    `program ${r.program.toFixed(0)} ms, empty page ${r.blank.toFixed(0)} ms`);
}

// A question's click to the repainted page: the click, the engine's answer and next
// question, and the frame that shows it.
const page = await browser.newPage();
await page.setViewport({ width: 760, height: 560 });
await page.goto(pathToFileURL(pagePath).href);
await page.waitForSelector('html[data-ready="1"]');
await page.evaluate(() => { window.print = () => {}; });
await page.click('[data-name="BitBtn1"]');
await page.$eval('[data-name="SpinEdit1"]', () => {});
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
fs.rmSync(work, { recursive: true, force: true });
