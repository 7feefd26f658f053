// The tests' own harness: a browser that stops in the middle of a test fails that test,
// by its name, whether the test was waiting on the page or on nothing at all; and so does a
// test that never ends.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { browserNames, closeBrowser, launch, runOnPage, wanted } from './browsers.mjs';

const kStops = [
  { label: 'while the test waits for nothing', then: () => new Promise(() => {}) },
  { label: 'while the test reads the page', then: (page) => page.evaluate(() => document.title) },
];

for (const browserName of browserNames) {
  describe(`${browserName}: harness.test.mjs`, () => {
    for (const c of kStops) {
      const name = `a browser that stops ${c.label} fails that test by its name`;
      if (!wanted(browserName, name)) continue;
      it(name, { timeout: 60000 }, async () => {
        const browser = await launch(browserName);
        try {
          const stopping = runOnPage(browser, 'the test begun', async (page) => {
            browser.process().kill('SIGKILL');
            await c.then(page);
          }, {});
          await assert.rejects(stopping, { message: 'the browser stopped during "the test begun"' });
        } finally {
          await closeBrowser(browser);
        }
      });
    }
    const name = 'a test that never ends fails by its name when its time is up';
    if (wanted(browserName, name)) {
      it(name, { timeout: 60000 }, async () => {
        const browser = await launch(browserName);
        try {
          const waiting = runOnPage(browser, 'the test begun', () => new Promise(() => {}), {}, undefined, 2000);
          await assert.rejects(waiting, { message: '"the test begun" did not end within 2 s' });
          assert.ok(browser.connected, 'the browser still there');
        } finally {
          await closeBrowser(browser);
        }
      });
    }
  });
}
