// The main window built from the layout table and put on the screen in place of the one
// drawn into the page, and what the program calls to change its controls.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Gives front.build, front.show, front.answerButtons, and the program's ui.setText,
// ui.setVisible, ui.setEnabled, ui.setMarked, ui.setTop, ui.pageFile, ui.checked,
// ui.setChecked and ui.note; sets front.table, front.stage, front.screen and front.app.
// Takes front.makeControl (controls.js), front.arrange, front.cover, front.coverUnder,
// front.makeAnnouncer, front.questionChanged and front.release (access.js),
// front.watchScreen, front.fit, front.fitLabelsOnScreen, front.flowOrder,
// front.flowColumn and front.makeFullScreen (screens.js), and front.clicked (program.js).

const { call: c, main, ui, pictures } = front;

let announcer = null;

function findStage() {
  front.table = front.table || front.carried('lumarek-layout') || JSON.parse(c('lmk_layout', 'string', [], []));
  front.stage = document.getElementById('stage');
  front.screen = document.getElementById('screen');
  front.watchScreen();
}

// The pictures of a window drawn into the page beforehand, by name: their data
// are carried once, there.
function picturesDrawn() {
  front.stage.querySelectorAll('img[data-picture]').forEach(function (el) {
    if (pictures[el.dataset.picture]) return;
    const p = pictures[el.dataset.picture] = { x1: el.getAttribute('src') };
    // The drawn srcset's candidates, "address density" (the addresses hold no blanks).
    (el.getAttribute('srcset') || '').split(', ').forEach(function (candidate) {
      const parts = candidate.split(' ');
      const density = Math.round(parseFloat(parts[1]));
      if (density === 2 || density === 4) p['x' + density] = parts[0];
    });
  });
}

// Builds the main window; it goes into the stage at once, or, where the page
// carries the window drawn, in place of that once the program has set it up
// (show, below), so that the pupil sees no step between the two.
front.build = function () {
  findStage();
  picturesDrawn();
  const table = front.table, stage = front.stage;
  document.title = table.main.caption;
  const app = front.app = document.createElement('div');
  app.id = 'app';
  app.tabIndex = -1;
  app.style.width = table.main.width + 'px';
  app.style.height = table.main.height + 'px';
  stage.style.width = table.main.width + 'px';
  stage.style.height = table.main.height + 'px';

  const parents = {};
  parents[table.main.name] = app;
  const outers = {};
  table.mainControls.forEach(function (control) {
    const z = (control.windowed ? 1000 : 0) + control.stacking;
    const made = front.makeControl(control, z);
    if (!made) return;
    const outer = made.outer, el = made.control;
    if (control.kind === 'Panel') parents[control.name] = outer;
    el.dataset.name = control.name;
    el.lumarekControl = control;
    if (!control.enabled) el.disabled = true;
    outer.lumarekOuter = true;
    el.lumarekOuter = outer;
    if (!control.visible) outer.style.display = 'none';
    if (control.parent === table.main.name) outer.style.order = String(front.flowOrder(control, control.top));
    if (control.kind === 'AnswerButton') outer.style.gridColumn = String(front.flowColumn(control));
    main[control.name] = el;
    outers[control.name] = outer;
    // A check box's click reaches the program too, which answers the ones it handles.
    if (el.tagName === 'BUTTON' || control.kind === 'CheckBox') {
      el.addEventListener('click', function () { front.clicked(control.name); });
    }
  });
  front.arrange(parents, outers);
  front.cover(outers);
  announcer = front.makeAnnouncer();
  if (!document.getElementById('app')) show();
};

// The window built, on the screen in place of the one drawn into the page.
function show() {
  const stage = front.stage;
  if (front.app.parentNode === stage) return;
  front.screen.replaceChildren(stage, announcer);
  if (!window.LUMAREK_PREDRAW) {
    const full = front.makeFullScreen();
    if (full) front.screen.appendChild(full);
  }
  stage.replaceChildren(front.app);
  front.fit();
  // The labels measured once the window is on the screen, and again once the fonts
  // are in; not in a window drawn for a page being made, which keeps the table's sizes.
  if (window.LUMAREK_PREDRAW) return;
  front.fitLabelsOnScreen();
}
front.show = show;

// --- what the program calls (web/binding.cpp)

front.answerButtons = function () {
  return front.table.mainControls.filter(function (c) { return c.kind === 'AnswerButton'; })
    .map(function (c) { return main[c.name]; });
};

ui.setText = function (name, text) {
  const el = main[name];
  if (!el) return;
  el.textContent = text;
  if (name === 'Label8' || name === 'Label10') front.questionChanged();
};
ui.setVisible = function (name, visible) {
  const el = main[name];
  if (!el) return;
  if (!visible) front.release(el.lumarekOuter);
  el.lumarekOuter.style.display = visible ? '' : 'none';
  if (name === 'Panel1') front.coverUnder(visible);
};
ui.setEnabled = function (name, enabled) {
  const el = main[name];
  if (!el) return;
  if (!enabled) front.release(el);
  el.disabled = !enabled;
};
// The right answer's mark: the caption in bold and the button outlined just inside
// its edge, in the program's mark colour, and the description read with it.
ui.setMarked = function (name, marked) {
  const el = main[name];
  if (!el) return;
  const table = front.table;
  if (marked) {
    el.classList.add('marked');
    el.style.fontWeight = 'bold';
    el.style.color = table.colours.mark;
    el.style.boxShadow = 'inset 0 0 0 ' + table.mark.outline + 'px ' + table.colours.mark;
    el.setAttribute('aria-description', table.mark.description);
  } else {
    el.classList.remove('marked');
    el.style.fontWeight = el.lumarekControl.font.bold ? 'bold' : 'normal';
    el.style.color = '';
    el.style.boxShadow = '';
    el.removeAttribute('aria-description');
  }
};
ui.setTop = function (name, top) {
  const el = main[name];
  if (!el) return;
  el.lumarekOuter.style.top = top + 'px';
  el.lumarekOuter.style.order = String(front.flowOrder(el.lumarekControl, top));
};
// The page's file name, for the title of the error report.
ui.pageFile = function () {
  try {
    const parts = decodeURIComponent(window.location.pathname).split('/');
    return parts[parts.length - 1];
  } catch (e) {
    return '';
  }
};
ui.checked = function (name) { return !!(main[name] && main[name].checked); };
ui.setChecked = function (name, checked) {
  if (main[name]) main[name].checked = checked;
};
ui.note = function (lines) {
  lines.split('\n').forEach(function (line) { if (line) console.warn(line); });
};
