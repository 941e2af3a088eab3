#!/usr/bin/env bash
# Checks the built manual pages: each renders without a warning of man or
# groff (as lintian renders it), has the sections of a manual page, and says
# what a client file's password does not do.
#   check_manual_pages.sh PAGE.gz...
set -euo pipefail
warnings=$(mktemp)
trap '/usr/bin/rm -f "$warnings"' EXIT
for page in "$@"; do
    name=$(basename "$page" .gz)
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" > /dev/null 2> "$warnings"
    if [[ -s "$warnings" ]]; then
        echo "$name: warnings:" >&2; cat "$warnings" >&2; exit 1
    fi
    # Lines wide enough that no sentence is hyphenated or broken.
    text=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page")
    for section in NAME SYNOPSIS DESCRIPTION PASSWORDS FILES "SEE ALSO"; do
        grep -q "^$section\$" <<< "$text" || { echo "$name has no $section section" >&2; exit 1; }
    done
    # Justification may have widened the spaces.
    flowing=$(tr -s ' \n' ' ' <<< "$text")
    grep -qF "The password does not encrypt the file" <<< "$flowing" &&
        grep -qF "anyone who can reach the file can read the client's information with any text editor" <<< "$flowing" ||
        { echo "$name does not say what the password does not do" >&2; exit 1; }
    echo "$name: renders cleanly, $(wc -l <<< "$text") lines"
done
