#!/usr/bin/env python3
"""Build time of generated code of the supported build's size.

usage: bench/build_time.py BUILD_DIR [JOBS]

Makes the synthetic cartridge of bench/synth.py (258 functions, about 45,000
instructions in the sets 6 to 14), translates it with the build's
nurv-recomp, and compiles the generated sources as the build compiles
generated code (the flags of the demo's generated source in
compile_commands.json), JOBS at a time (default 2, as on the CI machines).
Prints the time of each source and the wall time of the whole.

When the build holds the replica, its own generated sources (every set the
description holds) are compiled the same way, from their compile commands.
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
import tempfile
import time


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    here = os.path.dirname(os.path.abspath(__file__))
    work = os.path.join(build, "bench-synth")
    out = os.path.join(work, "out")
    os.makedirs(out, exist_ok=True)
    subprocess.run([sys.executable, os.path.join(here, "synth.py"), work], check=True)
    start = time.perf_counter()
    subprocess.run([os.path.join(build, "nurv-recomp"), os.path.join(work, "synth.gba"),
                    os.path.join(work, "synth.txt"), out], check=True)
    translate = time.perf_counter() - start
    report = subprocess.run([os.path.join(build, "nurv-recomp"), "--report", os.path.join(work, "synth.gba"),
                             os.path.join(work, "synth.txt")], check=True, capture_output=True, text=True)
    total = report.stdout.strip().splitlines()[-1]

    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    model = next(c for c in commands if c["file"].endswith("generated/demo/set.cpp"))
    args = shlex.split(model["command"])
    # Keep the compiler and its flags; drop the model's source, object and
    # include directory of its own generated sources.
    flags, skip = [], False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-c"):
            skip = True
            continue
        if a.startswith("-I") and "generated/demo" in a:
            continue
        flags.append(a)
    sources = sorted(f for f in os.listdir(out) if f.endswith(".cpp"))
    jobs_list = [(name, [args[0], *flags, "-I", out, "-c", os.path.join(out, name), "-o",
                         os.path.join(out, name + ".o")], model["directory"]) for name in sources]
    print(f"synthetic cartridge: {total}")
    print(f"translation: {translate:.1f} s")
    compile_all("generated code", jobs_list, jobs)

    # The replica's own generated sources, from their compile commands, with
    # the objects written to a scratch folder (the build's own are left alone).
    replica = [c for c in commands if "/generated/replica/" in c["file"]]
    if replica:
        with tempfile.TemporaryDirectory(prefix="nurv-build-time-") as scratch:
            replica_list = []
            for c in replica:
                argv = shlex.split(c["command"])
                name = os.path.basename(c["file"])
                argv[argv.index("-o") + 1] = os.path.join(scratch, name + ".o")
                replica_list.append((name, argv, c["directory"]))
            compile_all("replica's generated code", replica_list, jobs)


def compile_all(what, commands, jobs):
    """Runs (name, argv, folder) compile commands JOBS at a time; prints the
    time of each and the wall time of the whole."""
    def compile_one(command):
        name, argv, folder = command
        t = time.perf_counter()
        subprocess.run(argv, check=True, cwd=folder)
        return name, time.perf_counter() - t

    start = time.perf_counter()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        times = list(pool.map(compile_one, commands))
    wall = time.perf_counter() - start
    for name, seconds in sorted(times):
        print(f"  {name:<16} {seconds:7.1f} s")
    print(f"{what}, {jobs} jobs: {wall:.1f} s wall, {sum(s for _, s in times):.1f} s of compiler time")

if __name__ == "__main__":
    main()
