#!/usr/bin/env python3
"""A synthetic cartridge of the supported build's shape, for build-time measurements.

usage: bench/synth.py OUTDIR [SEED]

Writes OUTDIR/synth.gba (4 MiB) and OUTDIR/synth.txt, a set description of
258 generated functions in the sets 6 to 14 with the supported build's
instruction counts per set (45,094 instructions): ARM routines in ROM, ARM
copies in work RAM (with from=), and Thumb routines in ROM of up to 1,870
instructions. The code is random but well-formed, with the instruction mix of
the translation catalogues (format classes, literal loads, branches inside
each routine, BL pairs between routines), so that the generated sources
cost the compiler what the real ones will. It is never run.
"""
import os
import random
import struct
import sys

ROM_BASE = 0x08000000
IMAGE_SIZE = 4 * 1024 * 1024

# (set, kind, instruction counts of its functions). Counts follow the sets'
# totals; a few large routines stand where the supported build has them.
def layout(rng):
    def split(total, n, big=()):
        sizes = list(big)
        rest = total - sum(sizes)
        k = n - len(sizes)
        cuts = sorted(rng.sample(range(1, rest), k - 1)) if k > 1 else []
        parts = [b - a for a, b in zip([0] + cuts, cuts + [rest])]
        return sizes + [max(p, 2) for p in parts]
    return [
        ("6", "arm", split(4016, 21, (1053, 403, 387, 306, 306, 306))),
        ("6", "thumb", [1] * 20),
        ("7", "ram", split(3155, 17, (1053, 306, 306))),
        ("8", "ram", split(2037, 10)),
        ("9", "thumb", split(5706, 8, (1870, 1861, 1248))),
        ("10", "thumb", split(5414, 31, (905,))),
        ("11", "thumb", split(5725, 22, (1000,))),
        ("12", "thumb", split(5590, 28, (1236,))),
        ("13", "thumb", split(6266, 9, (1500, 1400))),
        ("14", "thumb", split(6034, 86)),
    ]


def thumb_instruction(rng):
    r = rng.random
    lo = lambda: rng.randrange(8)
    x = r()
    if x < 0.15:   # class 0
        if r() < 0.5:
            return (rng.randrange(3) << 11) | (rng.randrange(32) << 6) | (lo() << 3) | lo()
        return 0x1800 | (rng.randrange(4) << 9) | (lo() << 6) | (lo() << 3) | lo()
    if x < 0.38:   # class 1
        return 0x2000 | (rng.randrange(4) << 11) | (lo() << 8) | rng.randrange(256)
    if x < 0.42:   # class 2
        return 0x4000 | (rng.choice([0, 1, 2, 9, 10, 11, 12, 13, 14, 15]) << 6) | (lo() << 3) | lo()
    if x < 0.49:   # class 3, no write of r15
        op = rng.choice([0, 1, 2])
        rd = rng.randrange(15)
        return 0x4400 | (op << 8) | ((rd >> 3) << 7) | (rng.randrange(16) << 3) | (rd & 7)
    if x < 0.51:   # class 4: the signed loads
        return 0x5000 | (rng.choice([3, 7]) << 9) | (lo() << 6) | (lo() << 3) | lo()
    if x < 0.65:   # class 5
        return 0x6000 | (rng.randrange(4) << 11) | (rng.randrange(32) << 6) | (lo() << 3) | lo()
    if x < 0.69:   # class 6
        return 0x8000 | (rng.randrange(2) << 11) | (rng.randrange(32) << 6) | (lo() << 3) | lo()
    if x < 0.73:   # class 7
        return 0x9000 | (rng.randrange(2) << 11) | (lo() << 8) | rng.randrange(256)
    if x < 0.735:  # class 9
        return 0xB000 | (rng.randrange(2) << 7) | rng.randrange(128)
    if x < 0.75:   # class 10, no POP of the PC
        return 0xB400 | (rng.randrange(2) << 8) | rng.randrange(1, 256) if r() < 0.5 else 0xBC00 | rng.randrange(1, 256)
    return 0x4800 | (lo() << 8) | rng.randrange(256)  # literal load


