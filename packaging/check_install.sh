#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop
# needs: the programs, the data, the launcher entry, the icon, the manual
# pages, the shell completion, and a client file type that the shared MIME
# database recognises by name and by content.
#   check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
prefix=$(mktemp -d)
trap '/usr/bin/rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null

for f in bin/quillmark bin/quillmark-cli \
         share/applications/com.brackwell.Quillmark.desktop \
         share/icons/hicolor/scalable/apps/com.brackwell.Quillmark.svg \
         share/metainfo/com.brackwell.Quillmark.metainfo.xml \
         share/mime/packages/quillmark-client-file.xml \
         share/quillmark/qmknoc1. share/quillmark/qmk7#1.txt share/quillmark/manual.rtf \
         share/man/man1/quillmark.1.gz share/man/man1/quillmark-cli.1.gz \
         share/bash-completion/completions/quillmark-cli; do
    [[ -e "$prefix/$f" ]] || { echo "not installed: $f" >&2; exit 1; }
done

update-mime-database "$prefix/share/mime"
grep -q '\*\.qmk' "$prefix/share/mime/globs2" || { echo "no *.qmk glob" >&2; exit 1; }
grep -q 'WQMK0' "$prefix/share/mime/magic" || { echo "no WQMK0 magic" >&2; exit 1; }
head -c 5 "$source/examples/hartley-two-children.qmk" | grep -q '^WQMK0' ||
    { echo "the example does not start with the marker" >&2; exit 1; }
echo "installed and registered"
