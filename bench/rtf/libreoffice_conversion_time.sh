#!/usr/bin/env bash
# Times LibreOffice's headless conversion to PDF of the same documents the
# viewer benchmarks export (quillmark-rtf-bench), one process per document as
# a preview or an export would need, after one warm-up run.
# Usage: libreoffice_conversion_time.sh [BUILD_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${1:-$source_dir/build}
cli=$build/src/cli/quillmark-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/data" "$work/data"

for case_file in "$source_dir"/examples/hartley-two-children.qmk "$source_dir"/examples/okafor-split-custody.qmk; do
  name=$(basename "$case_file" .qmk); name=${name%%-*}
  for kind in form1 form2 cover affidavit analysis; do
    [ "$name.$kind" = okafor.form2 ] && continue
    "$cli" document "$kind" "$case_file" --data "$work/data" -o "$work/$name.$kind.rtf"
  done
done
cp "$source_dir/data/questionaire.rtf" "$work/questionnaire.rtf"

convert() {
  soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
    --convert-to pdf --outdir "$work/out" "$1" >/dev/null 2>&1
}
convert "$work/questionnaire.rtf"  # creates the profile
printf '%-24s %10s\n' document milliseconds
for rtf in "$work"/*.rtf; do
  start=$(date +%s%N)
  convert "$rtf"
  end=$(date +%s%N)
  printf '%-24s %10d\n' "$(basename "$rtf" .rtf)" $(((end - start) / 1000000))
done
