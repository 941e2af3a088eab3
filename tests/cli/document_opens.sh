#!/usr/bin/env bash
# Produces one document of a client file with quillmark-cli and checks it
# with rtf_check.sh. With --break, the whole document must pass the check and
# the same document without its last closing brace must fail it.
# Usage: document_opens.sh CLI DATA_DIR KIND CASE_FILE [--break] PHRASE...
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cli=$1 data=$2 kind=$3 case_file=$4
shift 4
break_it=no
if [ "${1:-}" = "--break" ]; then break_it=yes; shift; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
"$cli" document "$kind" "$case_file" --data "$work/data" -o "$work/$kind.rtf"
"$here/rtf_check.sh" "$work/$kind.rtf" "$@"
if [ $break_it = yes ]; then
  # Drop the last closing brace of the document.
  LC_ALL=C tac "$work/$kind.rtf" | LC_ALL=C sed '0,/}/s/\(.*\)}/\1/' | LC_ALL=C tac >"$work/broken.rtf"
  if "$here/rtf_check.sh" "$work/broken.rtf" "$@" 2>/dev/null; then
    echo "a document without its closing brace passed the check" >&2
    exit 1
  fi
  echo "the document without its closing brace was rejected, as it must be"
fi
