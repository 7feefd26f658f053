// Accessibility: axe-core on every screen, the Tab order, the announcement of each new
// question, what a screen reader is given under the settings panel, and the focus after
// each message. Run by run.mjs in each browser, through browsers.mjs.

import { browserTests } from './browsers.mjs';
import { answer, axeViolations, check, click, press, same, settle, state, tick } from './pupil.mjs';

const test = browserTests(import.meta.url);

// A round of ten answered rightly, up to the summary that offers the certificate.
async function offer(page) {
  await click(page, 'BitBtn1');
  for (let i = 1; i <= 10; ++i) await answer(page, 'right');
}

async function openDialogCount(page) {
  return page.evaluate(() => document.querySelectorAll('.layer').length);
}

// Every screen the page shows, as a pupil reaches it.
const kScreens = [
  ['the settings panel', async () => {}],
  ['a round', async (page) => { await click(page, 'BitBtn1'); await answer(page, 'right'); }],
  ['the right answer marked', async (page) => {
    await click(page, 'CheckBox6'); await click(page, 'BitBtn1'); await answer(page, 'wrong');
  }],
  ['a practice', async (page) => {
    await click(page, 'BitBtn1'); await answer(page, 'skip'); await click(page, 'BitBtn2'); await click(page, 'BitBtn4');
  }],
  ['the summary', async (page) => {
    await click(page, 'BitBtn1'); for (let i = 0; i < 10; ++i) await answer(page, 'right');
  }],
  ['the refusal', async (page) => { await tick(page, [2, 3, 4, 5]); await click(page, 'BitBtn1'); }],
  ['the About window', async (page) => { await click(page, 'Button1'); }],
  ['the error report', async (page) => {
    await page.evaluate(() => { window.print = () => { throw new Error('Drukarka nie odpowiada'); }; });
    await offer(page); await press(page, 'OK');
  }],
  ['the print page', async (page) => {
    await offer(page); await press(page, 'OK'); await page.emulateMediaType('print');
  }, { only: 'chromium', needs: 'print media' }],
];

for (const [screenName, reach, options] of kScreens) {
  test(`axe-core: no violation on ${screenName}`, async (page) => {
    await reach(page);
    same(await axeViolations(page), [], `the violations on ${screenName}`);
  }, options);
}

test('Tab follows the page: no control with a positive tabindex', async (page) => {
  await click(page, 'BitBtn1');
  const positive = await page.$$eval('[tabindex]', (els) => els.filter((e) => e.tabIndex > 0).map((e) => e.dataset.name || e.tagName));
  same(positive, [], 'controls with a positive tabindex');
});

// The live region's text after START and after each answer or skip.
function announced(page) {
  return page.evaluate(() => {
    const region = document.querySelector('[aria-live="polite"]');
    return { text: region.textContent, changes: region.lumarekChanges || 0 };
  });
}

test('each new question announced once through a polite live region', async (page) => {
  await page.evaluate(() => {
    const region = document.querySelector('[aria-live="polite"]');
    new MutationObserver(() => { region.lumarekChanges = (region.lumarekChanges || 0) + 1; })
      .observe(region, { childList: true, subtree: true, characterData: true });
  });
  same((await announced(page)).text, '', 'nothing announced on the panel');
  await click(page, 'BitBtn1');
  for (const [n, how] of [[1, 'right'], [2, 'wrong'], [3, 'skip'], [4, 'right']]) {
    const s = await state(page);
    const a = await announced(page);
    same(a.text, `Numer zadania: ${n}. ${s.question[1]}`, `the announcement of question ${n}`);
    same(a.changes, n, `one announcement a question, up to question ${n}`);
    await answer(page, how);
  }
});

