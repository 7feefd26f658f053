// The main window: what start-up shows, where the controls stand, what is drawn, the keyboard,
// what a screen reader is given, a small screen, and nothing fetched or stored.
// Run by run.mjs in each browser, through browsers.mjs.

import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { browserTests, pagePath, pageUrl } from './browsers.mjs';
import {
  parity, readQuestion, sel, state, dialog, press, settle, click, pressKey, tick, answer, check, same, kNumber, pixels,
} from './pupil.mjs';

const test = browserTests(import.meta.url);

// Places in window pixels, from the layout table (panel controls plus the panel's 8, 96).
const kPlaces = [
  ['Panel1', 8, 96, 689, 409], ['SpinEdit1', 272, 172, 49, 28], ['CheckBox2', 32, 304, 225, 17],
  ['CheckBox4', 32, 368, 417, 17], ['BitBtn1', 32, 448, 409, 33], ['Button1', 448, 448, 233, 33],
  ['Gauge1', 544, 360, 145, 145], ['BitBtn2', 8, 480, 97, 25], ['BitBtn3', 8, 448, 97, 25],
  ['CheckBox6', 456, 312, 233, 17], ['CheckBox7', 456, 344, 233, 17], ['BitBtn4', 456, 372, 127, 25],
  ['BitBtn5', 588, 372, 101, 25],
];

test('start-up: the settings panel, count 10, nothing ticked, the round hidden', async (page) => {
  const s = await state(page);
  check(s.panel, 'the panel is shown');
  same(s.count, '10', 'the count');
  same(s.focus, 'SpinEdit1', 'the focus');
  check(!s.numberShown, 'the question number is hidden');
  check(s.answers.every((a) => !a.shown), 'the answer buttons are hidden');
  for (let n = 1; n <= 7; ++n) {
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

test('drawing: the pictures show what lies beneath at their corners', async (page) => {
  for (const c of parity.pictures) {
    const box = await page.evaluate((name) => {
      const el = document.querySelector(`#app [data-name="${name}"]`);
      const picture = el.tagName === 'IMG' ? el : el.querySelector('img');
      const r = picture.getBoundingClientRect();
      const app = document.getElementById('app').getBoundingClientRect();
      return [r.left - app.left, r.top - app.top, r.width, r.height];
    }, c.control);
    same([box[2], box[3]], [c.width, c.height], `${c.control}: the picture's size`);
    const [left, top] = box;
    const corners = [[left, top], [left + c.width - 1, top], [left, top + c.height - 1],
      [left + c.width - 1, top + c.height - 1]];
    const seen = await pixels(page, corners);
    check(seen.every((colour) => c.beneath.includes(colour)), `${c.control}: the corners show ${c.beneath.join(' or ')}, not ${seen.join(', ')}`);
  }
}, { viewport: { width: 702, height: 513 } });

test('keyboard: the Tab order, Enter and Space on buttons', async (page, ctx) => {
  const order = [];
  for (let i = 0; i < 10; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.dataset.name || document.activeElement.tagName));
  }
  // The practice's and the certificate's buttons, disabled before any round, are passed
  // over; the teacher's link (the page's only) comes before START.
  same(order, ['CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4', 'CheckBox5', 'CheckBox6', 'CheckBox7', 'Label27',
    'BitBtn1', 'Button1'], 'the panel\'s order');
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
}, { only: 'chromium', needs: 'the accessibility tree' });

test('a small screen: the controls in one column as wide as the screen, touch answers', async (page) => {
  const box = await page.evaluate(() => {
    const r = document.getElementById('app').getBoundingClientRect();
    const d = document.documentElement;
    return { app: [Math.round(r.width), Math.round(r.left), d.scrollWidth], width: d.clientWidth };
  });
  // 400 × 300 is smaller than the window's 702 × 513: the page reflows to the screen's width
  // (less a scroll bar where the browser shows one).
  check(box.width > 400 - 20 && box.width <= 400, `the page's width ${box.width}`);
  same(box.app, [box.width, 0, box.width], 'the page as wide as the screen, nothing to scroll sideways');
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
    try { local = localStorage.length; session = sessionStorage.length; } catch { /* not offered: nothing stored */ }
    return [document.cookie, local, session];
  });
  same(stored, ['', 0, 0], 'cookies and storage');
  const fetched = page.lumarekRequests.filter((u) => !u.startsWith('data:') && u !== pageUrl);
  same(fetched, [], 'requests besides the page itself');
});

// Every control of the main window: where it stands in the window (or that it is hidden), its
// text, what a field holds, whether it is disabled.
function controlsOf(page) {
  return page.evaluate(() => {
    const app = document.getElementById('app').getBoundingClientRect();
    return Array.from(document.querySelectorAll('#app [data-name]')).map((el) => {
      const r = el.getBoundingClientRect();
      const box = el.getClientRects().length > 0
        ? [Math.round(r.left - app.left), Math.round(r.top - app.top), Math.round(r.width), Math.round(r.height)]
        : 'hidden';
      const held = el.type === 'checkbox' ? el.checked : el.value;
      return [el.dataset.name, box, el.textContent.trim(), held, el.disabled === true];
    });
  });
}

