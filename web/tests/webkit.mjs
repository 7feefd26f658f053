// WebKit for the page's tests: WebKitGTK's MiniBrowser in automation mode on an X display
// of its own (Xvfb, there being no headless MiniBrowser), with its WebDriver server bound
// to it by --target, every port one chosen here, driven through selenium-webdriver over
// classic WebDriver. What the area files call of a puppeteer page is answered here in
// WebDriver's terms, so that one test runs alike in all three engines:
//   - a page is a window of its own; every command first makes it the current one;
//   - evaluate, $eval and $$eval run as WebDriver scripts (a promise is waited for);
//   - clicks, taps and keys go through WebDriver's actions (a tap arrives as a mouse
//     click: WebKitGTK's driver has no touch);
//   - errors the page reports and the addresses it requests are collected in the page by
//     listeners set up once the page has loaded, and handed over with every script's
//     answer (an error before the page is ready shows as a page that never gets ready).

import { spawn } from 'node:child_process';
import { EventEmitter } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { Builder, By, Key, until } from 'selenium-webdriver';

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// The narrowest the browser's window becomes (its toolbar's width), in CSS pixels.
export const kWebKitNarrowest = 447;

// A port of this machine's loopback address that nothing listens on now.
function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// A process in a group of its own (so that its children go with it), its output kept.
function start(command, args, env) {
  const child = spawn(command, args, { env, detached: true, stdio: ['ignore', 'pipe', 'pipe', 'pipe'] });
  running.add(child);
  child.once('exit', () => running.delete(child));
  child.lumarekOutput = '';
  for (const s of [child.stdout, child.stderr]) s.on('data', (d) => { child.lumarekOutput = (child.lumarekOutput + d).slice(-4000); });
  return child;
}

// What is still running of WebKit when this process ends goes with it.
const running = new Set();
process.on('exit', () => { for (const c of running) stop(c); });

function stop(child) {
  if (child && child.exitCode === null && child.signalCode === null) {
    try { process.kill(-child.pid, 'SIGKILL'); } catch { /* gone already */ }
  }
}

