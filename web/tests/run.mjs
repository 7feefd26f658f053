// The page's tests: the one-file program opened from file:// in headless
// Chromium and Firefox, driven as a pupil drives it. Expected values are facts:
// texts and places from the program's tables written out here, arithmetic done
// by hand, and the answer to each question found from its text with the tests'
// answer key.
//
//   node run.mjs PAGE ANSWER_KEY_JSON [SHOTS_DIR]
//
// LUMAREK_WEB_BROWSERS: "chromium,firefox" (the default) or one of them.
// LUMAREK_WEB_ONLY: runs only the tests whose names contain it.
// Prints one line a test and "N passed, N failed"; exits non-zero on a failure.

import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { countFieldCases } from './count_field_cases.mjs';

const [pagePath, keyPath, shotsDir] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(pagePath)).href;
const key = JSON.parse(fs.readFileSync(keyPath, 'utf8'));
const browsers = (process.env.LUMAREK_WEB_BROWSERS || 'chromium,firefox').split(',');
const only = process.env.LUMAREK_WEB_ONLY || '';

// --- the answer key, read as a pupil reads a question

function readQuestion(question) {
  for (let given = 1; given <= 4; ++given) {
    const before = key.statedBefore[given - 1];
    if (!question.startsWith(before)) continue;
    for (let asked = 1; asked <= 4; ++asked) {
      if (asked === given) continue;
      const ending = key.statedAfter[given - 1] + key.askedEnding[asked - 1];
      if (question.length < before.length + ending.length || !question.endsWith(ending)) continue;
      const stated = question.slice(before.length, question.length - ending.length);
      for (let row = 1; row <= 16; ++row) {
        if (key.facts[row - 1][given - 1] === stated) {
          return { row, given, asked, answer: key.facts[row - 1][asked - 1] };
        }
      }
    }
  }
  return null;
}

// --- the browsers

const chromiumFlags = [
  '--no-sandbox', '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--lang=en-US',
];

async function launch(name, env) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lumarek-web-'));
  const common = { headless: true, env: { ...process.env, LANG: 'en_US.UTF-8', LANGUAGE: 'en_US', ...env } };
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

async function closeBrowser(browser) {
  await browser.close();
  fs.rmSync(browser.lumarekProfile, { recursive: true, force: true });
}

// A fresh page with the program, at the desktop's size or the one given.
async function open(browser, viewport = { width: 760, height: 560 }) {
  const page = await browser.newPage();
  page.lumarekErrors = [];
  page.lumarekRequests = [];
  page.on('pageerror', (e) => page.lumarekErrors.push(String(e.message || e)));
  page.on('request', (r) => page.lumarekRequests.push(r.url()));
  await page.setViewport(viewport);
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-ready="1"]', { timeout: 10000 });
  // A browser cannot print silently: the test counts the print requests instead.
  await page.evaluate(() => {
    window.lumarekPrints = 0;
    window.print = () => { window.lumarekPrints += 1; };
  });
  return page;
}

// --- what the page shows

const sel = (name) => `#app [data-name="${name}"]`;

function shown(page, name) {
  return page.evaluate((s) => {
    const el = document.querySelector(s);
    return !!el && (el.lumarekOuter || el).checkVisibility();
  }, sel(name));
}

function text(page, name) {
  return page.evaluate((s) => document.querySelector(s).textContent, sel(name));
}

// The window's state in one look: what is shown, the texts, the gauge.
function state(page) {
  return page.evaluate(() => {
    const q = (n) => document.querySelector(`#app [data-name="${n}"]`);
    const vis = (n) => (q(n).lumarekOuter || q(n)).checkVisibility();
    const answers = [];
    for (let b = 1; b <= 16; ++b) {
      const el = q('ODP' + b);
      answers.push({ b, shown: vis('ODP' + b), caption: el.textContent, top: parseInt(el.style.top, 10) });
    }
    return {
      panel: vis('Panel1'), number: [q('Label9').textContent, q('Label10').textContent],
      numberShown: vis('Label9') && vis('Label10'), question: [q('Label7').textContent, q('Label8').textContent],
      gauge: Number(q('Gauge1').getAttribute('aria-valuenow')), gaugeText: q('Gauge1').getAttribute('aria-valuetext'),
      answers, count: q('SpinEdit1').value, focus: document.activeElement && document.activeElement.dataset.name,
    };
  });
}

// The open message box, if any: caption, lines, buttons.
function dialog(page) {
  return page.evaluate(() => {
    const boxes = document.querySelectorAll('[role="alertdialog"]');
    if (boxes.length === 0) return null;
    const box = boxes[boxes.length - 1];
    const caption = document.getElementById(box.getAttribute('aria-labelledby')).textContent;
    const lines = [...document.getElementById(box.getAttribute('aria-describedby')).children].map((l) => l.textContent);
    const buttons = [...box.querySelectorAll('.buttons button')].map((b) => b.textContent);
    return { caption, lines, buttons, focus: document.activeElement.textContent, modal: box.getAttribute('aria-modal') };
  });
}

async function press(page, caption) {
  await page.evaluate((c) => {
    const boxes = document.querySelectorAll('[role="alertdialog"]');
    [...boxes[boxes.length - 1].querySelectorAll('.buttons button')].find((b) => b.textContent === c).click();
  }, caption);
  await settle(page);
}

// Lets the page finish what a click began (the engine continues after a dialog closes).
async function settle(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
}

async function click(page, name) {
  await page.click(sel(name));
  await settle(page);
}

