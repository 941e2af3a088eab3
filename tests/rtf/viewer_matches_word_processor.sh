#!/usr/bin/env bash
# Exports an RTF document to PDF with the viewer (rtf_to_pdf) and with
# LibreOffice, and checks that both PDFs have the same number of pages and
# the same words in the same order, page by page.
# Usage: viewer_matches_word_processor.sh RTF_TO_PDF rtf FILE.rtf
#        viewer_matches_word_processor.sh RTF_TO_PDF document CLI DATA_DIR KIND CASE_FILE
set -euo pipefail

tool=$1 source=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $source in
  rtf) cp "$1" "$work/document.rtf" ;;
  document)
    cli=$1 data=$2 kind=$3 case_file=$4
    cp -r "$data" "$work/data"
    "$cli" document "$kind" "$case_file" --data "$work/data" -o "$work/document.rtf" ;;
  *) echo "unknown source $source" >&2; exit 2 ;;
esac

"$tool" "$work/document.rtf" "$work/viewer.pdf"
mkdir "$work/lo"
# A profile of its own, so parallel runs and root in CI do not collide; a
# second start when the first aborts before reading (see rtf_check.sh).
for attempt in 1 2; do
  soffice -env:UserInstallation="file://$work/profile$attempt" --headless --norestore \
    --convert-to pdf --outdir "$work/lo" "$work/document.rtf" >"$work/soffice.log" 2>&1 || true
  [ -s "$work/lo/document.pdf" ] && break
done
if [ ! -s "$work/lo/document.pdf" ]; then
  echo "LibreOffice could not convert the document:" >&2
  cat "$work/soffice.log" >&2
  exit 1
fi

pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
viewer_pages=$(pages "$work/viewer.pdf")
lo_pages=$(pages "$work/lo/document.pdf")
echo "pages: viewer $viewer_pages, LibreOffice $lo_pages"
status=0
if [ "$viewer_pages" != "$lo_pages" ]; then
  echo "the page counts differ" >&2
  status=1
fi

# The words of each page, one per line, with a page marker between pages.
words() {
  local pdf=$1 n=$2 page
  for ((page = 1; page <= n; page++)); do
    echo "=== page $page"
    pdftotext -layout -f "$page" -l "$page" "$pdf" - | tr -s ' \t\f\r' '\n\n\n\n' | sed '/^$/d'
  done
}
words "$work/viewer.pdf" "$viewer_pages" >"$work/viewer.words"
words "$work/lo/document.pdf" "$lo_pages" >"$work/lo.words"
if ! diff -u "$work/lo.words" "$work/viewer.words" >"$work/words.diff"; then
  echo "the words differ (- LibreOffice, + viewer):" >&2
  head -60 "$work/words.diff" >&2
  status=1
else
  echo "same $(grep -vc '^===' "$work/viewer.words") words in the same order"
fi
exit $status
