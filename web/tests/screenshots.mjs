// Screenshots of the page in each browser, into LUMAREK_WEB_SHOTS: the settings panel, a
// round, its summary, the About window, a small screen, and "Zamiana jednostek" ticked with
// a conversion question at the window's size and at a phone's (not in WebKit, whose window
// is never that narrow). Run by run.mjs when asked for.

import fs from 'node:fs';
import path from 'node:path';

import { browserTests, open } from './browsers.mjs';
import { answer, click, press, tick } from './pupil.mjs';
import { kWebKitNarrowest } from './webkit.mjs';

const shotsDir = process.env.LUMAREK_WEB_SHOTS;
const test = browserTests(import.meta.url);

test('screenshots', async (_, ctx) => {
  const name = ctx.browserName;
  fs.mkdirSync(shotsDir, { recursive: true });
  const page = await open(ctx.browser, { width: 702, height: 513 });
  await page.screenshot({ path: path.join(shotsDir, `${name}-settings.png`) });
  await click(page, 'BitBtn1');
  await answer(page, 'right');
  await answer(page, 'wrong');
  await answer(page, 'right');
  await page.screenshot({ path: path.join(shotsDir, `${name}-round.png`) });
  for (let i = 0; i < 7; ++i) await answer(page, 'right');
  await page.screenshot({ path: path.join(shotsDir, `${name}-summary.png`) });
  await press(page, 'Anuluj');
  await click(page, 'BitBtn2');
  await click(page, 'Button1');
  await page.screenshot({ path: path.join(shotsDir, `${name}-about.png`) });
  await page.close();
  const small = await open(ctx.browser, { width: 480, height: 640, hasTouch: true, isMobile: true });
  await small.screenshot({ path: path.join(shotsDir, `${name}-small-screen.png`) });
  await small.close();
  for (const [tag, viewport] of [['conversion', { width: 702, height: 513 }],
    ['conversion-phone', { width: 390, height: 844, hasTouch: true, isMobile: true }]]) {
    // WebKit's window cannot be made as narrow as a phone.
    if (name === 'webkit' && viewport.width < kWebKitNarrowest) continue;
    const shown = await open(ctx.browser, viewport);
    await tick(shown, [7]);
    await shown.screenshot({ path: path.join(shotsDir, `${name}-${tag}-settings.png`), fullPage: true });
    await click(shown, 'BitBtn1');
    await shown.screenshot({ path: path.join(shotsDir, `${name}-${tag}-round.png`), fullPage: true });
    await shown.close();
  }
});

test.run();
