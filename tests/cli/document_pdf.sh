#!/usr/bin/env bash
# `document KIND FILE --pdf OUT` writes a PDF whose text holds the expected
# pieces, in order, and leaves nothing in the data folder.
#   document_pdf.sh CLI DATA_DIR KIND CASE_FILE EXPECTED...
set -euo pipefail
cli=$1 data=$2 kind=$3 case_file=$4
shift 4
work=$(mktemp -d)
trap '/usr/bin/rm -rf "$work"' EXIT
cp -r "$data"/. "$work/data"
before=$(ls "$work/data" | sort)

"$cli" document "$kind" "$case_file" --data "$work/data" --pdf "$work/out put.pdf" > /dev/null
[[ "$(head -c 5 "$work/out put.pdf")" == "%PDF-" ]] || { echo "not a PDF" >&2; exit 1; }
pdftotext -layout "$work/out put.pdf" "$work/text.txt"
text=$(tr -s ' \n' ' ' < "$work/text.txt")
rest=$text
for expected in "$@"; do
    [[ "$rest" == *"$expected"* ]] || { echo "missing or out of order: $expected" >&2; exit 1; }
    rest=${rest#*"$expected"}
done
[[ "$(ls "$work/data" | sort)" == "$before" ]] || { echo "the data folder changed" >&2; exit 1; }

# A PDF that cannot be written is reported, never called a success.
if "$cli" document "$kind" "$case_file" --data "$work/data" --pdf "$work/no such folder/x.pdf" 2> /dev/null; then
    echo "an unwritable PDF was reported as written" >&2; exit 1
fi
echo "PDF holds every expected piece"
