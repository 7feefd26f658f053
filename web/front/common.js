// What every part of the front end uses: the object they share, the program's calls, the
// fonts, the places of the layout table and its pictures.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Each file of this folder is one part of the page's script, joined by web/assemble.py in
// its stated order into one function: each part in a scope of its own, so that what a part
// declares is its own, and the parts meet only on the object `front`. Each says at its top
// what it gives there and what it takes of the others'. This part, the first, puts there
// what the others may take at their top:
//   front.pictures  the page's pictures by name, each its drawings by density (x1, x2, x4)
//   front.ui        what the program calls (web/binding.cpp), filled by the parts
//   front.main      the main window's elements by name, filled by window.js
//   front.carried, front.call, front.fontStack, front.applyFont, front.fontText,
//   front.textBox, front.place, front.img, front.densities
// and these, set later and taken at the time of a call: front.table (the layout table),
// front.stage, front.screen (start.js's) and front.app (the window), by window.js;
// front.module (the page's Module, whose ccall front.call makes), by program.js.

// What the page carries as data: its pictures, and the layout table.
function carried(id) {
  const holder = document.getElementById(id);
  return holder ? JSON.parse(holder.textContent) : null;
}
front.carried = carried;
const pictures = front.pictures = carried('lumarek-pictures') || {};
front.ui = {};
front.main = {};
front.table = null;
front.stage = null;
front.screen = null;
front.app = null;

// A call of the program's (web/binding.cpp), as Emscripten's ccall makes it.
front.call = function () {
  return front.module.ccall.apply(null, arguments);
};

function fontStack(family) {
  return '"' + family + '", "Liberation Sans", sans-serif';
}
front.fontStack = fontStack;

front.applyFont = function (el, font) {
  el.style.fontFamily = fontStack(font.family);
  el.style.fontSize = font.pixels + 'px';
  el.style.fontWeight = font.bold ? 'bold' : 'normal';
  el.style.fontStyle = font.italic ? 'italic' : 'normal';
  el.style.textDecoration = font.underline ? 'underline' : 'none';
};

// A font as a canvas takes it, and a text's box measured there.
front.fontText = function (font, pixels) {
  return (font.italic ? 'italic ' : '') + (font.bold ? 'bold ' : '') + pixels + 'px ' + fontStack(font.family);
};

front.textBox = function (context, text) {
  const m = context.measureText(text);
  const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent;
  const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : m.actualBoundingBoxDescent;
  return { width: Math.round(m.width), ascent: Math.round(ascent), height: Math.round(ascent) + Math.round(descent) };
};

front.place = function (el, control, z) {
  el.style.left = control.left + 'px';
  el.style.top = control.top + 'px';
  if (control.width) el.style.width = control.width + 'px';
  if (control.height) el.style.height = control.height + 'px';
  el.style.zIndex = String(z);
};

front.img = function (picture, width, height) {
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
};

// A picture's drawing for the device pixels the screen shows of each of the window's
// pixels, the device's pixel ratio times the window's scale (start.js): the smallest of
// its drawings for 1, 2 and 4 that has as many, or the largest, which the browser draws
// smaller; chosen here, as browsers choose from a srcset each in its own way.
function densities(el) {
  const p = pictures[el.dataset.picture];
  if (!p || !(p.x2 || p.x4)) return;
  const stage = front.stage;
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
front.densities = densities;
