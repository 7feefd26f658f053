// The folder for a web server (dist/lumarek-<version>-web/): its manifest, its icons,
// its service worker and the page working offline after the first visit, served by a
// server of the test's own on the loopback address alone.
// Run by run.mjs in each browser, through browsers.mjs.

import fs from 'node:fs';
import path from 'node:path';

import { browserTests, pagePath } from './browsers.mjs';
import { kNumber, same, sel, settle, state } from './pupil.mjs';
import { serve } from './serve.mjs';

const test = browserTests(import.meta.url);
// The folder for a web server, served from this machine's loopback address alone.
const hostedFolder = pagePath.replace(/\.html$/, '-web');
const version = path.basename(pagePath).replace(/^lumarek-/, '').replace(/\.html$/, '');

// A PNG file's width and height, from its header.
function pngSize(file) {
  const b = fs.readFileSync(file);
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}

test('the hosted folder: its manifest valid, its service worker installed, the page working offline', async (page, ctx) => {
  const manifest = JSON.parse(fs.readFileSync(path.join(hostedFolder, 'manifest.webmanifest'), 'utf8'));
  same([manifest.name, manifest.short_name, manifest.start_url, manifest.scope, manifest.display, manifest.lang],
    ['Lumarek', 'Lumarek', './', './', 'standalone', 'pl'], 'the manifest');
  same(manifest.icons.map((i) => i.sizes), ['192x192', '512x512'], 'the icons named');
  for (const icon of manifest.icons) same(pngSize(path.join(hostedFolder, icon.src)).join('x'), icon.sizes, icon.src);
  const server = await serve(hostedFolder);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const p = await ctx.browser.newPage();
  const requests = [];
  p.on('request', (r) => requests.push(r.url()));
  try {
    await p.goto(base);
    await p.waitForSelector('html[data-ready="1"]', { timeout: 10000 });
    await p.evaluate(() => navigator.serviceWorker.ready);
    await p.reload();
    await p.waitForSelector('html[data-ready="1"]', { timeout: 10000 });
    same(await p.evaluate(() => !!navigator.serviceWorker.controller), true, 'the page under its service worker');
    const cached = await p.evaluate(async () => {
      const names = await caches.keys();
      const files = [];
      for (const n of names) for (const r of await (await caches.open(n)).keys()) files.push(new URL(r.url).pathname);
      return [names, files.sort()];
    });
    same(cached, [['lumarek-' + version], ['/', '/icon-192.png', '/icon-512.png', '/index.html', '/manifest.webmanifest']],
      'what is stored: the folder\'s own files');
    same(requests.filter((u) => !u.startsWith(base) && !u.startsWith('data:')), [], 'requests elsewhere');
    // The folder is the policy's default for the manifest's sake: a script still fetches nothing there.
    same(await p.evaluate(() => fetch('manifest.webmanifest').then(() => 'fetched', () => 'refused')), 'refused',
      'a script\'s fetch of the folder\'s own file');
    // With the server gone, the page comes from its service worker alone.
    await new Promise((r) => server.close(r));
    await p.reload();
    await p.waitForSelector('html[data-ready="1"]', { timeout: 10000 });
    await p.click(sel('BitBtn1'));
    await settle(p);
    same((await state(p)).number[1], kNumber + 1, 'a round offline');
  } finally {
    server.close();
    await p.close();
  }
});

test('the hosted folder: its manifest as the browser reads it', async (page, ctx) => {
  const server = await serve(hostedFolder);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const p = await ctx.browser.newPage();
  try {
    await p.goto(base);
    await p.waitForSelector('html[data-ready="1"]', { timeout: 10000 });
    const cdp = await p.createCDPSession();
    const parsed = await cdp.send('Page.getAppManifest');
    same([parsed.url, parsed.errors], [base + 'manifest.webmanifest', []], 'the manifest as the browser reads it');
  } finally {
    server.close();
    await p.close();
  }
}, { only: 'chromium', needs: 'the manifest read' });

test.run();
