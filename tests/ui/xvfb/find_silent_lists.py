#!/usr/bin/python3
"""Reads the running quillmark's choice lists through the desktop
accessibility bus (AT-SPI), as a screen reader would, and fails when one does
not tell the entry it shows: its text, its value and the entry selected in
its list must all say it. The list named by the first argument must show the
second argument ("Number of Children for Support" "2").
Exit 0 when every list tells its entry, 1 otherwise."""
import sys

import pyatspi

from choice_lists import read_choice_lists, verdict
from find_support_amount import walk


def entry_of(node):
    """What the list tells of its shown entry: (text, value, selected entries, entries)."""
    text = node.queryText().getText(0, -1)
    value = node.queryValue().currentValue
    selected, entries = [], []
    for child in walk(node):
        if child.getRoleName() != "list item":
            continue
        entries.append(child.name)
        if child.getState().contains(pyatspi.STATE_SELECTED):
            selected.append(child.name)
    return text, value, selected, entries


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def silent_reason(text, value, selected, entries):
    if not text.strip():
        return "no text"
    if text in entries:
        if selected != [text]:
            return f"selected entries {selected}, shown {text!r}"
    elif selected:
        return f"a value the list does not offer ({text!r}) with {selected} selected"
    numbers = [number(e) for e in entries]
    if entries and None not in numbers:
        if value != number(text):
            return f"value {value} for the count {text!r}"
    elif text in entries and value != entries.index(text):
        return f"value {value} for entry {entries.index(text)}"
    return None


def main():
    wanted_name, wanted_entry = sys.argv[1], sys.argv[2]
    found = read_choice_lists(entry_of)
    told = dict(found)
    silent = {name: reason for name, heard in found
              if (reason := heard if isinstance(heard, str) else silent_reason(*heard))}
    status = verdict(found, silent, "do not tell their entry", "tell their entry")
    heard = told.get(wanted_name)
    if status == 0 and (not isinstance(heard, tuple) or heard[0] != wanted_entry):
        print(f"{wanted_name!r} tells {heard}, expected {wanted_entry!r}", file=sys.stderr)
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
