// The result card: the button's state, the card of each round of the front ends' shared
// table laid out on the print page by the shared arithmetic and, in Chromium, printed to
// PDF through the DevTools protocol and read back; a card the browser refuses to print.
// Run by run.mjs in each browser, through browsers.mjs.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { browserTests } from './browsers.mjs';
import { key, readQuestion, state, dialog, press, click, tap, setCount, check, same } from './pupil.mjs';

const test = browserTests(import.meta.url);

function today() {
  const now = new Date();
  return `${String(now.getDate()).padStart(2, '0')}.${String(now.getMonth() + 1).padStart(2, '0')}.${now.getFullYear()}`;
}

// The round's settings, START, its acts, the summary closed without a certificate, STOP.
// What was missed, as the page showed it.
async function playAndStop(page, r) {
  await setCount(page, r.questions);
  const boxes = [r.commonOnly, ...r.known];
  for (let n = 1; n <= 5; ++n) {
    const on = await page.$eval(`#app [data-name="CheckBox${n}"]`, (el) => el.checked);
    if (on !== !!boxes[n - 1]) await click(page, 'CheckBox' + n);
  }
  await click(page, 'BitBtn1');
  const seen = [];
  for (let i = 0; i < r.acts.length; ++i) {
    const s = await state(page);
    const question = s.question[1];
    const right = readQuestion(question).answer;
    const act = r.acts[i];
    if (act === 'S') {
      seen.push({ number: i + 1, question, pupil: null, right });
      await tap(page, 'BitBtn3');
    } else {
      const pick = s.answers.find((a) => a.shown && (act === 'R' ? a.caption === right : a.caption !== right));
      if (act === 'W') seen.push({ number: i + 1, question, pupil: pick.caption, right });
      await tap(page, 'ODP' + pick.b);
    }
  }
  const d = await dialog(page);
  same(d.lines.slice(1, 4), [r.percent, r.grade, r.remark], 'the summary as it always was');
  same(d.buttons, r.offersCertificate ? ['OK', 'Anuluj'] : ['OK'], 'the summary\'s buttons');
  await press(page, r.offersCertificate ? 'Anuluj' : 'OK');
  await click(page, 'BitBtn2');
  return seen;
}

// The card's lines in reading order, the page numbers aside.
function expectedLines(r, seen, date) {
  const lines = ['Lumarek – karta wyniku', `Data: ${date}`, 'Imię i nazwisko: ……', `Liczba pytań: ${r.questions}`,
    r.scope, r.range, r.rightOfAll, r.percent, r.grade, r.remark];
  if (seen.length === 0) lines.push('Wszystkie odpowiedzi są poprawne.');
  else lines.push('Błędne odpowiedzi i pominięte pytania:');
  for (const m of seen) {
    lines.push(`Pytanie ${m.number}: ${m.question}`);
    lines.push(`Twoja odpowiedź: ${m.pupil === null ? 'pominięte' : m.pupil}; poprawna odpowiedź: ${m.right}`);
  }
  return lines;
}

// A text as one line: the page numbers out, every run of blanks one space.
const flowing = (text) => text.replace(/Strona \d+ z \d+/g, ' ').replace(/\s+/g, ' ').trim();

const enabled = (page, name) => page.$eval(`#app [data-name="${name}"]`, (el) => !el.disabled);

test('the card: disabled until a round is finished; a round cut off by STOP has none', async (page) => {
  check(!(await enabled(page, 'BitBtn5')), 'disabled at start');
  same(await page.$eval('#app [data-name="BitBtn5"]', (el) => el.textContent), 'Karta wyniku', 'its caption');
  await click(page, 'BitBtn1');
  for (let i = 0; i < 3; ++i) await tap(page, 'BitBtn3');
  await click(page, 'BitBtn2');
  check(!(await enabled(page, 'BitBtn5')), 'disabled after a round cut off');
  check(await enabled(page, 'BitBtn4'), 'the practice offered');
  await click(page, 'BitBtn5');
  same(await page.evaluate(() => window.lumarekPrints), 0, 'nothing printed');
});