// A quick click through the element itself, for the many clicks of a round.
async function tap(page, name) {
  await page.$eval(sel(name), (el) => el.click());
  await settle(page);
}

// A key pressed and let go, with the page's own handling between.
async function pressKey(page, ctx, key) {
  await page.keyboard.down(key);
  await settle(page);
  await page.keyboard.up(key);
  await settle(page);
}

async function tick(page, numbers) {
  for (const n of numbers) await click(page, 'CheckBox' + n);
}

async function setCount(page, value) {
  await page.$eval(sel('SpinEdit1'), (el, v) => { el.value = v; }, String(value));
}

// Answers one question from its text: rightly, wrongly, or skips it.
async function answer(page, how) {
  const s = await state(page);
  if (how === 'skip') { await tap(page, 'BitBtn3'); return s; }
  const q = readQuestion(s.question[1]);
  if (!q) throw new Error(`not a question: "${s.question[1]}"`);
  const shownAnswers = s.answers.filter((a) => a.shown);
  const pick = how === 'right'
    ? shownAnswers.find((a) => a.caption === q.answer)
    : shownAnswers.find((a) => a.caption !== q.answer);
  if (!pick) throw new Error(`no button for ${how} answer to "${s.question[1]}"`);
  await tap(page, 'ODP' + pick.b);
  return s;
}

// --- checks

class Failure extends Error {}
function check(ok, what) { if (!ok) throw new Failure(what); }
function same(actual, expected, what) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a !== e) throw new Failure(`${what}: got ${a}, expected ${e}`);
}

// --- the tests

const tests = [];
function test(name, fn, options = {}) { tests.push({ name, fn, options }); }

const kNumber = ' Numer zadania: ';
const kRefusal = ['Musi być', 'wyłączona przynajmniej jedna opcja!'];
const kOffer = 'Jeżeli chcesz wydrukować cenzurkę kliknij na klawisz "OK"';

// Places in window pixels, from the layout table (panel controls plus the panel's 8, 96).
const kPlaces = [
  ['Panel1', 8, 96, 689, 409], ['SpinEdit1', 272, 172, 49, 28], ['CheckBox2', 32, 304, 225, 17],
  ['CheckBox4', 32, 368, 417, 17], ['BitBtn1', 32, 448, 409, 33], ['Button1', 448, 448, 233, 33],
  ['Gauge1', 544, 360, 145, 145], ['BitBtn2', 8, 480, 97, 25], ['BitBtn3', 8, 448, 97, 25],
  ['CheckBox6', 456, 312, 233, 17], ['BitBtn4', 456, 340, 145, 25], ['BitBtn5', 456, 372, 145, 25],
];

test('start-up: the settings panel, count 10, nothing ticked, the round hidden', async (page) => {
  const s = await state(page);
  check(s.panel, 'the panel is shown');
  same(s.count, '10', 'the count');
  same(s.focus, 'SpinEdit1', 'the focus');
  check(!s.numberShown, 'the question number is hidden');
  check(s.answers.every((a) => !a.shown), 'the answer buttons are hidden');
  for (let n = 1; n <= 6; ++n) {
    same(await page.$eval(sel('CheckBox' + n), (el) => el.checked), false, `CheckBox${n}`);
  }
  same(await page.$eval(sel('BitBtn4'), (el) => el.disabled), true, 'the practice before any round');
  // The gauge's values before the first START, 22 of 56: 39 per cent; the panel covers it and STOP and DALEJ.
  same(s.gauge, 39, 'the gauge');
  for (const name of ['Gauge1', 'BitBtn2', 'BitBtn3', 'Label8']) {
    const covered = await page.evaluate((s2) => {
      const el = document.querySelector(s2);
      const r = el.getBoundingClientRect();
      const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return !el.contains(top) && !!top.closest('[data-name="Panel1"]');
    }, sel(name));
    check(covered, `${name} lies under the panel`);
  }
  same(await page.title(), 'Lumarek', 'the title');
});

test('every control where the layout table puts it', async (page) => {
  const boxes = await page.evaluate((places) => {
    const app = document.getElementById('app').getBoundingClientRect();
    return places.map(([n]) => {
      const el = document.querySelector(`#app [data-name="${n}"]`);
      const r = (el.lumarekOuter || el).getBoundingClientRect();
      return [n, Math.round(r.left - app.left), Math.round(r.top - app.top), Math.round(r.width), Math.round(r.height)];
    });
  }, kPlaces);
  same(boxes, kPlaces, 'the places');
  const names = await page.$$eval('#app [data-name]', (els) => els.map((e) => e.dataset.name));
  for (const n of ['BitBtn1', 'BitBtn2', 'BitBtn3', 'Button1', 'SpinEdit1', 'Gauge1', 'Label8', 'Label10', 'Panel1',
    'CheckBox1', 'CheckBox5', 'CheckBox6', 'BitBtn4', 'ODP1', 'ODP16']) {
    check(names.includes(n), `a control named ${n}`);
  }
});

test('refusal: all four known boxes ticked, START says so and the panel stays', async (page) => {
  await tick(page, [2, 3, 4, 5]);
  await click(page, 'BitBtn1');
  const d = await dialog(page);
  check(d, 'a message box');
  same([d.caption, d.lines, d.buttons, d.modal], ['Komunikat', kRefusal, ['OK'], 'true'], 'the message box');
  same(await page.$eval('#app', (a) => a.inert), true, 'the main window takes no input');
  await press(page, 'OK');
  same(await dialog(page), null, 'the box is closed');
  const s = await state(page);
  check(s.panel && !s.numberShown, 'the panel stays, no round');
});

