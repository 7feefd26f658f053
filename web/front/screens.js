// The window on screens of every size: scaled on a board, in one column on a phone, its
// pictures and gauge drawn again for the pixels there, the panel's labels fitted to the
// faces the browser has, and full screen from the margin round the window.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Gives front.watchScreen, front.fit, front.fitLabelsOnScreen, front.windowScale,
// front.flowOrder, front.flowColumn and front.makeFullScreen. Takes front.drawGauge
// (controls.js).

const { main } = front;

let reflowed = false; // the window in one column
let measured = false; // the labels fitted to the faces the browser has (fitLabelsOnScreen)
let scaled = 1; // the window's scale on a screen larger than it (start.js)
let density = 0; // the device pixels a pixel of the window the gauge is drawn for

// The answer buttons' band in the window and their columns, from the table: the
// reflowed page shows what stands above the band, then the answers in their columns,
// then the rest.
let band = null;
function answerBand() {
  if (band) return band;
  const answers = front.table.mainControls.filter(function (c) { return c.kind === 'AnswerButton'; });
  band = {
    columns: Array.from(new Set(answers.map(function (c) { return c.left; }))).sort(function (a, b) { return a - b; }),
    top: Math.min.apply(null, answers.map(function (c) { return c.top; })),
    bottom: Math.max.apply(null, answers.map(function (c) { return c.top + c.height; })),
  };
  return band;
}

// A control's place in the one column, from its top in the window.
front.flowOrder = function (control, top) {
  if (control.kind === 'AnswerButton') return top;
  return top < answerBand().top ? top : top + answerBand().bottom;
};

// An answer button's column in the one column's grid.
front.flowColumn = function (control) {
  return answerBand().columns.indexOf(control.left) + 1;
};

// The window follows the page's size, and the device's pixel ratio.
front.watchScreen = function () {
  window.addEventListener('resize', fit);
  watchDensity();
};

// The device's pixel ratio changes without a resize (the window moved to another screen).
function watchDensity() {
  if (!window.matchMedia) return;
  window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
    .addEventListener('change', function () { fit(); watchDensity(); }, { once: true });
}

// A label or a check box of the panel whose face is wider than the one the layout
// was measured with is drawn smaller, so that it ends before the next text on its
// line and inside the panel.
function fitLabels() {
  if (reflowed) return;
  const table = front.table;
  const scale = Number(front.stage.dataset.scale) || 1;
  const labels = [];
  table.mainControls.forEach(function (control) {
    if (control.kind !== 'Label' && control.kind !== 'CheckBox') return;
    const parent = table.mainControls.find(function (p) { return p.name === control.parent; });
    if (!parent || parent.kind !== 'Panel') return;
    const el = control.kind === 'CheckBox' ? main[control.name].lumarekOuter : main[control.name];
    el.style.fontSize = control.font.pixels + 'px';
    let room = parent.width - 2 - control.left;
    table.mainControls.forEach(function (other) {
      if (other === control || other.parent !== control.parent || other.left <= control.left) return;
      if (other.kind !== 'Label' || other.top !== control.top) return;
      room = Math.min(room, other.left - control.left);
    });
    labels.push({ control: control, el: el, room: room });
  });
  // One layout for all of them; only a label that runs over is measured again.
  const widths = labels.map(function (l) { return l.el.getBoundingClientRect().width / scale; });
  labels.forEach(function (l, i) {
    const el = l.el, room = l.room;
    const width = function () { return el.getBoundingClientRect().width / scale; };
    if (widths[i] <= room) return;
    let pixels = Math.floor(l.control.font.pixels * room / widths[i] * 10) / 10;
    el.style.fontSize = pixels + 'px';
    // Hinting does not shrink a text in proportion: a tenth of a pixel more at a time.
    for (let k = 0; k < 20 && width() > room; ++k) {
      pixels -= 0.1;
      el.style.fontSize = pixels.toFixed(1) + 'px';
    }
  });
}

// The labels measured once the window is on the screen, and again once the fonts are in.
front.fitLabelsOnScreen = function () {
  measured = true;
  fitLabels();
  if (document.fonts && document.fonts.ready) document.fonts.ready.then(fitLabels);
};

// The window in its place (start.js); what it draws itself redrawn when the
// window goes into one column or out of it.
function fit() {
  const stage = front.stage;
  const reflow = window.LUMAREK_PLACE();
  const changed = reflow !== reflowed;
  const scale = Number(stage.dataset.scale) || 1;
  reflowed = reflow;
  scaled = scale;
  if (changed || scale * (window.devicePixelRatio || 1) !== density) {
    density = scale * (window.devicePixelRatio || 1);
    front.drawGauge();
    stage.querySelectorAll('img[data-picture]').forEach(front.densities);
  }
  if (changed && measured) fitLabels();
}
front.fit = fit;

front.windowScale = function () { return scaled; };

// --- full screen, from the free margin round the window on a screen larger than it

// The page's own control, after the window's in the page and so in the Tab order; none
// where the browser cannot show an element full screen. Esc leaves full screen, as the
// browser has it, and is no key of the program's.
front.makeFullScreen = function () {
  const root = document.documentElement;
  if (!document.fullscreenEnabled || !root.requestFullscreen) return null;
  const el = document.createElement('button');
  el.type = 'button';
  el.className = 'button full';
  const caption = function () {
    el.textContent = document.fullscreenElement ? 'Zamknij pełny ekran' : 'Pełny ekran';
  };
  caption();
  el.addEventListener('click', function () {
    if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    else root.requestFullscreen().catch(function () {});
  });
  // The Esc that left full screen may come to the page just after.
  let left = -Infinity;
  document.addEventListener('fullscreenchange', function () {
    if (!document.fullscreenElement) left = performance.now();
    caption();
  });
  window.addEventListener('keydown', function (e) {
    if (e.key !== 'Escape' || (!document.fullscreenElement && performance.now() - left > 500)) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
  }, true);
  return el;
};
