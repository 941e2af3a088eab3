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


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "quillmark" in (app.name or "").lower():
            return app
    return None


def answer_messages(app):
    """Presses OK on any message box in the way (the start-up notice), as a
    screen reader user would."""
    for node in walk(app):
        try:
            if node.getRoleName() in ("dialog", "alert"):
                for button in walk(node):
                    if button.getRoleName() == "push button" and button.name in ("OK", "&OK"):
                        button.queryAction().doAction(0)
        except Exception:
            continue


def find_amounts():
    app = program()
    if app is None:
        return None
    answer_messages(app)
    return [n.name for n in walk(app) if n.name and AMOUNT.match(n.name)]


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
