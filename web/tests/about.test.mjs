// The About window.
// Run by run.mjs in each browser, through browsers.mjs.

import { browserTests } from './browsers.mjs';
import { check, click, same, settle } from './pupil.mjs';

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

test.run();
