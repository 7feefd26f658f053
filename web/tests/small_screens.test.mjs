// Small screens and large ones: the page at the sizes of phones, a tablet and a desktop,
// with the reader's text at 200 % and the page zoomed to 400 %, and on laptops and
// classroom boards. Below the window's own size the controls stand in one column, every
// target 44 × 44 CSS pixels or more, every text 16 px or more and painted where it
// stands, nothing scrolled sideways, the answers in their slots; above it the window is
// scaled alike both ways.
// Run by run.mjs in each browser, through browsers.mjs.

import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { browserTests, closeBrowser, open, pagePath } from './browsers.mjs';
import { answer, axeViolations, check, click, dialog, readQuestion, same, sel, settle, state, tap, tick } from './pupil.mjs';

const test = browserTests(import.meta.url);

// The screen sizes a pupil's phone, a tablet and a desktop give, as CSS pixels.
const kSizes = [
  { width: 320, height: 568, hasTouch: true, isMobile: true },
  { width: 360, height: 640, hasTouch: true, isMobile: true },
  { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { width: 844, height: 390, hasTouch: true, isMobile: true },
  // Larger than the window and its margin of 16 both ways (734 × 545): scaled to the side
  // that runs out first, 768 of 734 across the upright tablet, 560 of 545 down the desktop.
  { width: 768, height: 1024, hasTouch: true, isMobile: true, scale: 768 / 734 },
  { width: 760, height: 560, scale: 560 / 545 },
];
// The window's own size, from the layout table: below it in either side the page reflows.
const kWindow = { width: 702, height: 513 };

// What the page shows: whether it scrolls sideways, and each visible control that
// takes a touch or shows a text with its size on the screen.
function measure(page) {
  return page.evaluate(() => {
    const visible = (el) => el.checkVisibility() && el.getBoundingClientRect().width > 0;
    const box = (el) => { const r = el.getBoundingClientRect(); return { w: r.width, h: r.height }; };
    const targets = [...document.querySelectorAll('#app button, #app .check, #app .spin, #app .spin .arrow, #app .link')]
      .filter(visible).map((el) => ({ name: el.dataset.name || el.dataset.arrow || (el.querySelector('[data-name]') || {}).dataset?.name, ...box(el) }));
    // A text is painted where the page hits it at its middle, scrolled into view: a clip,
    // a mask or something drawn over it leaves what lies below to be hit. Texts that
    // let clicks through are hit-tested as if they took them.
    const scrollers = [document.scrollingElement, document.getElementById('screen')].filter(Boolean)
      .map((el) => [el, el.scrollLeft, el.scrollTop]);
    const hittable = document.createElement('style');
    hittable.textContent = '#app * { pointer-events: auto !important; }';
    document.head.appendChild(hittable);
    const painted = (el) => {
      el.scrollIntoView({ block: 'center', inline: 'center' });
      const r = el.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return hit !== null && el.contains(hit);
    };
    const texts = [...document.querySelectorAll('#app .label, #app .paragraph, #app button, #app .check span, #app .spin input')]
      .filter((el) => visible(el) && el.getAttribute('aria-hidden') !== 'true')
      .map((el) => ({ name: el.dataset.name || el.className || el.textContent, px: parseFloat(getComputedStyle(el).fontSize),
        clipped: el.scrollWidth > el.clientWidth + 1, painted: painted(el) }));
    hittable.remove();
    for (const [el, left, top] of scrollers) el.scrollTo(left, top);
    // Sideways scrolling, or a control cut off at the screen's right edge where the page does not scroll.
    const width = document.documentElement.clientWidth;
    const beyond = [...document.querySelectorAll('#app button, #app .check, #app .spin, #app .label')]
      .filter((el) => visible(el) && el.getBoundingClientRect().right > width + 0.5);
    return {
      sideways: document.documentElement.scrollWidth > width || beyond.length > 0,
      reflowed: document.documentElement.classList.contains('reflow'), targets, texts,
    };
  });
}

// The answer buttons as the screen shows them: by column, from the top, each with its slot's Top.
function answerColumns(page) {
  return page.evaluate(() => {
    const shown = [...document.querySelectorAll('#app [data-name^="ODP"]')].filter((el) => el.checkVisibility());
    const lefts = [...new Set(shown.map((el) => Math.round(el.getBoundingClientRect().left)))].sort((a, b) => a - b);
    return lefts.map((left) => shown.filter((el) => Math.round(el.getBoundingClientRect().left) === left)
      .sort((a, b) => a.getBoundingClientRect().top - b.getBoundingClientRect().top)
      .map((el) => [Number(el.dataset.name.slice(3)), parseInt(el.style.top, 10)]));
  });
}

function checkSizes(m, what) {
  for (const t of m.targets) check(t.w >= 44 && t.h >= 44, `${what}: ${t.name} is ${t.w} × ${t.h}, under 44 × 44`);
  for (const t of m.texts) check(t.px >= 16, `${what}: ${t.name} in ${t.px} px text`);
  for (const t of m.texts) check(!t.clipped, `${what}: ${t.name} cut off`);
  for (const t of m.texts) check(t.painted, `${what}: ${t.name} not painted where it stands`);
}

for (const size of kSizes) {
  const below = size.width < kWindow.width || size.height < kWindow.height;
  test(`${size.width} × ${size.height}: ${below ? 'one column, targets of 44 × 44, a round by touch' : 'the window scaled whole'}`, async (page) => {
    let m = await measure(page);
    same([m.sideways, m.reflowed], [false, below], 'sideways scrolling, the page reflowed');
    if (!below) {
      const app = await page.$eval('#app', (a) => { const r = a.getBoundingClientRect(); return [r.width, r.height]; });
      const off = [app[0] - kWindow.width * size.scale, app[1] - kWindow.height * size.scale];
      check(off.every((d) => Math.abs(d) <= 1), `the window ${app.join(' × ')}, at ${size.scale}`);
      return;
    }
    checkSizes(m, 'the panel');
    await page.tap(sel('BitBtn1'));
    await settle(page);
    m = await measure(page);
    same(m.sideways, false, 'sideways scrolling in the round');
    checkSizes(m, 'the round');
    for (let q = 1; q <= 10; ++q) {
      const columns = await answerColumns(page);
      // Left column buttons 1 to 8, right column 9 to 16, each from the top in its slots' order.
      same(columns.map((col) => col.map(([b]) => b <= 8).every(Boolean)), [true, false], 'the columns');
      check(columns[1].every(([b]) => b >= 9), 'the right column holds buttons 9 to 16');
      for (const col of columns) {
        same(col.map(([, top]) => top), [140, 180, 220, 260, 300, 340, 380, 420], 'the slots from the top');
      }
      const s = await state(page);
      const right = readQuestion(s.question[1]);
      await page.tap(sel('ODP' + s.answers.find((a) => a.shown && a.caption === right.answer).b));
      await settle(page);
    }
    const d = await dialog(page);
    same(d && d.lines[1], 'Twoja skuteczność to: 100 %', 'the summary of a round of ten right');
    same((await measure(page)).sideways, false, 'sideways scrolling with the summary');
  }, { viewport: size });
}

test('200 % text: the reflowed page grows with the reader\'s text size, nothing cut off or sideways', async (page) => {
  await page.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
  await settle(page);
  let m = await measure(page);
  same(m.sideways, false, 'sideways scrolling');
  checkSizes(m, 'the panel');
  check(m.texts.filter((t) => t.name === 'Label3')[0].px >= 32, 'the text twice its size');
  await click(page, 'BitBtn1');
  m = await measure(page);
  same(m.sideways, false, 'sideways scrolling in the round');
  checkSizes(m, 'the round');
}, { viewport: { width: 320, height: 568 } });

// The screens larger than the window, from a laptop to a 4K board, each with its scale worked
// out by hand: the window with its margin of 16 all round (734 × 545) fitted to the side that
// runs out first.
const kLarge = [
  { label: 'a laptop', width: 1024, height: 768, scale: 1024 / 734 }, // down: 768 / 545 = 1.409
  { label: 'a desktop', width: 1280, height: 800, scale: 800 / 545 }, // across: 1280 / 734 = 1.744
  { label: 'a board', width: 1920, height: 1080, scale: 1080 / 545 }, // across: 1920 / 734 = 2.616
  { label: 'a 4K board at 100 %', width: 3840, height: 2160, scale: 2160 / 545 }, // across: 5.232
  // After a size of its own: an emulated pixel ratio alone changes without telling the page.
  { label: 'a 4K board at 200 %', width: 1920, height: 1080, deviceScaleFactor: 2, scale: 1080 / 545 },
  { label: 'a board turned upright', width: 1080, height: 1920, scale: 1080 / 734 }, // down: 1920 / 545 = 3.523
];

// The layout table the page carries: the places and sizes of the window's controls.
const kTable = JSON.parse(fs.readFileSync(pagePath, 'utf8').match(/<script type="application\/json" id="lumarek-layout">(.*?)<\/script>/s)[1]);
// The kinds drawn at the table's size; a label's, a link's and a check box's size is its text's.
const kSized = ['Button', 'PictureButton', 'AnswerButton', 'SpinEdit', 'Gauge', 'Panel', 'Picture', 'Bevel'];

// The window whole and in the middle of the screen at the size's scale, and every control
// shown where the table puts it, times the scale, to a pixel.
async function checkScaled(page, size, what) {
  const seen = await page.evaluate(() => {
    const box = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
    const controls = [...document.querySelectorAll('#app [data-name]')].filter((el) => (el.lumarekOuter || el).checkVisibility())
      .map((el) => [el.dataset.name, box(el.lumarekOuter || el)]);
    return { app: box(document.getElementById('app')), controls, screen: [window.innerWidth, window.innerHeight] };
  });
  const k = size.scale;
  const near = (a, b) => Math.abs(a - b) <= 1;
  const [left, top, width, height] = seen.app;
  same(seen.screen, [size.width, size.height], `${what}: the screen`);
  check(near(width, 702 * k) && near(height, 513 * k), `${what}: the window ${width} × ${height}, not 702 × 513 at ${k}`);
  check(near(left, (size.width - 702 * k) / 2) && near(top, (size.height - 513 * k) / 2), `${what}: the window at ${left}, ${top}, not centred`);
  const wrong = [];
  for (const [name, [x, y, w, h]] of seen.controls) {
    const c = kTable.mainControls.find((m) => m.name === name);
    if (!c || ['Rectangle', 'Circle', 'RoundRect'].includes(c.kind)) continue;
    const parent = kTable.mainControls.find((m) => m.name === c.parent) || { left: 0, top: 0 };
    const expected = [(parent.left + c.left) * k, (parent.top + c.top) * k, c.width * k, c.height * k];
    const got = [x - left, y - top, w, h];
    const sides = kSized.includes(c.kind) ? 4 : 2;
    // An answer stands in any of the answers' slots, one of the table's tops.
    const slot = c.kind === 'AnswerButton' && kTable.mainControls.some((m) => m.kind === c.kind && near(got[1], m.top * k));
    if (slot) expected[1] = got[1];
    if (!got.slice(0, sides).every((v, i) => near(v, expected[i]))) wrong.push(`${name} at ${got.slice(0, sides).map(Math.round)}`);
  }
  same(wrong, [], `${what}: controls away from the table's places times ${k}`);
  // Each picture and the gauge drawn with as many pixels as the screen shows of it.
  const pictures = await page.evaluate(() => Promise.all([...document.querySelectorAll('#app img, #app canvas')]
    .filter((el) => el.checkVisibility()).map(async (el) => {
      const shown = el.getBoundingClientRect().width * window.devicePixelRatio;
      if (el.tagName !== 'IMG') return [el.closest('[data-name]').dataset.name, el.width, shown];
      // The picture the browser took, at its own pixels (naturalWidth divides by its density).
      await el.decode().catch(() => {});
      const taken = new Image();
      taken.src = el.currentSrc;
      await taken.decode();
      return [el.closest('[data-name]').dataset.name, taken.width, shown];
    })));
  check(pictures.length >= 2, `${what}: the pictures`);
  const blurred = pictures.filter(([, drawn, shown]) => drawn < shown - 1);
  same(blurred, [], `${what}: pictures with fewer pixels than the screen shows (name, pixels, shown)`);
}

// A dialog's window on the screen, and the window's box.
function dialogBox(page, selector) {
  return page.evaluate((s) => {
    const box = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
    const frame = document.querySelector(s);
    return { frame: box(frame), client: box(frame.querySelector('.client')), app: box(document.getElementById('app')) };
  }, selector);
}

// What touch cannot do: hover. Nothing changes under a pointer that only hovers, and no control
// waits for a second tap (a double tap zooms nowhere on the page).
async function checkTouch(page, what) {
  const found = await page.evaluate(() => {
    const hover = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
      .filter((rule) => /:hover/.test(rule.cssText)).map((rule) => rule.selectorText);
    const waiting = [...document.querySelectorAll('#screen button, #screen input, #screen a, #screen .check')]
      .filter((el) => {
        for (let at = el; at; at = at.parentElement) if (getComputedStyle(at).touchAction === 'manipulation') return false;
        return true;
      }).map((el) => el.dataset.name || el.textContent);
    return { hover, waiting };
  });
  same(found, { hover: [], waiting: [] }, `${what}: hover rules, controls that wait for a double tap`);
}

test('screens larger than the window: scaled whole alike both ways and centred, a round by touch, the dialogs with it, axe-core clean', async (page) => {
  await checkTouch(page, 'the panel');
  for (const size of kLarge) {
    const { label, scale, ...viewport } = size;
    await page.setViewport({ ...viewport, hasTouch: true });
    await settle(page);
    const what = `${label} (${size.width} × ${size.height})`;
    await checkScaled(page, size, `${what}, the panel`);
    same(await axeViolations(page), [], `${what}: axe-core on the panel`);
    await page.tap(sel('BitBtn1'));
    await settle(page);
    await checkScaled(page, size, `${what}, a round`);
    for (let q = 1; q <= 10; ++q) {
      const s = await state(page);
      const right = readQuestion(s.question[1]);
      await page.tap(sel('ODP' + s.answers.find((a) => a.shown && a.caption === right.answer).b));
      await settle(page);
    }
    same((await dialog(page)).lines[1], 'Twoja skuteczność to: 100 %', `${what}: the summary`);
    same(await axeViolations(page), [], `${what}: axe-core on the summary`);
    await checkTouch(page, `${what}, the summary`);
    // The summary in the middle of the window, its text at the window's scale (13 px).
    const d = await dialogBox(page, '[role="alertdialog"]');
    const middle = (b) => [b[0] + b[2] / 2, b[1] + b[3] / 2];
    const [fx, fy] = middle(d.frame), [ax, ay] = middle(d.app);
    check(Math.abs(fx - ax) <= scale && Math.abs(fy - ay) <= scale, `${what}: the summary at ${fx}, ${fy}, not on the window's middle ${ax}, ${ay}`);
    const px = await page.$eval('[role="alertdialog"] .message', (el) => el.getBoundingClientRect().height / el.offsetHeight);
    check(Math.abs(px - scale) < 0.01, `${what}: the summary scaled by ${px}`);
    await page.tap('[role="alertdialog"] .buttons button:last-child');
    await settle(page);
    await page.tap(sel('BitBtn2'));
    await settle(page);
    // The About window's client area where the table puts it beside the main window, times the scale.
    await page.tap(sel('Button1'));
    await settle(page);
    const a = await dialogBox(page, '[data-dialog="about"]');
    const about = [(kTable.about.left - kTable.main.left) * scale, (kTable.about.top - kTable.main.top) * scale,
      kTable.about.width * scale, kTable.about.height * scale];
    const at = [a.client[0] - a.app[0], a.client[1] - a.app[1], a.client[2], a.client[3]];
    check(at.every((v, i) => Math.abs(v - about[i]) <= 1), `${what}: the About window at ${at}, not ${about}`);
    await page.tap('[data-dialog="about"] [data-name="Button1"]');
    await settle(page);
    same(await page.$$eval('.layer', (l) => l.length), 0, `${what}: the About window closed`);
  }
}, { viewport: { width: 1024, height: 768, hasTouch: true } });

test('a resize in the middle of a round (board, laptop, phone, board again) keeps the question, the slots, the gauge', async (page) => {
  await click(page, 'BitBtn1');
  for (const how of ['right', 'wrong', 'right']) await answer(page, how);
  // What the round holds: the question and its number, each answer's caption and slot, the gauge.
  const round = async () => {
    const s = await state(page);
    return { number: s.number[1], question: s.question[1], answers: s.answers, gauge: [s.gauge, s.gaugeText] };
  };
  const before = await round();
  same(before.gauge, [20, '20%'], 'two right of the round\'s ten');
  for (const [width, height] of [[1024, 768], [390, 844], [1920, 1080]]) {
    await page.setViewport({ width, height, hasTouch: true });
    await settle(page);
    same(await round(), before, `the round at ${width} × ${height}`);
  }
  await answer(page, 'right');
  same((await state(page)).gauge, 30, 'three right of ten, after the resizes');
}, { viewport: { width: 1920, height: 1080, hasTouch: true }, needs: 'a viewport 390 px wide' });

// The texts the page shows, each as the box of its letters on the screen.
function textBoxes(page) {
  return page.evaluate(() => [...document.querySelectorAll('#app .label, #app .paragraph, #app button, #app .check span, #app .spin input')]
    .filter((el) => el.checkVisibility() && el.getAttribute('aria-hidden') !== 'true' && el.textContent.trim() &&
      getComputedStyle(el).clipPath === 'none')
    .map((el) => {
      const range = document.createRange();
      range.selectNodeContents(el);
      const r = el.tagName === 'INPUT' ? el.getBoundingClientRect() : range.getBoundingClientRect();
      return { name: el.dataset.name || el.textContent.trim(), box: [r.left, r.top, r.right, r.bottom] };
    }));
}

// Firefox's zoom of the text alone, to 200 %, set as the system's text size: the window's own
// size no longer holds the window's texts, so the page takes one column, no two texts overlapping.
test('200 % text alone at the window\'s own size (Firefox\'s text zoom): one column, no texts over each other', async (page, ctx) => {
  const profile = fs.mkdtempSync(path.join(ctx.work, 'text-zoom-'));
  const browser = await puppeteer.launch({
    headless: true, browser: 'firefox', executablePath: '/usr/bin/firefox-esr', userDataDir: profile,
    extraPrefsFirefox: { 'ui.textScaleFactor': 200, 'browser.display.os-zoom-behavior': 2 },
  });
  browser.lumarekProfile = profile;
  try {
    const zoomed = await open(browser, kWindow);
    check(await zoomed.evaluate(() => document.documentElement.classList.contains('reflow')), 'the page in one column');
    const boxes = await textBoxes(zoomed);
    const width = await zoomed.evaluate(() => document.documentElement.clientWidth);
    const over = [];
    boxes.forEach((a, i) => {
      if (a.box[2] > width + 0.5) over.push(`${a.name} beyond the screen's edge`);
      boxes.slice(i + 1).forEach((b) => {
        const apart = a.box[2] <= b.box[0] + 0.5 || b.box[2] <= a.box[0] + 0.5 || a.box[3] <= b.box[1] + 0.5 || b.box[3] <= a.box[1] + 0.5;
        if (!apart) over.push(`${a.name} over ${b.name}`);
      });
    });
    same(over, [], 'texts over each other');
  } finally {
    await closeBrowser(browser);
  }
}, { only: 'firefox' });

// A dialog's button brought into view as a pupil scrolls to it, and clicked where the screen
// shows it: whole on the screen and not under anything else.
async function clickInView(page, selector) {
  const at = await page.$eval(selector, (el) => {
    el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = el.getBoundingClientRect();
    const x = r.left + r.width / 2, y = r.top + r.height / 2;
    // A fraction of a pixel over the edge is the rounding of the layout.
    const whole = r.left > -0.5 && r.top > -0.5 && r.right < window.innerWidth + 0.5 && r.bottom < window.innerHeight + 0.5;
    return { whole, x, y, on: el.contains(document.elementFromPoint(x, y)), box: [r.left, r.top, r.right, r.bottom] };
  });
  check(at.whole && at.on, `${selector} whole on the screen and uncovered (${JSON.stringify(at)})`);
  await page.mouse.click(at.x, at.y);
  await settle(page);
}

const kOk = '.layer:last-child .buttons button, [data-dialog="about"] [data-name="Button1"]';

// The dialogs a pupil meets: how each is brought up, and what is undone once it is closed.
const kDialogs = [
  ['the About window', async (page) => { await click(page, 'Button1'); }, async () => {}],
  ['the refusal', async (page) => { await tick(page, [2, 3, 4, 5]); await click(page, 'BitBtn1'); },
    async (page) => { await tick(page, [2, 3, 4, 5]); }],
  ['a summary', async (page) => { await click(page, 'BitBtn1'); for (let i = 0; i < 10; ++i) await tap(page, 'BitBtn3'); },
    async (page) => { await tap(page, 'BitBtn2'); }],
  ['the error report', async (page) => {
    await page.evaluate(() => { window.print = () => { throw new Error('Drukarka nie odpowiada'); }; });
    await click(page, 'BitBtn1');
    for (let i = 0; i < 10; ++i) await answer(page, 'right');
    await clickInView(page, kOk);
  }, async (page) => { await tap(page, 'BitBtn2'); }],
];

// 400 % page zoom of a 1280 × 1024 desktop is 320 × 256 CSS pixels: the page as on a phone,
// and every dialog whole within reach, its button clicked by the mouse.
test('400 % page zoom: the page reflows as on a phone, every dialog within reach', async (page) => {
  const m = await measure(page);
  same([m.sideways, m.reflowed], [false, true], 'sideways scrolling, the page reflowed');
  checkSizes(m, 'the panel');
  for (const [what, reach, undo] of kDialogs) {
    await reach(page);
    check(await page.$('.layer'), `${what} open`);
    await clickInView(page, kOk);
    same(await page.$$eval('.layer', (l) => l.length), 0, `${what} closed`);
    await undo(page);
  }
}, { viewport: { width: 320, height: 256, deviceScaleFactor: 4 } });

test.run();
