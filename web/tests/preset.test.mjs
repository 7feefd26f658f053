// The teacher's preset in the address's fragment, read once at start-up: the panel it
// sets, what it locks, the console lines that name what it skips, a locked round; and
// the teacher's link, copied and opened in a new page. The cases are the desktop's
// (tests/support/preset_cases.h, through the answer key's JSON).
// Run by run.mjs in each browser, through browsers.mjs.

import { browserTests, pageUrl } from './browsers.mjs';
import { key, sel, shown, text, state, click, tap, tick, setCount, answer, dialog, press, same, check } from './pupil.mjs';

const test = browserTests(import.meta.url);

const kSettings = ['SpinEdit1', 'CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4', 'CheckBox5', 'CheckBox6',
  'CheckBox7'];
const kKnownBoxes = ['CheckBox2', 'CheckBox3', 'CheckBox4', 'CheckBox5'];
const kLocked = 'Ustawienia wybrał nauczyciel.';
const kLink = 'Link z tymi ustawieniami';
const kCopied = 'Link skopiowany do schowka.';

// A new page at `url`, with what it writes in the console kept; closed by the caller.
async function openAt(browser, url) {
  const page = await browser.newPage();
  page.lumarekConsole = [];
  page.lumarekRequests = [];
  page.on('console', (m) => page.lumarekConsole.push(m.text()));
  page.on('request', (r) => page.lumarekRequests.push(r.url()));
  await page.setViewport({ width: 760, height: 560 });
  await page.goto(url);
  await page.waitForSelector('html[data-ready="1"]', { timeout: 10000 });
  return page;
}

// What the panel shows, read from its controls.
function panel(page) {
  return page.evaluate((names) => {
    const q = (n) => document.querySelector(`#app [data-name="${n}"]`);
    const vis = (n) => (q(n).lumarekOuter || q(n)).checkVisibility();
    return {
      count: q('SpinEdit1').value,
      checked: [1, 2, 3, 4, 5, 6, 7].map((n) => q('CheckBox' + n).checked),
      disabled: names.map((n) => q(n).disabled),
      lockShown: vis('Label26'), lockText: q('Label26').textContent,
      linkShown: vis('Label27'), linkText: q('Label27').textContent,
      startEnabled: !q('BitBtn1').disabled, aboutEnabled: !q('Button1').disabled,
      focus: document.activeElement && document.activeElement.dataset.name,
    };
  }, kSettings);
}

function expectPanel(p, c, what) {
  same(p.count, String(c.count), `${what}: the count`);
  same(p.checked, [!!c.commonOnly, ...c.known.map((k) => !!k), !!c.showRightAnswer, !!c.conversion],
    `${what}: the check boxes`);
  // The kinds known do not apply to a conversion round.
  same(p.disabled, kSettings.map((n) => !!c.locked || (!!c.conversion && kKnownBoxes.includes(n))),
    `${what}: the settings disabled`);
  same([p.lockShown, p.lockText], [!!c.locked, kLocked], `${what}: the lock line`);
  same(p.linkShown, !c.locked, `${what}: the teacher's link`);
  same([p.startEnabled, p.aboutEnabled], [true, true], `${what}: START and "O programie"`);
}

// The console's lines of the program, each naming one skipped or corrected setting. A
// setting written with letters beyond ASCII reaches the page percent-encoded, as the
// address bar keeps it: it is named up to its first such letter.
function expectNamed(lines, named, what) {
  const ours = lines.filter((l) => l.startsWith('Lumarek: '));
  same(ours.length, named.length, `${what}: ${ours.length} console lines: ${ours.join(' / ')}`);
  named.forEach((name, i) => {
    const part = name.split('?')[0];
    check(ours[i] && ours[i].includes(part), `${what}: line ${i + 1} "${ours[i]}" names "${part}"`);
  });
}

test('each preset of the shared table, from the fragment', async (page, ctx) => {
  for (const c of key.presets) {
    const p = await openAt(ctx.browser, pageUrl + (c.fragment ? '#' + c.fragment : ''));
    try {
      expectPanel(await panel(p), c, c.label);
      same(await dialog(p), null, `${c.label}: no message box`);
      same(p.lumarekRequests.filter((r) => !r.startsWith('file:') && !r.startsWith('data:')), [],
        `${c.label}: nothing fetched or sent`);
      same(await p.evaluate(() => [document.cookie, window.localStorage.length, window.sessionStorage.length]),
        ['', 0, 0], `${c.label}: nothing stored`);
    } finally {
      await p.close();
    }
  }
});

test("each preset's skipped and corrected settings named in the console", async (page, ctx) => {
  for (const c of key.presets) {
    const p = await openAt(ctx.browser, pageUrl + (c.fragment ? '#' + c.fragment : ''));
    try {
      expectNamed(p.lumarekConsole, c.named, c.label);
    } finally {
      await p.close();
    }
  }
}, { needs: 'the console from the page\'s start' });

