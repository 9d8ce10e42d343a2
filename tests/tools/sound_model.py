#!/usr/bin/env python3
"""An independent model of the sound channels and the mixer.

It reads the register script of the golden-hash test out of
tests/unit/test_sound.cpp (the lines between "golden script begin" and
"golden script end"), plays it, and prints the running hash and the number of
samples produced. The test's expected constant comes from here.

Single precision: every float operation is done in double and rounded to
single with struct; for +, -, * and / that gives the correctly rounded single
result, since a double carries more than twice the bits of a single.
"""
import re
import struct
import sys
from pathlib import Path


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


SCALE = f32(2.0 ** -15)
FNV_OFFSET = 0xCBF29CE484222325
FNV_PRIME = 0x100000001B3
MASK64 = (1 << 64) - 1

# I/O offsets of the sound registers.
SOUND1CNT_H, SOUND1CNT_X = 0x62, 0x64
SOUND2CNT_L, SOUND2CNT_H = 0x68, 0x6C
SOUND3CNT_L, SOUND3CNT_H, SOUND3CNT_X = 0x70, 0x72, 0x74
SOUND4CNT_L, SOUND4CNT_H = 0x78, 0x7C
SOUNDCNT_L, SOUNDCNT_H, SOUNDCNT_X = 0x80, 0x82, 0x84
WAVE = 0x90

LEN_ENV = {1: SOUND1CNT_H, 2: SOUND2CNT_L, 3: SOUND3CNT_H, 4: SOUND4CNT_L}
FREQ_CTL = {1: SOUND1CNT_X, 2: SOUND2CNT_H, 3: SOUND3CNT_X, 4: SOUND4CNT_H}
DUTIES = [f32(0.125), f32(0.25), f32(0.5), f32(0.75)]


