#!/usr/bin/env python3
"""An image that differs from its description, translated strict and warn.

Run by ctest (tests/facts/CMakeLists.txt sets the environment). For each
image patch.py made from facts.s's: the strict translation stops, naming
the first fact that does not hold (or the first PC that holds nothing
translatable), and its last line tells how to build anyway; the warn
translation reports every such fact as a warning, leaves out a function whose
first PC holds nothing translatable, and writes the sources the build
compiled; and the program built from them runs translated as it does
interpreted (tests/equivalence/equivalence.py). Also: the description holds
for the image as built, the supported cartridge's description gives its own
hint, and a configure with an unknown NURV_FACTS value stops naming it.
"""
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "equivalence"))
import equivalence  # noqa: E402

RECOMP = os.environ["NURV_RECOMP"]
DIR = os.environ["NURV_FACTS_DIR"]
DESCRIPTION = os.environ["NURV_FACTS_DESCRIPTION"]
GEN_DIR = os.environ["NURV_GEN_DIR"]
SOURCE_DIR = os.environ["NURV_SOURCE_DIR"]
FRAMES = 20
LEFT_OUT_NOTE = "; left out, it runs in the interpreter"


def line_of(prefix):
    """The line of facts.txt that starts with prefix, as "FILE:LINE"."""
    with open(DESCRIPTION) as f:
        for n, text in enumerate(f, 1):
            if text.startswith(prefix):
                return f"{DESCRIPTION}:{n}"
    sys.exit(f"{DESCRIPTION}: no line starts with {prefix}")


STEP, FINISH, BUILD = line_of("fn_08000200_0"), line_of("fn_08000280_0"), line_of("build")
CANNOT = "first PC 0x08000280 holds an instruction that cannot be translated"

# Per image: what the strict translation prints before its hint, the facts the
# warn translation reports (in the description's order, after the functions
# left out), the functions left out, and what the runs must show.
CASES = [
    {
        "name": "cond",  # addgt became addlt
        "strict": [f"{STEP}: fn_08000200_0: cond.gt: expected 1, found 0"],
        "left_out": [],
        "facts": [f"{STEP}: fn_08000200_0: cond.gt: expected 1, found 0",
                  f"{STEP}: fn_08000200_0: cond.lt: expected 0, found 1"],
        "functions_compiled": 3,
        "stopped": False,
    },
    {
        "name": "data",  # finish's first word is a coprocessor operation
        "strict": [f"{FINISH}: fn_08000280_0: {CANNOT}"],
        "left_out": [f"{FINISH}: fn_08000280_0: {CANNOT}"],
        "facts": [f"{BUILD}: build: rom_functions: expected 3, found 2"],
        "functions_compiled": 2,
        "stopped": True,  # the word stops the run where it stands
    },
]


