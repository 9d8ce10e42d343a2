#!/usr/bin/env python3
"""The two images that differ from facts.s's image in one instruction each.

usage: patch.py IMAGE COND_IMAGE DATA_IMAGE

COND_IMAGE: the addgt at 0x08000204 becomes addlt (a changed condition, so
the cond.gt and cond.lt facts of fn_08000200_0 fail). DATA_IMAGE: the first
word of fn_08000280_0 becomes a coprocessor operation, which nothing
translates. Each word patched must hold what facts.s assembles there.
"""
import struct
import sys

BASE = 0x08000000
ADDGT = (0x08000204, 0xC0800001)       # addgt r0, r0, r1
FINISH = (0x08000280, 0xE3A0005A)      # mov r0, #0x5a
CDP = 0xEE000000                       # cdp p0, 0, c0, c0, c0, 0
COND_MASK, COND_LT = 0xF0000000, 0xB


def patched(image, at, want, word):
    offset = at - BASE
    (found,) = struct.unpack_from("<I", image, offset)
    if found != want:
        sys.exit(f"patch.py: 0x{at:08x} holds 0x{found:08x}, expected 0x{want:08x}")
    out = bytearray(image)
    struct.pack_into("<I", out, offset, word)
    return out


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as f:
        image = f.read()
    at, want = ADDGT
    outputs = {
        sys.argv[2]: patched(image, at, want, (want & ~COND_MASK) | COND_LT << 28),
        sys.argv[3]: patched(image, *FINISH, CDP),
    }
    for path, data in outputs.items():
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
