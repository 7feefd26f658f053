#!/usr/bin/env python3
"""Puts the one-file page together: the template, the style, the pictures as
data addresses, the front end and the engine (with its WebAssembly inlined).

    assemble.py TEMPLATE STYLE FRONTEND ENGINE PICTURES_DIR VERSION OUTPUT
"""
import base64
import json
import os
import sys


def data_address(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def main():
    template, style, frontend, engine, pictures_dir, version, output = sys.argv[1:]
    pictures = {}
    for name in ("logo", "start", "certificate"):
        entry = {"x1": data_address(os.path.join(pictures_dir, name + ".png"))}
        double = os.path.join(pictures_dir, name + "@2x.png")
        if os.path.exists(double):
            entry["x2"] = data_address(double)
        pictures[name] = entry
    with open(template, encoding="utf-8") as f:
        page = f.read()
    scripts = [open(p, encoding="utf-8").read() for p in (frontend, engine)]
    if any("</script" in s.lower() for s in scripts):
        raise SystemExit("a script may not hold </script")
    parts = {
        "@STYLE@": open(style, encoding="utf-8").read(),
        "@PICTURES@": json.dumps(pictures),
        "@FRONTEND@": scripts[0],
        "@ENGINE@": scripts[1],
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
