// The program: its WebAssembly decoded and its script run, the window set up once it is
// ready, and the window's clicks forwarded to it one at a time. Last of the parts: it
// builds the window as it is joined, and gives the page's Module (front.module).
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Gives front.clicked and front.module. Takes front.build, front.show and
// front.answerButtons (window.js), front.countValueOf (count.js), front.takePreset
// (teacher.js), front.drawGauge (controls.js), front.announce (access.js),
// front.dialogsOpen, front.dialogClosed and front.showAbout (dialogs.js).

const { call: c, main, ui } = front;

// The page carries its window drawn when the page was made, and runs this once
// that is on the screen (start.js): the window is built anew, working, in its
// place, and the program started. The clicks wait for the program.
let ready = false;
let busy = false;
let started = false; // the program's script begun (below)

front.clicked = async function (name) {
  if (!ready || busy || front.dialogsOpen() > 0) return;
  if (name === 'Button1') { front.showAbout(); return; }
  // START takes the focus from the count field, as a click on it does on the desktop.
  if (name === 'BitBtn1') main.BitBtn1.focus();
  busy = true;
  front.dialogClosed();
  try {
    await c('lmk_click', null, ['string'], [name], { async: true });
  } finally {
    busy = false;
  }
  front.announce();
  // After a message the focus goes on: to START on the panel, to the first answer in a round.
  if (front.dialogClosed()) {
    const next = main.Panel1.lumarekOuter.style.display === 'none'
      ? front.answerButtons().find(function (el) { return el.lumarekOuter.style.display !== 'none'; })
      : main.BitBtn1;
    if (next) { next.focus({ preventScroll: false }); return; }
  }
  // A hidden control loses the focus to the window itself, from which Tab starts again at the top.
  const focused = document.activeElement;
  const hidden = !focused || focused === document.body ||
    (focused.checkVisibility ? !focused.checkVisibility() : focused.offsetParent === null);
  if (hidden) front.app.focus({ preventScroll: true });
};

// The program's WebAssembly, carried in the page as text, is decoded here
// (nothing is fetched), and its script run (start.js).
function startEngine() {
  if (started) return;
  started = true;
  const wasm = document.getElementById('lumarek-wasm');
  const text = atob(wasm.textContent);
  wasm.remove();
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  front.module.wasmBinary = bytes;
  window.LUMAREK_RUN('lumarek-engine');
}

front.module = {
  ui: ui,
  onRuntimeInitialized: function () {
    if (!front.app) front.build();
    const count = main.SpinEdit1;
    count.setAttribute('aria-valuemin', String(c('lmk_count_minimum', 'number', [], [])));
    count.setAttribute('aria-valuemax', String(c('lmk_count_maximum', 'number', [], [])));
    c('lmk_create', null, [], []);
    front.takePreset();
    count.setAttribute('aria-valuenow', String(front.countValueOf(count.value)));
    front.show();
    front.drawGauge();
    const app = front.app;
    // A window drawn for a page being made stays there asleep until the page has its own.
    if (window.LUMAREK_PREDRAW) {
      app.setAttribute('inert', '');
      // What the fields hold goes into the page written out, which keeps attributes only.
      app.querySelectorAll('input').forEach(function (el) {
        if (el.type === 'checkbox') el.toggleAttribute('checked', el.checked);
        else el.setAttribute('value', el.value);
      });
      document.documentElement.dataset.ready = '1';
      return;
    }
    ready = true;
    // The focus starts in the count field, or on START when the teacher locked it.
    (count.disabled ? main.BitBtn1 : count).focus();
    document.documentElement.dataset.ready = '1';
    // The program's code for a round made ready before the pupil's first START,
    // unless the pupil is there first.
    setTimeout(function () { if (!busy && front.dialogsOpen() === 0) c('lmk_rehearse', null, [], []); }, 0);
  },
};

if (document.getElementById('lumarek-layout')) front.build();
setTimeout(startEngine, 0);
