// The window's controls, each made from its row of the layout table: shapes with their
// cross-hatch, labels, buttons, check boxes, bevels, panels, pictures and the pie gauge.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Gives front.makeControl, front.makeLabel, front.makeButton, front.drawGauge and the
// program's ui.setGauge. Takes front.makeSpinEdit (count.js),
// front.makeTeachersLink (teacher.js) and front.windowScale (screens.js).

const { call: c, main, ui, place, applyFont, img } = front;

// A cross-hatch in the given colour over the button face, its lines at row 3
// and column 4 of every eight by eight pixels of the window, drawn as shapes (so
// as sharp on a board as at the window's own size).
function hatch(el, colour, windowLeft, windowTop) {
  const line = function (side, from) {
    return 'linear-gradient(to ' + side + ', transparent ' + from + 'px, ' + colour + ' ' + from + 'px, ' +
      colour + ' ' + (from + 1) + 'px, transparent ' + (from + 1) + 'px)';
  };
  el.style.backgroundColor = front.table.colours.buttonFace;
  el.style.backgroundImage = line('bottom', 3) + ', ' + line('right', 4);
  el.style.backgroundSize = '8px 8px';
  const mod = function (v) { return ((v % 8) + 8) % 8; };
  el.style.backgroundPosition = mod(-windowLeft) + 'px ' + mod(-windowTop) + 'px';
}

function offsetOf(control) {
  const table = front.table;
  if (control.parent === table.main.name || control.parent === table.about.name) return [0, 0];
  const parent = table.mainControls.find(function (p) { return p.name === control.parent; });
  return [parent.left, parent.top];
}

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
  if (control.opaque) el.style.backgroundColor = front.table.colours.buttonFace;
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

// A bevel or a panel: a box of its class in its place, drawn by the style sheet.
function makeBox(className, control, z) {
  const el = document.createElement('div');
  el.className = className;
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

front.makeLabel = makeLabel;
front.makeButton = makeButton;

// A control of the main window by its kind: its outer element, and the element that
// takes its value where that is another (a check box's, the count field's input); null
// for a kind the page does not draw.
front.makeControl = function (control, z) {
  let outer;
  switch (control.kind) {
    case 'Rectangle': case 'Circle': case 'RoundRect': outer = makeShape(control, z); break;
    case 'Picture': outer = makePicture(control, z); break;
    case 'Label': outer = makeLabel(control, z); break;
    case 'Link': outer = front.makeTeachersLink(control, z); break;
    case 'Gauge': outer = makeGauge(control, z); break;
    case 'Bevel': outer = makeBox('bevel', control, z); break;
    case 'Panel': outer = makeBox('panel', control, z); break;
    case 'Button': case 'PictureButton': case 'AnswerButton': outer = makeButton(control, z); break;
    case 'CheckBox': return makeCheckBox(control, z);
    case 'SpinEdit': return front.makeSpinEdit(control, z);
    default: return null;
  }
  return { outer: outer, control: outer };
};

// --- the gauge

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
  const table = front.table;
  const w = el.offsetWidth || 145, h = el.offsetHeight || 145;
  // As many of the canvas's pixels as the screen shows of the window's, the window's scale with them.
  const ratio = Math.max(1, Math.ceil((window.devicePixelRatio || 1) * front.windowScale() * 2) / 2);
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
  g.font = front.fontText(el.lumarekFont, el.lumarekFont.pixels);
  const box = front.textBox(g, el.lumarekText);
  const x = c('lmk_gauge_text_offset', 'number', ['number', 'number'], [w, box.width]);
  const y = c('lmk_gauge_text_offset', 'number', ['number', 'number'], [h, box.height]);
  // White through "difference" inverts whatever lies beneath the letters.
  g.globalCompositeOperation = 'difference';
  g.fillStyle = '#ffffff';
  g.textBaseline = 'alphabetic';
  g.fillText(el.lumarekText, x, y + box.ascent);
  g.globalCompositeOperation = 'source-over';
}
front.drawGauge = drawGauge;
