// The teacher's preset, taken from the page's address, and the link that copies the
// address with the panel's settings.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Gives front.makeTeachersLink and front.takePreset.

const { call: c, main, place, applyFont } = front;

// The link copies the page's address with the panel's settings, and says so.
front.makeTeachersLink = function (control, z) {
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
};

function link(what) { return c('lmk_teachers_link', 'string', ['number'], [what]); }

// The fragment's preset, taken once before the window shows; a change of a
// setting offers the link again.
front.takePreset = function () {
  c('lmk_preset', null, ['string'], [location.hash]);
  main.Panel1.addEventListener('input', function () { link(0); });
  link(0);
};
