// Fonts: every text whole in its place with the fonts the page is checked with, and drawn in
// the page's stand-in face where the desktop's are missing.
// Run by run.mjs in each browser, through browsers.mjs.

import { browserTests } from './browsers.mjs';
import { check, click, same, settle, tap } from './pupil.mjs';

const test = browserTests(import.meta.url);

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

// The texts of the window, its answer buttons and the About window, each measured as drawn
// against the same text set in Liberation Sans and in DejaVu Sans (the system's sans-serif
// here) at the text's own size, weight and style. The desktop's faces, Arial and
// "MS Sans Serif", are missing from the browser's fonts (and nothing stands in for them), so
// the page's font stack must reach its stand-in. Returns the texts drawn in another face, and how many texts were told apart (a
// short text such as "OK" may be as wide in both).
function facesDrawn(page, selector) {
  return page.evaluate((s) => {
    const g = document.createElement('canvas').getContext('2d');
    const width = (st, family, t) => {
      g.font = `${st.fontStyle} ${st.fontWeight} ${st.fontSize} ${family}`;
      return g.measureText(t).width;
    };
    const other = [];
    let checked = 0;
    for (const el of document.querySelectorAll(s)) {
      const t = [...el.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join('');
      if (!t.trim() || !el.checkVisibility()) continue;
      const st = getComputedStyle(el);
      const range = document.createRange();
      range.selectNodeContents(el);
      const drawn = range.getBoundingClientRect().width;
      const liberation = width(st, '"Liberation Sans"', t), dejavu = width(st, '"DejaVu Sans"', t);
      const what = `${el.dataset.name || el.className} "${t}"`;
      if (Math.abs(liberation - dejavu) < 2) continue;
      if (Math.abs(drawn - liberation) > 1) other.push(`${what}: ${drawn.toFixed(1)} px, not ${liberation.toFixed(1)}`);
      ++checked;
    }
    return { other, checked };
  }, selector);
}

// In Chromium, the faces the browser reports for the same texts.
async function platformFaces(page, selector) {
  const cdp = await page.createCDPSession();
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector });
  const faces = new Set();
  for (const nodeId of nodeIds) {
    const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
    for (const f of fonts) faces.add(f.familyName);
  }
  await cdp.detach();
  return [...faces];
}

const kTexts = '#app .label, #app button, #app .check, [data-dialog] .label, [data-dialog] .lines > div, [data-dialog] button';

test('fonts: without Arial and "MS Sans Serif", the page draws its texts in Liberation Sans', async (page, ctx) => {
  const problems = [];
  let checked = 0;
  const look = async (when) => {
    const r = await facesDrawn(page, kTexts);
    problems.push(...r.other.map((p) => `${when}: ${p}`));
    checked += r.checked;
    if (ctx.browserName === 'chromium') {
      const faces = await platformFaces(page, kTexts);
      if (JSON.stringify(faces) !== '["Liberation Sans"]') problems.push(`${when}: drawn in ${faces.join(', ')}`);
    }
  };
  await look('the settings panel');
  await click(page, 'Button1');
  await look('the About window');
  await page.keyboard.press('Enter');
  await settle(page);
  await click(page, 'BitBtn1');
  await look('a round');
  for (let i = 0; i < 10; ++i) await tap(page, 'BitBtn3');
  await look('the summary');
  same(problems, [], 'the faces');
  check(checked >= 20, `texts enough told apart (${checked})`);
}, { fonts: 'liberation' });

test.run();
