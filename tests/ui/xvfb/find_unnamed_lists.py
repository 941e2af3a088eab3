#!/usr/bin/python3
"""Reads the running quillmark's choice lists through the desktop
accessibility bus (AT-SPI), as a screen reader would, and fails when one is
read by the entry it shows instead of by its label ("2, combo box").
Exit 0 when every list has a name of its own, 1 otherwise."""
import sys

from choice_lists import read_choice_lists, verdict
from find_support_amount import walk


def entries(node):
    """The names of the list's entries."""
    return {child.name for child in walk(node) if child is not node and child.name}


def main():
    found = read_choice_lists(entries)
    # A list read by its entry has one of its entries, or nothing, as its name.
    bad = [name for name, named in found
           if not name.strip() or isinstance(named, str) or name in named or name.strip().isdigit()]
    return verdict(found, bad, "are read by their entry", "read by their labels")


if __name__ == "__main__":
    sys.exit(main())
