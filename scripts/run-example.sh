#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it on an example case
# with the shipped data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$(nproc)" --target quillmark-cli

case_file="${1:-examples/hartley-two-children.qmk}"
build/release/src/cli/quillmark-cli calc "$case_file"
