// Lumarek in the browser: what runs first. The page carries its main window drawn
// when the page was made; this puts it in its place before the first paint, and
// runs the front end (web/front/), which builds the window anew, working, once
// the drawn one is on the screen.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
'use strict';

(function () {
  const stage = document.getElementById('stage');

  // A text of 10 px as the browser draws it: larger where the reader zoomed the text
  // alone or set a larger smallest text, and then the window's texts no longer fit
  // the places of its table.
  const probe = document.createElement('span');
  probe.setAttribute('aria-hidden', 'true');
  probe.style.cssText = 'position: absolute; visibility: hidden; font-size: 10px';
  document.body.appendChild(probe);
  function textGrown() {
    return parseFloat(getComputedStyle(probe).fontSize) > 10.5;
  }

  // The free margin round the window on a screen larger than it, in the window's
  // pixels: the page's own controls (full screen) stand there.
  const kMargin = 16;

  // The whole window in the middle, where it fits: at its own pixel sizes up to a
  // screen as large as the window and its margin, and on a larger one scaled alike
  // both ways, as large as it fits whole with its margin, every place and size the
  // table's times the scale. On a smaller screen, or with texts larger than the
  // window's, the same controls in one column (the page's style sheet, under
  // "reflow"). Says whether the window is in one column; the scale goes into the
  // stage's data-scale.
  function place() {
    const w = parseInt(stage.style.width, 10), h = parseInt(stage.style.height, 10);
    // The window's size, read without waiting for a layout of the page.
    const sw = window.innerWidth, sh = window.innerHeight;
    const reflow = sw < w || sh < h || textGrown();
    const scale = reflow ? 1 : Math.max(1, Math.min(sw / (w + 2 * kMargin), sh / (h + 2 * kMargin)));
    document.documentElement.classList.toggle('reflow', reflow);
    // Room for the page's own controls beneath the window.
    document.documentElement.classList.toggle('margin', !reflow && sw >= w + 2 * kMargin && sh >= h + 2 * kMargin);
    document.documentElement.style.setProperty('--scale', String(scale));
    if (reflow) {
      stage.style.transform = '';
      stage.style.left = stage.style.top = '';
    } else {
      stage.style.transform = 'scale(' + scale + ')';
      stage.style.left = Math.max(0, Math.floor((sw - w * scale) / 2)) + 'px';
      stage.style.top = Math.max(0, Math.floor((sh - h * scale) / 2)) + 'px';
    }
    stage.dataset.scale = String(scale);
    return reflow;
  }
  window.LUMAREK_PLACE = place;

  // Runs a script the page carries as text, by its holder's id; the holder goes.
  function run(id) {
    const holder = document.getElementById(id);
    const script = document.createElement('script');
    script.textContent = holder.textContent;
    holder.remove();
    document.body.appendChild(script);
  }
  window.LUMAREK_RUN = run;

  let ran = false;
  function runFrontEnd() {
    if (ran) return;
    // The front end and the program come after this in the page: all of it read first.
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', runFrontEnd);
      return;
    }
    ran = true;
    run('lumarek-frontend');
  }

  // Drawing the window for a page being made: at once.
  if (window.LUMAREK_PREDRAW) {
    runFrontEnd();
    return;
  }
  place();
  window.addEventListener('resize', place);
  let watching = false;
  try {
    const watch = new PerformanceObserver(function (list) {
      if (!list.getEntriesByName('first-contentful-paint').length) return;
      watch.disconnect();
      setTimeout(runFrontEnd, 0);
    });
    watch.observe({ type: 'paint', buffered: true });
    watching = true;
  } catch (e) { /* a browser that does not tell its paints */ }
  if (!watching) requestAnimationFrame(function () { setTimeout(runFrontEnd, 0); });
  // A page opened behind another tab paints nothing: it starts all the same.
  setTimeout(runFrontEnd, 500);
})();
