// Lumarek in the browser: the page's front end. It builds the windows from the
// layout table that the program hands it (lmk_layout), draws them, and forwards
// clicks and keys to the program; every text, place and rule comes from there.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
'use strict';

var Module = (function () {
  // What the page carries as data: its pictures, and the layout table.
  function carried(id) {
    const holder = document.getElementById(id);
    return holder ? JSON.parse(holder.textContent) : null;
  }
  const pictures = carried('lumarek-pictures') || {};
  const ui = {};
  const main = {}; // the main window's elements by name
  let table = null;
  let stage = null;
  let screen = null;
  let app = null;
  let busy = false;
  let openDialogs = 0;

  function c() {
    return Module.ccall.apply(null, arguments);
  }

  function fontStack(family) {
    return '"' + family + '", "Liberation Sans", sans-serif';
  }

  function applyFont(el, font) {
    el.style.fontFamily = fontStack(font.family);
    el.style.fontSize = font.pixels + 'px';
    el.style.fontWeight = font.bold ? 'bold' : 'normal';
    el.style.fontStyle = font.italic ? 'italic' : 'normal';
    el.style.textDecoration = font.underline ? 'underline' : 'none';
  }

  function place(el, control, z) {
    el.style.left = control.left + 'px';
    el.style.top = control.top + 'px';
    if (control.width) el.style.width = control.width + 'px';
    if (control.height) el.style.height = control.height + 'px';
    el.style.zIndex = String(z);
  }

  function img(picture, width, height) {
    const p = pictures[picture];
    const el = document.createElement('img');
    el.alt = '';
    el.draggable = false;
    if (p) {
      el.src = p.x1;
      el.dataset.picture = picture;
      densities(el);
    }
    el.width = width;
    el.height = height;
    return el;
  }

  // A picture's drawing for the device pixels the screen shows of each of the window's
  // pixels, the device's pixel ratio times the window's scale (start.js): the smallest of
  // its drawings for 1, 2 and 4 that has as many, or the largest, which the browser draws
  // smaller; chosen here, as browsers choose from a srcset each in its own way.
  function densities(el) {
    const p = pictures[el.dataset.picture];
    if (!p || !(p.x2 || p.x4)) return;
    const needed = ((stage && Number(stage.dataset.scale)) || 1) * (window.devicePixelRatio || 1);
    const drawn = [[p.x1, 1], [p.x2, 2], [p.x4, 4]].filter(function (d) { return d[0]; });
    // The window drawn into the page carries them all, for the browser's first paint.
    if (window.LUMAREK_PREDRAW) {
      el.srcset = drawn.slice(1).map(function (d) { return d[0] + ' ' + d[1] + 'x'; }).join(', ');
      return;
    }
    const chosen = drawn.find(function (d) { return d[1] >= needed - 0.01; }) || drawn[drawn.length - 1];
    el.removeAttribute('srcset');
    if (el.getAttribute('src') !== chosen[0]) el.src = chosen[0];
  }

  // A cross-hatch in the given colour over the button face, its lines at row 3
  // and column 4 of every eight by eight pixels of the window, drawn as shapes (so
  // as sharp on a board as at the window's own size).
  function hatch(el, colour, windowLeft, windowTop) {
    const line = function (side, from) {
      return 'linear-gradient(to ' + side + ', transparent ' + from + 'px, ' + colour + ' ' + from + 'px, ' +
        colour + ' ' + (from + 1) + 'px, transparent ' + (from + 1) + 'px)';
    };
    el.style.backgroundColor = table.colours.buttonFace;
    el.style.backgroundImage = line('bottom', 3) + ', ' + line('right', 4);
    el.style.backgroundSize = '8px 8px';
    const mod = function (v) { return ((v % 8) + 8) % 8; };
    el.style.backgroundPosition = mod(-windowLeft) + 'px ' + mod(-windowTop) + 'px';
  }

  function offsetOf(control) {
    if (control.parent === table.main.name || control.parent === table.about.name) return [0, 0];
    const parent = table.mainControls.find(function (p) { return p.name === control.parent; });
    return [parent.left, parent.top];
  }

  function beep() {
    try {
      const AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext) return;
      const audio = ui.audio || (ui.audio = new AudioContext());
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      gain.gain.value = 0.05;
      tone.frequency.value = 880;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.08);
    } catch (e) { /* a page without sound refuses silently */ }
  }

  // --- controls

  function makeShape(control, z) {
    const el = document.createElement('div');
    el.className = 'shape';
    let left = control.left, top = control.top, width = control.width, height = control.height;
    if (control.kind === 'Circle') {
      const side = Math.min(width, height);
      left += Math.floor((width - side) / 2);
      top += Math.floor((height - side) / 2);
      width = height = side;
      el.style.borderRadius = '50%';
    } else if (control.kind === 'RoundRect') {
      el.style.borderRadius = control.corner / 2 + 'px';
    }
    place(el, { left: left, top: top, width: width, height: height }, z);
    const at = offsetOf(control);
    if (control.hatch) hatch(el, control.colour, at[0] + left, at[1] + top);
    else el.style.backgroundColor = control.colour;
    return el;
  }

  function makeLabel(control, z) {
    const el = document.createElement('div');
    el.className = 'label';
    el.textContent = control.text;
    applyFont(el, control.font);
    el.style.color = control.colour;
    if (control.opaque) el.style.backgroundColor = table.colours.buttonFace;
    if (control.light) el.setAttribute('aria-hidden', 'true');
    place(el, control, z);
    return el;
  }

  function makeButton(control, z) {
    const el = document.createElement('button');
    el.type = 'button';
    el.className = 'button';
    applyFont(el, control.font);
    if (control.picture) {
      el.appendChild(img(control.picture, 17, 16));
      const caption = document.createElement('span');
      caption.textContent = control.text;
      el.appendChild(caption);
      el.setAttribute('aria-label', control.text.trim());
    } else {
      el.textContent = control.text;
    }
    place(el, control, z);
    return el;
  }

  function makeCheckBox(control, z) {
    const box = document.createElement('label');
    box.className = 'check';
    applyFont(box, control.font);
    box.style.color = control.colour;
    place(box, control, z);
    // A face wider than the classic one widens the box to its caption, as on the desktop.
    box.style.width = 'max-content';
    box.style.minWidth = control.width + 'px';
    const input = document.createElement('input');
    input.type = 'checkbox';
    const caption = document.createElement('span');
    caption.textContent = control.text;
    box.appendChild(input);
    box.appendChild(caption);
    return { outer: box, control: input };
  }

  function makeSpinEdit(control, z) {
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
  }

  function makeBevel(control, z) {
    const el = document.createElement('div');
    el.className = 'bevel';
    place(el, control, z);
    return el;
  }

  function makePanel(control, z) {
    const el = document.createElement('div');
    el.className = 'panel';
    place(el, control, z);
    return el;
  }

  function makePicture(control, z) {
    const el = img(control.picture, control.width, control.height);
    el.className = 'picture';
    place(el, control, z);
    return el;
  }

  function makeGauge(control, z) {
    const el = document.createElement('canvas');
    el.className = 'gauge';
    el.setAttribute('role', 'progressbar');
    el.setAttribute('aria-valuemin', '0');
    el.setAttribute('aria-valuemax', '100');
    place(el, control, z);
    el.lumarekFont = control.font;
    el.lumarekColour = control.colour;
    return el;
  }

  // --- the count field's keys, through the program's rules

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
      const after = Module.UTF8ToString(ptr);
      Module._free(ptr);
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

  // --- building the main window

  function inside(control, box) {
    return control.left >= box.left && control.top >= box.top &&
      control.left < box.left + box.width && control.top < box.top + box.height;
  }

  // The order of a parent's controls in the page, which is the order of reading
  // and of Tab: the controls Tab visits in their tab order (a panel where its
  // first control is), every other control, from the top, just before the first
  // of them that does not stand above it, and a label that names a control just
  // before it.
  function readingOrder(controls) {
    const firstTab = function (control) {
      if (control.kind !== 'Panel') return control.tab;
      let first = 0;
      table.mainControls.forEach(function (child) {
        if (child.parent === control.name && child.tab > 0 && (first === 0 || child.tab < first)) first = child.tab;
      });
      return first;
    };
    const stops = controls.filter(function (control) { return firstTab(control) > 0; });
    stops.sort(function (a, b) { return firstTab(a) - firstTab(b); });
    const order = stops.slice();
    const namer = function (control) {
      return controls.find(function (other) { return other.namedBy === control.name; });
    };
    const byPlace = controls.slice().sort(function (a, b) { return a.top - b.top || a.left - b.left; });
    byPlace.forEach(function (control) {
      if (firstTab(control) > 0 || namer(control)) return;
      const before = stops.find(function (stop) { return stop.top >= control.top; });
      order.splice(before ? order.indexOf(before) : order.length, 0, control);
    });
    controls.forEach(function (control) {
      if (namer(control)) order.splice(order.indexOf(namer(control)), 0, control);
    });
    return order;
  }

  // The labels of one colour in a frame that stand on more than one line make one
  // paragraph, read as one text; its lines are drawn in their places as before. A
  // label belongs to the largest such group it is in.
  function paragraphs(parent) {
    const groups = [];
    table.mainControls.forEach(function (frame) {
      if (frame.parent !== parent || frame.kind !== 'RoundRect') return;
      const byColour = {};
      table.mainControls.forEach(function (c) {
        if (c.parent !== parent || c.kind !== 'Label' || c.light || !inside(c, frame)) return;
        (byColour[c.colour] = byColour[c.colour] || []).push(c);
      });
      Object.keys(byColour).forEach(function (colour) { groups.push({ frame: frame, lines: byColour[colour] }); });
    });
    groups.sort(function (a, b) { return b.lines.length - a.lines.length; });
    const taken = new Set();
    const found = [];
    groups.forEach(function (group) {
      const lines = group.lines.filter(function (c) { return !taken.has(c.name); });
      if (new Set(lines.map(function (c) { return c.top; })).size < 2) return;
      lines.forEach(function (c) { taken.add(c.name); });
      lines.sort(function (a, b) { return a.top - b.top || a.left - b.left; });
      found.push({ frame: group.frame, lines: lines });
    });
    return found;
  }

  function makeParagraph(found) {
    const el = document.createElement('p');
    el.className = 'paragraph';
    el.textContent = found.lines.map(function (c) { return c.text; }).join(' ').replace(/\s+/g, ' ').trim();
    applyFont(el, found.lines[0].font);
    el.style.fontWeight = 'normal';
    el.style.textDecoration = 'none';
    el.style.color = found.lines[0].colour;
    place(el, found.frame, 0);
    found.lines.forEach(function (line) {
      main[line.name].setAttribute('aria-hidden', 'true');
      main[line.name].classList.add('line');
    });
    return el;
  }

  // The answer buttons' band in the window: the reflowed page shows what stands
  // above it, then the answers, then the rest.
  let answerBand = null;
  function flowOrder(control, top) {
    if (control.kind === 'AnswerButton') return top;
    return top < answerBand.top ? top : top + answerBand.bottom;
  }

  function findStage() {
    table = table || carried('lumarek-layout') || JSON.parse(c('lmk_layout', 'string', [], []));
    stage = document.getElementById('stage');
    screen = document.getElementById('screen');
    window.addEventListener('resize', fit);
    watchDensity();
  }

  // The device's pixel ratio changes without a resize (the window moved to another screen).
  function watchDensity() {
    if (!window.matchMedia) return;
    window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
      .addEventListener('change', function () { fit(); watchDensity(); }, { once: true });
  }

  // The pictures of a window drawn into the page beforehand, by name: their data
  // are carried once, there.
  function picturesDrawn() {
    stage.querySelectorAll('img[data-picture]').forEach(function (el) {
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
  function build() {
    findStage();
    picturesDrawn();
    document.title = table.main.caption;
    app = document.createElement('div');
    app.id = 'app';
    app.tabIndex = -1;
    app.style.width = table.main.width + 'px';
    app.style.height = table.main.height + 'px';
    stage.style.width = table.main.width + 'px';
    stage.style.height = table.main.height + 'px';

    const answers = table.mainControls.filter(function (c) { return c.kind === 'AnswerButton'; });
    const columns = Array.from(new Set(answers.map(function (c) { return c.left; }))).sort(function (a, b) { return a - b; });
    answerBand = {
      top: Math.min.apply(null, answers.map(function (c) { return c.top; })),
      bottom: Math.max.apply(null, answers.map(function (c) { return c.top + c.height; })),
    };

    const parents = {};
    parents[table.main.name] = app;
    const outers = {};
    table.mainControls.forEach(function (control) {
      const z = (control.windowed ? 1000 : 0) + control.stacking;
      let outer, el;
      switch (control.kind) {
        case 'Rectangle': case 'Circle': case 'RoundRect': outer = makeShape(control, z); break;
        case 'Picture': outer = makePicture(control, z); break;
        case 'Label': outer = makeLabel(control, z); break;
        case 'Link': outer = makeTeachersLink(control, z); break;
        case 'Gauge': outer = makeGauge(control, z); break;
        case 'Bevel': outer = makeBevel(control, z); break;
        case 'Panel': outer = makePanel(control, z); parents[control.name] = outer; break;
        case 'Button': case 'PictureButton': case 'AnswerButton': outer = makeButton(control, z); break;
        case 'CheckBox': { const m = makeCheckBox(control, z); outer = m.outer; el = m.control; break; }
        case 'SpinEdit': { const m = makeSpinEdit(control, z); outer = m.outer; el = m.control; break; }
        default: return;
      }
      el = el || outer;
      el.dataset.name = control.name;
      el.lumarekControl = control;
      if (!control.enabled) el.disabled = true;
      outer.lumarekOuter = true;
      el.lumarekOuter = outer;
      if (!control.visible) outer.style.display = 'none';
      if (control.parent === table.main.name) outer.style.order = String(flowOrder(control, control.top));
      if (control.kind === 'AnswerButton') outer.style.gridColumn = String(columns.indexOf(control.left) + 1);
      main[control.name] = el;
      outers[control.name] = outer;
      // A check box's click reaches the program too, which answers the ones it handles.
      if (el.tagName === 'BUTTON' || control.kind === 'CheckBox') {
        el.addEventListener('click', function () { clicked(control.name); });
      }
    });
    // Controls named by a label of the window.
    table.mainControls.forEach(function (control) {
      if (!control.namedBy) return;
      const label = main[control.namedBy];
      if (!label.id) label.id = 'lmk-' + control.namedBy;
      main[control.name].setAttribute('aria-labelledby', label.id);
    });
    // Each parent's first text in reading order is its heading: the window's, then the panel's.
    const extra = {};
    Object.keys(parents).forEach(function (parent, level) {
      const own = table.mainControls.filter(function (c) { return c.parent === parent; });
      const order = readingOrder(own);
      const heading = order.find(function (c) { return c.kind === 'Label' && !c.light; });
      if (heading) {
        main[heading.name].setAttribute('role', 'heading');
        main[heading.name].setAttribute('aria-level', String(level + 1));
        if (parent !== table.main.name) {
          if (!main[heading.name].id) main[heading.name].id = 'lmk-' + heading.name;
          parents[parent].setAttribute('role', 'region');
          parents[parent].setAttribute('aria-labelledby', main[heading.name].id);
        }
      }
      extra[parent] = paragraphs(parent).map(function (found) {
        return { top: found.lines[0].top, el: makeParagraph(found) };
      });
      order.forEach(function (control) {
        extra[parent].forEach(function (p) {
          const namer = own.some(function (o) { return o.namedBy === control.name; });
          if (!p.placed && (control.tab > 0 || namer) && control.top >= p.top) { parents[parent].appendChild(p.el); p.placed = true; }
        });
        parents[parent].appendChild(outers[control.name]);
      });
      extra[parent].forEach(function (p) { if (!p.placed) parents[parent].appendChild(p.el); });
    });
    // What the settings panel covers, and so hides while it is shown.
    covered = table.mainControls.filter(function (c) { return c.covered; })
      .map(function (c) { return outers[c.name]; });
    covered.forEach(function (el) { el.lumarekSilent = el.getAttribute('aria-hidden') === 'true'; });
    coverUnder(true);
    // The new question, read out once to a screen reader.
    announcer = document.createElement('div');
    announcer.className = 'announce';
    announcer.setAttribute('role', 'status');
    announcer.setAttribute('aria-live', 'polite');
    if (!document.getElementById('app')) show();
  }

  // --- full screen, from the free margin round the window on a screen larger than it

  // The page's own control, after the window's in the page and so in the Tab order; none
  // where the browser cannot show an element full screen. Esc leaves full screen, as the
  // browser has it, and is no key of the program's.
  function makeFullScreen() {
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
  }

  // The window built, on the screen in place of the one drawn into the page.
  function show() {
    if (app.parentNode === stage) return;
    screen.replaceChildren(stage, announcer);
    if (!window.LUMAREK_PREDRAW) {
      const full = makeFullScreen();
      if (full) screen.appendChild(full);
    }
    stage.replaceChildren(app);
    fit();
    // The labels measured once the window is on the screen, and again once the fonts
    // are in; not in a window drawn for a page being made, which keeps the table's sizes.
    if (window.LUMAREK_PREDRAW) return;
    measured = true;
    fitLabels();
    if (document.fonts && document.fonts.ready) document.fonts.ready.then(fitLabels);
  }

  let covered = [];
  let announcer = null;
  let question = null; // the question and its number when they change, until announced

  // Nothing under the panel can take the focus (STOP and DALEJ are disabled there):
  // it is hidden from screen readers, and from the reflowed page.
  function coverUnder(panelShown) {
    covered.forEach(function (el) {
      if (el.lumarekSilent) return;
      if (panelShown) release(el);
      if (panelShown) el.setAttribute('aria-hidden', 'true');
      else el.removeAttribute('aria-hidden');
      el.classList.toggle('covered', panelShown);
    });
  }

  function announce() {
    if (!question || !announcer) return;
    const number = main.Label10.textContent.trim();
    const text = main.Label8.textContent.trim();
    question = null;
    // A node of its own each time, so that the same text is read again.
    const line = document.createElement('p');
    line.textContent = number + '. ' + text;
    announcer.replaceChildren(line);
  }

  // A label or a check box of the panel whose face is wider than the one the layout
  // was measured with is drawn smaller, so that it ends before the next text on its
  // line and inside the panel.
  function fitLabels() {
    if (reflowed) return;
    const scale = Number(stage.dataset.scale) || 1;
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

  // The window in its place (start.js); what it draws itself redrawn when the
  // window goes into one column or out of it.
  let reflowed = false;
  let started = false; // the program's script begun (below)
  let measured = false; // the labels fitted to the faces the browser has (show, above)
  let scaled = 1; // the window's scale on a screen larger than it (start.js)
  let density = 0; // the device pixels a pixel of the window the gauge is drawn for
  function fit() {
    const reflow = window.LUMAREK_PLACE();
    const changed = reflow !== reflowed;
    const scale = Number(stage.dataset.scale) || 1;
    reflowed = reflow;
    scaled = scale;
    if (changed || scale * (window.devicePixelRatio || 1) !== density) {
      density = scale * (window.devicePixelRatio || 1);
      drawGauge();
      stage.querySelectorAll('img[data-picture]').forEach(densities);
    }
    if (changed && measured) fitLabels();
  }

  let dialogClosed = false;

  async function clicked(name) {
    if (!ready || busy || openDialogs > 0) return;
    if (name === 'Button1') { showAbout(); return; }
    // START takes the focus from the count field, as a click on it does on the desktop.
    if (name === 'BitBtn1') main.BitBtn1.focus();
    busy = true;
    dialogClosed = false;
    try {
      await c('lmk_click', null, ['string'], [name], { async: true });
    } finally {
      busy = false;
    }
    announce();
    // After a message the focus goes on: to START on the panel, to the first answer in a round.
    if (dialogClosed) {
      dialogClosed = false;
      const next = main.Panel1.lumarekOuter.style.display === 'none'
        ? answerButtons().find(function (el) { return el.lumarekOuter.style.display !== 'none'; })
        : main.BitBtn1;
      if (next) { next.focus({ preventScroll: false }); return; }
    }
    // A hidden control loses the focus to the window itself, from which Tab starts again at the top.
    const focused = document.activeElement;
    const hidden = !focused || focused === document.body ||
      (focused.checkVisibility ? !focused.checkVisibility() : focused.offsetParent === null);
    if (hidden) app.focus({ preventScroll: true });
  }

  // --- the teacher's preset and link

  // The link copies the page's address with the panel's settings, and says so.
  function makeTeachersLink(control, z) {
    const el = document.createElement('a');
    el.className = 'label link';
    el.href = '#';
    el.textContent = control.text;
    applyFont(el, control.font);
    el.style.color = control.colour;
    el.style.position = 'absolute';
    place(el, control, z);
    el.addEventListener('click', function (event) {
      event.preventDefault();
      const address = location.href.split('#')[0] + '#' + link(1);
      // A page served without HTTPS has no clipboard to write: the link then says nothing.
      if (navigator.clipboard) navigator.clipboard.writeText(address).then(function () { link(2); }, function () {});
    });
    return el;
  }

  function link(what) { return c('lmk_teachers_link', 'string', ['number'], [what]); }

  // The fragment's preset, taken once before the window shows; a change of a
  // setting offers the link again.
  function takePreset() {
    c('lmk_preset', null, ['string'], [location.hash]);
    main.Panel1.addEventListener('input', function () { link(0); });
    link(0);
  }

  // --- what the program calls (web/binding.cpp)

  function answerButtons() {
    return table.mainControls.filter(function (c) { return c.kind === 'AnswerButton'; })
      .map(function (c) { return main[c.name]; });
  }

  ui.setText = function (name, text) {
    const el = main[name];
    if (!el) return;
    el.textContent = text;
    if (name === 'Label8' || name === 'Label10') question = true;
  };
  // The focus leaves a control before it is hidden or disabled, to the window itself (from
  // which Tab starts again at the top), so that no hidden control keeps it.
  function release(el) {
    if (app && el.contains(document.activeElement)) app.focus({ preventScroll: true });
  }
  ui.setVisible = function (name, visible) {
    const el = main[name];
    if (!el) return;
    if (!visible) release(el.lumarekOuter);
    el.lumarekOuter.style.display = visible ? '' : 'none';
    if (name === 'Panel1') coverUnder(visible);
  };
  ui.setEnabled = function (name, enabled) {
    const el = main[name];
    if (!el) return;
    if (!enabled) release(el);
    el.disabled = !enabled;
  };
  // The right answer's mark: the caption in bold and the button outlined just inside
  // its edge, in the program's mark colour, and the description read with it.
  ui.setMarked = function (name, marked) {
    const el = main[name];
    if (!el) return;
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
    el.lumarekOuter.style.order = String(flowOrder(el.lumarekControl, top));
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
  ui.countText = function () { return main.SpinEdit1.value; };
  ui.setCount = function (text) { showCount(main.SpinEdit1, text); };
  ui.checked = function (name) { return !!(main[name] && main[name].checked); };
  ui.setChecked = function (name, checked) {
    if (main[name]) main[name].checked = checked;
  };
  ui.note = function (lines) {
    lines.split('\n').forEach(function (line) { if (line) console.warn(line); });
  };

  function fontText(font, pixels) {
    return (font.italic ? 'italic ' : '') + (font.bold ? 'bold ' : '') + pixels + 'px ' + fontStack(font.family);
  }

  function textBox(context, text) {
    const m = context.measureText(text);
    const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent;
    const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : m.actualBoundingBoxDescent;
    return { width: Math.round(m.width), ascent: Math.round(ascent), height: Math.round(ascent) + Math.round(descent) };
  }

  ui.setGauge = function (percent, text) {
    const el = main.Gauge1;
    el.setAttribute('aria-valuenow', String(percent));
    el.setAttribute('aria-valuetext', text);
    el.lumarekPercent = percent;
    el.lumarekText = text;
    drawGauge();
  };

  function drawGauge() {
    const el = main.Gauge1;
    if (!el || el.lumarekPercent === undefined) return;
    const w = el.offsetWidth || 145, h = el.offsetHeight || 145;
    // As many of the canvas's pixels as the screen shows of the window's, the window's scale with them.
    const ratio = Math.max(1, Math.ceil((window.devicePixelRatio || 1) * scaled * 2) / 2);
    el.width = w * ratio;
    el.height = h * ratio;
    const g = el.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.fillStyle = table.colours.disc;
    g.fillRect(0, 0, w, h);
    const cx = (w - 1) / 2, cy = (h - 1) / 2, r = (w - 1) / 2;
    g.beginPath();
    g.arc(cx, cy, r, 0, 2 * Math.PI);
    g.fillStyle = table.colours.threeDLight;
    g.fill();
    g.strokeStyle = el.lumarekColour;
    g.lineWidth = 1;
    g.stroke();
    const percent = el.lumarekPercent;
    if (percent > 0) {
      g.beginPath();
      if (percent >= 100) {
        g.arc(cx, cy, r, 0, 2 * Math.PI);
      } else {
        g.moveTo(cx, cy);
        g.arc(cx, cy, r, -Math.PI / 2, -Math.PI / 2 + percent * 3.6 * Math.PI / 180);
        g.closePath();
      }
      g.fillStyle = el.lumarekColour;
      g.fill();
      g.stroke();
    }
    g.font = fontText(el.lumarekFont, el.lumarekFont.pixels);
    const box = textBox(g, el.lumarekText);
    const x = c('lmk_gauge_text_offset', 'number', ['number', 'number'], [w, box.width]);
    const y = c('lmk_gauge_text_offset', 'number', ['number', 'number'], [h, box.height]);
    // White through "difference" inverts whatever lies beneath the letters.
    g.globalCompositeOperation = 'difference';
    g.fillStyle = '#ffffff';
    g.textBaseline = 'alphabetic';
    g.fillText(el.lumarekText, x, y + box.ascent);
    g.globalCompositeOperation = 'source-over';
  }

  ui.textHeight = function (pixels) {
    const g = document.createElement('canvas').getContext('2d');
    g.font = pixels + 'px "Arial CE", ' + fontStack('Arial');
    return textBox(g, 'Kursant').height;
  };

  // --- dialogs

  // A window of its own over the main window: caption bar, close box and client area.
  function dialogFrame(role, caption, width, height) {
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
    stage.appendChild(layer);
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
    const w = table.main.width, h = table.main.height;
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
      const finish = function (result) { d.done(); dialogClosed = true; resolve(result); };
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
      const finish = function () { d.done(); dialogClosed = true; resolve(); };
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
  function showAbout() {
    const d = dialogFrame('dialog', table.about.caption, table.about.width, table.about.height);
    d.frame.dataset.dialog = 'about';
    d.frame.dataset.name = table.about.name;
    d.client.classList.add('about');
    const els = {};
    let ok = null;
    table.aboutControls.forEach(function (control) {
      let el;
      if (control.kind === 'Label') {
        el = makeLabel(control, control.stacking);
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
        el = makeButton(control, 1000 + control.stacking);
        ok = el;
      } else {
        return;
      }
      el.dataset.name = control.name;
      els[control.name] = el;
      d.client.appendChild(el);
    });
    const finish = function () { d.done(); main.Button1.focus(); };
    ok.addEventListener('click', finish);
    d.close.addEventListener('click', finish);
    // The About window's client area at its own place on the screen, relative to the main window's.
    d.frame.style.left = (table.about.left - table.main.left - d.frame.clientLeft - d.client.offsetLeft) + 'px';
    d.frame.style.top = (table.about.top - table.main.top - d.frame.clientTop - d.client.offsetTop) + 'px';
    ok.focus();
  }

  // --- the certificate

  // The print pages: the one printed before goes; each line of text stands where
  // the page's arithmetic put it; the browser's refusal, with its text or none.
  function removePrintPages() {
    ['card', 'certificate'].forEach(function (id) {
      const old = document.getElementById(id);
      if (old) old.remove();
    });
  }
  function printLine(line) {
    const el = document.createElement('div');
    el.className = 'line';
    el.textContent = line.text;
    el.style.left = line.x + 'px';
    el.style.top = line.y + 'px';
    el.style.fontSize = line.pixels + 'px';
    return el;
  }
  function printPage() {
    try {
      window.print();
    } catch (e) {
      if (e instanceof Error) return { message: e.message };
      if (typeof e === 'string') return { message: e };
      return { message: null };
    }
    return null;
  }

  ui.printCertificate = function (page) {
    removePrintPages();
    const sheet = document.createElement('div');
    sheet.id = 'certificate';
    sheet.setAttribute('role', 'region');
    sheet.setAttribute('aria-label', 'Cenzurka');
    sheet.style.width = page.width + 'px';
    sheet.style.height = page.height + 'px';
    const picture = img('certificate', page.picture[2] - page.picture[0], page.picture[3] - page.picture[1]);
    picture.removeAttribute('srcset');
    picture.style.left = page.picture[0] + 'px';
    picture.style.top = page.picture[1] + 'px';
    picture.style.width = page.picture[2] - page.picture[0] + 'px';
    picture.style.height = page.picture[3] - page.picture[1] + 'px';
    sheet.appendChild(picture);
    page.lines.forEach(function (line, i) {
      const el = printLine(line);
      el.dataset.line = String(i + 1);
      sheet.appendChild(el);
    });
    document.body.appendChild(sheet);
    return printPage();
  };

  // --- the result card: pages laid out by the shared arithmetic, printed as text

  ui.textWidth = function (pixels, text) {
    const g = document.createElement('canvas').getContext('2d');
    g.font = pixels + 'px "Arial CE", ' + fontStack('Arial');
    return textBox(g, text).width;
  };

  ui.printCard = function (card) {
    removePrintPages();
    const sheets = document.createElement('div');
    sheets.id = 'card';
    sheets.setAttribute('role', 'region');
    sheets.setAttribute('aria-label', 'Karta wyniku');
    card.pages.forEach(function (lines) {
      const sheet = document.createElement('div');
      sheet.className = 'sheet';
      sheet.style.width = card.width + 'px';
      sheet.style.height = card.height + 'px';
      lines.forEach(function (line) { sheet.appendChild(printLine(line)); });
      sheets.appendChild(sheet);
    });
    document.body.appendChild(sheets);
    return printPage();
  };

  // The page carries its window drawn when the page was made, and runs this once
  // that is on the screen (start.js): the window is built anew, working, in its
  // place, and the program started. The clicks wait for the program.
  let ready = false;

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
    Module.wasmBinary = bytes;
    window.LUMAREK_RUN('lumarek-engine');
  }
  if (document.getElementById('lumarek-layout')) build();
  setTimeout(startEngine, 0);

  return {
    ui: ui,
    onRuntimeInitialized: function () {
      if (!app) build();
      main.SpinEdit1.setAttribute('aria-valuemin', String(c('lmk_count_minimum', 'number', [], [])));
      main.SpinEdit1.setAttribute('aria-valuemax', String(c('lmk_count_maximum', 'number', [], [])));
      c('lmk_create', null, [], []);
      takePreset();
      main.SpinEdit1.setAttribute('aria-valuenow', String(countValueOf(main.SpinEdit1.value)));
      show();
      drawGauge();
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
      (main.SpinEdit1.disabled ? main.BitBtn1 : main.SpinEdit1).focus();
      document.documentElement.dataset.ready = '1';
      // The program's code for a round made ready before the pupil's first START,
      // unless the pupil is there first.
      setTimeout(function () { if (!busy && openDialogs === 0) c('lmk_rehearse', null, [], []); }, 0);
    },
  };
})();
