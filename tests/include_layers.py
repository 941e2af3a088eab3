#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer.

The layers, lowest first: each folder of src/ may include its own headers and
those of the folders below it. The viewer, the command line and the windows sit
on the whole core; the command line and the windows never include each other.
The core (every layer up to app) includes no Qt header.
"""
import pathlib
import re
import sys

LAYERS = ["dialogs", "text", "case", "calc", "files", "documents", "tools", "app", "rtf", "pdf", "cli", "ui"]
# What a layer may include besides its own folder.
ALLOWED = {layer: set(LAYERS[:i]) for i, layer in enumerate(LAYERS)}
ALLOWED["dialogs"] = set()
ALLOWED["text"] = set()
ALLOWED["pdf"] = set(LAYERS[:LAYERS.index("rtf") + 1])
ALLOWED["cli"] = set(LAYERS[:LAYERS.index("pdf") + 1])
ALLOWED["ui"] = set(LAYERS[:LAYERS.index("pdf") + 1])
CORE = set(LAYERS[:LAYERS.index("app") + 1])

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def problems(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in ALLOWED:
            yield f"{path}: folder {layer!r} is not a known layer"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            if layer in CORE and re.match(r"Q[A-Za-z]", header.split("/")[0]):
                yield f"{path}:{number}: the core includes Qt ({header})"
            target = header.split("/")[0] if "/" in header else None
            if target in ALLOWED and target != layer and target not in ALLOWED[layer]:
                yield f"{path}:{number}: {layer} includes {header}, a layer above or beside it"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    found = list(problems(src))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
