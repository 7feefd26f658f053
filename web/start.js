// Lumarek in the browser: what runs first. The page carries its main window drawn
// when the page was made; this puts it in its place before the first paint, and
// runs the front end (lumarek.js), which builds the window anew, working, once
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

  // The whole window at its own pixel sizes, in the middle, where it fits; on a
  // smaller screen, or with texts larger than the window's, the same controls in
  // one column (the page's style sheet, under "reflow"). Says whether the window
  // is in one column.
  function place() {
    const w = parseInt(stage.style.width, 10), h = parseInt(stage.style.height, 10);
    // The window's size, read without waiting for a layout of the page.
    const sw = window.innerWidth, sh = window.innerHeight;
    const reflow = sw < w || sh < h || textGrown();
    document.documentElement.classList.toggle('reflow', reflow);
    if (reflow) {
      stage.style.transform = '';
      stage.style.left = stage.style.top = '';
    } else {
      stage.style.transform = 'scale(1)';
      stage.style.left = Math.max(0, Math.floor((sw - w) / 2)) + 'px';
      stage.style.top = Math.max(0, Math.floor((sh - h) / 2)) + 'px';
    }
    stage.dataset.scale = '1';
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