// Puppeteer's names of the keys the tests press, in WebDriver's.
const kKeys = {
  Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT,
  ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
  Backspace: Key.BACK_SPACE, Delete: Key.DELETE, Home: Key.HOME, End: Key.END, Space: ' ',
};
const webDriverKey = (name) => {
  if (kKeys[name] !== undefined) return kKeys[name];
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver key for "${name}"`);
};

// What a script of a test runs inside: the page's own function, then what the page has
// reported since the last script.
const kWrapped = `
  const [source, args] = [arguments[0], Array.prototype.slice.call(arguments, 1)];
  const fn = (0, eval)('(' + source + ')');
  const drain = () => {
    const log = window.lumarekLog || { errors: [], seen: 0 };
    const entries = performance.getEntriesByType('resource');
    const requests = entries.slice(log.seen).map((e) => e.name);
    log.seen = entries.length;
    const errors = log.errors.splice(0);
    return { errors, requests };
  };
  return Promise.resolve().then(() => fn(...args)).then((value) => ({ value, log: drain() }));
`;

const kListen = `
  if (!window.lumarekLog) {
    const log = window.lumarekLog = { errors: [], seen: 0 };
    window.addEventListener('error', (e) => log.errors.push(String(e.message)));
    window.addEventListener('unhandledrejection', (e) => log.errors.push(String(e.reason && e.reason.message || e.reason)));
  }
`;

class Page extends EventEmitter {
  constructor(browser, handle) {
    super();
    this.browser = browser;
    this.handle = handle;
    this.viewport = null;
    this.lastUrl = 'about:blank';
    this.keyboard = {
      down: (k) => this.actions((a) => a.keyDown(webDriverKey(k))),
      up: (k) => this.actions((a) => a.keyUp(webDriverKey(k))),
      press: (k) => this.actions((a) => a.keyDown(webDriverKey(k)).keyUp(webDriverKey(k))),
      type: async (text) => { for (const ch of text) await this.keyboard.press(ch); },
    };
  }

  async driver() {
    const b = this.browser;
    if (b.current !== this.handle) {
      await b.driver.switchTo().window(this.handle);
      b.current = this.handle;
    }
    return b.driver;
  }

  // Runs the function whose source is given, with its arguments.
  async run(source, ...args) {
    const d = await this.driver();
    const { value, log } = await d.executeScript(kWrapped, source, ...args);
    for (const e of log.errors) this.emit('pageerror', new Error(e));
    for (const u of log.requests) this.emit('request', { url: () => u });
    return value;
  }

  // A function with its arguments, or a script's text (whose last value is the answer).
  evaluate(fn, ...args) {
    return this.run(typeof fn === 'function' ? fn.toString() : `() => (0, eval)(${JSON.stringify(fn)})`, ...args);
  }

  // Waits until the function, run in the page with its arguments, gives a true value.
  async waitForFunction(fn, { timeout = 30000, polling = 50 } = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waited ${timeout} ms in vain for ${fn}`);
      await new Promise((resolve) => { setTimeout(resolve, polling); });
    }
  }

  $eval(selector, fn, ...args) {
    return this.run(`(s, f, ...a) => {
      const el = document.querySelector(s);
      if (!el) throw new Error('no element matches ' + s);
      return (0, eval)('(' + f + ')')(el, ...a);
    }`, selector, fn.toString(), ...args);
  }

  $$eval(selector, fn, ...args) {
    return this.run('(s, f, ...a) => (0, eval)(\'(\' + f + \')\')([...document.querySelectorAll(s)], ...a)',
      selector, fn.toString(), ...args);
  }

  async $(selector) {
    const found = await (await this.driver()).findElements(By.css(selector));
    return found[0] || null;
  }

  async actions(build) {
    const d = await this.driver();
    await build(d.actions()).perform();
  }

  // A click where a pupil's pointer would land: WebDriver's own, on the middle of the element's
  // visible part, scrolled into view.
  async click(selector) {
    await (await (await this.driver()).findElement(By.css(selector))).click();
  }

  tap(selector) { return this.click(selector); }

  focus(selector) { return this.$eval(selector, (el) => el.focus()); }

  // The viewport as asked for: the window's size less what the browser takes around the page.
  async setViewport(viewport) {
    this.viewport = viewport;
    const d = await this.driver();
    let { width, height } = viewport;
    for (let i = 0; i < 5; ++i) {
      await d.manage().window().setRect({ width, height });
      // The page learns of its new size a moment after the window has it.
      let w, h, before = '';
      for (let t = 0; t < 20; ++t) {
        [w, h] = await d.executeScript('return [innerWidth, innerHeight]');
        if (w === viewport.width && h === viewport.height) return;
        if (`${w} ${h}` === before) break;
        before = `${w} ${h}`;
        await new Promise((r) => setTimeout(r, 100));
      }
      width += viewport.width - w;
      height += viewport.height - h;
    }
    throw new Error(`WebKit's viewport did not come to ${viewport.width} × ${viewport.height}`);
  }

  async goto(url) {
    const d = await this.driver();
    await d.get(url);
    // Page.url() is read without waiting in the tests: the address is kept as it changes.
    this.lastUrl = await d.getCurrentUrl();
    await this.listen();
  }

  async reload() {
    await (await this.driver()).navigate().refresh();
    await this.listen();
  }

  drain() { return this.run('() => null'); }

  listen() { return this.run(`() => { ${kListen} }`); }

  async waitForSelector(selector, { timeout = 30000 } = {}) {
    const d = await this.driver();
    await d.wait(until.elementLocated(By.css(selector)), timeout);
    await this.listen();
  }

  async title() { return (await this.driver()).getTitle(); }

  url() { return this.lastUrl; }

  async screenshot({ path: file, encoding } = {}) {
    const data = await (await this.driver()).takeScreenshot();
    if (file) fs.writeFileSync(file, Buffer.from(data, 'base64'));
    return encoding === 'base64' ? data : Buffer.from(data, 'base64');
  }

  bringToFront() { return this.driver(); }

  async close() {
    const b = this.browser;
    if (this.closed) return;
    this.closed = true;
    b.pagesOpen.delete(this);
    const d = await this.driver();
    await d.close();
    // WebDriver opens a window only from one still open: the browser's first, kept for that.
    await d.switchTo().window(b.spare);
    b.current = b.spare;
  }
}