test('nothing the panel covers is exposed, and the help text is one paragraph', async (page) => {
  const nodes = [];
  (function walk(n) { if (!n) return; nodes.push(n); (n.children || []).forEach(walk); })(
    await page.accessibility.snapshot({ interestingOnly: false }));
  const names = nodes.map((n) => (n.name || '').trim());
  for (const hidden of ['STOP', 'DALEJ', 'SKUTECZNOŚĆ', 'TREŚĆ ZADANIA']) check(!names.includes(hidden), `"${hidden}" exposed under the panel`);
  check(!nodes.some((n) => n.role === 'progressbar'), 'the gauge exposed under the panel');
  // The twelve lines of the help text, from the layout table, in reading order, blanks made single.
  const help = 'Przeczytaj kilkakrotnie nazwy przedrostków oraz odpowiadające im symbole oraz liczby , a następnie ' +
    'przeprowadź kilkakrotnie krótki test. Jeżeli rozwiążesz go na ocenę przynajmniej dobrą, a test będzie się ' +
    'składał z minimum dwudziestu zadań będziesz mógł sobie wydrukować cenzurkę potwierdzającą twoją wiedzę ' +
    'z zakresu przedrostków i wkleić ją do. swojego zeszytu z fizyki';
  same(nodes.filter((n) => n.name === help).length > 0, true, 'the help text as one text');
  for (const line of ['Przeczytaj  kilkakrotnie  nazwy ', 'cenzurkę', 'swojego zeszytu z fizyki']) {
    check(!names.includes(line) && !names.includes(line.trim()), `the line "${line}" read on its own`);
  }
  same(nodes.filter((n) => n.role === 'heading').map((n) => n.name), ['LUMAREK', 'OKREŚL PARAMETRY'], 'the headings');
  same(nodes.filter((n) => n.role === 'main').length, 1, 'one main landmark');
  await click(page, 'BitBtn1');
  const after = [];
  (function walk(n) { if (!n) return; after.push(n); (n.children || []).forEach(walk); })(
    await page.accessibility.snapshot({ interestingOnly: true }));
  check(after.some((n) => (n.name || '').trim() === 'STOP') && after.some((n) => n.role === 'progressbar'),
    `STOP and the gauge in a round: ${JSON.stringify(after.map((n) => [n.role, n.name]))}`);
}, { only: 'chromium', needs: 'the accessibility tree' });

// STOP pressed by the pointer in a round (a screen reader's tree kept up to date throughout):
// once the panel is back, nothing of STOP or DALEJ is left in the tree.
test('the accessibility tree (Chromium): STOP and DALEJ gone from it after STOP is pressed', async (page) => {
  const names = async () => {
    const found = [];
    (function walk(n) { if (!n) return; found.push((n.name || '').trim()); (n.children || []).forEach(walk); })(
      await page.accessibility.snapshot({ interestingOnly: false }));
    return found;
  };
  await names();
  await click(page, 'BitBtn1');
  check((await names()).includes('STOP'), 'STOP in the tree in a round');
  await click(page, 'BitBtn2');
  check((await state(page)).panel, 'the panel back');
  const after = await names();
  same(['STOP', 'DALEJ'].filter((n) => after.includes(n)), [], 'what is left of the round\'s buttons');
}, { only: 'chromium' });

// The control that has the focus once each message is closed.
const kFocusAfter = [
  ['the refusal', 'BitBtn1', async (page) => { await tick(page, [2, 3, 4, 5]); await click(page, 'BitBtn1'); await press(page, 'OK'); }],
  ['the summary, OK', 'ODP1', async (page) => {
    await click(page, 'BitBtn1'); for (let i = 0; i < 10; ++i) await answer(page, 'skip'); await press(page, 'OK');
  }],
  ['the offer refused', 'ODP1', async (page) => { await offer(page); await press(page, 'Anuluj'); }],
  ['the certificate printed', 'ODP1', async (page) => { await offer(page); await press(page, 'OK'); }],
  ['the error report', 'ODP1', async (page) => {
    await page.evaluate(() => { window.print = () => { throw new Error('Drukarka nie odpowiada'); }; });
    await offer(page); await press(page, 'OK'); await press(page, 'OK');
  }],
  ['the end of a practice', 'BitBtn1', async (page) => {
    await click(page, 'BitBtn1'); await answer(page, 'skip'); await click(page, 'BitBtn2'); await click(page, 'BitBtn4');
    await answer(page, 'right'); await press(page, 'OK');
  }],
  ['the About window', 'Button1', async (page) => {
    await click(page, 'Button1'); await page.click('[data-dialog="about"] [data-name="Button1"]'); await settle(page);
  }],
];

for (const [what, expected, reach] of kFocusAfter) {
  test(`the focus after ${what}: ${expected}`, async (page) => {
    await reach(page);
    same(await openDialogCount(page), 0, 'no message open');
    same(await page.evaluate(() => document.activeElement && document.activeElement.dataset.name), expected, 'the focus');
  });
}


test.run();
