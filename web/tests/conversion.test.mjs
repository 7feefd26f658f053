// Conversion rounds on the page: the box "Zamiana jednostek" and the four boxes it
// disables, whole rounds played from what the page shows (every kind known, the
// summary's boundaries, the practice of a miss with its captions), every caption whole
// on its button, the hand-worked questions of the desktop's tests shown as written, and
// the box in the phone's one column.
// Run by run.mjs in each browser, through browsers.mjs.

import { browserTests } from './browsers.mjs';
import {
  answer, check, click, dialog, key, press, readConversion, same, sel, setCount, settle, state, tap, tick,
} from './pupil.mjs';

const test = browserTests(import.meta.url);

const kKnownBoxes = ['CheckBox2', 'CheckBox3', 'CheckBox4', 'CheckBox5'];

function disabled(page, names) {
  return page.evaluate((n) => n.map((name) => document.querySelector(`#app [data-name="${name}"]`).disabled), names);
}

// Whether each shown answer button's caption and the question lie whole where they are.
function whole(page) {
  return page.evaluate(() => {
    const app = document.getElementById('app').getBoundingClientRect();
    const buttons = [...document.querySelectorAll('#app [data-name^="ODP"]')].filter((el) => el.checkVisibility());
    const question = document.querySelector('#app [data-name="Label8"]').getBoundingClientRect();
    return {
      cut: buttons.filter((el) => el.scrollWidth > el.clientWidth + 1).map((el) => el.textContent),
      questionInside: question.right <= app.right + 0.5,
    };
  });
}

test('the box disables the known kinds while it is ticked, and keeps their ticks', async (page) => {
  same(await page.$eval(sel('CheckBox7'), (el) => [el.checked, el.parentElement.textContent]),
    [false, 'Zamiana jednostek'], 'the box at start');
  await tick(page, [3, 7]);
  same(await disabled(page, kKnownBoxes), [true, true, true, true], 'ticked');
  same(await page.$eval(sel('CheckBox3'), (el) => el.checked), true, 'a known box keeps its tick');
  await tick(page, [7]);
  same(await disabled(page, kKnownBoxes), [false, false, false, false], 'unticked');
  // Space on the focused box does what a click does.
  await page.focus(sel('CheckBox7'));
  await page.keyboard.press(' ');
  await settle(page);
  same(await disabled(page, kKnownBoxes), [true, true, true, true], 'ticked by Space');
});

const kRounds = [
  { count: 10, acts: 'RRRRRRRRRR', percent: 100, certificate: true },
  { count: 10, acts: 'RRWRRRRRSR', percent: 80, certificate: false },
  { count: 16, acts: 'RRRWRRRRRSRRRRWR', percent: 81, certificate: true },
];

test('whole conversion rounds with every kind known: the summary and the certificate from 81 %', async (page) => {
  await tick(page, [2, 3, 4, 5, 7]);
  for (const r of kRounds) {
    await setCount(page, r.count);
    await click(page, 'BitBtn1');
    same(await dialog(page), null, `${r.acts}: START plays`);
    for (const act of r.acts) {
      const s = await state(page);
      check(readConversion(s.question[1]), `a conversion question: "${s.question[1]}"`);
      same(s.answers.filter((a) => a.shown).length, 16, 'sixteen answers');
      const w = await whole(page);
      same([w.cut, w.questionInside], [[], true], `whole on the page: "${s.question[1]}"`);
      await answer(page, { R: 'right', W: 'wrong', S: 'skip' }[act]);
    }
    const d = await dialog(page);
    same(d && d.lines.slice(0, 2), ['Zakończono test zamiany jednostek', `Twoja skuteczność to: ${r.percent} %`],
      `${r.acts}: the summary`);
    same(d.buttons.includes('Anuluj'), r.certificate, `${r.acts}: the certificate offered`);
    await press(page, d.buttons.includes('Anuluj') ? 'Anuluj' : 'OK');
    await tap(page, 'BitBtn2');
  }
});