class WebKitBrowser extends EventEmitter {
  constructor() {
    super();
    this.pagesOpen = new Set();
    this.current = null;
    this.connected = false;
  }

  async newPage() {
    const d = this.driver;
    await d.switchTo().newWindow('window');
    const page = new Page(this, await d.getWindowHandle());
    this.current = page.handle;
    this.pagesOpen.add(page);
    await page.setViewport({ width: 800, height: 600 });
    return page;
  }

  async pages() {
    const handles = await this.driver.getAllWindowHandles();
    return handles.filter((h) => h !== this.spare);
  }

  // The first window opened after now whose address `pred` takes, as puppeteer's target.
  async waitForTarget(pred, { timeout = 30000 } = {}) {
    const d = this.driver;
    const known = new Set(await d.getAllWindowHandles());
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      for (const h of await d.getAllWindowHandles()) {
        if (known.has(h)) continue;
        await d.switchTo().window(h);
        this.current = h;
        const url = await d.getCurrentUrl();
        if (url === 'about:blank') continue;
        known.add(h);
        const page = new Page(this, h);
        page.lastUrl = url;
        this.pagesOpen.add(page);
        const target = { url: () => url, page: async () => page };
        if (pred(target)) return target;
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error('no such window opened in time');
  }

  process() { return this.miniBrowser; }

  async close() {
    this.connected = false;
    try { await this.driver?.quit(); } catch { /* the browser has gone already */ }
    for (const c of [this.webDriver, this.miniBrowser, this.xvfb]) stop(c);
  }
}

// WebKit started: a display of its own, the browser with the inspector's port chosen here,
// its WebDriver server on another, and a session.
export async function launchWebKit(profile, env) {
  const b = new WebKitBrowser();
  try {
    b.xvfb = start('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], env);
    const display = await new Promise((resolve, reject) => {
      let got = '';
      b.xvfb.stdio[3].on('data', (d) => {
        got += d;
        if (got.includes('\n')) resolve(got.trim());
      });
      b.xvfb.once('exit', () => reject(new Error(`Xvfb stopped: ${b.xvfb.lumarekOutput}`)));
    });
    const inspector = await freePort();
    // A home of its own: the browser keeps nothing of one test run for the next.
    const home = {
      HOME: profile, XDG_CONFIG_HOME: path.join(profile, 'config'), XDG_CACHE_HOME: path.join(profile, 'cache'),
      XDG_DATA_HOME: path.join(profile, 'data'), XDG_RUNTIME_DIR: profile,
    };
    // The page drawn by Skia on the processor: a virtual X server has no graphics card, and
    // drawing through its software OpenGL took twice the processor time.
    b.miniBrowser = start(kMiniBrowser, ['--automation'], {
      ...env, ...home, DISPLAY: ':' + display, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspector}`,
      WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1',
    });
    const port = await freePort();
    b.webDriver = start('WebKitWebDriver', [`--port=${port}`, `--target=127.0.0.1:${inspector}`], env);
    // The browser or its driver gone, the rest goes too.
    for (const c of [b.miniBrowser, b.webDriver]) {
      c.once('exit', () => {
        for (const other of [b.webDriver, b.miniBrowser, b.xvfb]) stop(other);
        if (!b.connected) return;
        b.connected = false;
        b.emit('disconnected');
      });
    }
    // The browser listens on its port a moment after it has started.
    const end = Date.now() + 20000;
    for (;;) {
      try {
        b.driver = await new Builder().usingServer(`http://127.0.0.1:${port}/`)
          .withCapabilities({ browserName: 'MiniBrowser' }).build();
        break;
      } catch (e) {
        if (Date.now() > end) throw new Error(`no WebDriver session with WebKit: ${e.message}\n${b.miniBrowser.lumarekOutput}`);
        await new Promise((r) => setTimeout(r, 200));
      }
    }
    b.spare = await b.driver.getWindowHandle();
    b.current = b.spare;
    b.connected = true;
    return b;
  } catch (e) {
    await b.close();
    throw e;
  }
}
