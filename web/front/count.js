// The count field: its arrows, and its keys, pastes, steps and correction on leaving it,
// each through the program's rules; a refused key beeps.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Gives front.makeSpinEdit, front.countValueOf, and the program's ui.countText and
// ui.setCount.

const { call: c, main, ui, place, applyFont } = front;

let audio = null; // the browser's sound, made at the first beep

function beep() {
  try {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    gain.gain.value = 0.05;
    tone.frequency.value = 880;
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.08);
  } catch (e) { /* a page without sound refuses silently */ }
}

front.makeSpinEdit = function (control, z) {
  const box = document.createElement('div');
  box.className = 'spin';
  place(box, control, z);
  const input = document.createElement('input');
  input.type = 'text';
  input.inputMode = 'numeric';
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('role', 'spinbutton');
  input.value = control.text;
  input.dataset.refused = '0';
  applyFont(input, control.font);
  box.appendChild(input);
  const arrows = document.createElement('div');
  arrows.className = 'arrows';
  arrows.setAttribute('aria-hidden', 'true');
  [['up', 1], ['down', -1]].forEach(function (a) {
    const arrow = document.createElement('div');
    arrow.className = 'arrow ' + a[0];
    arrow.dataset.arrow = a[0];
    arrow.addEventListener('mousedown', function (e) { e.preventDefault(); input.focus(); });
    arrow.addEventListener('click', function () { stepCount(input, a[1]); });
    arrows.appendChild(arrow);
  });
  box.appendChild(arrows);
  countRules(input);
  return { outer: box, control: input };
};

// The browser's decimal separator, asked once, when the count field first needs it.
let separator = null;
function decimalSeparator() {
  if (separator !== null) return separator;
  separator = '.';
  try {
    const part = new Intl.NumberFormat().formatToParts(1.5).find(function (p) { return p.type === 'decimal'; });
    if (part) separator = part.value;
  } catch (e) { /* the browser's default */ }
  return separator;
}

function refuse(input) {
  input.dataset.refused = String(Number(input.dataset.refused) + 1);
  beep();
}

function countValueOf(text) {
  return c('lmk_count_value', 'number', ['string'], [text]);
}
front.countValueOf = countValueOf;

function showCount(input, text) {
  input.value = text;
  input.lumarekLast = text;
  input.setAttribute('aria-valuenow', String(countValueOf(text)));
}

function stepCount(input, steps) {
  if (input.disabled) return;
  showCount(input, String(c('lmk_count_stepped', 'number', ['number', 'number'], [countValueOf(input.value), steps])));
}

function correctCount(input) {
  showCount(input, String(c('lmk_count_corrected', 'number', ['number'], [countValueOf(input.value)])));
}

function countRules(input) {
  input.addEventListener('keydown', function (e) {
    if (e.key === 'Enter') {
      e.preventDefault();
      refuse(input);
    } else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
      e.preventDefault();
      stepCount(input, e.key === 'ArrowUp' ? 1 : -1);
    }
  });
  input.addEventListener('beforeinput', function (e) {
    input.lumarekLast = input.value;
    if (!e.inputType || e.inputType.indexOf('insert') !== 0) return;
    let data = e.data;
    if (data == null && e.dataTransfer) data = e.dataTransfer.getData('text/plain');
    if (data == null) return;
    // Typed or pasted, the text goes in as far as the field has room, or not at all
    // (the shared rule); a key whose character finds no room is refused.
    e.preventDefault();
    const before = Array.from(input.value);
    const start = Array.from(input.value.slice(0, input.selectionStart || 0)).length;
    const selected = Array.from(input.value.slice(input.selectionStart || 0, input.selectionEnd || 0)).length;
    const ptr = c('lmk_count_pasted', 'number', ['string', 'number', 'number', 'string', 'number'],
      [input.value, start, selected, data, decimalSeparator().codePointAt(0)]);
    if (!ptr) { refuse(input); return; }
    const after = front.module.UTF8ToString(ptr);
    front.module._free(ptr);
    const inserted = Array.from(after).length - (before.length - selected);
    showCount(input, after);
    const at = Array.from(after).slice(0, start + inserted).join('').length;
    input.setSelectionRange(at, at);
    const typing = e.inputType !== 'insertFromPaste' && e.inputType !== 'insertFromDrop';
    if (typing && inserted < Array.from(data).length) refuse(input);
  });
  // A browser that changes the text without asking first: what the rules refuse is taken back.
  input.lumarekLast = input.value;
  input.addEventListener('input', function () {
    const sep = decimalSeparator().codePointAt(0);
    const chars = Array.from(input.value);
    const allowed = chars.length <= c('lmk_count_length', 'number', [], []) && chars.every(function (ch) {
      return c('lmk_count_allowed', 'number', ['number', 'number'], [ch.codePointAt(0), sep]) !== 0;
    });
    if (!allowed) {
      input.value = input.lumarekLast;
      refuse(input);
    }
    showCount(input, input.value);
  });
  input.addEventListener('blur', function () { correctCount(input); });
}

ui.countText = function () { return main.SpinEdit1.value; };
ui.setCount = function (text) { showCount(main.SpinEdit1, text); };
