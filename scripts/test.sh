#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the full
# suite on a release build, then the core tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)

# Rebuilds after a change, and builds in a fresh clone, take what an earlier
# build already compiled.
launcher=()
if command -v ccache > /dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build/release -j"$jobs"
(cd build/release && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=address,undefined "${launcher[@]}" \
  -DQM_BUILD_GUI=OFF -DQM_BUILD_CLI=OFF -DQM_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize -j"$jobs"
(cd build/sanitize && ctest --output-on-failure -j"$jobs" -L core)