test('a missed conversion question is practised with the captions it had', async (page) => {
  await tick(page, [1, 7]);
  await click(page, 'BitBtn1');
  const before = await state(page);
  await answer(page, 'wrong');
  await answer(page, 'right');
  await tap(page, 'BitBtn2');
  same(await page.$eval(sel('BitBtn5'), (el) => el.disabled), true, 'a round cut off has no card');
  await tap(page, 'BitBtn4');
  const s = await state(page);
  same(s.question[1], before.question[1], 'the question again');
  same(s.answers.filter((a) => a.shown).map((a) => [a.b, a.caption]),
    before.answers.filter((a) => a.shown).map((a) => [a.b, a.caption]), 'its captions on the same buttons');
  await answer(page, 'right');
  const d = await dialog(page);
  same(d && d.lines, ['Powtórzono pytań: 1.'], 'the end of the practice');
});

// The texts set as the program sets them, through the page's side of the window, all
// the table's questions in one call to the page.
test('the hand-worked conversion questions are shown as written, each caption whole on its button',
  async (page) => {
    await tick(page, [7]);
    await click(page, 'BitBtn1');
    const shown = await page.evaluate((cases) => {
      const ui = window.Module.ui;
      const q = (n) => document.querySelector(`#app [data-name="${n}"]`);
      const app = document.getElementById('app').getBoundingClientRect();
      return cases.map((c) => {
        ui.setText('Label7', c.text);
        ui.setText('Label8', c.text);
        for (let b = 1; b <= 16; ++b) {
          if (b <= c.captions.length) ui.setText('ODP' + b, c.captions[b - 1]);
          ui.setVisible('ODP' + b, b <= c.captions.length);
        }
        const buttons = [];
        for (let b = 1; b <= 16; ++b) {
          const el = q('ODP' + b);
          if (el.lumarekOuter.checkVisibility()) {
            // Cut off, or a number broken over two lines.
            const range = document.createRange();
            range.selectNodeContents(el);
            const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
            buttons.push({ b, caption: el.textContent, cut: el.scrollWidth > el.clientWidth + 1 || lines > 1 });
          }
        }
        return {
          question: [q('Label7').textContent, q('Label8').textContent], buttons,
          questionInside: q('Label8').getBoundingClientRect().right <= app.right + 0.5,
        };
      });
    }, key.conversions);
    key.conversions.forEach((c, i) => {
      const s = shown[i];
      same(s.question, [c.text, c.text], `${c.name}: the question`);
      same(s.buttons.map((a) => a.caption), c.captions, `${c.name}: the captions`);
      same([s.buttons.filter((a) => a.cut).map((a) => a.caption), s.questionInside], [[], true],
        `${c.name}: whole on the page`);
      const conversion = readConversion(s.question[1]);
      check(conversion, `${c.name}: read back`);
      same(s.buttons.filter((a) => conversion.fits(a.caption)).map((a) => a.b), [c.correctRow],
        `${c.name}: the one caption that fits`);
    });
  });

test('390 × 844: the box in the one column, between the right answer and the practice', async (page) => {
  const tops = await page.evaluate(() => ['CheckBox6', 'CheckBox7', 'BitBtn4'].map((n) =>
    document.querySelector(`#app [data-name="${n}"]`).getBoundingClientRect().top));
  check(tops[0] < tops[1] && tops[1] < tops[2], `in reading order: ${tops.join(', ')}`);
  await page.tap(sel('CheckBox7'));
  await settle(page);
  same(await disabled(page, kKnownBoxes), [true, true, true, true], 'ticked by touch');
  await page.tap(sel('BitBtn1'));
  await settle(page);
  for (let q = 1; q <= 10; ++q) {
    const w = await whole(page);
    same(w.cut, [], 'every caption whole');
    await answer(page, 'right');
  }
  const d = await dialog(page);
  same(d && d.lines[1], 'Twoja skuteczność to: 100 %', 'the summary');
}, { viewport: { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true } });

test.run();
