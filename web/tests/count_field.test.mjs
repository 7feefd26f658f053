// The count field: keys, pastes, the arrows and the correction on leaving it, from the front
// ends' shared table and the page's own cases, each with the round START begins.
// Run by run.mjs in each browser, through browsers.mjs.

import { browserTests } from './browsers.mjs';
import { countFieldCases } from './count_field_cases.mjs';
import { parity, sel, state, dialog, press, click, tap, check, same } from './pupil.mjs';

const test = browserTests(import.meta.url);

// `text` pasted into the count field as the browser pastes it: the field's own handler
// may refuse it; taken, it replaces the selection.
function paste(page, text) {
  return page.$eval(sel('SpinEdit1'), (el, t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    const e = new InputEvent('beforeinput', { inputType: 'insertFromPaste', dataTransfer: data, bubbles: true, cancelable: true });
    // WebKit makes no event with the pasted text from a script: it is handed over as a paste hands it.
    if (!e.dataTransfer) Object.defineProperty(e, 'dataTransfer', { value: data });
    if (el.dispatchEvent(e)) el.setRangeText(t, el.selectionStart, el.selectionEnd, 'end');
  }, text);
}

for (const cse of countFieldCases) {
  test(`count field: ${cse.label}`, async (page) => {
    await page.focus(sel('SpinEdit1'));
    await page.$eval(sel('SpinEdit1'), (el, v) => { el.value = v; el.setSelectionRange(v.length, v.length); }, cse.start ?? '');
    const refusedBefore = Number(await page.$eval(sel('SpinEdit1'), (el) => el.dataset.refused));
    for (const k of cse.keys) {
      if (k.type) await page.keyboard.type(k.type);
      if (k.press) await page.keyboard.press(k.press);
      if (k.arrow) await page.click(`#app [data-arrow="${k.arrow}"]`);
      if (k.paste !== undefined) await paste(page, k.paste);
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
    await paste(page, withSeparator(c.pasted, sep));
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

test.run();
