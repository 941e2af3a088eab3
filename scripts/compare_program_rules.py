#!/usr/bin/env python3
"""Runs every command of two quillmark-cli builds on the same cases and
compares their outputs byte for byte.

The cases are the client files of examples/ and a number of generated cases
(fixed seed, so every run generates the same files). Both programs read the
same data folder. Under the program's own tax rules the outputs must be the
same; the JSON results of the newer program may add the keys named by
--new-key (at the top) and --new-party-key (in "NC" and "C"), which must hold
the values given and are then taken out before comparing.

Exit status 0 when nothing else differs, 1 when something does (each
difference is listed), 2 on a usage or setup problem.

  scripts/compare_program_rules.py --before OLD/quillmark-cli \\
      --after build/src/cli/quillmark-cli --work /tmp/compare
"""

import argparse
import difflib
import json
import random
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DOCUMENT_KINDS = ["form1", "form2", "cover", "affidavit", "analysis"]

FILING_STATUSES = ["Single", "Head of House", "Separated", "Joint"]
VISITATION_BANDS = ["0 to 127", "128 to 147", "148 to 166", "167 and more"]


def amount(rng, low, high, chance=1.0):
    """An amount text as an entry field holds it, or empty."""
    if rng.random() > chance:
        return ""
    return f"{rng.uniform(low, high):.2f}"


def count(rng, high):
    return str(rng.randint(0, high))


def generated_case(rng, template_lines, index):
    """A client file from the new-case file's lines: the lines of the values
    the calculation reads, filled at random. Line numbers are the file's."""
    lines = list(template_lines)

    def put(line, text):
        lines[line - 1] = text

    put(2, f"Generated Noncustodial {index}")
    put(3, f"Generated Custodial {index}")
    for party in range(2):
        # Wages mostly where the credits and the guideline table change.
        put(4 + party, amount(rng, 0, rng.choice((25000, 50000, 100000, 160000)), 0.9))
        put(6 + party, amount(rng, -5000, 90000, 0.35))      # self-employment
        put(8 + party, amount(rng, 0, 24000, 0.2))           # alimony
        put(10 + party, amount(rng, 0, 6000, 0.3))           # interest
        first = 12 + 8 * party                               # deductions block
        put(first, amount(rng, 0, 900, 0.3))                 # union dues
        put(first + 1, amount(rng, 0, 6000, 0.3))            # pension
        put(first + 2, amount(rng, 0, 5000, 0.4))            # medical insurance
        put(first + 3, amount(rng, 0, 600, 0.2))             # unreimbursed medical
        put(first + 4, amount(rng, 0, 9000, 0.15))           # prior child support
        put(first + 5, amount(rng, 0, 9000, 0.15))           # prior spousal support
        put(first + 6, amount(rng, 0, 2000, 0.1))            # prior medical support
        put(first + 7, amount(rng, 0, 9000, 0.35))           # child care
        other = 28 + 6 * party                               # other income, first line
        put(other, "Other" if rng.random() < 0.25 else "")
        put(other + 1, amount(rng, 0, 12000, 0.25))
        put(77 + party, count(rng, 2))                       # qualified additional dependents
        put(79 + 2 * party, count(rng, 4))                   # tax dependent children
        put(80 + 2 * party, count(rng, 3))                   # EIC children
        put(83 + party, rng.choice(["No", "No", "No", "Yes"]))  # over 65
        put(85 + party, rng.choice(["No", "No", "No", "Yes"]))  # blind
        put(87 + party, rng.choice(FILING_STATUSES))
        put(91 + 2 * party, count(rng, 3))                   # children in child care
        put(97 + 8 * party, f" {rng.randint(0, 1)} ")        # other income: federal tax flag
        put(100 + 8 * party, f" {rng.randint(0, 1)} ")       # other income: EIC flag
        put(155 + 4 * party, amount(rng, 0, 2000, 0.2))      # additional federal credit
        put(157 + 4 * party, amount(rng, 0, 500, 0.2))       # additional state credit
        put(283 + party, count(rng, 2))                      # dependents 17 and older
        put(290 + party, f" {rng.randint(0, 1)} ")           # spouse exemption
        # Overrides, now and then: federal tax, EIC, child care federal credit.
        put((32, 41)[party], amount(rng, 0, 9000, 0.05))
        put((74, 75)[party], amount(rng, 0, 3000, 0.05))
        put((212, 216)[party], amount(rng, 0, 1200, 0.05))
    put(89, str(rng.randint(1, 6)))                          # children for support
    put(211, f" {int(rng.random() < 0.15)} ")                # freeze child tax credit
    put(285, rng.choice(VISITATION_BANDS))
    put(287, f" {int(rng.random() < 0.2)} ")                 # keep spousal support taxable
    if rng.random() < 0.1:                                   # split custody
        put(151, " 1 ")
        put(152, "1")
        put(153, "1")
    return "\r\n".join(lines) + "\r\n"


def run(program, args, stdin=b""):
    done = subprocess.run([str(program), *args], input=stdin, capture_output=True, timeout=300)
    return done.returncode, done.stdout, done.stderr


