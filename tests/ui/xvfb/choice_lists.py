"""The running quillmark's choice lists read through the desktop
accessibility bus (AT-SPI), shared by the checks of what a screen reader
hears of them."""
import sys
import time

from find_support_amount import program, walk


def read_choice_lists(read, timeout=60):
    """[(name, read(list))] for every choice list, polled until the program
    shows some; a list that cannot be read gives the error's text instead."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        app = program()
        found = []
        for node in walk(app) if app is not None else []:
            try:
                if node.getRoleName() != "combo box":
                    continue
                name = node.name or ""
            except Exception:
                continue
            try:
                found.append((name, read(node)))
            except Exception as error:  # an interface the list lacks
                found.append((name, f"{type(error).__name__}: {error}"))
        if found:
            return found
        time.sleep(0.5)
    return []


def verdict(found, bad, fault, success):
    """Exit status: 1 with the fault when no list was found or some are bad."""
    if not found:
        print("no choice list found through the accessibility bus", file=sys.stderr)
        return 1
    if bad:
        print(f"{len(bad)} of {len(found)} choice lists {fault}: {bad}", file=sys.stderr)
        return 1
    print(f"{len(found)} choice lists {success}")
    return 0
