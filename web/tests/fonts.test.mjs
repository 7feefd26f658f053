// Fonts: every text whole in its place with the fonts the page is checked with.
// Run by run.mjs in each browser, through browsers.mjs.

import { browserTests } from './browsers.mjs';
import { check, same } from './pupil.mjs';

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

test.run();