// Whole rounds, answered from the question's text. Expected: per cent and grade by hand.
const kRounds = [
  { label: '8 of 10', count: 10, right: 8, percent: 80, grade: 'dostateczny',
    remark: 'Słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test', buttons: ['OK'] },
  { label: '9 of 10, offer refused', count: 10, right: 9, percent: 90, grade: 'bardzo dobry',
    remark: 'Bardzo dobrze zapamiętałeś przedrostki, jednak aby być pewnym swojej wiedzy zwiększ liczbę pytań do minimum 20.',
    buttons: ['OK', 'Anuluj'], choose: 'Anuluj' },
  { label: '7 of 11', count: 11, right: 7, percent: 63, grade: 'dostateczny',
    remark: 'Słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test', buttons: ['OK'] },
  { label: 'all 10 skipped', count: 10, right: 0, skip: true, percent: 0, grade: 'niedostateczny',
    remark: 'Nie zapamiętałeś nazwy przedrostków i ich znaczenia. Powinieneś powtórzyć test', buttons: ['OK'] },
  { label: '17 of 20, common prefixes', count: 20, right: 17, common: true, percent: 85, grade: 'dobry',
    remark: 'Dobrze zapamiętałeś wszystkie przedrostki', buttons: ['OK', 'Anuluj'], choose: 'Anuluj' },
  { label: '4 of 12, names known', count: 12, right: 4, known: [2], percent: 33, grade: 'dopuszczający',
    remark: 'Bardzo słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test',
    buttons: ['OK'] },
];

for (const r of kRounds) {
  test(`round ${r.label}: ${r.percent} %, "${r.grade}"`, async (page) => {
    if (r.common) await tick(page, [1]);
    if (r.known) await tick(page, r.known);
    await setCount(page, r.count);
    await click(page, 'BitBtn1');
    let score = 0;
    for (let i = 1; i <= r.count; ++i) {
      const how = r.skip ? 'skip' : i <= r.right ? 'right' : 'wrong';
      const s = await answer(page, how);
      same(s.number, [kNumber + i, kNumber + i], `question ${i}'s number`);
      same(s.question[0], s.question[1], 'both copies of the question');
      same(s.gauge, Math.floor(100 * score / r.count), `the gauge before question ${i}`);
      same(s.answers.filter((a) => a.shown).length, r.common ? 10 : 16, 'answer buttons in play');
      if (r.common) check(s.answers.slice(10).every((a) => !a.shown), 'buttons 11 to 16 hidden');
      if (r.known) check(readQuestion(s.question[1]).asked !== 1, 'no name asked for');
      if (i < r.count) same(await dialog(page), null, `no summary after question ${i}`);
      if (how === 'right') ++score;
    }
    const d = await dialog(page);
    check(d, 'the summary after the last question');
    const lines = ['Zakończono test', `Twoja skuteczność to: ${r.percent} %`, `Uzyskana ocena: ${r.grade}`, r.remark];
    if (r.buttons.length === 2) lines.push(kOffer);
    same([d.caption, d.lines, d.buttons, d.focus], ['Komunikat', lines, r.buttons, 'OK'], 'the summary');
    await press(page, r.choose || 'OK');
    same(await page.evaluate(() => window.lumarekPrints), 0, 'nothing printed');
    const s = await state(page);
    same([s.panel, s.number, s.gauge], [false, [kNumber + 1, kNumber + 1], 0], 'the next round begins at once');
  });
}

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

// The colour of a window pixel, from a screenshot of the page at scale 1.
async function pixels(page, points) {
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data, pts) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const app = document.getElementById('app').getBoundingClientRect();
    return pts.map(([x, y]) => {
      const d = g.getImageData(Math.round(app.left + x), Math.round(app.top + y), 1, 1).data;
      return '#' + [d[0], d[1], d[2]].map((v) => v.toString(16).padStart(2, '0')).join('');
    });
  }, shot, points);
}

test('drawing: the cross-hatch, the disc and the gauge\'s pie at 50 %', async (page) => {
  await click(page, 'BitBtn1');
  for (let i = 1; i <= 10; ++i) await answer(page, i <= 5 ? 'right' : 'wrong');
  await press(page, 'OK');
  // A new round: 0 %; answer 5 of the 10 rightly again and look before the summary.
  for (let i = 1; i <= 5; ++i) await answer(page, 'right');
  await answer(page, 'wrong');
  same((await state(page)).gauge, 50, 'the gauge');
  const points = [
    [99, 3], [100, 5], [99, 5], [99, 4], [101, 5], // the hatch: lines at row 3 and column 4 of every 8 × 8 pixels
    [600, 300], // the lower-right disc
    [652, 452], [580, 452], [546, 362], // the gauge: the pie right of twelve o'clock, the rest, its square's corner
  ];
  same(await pixels(page, points), ['#e1e3dd', '#e1e3dd', '#ece9d8', '#ece9d8', '#ece9d8', '#eeecdd', '#d8d1ba', '#f1efe2', '#eeecdd'],
    'the colours');
}, { viewport: { width: 702, height: 513 } });

test('STOP in a round, then START: question 1, score 0', async (page) => {
  await click(page, 'BitBtn1');
  await answer(page, 'right');
  await answer(page, 'right');
  same((await state(page)).gauge, 20, 'two of ten');
  await click(page, 'BitBtn2');
  let s = await state(page);
  check(s.panel && !s.numberShown && s.answers.every((a) => !a.shown), 'STOP shows the panel and hides the round');
  same(s.gauge, 20, 'the gauge keeps its value under the panel');
  const tops = s.answers.map((a) => a.top);
  await click(page, 'BitBtn1');
  s = await state(page);
  same([s.panel, s.number, s.gauge], [false, [kNumber + 1, kNumber + 1], 0], 'a new round');
  check(s.answers.every((a) => a.shown), 'sixteen answers');
  same(s.answers[8].top, 140, 'mikro at the top of the right column');
  same(s.answers[9].top, 180, 'nano below it');
  check(tops.length === 16, 'places kept');
});

