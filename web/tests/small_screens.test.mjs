// Small screens: the page at the sizes of phones, a tablet and a desktop, with the
// reader's text at 200 % and the page zoomed to 400 %. Below the window's own size the
// controls stand in one column, every target 44 × 44 CSS pixels or more, every text
// 16 px or more, nothing scrolled sideways, the answers in their slots.
// Run by run.mjs in each browser, through browsers.mjs.

import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { browserTests, closeBrowser, open } from './browsers.mjs';
import { answer, check, click, dialog, readQuestion, same, sel, settle, state, tap, tick } from './pupil.mjs';

const test = browserTests(import.meta.url);

// The screen sizes a pupil's phone, a tablet and a desktop give, as CSS pixels.
const kSizes = [
  { width: 320, height: 568, hasTouch: true, isMobile: true },
  { width: 360, height: 640, hasTouch: true, isMobile: true },
  { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { width: 844, height: 390, hasTouch: true, isMobile: true },
  { width: 768, height: 1024, hasTouch: true, isMobile: true },
  { width: 760, height: 560 },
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
    const texts = [...document.querySelectorAll('#app .label, #app .paragraph, #app button, #app .check span, #app .spin input')]
      .filter((el) => visible(el) && el.getAttribute('aria-hidden') !== 'true')
      .map((el) => ({ name: el.dataset.name || el.className || el.textContent, px: parseFloat(getComputedStyle(el).fontSize),
        clipped: el.scrollWidth > el.clientWidth + 1 }));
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
}

for (const size of kSizes) {
  const below = size.width < kWindow.width || size.height < kWindow.height;
  test(`${size.width} × ${size.height}: ${below ? 'one column, targets of 44 × 44, a round by touch' : 'the window as it is'}`, async (page) => {
    let m = await measure(page);
    same([m.sideways, m.reflowed], [false, below], 'sideways scrolling, the page reflowed');
    if (!below) {
      const app = await page.$eval('#app', (a) => { const r = a.getBoundingClientRect(); return [r.width, r.height]; });
      same(app, [kWindow.width, kWindow.height], 'the window at its own size');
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
