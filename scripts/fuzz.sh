#!/usr/bin/env bash
# Builds every fuzz target with clang and libFuzzer (address and undefined-
# behaviour checks, in build/fuzz) and runs each for SECONDS (default 60)
# over a copy of its seed corpus in fuzz/corpus/<target>/, so the committed
# corpus stays as it is. Prints, per target, the executions, the corpus it
# grew to and its findings; exits non-zero when any target found something.
#
#   scripts/fuzz.sh [SECONDS]
#
# QM_FUZZ_PARALLEL: targets run at once (default: the number of cores).
# QM_FUZZ_TIMEOUT: seconds one input may take before it counts as a finding
# (default 30). QM_FUZZ_ARGS: further libFuzzer options, e.g. "-max_len=200000".
# Each run keeps its logs, grown corpora and findings in
# build/fuzz/runs/<date-time>/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
parallel=${QM_FUZZ_PARALLEL:-$(nproc)}
timeout_seconds=${QM_FUZZ_TIMEOUT:-30}
read -r -a extra_args <<< "${QM_FUZZ_ARGS:-}"

launcher=()
if command -v ccache > /dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# Every target has a seed corpus folder of its name.
targets=()
for corpus in fuzz/corpus/*/; do
  targets+=("$(basename "$corpus")")
done

# The viewer's targets need its library, which comes with the command line's
# build; only the fuzz targets themselves are built.
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON \
  -DQM_BUILD_GUI=OFF -DQM_BUILD_CLI=ON -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCHMARKS=OFF "${launcher[@]}" > /dev/null
cmake --build build/fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

run_root="$PWD/build/fuzz/runs/$(date -u +%Y%m%d-%H%M%S)"
mkdir -p "$run_root"
echo "Fuzzing ${#targets[@]} targets for $seconds s each, $parallel at a time, in $run_root"

# Leaks of the system libraries the viewer draws with are theirs, not ours.
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

run_target() {
  local name=$1 dir="$run_root/$1" dictionary=()
  mkdir -p "$dir/corpus" "$dir/findings"
  cp fuzz/corpus/"$name"/* "$dir/corpus/"
  # The RTF readers' targets start from the control words they understand.
  if [[ "$name" == rtf_* ]]; then
    dictionary=(-dict="$PWD/fuzz/rtf.dict")
  fi
  # libFuzzer writes each finding (crash-, leak-, timeout-, oom-...) into
  # findings/ and stops at the first one.
  (cd "$dir" && "$OLDPWD/build/fuzz/fuzz/${name}_fuzzer" -max_total_time="$seconds" \
     -timeout="$timeout_seconds" -print_final_stats=1 -artifact_prefix=findings/ \
     "${dictionary[@]}" "${extra_args[@]}" corpus/ > log.txt 2>&1) || true
}

running=0
for name in "${targets[@]}"; do
  run_target "$name" &
  running=$((running + 1))
  if ((running >= parallel)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

found=0
printf '\n%-20s %12s %8s %s\n' target executions corpus findings
for name in "${targets[@]}"; do
  dir="$run_root/$name"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log.txt" | tail -1)
  corpus_size=$(find "$dir/corpus" -type f | wc -l)
  findings=$(find "$dir/findings" -type f -printf '%f ' )
  if [[ -n "$findings" || -z "$executions" ]]; then
    found=1
  fi
  printf '%-20s %12s %8s %s\n' "$name" "${executions:-(no stats: see log.txt)}" "$corpus_size" "${findings:-none}"
done
exit "$found"