def strip_new_keys(text, new_keys, new_party_keys, problems, where):
    """The JSON objects of `text` (one document or one a line), without the
    new keys; a missing or unexpected new value is a problem."""
    def strip(obj):
        for key, value in new_keys.items():
            if obj.get(key) != value:
                problems.append(f"{where}: \"{key}\" is {obj.get(key)!r}, expected {value!r}")
            obj.pop(key, None)
        for party in ("NC", "C"):
            if party not in obj:
                continue
            for key, value in new_party_keys.items():
                if obj[party].get(key) != value:
                    problems.append(f"{where}: {party}.\"{key}\" is {obj[party].get(key)!r}, expected {value!r}")
                obj[party].pop(key, None)
        return obj

    text = text.decode("utf-8")
    try:
        return [strip(json.loads(text))]
    except json.JSONDecodeError:
        return [strip(json.loads(line)) for line in text.splitlines() if line.strip()]


def describe_difference(before, after):
    a = before.decode("cp1252", "replace").splitlines()
    b = after.decode("cp1252", "replace").splitlines()
    return "\n".join(list(difflib.unified_diff(a, b, "before", "after", lineterm="", n=1))[:12])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--before", required=True, help="the quillmark-cli of the base")
    parser.add_argument("--after", required=True, help="the quillmark-cli of the change")
    parser.add_argument("--data", default=str(ROOT / "data"), help="the data folder both read")
    parser.add_argument("--work", required=True, help="a folder for the cases and outputs (emptied)")
    parser.add_argument("--cases", type=int, default=80, help="how many cases to generate")
    parser.add_argument("--seed", type=int, default=2004)
    parser.add_argument("--after-args", default="", help="arguments added to every run of --after")
    parser.add_argument("--new-key", action="append", default=[], metavar="KEY=JSON",
                        help="a top-level JSON key only --after writes, with its value")
    parser.add_argument("--new-party-key", action="append", default=[], metavar="KEY=JSON",
                        help="a key of \"NC\" and \"C\" only --after writes, with its value")
    options = parser.parse_args()

    def pairs(items):
        return {k: json.loads(v) for k, v in (item.split("=", 1) for item in items)}

    new_keys, new_party_keys = pairs(options.new_key), pairs(options.new_party_key)
    after_args = options.after_args.split()
    work = Path(options.work)
    if work.exists():
        shutil.rmtree(work)
    cases = work / "cases"
    cases.mkdir(parents=True)

    for example in sorted((ROOT / "examples").glob("*.qmk")):
        shutil.copy(example, cases / example.name)
    template = work / "new.qmk"
    status, _, err = run(options.before, ["new", str(template)])
    if status != 0:
        print(f"cannot write a new case: {err.decode()}", file=sys.stderr)
        return 2
    template_lines = template.read_bytes().decode("cp1252").split("\r\n")[:-1]
    rng = random.Random(options.seed)
    for index in range(options.cases):
        text = generated_case(rng, template_lines, index)
        (cases / f"generated-{index:03d}.qmk").write_bytes(text.encode("cp1252"))

    data = ["--data", options.data]
    commands = []  # (name, args, output file or None, json?)
    for case in sorted(cases.glob("*.qmk")):
        commands.append((f"calc {case.name}", ["calc", str(case)], None, False))
        commands.append((f"calc --json {case.name}", ["calc", "--json", str(case)], None, True))
        commands.append((f"missing {case.name}", ["missing", str(case)], None, False))
        for kind in DOCUMENT_KINDS:
            commands.append((f"document {kind} {case.name}", ["document", kind, str(case), "-o", "OUT"], "OUT", False))
    commands.append(("calc --json (batch)", ["calc", "--json", str(cases)], None, True))
    for kind in DOCUMENT_KINDS:
        commands.append((f"document {kind} --out-dir (batch)", ["document", kind, str(cases), "--out-dir", "OUT"],
                         "DIR", False))

    problems = []
    differing = 0
    for number, (name, args, output, is_json) in enumerate(commands):
        results = []
        for side, program, extra in (("before", options.before, []), ("after", options.after, after_args)):
            target = work / side / str(number)
            target.parent.mkdir(exist_ok=True)
            concrete = [str(target) if a == "OUT" else a for a in args]
            status, out, err = run(program, concrete + data + extra)
            # The two sides write to folders of their own: their names are no difference.
            out, err = (text.replace(str(target).encode(), b"OUT") for text in (out, err))
            if output == "OUT":
                out += target.read_bytes() if target.exists() else b"<no file>"
            elif output == "DIR":
                files = sorted(target.glob("*.rtf")) if target.exists() else []
                out += b"".join(f.name.encode() + b"\n" + f.read_bytes() for f in files)
            results.append((status, out, err))
        (status_b, out_b, err_b), (status_a, out_a, err_a) = results
        if is_json and status_b == 0 and status_a == 0:
            same_out = (strip_new_keys(out_b, {}, {}, problems, name) ==
                        strip_new_keys(out_a, new_keys, new_party_keys, problems, name))
        else:
            same_out = out_b == out_a
        if status_b != status_a or not same_out or err_b != err_a:
            differing += 1
            problems.append(f"{name}: exit {status_b} -> {status_a}, output "
                            f"{'same' if same_out else 'differs'}, errors {'same' if err_b == err_a else 'differ'}\n"
                            + ("" if same_out else describe_difference(out_b, out_a)))

    print(f"{len(commands)} commands on {len(list(cases.glob('*.qmk')))} cases "
          f"({options.cases} generated, seed {options.seed}); {differing} differ")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