def recomp(*args):
    proc = subprocess.run([RECOMP, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=240)
    return proc.returncode, proc.stderr.decode().splitlines()


def check_hint(line, failures, what):
    for part in ("differs from", "-DNURV_FACTS=warn", "README.md", "Building for your ROM"):
        if part not in line:
            failures.append(f"{what}: the last line does not say {part!r}: {line!r}")


def check_case(case, top, failures):
    name = case["name"]
    image = os.path.join(DIR, f"facts_{name}.gba")
    left_out_name = "fn_08000280_0" if case["left_out"] else None

    out = os.path.join(top, name, "strict")
    os.makedirs(out)
    status, err = recomp(image, DESCRIPTION, out)
    if status != 1 or err[:-1] != case["strict"] or len(err) != len(case["strict"]) + 1:
        failures.append(f"{name} strict: exit {status}, stderr:\n" + "\n".join(err))
    else:
        check_hint(err[-1], failures, f"{name} strict")
        if DESCRIPTION not in err[-1]:
            failures.append(f"{name} strict: the hint does not name the description: {err[-1]!r}")
    if os.listdir(out):
        failures.append(f"{name} strict: wrote {sorted(os.listdir(out))}")

    out = os.path.join(top, name, "warn")
    os.makedirs(out)
    status, err = recomp("--facts=warn", image, DESCRIPTION, out)
    expected = ([f"warning: {line}{LEFT_OUT_NOTE}" for line in case["left_out"]] +
                [f"warning: {line}" for line in case["facts"]])
    summary = (f"warning: {DESCRIPTION}: facts that do not hold {len(case['facts'])}, "
               f"functions left out {len(case['left_out'])}; translated anyway")
    if status != 0 or err != expected + [summary]:
        failures.append(f"{name} warn: exit {status}, stderr:\n" + "\n".join(err) +
                        "\nexpected:\n" + "\n".join(expected + [summary]))
    # The sources are the ones the build compiled into nurv-pc-facts_NAME.
    built = os.path.join(GEN_DIR, f"facts_{name}")
    for f in sorted(os.listdir(built)):
        if not f.endswith((".cpp", ".h")):
            continue
        with open(os.path.join(out, f)) as a, open(os.path.join(built, f)) as b:
            text = a.read()
            if text != b.read():
                failures.append(f"{name} warn: {f} differs from the build's")
            if left_out_name and left_out_name in text:
                failures.append(f"{name} warn: {f} names {left_out_name}, which is left out")

    exe = os.environ["NURV_PC_" + name.upper()]
    results = {}
    for mode, extra in (("translated", []), ("interpreted", ["--interpreter"])):
        folder = os.path.join(top, name, mode)
        os.makedirs(folder)
        results[mode] = equivalence.run(exe, image, FRAMES, folder, extra)
    failures += [f"{name}: {f}" for f in equivalence.compare(results["translated"], results["interpreted"])]
    t = results["translated"][1]
    if t["functions_compiled"] != case["functions_compiled"]:
        failures.append(f"{name}: functions_compiled {t['functions_compiled']}, "
                        f"expected {case['functions_compiled']}")
    if t["stopped"] != case["stopped"] or (case["stopped"] and t["pc"] != "08000280"):
        failures.append(f"{name}: stopped {t['stopped']} at {t['pc']}, expected stopped {case['stopped']}")


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="nurv-facts-") as top:
        # The description holds for the image as built: every failure below
        # comes from the one instruction patched.
        out = os.path.join(top, "built")
        os.makedirs(out)
        status, err = recomp(os.path.join(DIR, "facts.gba"), DESCRIPTION, out)
        if status != 0 or err:
            failures.append(f"facts.gba strict: exit {status}, stderr:\n" + "\n".join(err))

        for case in CASES:
            check_case(case, top, failures)

        # Against the supported cartridge's description the hint says so.
        out = os.path.join(top, "supported")
        os.makedirs(out)
        status, err = recomp(os.path.join(DIR, "facts.gba"), os.path.join(SOURCE_DIR, "generated", "supported.txt"),
                             out)
        if status != 1 or not err:
            failures.append(f"supported strict: exit {status}, stderr:\n" + "\n".join(err))
        else:
            check_hint(err[-1], failures, "supported strict")
            if "the supported cartridge's description" not in err[-1]:
                failures.append(f"supported strict: the hint does not name the supported description: {err[-1]!r}")

        # A value of NURV_FACTS other than strict or warn stops the configure.
        proc = subprocess.run([os.environ["NURV_CMAKE"], "-S", SOURCE_DIR, "-B", os.path.join(top, "configure"),
                               "-DNURV_FACTS=loose"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
        output = proc.stdout.decode(errors="replace")
        if proc.returncode == 0 or "NURV_FACTS=loose: expected strict or warn" not in output:
            failures.append(f"configure with NURV_FACTS=loose: exit {proc.returncode}:\n{output}")
    if failures:
        sys.exit("\n".join(failures))
    print("facts: strict stops with the hint, warn builds, translated equals interpreted")


if __name__ == "__main__":
    main()
