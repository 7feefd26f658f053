#!/usr/bin/env python3
"""Puts the page together: the template, the style, the pictures as data
addresses, the layout table, the front end (its parts joined into one script) and
the engine with its WebAssembly inlined.

    assemble.py TEMPLATE STYLE START FRONTEND_DIR ENGINE WASM LAYOUT PICTURES_DIR VERSION OUTPUT predraw
    assemble.py TEMPLATE STYLE START FRONTEND_DIR ENGINE WASM LAYOUT PICTURES_DIR VERSION OUTPUT offline|hosted DRAWN

"predraw" makes the page that draws the main window and starts the program in
it without a window drawn beforehand, for a browser to hand back its elements
(DRAWN, as the browser wrote the page out): the other two carry the window so
drawn, to show it before any script runs. "offline" makes the one file that
fetches nothing and stores nothing; "hosted" the page of the folder for a web
server, which names its web app manifest and icon and starts the service worker
that keeps it working offline.
"""
import base64
import json
import os
import sys

# The one file: only its own data, nothing fetched ('unsafe-eval' only for the
# browsers that know no 'wasm-unsafe-eval' yet, to compile the program's WebAssembly).
OFFLINE_POLICY = ("default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval' 'unsafe-eval'; "
                  "style-src 'unsafe-inline'; img-src data:; form-action 'none'; base-uri 'none'")
OFFLINE_PROMISE = ("The page fetches nothing and stores nothing: everything it needs is in this one\n"
                   "     file, and the page's own policy below forbids every address but its own data.")
# The hosted page: its folder's own files besides, its manifest and its service worker.
# Its folder is the default, and every other kind of fetch is named 'none' or its own, so
# that only the manifest falls to the default: a policy naming manifest-src is reported as
# wrong by the browsers that know no manifest (WebKitGTK).
HOSTED_POLICY = ("default-src 'self'; connect-src 'none'; font-src 'none'; frame-src 'none'; media-src 'none'; "
                 "object-src 'none'; script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval' 'unsafe-eval'; "
                 "style-src 'unsafe-inline'; img-src 'self' data:; worker-src 'self'; "
                 "form-action 'none'; base-uri 'none'")
HOSTED_PROMISE = ("The page fetches only its own folder's files, and stores nothing but its service\n"
                  "     worker's copy of them, so that it works offline after the first visit.")
HOSTED_HEAD = ('<link rel="manifest" href="manifest.webmanifest">\n'
               '<link rel="icon" href="icon-192.png" sizes="192x192">\n'
               '<link rel="apple-touch-icon" href="icon-192.png">\n'
               '<meta name="theme-color" content="#ece9d8">\n')
HOSTED_TAIL = ('<script>\n'
               "if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(function () {});\n"
               '</script>\n')


# The front end's parts (FRONTEND_DIR, web/front/), one concern each, in the order in
# which they are joined. Each part runs in a scope of its own, and the parts meet on
# the one object `front`: common.js comes first, as it puts there what the others take
# at their top (the program's calls, fonts, places, pictures, the shared elements); the
# parts that make and arrange the window's pieces come next, each taking from `front`
# only when called what the others give, so that their order among themselves is the
# order of reading; program.js comes last, as it builds the window and starts the
# program as it is joined, with every other part's functions in place. The script gives
# the page one name, Module, the object that the program's script (Emscripten's) takes.
FRONTEND_PARTS = (
    "common.js",    # the shared object, the program's calls, fonts, places, pictures
    "controls.js",  # the window's controls made from the layout table's rows, the gauge
    "count.js",     # the count field's keys, pastes and steps through the program's rules
    "teacher.js",   # the teacher's preset and link
    "access.js",    # reading and Tab order, headings, paragraphs, announcements, focus
    "screens.js",   # the window scaled on a board, in one column on a phone, full screen
    "dialogs.js",   # the message box, the error report and the About window
    "print.js",     # the certificate and the result card as print pages
    "window.js",    # the main window built, shown, and changed by the program
    "program.js",   # the program started, and the window's clicks forwarded to it
)
FRONTEND_HEAD = "var Module = (function () {\n'use strict';\nconst front = {};\n"
FRONTEND_TAIL = "return front.module;\n})();\n"