test('keyboard: the Tab order, Enter and Space on buttons', async (page, ctx) => {
  const order = [];
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.dataset.name || document.activeElement.tagName));
  }
  // The practice's button, disabled before any round, is passed over.
  same(order, ['CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4', 'CheckBox5', 'CheckBox6', 'BitBtn1', 'Button1'],
    'the panel\'s order');
  // Back to START and press it from the keyboard.
  await page.focus(sel('BitBtn1'));
  await pressKey(page, ctx, 'Enter');
  same((await state(page)).panel, false, 'Enter pressed START');
  const visits = [];
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.press('Tab');
    visits.push(await page.evaluate(() => document.activeElement.dataset.name));
  }
  same(visits, ['BitBtn2', 'BitBtn3', 'ODP1', 'ODP2', 'ODP3'], 'STOP, DALEJ, then the answers by number');
  await pressKey(page, ctx, ' ');
  same((await state(page)).number[1], kNumber + 2, 'Space answered');
  await page.keyboard.press('Escape');
  same((await state(page)).panel, false, 'Esc does nothing');
});

for (const cse of countFieldCases) {
  test(`count field: ${cse.label}`, async (page) => {
    await page.focus(sel('SpinEdit1'));
    await page.$eval(sel('SpinEdit1'), (el, v) => { el.value = v; el.setSelectionRange(v.length, v.length); }, cse.start ?? '');
    const refusedBefore = Number(await page.$eval(sel('SpinEdit1'), (el) => el.dataset.refused));
    for (const k of cse.keys) {
      if (k.type) await page.keyboard.type(k.type);
      if (k.press) await page.keyboard.press(k.press);
      if (k.arrow) await page.click(`#app [data-arrow="${k.arrow}"]`);
      if (k.paste !== undefined) {
        await page.$eval(sel('SpinEdit1'), (el, t) => {
          const data = new DataTransfer();
          data.setData('text/plain', t);
          const e = new InputEvent('beforeinput', { inputType: 'insertFromPaste', dataTransfer: data, bubbles: true, cancelable: true });
          if (el.dispatchEvent(e)) el.setRangeText(t, el.selectionStart, el.selectionEnd, 'end');
        }, k.paste);
      }
    }
    const shownText = await page.$eval(sel('SpinEdit1'), (el) => el.value);
    const refused = Number(await page.$eval(sel('SpinEdit1'), (el) => el.dataset.refused)) - refusedBefore;
    same([shownText, refused], [cse.shown, cse.refused], 'the field and its refusals');
    if (cse.round === undefined) return;
    await click(page, 'BitBtn1');
    same((await state(page)).count, String(cse.round), 'the field after START');
    // The round's length: the summary comes after exactly that many questions.
    for (let i = 1; i < cse.round; ++i) await tap(page, 'BitBtn3');
    same(await dialog(page), null, 'no summary before the last question');
    await tap(page, 'BitBtn3');
    check(await dialog(page), `the summary after question ${cse.round}`);
  });
}

// --- the front ends' shared table of cases (tests/support/parity_cases.h)

const parity = key.parity;

function separatorOf(page) {
  return page.evaluate(() => {
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  });
}

const withSeparator = (text, sep) => text.split(parity.separator).join(sep);

// Back to the settings panel with the field holding `before`, `length` characters selected from `start`.
async function fieldReady(page, before, start, length) {
  if (!(await state(page)).panel) await tap(page, 'BitBtn2');
  await page.focus(sel('SpinEdit1'));
  await page.$eval(sel('SpinEdit1'), (el, v, a, n) => {
    el.value = v;
    const at = (k) => Array.from(v).slice(0, k).join('').length;
    el.setSelectionRange(at(a), at(a + n));
  }, before, start, length);
}

const refusals = (page) => page.$eval(sel('SpinEdit1'), (el) => Number(el.dataset.refused));

// START, then the round's length: skips until the summary comes.
async function roundLength(page) {
  await click(page, 'BitBtn1');
  const field = (await state(page)).count;
  const questions = await page.evaluate(async (s) => {
    let n = 0;
    while (!document.querySelector('[role="alertdialog"]') && n < 60) {
      document.querySelector(s).click();
      ++n;
      await new Promise((r) => setTimeout(r, 0));
    }
    return n;
  }, sel('BitBtn3'));
  await press(page, 'OK');
  await tap(page, 'BitBtn2');
  return { field, questions };
}

test('shared cases: keys typed into the count field, and the round START begins', async (page) => {
  const sep = await separatorOf(page);
  const problems = [];
  for (const c of parity.countKeys) {
    await fieldReady(page, c.before, c.start, c.length);
    const before = await refusals(page);
    for (const ch of withSeparator(c.typed, sep)) {
      if (ch === '\r') await page.keyboard.press('Enter');
      else await page.keyboard.type(ch);
    }
    const got = [await page.$eval(sel('SpinEdit1'), (el) => el.value), (await refusals(page)) - before];
    const want = [withSeparator(c.shown, sep), c.beeps];
    if (JSON.stringify(got) !== JSON.stringify(want)) problems.push(`${c.label}: ${JSON.stringify(got)} not ${JSON.stringify(want)}`);
    const r = await roundLength(page);
    if (r.field !== String(c.round) || r.questions !== c.round) problems.push(`${c.label}: a round of ${r.questions} (field ${r.field}), not ${c.round}`);
  }
  same(problems, [], 'the cases');
});

