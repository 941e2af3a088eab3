#!/usr/bin/env bash
# Builds the Debian package from the build tree with cpack and checks it:
# lintian finds no error and no warning, apt resolves its dependencies, it
# holds what an installation needs (the manual pages and the shell completion
# included), and its programs, unpacked into a temporary root, run and give
# the build tree's figures for the example cases.
#   check_debian_package.sh CPACK BUILD_DIR SOURCE_DIR VERSION BUILD_CLI
set -euo pipefail
cpack=$1 build=$2 source=$3 version=$4 build_cli=$5
work=$(mktemp -d)
trap '/usr/bin/rm -rf "$work"' EXIT

# A staging folder of its own: the build tree is left as it was.
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
deb="$work/out/quillmark_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { echo "no $(basename "$deb"); cpack made:" >&2; ls "$work/out" >&2; exit 1; }
echo "built $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

allow_root=()
if [[ $(id -u) -eq 0 ]]; then allow_root=(--allow-root); fi
lintian "${allow_root[@]}" --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 ||
    { echo "lintian reports errors or warnings:" >&2; cat "$work/lintian.log" >&2; exit 1; }
echo "lintian: no error, no warning ($(grep -c '^[IPX]:' "$work/lintian.log" || true) notes)"
cat "$work/lintian.log"

# Every dependency found from the libraries the programs link.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libqt6core6 libssl3 libc6; do
    grep -q "$library" <<< "$depends" || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done
# Captured first: grep -q in a pipe would end the writer early under pipefail.
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || { echo "no maintainer" >&2; exit 1; }
description=$(dpkg-deb -f "$deb" Description)
grep -q "SAMPLES" <<< "$description" ||
    { echo "the description does not say the tables are samples" >&2; exit 1; }

apt-get install --simulate "$deb" > "$work/apt.log" 2>&1 ||
    { echo "apt cannot install the package:" >&2; cat "$work/apt.log" >&2; exit 1; }
grep -q "^Inst quillmark " "$work/apt.log" || { cat "$work/apt.log" >&2; exit 1; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/quillmark usr/bin/quillmark-cli \
         usr/share/applications/com.brackwell.Quillmark.desktop \
         usr/share/icons/hicolor/scalable/apps/com.brackwell.Quillmark.svg \
         usr/share/metainfo/com.brackwell.Quillmark.metainfo.xml \
         usr/share/mime/packages/quillmark-client-file.xml \
         usr/share/quillmark/qmknoc1. usr/share/quillmark/qmk7#1.txt usr/share/quillmark/qmksrtx.txt \
         usr/share/doc/quillmark/copyright usr/share/doc/quillmark/changelog.gz \
         usr/share/man/man1/quillmark.1.gz usr/share/man/man1/quillmark-cli.1.gz \
         usr/share/bash-completion/completions/quillmark-cli; do
    [[ -e "$root/$f" ]] || { echo "not in the package: $f" >&2; exit 1; }
done
# Nothing points back into the build machine's folders.
for program in quillmark quillmark-cli; do
    dynamic=$(readelf -d "$root/usr/bin/$program")
    if grep -qE 'RPATH|RUNPATH' <<< "$dynamic"; then
        echo "$program carries a library search path" >&2; exit 1
    fi
done

started=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/quillmark" --version) ||
    { echo "the packaged quillmark does not start" >&2; exit 1; }
grep -q "2004" <<< "$started" || { echo "quillmark --version says: $started" >&2; exit 1; }
echo "$started"
# The packaged program fills a new user's data folder from the packaged data.
home="$work/home"
mkdir -p "$home"
(cd "$home" && HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_STATE_HOME="$home/.local/state" \
    QT_QPA_PLATFORM=offscreen exec "$root/usr/bin/quillmark" > "$work/quillmark.log" 2>&1) &
program=$!
filled=no
for ((tenths = 0; tenths < 300; tenths++)); do
    if cmp -s "$root/usr/share/quillmark/qmknoc1." "$home/.local/share/quillmark/qmknoc1."; then filled=yes; break; fi
    sleep 0.1
done
kill "$program" 2> /dev/null || true
wait "$program" 2> /dev/null || true
[[ $filled == yes ]] ||
    { echo "the packaged quillmark did not fill the user's data folder:" >&2; cat "$work/quillmark.log" >&2; exit 1; }

# The packaged completion, as bash-completion loads it, with the packaged
# program's options.
"$source/packaging/completion/check_completion.sh" \
    "$root/usr/share/bash-completion/completions/quillmark-cli" "$root/usr/bin/quillmark-cli" > "$work/completion.log" ||
    { cat "$work/completion.log" >&2; exit 1; }
echo "bash completion: $(tail -n 1 "$work/completion.log")"

# Without --data the packaged command line reads the packaged data.
for example in "$source"/examples/*.qmk; do
    "$root/usr/bin/quillmark-cli" calc "$example" --json > "$work/packaged.json"
    "$build_cli" calc "$example" --json --data "$source/data" > "$work/built.json"
    diff -u "$work/built.json" "$work/packaged.json" ||
        { echo "the packaged program computes $(basename "$example") differently" >&2; exit 1; }
    echo "$(basename "$example"): $(grep -m1 '"display"' "$work/packaged.json" | tr -d ' ,')"
done
