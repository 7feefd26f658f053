// Screenshots of the page in each browser, into LUMAREK_WEB_SHOTS: the settings panel, a
// round, its summary, the About window and a small screen. Run by run.mjs when asked for.

import fs from 'node:fs';
import path from 'node:path';

import { browserTests, open } from './browsers.mjs';
import { answer, click, press } from './pupil.mjs';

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
});

test.run();