test('shared cases: pastes into the count field', async (page) => {
  const sep = await separatorOf(page);
  const problems = [];
  for (const c of parity.countPastes) {
    await fieldReady(page, c.before, c.start, c.length);
    await page.$eval(sel('SpinEdit1'), (el, t) => {
      const data = new DataTransfer();
      data.setData('text/plain', t);
      const e = new InputEvent('beforeinput', { inputType: 'insertFromPaste', dataTransfer: data, bubbles: true, cancelable: true });
      if (el.dispatchEvent(e)) el.setRangeText(t, el.selectionStart, el.selectionEnd, 'end');
    }, withSeparator(c.pasted, sep));
    const got = await page.$eval(sel('SpinEdit1'), (el) => el.value);
    if (got !== withSeparator(c.shown, sep)) problems.push(`${c.label}: "${got}" not "${c.shown}"`);
    const r = await roundLength(page);
    if (r.questions !== c.round) problems.push(`${c.label}: a round of ${r.questions}, not ${c.round}`);
  }
  same(problems, [], 'the cases');
});

test('shared cases: Up and Down in the count field, and the correction on leaving it', async (page) => {
  const sep = await separatorOf(page);
  const problems = [];
  for (const c of parity.countSteps) {
    await fieldReady(page, c.before, Array.from(c.before).length, 0);
    for (let i = 0; i < c.presses; ++i) await page.keyboard.press(c.up ? 'ArrowUp' : 'ArrowDown');
    const got = await page.$eval(sel('SpinEdit1'), (el) => el.value);
    if (got !== c.shown) problems.push(`"${c.before}" ${c.up ? 'Up' : 'Down'} × ${c.presses}: "${got}" not "${c.shown}"`);
  }
  for (const c of parity.countCorrections) {
    await fieldReady(page, '', 0, 0);
    for (const ch of withSeparator(c.typed, sep)) await page.keyboard.type(ch);
    await page.keyboard.press('Tab');
    const got = await page.$eval(sel('SpinEdit1'), (el) => el.value);
    if (got !== c.shown) problems.push(`"${c.typed}" then Tab: "${got}" not "${c.shown}"`);
  }
  same(problems, [], 'the cases');
});

test('shared cases: the gauge\'s per cent', async (page) => {
  const got = [];
  for (const c of parity.gauge) {
    got.push(await page.evaluate((a, b, p) => {
      window.Module.ccall('lmk_show_gauge', null, ['number', 'number', 'number'], [a, b, p]);
      return document.querySelector('#app [data-name="Gauge1"]').getAttribute('aria-valuetext');
    }, c.minimum, c.maximum, c.progress));
  }
  same(got, parity.gauge.map((c) => c.shown), 'the per cent');
});

