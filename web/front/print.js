// The print pages: the certificate and the result card, their lines where the program's
// arithmetic put them, the card's texts measured for it, and the browser's refusal to print.
// Copyright: see the program's licence (GNU GPL, version 3 or later).
//
// Gives the program's ui.printCertificate, ui.printCard, ui.textWidth and ui.textHeight.

const { ui } = front;

// A print page in place of the one printed before, named for a screen reader.
function newPrintPage(id, name) {
  ['card', 'certificate'].forEach(function (old) {
    const printed = document.getElementById(old);
    if (printed) printed.remove();
  });
  const el = document.createElement('div');
  el.id = id;
  el.setAttribute('role', 'region');
  el.setAttribute('aria-label', name);
  return el;
}

// A line of text where the program's arithmetic put it.
function printLine(line) {
  const el = document.createElement('div');
  el.className = 'line';
  el.textContent = line.text;
  el.style.left = line.x + 'px';
  el.style.top = line.y + 'px';
  el.style.fontSize = line.pixels + 'px';
  return el;
}

// The print page put on the page and printed: null, or the browser's refusal, with its
// text or none.
function printPage(el) {
  document.body.appendChild(el);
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
  const sheet = newPrintPage('certificate', 'Cenzurka');
  sheet.style.width = page.width + 'px';
  sheet.style.height = page.height + 'px';
  const picture = front.img('certificate', page.picture[2] - page.picture[0], page.picture[3] - page.picture[1]);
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
  return printPage(sheet);
};

// --- the result card: pages laid out by the shared arithmetic, printed as text

// A text's box in the printed pages' face at the given size, for the program's layout.
function printedText(pixels, text) {
  const g = document.createElement('canvas').getContext('2d');
  g.font = pixels + 'px "Arial CE", ' + front.fontStack('Arial');
  return front.textBox(g, text);
}

ui.textHeight = function (pixels) {
  return printedText(pixels, 'Kursant').height;
};

ui.textWidth = function (pixels, text) {
  return printedText(pixels, text).width;
};

ui.printCard = function (card) {
  const sheets = newPrintPage('card', 'Karta wyniku');
  card.pages.forEach(function (lines) {
    const sheet = document.createElement('div');
    sheet.className = 'sheet';
    sheet.style.width = card.width + 'px';
    sheet.style.height = card.height + 'px';
    lines.forEach(function (line) { sheet.appendChild(printLine(line)); });
    sheets.appendChild(sheet);
  });
  return printPage(sheets);
};
