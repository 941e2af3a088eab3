#!/usr/bin/python3
"""Reads the running quillmark's choice lists through the desktop
accessibility bus (AT-SPI), as a screen reader would, and fails when one is
read by the entry it shows instead of by its label ("2, combo box").
Exit 0 when every list has a name of its own, 1 otherwise."""
import sys
import time

import pyatspi

from find_support_amount import program, walk


def lists(app):
    """Each choice list's name with the names of its entries."""
    found = []
    for node in walk(app):
        try:
            if node.getRoleName() != "combo box":
                continue
            entries = {child.name for child in walk(node) if child is not node and child.name}
            found.append((node.name or "", entries))
        except Exception:
            continue
    return found


def main():
    deadline = time.time() + 60
    found = []
    while time.time() < deadline:
        app = program()
        found = lists(app) if app is not None else []
        if found:
            break
        time.sleep(0.5)
    if not found:
        print("no choice list found through the accessibility bus", file=sys.stderr)
        return 1
    # A list read by its entry has one of its entries, or nothing, as its name.
    bad = [name for name, entries in found if not name.strip() or name in entries or name.strip().isdigit()]
    if bad:
        print(f"{len(bad)} of {len(found)} choice lists are read by their entry: {bad}", file=sys.stderr)
        return 1
    print(f"{len(found)} choice lists read by their labels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
