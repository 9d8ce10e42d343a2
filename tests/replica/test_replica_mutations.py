#!/usr/bin/env python3
"""One changed instruction anywhere in a described function is reported.

Each case copies the replica image, changes one field of one instruction
inside a described function (an opcode, the S bit, the operand kind, the
shift kind, load or store, word or byte, the offset kind and indexing, the
offset direction where a count splits it, a branch condition) and runs `nurv-recomp --report` on the copy:
the report must name at least one fact that no longer holds. The
instructions are picked per function, spread over its runs by a fixed walk;
every ROM function of the description is changed, and the kinds of change
rotate from one function to the next so that every kind is tried.

Fields that the description cannot see by design are not changed here:
register numbers, immediates and offsets (outside the at= words), and the
offset direction of the forms whose direction no whole-build count splits
(LDRB, STRB, register offsets, halfword transfers, the two-word block loads
by LDMIA or LDMDA), and a Thumb SP-relative store turned into a load (or back)
in a function where neither its own line nor its set's line splits those
transfers: nothing states how they divide there.

Usage: test_replica_mutations.py, with NURV_RECOMP set to nurv-recomp,
NURV_REPLICA_IMAGE to replica.gba and NURV_DESCRIPTION to supported.txt.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import unittest

RECOMP = os.environ.get("NURV_RECOMP", "")
IMAGE = os.environ.get("NURV_REPLICA_IMAGE", "")
DESCRIPTION = os.environ.get("NURV_DESCRIPTION", "")
ROM = 0x08000000


def function_blocks(path, seen=None):
    """(name, Thumb, [(first, last) of each run], whether its line or its
    set's line splits its SP-relative transfers into stores and loads) of
    every function line, following includes."""
    seen = seen if seen is not None else set()
    path = os.path.realpath(path)
    if path in seen:
        return []
    seen.add(path)
    with open(path) as f:
        text = f.read()
    set_line = re.search(r"^set .*?(?=^\S|\Z)", text, re.M | re.S)
    set_splits_t7 = bool(set_line and "t7.str=" in set_line.group(0))
    out, current = [], None
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].rstrip()
        if not line:
            continue
        if not line[0].isspace():
            current = None
            words = line.split()
            if words[0] == "include":
                out += function_blocks(os.path.join(os.path.dirname(path), words[1]), seen)
                continue
            m = re.fullmatch(r"fn_([0-9a-f]{8})_([01])", words[0])
            if m:
                current = {"name": words[0], "thumb": m.group(2) == "1", "runs": [], "holes": [],
                           "first": int(m.group(1), 16), "last": None, "t7": set_splits_t7}
                out.append(current)
        if current is None:
            continue
        for a, b in re.findall(r"\brun=0x([0-9a-f]+)-0x([0-9a-f]+)", line):
            current["runs"].append((int(a, 16), int(b, 16)))
        for a, n in re.findall(r"\bhole=0x([0-9a-f]+)\+(\d+)", line):
            current["holes"].append((int(a, 16), int(a, 16) + int(n)))
        last = re.search(r"\blast=0x([0-9a-f]+)", line)
        if last:
            current["last"] = int(last.group(1), 16)
        if "t7.str=" in line:
            current["t7"] = True
    return [f if isinstance(f, tuple) else
            (f["name"], f["thumb"], f["runs"] or stretch(f["thumb"], f["first"], f["last"], f["holes"]), f["t7"])
            for f in out]


def stretch(thumb, first, last, holes):
    """Runs of a function that states its holes but not its runs: from its
    first to its last instruction, less the holes (literal pools, padding)."""
    size = 2 if thumb else 4
    runs, at = [], first
    for start, end in sorted(holes):
        if start > at:
            runs.append((at, start - size))
        at = end
    if at <= last:
        runs.append((at, last))
    return runs


# Thumb: (kind, applies to halfword h, the changed halfwords).
THUMB = [
    ("shift kind", lambda h: h >> 13 == 0 and (h >> 11) & 3 != 3, lambda h: [h ^ 0x0800, h ^ 0x1000]),
    ("add/sub, register/immediate", lambda h: h >> 11 == 3, lambda h: [h ^ 0x0200, h ^ 0x0400]),
    ("mov/cmp/add/sub immediate", lambda h: h >> 13 == 1, lambda h: [h ^ 0x0800, h ^ 0x1000]),
    ("ALU operation", lambda h: h >> 10 == 0x10, lambda h: [h ^ (1 << b) for b in (6, 7, 8, 9)]),
    ("high-register operation", lambda h: h >> 10 == 0x11 and (h >> 8) & 3 != 3,
     lambda h: [h ^ 0x0100, h ^ 0x0200]),
    ("register-offset transfer", lambda h: h >> 12 == 5, lambda h: [h ^ 0x0400, h ^ 0x0800]),
    ("immediate transfer", lambda h: h >> 13 == 3, lambda h: [h ^ 0x0800, h ^ 0x1000]),
    ("halfword transfer", lambda h: h >> 12 == 8, lambda h: [h ^ 0x0800]),
    ("SP-relative transfer", lambda h: h >> 12 == 9, lambda h: [h ^ 0x0800]),
    ("address from PC or SP", lambda h: h >> 12 == 10, lambda h: [h ^ 0x0800]),
    ("SP adjustment", lambda h: h >> 8 == 0xB0, lambda h: [h ^ 0x0080]),
    ("push/pop", lambda h: h >> 12 == 0xB and (h >> 9) & 3 == 2, lambda h: [h ^ 0x0800, h ^ 0x0100]),
    ("block transfer", lambda h: h >> 12 == 0xC, lambda h: [h ^ 0x0800]),
    ("branch condition", lambda h: h >> 12 == 0xD and (h >> 8) & 15 < 14, lambda h: [h ^ 0x0100, h ^ 0x0200]),
]


def _dp(w):
    return (w >> 26) & 3 == 0 and not ((w >> 25) & 1 == 0 and (w >> 4) & 9 == 9) \
        and (w & 0x0FFFFFF0) != 0x012FFF10 and (w & 0x0FBF0FFF) != 0x010F0000 \
        and (w & 0x0DB0F000) != 0x0120F000


def _mem_direction_counted(w):
    # LDR and STR (word) with an immediate offset are split up/down by the counts.
    return (w >> 25) & 7 == 2 and not (w >> 22) & 1


# ARM: (kind, applies to word w, the changed words).
ARM = [
    ("data-processing opcode", _dp, lambda w: [w ^ (1 << b) for b in (21, 22, 23, 24)]),
    ("S bit", _dp, lambda w: [w ^ (1 << 20)]),
    ("operand kind", _dp, lambda w: [w ^ (1 << 25)]),
    ("shift kind", lambda w: _dp(w) and not (w >> 25) & 1, lambda w: [w ^ 0x20, w ^ 0x40]),
    ("load/store, word/byte", lambda w: (w >> 26) & 3 == 1, lambda w: [w ^ (1 << 20), w ^ (1 << 22)]),
    ("offset kind, indexing", lambda w: (w >> 26) & 3 == 1, lambda w: [w ^ (1 << 25), w ^ (1 << 24)]),
    ("offset direction", _mem_direction_counted, lambda w: [w ^ (1 << 23)]),
    ("halfword form", lambda w: (w >> 25) & 7 == 0 and (w >> 4) & 9 == 9 and (w >> 5) & 3 != 0,
     lambda w: [w ^ (1 << 20), w ^ (1 << 22), w ^ (1 << 24), w ^ 0x20, w ^ 0x40]),
    ("block transfer", lambda w: (w >> 25) & 7 == 4, lambda w: [w ^ (1 << 20), w ^ (1 << 21), w ^ (1 << 24)]),
    ("multiply", lambda w: (w >> 22) & 63 == 0 and (w >> 4) & 15 == 9, lambda w: [w ^ (1 << 20), w ^ (1 << 21)]),
    ("branch condition", lambda w: (w >> 25) & 7 == 5 and not (w >> 24) & 1 and w >> 28 < 14,
     lambda w: [w ^ (1 << 28), w ^ (1 << 29)]),
]


def mutations(image, functions, per_function=2):
    """(description of the change, function, kind, offset in the image, the new bytes): for
    each function, changes of `per_function` kinds, the kinds taken in turn
    from one function to the next so that the whole set covers every kind."""
    out = []
    for index, (name, thumb, runs, splits_t7) in enumerate(functions):
        size = 2 if thumb else 4
        kinds = THUMB if thumb else ARM
        if not splits_t7:
            # Where neither the function's line nor its set's line splits the SP-relative
            # transfers (and the whole-build count cannot be stated), a store turned into a
            # load keeps every stated count.
            kinds = [k for k in kinds if k[0] != "SP-relative transfer"]
        addresses = [a for first, last in runs if first >= ROM
                     for a in range(first, last + size, size)]
        if not addresses:
            continue
        seed = int(name[3:11], 16)
        taken = 0
        for k in range(len(kinds)):
            kind, applies, changes = kinds[(index * per_function + k) % len(kinds)]
            # A fixed walk through the function: the first instruction of this kind
            # at or after a point that depends on the function and the kind.
            start = (seed * 2654435761 + len(kind) * 40503) % len(addresses)
            for i in range(len(addresses)):
                address = addresses[(start + i) % len(addresses)]
                offset = address - ROM
                word = int.from_bytes(image[offset:offset + size], "little")
                if applies(word):
                    choices = changes(word)
                    new = choices[(seed >> 4) % len(choices)]
                    out.append(("%s %#010x %s: %#x -> %#x" % (name, address, kind, word, new),
                                name, kind, offset, new.to_bytes(size, "little")))
                    taken += 1
                    break
            if taken == per_function:
                break
    return out


def reported(image, case, directory, index):
    offset, data = case[3:]
    changed = bytearray(image)
    changed[offset:offset + len(data)] = data
    path = os.path.join(directory, "m%d.gba" % index)
    with open(path, "wb") as f:
        f.write(changed)
    run = subprocess.run([RECOMP, "--report", path, DESCRIPTION], capture_output=True, text=True, timeout=120)
    os.unlink(path)
    return run.returncode != 0 or run.stderr.strip() != ""


class Mutations(unittest.TestCase):
    def test_every_single_change_is_reported(self):
        with open(IMAGE, "rb") as f:
            image = f.read()
        functions = function_blocks(DESCRIPTION)
        cases = mutations(image, functions)
        # Every ROM function longer than a two-instruction stub (a BX, a B, a veneer) is changed,
        # and every kind of change is tried in each instruction set.
        touched = {c[1] for c in cases}
        longer = {n for n, thumb, runs, _ in functions
                  if runs[0][0] >= ROM and sum(b - a for a, b in runs) > (2 if thumb else 4)}
        self.assertEqual(longer - touched, set())
        kinds = {(c[1][-1], c[2]) for c in cases}
        for thumb, table in (("1", THUMB), ("0", ARM)):
            for kind, _, _ in table:
                self.assertIn((thumb, kind), kinds)
        with tempfile.TemporaryDirectory() as tmp:
            with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
                results = list(pool.map(lambda ic: reported(image, ic[1], tmp, ic[0]), enumerate(cases)))
        missed = [c[0] for c, ok in zip(cases, results) if not ok]
        self.assertEqual(missed, [], "%d of %d changes pass the report" % (len(missed), len(cases)))


if __name__ == "__main__":
    if not (RECOMP and IMAGE and DESCRIPTION):
        sys.exit("set NURV_RECOMP, NURV_REPLICA_IMAGE and NURV_DESCRIPTION")
    unittest.main()