test('locked: a whole round played, STOP returns to the locked panel, focus on START', async (page, ctx) => {
  const c = { count: 10, commonOnly: 1, known: [0, 1, 0, 0], showRightAnswer: 0, locked: 1 };
  const p = await openAt(ctx.browser, pageUrl + '#pytania=10&czeste&znam=symbole&zablokuj');
  try {
    const start = await panel(p);
    expectPanel(start, c, 'at start');
    same(start.focus, 'BitBtn1', 'the focus starts on START');
    await click(p, 'BitBtn1');
    same((await state(p)).panel, false, 'the round runs');
    for (let q = 1; q <= 10; ++q) await answer(p, q === 4 ? 'wrong' : 'right');
    const summary = await dialog(p);
    check(summary, 'the summary of the round');
    await press(p, summary.buttons.includes('Anuluj') ? 'Anuluj' : 'OK');
    await tap(p, 'BitBtn2');
    expectPanel(await panel(p), c, 'after STOP');
    same(await p.$eval(sel('BitBtn4'), (el) => el.disabled), false, 'the practice is offered');
    await tap(p, 'BitBtn4');
    same((await state(p)).panel, false, 'the practice runs');
    await tap(p, 'BitBtn2');
    expectPanel(await panel(p), c, 'after STOP in the practice');
  } finally {
    await p.close();
  }
});

test('locked conversion rounds: every kind known, a whole round played, STOP returns to the locked panel',
  async (page, ctx) => {
    const c = { count: 10, commonOnly: 0, known: [1, 1, 1, 1], showRightAnswer: 0, locked: 1, conversion: 1 };
    const p = await openAt(ctx.browser, pageUrl + '#pytania=10&znam=nazwy,symbole,wykladniki,liczby&zamiana&zablokuj');
    try {
      expectPanel(await panel(p), c, 'at start');
      await click(p, 'BitBtn1');
      same(await dialog(p), null, 'START plays');
      for (let q = 1; q <= 10; ++q) await answer(p, q === 2 ? 'wrong' : 'right');
      const summary = await dialog(p);
      same(summary && summary.lines.slice(0, 2), ['Zakończono test zamiany jednostek', 'Twoja skuteczność to: 90 %'],
        'the summary');
      await press(p, summary.buttons.includes('Anuluj') ? 'Anuluj' : 'OK');
      await tap(p, 'BitBtn2');
      expectPanel(await panel(p), c, 'after STOP');
    } finally {
      await p.close();
    }
  });

// The page's clipboard stands in for the system's: it keeps what is copied.
async function recordClipboard(page) {
  await page.evaluate(() => {
    window.lumarekCopied = [];
    const clipboard = { writeText: async (t) => { window.lumarekCopied.push(t); } };
    Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
  });
}

test("the teacher's link copies the panel's settings, and the copy opens them locked", async (page, ctx) => {
  same(await panel(page).then((p) => [p.linkShown, p.linkText]), [true, kLink], 'the link at start');
  // Where the layout puts it, in window pixels: the panel's 8, 96 and its own 448, 314.
  same(await page.$eval(sel('Label27'), (el) => {
    const r = el.getBoundingClientRect(), app = document.getElementById('app').getBoundingClientRect();
    return [Math.round(r.left - app.left), Math.round(r.top - app.top)];
  }), [456, 410], 'the link in its place');
  await recordClipboard(page);
  await setCount(page, 25);
  await tick(page, [1, 3, 6]);
  await click(page, 'Label27');
  const copied = await page.evaluate(() => window.lumarekCopied);
  same(copied, [pageUrl + '#pytania=25&czeste&znam=symbole&pokazuj&zablokuj'], 'the copied address');
  same(await text(page, 'Label27'), kCopied, 'the link says so');
  // A change of a setting offers the link again.
  await tick(page, [2]);
  same(await text(page, 'Label27'), kLink, 'the link after a change');

  const p = await openAt(ctx.browser, copied[0]);
  try {
    expectPanel(await panel(p), { count: 25, commonOnly: 1, known: [0, 1, 0, 0], showRightAnswer: 1, locked: 1 },
      'the copied link');
    expectNamed(p.lumarekConsole, [], 'the copied link');
  } finally {
    await p.close();
  }
});

test("the teacher's link takes its turn in the Tab order after the right column's buttons", async (page) => {
  same(await shown(page, 'Label27'), true, 'the link shows');
  await page.focus(sel('CheckBox6'));
  await page.keyboard.press('Tab');
  // The practice and the result card's button are disabled before any round.
  same(await page.evaluate(() => document.activeElement.dataset.name), 'CheckBox7', 'after CheckBox6');
  await page.keyboard.press('Tab');
  same(await page.evaluate(() => document.activeElement.dataset.name), 'Label27', 'after CheckBox7');
  await page.keyboard.press('Tab');
  same(await page.evaluate(() => document.activeElement.dataset.name), 'BitBtn1', 'after the link');
});

test.run();
