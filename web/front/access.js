// What a screen reader and the keyboard meet: the order of reading and of Tab, the
// headings, the help text read as one paragraph, each new question announced, what the
// settings panel covers hidden, and the focus moved off a control before it hides.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Gives front.arrange, front.cover, front.coverUnder, front.makeAnnouncer,
// front.questionChanged, front.announce and front.release.

const { main } = front;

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
    front.table.mainControls.forEach(function (child) {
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
  const table = front.table;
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
  front.applyFont(el, found.lines[0].font);
  el.style.fontWeight = 'normal';
  el.style.textDecoration = 'none';
  el.style.color = found.lines[0].colour;
  front.place(el, found.frame, 0);
  found.lines.forEach(function (line) {
    main[line.name].setAttribute('aria-hidden', 'true');
    main[line.name].classList.add('line');
  });
  return el;
}

// The controls made (their outer elements by name) put into their parents (the window's
// and the panels' elements by name, the window's first) in reading order, with the
// labels that name controls, the headings and the paragraphs.
front.arrange = function (parents, outers) {
  const table = front.table;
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
};

// --- what the settings panel covers

let covered = [];

// What the settings panel covers (the controls' outer elements by name), and so hides
// while it is shown, as it is when the window is built.
front.cover = function (outers) {
  covered = front.table.mainControls.filter(function (c) { return c.covered; })
    .map(function (c) { return outers[c.name]; });
  covered.forEach(function (el) { el.lumarekSilent = el.getAttribute('aria-hidden') === 'true'; });
  coverUnder(true);
};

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
front.coverUnder = coverUnder;

// The focus leaves a control before it is hidden or disabled, to the window itself (from
// which Tab starts again at the top), so that no hidden control keeps it.
function release(el) {
  const app = front.app;
  if (app && el.contains(document.activeElement)) app.focus({ preventScroll: true });
}
front.release = release;

// --- the new question, read out once to a screen reader

let announcer = null;
let question = null; // the question or its number changed, until announced

front.makeAnnouncer = function () {
  announcer = document.createElement('div');
  announcer.className = 'announce';
  announcer.setAttribute('role', 'status');
  announcer.setAttribute('aria-live', 'polite');
  return announcer;
};

front.questionChanged = function () { question = true; };

front.announce = function () {
  if (!question || !announcer) return;
  const number = main.Label10.textContent.trim();
  const text = main.Label8.textContent.trim();
  question = null;
  // A node of its own each time, so that the same text is read again.
  const line = document.createElement('p');
  line.textContent = number + '. ' + text;
  announcer.replaceChildren(line);
};