test('shared cases: the summary\'s per cent and buttons, Enter takes OK', async (page) => {
  const problems = [];
  for (const c of parity.summaries) {
    if (!(await state(page)).panel) await tap(page, 'BitBtn2');
    await setCount(page, c.count);
    await click(page, 'BitBtn1');
    for (let i = 1; i <= c.count; ++i) await answer(page, i <= c.correct ? 'right' : 'wrong');
    const d = await dialog(page);
    const prints = await page.evaluate(() => window.lumarekPrints);
    const got = [d && d.lines[1], d && d.buttons, d && d.focus];
    const want = [`Twoja skuteczność to: ${c.percent} %`, c.okAndCancel ? ['OK', 'Anuluj'] : ['OK'], 'OK'];
    if (JSON.stringify(got) !== JSON.stringify(want)) problems.push(`${c.correct} of ${c.count}: ${JSON.stringify(got)}`);
    await page.keyboard.press('Enter');
    await settle(page);
    const printed = (await page.evaluate(() => window.lumarekPrints)) - prints;
    if (printed !== (c.okAndCancel ? 1 : 0)) problems.push(`${c.correct} of ${c.count}: ${printed} printed`);
  }
  same(problems, [], 'the summaries');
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
      window.print = () => { if (m === null) throw undefined; throw new Error(m); }; // eslint-disable-line no-throw-literal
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

test('the About window: its texts, its links, OK closes it, Esc does not', async (page) => {
  await click(page, 'Button1');
  const about = await page.evaluate(() => {
    const frame = document.querySelector('[data-dialog="about"]');
    const t = (n) => frame.querySelector(`[data-name="${n}"]`);
    return {
      role: frame.getAttribute('role'), caption: document.getElementById(frame.getAttribute('aria-labelledby')).textContent,
      title: t('Label13').textContent, version: t('Label15').textContent, year: t('Label16').textContent,
      author: t('Label2').textContent + t('Label6').textContent, site: [t('Label5').textContent, t('Label5').href],
      mail: [t('Label17').textContent, t('Label17').href], focus: document.activeElement.textContent,
      inert: document.getElementById('app').inert,
    };
  });
  same(about, {
    role: 'dialog', caption: 'O programie', title: 'Lumarek', version: 'Wersja produktu: 2.0', year: 'Rok produkcji: 2003',
    author: 'Autor:Jan Kowalski,', site: ['www.example.org/lumarek', 'https://www.example.org/lumarek'],
    mail: ['lumarek@example.org', 'mailto:lumarek@example.org?subject=Lumarek%202.0'], focus: 'OK', inert: true,
  }, 'the About window');
  await page.keyboard.press('Escape');
  check(await page.$('[data-dialog="about"]'), 'Esc leaves it open');
  await page.keyboard.press('Enter');
  await settle(page);
  same(await page.$('[data-dialog="about"]'), null, 'Enter closed it');
  same(await page.$eval('#app', (a) => a.inert), false, 'the main window takes input again');
});

test('accessibility: names of the controls, the gauge a progress bar with its per cent', async (page) => {
  const snap = await page.accessibility.snapshot({ interestingOnly: true });
  const nodes = [];
  (function walk(n) { if (!n) return; nodes.push(n); (n.children || []).forEach(walk); })(snap);
  const has = (role, name) => nodes.find((n) => n.role === role && n.name === name);
  for (const [role, name] of [['button', 'START'], ['button', 'O programie'],
    ['checkbox', 'Tylko najczęściej używane przedrostki'], ['checkbox', 'Wiem jakie liczby oznaczają dane przedrostki'],
    ['spinbutton', 'Z ilu pytań ma się składać runda?']]) {
    check(has(role, name), `${role} "${name}"`);
  }
  await click(page, 'BitBtn1');
  await answer(page, 'right');
  const after = await page.accessibility.snapshot({ interestingOnly: true });
  const all = [];
  (function walk(n) { if (!n) return; all.push(n); (n.children || []).forEach(walk); })(after);
  const gauge = all.find((n) => n.role === 'progressbar');
  if (process.env.LUMAREK_WEB_DEBUG) console.log(JSON.stringify(gauge));
  check(gauge, 'a progress bar');
  same([gauge.name, gauge.value, gauge.valuemin, gauge.valuemax], ['SKUTECZNOŚĆ', 10, 0, 100], 'the gauge');
  same(await page.$eval(sel('Gauge1'), (g) => g.getAttribute('aria-valuetext')), '10%', 'the gauge\'s text');
  const s = await state(page);
  for (const a of s.answers) check(all.find((n) => n.role === 'button' && n.name === a.caption), `answer "${a.caption}"`);
  same(all.filter((n) => n.name === s.question[1]).length, 1, 'the question read once (the light copy left out)');
  await tick(page, []);
  for (let i = 0; i < 9; ++i) await answer(page, 'skip');
  const box = (await page.accessibility.snapshot({ interestingOnly: true }));
  const boxes = [];
  (function walk(n) { if (!n) return; boxes.push(n); (n.children || []).forEach(walk); })(box);
  check(boxes.find((n) => n.role === 'alertdialog' && n.name === 'Komunikat'), 'an alert dialog "Komunikat"');
  check(boxes.find((n) => n.role === 'button' && n.name === 'OK'), 'its OK button');
}, { only: 'chromium' });

test('a small screen: the window scaled down as a whole, touch answers', async (page) => {
  const box = await page.evaluate(() => {
    const r = document.getElementById('stage').getBoundingClientRect();
    return [Math.round(r.width), Math.round(r.height), Math.round(r.left), Math.round(r.top)];
  });
  // 400 × 300: the scale is 300 / 513, so 702 × 513 becomes 410.5 × 300, too wide: 400 / 702 it is,
  // 400 × 292.3, centred in the height: (300 − 292.3) / 2 = 3.8, 3 px from the top.
  same(box, [400, 292, 0, 3], 'the window fitted to 400 × 300');
  await page.tap(sel('BitBtn1'));
  await settle(page);
  same((await state(page)).panel, false, 'a tap pressed START');
  const s = await state(page);
  const q = readQuestion(s.question[1]);
  await page.tap(sel('ODP' + s.answers.find((a) => a.shown && a.caption === q.answer).b));
  await settle(page);
  same((await state(page)).gauge, 10, 'a tapped right answer counts');
}, { viewport: { width: 400, height: 300, hasTouch: true, isMobile: true } });

test('nothing fetched, nothing stored', async (page) => {
  await click(page, 'BitBtn1');
  for (let i = 0; i < 10; ++i) await answer(page, 'right');
  await press(page, 'Anuluj');
  const stored = await page.evaluate(() => {
    let local = 0, session = 0;
    try { local = localStorage.length; session = sessionStorage.length; } catch (e) { /* not offered: nothing stored */ }
    return [document.cookie, local, session];
  });
  same(stored, ['', 0, 0], 'cookies and storage');
  const fetched = page.lumarekRequests.filter((u) => !u.startsWith('data:') && u !== pageUrl);
  same(fetched, [], 'requests besides the page itself');
});

function fontChecks(page) {
  return page.evaluate(() => {
    const problems = [];
    const app = document.getElementById('app').getBoundingClientRect();
    const panel = document.querySelector('[data-name="Panel1"]').getBoundingClientRect();
    const box = (el) => { const r = el.getBoundingClientRect(); return { l: r.left, t: r.top, r: r.right, b: r.bottom }; };
    const over = (a, b) => a.l < b.r - 0.5 && b.l < a.r - 0.5 && a.t < b.b - 0.5 && b.t < a.b - 0.5;
    // Texts whole in their controls.
    document.querySelectorAll('#app button, #app .check').forEach((el) => {
      if (!el.checkVisibility()) return;
      if (el.scrollWidth > el.clientWidth + 1) problems.push(`${el.dataset.name || el.textContent} cannot show its whole text`);
    });
    // Labels of the panel inside it, and apart from each other but for the embossed pairs.
    const labels = [...document.querySelectorAll('[data-name="Panel1"] > .label, [data-name="Panel1"] > .check')];
    const pairs = ['Label5+Label6', 'Label6+Label5'];
    labels.forEach((a, i) => {
      const ba = box(a);
      if (ba.r > panel.right - 2) problems.push(`${a.dataset.name || a.textContent} runs out of the panel`);
      labels.slice(i + 1).forEach((b) => {
        const na = a.dataset.name || a.querySelector('input').dataset.name;
        const nb = b.dataset.name || b.querySelector('input').dataset.name;
        if (pairs.includes(na + '+' + nb)) return;
        if (over(ba, box(b))) problems.push(`${na} overlaps ${nb}`);
      });
    });
    return { problems, width: app.width };
  });
}

test('fonts: every text whole in its place with Liberation Sans', async (page) => {
  const families = await page.evaluate(() => document.fonts.check('16px "Liberation Sans"'));
  check(families, 'Liberation Sans is there');
  same((await fontChecks(page)).problems, [], 'texts in their places');
});

test('fonts: every text whole in its place with DejaVu Sans alone', async (page) => {
  same((await fontChecks(page)).problems, [], 'texts in their places');
}, { only: 'chromium', fonts: 'dejavu' });

// --- the right answer shown after a miss, and the practice of mistakes

const kShowRight = 'Pokazuj poprawną odpowiedź';
const kPractice = 'Powtórka błędów';
// The mark's colour, #006400, and its outline of 2 pixels, from the layout.
const kMark = { description: 'Poprawna odpowiedź', colour: 'rgb(0, 100, 0)', outline: '2px' };

// The marked answer buttons: number, caption, how they are drawn and described.
function marks(page) {
  return page.evaluate(() => [...document.querySelectorAll('#app [data-name^="ODP"]')]
    .filter((el) => el.hasAttribute('aria-description') || el.classList.contains('marked'))
    .map((el) => {
      const st = getComputedStyle(el);
      return {
        name: el.dataset.name, caption: el.textContent, description: el.getAttribute('aria-description'),
        bold: Number(st.fontWeight) >= 700, colour: st.color, shadow: st.boxShadow,
      };
    }));
}

test('the learning aids on the panel: their texts, the box unticked', async (page) => {
  same(await page.$eval(sel('CheckBox6'), (el) => [el.checked, el.parentElement.textContent]), [false, kShowRight],
    'CheckBox6');
  same(await text(page, 'BitBtn4'), kPractice, 'BitBtn4');
});

// A first question answered right (the gauge at 10 %), the second missed; then the next click.
const kMarkCases = [
  { label: 'a wrong click, then the right answer', ticked: true, miss: 'wrong', then: 'right' },
  { label: 'a wrong click, then a wrong one', ticked: true, miss: 'wrong', then: 'wrong' },
  { label: 'DALEJ, then DALEJ', ticked: true, miss: 'skip', then: 'skip' },
  { label: 'a wrong click with the box unticked', ticked: false, miss: 'wrong' },
];

for (const m of kMarkCases) {
  test(`the right answer shown: ${m.label}`, async (page, ctx) => {
    if (m.ticked) await tick(page, [6]);
    await click(page, 'BitBtn1');
    await answer(page, 'right');
    const s = await answer(page, m.miss);
    const q = readQuestion(s.question[1]);
    const after = await state(page);
    if (!m.ticked) {
      same(await marks(page), [], 'no mark');
      same([after.number[1], after.gauge], [kNumber + 3, 10], 'the round moves on');
      return;
    }
    const right = s.answers.find((a) => a.shown && a.caption === q.answer);
    same(await marks(page), [{
      name: 'ODP' + right.b, caption: q.answer, description: kMark.description, bold: true, colour: kMark.colour,
      shadow: `${kMark.colour} 0px 0px 0px ${kMark.outline} inset`,
    }], 'the right button marked');
    same([after.number[1], after.question[1], after.gauge], [kNumber + 2, s.question[1], 10],
      'the question stays, the score as before');
    if (ctx.browserName === 'chromium') {
      // What a screen reader is given for the marked button.
      const snap = await page.accessibility.snapshot({ interestingOnly: false, root: await page.$(sel('ODP' + right.b)) });
      same([snap.role, snap.name, snap.description], ['button', q.answer, kMark.description], 'the button read');
    }
    if (m.then === 'skip') await tap(page, 'BitBtn3');
    else if (m.then === 'right') await tap(page, 'ODP' + right.b);
    else await tap(page, 'ODP' + after.answers.find((a) => a.shown && a.caption !== q.answer).b);
    const next = await state(page);
    same(await marks(page), [], 'the mark taken away');
    same([next.number[1], next.gauge], [kNumber + 3, 10], 'the next question, the gauge unchanged');
  });
}

// When the practice's button is enabled: after what was played, STOP.
const kPracticeEnabled = [
  { label: 'a perfect round, its summary, STOP', play: Array(10).fill('right'), summary: 'Anuluj', enabled: false },
  { label: 'a round with one miss, its summary, STOP', play: [...Array(9).fill('right'), 'wrong'], summary: 'OK',
    enabled: true },
  { label: 'one skip, STOP mid-round', play: ['skip'], enabled: true },
  { label: 'one right answer, STOP mid-round', play: ['right'], enabled: false },
];

for (const e of kPracticeEnabled) {
  test(`the practice's button after ${e.label}: ${e.enabled ? 'enabled' : 'disabled'}`, async (page) => {
    await click(page, 'BitBtn1');
    for (const how of e.play) await answer(page, how);
    if (e.summary) await press(page, e.summary);
    await click(page, 'BitBtn2');
    same((await state(page)).panel, true, 'the panel back');
    same(await page.$eval(sel('BitBtn4'), (el) => el.disabled), !e.enabled, 'BitBtn4 disabled');
    if (!e.enabled) return;
    // Enabled, it takes its place in the Tab order, after CheckBox6.
    await page.focus(sel('CheckBox6'));
    const visits = [];
    for (let i = 0; i < 2; ++i) {
      await page.keyboard.press('Tab');
      visits.push(await page.evaluate(() => document.activeElement.dataset.name));
    }
    same(visits, ['BitBtn4', 'BitBtn1'], 'the Tab order after CheckBox6');
  });
}

test('a practice of three mistakes played to its end from the question texts', async (page) => {
  await click(page, 'BitBtn1');
  const missed = [];
  for (let i = 1; i <= 10; ++i) {
    const s = await answer(page, i % 3 === 0 ? 'wrong' : 'right');
    if (i % 3 === 0) missed.push(s.question[1]);
  }
  await press(page, 'OK');
  await click(page, 'BitBtn2');
  await click(page, 'BitBtn4');
  const practised = [];
  const numbers = [];
  let missedOnce = false;
  for (let i = 0; i < 10 && !(await dialog(page)); ++i) {
    const s = await state(page);
    check(!s.panel, 'the panel hidden');
    check(!(await shown(page, 'Gauge1')) && !(await shown(page, 'Label2')), 'no gauge in a practice');
    numbers.push(s.number[1]);
    if (!missedOnce) {
      // A miss in a practice marks the right button, and the question stays.
      missedOnce = true;
      const q = readQuestion(s.question[1]);
      await answer(page, 'wrong');
      same((await marks(page)).map((k) => k.caption), [q.answer], 'the right button marked');
      await tap(page, 'ODP' + s.answers.find((a) => a.shown && a.caption === q.answer).b);
      same((await marks(page)), [], 'the mark taken away');
      continue;
    }
    practised.push(s.question[1]);
    await answer(page, 'right');
  }
  const d = await dialog(page);
  check(d, 'the box at the end');
  same([d.caption, d.lines, d.buttons], ['Komunikat', ['Powtórzono pytań: 3.'], ['OK']], 'the end of the practice');
  same([...practised].sort(), [...missed].sort(), 'the questions practised are the ones missed');
  // Three to go, the same again after the miss, then one fewer after each right answer.
  same(numbers, ['Powtórka: 3 z 3', 'Powtórka: 3 z 3', 'Powtórka: 2 z 3', 'Powtórka: 1 z 3'], 'the count shown');
  await press(page, 'OK');
  const s = await state(page);
  check(s.panel, 'the panel back');
  check(await shown(page, 'Gauge1') && await shown(page, 'Label2'), 'the gauge back');
});

// --- running them

async function screenshots(browser, name) {
  if (!shotsDir) return;
  fs.mkdirSync(shotsDir, { recursive: true });
  const page = await open(browser, { width: 702, height: 513 });
  await page.screenshot({ path: path.join(shotsDir, `${name}-settings.png`) });
  await click(page, 'BitBtn1');
  await answer(page, 'right');
  await answer(page, 'wrong');
  await answer(page, 'right');
  await page.screenshot({ path: path.join(shotsDir, `${name}-round.png`) });
  for (let i = 0; i < 7; ++i) await answer(page, 'right');
  await page.screenshot({ path: path.join(shotsDir, `${name}-summary.png`) });
  await press(page, 'Anuluj');
  await click(page, 'BitBtn2');
  await click(page, 'Button1');
  await page.screenshot({ path: path.join(shotsDir, `${name}-about.png`) });
  await page.close();
  const small = await open(browser, { width: 480, height: 640, hasTouch: true, isMobile: true });
  await small.screenshot({ path: path.join(shotsDir, `${name}-small-screen.png`) });
  await small.close();
}

// A fontconfig set-up that knows the DejaVu fonts alone.
function dejavuOnly(work) {
  const conf = path.join(work, 'fonts.conf');
  fs.writeFileSync(conf, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${path.join(work, 'fontcache')}</cachedir>
</fontconfig>
`);
  return { FONTCONFIG_FILE: conf };
}

let passed = 0, failed = 0;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumarek-web-work-'));
for (const browserName of browsers) {
  const t0 = Date.now();
  const browser = await launch(browserName);
  let dejavu = null;
  for (const t of tests) {
    const name = `${browserName}: ${t.name}`;
    if (only && !name.includes(only)) continue;
    if (t.options.only && t.options.only !== browserName) continue;
    const started = Date.now();
    let b = browser;
    if (t.options.fonts === 'dejavu') b = dejavu || (dejavu = await launch(browserName, dejavuOnly(work)));
    let page = null;
    try {
      page = await open(b, t.options.viewport);
      await t.fn(page, { browserName, work, browser: b });
      if (page.lumarekErrors.length) throw new Failure(`errors on the page: ${page.lumarekErrors.join('; ')}`);
      ++passed;
      console.log(`  ok    ${name} (${Date.now() - started} ms)`);
    } catch (e) {
      ++failed;
      console.log(`  FAIL  ${name}\n        ${e instanceof Failure ? e.message : e.stack}`);
    } finally {
      if (page) await page.close().catch(() => {});
    }
  }
  if (dejavu) await closeBrowser(dejavu);
  if (!only) await screenshots(browser, browserName).catch((e) => console.log(`  (screenshots: ${e.message})`));
  await closeBrowser(browser);
  console.log(`  ${browserName}: ${((Date.now() - t0) / 1000).toFixed(1)} s`);
}
fs.rmSync(work, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
