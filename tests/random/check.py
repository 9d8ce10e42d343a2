#!/usr/bin/env python3
"""One random program, translated against interpreted.

usage: check.py NURV_PC IMAGE FRAMES

Runs the image headless for FRAMES frames with the translated code and with
--interpreter (the interpreted run also writes a coverage file), requires the
same guest in both (tests/equivalence/equivalence.py: statistics, exit status
and every frame hash), requires that the translated run took most of its
steps in translated code and that main finished at least one round, and
prints, per form, how many of the instances that gen.py wrote beside the
image (IMAGE without .gba, plus .forms.json) ran.
"""
import concurrent.futures
import json
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "equivalence"))
import equivalence  # noqa: E402

# The translated run must take at least this share of its steps in generated
# code: the rest are the rewritten work-RAM code, which the guards hand to
# the interpreter, and the odd instruction after a guard mismatch.
MIN_TRANSLATED_SHARE = 0.75


def coverage_table(forms, pcs):
    """Lines "form  ran/emitted", the forms that never ran first."""
    ran = {}
    for addr, thumb, form in forms["sites"]:
        ran.setdefault(form, [0, 0])
        ran[form][1] += 1
        if (addr, thumb) in pcs:
            ran[form][0] += 1
    lines = []
    for form, emitted in forms["emitted"].items():
        if form in ran:
            lines.append((ran[form][0] > 0, f"  {form:<48} ran {ran[form][0]:>4} of {emitted:>4}"))
        else:
            lines.append((True, f"  {form:<48} emitted {emitted:>4}"))
    return [text for _, text in sorted(lines, key=lambda x: x[0])], ran


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    exe, image, frames = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), int(sys.argv[3])
    with open(image[:-len(".gba")] + ".forms.json") as f:
        forms = json.load(f)
    with tempfile.TemporaryDirectory(prefix="nurv-random-") as top:
        coverage = os.path.join(top, "coverage.json")
        modes = (("translated", []), ("interpreted", ["--interpreter", "--coverage", coverage]))
        for mode, _ in modes:
            os.makedirs(os.path.join(top, mode))
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            jobs = {mode: pool.submit(equivalence.run, exe, image, frames, os.path.join(top, mode), extra)
                    for mode, extra in modes}
            results = {mode: job.result() for mode, job in jobs.items()}
        with open(coverage) as f:
            pcs = {tuple(p) for p in json.load(f)["pcs"]}

    failures = equivalence.compare(results["translated"], results["interpreted"])
    t = results["translated"][1]
    share = t["compiled_steps"] / t["instructions"] if t["instructions"] else 0.0
    if share < MIN_TRANSLATED_SHARE:
        failures.append(f"only {100 * share:.1f}% of the translated run's steps ran in translated code "
                        f"(at least {100 * MIN_TRANSLATED_SHARE:.0f}% expected)")
    lines, ran = coverage_table(forms, pcs)
    if ran.get("main.pass_complete", [0])[0] == 0:
        failures.append("main never finished a round: raise the frame count")
    sites = sum(v[1] for v in ran.values())
    reached = sum(v[0] for v in ran.values())
    print(f"{os.path.basename(image)}: {forms['functions']} functions, {t['frames']} frames, "
          f"{t['instructions']} instructions, {100 * share:.1f}% translated, {t['unknown_targets']} unknown "
          f"targets; {reached} of {sites} form sites ran")
    print("\n".join(lines))
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
