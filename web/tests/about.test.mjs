// The About window: its texts and links, its place, how it closes, its Tab order, and where its
// links open, by a click and by the keyboard.
// Run by run.mjs in each browser, through browsers.mjs.

import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { browserTests, pageUrl } from './browsers.mjs';
import { answer, check, click, same, settle, state } from './pupil.mjs';

const test = browserTests(import.meta.url);

test('the About window: its texts, its links, OK closes it, Esc does not', async (page) => {
  await click(page, 'Button1');
  const about = await page.evaluate(() => {
    const frame = document.querySelector('[data-dialog="about"]');
    const t = (n) => frame.querySelector(`[data-name="${n}"]`);
    return {
      role: frame.getAttribute('role'), caption: document.getElementById(frame.getAttribute('aria-labelledby')).textContent,
      title: t('Label13').textContent, version: t('Label15').textContent, year: t('Label16').textContent,
      author: t('Label2').textContent + t('Label6').textContent, site: [t('Label5').textContent, t('Label5').href],
      mail: [t('Label17').textContent, t('Label17').href], focus: document.activeElement.textContent,
      inert: document.getElementById('app').inert,
    };
  });
  same(about, {
    role: 'dialog', caption: 'O programie', title: 'Lumarek', version: 'Wersja produktu: 2.0', year: 'Rok produkcji: 2003',
    author: 'Autor:Jan Kowalski,', site: ['www.example.org/lumarek', 'https://www.example.org/lumarek'],
    mail: ['lumarek@example.org', 'mailto:lumarek@example.org?subject=Lumarek%202.0'], focus: 'OK', inert: true,
  }, 'the About window');
  await page.keyboard.press('Escape');
  check(await page.$('[data-dialog="about"]'), 'Esc leaves it open');
  await page.keyboard.press('Enter');
  await settle(page);
  same(await page.$('[data-dialog="about"]'), null, 'Enter closed it');
  same(await page.$eval('#app', (a) => a.inert), false, 'the main window takes input again');
});

test('the About window\'s place: its client area where the table puts it beside the main window\'s', async (page) => {
  await click(page, 'Button1');
  const box = await page.evaluate(() => {
    const app = document.getElementById('app').getBoundingClientRect();
    const r = document.querySelector('[data-dialog="about"] .client').getBoundingClientRect();
    return [Math.round(r.left - app.left), Math.round(r.top - app.top), Math.round(r.width), Math.round(r.height)];
  });
  // The main window's client area at 258, 119 on the screen, the About window's at 443, 183:
  // 185 and 64 pixels apart; the About window's client area 281 × 179.
  same(box, [185, 64, 281, 179], 'the client area');
});

const about = (name) => `[data-dialog="about"] [data-name="${name}"]`;

// A round begun and stopped (the gauge keeps its 10 % under the panel), then the About window.
async function aboutAfterARound(page) {
  await click(page, 'BitBtn1');
  await answer(page, 'right');
  await click(page, 'BitBtn2');
  await click(page, 'Button1');
}

// Still the program, with the About window open and the stopped round's gauge.
async function stillThere(page) {
  same(page.url(), pageUrl, 'the page\'s address');
  check(await page.$('[data-dialog="about"]'), 'the About window still open');
  same((await state(page)).gauge, 10, 'the stopped round\'s gauge');
}

// The name of the control that has the focus, after each of these keys in turn.
async function focusAfter(page, keys) {
  const names = [];
  for (const k of keys) {
    if (k === 'Shift+Tab') {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
    } else {
      await page.keyboard.press(k);
    }
    names.push(await page.evaluate(() => document.activeElement && document.activeElement.dataset.name));
  }
  return names;
}

test('the About window\'s links in its Tab order, before OK, their focus shown', async (page) => {
  await click(page, 'Button1');
  // From OK, which has the focus, back through the mail link to the web-site link and on again.
  same(await focusAfter(page, ['Shift+Tab', 'Shift+Tab', 'Tab', 'Tab']), ['Label17', 'Label5', 'Label17', 'Button1'],
    'the focus after Shift+Tab, Shift+Tab, Tab, Tab');
  for (const [name, keys] of [['Label5', ['Shift+Tab', 'Shift+Tab']], ['Label17', ['Tab']]]) {
    await focusAfter(page, keys);
    same(await page.$eval(about(name), (a) => {
      const s = getComputedStyle(a);
      return [a === document.activeElement, a.matches(':focus-visible'), s.outlineStyle, s.outlineWidth];
    }), [true, true, 'dotted', '1px'], `${name} focused by the keyboard, and its dotted outline`);
  }
}, { needs: 'keys the page takes for the keyboard\'s' });

// The two ways to follow a link: a click, and Enter once Shift+Tab from OK has reached it.
const kFollow = [
  ['a click', (page, name) => page.click(about(name))],
  ['Enter', async (page, name) => {
    for (let i = 0; i < 2 && await page.evaluate(() => document.activeElement.dataset.name) !== name; ++i) {
      await focusAfter(page, ['Shift+Tab']);
    }
    same(await page.evaluate(() => document.activeElement.dataset.name), name, 'the link reached by the keyboard');
    await page.keyboard.press('Enter');
  }],
];

for (const [how, follow] of kFollow) {
  test(`the web-site link, followed by ${how}, opens in a new tab, leaving the page and its round`, async (page, ctx) => {
    await aboutAfterARound(page);
    // A page of the test's own stands in for the web site (whose address the test above reads),
    // so that nothing leaves the machine.
    const site = path.join(ctx.work, 'site.html');
    fs.writeFileSync(site, '<!DOCTYPE html><html><head><title>site</title></head><body></body></html>');
    const url = pathToFileURL(site).href;
    await page.$eval(about('Label5'), (a, u) => { a.href = u; }, url);
    const opened = ctx.browser.waitForTarget((t) => t.url() === url, { timeout: 10000 });
    await follow(page, 'Label5');
    const tab = await (await opened).page();
    // The new tab in front leaves the page's frames unpainted: the page back in front first.
    await page.bringToFront();
    await settle(page);
    await stillThere(page);
    same(await tab.evaluate(() => window.opener), null, 'the new tab cannot reach the page');
    await tab.close();
  });

  test(`the mail link, followed by ${how}, hands the mail address to the mail program, leaving the page`, async (page, ctx) => {
    await aboutAfterARound(page);
    const tabs = (await ctx.browser.pages()).length;
    // What the browser would follow once the page has handled the click, held back there so that
    // no mail program starts.
    await page.evaluate(() => {
      window.addEventListener('click', (e) => {
        const a = e.target.closest('a');
        if (!a) return;
        window.lumarekFollowed = { href: a.href, target: a.target };
        e.preventDefault();
      });
    });
    await follow(page, 'Label17');
    await settle(page);
    same(await page.evaluate(() => window.lumarekFollowed),
      { href: 'mailto:lumarek@example.org?subject=Lumarek%202.0', target: '' }, 'the address followed');
    await stillThere(page);
    same((await ctx.browser.pages()).length, tabs, 'no new tab');
  });
}

test.run();