for (const r of key.cardRounds) {
  test(`the card of a round from the shared table: ${r.label}`, async (page, ctx) => {
    const seen = await playAndStop(page, r);
    check(await enabled(page, 'BitBtn5'), 'enabled after the round');
    await click(page, 'BitBtn5');
    same(await page.evaluate(() => window.lumarekPrints), 1, 'one print request');
    check((await state(page)).panel, 'the panel stays');
    same(await dialog(page), null, 'nothing said');
    const expected = flowing(expectedLines(r, seen, today()).join(' '));
    const sheets = await page.$$eval('#card .sheet', (els) => els.map((e) => [...e.querySelectorAll('.line')].map((l) => l.textContent)));
    same(sheets.length, r.pages, 'the print page\'s sheets');
    same(flowing(sheets.flat().join(' ')), expected, 'the print page\'s lines');
    same(await page.$$eval('#certificate', (e) => e.length), 0, 'no certificate on the print page');
    if (ctx.browserName !== 'chromium') return;
    const pdf = path.join(ctx.work, 'card.pdf');
    fs.writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const pages = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }).match(/Pages:\s+(\d+)/)[1];
    same(Number(pages), r.pages, 'the PDF\'s pages');
    same(flowing(execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' })), expected, 'the PDF read back');
    if (r.pages > 1) {
      const second = execFileSync('pdftotext', ['-f', '2', '-l', '2', pdf, '-'], { encoding: 'utf8' });
      check(second.includes(`Strona 2 z ${r.pages}`), 'the second page numbered');
    }
  });
}

// The card and then the certificate, printed from screens narrower than the window (two
// phones and a tablet upright), each read back whole from its PDF at every width.
test('printed from a phone\'s or a tablet\'s width (PDF, Chromium): the card and the certificate whole', async (page, ctx) => {
  const widths = [320, 390, 768];
  const printed = async (what) => {
    const texts = [];
    for (const width of widths) {
      await page.setViewport({ width, height: 844, hasTouch: true, isMobile: true });
      const pdf = path.join(ctx.work, `${what}-${width}.pdf`);
      fs.writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
      texts.push(flowing(execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' })));
    }
    return texts;
  };
  const r = key.cardRounds[1];
  const seen = await playAndStop(page, r);
  await click(page, 'BitBtn5');
  const card = flowing(expectedLines(r, seen, today()).join(' '));
  same(await printed('card'), widths.map(() => card), 'the card read back at 320, 390 and 768 px');
  await click(page, 'BitBtn1');
  for (let i = 0; i < 10; ++i) {
    const s = await state(page);
    const right = readQuestion(s.question[1]).answer;
    await tap(page, 'ODP' + s.answers.find((a) => a.shown && a.caption === right).b);
  }
  await press(page, 'OK');
  // The certificate's six lines (the certificate's own test has them in their places), the
  // range the round's settings left.
  const certificate = flowing(['Kursant', 'ukończył(a) Lumarek.', 'Uzyskana ocena: celujący', 'Kursant poznał wszystkie przedrostki',
    r.range, `Data ukończenia testu: ${today()}`].join(' '));
  same(await printed('certificate'), widths.map(() => certificate), 'the certificate read back at 320, 390 and 768 px');
}, { only: 'chromium', viewport: { width: 320, height: 844, hasTouch: true, isMobile: true } });

test('a card the browser refuses to print: the standard error report, and the panel stays', async (page) => {
  await playAndStop(page, key.cardRounds[1]);
  await page.evaluate(() => { window.print = () => { throw new Error('Drukowanie jest wyłączone'); }; });
  await click(page, 'BitBtn5');
  const d = await dialog(page);
  same([d.caption, d.lines, d.buttons], ['lumarek-2', ['Drukowanie jest wyłączone.'], ['OK']], 'the report');
  await press(page, 'OK');
  check((await state(page)).panel, 'the panel stays');
  check(await enabled(page, 'BitBtn5'), 'the card still offered');
});

test.run();
