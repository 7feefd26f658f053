// The page driven as a pupil drives it, and read as a pupil reads it: the answer key
// (from tests/support, through answer_key_json.cpp), the window's state in one look,
// the message boxes, clicks and keys, and the checks the area files make.

import fs from 'node:fs';
import { createRequire } from 'node:module';

export const key = JSON.parse(fs.readFileSync(process.env.LUMAREK_WEB_KEY, 'utf8'));
// The front ends' shared table of cases (tests/support/parity_cases.h).
export const parity = key.parity;

// --- the answer key, read as a pupil reads a question

export function readQuestion(question) {
  for (let given = 1; given <= 4; ++given) {
    const before = key.statedBefore[given - 1];
    if (!question.startsWith(before)) continue;
    for (let asked = 1; asked <= 4; ++asked) {
      if (asked === given) continue;
      const ending = key.statedAfter[given - 1] + key.askedEnding[asked - 1];
      if (question.length < before.length + ending.length || !question.endsWith(ending)) continue;
      const stated = question.slice(before.length, question.length - ending.length);
      for (let row = 1; row <= 16; ++row) {
        if (key.facts[row - 1][given - 1] === stated) {
          return { row, given, asked, answer: key.facts[row - 1][asked - 1] };
        }
      }
    }
  }
  return null;
}

// --- what the page shows

export const sel = (name) => `#app [data-name="${name}"]`;

export function shown(page, name) {
  return page.evaluate((s) => {
    const el = document.querySelector(s);
    return !!el && (el.lumarekOuter || el).checkVisibility();
  }, sel(name));
}

export function text(page, name) {
  return page.evaluate((s) => document.querySelector(s).textContent, sel(name));
}

// The window's state in one look: what is shown, the texts, the gauge.
export function state(page) {
  return page.evaluate(() => {
    const q = (n) => document.querySelector(`#app [data-name="${n}"]`);
    const vis = (n) => (q(n).lumarekOuter || q(n)).checkVisibility();
    const answers = [];
    for (let b = 1; b <= 16; ++b) {
      const el = q('ODP' + b);
      answers.push({ b, shown: vis('ODP' + b), caption: el.textContent, top: parseInt(el.style.top, 10) });
    }
    return {
      panel: vis('Panel1'), number: [q('Label9').textContent, q('Label10').textContent],
      numberShown: vis('Label9') && vis('Label10'), question: [q('Label7').textContent, q('Label8').textContent],
      gauge: Number(q('Gauge1').getAttribute('aria-valuenow')), gaugeText: q('Gauge1').getAttribute('aria-valuetext'),
      answers, count: q('SpinEdit1').value, focus: document.activeElement && document.activeElement.dataset.name,
    };
  });
}

// The open message box, if any: caption, lines, buttons.
export function dialog(page) {
  return page.evaluate(() => {
    const boxes = document.querySelectorAll('[role="alertdialog"]');
    if (boxes.length === 0) return null;
    const box = boxes[boxes.length - 1];
    const caption = document.getElementById(box.getAttribute('aria-labelledby')).textContent;
    const lines = [...document.getElementById(box.getAttribute('aria-describedby')).children].map((l) => l.textContent);
    const buttons = [...box.querySelectorAll('.buttons button')].map((b) => b.textContent);
    return { caption, lines, buttons, focus: document.activeElement.textContent, modal: box.getAttribute('aria-modal') };
  });
}

export async function press(page, caption) {
  await page.evaluate((c) => {
    const boxes = document.querySelectorAll('[role="alertdialog"]');
    [...boxes[boxes.length - 1].querySelectorAll('.buttons button')].find((b) => b.textContent === c).click();
  }, caption);
  await settle(page);
}

// Lets the page finish what a click began (the engine continues after a dialog closes).
export async function settle(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
}

export async function click(page, name) {
  await page.click(sel(name));
  await settle(page);
}

// A quick click through the element itself, for the many clicks of a round.
export async function tap(page, name) {
  await page.$eval(sel(name), (el) => el.click());
  await settle(page);
}

// A key pressed and let go, with the page's own handling between.
export async function pressKey(page, ctx, key) {
  await page.keyboard.down(key);
  await settle(page);
  await page.keyboard.up(key);
  await settle(page);
}

export async function tick(page, numbers) {
  for (const n of numbers) await click(page, 'CheckBox' + n);
}

export async function setCount(page, value) {
  await page.$eval(sel('SpinEdit1'), (el, v) => { el.value = v; }, String(value));
}

// Answers one question from its text: rightly, wrongly, or skips it.
// A conversion question ("Uzupełnij: 0,3 km = … m" or "Uzupełnij: 0,3 km = 300 000 …"),
// read as a pupil reads it: the numbers digit by digit, the prefixes from the answer
// key, the units from a list of the tests' own. Gives `fits(caption)`, whether the
// caption fills the gap so that the equation holds, or null for another text.
const kUnits = ['m', 'g', 's', 'N', 'Pa', 'J', 'W', 'Hz'];

