#!/usr/bin/env bash
# Installs what is missing, builds the program and starts its main screen on
# the shipped data. A client file given as the argument is opened at start.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$(nproc)" --target quillmark quillmark-cli
exec build/release/src/ui/quillmark "$@"