def arm_instruction(rng):
    x = rng.random()
    cond = 0xE if rng.random() < 0.9 else rng.choice([0, 1, 2, 3, 4, 5, 10, 11, 12, 13])
    rd = rng.randrange(15)
    rn = rng.randrange(15)
    if x < 0.5:    # data processing, register or immediate operand
        op = rng.choice([0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 15])
        s = 1 if op in (8, 9, 10, 11) or rng.random() < 0.1 else 0
        if rng.random() < 0.4:
            operand = 0x2000000 | rng.randrange(4096)
        else:
            operand = (rng.randrange(32) << 7) | (rng.randrange(3) << 5) | rng.randrange(15)
        return (cond << 28) | (op << 21) | (s << 20) | (rn << 16) | (rd << 12) | operand
    if x < 0.8:    # single transfer, immediate offset, no write-back
        return (cond << 28) | 0x05800000 | (rng.randrange(2) << 22) | (rng.randrange(2) << 20) | \
            (rn << 16) | (rd << 12) | rng.randrange(4096)
    if x < 0.88:   # halfword transfer, immediate offset
        sh = rng.choice([1, 2, 3])
        load = 1 if sh != 1 else rng.randrange(2)
        off = rng.randrange(256)
        return (cond << 28) | 0x01C00090 | (load << 20) | (rn << 16) | (rd << 12) | \
            ((off >> 4) << 8) | (sh << 5) | (off & 15)
    if x < 0.93:   # multiply
        return 0xE0000090 | (rng.randrange(2) << 21) | (rd << 16) | (rn << 12) | \
            (rng.randrange(15) << 8) | rng.randrange(15)
    # block transfer without r15
    return 0xE8000000 | (rng.choice([0x92, 0x8B, 0x89, 0x91]) << 20) | (13 << 16) | rng.randrange(1, 0x8000)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    os.makedirs(out, exist_ok=True)
    image = bytearray(b"\xff" * IMAGE_SIZE)
    at = ROM_BASE
    functions = []  # (set, name, first, size, kind, from)
    plan = layout(rng)
    arm_rom = []
    # Placement first, so that BLs can aim at function starts.
    for set_name, kind, sizes in plan:
        for n in sizes:
            if kind == "ram":
                src = arm_rom[len([f for f in functions if f[4] == "ram"]) % len(arm_rom)]
                functions.append((set_name, None, None, n, kind, src))
                continue
            align = 4
            at = (at + align - 1) & ~(align - 1)
            functions.append((set_name, None, at, n, kind, None))
            if kind == "arm":
                arm_rom.append((at, n))
            at += n * (4 if kind == "arm" else 2) + 64  # a gap for literal pools
    thumb_starts = [f[2] for f in functions if f[4] == "thumb"]

    lines = ["# A synthetic description of the supported build's shape (bench/synth.py)."]
    ram_at = 0x03000000
    current = None
    for set_name, _, first, n, kind, src in functions:
        if set_name != current:
            lines.append(f"set {set_name}")
            current = set_name
        if kind == "arm":
            for i in range(n):
                pc = first + 4 * i
                if i == n - 1:
                    word = 0xE12FFF1E  # bx lr
                elif rng.random() < 0.07 and i + 2 < n:
                    off = rng.randrange(1, min(40, n - 1 - i)) if rng.random() < 0.8 else -rng.randrange(1, i + 1) if i else 1
                    cond = rng.choice([0, 1, 10, 11, 12, 13])
                    word = (cond << 28) | 0x0A000000 | ((off - 2) & 0xFFFFFF)
                else:
                    word = arm_instruction(rng)
                struct.pack_into("<I", image, pc - ROM_BASE, word)
            lines.append(f"fn_{first:08x}_0")
        elif kind == "ram":
            if ram_at + 4 * src[1] > 0x03008000:
                continue  # internal work RAM is full
            lines.append(f"fn_{ram_at:08x}_0 from=0x{src[0]:08x}")
            ram_at += 4 * src[1]
        else:
            i = 0
            while i < n:
                pc = first + 2 * i
                if i >= n - 2:
                    half = 0xBC01 if i == n - 2 else 0x4700  # pop {r0}; bx r0
                    if n == 1:
                        half = 0x4770  # bx lr
                elif rng.random() < 0.03 and i + 3 < n - 2:
                    target = rng.choice(thumb_starts)
                    off = target - (pc + 4)
                    struct.pack_into("<H", image, pc - ROM_BASE, 0xF000 | ((off >> 12) & 0x7FF))
                    half = 0xF800 | ((off >> 1) & 0x7FF)
                    i += 1
                    pc += 2
                elif rng.random() < 0.07 and i + 3 < n - 2:
                    fwd = rng.randrange(1, min(60, n - 2 - i)) if rng.random() < 0.9 else -rng.randrange(1, i + 1) if i else 1
                    if rng.random() < 0.2:
                        half = 0xE000 | ((rng.randrange(1, 3) - 2) & 0x7FF)  # skips at most one
                    else:
                        half = 0xD000 | (rng.choice([0, 1, 8, 9, 10, 11, 12, 13]) << 8) | ((fwd - 2) & 0xFF)
                        if not -128 <= fwd - 2 <= 127:
                            half = thumb_instruction(rng)
                else:
                    half = thumb_instruction(rng)
                struct.pack_into("<H", image, pc - ROM_BASE, half)
                i += 1
            lines.append(f"fn_{first:08x}_1")
    with open(os.path.join(out, "synth.gba"), "wb") as f:
        f.write(image)
    with open(os.path.join(out, "synth.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