def trunc_div(a, b):
    """Integer division rounding toward zero (Python's // floors)."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def bits(value, lo, count):
    return (value >> lo) & ((1 << count) - 1)


class Channel:
    def __init__(self):
        self.running = False
        self.length = 0
        self.volume = 0
        self.env_ticks = 0
        self.phase = 0.0


class Sound:
    def __init__(self):
        self.regs = {}  # halfword registers by offset
        self.ch = {n: Channel() for n in (1, 2, 3, 4)}
        self.lfsr = 0
        self.fifo_out = [0, 0]
        self.k = 0
        self.hash = FNV_OFFSET
        self.stored = []

    def reg(self, off):
        return self.regs.get(off, 0)

    # A guest halfword store, as the bus does it for these offsets.
    def store(self, off, value):
        value &= 0xFFFF
        if off == SOUNDCNT_H:
            value &= ~0x8800  # FIFO reset bits read back 0
        self.regs[off] = value
        if 0x60 <= off <= 0x84:
            self.register_written(off, value)

    def register_written(self, off, value):
        if off == SOUNDCNT_X:
            if not value & 0x80:
                for c in self.ch.values():
                    c.running = False
            return
        for n, ctl_off in FREQ_CTL.items():
            if off != ctl_off or not value & 0x8000:
                continue
            c = self.ch[n]
            env = self.reg(LEN_ENV[n])
            if n == 3:
                c.running = bool(self.reg(SOUND3CNT_L) & 0x80)
                c.length = 256 - bits(env, 0, 8)
            else:
                c.running = bits(env, 11, 5) != 0
                c.volume = bits(env, 12, 4)
                c.length = 64 - bits(env, 0, 6)
                if n == 4:
                    self.lfsr = 0x7FFF
            c.env_ticks = 0
            c.phase = 0.0

    def wave_nibble(self, pos):
        byte_off = WAVE + pos // 2
        half = self.reg(byte_off & ~1)
        byte = (half >> 8) if byte_off & 1 else (half & 0xFF)
        return (byte >> 4) if pos % 2 == 0 else (byte & 0xF)

    def tone(self, n, env, ctl):
        c = self.ch[n]
        if n in (1, 2):
            step = f32(f32(131072.0 / (2048 - bits(ctl, 0, 11))) * SCALE)
            ph = f32(c.phase + step)
            ph = f32(ph - int(ph))
            c.phase = ph
            sign = 1 if DUTIES[bits(env, 6, 2)] > ph else -1
            return sign * c.volume * 80
        if n == 3:
            step = f32(f32(2097152.0 / (2048 - bits(ctl, 0, 11))) * SCALE)
            ph = f32(c.phase + step)
            p = int(ph)
            ph = f32(ph - (p - p % 32))
            c.phase = ph
            v = 2 * self.wave_nibble(p % 32) - 15
            level = self.reg(SOUND3CNT_H)
            if level & 0x8000:
                return v * 60
            code = bits(level, 13, 2)
            if code == 0:
                return 0
            return (v * 80) >> (code - 1)  # Python's >> floors: arithmetic shift
        r, s4 = bits(ctl, 0, 3), bits(ctl, 4, 4)
        rate = f32(524288.0 / r) if r else f32(1048576.0)
        rate = f32(rate / float(2 ** (s4 + 1)))
        ph = f32(c.phase + f32(rate * SCALE))
        while ph >= 1.0:
            feedback = (self.lfsr ^ (self.lfsr >> 1)) & 1
            self.lfsr = (self.lfsr >> 1) | (feedback << 14)
            if ctl & 8:
                self.lfsr = (self.lfsr & ~(1 << 6)) | (feedback << 6)
            ph = f32(ph - 1.0)
        c.phase = ph
        return (-1 if self.lfsr & 1 else 1) * c.volume * 80

    def sample(self):
        self.k += 1
        k = self.k
        left = right = 0
        if self.reg(SOUNDCNT_X) & 0x80:
            cnt_l, cnt_h = self.reg(SOUNDCNT_L), self.reg(SOUNDCNT_H)
            x_at_start = self.reg(SOUNDCNT_X)
            running_bits = 0
            for n in (1, 2, 3, 4):
                c = self.ch[n]
                env, ctl = self.reg(LEN_ENV[n]), self.reg(FREQ_CTL[n])
                if k % 128 == 0 and c.running and ctl & 0x4000 and c.length:
                    c.length -= 1
                    if c.length == 0:
                        c.running = False
                period = bits(env, 8, 3)
                if n != 3 and k % 512 == 0 and period:
                    c.env_ticks += 1
                    if c.env_ticks >= period:
                        c.env_ticks = 0
                        if env & 0x800 and c.volume <= 14:
                            c.volume += 1
                        elif not env & 0x800 and c.volume > 0:
                            c.volume -= 1
                if not c.running:
                    continue
                running_bits |= 1 << (n - 1)
                s = self.tone(n, env, ctl)
                s = {2: trunc_div(s * 4, 4), 1: trunc_div(s * 2, 4)}.get(cnt_h & 3, trunc_div(s, 4))
                if cnt_l & (1 << (7 + n)):
                    right += trunc_div((bits(cnt_l, 0, 3) + 1) * s, 8)
                if cnt_l & (1 << (11 + n)):
                    left += trunc_div((bits(cnt_l, 4, 3) + 1) * s, 8)
            self.regs[SOUNDCNT_X] = (x_at_start & 0xFF00) | (x_at_start & 0xF0) | running_bits
            a = self.fifo_out[0] * (48 if cnt_h & 4 else 24)
            b = self.fifo_out[1] * (48 if cnt_h & 8 else 24)
            right += (a if cnt_h & 0x100 else 0) + (b if cnt_h & 0x1000 else 0)
            left += (a if cnt_h & 0x200 else 0) + (b if cnt_h & 0x2000 else 0)
        pair = [max(-32768, min(32767, left)), max(-32768, min(32767, right))]
        for v in pair:
            if len(self.stored) < 4096:
                self.stored.append(v)
            self.hash = ((self.hash ^ (v & 0xFFFF)) * FNV_PRIME) & MASK64


def read_script(path):
    text = Path(path).read_text()
    block = text.split("golden script begin", 1)[1].split("golden script end", 1)[0]
    num = r"(-?0x[0-9a-fA-F]+|-?\d+)"
    ops = re.findall(r"\{\s*(op_\w+)\s*,\s*" + num + r"\s*,\s*" + num + r"\s*\}", block)
    return [(op, int(a, 0), int(b, 0)) for op, a, b in ops]


def play(script):
    snd = Sound()
    for op, a, b in script:
        if op == "op_write":
            snd.store(a, b)
        elif op == "op_run":
            for _ in range(a):
                snd.sample()
        elif op == "op_fifo":
            snd.fifo_out[a] = ((b + 128) & 0xFF) - 128
        else:
            raise SystemExit(f"unknown op {op}")
    return snd


def self_check():
    # The worked levels: a channel at volume 15 gives +-1200; FIFO 127 at
    # full volume 6096.
    snd = play([("op_write", 0x84, 0x80), ("op_write", 0x80, 0x1177), ("op_write", 0x82, 2),
                ("op_write", 0x62, 0xF080), ("op_write", 0x64, 0x8000 | 1792),
                ("op_run", 64, 0)])
    highs = [v for v in snd.stored[0::2]]
    assert highs[:31] == [1200] * 31 and highs[31:63] == [-1200] * 32, highs
    snd = play([("op_write", 0x84, 0x80), ("op_write", 0x82, 0x0304), ("op_fifo", 0, 127),
                ("op_run", 1, 0)])
    assert snd.stored == [6096, 6096], snd.stored


def main():
    self_check()
    root = Path(__file__).resolve().parents[2]
    snd = play(read_script(root / "tests/unit/test_sound.cpp"))
    print(f"samples {snd.k}")
    print(f"audio_hash 0x{snd.hash:016x}")
    print(f"SOUNDCNT_X 0x{snd.reg(SOUNDCNT_X):04x}")


if __name__ == "__main__":
    sys.exit(main())
