#!/usr/bin/env python3
"""The translator's report on the replica: every fact of the supported ROM's
description holds (nothing on stderr), and every described function is
listed at its first instruction.

Usage: test_replica_report.py, with NURV_RECOMP set to nurv-recomp,
NURV_REPLICA_IMAGE to replica.gba and NURV_DESCRIPTION to supported.txt.
"""
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_replica_coverage import described_functions  # noqa: E402

RECOMP = os.environ.get("NURV_RECOMP", "")
IMAGE = os.environ.get("NURV_REPLICA_IMAGE", "")
DESCRIPTION = os.environ.get("NURV_DESCRIPTION", "")


class Report(unittest.TestCase):
    def test_description_holds_for_the_replica(self):
        run = subprocess.run([RECOMP, "--report", IMAGE, DESCRIPTION], capture_output=True, text=True,
                             timeout=300)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, "", "facts that do not hold")
        rows = {}
        total = None
        for line in run.stdout.splitlines():
            fields = line.split("\t")
            if len(fields) == 6:
                rows[fields[0]] = fields
            elif line.startswith("total "):
                total = line
        functions = described_functions(DESCRIPTION)
        for name, first, _ in functions:
            self.assertIn(name, rows)
            self.assertEqual(rows[name][1], "0x%08x" % first)
        self.assertIsNotNone(total)
        count = int(re.match(r"total functions (\d+)", total).group(1))
        self.assertEqual(count, len(functions))


if __name__ == "__main__":
    if not (RECOMP and IMAGE and DESCRIPTION):
        sys.exit("set NURV_RECOMP, NURV_REPLICA_IMAGE and NURV_DESCRIPTION")
    unittest.main()