// The window the page shows before any of its scripts has run is the one the program then
// works in, on the desktop and in one column on a phone: nothing moves, nothing is missing.
for (const [size, viewport] of [['the window\'s own size', null], ['a phone', { width: 390, height: 844 }]]) {
  test(`the window drawn into the page is the working one, at ${size}`, async (page, ctx) => {
    // The page without its scripts, placed as the page places it at this size.
    const drawn = path.join(ctx.work, 'drawn.html');
    let html = fs.readFileSync(pagePath, 'utf8').replace(/<script[\s\S]*?<\/script>/g, '');
    if (viewport) html = html.replace('<html lang="pl">', '<html lang="pl" class="reflow">');
    fs.writeFileSync(drawn, html);
    const still = await ctx.browser.newPage();
    try {
      await still.setViewport(viewport || { width: 702, height: 513 });
      await still.goto(pathToFileURL(drawn).href);
      const before = await controlsOf(still);
      const after = await controlsOf(page);
      const names = after.map((c) => c[0]);
      check(kPlaces.every(([n]) => names.includes(n)), `the window has its controls: ${names.join(' ')}`);
      same(before, after, 'the controls drawn and working');
      same(await still.$eval('#app', (el) => el.inert), true, 'the drawn window takes no input');
    } finally {
      await still.close();
    }
  }, viewport ? { viewport } : {});
}

// Full screen, from the page's own control in the margin below the window on a screen larger
// than it: in and out again, Esc leaving it without reaching the program, and no control
// where it cannot work.
const kFull = '#screen > .full';
const fullShown = (page) => page.evaluate((s) => { const el = document.querySelector(s); return !!el && el.checkVisibility(); }, kFull);
const fullText = (page) => page.$eval(kFull, (el) => el.textContent);
const isFull = (page) => page.evaluate(() => !!document.fullscreenElement);

test('full screen: the control below the window, last in the Tab order, in and out, Esc no key of the program\'s', async (page) => {
  check(await fullShown(page), 'the control shown');
  same(await fullText(page), 'Pełny ekran', 'its caption');
  const boxes = await page.evaluate((s) => {
    const box = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
    return { full: box(document.querySelector(s)), app: box(document.getElementById('app')), screen: [window.innerWidth, window.innerHeight] };
  }, kFull);
  check(boxes.full[1] >= boxes.app[3] && boxes.full[2] <= boxes.screen[0] && boxes.full[3] <= boxes.screen[1],
    `the control below the window and on the screen: ${JSON.stringify(boxes)}`);
  // The panel's last control, then the page's own.
  await page.focus(sel('Button1'));
  await page.keyboard.press('Tab');
  check(await page.evaluate((s) => document.activeElement === document.querySelector(s), kFull), 'Tab from "O programie" to the control');
  await page.click(kFull);
  await page.waitForFunction(() => !!document.fullscreenElement);
  // The change is told to the page in a frame of its own (WebKit's comes after the state).
  await settle(page);
  same(await fullText(page), 'Zamknij pełny ekran', 'its caption in full screen');
  await page.click(kFull);
  await page.waitForFunction(() => !document.fullscreenElement);
  await settle(page);
  same(await fullText(page), 'Pełny ekran', 'its caption once out');
  // Esc in a round, and on a summary: full screen left, the question and the summary kept.
  await click(page, 'BitBtn1');
  await page.click(kFull);
  await page.waitForFunction(() => !!document.fullscreenElement);
  const before = await state(page);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.fullscreenElement);
  await settle(page);
  same((await state(page)).number, before.number, 'the question after Esc');
  for (let i = 0; i < 10; ++i) await answer(page, 'skip');
  check(await dialog(page), 'the summary');
  await page.click(kFull);
  await page.waitForFunction(() => !!document.fullscreenElement);
  // The focus back on the summary's OK, where its own Esc would close it.
  await page.focus('[role="alertdialog"] .buttons button');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.fullscreenElement);
  await settle(page);
  check(await dialog(page), 'the summary open after Esc');
  check(!(await isFull(page)), 'out of full screen');
}, { viewport: { width: 1280, height: 800 } });

test('full screen: no control in one column, at the window\'s own size, or where the browser has no full screen', async (page, ctx) => {
  check(!(await fullShown(page)), 'none at the window\'s own size, with no margin');
  await page.setViewport({ width: 390, height: 844 });
  await settle(page);
  check(!(await fullShown(page)), 'none in one column');
  const bare = await ctx.browser.newPage();
  try {
    await bare.evaluateOnNewDocument(() => {
      delete Element.prototype.requestFullscreen;
      Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
    });
    await bare.setViewport({ width: 1280, height: 800 });
    await bare.goto(pageUrl);
    await bare.waitForSelector('html[data-ready="1"]');
    check(!(await fullShown(bare)), 'none without full screen');
  } finally {
    await bare.close();
  }
}, { needs: 'a viewport 390 px wide' });

test.run();
