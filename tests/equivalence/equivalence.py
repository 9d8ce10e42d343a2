#!/usr/bin/env python3
"""Translated against interpreted: one cartridge, the same run twice.

usage: equivalence.py NURV_PC IMAGE FRAMES

Runs nurv-pc headless for FRAMES frames with the translated code and with
--interpreter, and requires the same guest: state hash, sound hash, cycles,
instructions, frames, the stop state and every frame's hash, and the same
exit status. Only compiled_steps, fallback_steps and the unknown targets may
differ; the translated run must have run translated code.
"""
import json
import os
import subprocess
import sys
import tempfile

SAME = ("state_hash", "audio_hash", "cycles", "instructions", "frames", "stopped", "unsupported",
        "audio_samples", "save_writes", "pc")


def run(exe, image, frames, folder, extra):
    stats = os.path.join(folder, "stats.json")
    hashes = os.path.join(folder, "hashes.txt")
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "xdg"), SDL_AUDIODRIVER="dummy")
    proc = subprocess.run([exe, "--rom", image, "--headless", "--benchmark", "--mute", "--frames", str(frames),
                           "--stats", stats, "--frame-hashes", hashes, "--save", os.path.join(folder, "s.sav"),
                           *extra], env=env, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          timeout=600)
    if not os.path.exists(stats):
        sys.exit(f"{' '.join(proc.args)}: no statistics, exit status {proc.returncode}\n"
                 f"{proc.stderr.decode(errors='replace')}")
    with open(stats) as f:
        s = json.load(f)
    with open(hashes) as f:
        h = f.read().splitlines()
    return proc.returncode, s, h, proc.stderr.decode(errors="replace")


def compare(translated, interpreted):
    """The differences between a translated and an interpreted run (results
    of run), one line each; empty when the guest was the same."""
    (t_status, t, t_hashes, t_err), (i_status, i, i_hashes, i_err) = translated, interpreted
    failures = []
    if t_status != i_status:
        failures.append(f"exit status: translated {t_status}, interpreted {i_status}\n{t_err}\n{i_err}")
    for key in SAME:
        if t[key] != i[key]:
            failures.append(f"{key}: translated {t[key]}, interpreted {i[key]}")
    if t_hashes != i_hashes:
        n = next((k for k, (a, b) in enumerate(zip(t_hashes, i_hashes)) if a != b), min(len(t_hashes), len(i_hashes)))
        failures.append(f"frame hashes differ from line {n + 1} on ({len(t_hashes)} and {len(i_hashes)} lines)")
    if t["compiled_steps"] == 0:
        failures.append("the translated run ran no translated code")
    if i["compiled_steps"] != 0:
        failures.append("the interpreted run ran translated code")
    return failures


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    exe, image, frames = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), int(sys.argv[3])
    with tempfile.TemporaryDirectory(prefix="nurv-equivalence-") as top:
        results = {}
        for mode, extra in (("translated", []), ("interpreted", ["--interpreter"])):
            folder = os.path.join(top, mode)
            os.makedirs(folder)
            results[mode] = run(exe, image, frames, folder, extra)
    failures = compare(results["translated"], results["interpreted"])
    t = results["translated"][1]
    share = 100.0 * t["compiled_steps"] / t["instructions"] if t["instructions"] else 0.0
    print(f"{os.path.basename(image)}: {t['frames']} frames, {t['instructions']} instructions, "
          f"{share:.1f}% translated, {t['unknown_targets']} unknown targets")
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
