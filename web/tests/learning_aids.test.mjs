// The learning aids: the right answer shown after a miss, and the practice of mistakes.
// Run by run.mjs in each browser, through browsers.mjs.

import { browserTests } from './browsers.mjs';
import {
  readQuestion, sel, shown, text, state, dialog, press, click, tap, tick, answer, check, same, kNumber,
} from './pupil.mjs';

const test = browserTests(import.meta.url);

// --- the right answer shown after a miss, and the practice of mistakes

const kShowRight = 'Pokazuj poprawną odpowiedź';
const kPractice = 'Powtórka błędów';
// The mark's colour, #006400, and its outline of 2 pixels, from the layout.
const kMark = { description: 'Poprawna odpowiedź', colour: 'rgb(0, 100, 0)', outline: '2px' };

// The marked answer buttons: number, caption, how they are drawn and described. A button
// with any sign of the mark counts, a bold caption too: the answer buttons' own font (the
// main window's) is of normal weight.
function marks(page) {
  return page.evaluate(() => [...document.querySelectorAll('#app [data-name^="ODP"]')]
    .filter((el) => el.hasAttribute('aria-description') || el.classList.contains('marked') ||
      Number(getComputedStyle(el).fontWeight) >= 700)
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
  // A finished round enables the result card too, which follows the practice in the Tab order;
  // the teacher's link (the page's only) and START come after them.
  { label: 'a round with one miss, its summary, STOP', play: [...Array(9).fill('right'), 'wrong'], summary: 'OK',
    enabled: true, tabs: ['CheckBox7', 'BitBtn4', 'BitBtn5', 'Label27'] },
  { label: 'one skip, STOP mid-round', play: ['skip'], enabled: true,
    tabs: ['CheckBox7', 'BitBtn4', 'Label27', 'BitBtn1'] },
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
    // Enabled, it takes its place in the Tab order, after CheckBox6 and CheckBox7; the teacher's link
    // (the page's only) and START follow.
    await page.focus(sel('CheckBox6'));
    const visits = [];
    for (let i = 0; i < e.tabs.length; ++i) {
      await page.keyboard.press('Tab');
      visits.push(await page.evaluate(() => document.activeElement.dataset.name));
    }
    same(visits, e.tabs, 'the Tab order after CheckBox6');
  });
}

test('a practice of three mistakes played to its end from the question texts', async (page) => {
  await click(page, 'BitBtn1');
  // Three different questions missed, the third, sixth and ninth or the next new one after:
  // a question asked twice in a round and missed twice is practised once.
  const missed = [];
  for (let i = 1; i <= 10; ++i) {
    const question = (await state(page)).question[1];
    const miss = missed.length < Math.floor(i / 3) && !missed.includes(question);
    await answer(page, miss ? 'wrong' : 'right');
    if (miss) missed.push(question);
  }
  same(missed.length, 3, 'three different questions missed');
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

test.run();
