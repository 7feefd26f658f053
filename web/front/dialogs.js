// The dialogs over the main window: the message box, the error report and the About
// window, each modal, with the window behind them out of reach while one is open.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Gives front.dialogsOpen, front.dialogClosed, front.showAbout, and the program's
// ui.showMessage and ui.showReport. Takes front.makeLabel and front.makeButton
// (controls.js).

const { main, ui, place, applyFont } = front;

let openDialogs = 0;
let messageClosed = false; // a message or a report closed since front.dialogClosed last asked

// How many dialogs are open.
front.dialogsOpen = function () { return openDialogs; };

// Whether a message or a report closed since the last time this was asked.
front.dialogClosed = function () {
  const was = messageClosed;
  messageClosed = false;
  return was;
};

// A window of its own over the main window: caption bar, close box and client area.
function dialogFrame(role, caption, width, height) {
  const app = front.app;
  const layer = document.createElement('div');
  layer.className = 'layer';
  const frame = document.createElement('div');
  frame.className = 'frame';
  frame.setAttribute('role', role);
  frame.setAttribute('aria-modal', 'true');
  const id = 'lmk-dialog-' + (++openDialogs) + '-' + Date.now();
  const bar = document.createElement('div');
  bar.className = 'caption';
  const title = document.createElement('span');
  title.id = id + '-caption';
  title.textContent = caption;
  bar.appendChild(title);
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'close';
  close.tabIndex = -1;
  close.setAttribute('aria-hidden', 'true');
  close.textContent = '\u00D7';
  bar.appendChild(close);
  frame.setAttribute('aria-labelledby', title.id);
  const client = document.createElement('div');
  client.className = 'client';
  if (width) client.style.width = width + 'px';
  if (height) client.style.height = height + 'px';
  frame.appendChild(bar);
  frame.appendChild(client);
  layer.appendChild(frame);
  app.inert = true;
  app.setAttribute('aria-hidden', 'true');
  front.stage.appendChild(layer);
  const done = function () {
    layer.remove();
    if (--openDialogs === 0) {
      app.inert = false;
      app.removeAttribute('aria-hidden');
    }
  };
  return { layer: layer, frame: frame, client: client, close: close, id: id, done: done };
}

function centre(d) {
  const w = front.table.main.width, h = front.table.main.height;
  d.frame.style.left = Math.max(0, Math.floor((w - d.frame.offsetWidth) / 2)) + 'px';
  d.frame.style.top = Math.max(0, Math.floor((h - d.frame.offsetHeight) / 2)) + 'px';
}

function messageText(d, text, icon) {
  const body = document.createElement('div');
  body.className = 'message';
  if (icon) {
    const stop = document.createElement('div');
    stop.className = 'stop';
    stop.setAttribute('aria-hidden', 'true');
    body.appendChild(stop);
  }
  const lines = document.createElement('div');
  lines.className = 'lines';
  lines.id = d.id + '-text';
  text.split('\r').forEach(function (line) {
    const p = document.createElement('div');
    p.textContent = line;
    lines.appendChild(p);
  });
  body.appendChild(lines);
  d.client.appendChild(body);
  d.frame.setAttribute('aria-describedby', lines.id);
}

function dialogButtons(d, captions) {
  const row = document.createElement('div');
  row.className = 'buttons';
  const buttons = captions.map(function (caption) {
    const b = document.createElement('button');
    b.type = 'button';
    b.className = 'button';
    b.textContent = caption;
    row.appendChild(b);
    return b;
  });
  d.client.appendChild(row);
  return buttons;
}

// A message box captioned "Komunikat": OK, or OK and Cancel; resolves to 1 for OK.
ui.showMessage = function (text, okCancel) {
  return new Promise(function (resolve) {
    const d = dialogFrame('alertdialog', 'Komunikat');
    d.frame.dataset.dialog = 'message';
    messageText(d, text, false);
    const buttons = dialogButtons(d, okCancel ? ['OK', 'Anuluj'] : ['OK']);
    const finish = function (result) { d.done(); messageClosed = true; resolve(result); };
    buttons[0].addEventListener('click', function () { finish(1); });
    if (okCancel) buttons[1].addEventListener('click', function () { finish(0); });
    const escape = function () { finish(okCancel ? 0 : 1); };
    d.close.addEventListener('click', escape);
    d.frame.addEventListener('keydown', function (e) {
      if (e.key === 'Escape') { e.preventDefault(); escape(); }
    });
    centre(d);
    buttons[0].focus();
  });
};

// The standard error report: the program's title as caption, a stop sign, OK.
ui.showReport = function (caption, text) {
  return new Promise(function (resolve) {
    const d = dialogFrame('alertdialog', caption);
    d.frame.dataset.dialog = 'report';
    messageText(d, text, true);
    const ok = dialogButtons(d, ['OK'])[0];
    const finish = function () { d.done(); messageClosed = true; resolve(); };
    ok.addEventListener('click', finish);
    d.close.addEventListener('click', finish);
    d.frame.addEventListener('keydown', function (e) {
      if (e.key === 'Escape') { e.preventDefault(); finish(); }
    });
    centre(d);
    ok.focus();
  });
};

// The About window, modal; OK (a click, Enter or Space) or the close box close it, Esc does
// nothing. Its two links are in the Tab order, before OK, and open by a click or Enter.
front.showAbout = function () {
  const table = front.table;
  const d = dialogFrame('dialog', table.about.caption, table.about.width, table.about.height);
  d.frame.dataset.dialog = 'about';
  d.frame.dataset.name = table.about.name;
  d.client.classList.add('about');
  let ok = null;
  table.aboutControls.forEach(function (control) {
    let el;
    if (control.kind === 'Label') {
      el = front.makeLabel(control, control.stacking);
    } else if (control.kind === 'Link') {
      el = document.createElement('a');
      el.className = 'label link';
      el.textContent = control.text;
      el.href = table.links[control.name];
      if (el.href.indexOf('mailto:') !== 0) {
        el.target = '_blank';
        el.rel = 'noopener noreferrer';
      }
      applyFont(el, control.font);
      el.style.color = control.colour;
      place(el, control, control.stacking);
    } else if (control.kind === 'Button') {
      el = front.makeButton(control, 1000 + control.stacking);
      ok = el;
    } else {
      return;
    }
    el.dataset.name = control.name;
    d.client.appendChild(el);
  });
  const finish = function () { d.done(); main.Button1.focus(); };
  ok.addEventListener('click', finish);
  d.close.addEventListener('click', finish);
  // The About window's client area at its own place on the screen, relative to the main window's.
  d.frame.style.left = (table.about.left - table.main.left - d.frame.clientLeft - d.client.offsetLeft) + 'px';
  d.frame.style.top = (table.about.top - table.main.top - d.frame.clientTop - d.client.offsetTop) + 'px';
  ok.focus();
};
