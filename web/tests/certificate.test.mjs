// The certificate: offered after a good round, printed on OK, and the error report of a
// printout the browser refuses, from the front ends' shared table.
// Run by run.mjs in each browser, through browsers.mjs.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { browserTests, pagePath } from './browsers.mjs';
import { parity, state, dialog, press, click, tap, answer, check, same, kNumber } from './pupil.mjs';

const test = browserTests(import.meta.url);

test('the certificate: a round of 10 all right, OK prints a page laid out by the shared arithmetic', async (page, ctx) => {
  await click(page, 'BitBtn1');
  for (let i = 1; i <= 10; ++i) await answer(page, 'right');
  const d = await dialog(page);
  same(d.lines.slice(1, 3), ['Twoja skuteczność to: 100 %', 'Uzyskana ocena: celujący'], 'the summary');
  same(d.buttons, ['OK', 'Anuluj'], 'the offer');
  await press(page, 'OK');
  same(await page.evaluate(() => window.lumarekPrints), 1, 'one print request');
  const s = await state(page);
  same([s.number[1], s.gauge], [kNumber + 1, 0], 'the round reset after the certificate');
  const now = new Date();
  const date = `${String(now.getDate()).padStart(2, '0')}.${String(now.getMonth() + 1).padStart(2, '0')}.${now.getFullYear()}`;
  const texts = ['Kursant', 'ukończył(a) Lumarek.', 'Uzyskana ocena: celujący', 'Kursant poznał wszystkie przedrostki',
    'Zakres: Wszystko', `Data ukończenia testu: ${date}`];
  const lines = await page.$$eval('#certificate .line', (els) => els.map((e) => [e.textContent, e.style.left, e.style.top, e.style.fontSize]));
  // A4 at 96 pixels to the inch, 793 × 1122: text from 793 div 32 = 24, 1122 div 10 = 112; the name
  // at 14 pt = 18 px, the rest at 11 pt = 14 px, whose text is 16 px high in Liberation Sans, so the
  // step is 16 × 1.3 = 20.8, truncated to 20.
  same(lines, texts.map((t, i) => [t, '24px', `${112 + 20 * i}px`, i === 0 ? '18px' : '14px']), 'the six lines');
  const picture = await page.$eval('#certificate img', (e) => [e.style.left, e.style.top, e.style.width, e.style.height]);
  same(picture, ['0px', '0px', '396px', '280px'], 'the picture: half the width, a quarter of the height');
  const lang = await page.evaluate(() => navigator.language);
  check(!lang.startsWith('pl'), `the browser speaks another language (${lang})`);
  if (ctx.browserName !== 'chromium') return;
  // Printed through the DevTools protocol and read back.
  const pdf = path.join(ctx.work, 'certificate.pdf');
  fs.writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  const back = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  const printed = back.split('\n').map((l) => l.trim()).filter((l) => l);
  same(printed, texts, 'the printed page read back');
  const pages = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }).match(/Pages:\s+(\d+)/)[1];
  same(pages, '1', 'one page');
  const bbox = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
  const tops = [...bbox.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</g)];
  const first = tops.find((w) => w[3] === 'Kursant');
  const dateWord = tops.find((w) => w[3] === 'Data');
  // Five steps of 20 px are 100 px, 75 points on the page.
  check(Math.abs((Number(dateWord[2]) - Number(first[2])) - 75) < 1.5, `the date line 5 steps below the name (${dateWord[2]} − ${first[2]})`);
  check(Math.abs(Number(first[1]) - 18) < 1.5, `the text 24 px (18 pt) from the left (${first[1]})`);
});

test('a printout the browser refuses: the standard error report, and the program carries on', async (page) => {
  await page.evaluate(() => { window.print = () => { throw new Error('Drukowanie jest wyłączone'); }; });
  await click(page, 'BitBtn1');
  for (let i = 1; i <= 10; ++i) await answer(page, 'right');
  await press(page, 'OK');
  const d = await dialog(page);
  check(d, 'an error report');
  // The error's text with a full stop added (its last letter comes after the full stop), the
  // title from the page's file name (lumarek-2.0.html), OK alone.
  same([d.caption, d.lines, d.buttons], ['lumarek-2', ['Drukowanie jest wyłączone.'], ['OK']], 'the report');
  same(await page.$$eval('[data-dialog="report"] .stop', (e) => e.length), 1, 'a stop sign');
  await press(page, 'OK');
  same(await dialog(page), null, 'the report closed');
  await tap(page, 'BitBtn3');
  check(!(await state(page)).panel, 'the round goes on');
});

// Brings up the round summary with the certificate's offer: a round of 10 all right.
async function offer(page) {
  await click(page, 'BitBtn1');
  for (let i = 1; i <= 10; ++i) await answer(page, 'right');
}

test('shared cases: the error report\'s text for a printout the browser refuses', async (page) => {
  await click(page, 'BitBtn1');
  const problems = [];
  for (const c of parity.errors) {
    await page.evaluate((m) => {
      // A case with no message throws no Error at all, as some browsers do.
      window.print = () => { if (m === null) throw undefined; throw new Error(m); };
    }, c.message);
    for (let i = 1; i <= 10; ++i) await answer(page, 'right');
    await press(page, 'OK');
    const report = await dialog(page);
    // The page's file, lumarek-2.0.html, gives the title "lumarek-2".
    const got = report && [report.caption, report.lines.join('\r'), report.buttons];
    if (JSON.stringify(got) !== JSON.stringify(['lumarek-2', c.shown, ['OK']])) problems.push(`${c.message}: ${JSON.stringify(got)}`);
    await press(page, 'OK');
    // The round is reset all the same, as after a printed certificate.
    const s = await state(page);
    if (s.number[1] !== kNumber + 1 || s.gauge !== 0) problems.push(`${c.message}: the round not reset`);
  }
  same(problems, [], 'the reports');
});

test('shared cases: the error report\'s title from the page\'s file name', async (page, ctx) => {
  const problems = [];
  for (const c of parity.titles) {
    // The page under the file name of the case; the title is what comes before the first full stop.
    const base = c.path.split(/[\\/]/).pop();
    const file = path.join(ctx.work, 'titles', base.split('.')[0] + '.html');
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.copyFileSync(pagePath, file);
    const p = await ctx.browser.newPage();
    try {
      await p.goto(pathToFileURL(file).href);
      await p.waitForSelector('html[data-ready="1"]');
      await p.evaluate(() => { window.print = () => { throw new Error('x'); }; });
      await offer(p);
      await press(p, 'OK');
      const report = await dialog(p);
      if (!report || report.caption !== c.title) problems.push(`${c.path}: ${report && report.caption}`);
    } finally {
      await p.close();
    }
  }
  same(problems, [], 'the titles');
});

test.run();
