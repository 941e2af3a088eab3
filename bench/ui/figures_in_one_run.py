#!/usr/bin/env python3
"""The windows' speed figures, each beside its own yardstick, from one run of
quillmark-ui-bench on one machine:

  - an edit to the new support on screen (with and without the case kept for
    recovery) beside one calculation pass, the pass that edit runs;
  - the start of the program to its main screen shown beside an empty window
    shown.

Figures from different runs or machines are not compared: a loaded machine
slows both sides of a ratio alike. Prints the medians of the repetitions (CPU
and wall time) and the ratios; exits 1 when an edit costs more than
MAX_EDIT_TO_PASS passes, 2 when the benchmark did not run.

  bench/ui/figures_in_one_run.py build/release/bench/ui/quillmark-ui-bench [--repetitions N]
"""
import argparse
import json
import os
import subprocess
import sys

# An edit is one pass plus the screen's own work (key events, the period
# question, the figures shown); beyond this many passes the screen's share
# has grown out of proportion.
MAX_EDIT_TO_PASS = 8.0

PASS = "BM_CalculationPass"
EDITS = ["BM_EditToSupportDisplay/keepsCase:0", "BM_EditToSupportDisplay/keepsCase:1"]
START = "BM_StartToMainScreenShown"
EMPTY = "BM_EmptyWindowShown"


def run(program, repetitions):
    names = [PASS] + EDITS + [START, EMPTY]
    pattern = "^(" + "|".join(names) + ")$"
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    done = subprocess.run([program, f"--benchmark_filter={pattern}", "--benchmark_format=json",
                           f"--benchmark_repetitions={repetitions}",
                           "--benchmark_report_aggregates_only=true"],
                          capture_output=True, text=True, env=env)
    if done.returncode != 0:
        sys.stderr.write(done.stderr)
        sys.exit(2)
    report = json.loads(done.stdout)
    medians = {}
    for entry in report["benchmarks"]:
        if entry.get("error_occurred"):
            sys.exit(f"{entry['name']}: {entry.get('error_message')}")
        if entry.get("aggregate_name") == "median":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
            medians[entry["run_name"]] = (entry["cpu_time"] * scale, entry["real_time"] * scale)
    missing = [name for name in names if name not in medians]
    if missing:
        sys.exit(f"not measured: {', '.join(missing)}")
    return report["context"], medians


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--repetitions", type=int, default=10)
    options = parser.parse_args()
    context, medians = run(options.program, options.repetitions)
    print(f"{context.get('num_cpus')} CPUs, load {context.get('load_avg')}, "
          f"median of {options.repetitions}")
    print(f"{'benchmark':40} {'CPU ms':>10} {'wall ms':>10}")
    for name, (cpu, wall) in medians.items():
        print(f"{name:40} {cpu:10.4f} {wall:10.4f}")
    pass_cpu, pass_wall = medians[PASS]
    worst = 0.0
    for edit in EDITS:
        cpu, wall = medians[edit]
        worst = max(worst, cpu / pass_cpu, wall / pass_wall)
        print(f"{edit} / {PASS}: {cpu / pass_cpu:.1f}x CPU, {wall / pass_wall:.1f}x wall")
    start, empty = medians[START], medians[EMPTY]
    print(f"{START} / {EMPTY}: {start[0] / empty[0]:.1f}x CPU, {start[1] / empty[1]:.1f}x wall")
    if worst > MAX_EDIT_TO_PASS:
        print(f"an edit costs {worst:.1f} passes, more than {MAX_EDIT_TO_PASS:g}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
