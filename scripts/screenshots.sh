#!/usr/bin/env bash
# Saves a PNG of every window of the program, drawn under a real X server:
#   scripts/screenshots.sh [OUTDIR]        (default: build/screenshots)
# Every window test program with a `screenshots` test function (and every
# *_screenshots_test program) writes its windows into the folder named by
# its environment variable.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
mkdir -p "$out"

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build/release -j"$(nproc)"

shopt -s nullglob
export QM_SCREENSHOTS_DIR="$out" QM_SCREENSHOT_DIR="$out" QM_SHOTS_DIR="$out"
export QM_TEST_SOURCE_DIR="$PWD" QT_QPA_PLATFORM=xcb
for program in build/release/tests/ui/ui_*_test; do
    if [[ "$program" == *_screenshots_test ]]; then
        xvfb-run -a -s "-screen 0 1280x1024x24" "$program" > /dev/null
    # Listing the functions needs no display; under xcb it would fail on a
    # machine without an X server and skip the program without a word.
    elif QT_QPA_PLATFORM=offscreen "$program" -functions | grep -qx 'screenshots()'; then
        xvfb-run -a -s "-screen 0 1280x1024x24" "$program" screenshots > /dev/null
    fi
done
ls "$out"
