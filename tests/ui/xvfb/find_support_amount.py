#!/usr/bin/python3
"""Finds the running quillmark's monthly support amount through the desktop
accessibility bus (AT-SPI), as a screen reader would, and compares it with
the amount expected. Exit 0 when found, 1 otherwise."""
import re
import sys
import time

import pyatspi

AMOUNT = re.compile(r"^\$[0-9,]+\.[0-9]{2}$")


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find_amounts():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or "quillmark" not in (app.name or "").lower():
            continue
        return [n.name for n in walk(app) if n.name and AMOUNT.match(n.name)]
    return None


def main():
    expected = sys.argv[1]
    deadline = time.time() + 60
    amounts = None
    while time.time() < deadline:
        amounts = find_amounts()
        if amounts and expected in amounts:
            print(f"found the support amount {expected} through the accessibility bus")
            return 0
        time.sleep(0.5)
    print(f"expected {expected}; amounts found: {amounts}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