def frontend(folder):
    """The front end's parts joined into the one script the page runs: each part,
    which opens with a line saying what it holds, in a function of its own."""
    found = sorted(f for f in os.listdir(folder) if f.endswith(".js"))
    if found != sorted(FRONTEND_PARTS):
        raise SystemExit(f"{folder}: the front end's parts are {', '.join(FRONTEND_PARTS)}, not {', '.join(found)}")
    out = [FRONTEND_HEAD]
    for name in FRONTEND_PARTS:
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read()
        if not text.startswith("// "):
            raise SystemExit(f"{name}: a part opens with a line saying what it holds")
        out.append("(function () {\n" + text + "})();\n")
    out.append(FRONTEND_TAIL)
    return "".join(out)


def compact(value):
    """The table without the empty texts and the flags that are off (a shown or
    enabled control's flag stays): the page reads a missing one as off."""
    if isinstance(value, dict):
        return {k: compact(v) for k, v in value.items()
                if v != "" and (v is not False or k in ("visible", "enabled"))}
    if isinstance(value, list):
        return [compact(v) for v in value]
    return value


def data_address(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


# The window as the browser drew it: what the page's screen holds.
SCREEN_START = '<main id="screen">'
SCREEN_END = "</main>"


def drawn_window(path):
    with open(path, encoding="utf-8") as f:
        page = f.read()
    start = page.find(SCREEN_START)
    end = page.find(SCREEN_END, start)
    window = page[start + len(SCREEN_START):end] if start >= 0 and end >= 0 else ""
    started = 'data-ready="1"' in page[:page.find("<head")]
    if not started or 'id="app"' not in window or "<script" in window.lower():
        raise SystemExit(f"{path}: no window drawn, or the program did not start there")
    return window


def main():
    args = sys.argv[1:]
    if len(args) < 11 or args[10] not in ("predraw", "offline", "hosted") or (len(args) == 12) == (args[10] == "predraw"):
        raise SystemExit(__doc__)
    template, style, start, frontend_dir, engine, wasm, layout, pictures_dir, version, output, mode = args[:11]
    hosted = mode == "hosted"
    predraw = mode == "predraw"
    pictures = {}
    for name in ("logo", "start", "certificate"):
        entry = {"x1": data_address(os.path.join(pictures_dir, name + ".png"))}
        # The same drawing for two and four device pixels a pixel, where there is one.
        for density in ("x2", "x4"):
            larger = os.path.join(pictures_dir, name + "@" + density[1:] + "x.png")
            if os.path.exists(larger):
                entry[density] = data_address(larger)
        pictures[name] = entry
    # The window's own pictures are carried in the window drawn; the certificate's,
    # needed only for printing, besides.
    certificate = {"certificate": pictures.pop("certificate")}
    window = '<div id="stage"></div>'
    if not predraw:
        window = drawn_window(args[11])
        pictures = certificate
    with open(template, encoding="utf-8") as f:
        page = f.read()
    scripts = [open(start, encoding="utf-8").read(), frontend(frontend_dir), open(engine, encoding="utf-8").read()]
    table = json.load(open(layout, encoding="utf-8"))
    if any("</script" in s.lower() for s in scripts):
        raise SystemExit("a script may not hold </script")
    parts = {
        "@WINDOW@": window,
        "@PREDRAW@": "window.LUMAREK_PREDRAW = true;\n" if predraw else "",
        "@PROMISE@": HOSTED_PROMISE if hosted else OFFLINE_PROMISE,
        "@POLICY@": HOSTED_POLICY if hosted else OFFLINE_POLICY,
        "@HEAD@": HOSTED_HEAD if hosted else "",
        "@STYLE@": open(style, encoding="utf-8").read(),
        "@PICTURES@": json.dumps(pictures),
        # As JSON in a script: "</" written so that no text of the table can end it.
        "@LAYOUT@": json.dumps(compact(table), ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/"),
        "@START@": scripts[0],
        "@FRONTEND@": scripts[1],
        "@WASM@": base64.b64encode(open(wasm, "rb").read()).decode("ascii"),
        "@ENGINE@": scripts[2],
        "@TAIL@": HOSTED_TAIL if hosted else "",
    }
    # Each part goes in once, in order; what a part holds is never searched again.
    out = []
    rest = page.replace("@VERSION@", version)
    while True:
        at = [(rest.find(k), k) for k in parts if rest.find(k) >= 0]
        if not at:
            out.append(rest)
            break
        pos, key = min(at)
        out.append(rest[:pos])
        out.append(parts.pop(key))
        rest = rest[pos + len(key):]
    text = "".join(out)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
