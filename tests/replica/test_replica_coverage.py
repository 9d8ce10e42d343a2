#!/usr/bin/env python3
"""A 600-frame run of the replica through nurv-pc-replica enters every
generated function of the supported ROM's description.

The coverage file's "pcs" lists every executed guest address with its
instruction set; each function named in the description (generated/
supported.txt and the files it includes) must have its first instruction
there, in its own instruction set.

Usage: test_replica_coverage.py, with NURV_REPLICA set to nurv-pc-replica,
NURV_REPLICA_IMAGE to replica.gba and NURV_DESCRIPTION to supported.txt.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zlib

BINARY = os.environ.get("NURV_REPLICA", "")
IMAGE = os.environ.get("NURV_REPLICA_IMAGE", "")
DESCRIPTION = os.environ.get("NURV_DESCRIPTION", "")
FRAMES = 600


def described_functions(path, seen=None):
    """(name, first PC, Thumb) of every function line, following includes."""
    seen = seen if seen is not None else set()
    path = os.path.realpath(path)
    if path in seen:
        return []
    seen.add(path)
    out = []
    with open(path) as f:
        for raw in f:
            line = raw.split("#", 1)[0].rstrip()
            if not line or line[0].isspace():
                continue
            words = line.split()
            if words[0] == "include":
                out += described_functions(os.path.join(os.path.dirname(path), words[1]), seen)
            m = re.fullmatch(r"fn_([0-9a-f]{8})_([01])", words[0])
            if m:
                out.append((words[0], int(m.group(1), 16), int(m.group(2))))
    return out


class Coverage(unittest.TestCase):
    def test_every_described_function_runs_in_600_frames(self):
        functions = described_functions(DESCRIPTION)
        self.assertTrue(any(n == "fn_08000000_0" for n, _, _ in functions), "no description read")
        with tempfile.TemporaryDirectory() as tmp:
            coverage = os.path.join(tmp, "coverage.json")
            stats = os.path.join(tmp, "stats.json")
            env = dict(os.environ, XDG_DATA_HOME=tmp)
            run = subprocess.run(
                [BINARY, "--rom", IMAGE, "--headless", "--benchmark", "--mute", "--frames", str(FRAMES),
                 "--coverage", coverage, "--stats", stats],
                env=env, capture_output=True, text=True, timeout=600)
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(stats) as f:
                st = json.load(f)
            with open(coverage) as f:
                cov = json.load(f)
            with open(IMAGE, "rb") as f:
                crc = zlib.crc32(f.read()) & 0xFFFFFFFF
        self.assertEqual(st["frames"], FRAMES)
        self.assertFalse(st["stopped"])
        self.assertEqual(st["unsupported"], 0)
        self.assertEqual(cov["rom_crc32"], "%08x" % crc)
        self.assertFalse(cov["overflow"])
        executed = {(pc, thumb) for pc, thumb in cov["pcs"]}
        missing = [n for n, pc, thumb in functions if (pc, thumb) not in executed]
        self.assertEqual(missing, [], "%d of %d functions never entered" % (len(missing), len(functions)))


if __name__ == "__main__":
    if not (BINARY and IMAGE and DESCRIPTION):
        sys.exit("set NURV_REPLICA, NURV_REPLICA_IMAGE and NURV_DESCRIPTION")
    unittest.main()
