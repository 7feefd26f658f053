// Whole rounds: the refusal at START, rounds answered from the question texts with their
// summaries, STOP and START, and the shared cases of the gauge and the summary.
// Run by run.mjs in each browser, through browsers.mjs.

import { browserTests } from './browsers.mjs';
import {
  parity, readQuestion, state, dialog, press, settle, click, tap, tick, setCount, answer, check, same, kNumber, kRefusal,
  kOffer,
} from './pupil.mjs';

const test = browserTests(import.meta.url);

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

test.run();
