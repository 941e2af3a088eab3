#!/usr/bin/env bash
# Checks that an RTF document is whole and opens in a real word processor:
# its braces balance (escaped braces aside), LibreOffice converts it to plain
# text, and every phrase given is in that text (letter case ignored).
# Usage: rtf_check.sh FILE.rtf PHRASE...
set -euo pipefail

rtf=$1
shift

balance=$(LC_ALL=C awk '
  BEGIN { depth = 0; low = 0 }
  {
    n = length($0)
    for (i = 1; i <= n; i++) {
      c = substr($0, i, 1)
      if (c == "\\") { i++; continue }
      if (c == "{") depth++
      if (c == "}") { depth--; if (depth < low) low = depth }
    }
  }
  END { print depth " " low }' "$rtf")
if [ "$balance" != "0 0" ]; then
  echo "unbalanced braces in $rtf (depth at end, lowest depth: $balance)" >&2
  exit 1
fi
if [ "$(LC_ALL=C head -c 6 "$rtf")" != '{\rtf1' ]; then
  echo "$rtf does not start with {\\rtf1" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$rtf" "$work/document.rtf"
# A profile of its own, so parallel runs and root in CI do not collide. The
# word processor's first start on a new profile now and then aborts under
# load before it reads the document; a second start tells that apart from a
# document it cannot read.
for attempt in 1 2; do
  soffice -env:UserInstallation="file://$work/profile$attempt" --headless --norestore \
    --convert-to "txt:Text (encoded):UTF8" --outdir "$work" "$work/document.rtf" >"$work/soffice.log" 2>&1 || true
  [ -s "$work/document.txt" ] && break
done
if [ ! -s "$work/document.txt" ]; then
  echo "LibreOffice could not convert $rtf:" >&2
  cat "$work/soffice.log" >&2
  exit 1
fi

status=0
for phrase in "$@"; do
  if ! grep -qiF -- "$phrase" "$work/document.txt"; then
    echo "not in the converted text of $rtf: $phrase" >&2
    status=1
  fi
done
if [ $status -ne 0 ]; then
  echo "--- converted text ---" >&2
  head -c 4000 "$work/document.txt" >&2
fi
exit $status