// A number with a decimal comma and groups of three: its significant digits and the
// power of ten of the last; null for anything else.
export function readNumber(text) {
  const m = /^(\d{1,3}(?: \d{3})*)(?:,((?:\d{3} )*\d{1,3}))?$/.exec(text);
  if (!m || (m[1].length > 1 && m[1][0] === '0') || (m[2] && m[2].endsWith('0'))) return null;
  const fraction = (m[2] || '').replace(/ /g, '');
  let digits = m[1].replace(/ /g, '') + fraction;
  let exponent = -fraction.length;
  while (digits.endsWith('0')) { digits = digits.slice(0, -1); ++exponent; }
  digits = digits.replace(/^0+/, '');
  return digits ? { digits, exponent } : { digits: '', exponent: 0 };
}

function readUnit(text) {
  let found = null;
  for (const unit of kUnits) {
    if (!text.endsWith(unit)) continue;
    const symbol = text.slice(0, text.length - unit.length);
    if (!symbol) { found = { unit, exponent: 0, prefixed: false }; continue; }
    const row = key.facts.find((f) => f[1] === symbol);
    if (row) found = { unit, exponent: Number(row[2]), prefixed: true };
  }
  return found;
}

function same10(a, aPower, b, bPower) {
  return a.digits === b.digits && (!a.digits || a.exponent + aPower === b.exponent + bPower);
}

export function readConversion(question) {
  const lead = 'Uzupełnij: ';
  if (!question.startsWith(lead)) return null;
  const [left, right, ...rest] = question.slice(lead.length).split(' = ');
  if (right === undefined || rest.length) return null;
  const space = left.lastIndexOf(' ');
  const x = readNumber(left.slice(0, space));
  const given = readUnit(left.slice(space + 1));
  if (!x || !given) return null;
  if (right.startsWith('\u2026 ')) {
    const asked = readUnit(right.slice(2));
    if (!asked || asked.unit !== given.unit) return null;
    return { fits: (c) => { const n = readNumber(c); return !!n && same10(n, asked.exponent, x, given.exponent); } };
  }
  if (!right.endsWith(' \u2026')) return null;
  const y = readNumber(right.slice(0, -2));
  if (!y) return null;
  return {
    fits: (c) => {
      const u = readUnit(c);
      return !!u && u.prefixed && u.unit === given.unit && same10(y, u.exponent, x, given.exponent);
    },
  };
}

export async function answer(page, how) {
  const s = await state(page);
  if (how === 'skip') { await tap(page, 'BitBtn3'); return s; }
  const conversion = readConversion(s.question[1]);
  const q = conversion ? { fits: conversion.fits } : readQuestion(s.question[1]);
  if (!q) throw new Error(`not a question: "${s.question[1]}"`);
  const fits = q.fits || ((caption) => caption === q.answer);
  const shownAnswers = s.answers.filter((a) => a.shown);
  const pick = how === 'right'
    ? shownAnswers.find((a) => fits(a.caption))
    : shownAnswers.find((a) => !fits(a.caption));
  if (!pick) throw new Error(`no button for ${how} answer to "${s.question[1]}"`);
  await tap(page, 'ODP' + pick.b);
  return s;
}

// --- checks

export class Failure extends Error {}
export function check(ok, what) { if (!ok) throw new Failure(what); }
// Objects compared by their keys' values whatever the keys' order (which WebDriver does not keep).
const canonical = (v) => JSON.stringify(v, (k, x) => (x && typeof x === 'object' && !Array.isArray(x)
  ? Object.fromEntries(Object.keys(x).sort().map((n) => [n, x[n]])) : x));
export function same(actual, expected, what) {
  const a = canonical(actual), e = canonical(expected);
  if (a !== e) throw new Failure(`${what}: got ${a}, expected ${e}`);
}

// --- texts several areas look for

export const kNumber = ' Numer zadania: ';
export const kRefusal = ['Musi być', 'wyłączona przynajmniej jedna opcja!'];
export const kOffer = 'Jeżeli chcesz wydrukować cenzurkę kliknij na klawisz "OK"';

// The colour of a window pixel, from a screenshot of the page at scale 1.
export async function pixels(page, points) {
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data, pts) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const app = document.getElementById('app').getBoundingClientRect();
    return pts.map(([x, y]) => {
      const d = g.getImageData(Math.round(app.left + x), Math.round(app.top + y), 1, 1).data;
      return '#' + [d[0], d[1], d[2]].map((v) => v.toString(16).padStart(2, '0')).join('');
    });
  }, shot, points);
}

// axe-core, pinned by the lockfile, run inside the page.
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's violations on what the page shows now: rule and the controls it names.
export async function axeViolations(page) {
  const loaded = await page.evaluate(() => typeof window.axe !== 'undefined');
  if (!loaded) await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}
