#!/usr/bin/env python3
"""Random cartridges for the translated-against-interpreted test.

usage: gen.py SEED OUTDIR [--functions N]

Writes, for one seed, OUTDIR/random_SEED.s (the program), .gba (the 4 MiB
image), .txt (its description for nurv-recomp, with from= for the functions
that run from work RAM) and .forms.json (how many instances of each form the
program holds, and where each one lies, so that a run's coverage file tells
which of them ran). The same seed always gives the same files.

The program is random but well defined: every memory access stays inside the
scratch areas (external and internal work RAM, the visible part of the mode-3
frame buffer) or reads somewhere harmless, every store to I/O writes a value
chosen for its register, every loop is bounded, every halt has an interrupt
source armed, every recursion is bounded, and the stack, the interrupt
handler's address and the code in work RAM are never overwritten by accident. Main runs every function in a
fixed order for ever, so a run of enough frames runs all of them many times;
each function ends by storing its registers into a slot of its own, so the
state hash at the end depends on everything that ran.

Some functions in ROM call themselves again, directly (BL to their own first
instruction) or through a chain of one or two small functions of their own
instruction set, while they are fewer than a bound deep, and wait for an
interrupt (a BIOS wait service) somewhere in their body or in the chain: the
wait then happens in an inner activation while outer ones of the same
function, whose code the instructions after the SWI are too, run underneath.
Those choices come from a random stream of their own, so the rest of each
program is what it was before recursion was added.
"""
import json
import os
import random
import re
import subprocess
import sys

# Memory map of the program.
SCRATCH = [(0x02000000, 0x2000), (0x03000000, 0x2000), (0x06000000, 0x2000)]
RESULTS = 0x02010000          # 64 bytes per function
IRQ_AREA = 0x02020000         # handler's counters and log
DEPTHS = 0x02021000           # one word per function: its activations running
RAM_SLOTS = 0x03002000        # functions that run from internal work RAM
RAM_SLOT_SIZE = 0x800
RAM_SLOT_COUNT = 10
SP_SYS = 0x03007F00
HOOK = 0x03007FFC

COND_NAMES = ["eq", "ne", "cs", "cc", "mi", "pl", "vs", "vc", "hi", "ls", "ge", "lt", "gt", "le", "al"]
DP_NAMES = ["and", "eor", "sub", "rsb", "add", "adc", "sbc", "rsc", "tst", "teq", "cmp", "cmn", "orr", "mov",
            "bic", "mvn"]
T2_NAMES = ["and", "eor", "lsl", "lsr", "asr", "adc", "sbc", "ror", "tst", "neg", "cmp", "cmn", "orr", "mul",
            "bic", "mvn"]
SHIFT_NAMES = ["lsl", "lsr", "asr", "ror"]

# ARM register roles: data r0-r8, loop counter r9, temporaries r10-r12.
A_DATA = list(range(9))
A_LOOP, A_BASE, A_OFF, A_TMP = 9, 10, 11, 12
# Thumb: data r0-r4 (and r8-r11 through the high-register forms), temporaries
# r5 (base), r6 (value or offset), r7 (loop counter, or a third temporary).
T_DATA = list(range(5))
T_HIGH = [8, 9, 10, 11]
T_BASE, T_VAL, T_LOOP = 5, 6, 7


def rotate_imm(value):
    """The ARM rotated-immediate encoding of value, or None."""
    for rot in range(16):
        v = ((value << (2 * rot)) | (value >> (32 - 2 * rot))) & 0xFFFFFFFF if rot else value
        if v < 256:
            return rot, v
    return None


class Program:
    def __init__(self, seed, functions):
        self.seed = seed
        self.r = random.Random(seed)
        self.nfun = functions
        self.lines = []
        self.forms = {}         # form -> number emitted
        self.sites = []         # (label, form, function index or None, thumb)
        self.label_n = 0
        self.funcs = []         # dicts: name, thumb, tier, ram slot
        self.data_labels = []   # (start label, end label) of data blocks in ROM

    # ------------------------------------------------------------------
    # Output helpers

    def emit(self, s):
        self.lines.append(s)

    def label(self, prefix="L"):
        self.label_n += 1
        return f"{prefix}{self.label_n}"

    def count(self, form, fn=None, thumb=False, tag=True):
        """Counts one emitted instance of a form and labels where it lies."""
        self.forms[form] = self.forms.get(form, 0) + 1
        if tag:
            lab = self.label("t_")
            self.emit(f"{lab}:")
            self.sites.append((lab, form, fn, thumb))

    def word(self, w, text):
        self.emit(f"    .word 0x{w:08x}    @ {text}")

    def hword(self, h, text):
        self.emit(f"    .hword 0x{h:04x}    @ {text}")

    # ------------------------------------------------------------------
    # ARM encodings

    @staticmethod
    def a_dp(cond, i, op, s, rn, rd, op2):
        return cond << 28 | i << 25 | op << 21 | s << 20 | rn << 16 | rd << 12 | op2

    @staticmethod
    def a_mem(cond, i, p, u, b, w, l, rn, rd, off):
        return cond << 28 | 1 << 26 | i << 25 | p << 24 | u << 23 | b << 22 | w << 21 | l << 20 | rn << 16 | \
            rd << 12 | off

    @staticmethod
    def a_half(cond, p, u, i, w, l, rn, rd, off, sh):
        lo = (off & 15) if i else off
        hi = (off >> 4) if i else 0
        return cond << 28 | p << 24 | u << 23 | i << 22 | w << 21 | l << 20 | rn << 16 | rd << 12 | hi << 8 | \
            0x90 | sh << 5 | lo

    @staticmethod
    def a_block(cond, p, u, s, w, l, rn, lst):
        return cond << 28 | 4 << 25 | p << 24 | u << 23 | s << 22 | w << 21 | l << 20 | rn << 16 | lst

    def a_mov_const(self, rd, value, cond=14):
        enc = rotate_imm(value & 0xFFFFFFFF)
        if enc:
            self.word(self.a_dp(cond, 1, 13, 0, 0, rd, enc[0] << 8 | enc[1]), f"mov r{rd}, #0x{value:x}")
        else:
            self.emit(f"    ldr{COND_NAMES[cond] if cond != 14 else ''} r{rd}, =0x{value & 0xFFFFFFFF:08x}")

    # ------------------------------------------------------------------
    # Random values

    def rand_value(self):
        r = self.r
        k = r.randrange(8)
        if k == 0:
            return r.choice([0, 1, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 31, 32, 33])
        if k == 1:
            return r.randrange(256)
        return r.getrandbits(32)

    def scratch_addr(self, align=1, unaligned=False, margin=0x800):
        base, size = self.r.choice(SCRATCH)
        a = base + margin + self.r.randrange(size - 2 * margin)
        a &= ~(align - 1)
        if unaligned:
            a |= self.r.randrange(4)
        return a

    def ram_scratch_addr(self, align=4, margin=0x800):
        """Work RAM only (no frame buffer): for the forms whose byte stores
        the frame buffer would turn into halfword stores."""
        base, size = self.r.choice(SCRATCH[:2])
        return (base + margin + self.r.randrange(size - 2 * margin)) & ~(align - 1)

    # ------------------------------------------------------------------
    # ARM blocks. Each writes a few instructions; fn is the function index.

    def a_cond(self):
        return 14 if self.r.random() < 0.6 else self.r.randrange(14)

    def a_operand2(self):
        """A random operand 2: immediate, shift by immediate, or by register.
        Returns (I, op2, form name)."""
        r = self.r
        k = r.randrange(10)
        if k < 3:
            rot = r.randrange(16) if r.random() < 0.5 else 0
            return 1, rot << 8 | r.randrange(256), "imm_rot" if rot else "imm"
        rm = r.choice(A_DATA + [15] * (1 if r.random() < 0.05 else 0))
        if k < 7:
            t = r.randrange(4)
            amt = r.randrange(32)
            name = {0: "lsl", 1: "lsr", 2: "asr", 3: "ror"}[t]
            if amt == 0:
                name = {0: "lsl0", 1: "lsr32", 2: "asr32", 3: "rrx"}[t]
            return 0, amt << 7 | t << 5 | rm, "shift_imm." + name
        # Shift by register: the amount register holds a chosen amount.
        t = r.randrange(4)
        amt = r.choice([0, r.randrange(1, 32), 32, r.randrange(33, 256), 0x100 + r.randrange(256)])
        self.a_mov_const(A_OFF, amt)
        kind = "0" if amt & 0xFF == 0 else "1-31" if (amt & 0xFF) < 32 else "32" if (amt & 0xFF) == 32 else ">32"
        return 0, A_OFF << 8 | t << 5 | 1 << 4 | rm, f"shift_reg.{SHIFT_NAMES[t]}.{kind}"

    def a_dp_block(self, fn):
        r = self.r
        op = r.randrange(16)
        s = 1 if op in (8, 9, 10, 11) else r.randrange(2)
        cond = self.a_cond()
        i, op2, kind = self.a_operand2()
        rn = r.choice(A_DATA + ([15] if r.random() < 0.05 else []))
        rd = r.choice(A_DATA)
        self.count(f"arm.dp.{DP_NAMES[op]}{'s' if s and op not in (8, 9, 10, 11) else ''}", fn)
        self.count(f"arm.op2.{kind}", fn, tag=False)
        if cond != 14:
            self.count(f"arm.cond.{COND_NAMES[cond]}", fn, tag=False)
        self.word(self.a_dp(cond, i, op, s, rn, rd, op2), f"{DP_NAMES[op]} random [m]")

    def a_flags_block(self, fn):
        # Sets the flags from data, then a conditional run.
        r = self.r
        v = r.getrandbits(4) << 28
        self.a_mov_const(A_TMP, v)
        self.count("arm.msr.cpsr_f.reg", fn)
        self.word(0xE128F000 | A_TMP, "msr cpsr_f, r12")
        for _ in range(r.randrange(1, 4)):
            self.a_dp_block(fn)
        if r.random() < 0.5:
            self.count("arm.msr.cpsr_f.imm", fn)
            rot, imm = 2, r.randrange(16)  # imm ror 4 -> bits 28-31
            self.word(0xE328F000 | rot << 8 | imm, "msr cpsr_f, #imm")

    def a_mul_block(self, fn):
        r = self.r
        cond = self.a_cond()
        s = r.randrange(2)
        if r.random() < 0.4:
            a = r.randrange(2)
            rd, rm, rs, rn = r.sample(A_DATA, 4)
            self.count(f"arm.mul.{'mla' if a else 'mul'}{'s' if s else ''}", fn)
            self.word(cond << 28 | a << 21 | s << 20 | rd << 16 | (rn if a else 0) << 12 | rs << 8 | 0x90 | rm,
                      "mul/mla")
        else:
            sg, a = r.randrange(2), r.randrange(2)
            hi, lo, rm, rs = r.sample(A_DATA, 4)
            name = ("s" if sg else "u") + ("mlal" if a else "mull")
            self.count(f"arm.mul.{name}{'s' if s else ''}", fn)
            self.word(cond << 28 | 1 << 23 | sg << 22 | a << 21 | s << 20 | hi << 16 | lo << 12 | rs << 8 | 0x90 | rm,
                      name)

    def a_mem_block(self, fn):
        r = self.r
        l = r.randrange(2)
        b = r.randrange(2)
        i = r.randrange(2)
        p = r.randrange(2)
        w = r.randrange(2) if p else 0
        u = r.randrange(2)
        cond = self.a_cond()
        rd = r.choice(A_DATA)
        if not l and r.random() < 0.05:
            rd = 15
        unaligned = r.random() < 0.3
        addr = self.scratch_addr(unaligned=unaligned)
        if i:
            t = r.choice([0, 0, 1, 2])
            amt = r.randrange(4) if t == 0 else r.choice([0, 1, 2, 3])
            offv = r.randrange(0x100)
            self.a_mov_const(A_OFF, offv)
            shifted = offv << amt if t == 0 else (0 if amt == 0 else offv >> amt)
            off = amt << 7 | t << 5 | A_OFF
            kind = f"reg.{SHIFT_NAMES[t]}{amt if amt or t == 0 else '32'}"
        else:
            shifted = r.randrange(0x800)
            off = shifted
            kind = "imm"
        base = addr - shifted if (u and p) else addr + shifted if p else addr
        self.a_mov_const(A_BASE, base)
        mode = ("pre" + ("!" if w else "")) if p else "post"
        name = ("ldr" if l else "str") + ("b" if b else "")
        self.count(f"arm.mem.{name}.{kind}.{mode}.{'up' if u else 'down'}", fn)
        if unaligned and not b:
            self.count(f"arm.mem.{name}.unaligned", fn, tag=False)
        if cond != 14:
            self.count(f"arm.cond.{COND_NAMES[cond]}", fn, tag=False)
        self.word(self.a_mem(cond, i, p, u, b, w, l, A_BASE, rd, off), f"{name} {kind} {mode}")

    def a_half_block(self, fn):
        r = self.r
        l = r.randrange(2)
        sh = r.choice([1, 2, 3]) if l else 1
        i = r.randrange(2)
        p = r.randrange(2)
        w = r.randrange(2) if p else 0
        u = r.randrange(2)
        cond = self.a_cond()
        rd = r.choice(A_DATA)
        odd = r.random() < 0.3
        addr = self.scratch_addr(align=2) | (1 if odd else 0)
        if i:
            off = r.randrange(256)
        else:
            off = r.randrange(256)
            self.a_mov_const(A_OFF, off)
        base = addr - off if (u and p) else addr + off if p else addr
        self.a_mov_const(A_BASE, base)
        name = ("ldr" + {1: "h", 2: "sb", 3: "sh"}[sh]) if l else "strh"
        mode = ("pre" + ("!" if w else "")) if p else "post"
        self.count(f"arm.half.{name}.{'imm' if i else 'reg'}.{mode}.{'up' if u else 'down'}", fn)
        if odd:
            self.count(f"arm.half.{name}.odd", fn, tag=False)
        if cond != 14:
            self.count(f"arm.cond.{COND_NAMES[cond]}", fn, tag=False)
        self.word(self.a_half(cond, p, u, i, w, l, A_BASE, rd, off if i else A_OFF, sh), f"{name} {mode}")

    def a_block_block(self, fn):
        r = self.r
        l = r.randrange(2)
        p, u = r.randrange(2), r.randrange(2)
        w = r.randrange(2)
        regs = sorted(r.sample(A_DATA, r.randrange(1, 6)))
        base_in = False
        if r.random() < 0.2:
            regs = sorted(set(regs) | {A_BASE})
            base_in = True
        lst = 0
        for x in regs:
            lst |= 1 << x
        empty = False
        if not l and r.random() < 0.04:
            lst, empty, regs = 0, True, []
        if not l and r.random() < 0.05:
            lst |= 1 << 15
        addr = self.ram_scratch_addr(align=4)
        self.a_mov_const(A_BASE, addr + (r.randrange(4) if r.random() < 0.1 else 0))
        name = ("ldm" if l else "stm") + ("i" if u else "d") + ("b" if p else "a")
        extra = ".base_in_list" if base_in else ".empty_list" if empty else ""
        self.count(f"arm.block.{name}{'.wb' if w else ''}{extra}", fn)
        if lst & (1 << 15) and not empty:
            self.count("arm.block.stm_pc", fn, tag=False)
        self.word(self.a_block(14, p, u, 0, w, l, A_BASE, lst), f"{name} r10{'!' if w else ''}")

    def a_swp_block(self, fn):
        r = self.r
        b = r.randrange(2)
        rd, rm = r.choice(A_DATA), r.choice(A_DATA)
        addr = self.ram_scratch_addr(align=1 if b else 4)
        if not b and r.random() < 0.3:
            addr |= r.randrange(1, 4)
        self.a_mov_const(A_BASE, addr)
        self.count(f"arm.swp{'b' if b else ''}", fn)
        self.word(0xE1000090 | b << 22 | A_BASE << 16 | rd << 12 | rm, "swp")

    def a_status_block(self, fn):
        r = self.r
        k = r.randrange(5)
        rd = r.choice(A_DATA)
        if k == 0:
            self.count("arm.mrs.cpsr", fn)
            self.word(0xE10F0000 | rd << 12, f"mrs r{rd}, cpsr")
        elif k == 1:
            # SPSR round trip: write the whole word, read it back.
            self.count("arm.msr.spsr", fn)
            self.word(0xE16FF000 | rd, f"msr spsr_fsxc, r{rd}")
            self.count("arm.mrs.spsr", fn)
            self.word(0xE14F0000 | r.choice(A_DATA) << 12, "mrs rX, spsr")
        elif k == 2:
            self.a_mode_block(fn)
        elif k == 3:
            self.a_return_dp_block(fn)
        else:
            self.a_return_ldm_block(fn)

    def a_mode_block(self, fn):
        """Enters another mode with msr cpsr_c, works with its banked r13 and
        r14, and comes back: the registers of both modes go into data."""
        r = self.r
        mode = r.choice([0x10, 0x11, 0x12, 0x13, 0x17, 0x1B])
        ibit = 0x80 if r.random() < 0.5 else 0
        self.word(0xE10F0000 | A_TMP << 12, "mrs r12, cpsr")
        self.word(self.a_dp(14, 1, 14, 0, A_TMP, A_OFF, 0x9F), "bic r11, r12, #0x9f")
        self.word(self.a_dp(14, 1, 12, 0, A_OFF, A_OFF, mode | ibit), f"orr r11, r11, #0x{mode | ibit:x}")
        self.count(f"arm.msr.mode.{mode:02x}", fn)
        self.word(0xE121F000 | A_OFF, "msr cpsr_c, r11")
        a, b = r.sample(A_DATA, 2)
        self.word(self.a_dp(14, 0, 4, 0, a, a, 13), f"add r{a}, r{a}, sp")
        self.word(self.a_dp(14, 0, 1, 0, b, b, 14), f"eor r{b}, r{b}, lr")
        self.word(self.a_dp(14, 0, 13, 0, 0, 14, r.choice(A_DATA)), "mov lr, rX")
        if r.random() < 0.5 and mode not in (0x10,):
            # The banked stack pointer too, and data through it.
            self.word(self.a_dp(14, 0, 13, 0, 0, 13, r.choice(A_DATA)), "mov sp, rX")
        for _ in range(r.randrange(0, 3)):
            self.a_dp_block(fn)
        self.count("arm.msr.mode.back", fn)
        self.word(0xE121F000 | A_TMP, "msr cpsr_c, r12")

    def a_return_dp_block(self, fn):
        """movs pc, lr: the SPSR (this mode, random flags) becomes the CPSR."""
        r = self.r
        self.emit("    push {lr}")
        self.word(0xE10F0000 | A_TMP << 12, "mrs r12, cpsr")
        self.word(self.a_dp(14, 1, 14, 0, A_TMP, A_TMP, 0x4F0), "bic r12, r12, #0xf0000000")
        self.word(self.a_dp(14, 1, 12, 0, A_TMP, A_TMP, 0x200 | r.randrange(16)), "orr r12, r12, #flags")
        self.word(0xE16FF000 | A_TMP, "msr spsr_fsxc, r12")
        self.word(self.a_dp(14, 0, 13, 0, 0, 14, 15), "mov lr, pc")
        self.count("arm.dp.movs_pc_spsr", fn)
        self.word(self.a_dp(14, 0, 13, 1, 0, 15, 14), "movs pc, lr")
        self.emit("    pop {lr}")

    def a_return_ldm_block(self, fn):
        """ldmfd sp!, {pc}^: loads the PC and copies the SPSR into the CPSR."""
        r = self.r
        self.emit("    push {lr}")
        self.word(0xE10F0000 | A_TMP << 12, "mrs r12, cpsr")
        self.word(self.a_dp(14, 1, 14, 0, A_TMP, A_TMP, 0x4F0), "bic r12, r12, #0xf0000000")
        self.word(self.a_dp(14, 1, 12, 0, A_TMP, A_TMP, 0x200 | r.randrange(16)), "orr r12, r12, #flags")
        self.word(0xE16FF000 | A_TMP, "msr spsr_fsxc, r12")
        self.word(self.a_dp(14, 1, 4, 0, 15, A_TMP, 8), "add r12, pc, #8")
        self.word(0xE52D0004 | A_TMP << 12, "push {r12}")
        self.word(self.a_dp(14, 0, 13, 0, 0, 14, 15), "mov lr, pc")
        self.count("arm.block.ldm_pc_spsr", fn)
        self.word(self.a_block(14, 0, 1, 1, 1, 1, 13, 1 << 15), "ldmfd sp!, {pc}^")
        self.emit("    pop {lr}")

    def a_loop_block(self, fn):
        r = self.r
        n = r.randrange(1, 7)
        self.a_mov_const(A_LOOP, n)
        top = self.label()
        self.emit(f"{top}:")
        for _ in range(r.randrange(1, 4)):
            self.a_simple_block(fn)
        self.count("arm.loop", fn)
        self.word(self.a_dp(14, 1, 2, 1, A_LOOP, A_LOOP, 1), "subs r9, r9, #1")
        self.emit(f"    bne {top}")

    def a_branch_block(self, fn):
        r = self.r
        cond = r.randrange(15)
        skip = self.label()
        self.count(f"arm.b.{COND_NAMES[cond]}", fn)
        self.emit(f"    b{COND_NAMES[cond] if cond != 14 else ''} {skip}")
        for _ in range(r.randrange(1, 3)):
            self.a_simple_block(fn)
        self.emit(f"{skip}:")

    def table_and_cases(self, cases, entry_bit, default, join, block):
        """A jump table's words (each a case's label, with `entry_bit` added),
        then each case and the default as a block, all meeting at `join`."""
        for c in cases:
            self.emit(f"    .word {c}{entry_bit}")
        for c in cases:
            self.emit(f"{c}:")
            block()
            self.emit(f"    b {join}")
        self.emit(f"{default}:")
        block()
        self.emit(f"{join}:")

    def a_table_block(self, fn):
        """cmp rI, #n; ldrls pc, [pc, rI, lsl #2]; b default; table; cases."""
        r = self.r
        n = r.randrange(1, 6)
        src = r.choice(A_DATA)
        self.word(self.a_dp(14, 1, 0, 0, src, A_OFF, 7), f"and r11, r{src}, #7")
        cc = r.random() < 0.3
        self.word(self.a_dp(14, 1, 10, 1, A_OFF, 0, n), f"cmp r11, #{n}")
        self.count("arm.jumptable", fn)
        self.word((3 if cc else 9) << 28 | 0x079FF100 | A_OFF, "ldrls/ldrcc pc, [pc, r11, lsl #2]")
        default, join = self.label(), self.label()
        cases = [self.label() for _ in range(n + (0 if cc else 1))]
        self.emit(f"    b {default}")
        self.table_and_cases(cases, "", default, join, lambda: self.a_simple_block(fn))

    def a_bios_block(self, fn):
        r = self.r
        k = r.choice(["div", "divarm", "sqrt", "cpuset", "cpufastset", "div0"])
        if k in ("div", "divarm", "div0"):
            self.word(self.a_dp(14, 0, 13, 0, 0, 0, r.choice(A_DATA)), "mov r0, rX")
            if k == "div0":
                self.a_mov_const(1, 0)
            elif r.random() < 0.2:
                self.a_mov_const(1, r.choice([0xFFFFFFFF, 1, 0x80000000]))
            svc = 7 if k == "divarm" else 6
            if r.random() < 0.1:
                self.a_mov_const(0 if svc == 6 else 1, 0x80000000)
                self.a_mov_const(1 if svc == 6 else 0, 0xFFFFFFFF)
            self.count(f"bios.{k}.arm", fn)
            self.word(0xEF000000 | svc << 16, f"swi 0x{svc:02x}")
        elif k == "sqrt":
            self.count("bios.sqrt.arm", fn)
            self.word(0xEF080000, "swi 0x08")
        else:
            self.a_bios_copy(fn, k)

    def a_bios_copy(self, fn, k):
        r = self.r
        words = k == "cpufastset" or r.random() < 0.5
        fill = r.random() < 0.3
        count = r.randrange(1, 40)
        src = r.choice([self.scratch_addr(align=4), 0x08000000 + r.randrange(0x1000) * 4])
        dst = self.scratch_addr(align=4)
        if dst < 0x06000000 and r.random() < 0.3:
            dst |= r.choice([1, 2])  # aligned down by the service
        ctl = count | (1 << 24 if fill else 0) | (1 << 26 if words else 0)
        self.a_mov_const(0, src)
        self.a_mov_const(1, dst)
        self.a_mov_const(2, ctl)
        svc = 0x0C if k == "cpufastset" else 0x0B
        self.count(f"bios.{k}{'.fill' if fill else ''}.arm", fn)
        self.word(0xEF000000 | svc << 16, f"swi 0x{svc:02x}")

    def a_halt_block(self, fn):
        self.arm_interrupt_source()
        svc = self.r.choice([2, 3, 4, 5])
        self.count(f"bios.halt{svc}.arm", fn)
        self.word(0xEF000000 | svc << 16, f"swi 0x{svc:02x}")

    def arm_interrupt_source(self):
        """IE gets the vertical blank and timer 0, which runs with its
        interrupt enabled: a halt after this ends."""
        self.a_mov_const(A_BASE, 0x04000200)
        self.word(self.a_half(14, 1, 1, 1, 0, 1, A_BASE, A_TMP, 0x00, 1), "ldrh r12, [r10]")
        self.word(self.a_dp(14, 1, 12, 0, A_TMP, A_TMP, 0x09), "orr r12, r12, #9")
        self.word(self.a_half(14, 1, 1, 1, 0, 0, A_BASE, A_TMP, 0x00, 1), "strh r12, [r10]")
        self.a_mov_const(A_BASE, 0x04000000)
        self.word(self.a_half(14, 1, 1, 1, 0, 1, A_BASE, A_TMP, 0x04, 1), "ldrh r12, [r10, #4]")
        self.word(self.a_dp(14, 1, 12, 0, A_TMP, A_TMP, 0x08), "orr r12, r12, #8")
        self.word(self.a_half(14, 1, 1, 1, 0, 0, A_BASE, A_TMP, 0x04, 1), "strh r12, [r10, #4]")
        self.a_mov_const(A_TMP, 0xC0)
        self.a_mov_const(A_BASE, 0x04000100)
        self.word(self.a_half(14, 1, 1, 1, 0, 0, A_BASE, A_TMP, 0x02, 1), "strh r12, [r10, #2]")

    # I/O stores: (offset, width in bytes, value chooser)
    def io_target(self):
        r = self.r
        k = r.randrange(9)
        if k == 0:
            return 0x200, 2, r.choice([0x01, 0x09, 0x0B, 0x19, 0x0F, 0x1B, 0x809, 0x109, 0x41, 0x49, 0x29, 0x2B, 0x03, 0x23]), "ie"
        if k == 1:
            return 0x208, 2, r.choice([0, 1, 1, 1]), "ime"
        if k == 2:
            return 0x202, 2, r.choice([0x02, 0x08, 0x10, 0xFFFF, 0x0A, 0x40]), "if"
        if k == 3:
            return 0x100, 2, 0xF000 + r.randrange(0xD00), "tm0_reload"
        if k == 4:
            return 0x102, 2, r.choice([0xC0, 0xC0, 0x00, 0x41]), "tm0_control"
        if k == 5:
            return 0x104, 4, (0xFFC0 + r.randrange(0x38)) | (r.choice([0xC1, 0x81, 0xC4, 0x00]) << 16), "tm1"
        if k == 6:
            return 0x004, 2, r.choice([0x08, 0x18, 0x28, 0x38, 0x10]) | r.randrange(228) << 8, "dispstat"
        if k == 7:
            return 0x108, 4, (0xFE00 + r.randrange(0x100)) | (r.choice([0xC0, 0x40, 0x80]) << 16), "tm2"
        return 0x208, 4, r.choice([0, 1]), "ime_word"

    def a_io_block(self, fn):
        r = self.r
        off, width, value, what = self.io_target()
        k = r.randrange(8)
        if width == 4:
            k = r.choice([0, 1, 4, 6, 7])
        self.a_mov_const(A_TMP, value)
        if k >= 6:
            # The value from work RAM by a BIOS copy or a DMA transfer of one unit.
            self.a_mov_const(A_BASE, self.ram_scratch_addr(align=4))
            self.word(self.a_mem(14, 0, 1, 1, 0, 0, 0, A_BASE, A_TMP, 0), "str r12, [r10]")
            self.word(self.a_dp(14, 0, 13, 0, 0, 0, A_BASE), "mov r0, r10")
            self.a_mov_const(1, 0x04000000 + off)
            if k == 6:
                self.a_mov_const(2, 1 | (1 << 26 if width == 4 else 0))
                self.count(f"io.arm.cpuset.{what}", fn)
                self.word(0xEF0B0000, "swi 0x0b")
            else:
                self.a_mov_const(2, 1 | (0x8000 | (0x400 if width == 4 else 0)) << 16)
                self.a_mov_const(A_BASE, 0x040000D4)
                self.count(f"io.arm.dma3.{what}", fn)
                self.word(self.a_block(14, 0, 1, 0, 0, 0, A_BASE, 0x7), "stmia r10, {r0-r2}")
        elif k == 0:  # immediate offset, pre-indexed
            if width == 4:
                self.a_mov_const(A_BASE, 0x04000000)
                self.count(f"io.arm.str.imm.{what}", fn)
                self.word(self.a_mem(14, 0, 1, 1, 0, 0, 0, A_BASE, A_TMP, off), "str r12, [r10, #off]")
            else:
                self.a_mov_const(A_BASE, 0x04000000 | (off & 0x300))
                self.count(f"io.arm.strh.imm.{what}", fn)
                self.word(self.a_half(14, 1, 1, 1, 0, 0, A_BASE, A_TMP, off & 0xFF, 1), "strh r12, [r10, #off]")
        elif k == 1:  # register offset, with write-back
            self.a_mov_const(A_BASE, 0x04000000)
            self.a_mov_const(A_OFF, off)
            if width == 4:
                self.count(f"io.arm.str.reg.wb.{what}", fn)
                self.word(self.a_mem(14, 1, 1, 1, 0, 1, 0, A_BASE, A_TMP, A_OFF), "str r12, [r10, r11]!")
            else:
                self.count(f"io.arm.strh.reg.wb.{what}", fn)
                self.word(self.a_half(14, 1, 1, 0, 1, 0, A_BASE, A_TMP, A_OFF, 1), "strh r12, [r10, r11]!")
        elif k == 2:  # post-indexed
            self.a_mov_const(A_BASE, 0x04000000 + off)
            self.count(f"io.arm.strh.post.{what}", fn)
            self.word(self.a_half(14, 0, 1, 1, 0, 0, A_BASE, A_TMP, 2, 1), "strh r12, [r10], #2")
        elif k == 3:  # two byte stores
            self.a_mov_const(A_BASE, 0x04000000 + off)
            self.count(f"io.arm.strb.{what}", fn)
            self.word(self.a_mem(14, 0, 1, 1, 1, 0, 0, A_BASE, A_TMP, 0), "strb r12, [r10]")
            self.word(self.a_dp(14, 0, 13, 0, 0, A_TMP, 8 << 7 | 1 << 5 | A_TMP), "mov r12, r12, lsr #8")
            self.word(self.a_mem(14, 0, 1, 1, 1, 0, 0, A_BASE, A_TMP, 1), "strb r12, [r10, #1]")
        elif k == 4:  # block store of one register
            self.a_mov_const(A_BASE, 0x04000000 + (off & ~3))
            if width == 2 and off & 2:
                self.word(self.a_dp(14, 0, 13, 0, 0, A_TMP, 16 << 7 | A_TMP), "mov r12, r12, lsl #16")
                # keep the other half as it is
                self.word(self.a_half(14, 1, 1, 1, 0, 1, A_BASE, A_OFF, 0, 1), "ldrh r11, [r10]")
                self.word(self.a_dp(14, 0, 12, 0, A_TMP, A_TMP, A_OFF), "orr r12, r12, r11")
            elif width == 2:
                self.word(self.a_half(14, 1, 1, 1, 0, 1, A_BASE, A_OFF, 2, 1), "ldrh r11, [r10, #2]")
                self.word(self.a_dp(14, 0, 12, 0, A_TMP, A_TMP, 16 << 7 | A_OFF), "orr r12, r12, r11, lsl #16")
            self.count(f"io.arm.stm.{what}", fn)
            self.word(self.a_block(14, 0, 1, 0, 1, 0, A_BASE, 1 << A_TMP), "stmia r10!, {r12}")
        else:  # swap into the register
            self.a_mov_const(A_BASE, 0x04000000 + off)
            b = 1 if r.random() < 0.3 else 0
            if width == 2 and not b:
                # SWP writes a word: keep the neighbouring halfword.
                self.a_mov_const(A_BASE, 0x04000000 + (off & ~3))
                other = 2 if not off & 2 else 0
                self.word(self.a_half(14, 1, 1, 1, 0, 1, A_BASE, A_OFF, other, 1), "ldrh r11, [r10, #other]")
                if off & 2:
                    self.word(self.a_dp(14, 0, 12, 0, A_OFF, A_TMP, 16 << 7 | A_TMP), "orr r12, r11, r12, lsl #16")
                else:
                    self.word(self.a_dp(14, 0, 12, 0, A_TMP, A_TMP, 16 << 7 | A_OFF), "orr r12, r12, r11, lsl #16")
            rd = r.choice(A_DATA)
            self.count(f"io.arm.swp{'b' if b else ''}.{what}", fn)
            self.word(0xE1000090 | b << 22 | A_BASE << 16 | rd << 12 | A_TMP, "swp rd, r12, [r10]")
        self.a_io_readback(fn)

    def a_io_readback(self, fn):
        r = self.r
        rd = r.choice(A_DATA)
        off = r.choice([0x200, 0x202, 0x100, 0x104, 0x006, 0x004, 0x108])
        self.a_mov_const(A_BASE, 0x04000000 | (off & 0x300))
        self.count("io.arm.read", fn, tag=False)
        self.word(self.a_half(14, 1, 1, 1, 0, 1, A_BASE, rd, off & 0xFF, 1), f"ldrh r{rd}, [r10, #0x{off:x}]")

    def a_dma_block(self, fn):
        r = self.r
        ch = r.randrange(4)
        words = r.randrange(2)
        unit = 4 if words else 2
        count = r.randrange(1, 48)
        sctl = r.choice([0, 1, 2])
        dctl = r.choice([0, 1, 2, 3])
        src = r.choice([self.scratch_addr(align=4), 0x08000000 + 4 * r.randrange(0x1000)])
        if sctl == 1:
            src += count * unit
        dst = self.scratch_addr(align=4, margin=0x400)
        if dctl == 1:
            dst += count * unit
        irq = r.random() < 0.3
        cnt_h = 0x8000 | (0x4000 if irq else 0) | (0x400 if words else 0) | sctl << 7 | dctl << 5
        base = 0x040000B0 + 12 * ch
        self.a_mov_const(A_BASE, base)
        # SAD, DAD, then CNT_L | CNT_H << 16 with one block store, or step by step.
        self.a_mov_const(0, src)
        self.a_mov_const(1, dst)
        self.a_mov_const(2, count | cnt_h << 16)
        if r.random() < 0.5:
            self.count("io.arm.stm.dma", fn)
            self.word(self.a_block(14, 0, 1, 0, 0, 0, A_BASE, 0x7), "stmia r10, {r0-r2}")
        else:
            self.word(self.a_mem(14, 0, 1, 1, 0, 0, 0, A_BASE, 0, 0), "str r0, [r10]")
            self.word(self.a_mem(14, 0, 1, 1, 0, 0, 0, A_BASE, 1, 4), "str r1, [r10, #4]")
            self.count("io.arm.str.dma", fn)
            self.word(self.a_mem(14, 0, 1, 1, 0, 0, 0, A_BASE, 2, 8), "str r2, [r10, #8]")
        self.count(f"dma.immediate.ch{ch}{'.irq' if irq else ''}", fn, tag=False)
        self.a_io_readback(fn)

    def a_call_block(self, fn):
        """A call to a leaf: BL to an ARM leaf, or through a register (BX) to
        a Thumb leaf."""
        leaves = [i for i, f in enumerate(self.funcs) if f["tier"] == 2 and not f["pop_pc"]]
        if not leaves:
            return self.a_dp_block(fn)
        j = self.pick_leaf(leaves, False)
        f = self.funcs[j]
        if not f["thumb"] and self.r.random() < 0.7:
            self.count("arm.bl", fn)
            self.emit(f"    bl {f['name']}")
        else:
            self.emit(f"    ldr r12, ={f['name']}{'+1' if f['thumb'] else ''}")
            self.word(self.a_dp(14, 0, 13, 0, 0, 14, 15), "mov lr, pc")
            self.count("arm.bx.to_thumb" if f["thumb"] else "arm.bx.to_arm", fn)
            self.word(0xE12FFF10 | A_TMP, "bx r12")

    def a_readtime_block(self, fn):
        rd = self.r.choice(A_DATA)
        off = self.r.choice([0x100, 0x104, 0x006, 0x004, 0x202])
        self.a_mov_const(A_BASE, 0x04000000 + off)
        self.count("io.arm.read_live", fn, tag=False)
        self.word(self.a_half(14, 1, 1, 1, 0, 1, A_BASE, rd, 0, 1), f"ldrh r{rd}, [r10]")

    def a_pc_block(self, fn):
        r = self.r
        rd = r.choice(A_DATA)
        k = r.randrange(3)
        if k == 0:
            self.count("arm.read_pc.add", fn)
            self.word(self.a_dp(14, 1, 4, 0, 15, rd, r.randrange(256)), f"add r{rd}, pc, #imm")
        elif k == 1:
            self.a_mov_const(A_OFF, r.randrange(40))
            self.count("arm.read_pc.shift_reg", fn)
            self.word(self.a_dp(14, 0, 13, 0, 0, rd, A_OFF << 8 | 1 << 4 | 15), f"mov r{rd}, pc, lsl r11")
        else:
            self.a_mov_const(A_BASE, self.ram_scratch_addr(align=4))
            self.count("arm.str_pc", fn)
            self.word(self.a_mem(14, 0, 1, 1, 0, 0, 0, A_BASE, 15, 0), "str pc, [r10]")
            self.word(self.a_mem(14, 0, 1, 1, 0, 0, 1, A_BASE, rd, 0), f"ldr r{rd}, [r10]")

    def a_simple_block(self, fn):
        k = self.r.choices(["dp", "mul", "mem", "half", "block", "swp", "flags", "time"],
                           [10, 2, 4, 3, 2, 1, 1, 1])[0]
        getattr(self, {"dp": "a_dp_block", "mul": "a_mul_block", "mem": "a_mem_block", "half": "a_half_block",
                       "block": "a_block_block", "swp": "a_swp_block", "flags": "a_flags_block",
                       "time": "a_readtime_block"}[k])(fn)

    def a_any_block(self, fn, allow_calls, in_ram):
        k = self.r.choices(
            ["simple", "status", "loop", "branch", "table", "bios", "halt", "io", "dma", "call", "pc"],
            [30, 3, 3, 3, 0 if in_ram else 2, 2, 1, 4, 1, 2 if allow_calls else 0, 1])[0]
        if k == "simple":
            return self.a_simple_block(fn)
        if k == "loop":
            return self.a_loop_block(fn)
        getattr(self, {"status": "a_status_block", "branch": "a_branch_block", "table": "a_table_block",
                       "bios": "a_bios_block", "halt": "a_halt_block", "io": "a_io_block", "dma": "a_dma_block",
                       "call": "a_call_block", "pc": "a_pc_block"}[k])(fn)

    def blocks_with_pools(self, count, block, reach):
        """Emits `count` blocks from block(), with a literal pool (jumped over)
        whenever more than `reach` lines have passed since the last one, so
        that every literal load stays in range."""
        since_pool = 0
        for _ in range(count):
            before = len(self.lines)
            block()
            since_pool += len(self.lines) - before
            if since_pool > reach:
                after = self.label()
                self.emit(f"    b {after}")
                self.emit("    .ltorg")
                self.emit(f"{after}:")
                since_pool = 0

    # ------------------------------------------------------------------
    # Recursion: a function's depth word counts its activations; the
    # recursion block calls again while the count is at most the bound.

    def own_stream(self, emit):
        """Runs emit() with the recursion stream in place of the program's."""
        saved, self.r = self.r, self.rr
        try:
            emit()
        finally:
            self.r = saved

    def body(self, fn, blocks, block):
        """The function's blocks; for a recursive one, the recursion block and
        a wait for an interrupt are added before two of them (or at the end)."""
        rec = self.funcs[fn].get("rec")
        if not rec:
            return block
        state = {"i": 0}

        def next_block():
            i = state["i"]
            state["i"] += 1
            if i == rec["at"]:
                self.own_stream(lambda: self.recurse_block(fn))
            if i == rec["halt_at"]:
                self.own_stream(lambda: self.wait_block(fn, self.funcs[fn]["thumb"]))
            if i < blocks:
                block()
        return next_block

    def wait_block(self, fn, thumb):
        if thumb:
            self.t_halt_block(fn)
        else:
            self.a_halt_block(fn)

    def depth_step(self, fn, thumb, delta):
        """Adds delta to the function's depth word (no flags in ARM code)."""
        if thumb:
            self.emit(f"    ldr r5, =0x{DEPTHS + 4 * fn:08x}")
            self.emit("    ldr r6, [r5]")
            self.emit(f"    {'adds' if delta > 0 else 'subs'} r6, #1")
            self.emit("    str r6, [r5]")
        else:
            self.emit(f"    ldr r10, =0x{DEPTHS + 4 * fn:08x}")
            self.emit("    ldr r12, [r10]")
            self.emit(f"    {'add' if delta > 0 else 'sub'} r12, r12, #1")
            self.emit("    str r12, [r10]")

    def recurse_block(self, fn):
        """Calls the function again, itself or its chain's first link, while
        fewer than limit + 1 of its activations run; the return point is
        also where the test goes at the bound."""
        f = self.funcs[fn]
        rec = f["rec"]
        thumb = f["thumb"]
        back = self.label()
        isa = "thumb" if thumb else "arm"
        if thumb:
            self.emit(f"    ldr r5, =0x{DEPTHS + 4 * fn:08x}")
            self.emit("    ldr r6, [r5]")
            self.emit(f"    cmp r6, #{rec['limit'] + 1}")
        else:
            self.emit(f"    ldr r10, =0x{DEPTHS + 4 * fn:08x}")
            self.emit("    ldr r12, [r10]")
            self.emit(f"    cmp r12, #{rec['limit'] + 1}")
        self.emit(f"    bhs {back}")
        target = f["name"] if rec["links"] == 0 else f"{f['name']}_link1"
        self.count(f"{isa}.recursion.{'self' if rec['links'] == 0 else 'chain'}", fn, thumb)
        self.emit(f"    bl {target}")
        self.emit(f"{back}:")

    def chain_links(self, fn):
        """The links of a function's chain: each calls the next, the last one
        the function; some blocks around the call, and in some a wait."""
        f = self.funcs[fn]
        rec = f["rec"]
        thumb = f["thumb"]
        for k in range(1, rec["links"] + 1):
            name = f"{f['name']}_link{k}"
            target = f"{f['name']}_link{k + 1}" if k < rec["links"] else f["name"]
            self.emit("    .thumb" if thumb else "    .arm")
            self.emit("    .balign 4")
            self.emit(f"{name}:")
            self.extra_functions.append((name, thumb))
            self.emit("    push {lr}")
            simple = self.t_simple_block if thumb else self.a_simple_block
            for _ in range(self.r.randrange(0, 3)):
                simple(fn)
            self.emit(f"    bl {target}")
            for _ in range(self.r.randrange(0, 3)):
                simple(fn)
            if self.r.random() < 0.5:
                self.wait_block(fn, thumb)
            if thumb:
                self.emit("    pop {r6}")
                self.emit("    bx r6")
            else:
                self.emit("    pop {lr}")
                self.emit("    bx lr")
            self.emit("    .ltorg")

    def arm_function(self, fn, blocks, allow_calls, in_ram=False):
        f = self.funcs[fn]
        rec = f.get("rec")
        self.emit("    .arm")
        self.emit("    .balign 4")
        self.emit(f"{f['name']}:")
        self.emit("    push {lr}")
        if rec:
            self.depth_step(fn, False, 1)
        # A few fresh values, so that data does not die out.
        for reg in self.r.sample(A_DATA, 3):
            self.a_mov_const(reg, self.rand_value())
        self.blocks_with_pools(blocks + (1 if rec else 0),
                               self.body(fn, blocks, lambda: self.a_any_block(fn, allow_calls, in_ram)), 250)
        # Result slot: the data registers and the flags.
        self.a_mov_const(A_BASE, RESULTS + 64 * fn)
        self.word(0xE10F0000 | A_TMP << 12, "mrs r12, cpsr")
        self.word(self.a_block(14, 0, 1, 0, 0, 0, A_BASE, 0x11FF), "stmia r10, {r0-r8, r12}")
        if rec:
            self.depth_step(fn, False, -1)
        self.emit("    pop {lr}")
        self.count("arm.bx.return", fn)
        self.word(0xE12FFF1E, "bx lr")
        self.emit("    .ltorg")
        if rec:
            self.own_stream(lambda: self.chain_links(fn))

    # ------------------------------------------------------------------
    # Thumb blocks

    def t_ldr_const(self, rd, value):
        if 0 <= value < 256:
            self.hword(0x2000 | rd << 8 | value, f"movs r{rd}, #{value}")
        else:
            self.emit(f"    ldr r{rd}, =0x{value & 0xFFFFFFFF:08x}")

    def t_alu_block(self, fn):
        r = self.r
        k = r.randrange(10)
        d, s, n = r.choice(T_DATA), r.choice(T_DATA), r.choice(T_DATA)
        if k < 2:
            op = r.randrange(3)
            amt = r.choice([0, r.randrange(1, 32)])
            name = SHIFT_NAMES[op] + ("0" if amt == 0 else "")
            self.count(f"thumb.t0.{name}", fn, True)
            self.hword(op << 11 | amt << 6 | s << 3 | d, f"{SHIFT_NAMES[op]}s r{d}, r{s}, #{amt}")
        elif k < 3:
            imm = r.randrange(2)
            sub = r.randrange(2)
            x = r.randrange(8) if imm else n
            self.count(f"thumb.t0.{'sub' if sub else 'add'}{'i' if imm else ''}", fn, True)
            self.hword(0x1800 | imm << 10 | sub << 9 | x << 6 | s << 3 | d, "adds/subs 3-operand")
        elif k < 5:
            op = r.randrange(4)
            self.count(f"thumb.t1.{['mov', 'cmp', 'add', 'sub'][op]}", fn, True)
            self.hword(0x2000 | op << 11 | d << 8 | r.randrange(256), f"{['mov', 'cmp', 'add', 'sub'][op]}s imm [m]")
        elif k < 9:
            op = r.randrange(16)
            if op in (2, 3, 4, 7) and r.random() < 0.6:
                # Shift by a register holding a chosen amount.
                amt = r.choice([0, r.randrange(1, 32), 32, r.randrange(33, 256), 0x100 + r.randrange(256)])
                self.t_ldr_const(T_VAL, amt)
                s = T_VAL
                kind = "0" if amt & 0xFF == 0 else "1-31" if (amt & 0xFF) < 32 else "32" if (amt & 0xFF) == 32 \
                    else ">32"
                self.count(f"thumb.t2.{T2_NAMES[op]}.{kind}", fn, True, tag=False)
            self.count(f"thumb.t2.{T2_NAMES[op]}", fn, True)
            self.hword(0x4000 | op << 6 | s << 3 | d, f"{T2_NAMES[op]} r{d}, r{s} [m]")
        else:
            op = r.randrange(3)
            hd = r.choice(T_HIGH + T_DATA)
            hs = r.choice(T_HIGH + T_DATA + [15] * (op == 1 or (op != 2 and r.random() < 0.1)))
            if hd < 8 and hs < 8:
                hd = r.choice(T_HIGH)
            self.count(f"thumb.t3.{['add', 'cmp', 'mov'][op]}{'.pc' if hs == 15 else ''}", fn, True)
            self.hword(0x4400 | op << 8 | (hd >> 3) << 7 | (hs >> 3) << 6 | (hs & 7) << 3 | (hd & 7),
                       f"{['add', 'cmp', 'mov'][op]} r{hd}, r{hs}")

    def t_mem_block(self, fn):
        r = self.r
        k = r.randrange(4)
        d = r.choice(T_DATA)
        unaligned = r.random() < 0.25
        if k == 0:
            kind = r.randrange(8)
            addr = self.scratch_addr(unaligned=unaligned)
            o = r.randrange(0x100)
            self.t_ldr_const(T_BASE, addr - o)
            self.t_ldr_const(T_VAL, o)
            names = ["str", "strh", "strb", "ldrsb", "ldr", "ldrh", "ldrb", "ldrsh"]
            self.count(f"thumb.t4.{names[kind]}", fn, True)
            self.hword(0x5000 | kind << 9 | T_VAL << 6 | T_BASE << 3 | d, f"{names[kind]} r{d}, [r5, r6]")
        elif k == 1:
            b, l = r.randrange(2), r.randrange(2)
            o = r.randrange(32)
            addr = self.scratch_addr(unaligned=unaligned)
            self.t_ldr_const(T_BASE, addr - (o if b else 4 * o))
            self.count(f"thumb.t5.{'ldr' if l else 'str'}{'b' if b else ''}", fn, True)
            self.hword(0x6000 | b << 12 | l << 11 | o << 6 | T_BASE << 3 | d, "ldr/str imm")
        elif k == 2:
            l = r.randrange(2)
            o = r.randrange(32)
            addr = self.scratch_addr(unaligned=unaligned)
            self.t_ldr_const(T_BASE, addr - 2 * o)
            self.count(f"thumb.t6.{'ldrh' if l else 'strh'}", fn, True)
            self.hword(0x8000 | l << 11 | o << 6 | T_BASE << 3 | d, "ldrh/strh imm")
        else:
            l = r.randrange(2)
            lst = 0
            for x in r.sample(T_DATA, r.randrange(1, 5)):
                lst |= 1 << x
            self.t_ldr_const(T_BASE, self.ram_scratch_addr(align=4))
            self.count(f"thumb.t11.{'ldmia' if l else 'stmia'}", fn, True)
            self.hword(0xC000 | l << 11 | T_BASE << 8 | lst, "ldmia/stmia r5!")

    def t_stack_block(self, fn):
        r = self.r
        k = r.randrange(3)
        if k == 0:
            lst = 0
            for x in r.sample(T_DATA, r.randrange(1, 4)):
                lst |= 1 << x
            lr = r.randrange(2)
            self.count("thumb.t10.push" + ("lr" if lr else ""), fn, True)
            self.hword(0xB400 | lr << 8 | lst, "push")
            self.t_alu_block(fn)
            lst2 = 0
            for x in r.sample(T_DATA, bin(lst).count("1") + lr):
                lst2 |= 1 << x
            self.count("thumb.t10.pop", fn, True)
            self.hword(0xBC00 | lst2, "pop")
        elif k == 1:
            n = r.randrange(1, 8)
            self.count("thumb.t9.sub", fn, True)
            self.hword(0xB080 | n, f"sub sp, #{4 * n}")
            for _ in range(r.randrange(1, 3)):
                l = r.randrange(2)
                self.count(f"thumb.t7.{'ldr' if l else 'str'}", fn, True)
                self.hword(0x9000 | l << 11 | r.choice(T_DATA) << 8 | r.randrange(n), "ldr/str sp")
            self.count("thumb.t9.add", fn, True)
            self.hword(0xB000 | n, f"add sp, #{4 * n}")
        else:
            sp = r.randrange(2)
            self.count(f"thumb.t8.{'sp' if sp else 'pc'}", fn, True)
            self.hword(0xA000 | sp << 11 | r.choice(T_DATA) << 8 | r.randrange(256), "add rd, pc/sp, #imm")

    def t_flags_block(self, fn):
        # Flags from a compare, then conditional branches over short runs.
        r = self.r
        self.t_alu_block(fn)
        cond = r.randrange(15)
        skip = self.label()
        self.count(f"thumb.b.{COND_NAMES[cond]}", fn, True)
        self.emit(f"    b{COND_NAMES[cond] if cond != 14 else ''} {skip}")
        for _ in range(r.randrange(1, 3)):
            self.t_simple_block(fn)
        self.emit(f"{skip}:")

    def t_loop_block(self, fn):
        r = self.r
        n = r.randrange(1, 7)
        self.t_ldr_const(T_LOOP, n)
        top = self.label()
        self.emit(f"{top}:")
        for _ in range(r.randrange(1, 4)):
            self.t_simple_block(fn)
        self.count("thumb.loop", fn, True)
        self.hword(0x3F01, "subs r7, #1")
        self.emit(f"    bne {top}")

    def t_table_block(self, fn):
        """cmp rI, #n; bhi default; lsls rI, #2; ldr rX, =table;
        ldr rX, [rX, rI]; mov pc, rX."""
        r = self.r
        n = r.randrange(1, 6)
        src = r.choice(T_DATA)
        self.hword(0x2000 | T_LOOP << 8 | 7, "movs r7, #7")
        self.hword(0x4000 | src << 3 | T_LOOP, f"ands r7, r{src}")
        table, default, join = self.label(), self.label(), self.label()
        cases = [self.label() for _ in range(n + 1)]
        self.hword(0x2800 | T_LOOP << 8 | n, f"cmp r7, #{n}")
        if r.random() < 0.5:
            self.emit(f"    bhi {default}")
        else:
            body = self.label()
            self.emit(f"    bls {body}")
            self.emit(f"    b {default}")
            self.emit(f"{body}:")
        self.hword(2 << 6 | T_LOOP << 3 | T_LOOP, "lsls r7, r7, #2")
        self.emit(f"    ldr r6, ={table}")
        self.hword(0x5800 | T_LOOP << 6 | T_VAL << 3 | T_VAL, "ldr r6, [r6, r7]")
        self.count("thumb.jumptable", fn, True)
        self.hword(0x4600 | 1 << 7 | T_VAL << 3 | 7, "mov pc, r6")
        self.emit("    .balign 4")
        self.emit(f"{table}:")
        self.table_and_cases(cases, "+1", default, join, lambda: self.t_simple_block(fn))

    def t_bios_block(self, fn):
        r = self.r
        k = r.choice(["div", "divarm", "sqrt", "cpuset", "cpufastset", "halt"])
        if k in ("div", "divarm"):
            if r.random() < 0.2:
                self.hword(0x2100, "movs r1, #0")
            svc = 6 if k == "div" else 7
            self.count(f"bios.{k}.thumb", fn, True)
            self.hword(0xDF00 | svc, f"swi {svc}")
        elif k == "sqrt":
            self.count("bios.sqrt.thumb", fn, True)
            self.hword(0xDF08, "swi 8")
        elif k == "halt":
            self.t_halt_block(fn)
        else:
            words = k == "cpufastset" or r.random() < 0.5
            fill = r.random() < 0.3
            count = r.randrange(1, 40)
            src = r.choice([self.scratch_addr(align=4), 0x08000000 + r.randrange(0x1000) * 4])
            dst = self.scratch_addr(align=4)
            self.t_ldr_const(0, src)
            self.t_ldr_const(1, dst)
            self.t_ldr_const(2, count | (1 << 24 if fill else 0) | (1 << 26 if words else 0))
            svc = 0x0C if k == "cpufastset" else 0x0B
            self.count(f"bios.{k}{'.fill' if fill else ''}.thumb", fn, True)
            self.hword(0xDF00 | svc, f"swi {svc}")

    def t_halt_block(self, fn):
        self.t_interrupt_source()
        svc = self.r.choice([2, 3, 4, 5])
        self.count(f"bios.halt{svc}.thumb", fn, True)
        self.hword(0xDF00 | svc, f"swi {svc}")

    def t_interrupt_source(self):
        self.t_ldr_const(T_BASE, 0x04000200)
        self.hword(0x8800 | T_BASE << 3 | T_VAL, "ldrh r6, [r5]")
        self.hword(0x2000 | T_LOOP << 8 | 9, "movs r7, #9")
        self.hword(0x4300 | T_LOOP << 3 | T_VAL, "orrs r6, r7")
        self.hword(0x8000 | T_BASE << 3 | T_VAL, "strh r6, [r5]")
        self.t_ldr_const(T_BASE, 0x04000004)
        self.hword(0x8800 | T_BASE << 3 | T_VAL, "ldrh r6, [r5]")
        self.hword(0x2000 | T_LOOP << 8 | 8, "movs r7, #8")
        self.hword(0x4300 | T_LOOP << 3 | T_VAL, "orrs r6, r7")
        self.hword(0x8000 | T_BASE << 3 | T_VAL, "strh r6, [r5]")
        self.t_ldr_const(T_BASE, 0x04000102)
        self.hword(0x2000 | T_VAL << 8 | 0xC0, "movs r6, #0xc0")
        self.hword(0x8000 | T_BASE << 3 | T_VAL, "strh r6, [r5]")

    def t_io_block(self, fn):
        r = self.r
        off, width, value, what = self.io_target()
        self.t_ldr_const(T_VAL, value)
        k = r.randrange(7)
        if width == 4:
            k = r.choice([0, 1, 4, 5])
        if k == 5:  # BIOS copy of one unit from work RAM
            self.t_ldr_const(0, self.ram_scratch_addr(align=4))
            self.hword(0x6000 | 0 << 3 | T_VAL, "str r6, [r0]")
            self.t_ldr_const(1, 0x04000000 + off)
            self.t_ldr_const(2, 1 | (1 << 26 if width == 4 else 0))
            self.count(f"io.thumb.cpuset.{what}", fn, True)
            self.hword(0xDF0B, "swi 0x0b")
        elif k == 0:  # register offset: str / strh / strb r6, [r5, r7]
            self.t_ldr_const(T_BASE, 0x04000000)
            self.t_ldr_const(T_LOOP, off)
            kind = 0 if width == 4 else 1
            self.count(f"io.thumb.{'str' if kind == 0 else 'strh'}.reg.{what}", fn, True)
            self.hword(0x5000 | kind << 9 | T_LOOP << 6 | T_BASE << 3 | T_VAL, "str/strh r6, [r5, r7]")
        elif k == 1:  # immediate offset
            self.t_ldr_const(T_BASE, 0x04000000 + off)
            if width == 4:
                self.count(f"io.thumb.str.imm.{what}", fn, True)
                self.hword(0x6000 | T_BASE << 3 | T_VAL, "str r6, [r5]")
            else:
                self.count(f"io.thumb.strh.imm.{what}", fn, True)
                self.hword(0x8000 | T_BASE << 3 | T_VAL, "strh r6, [r5]")
        elif k == 2:  # byte stores, immediate then register offset
            self.t_ldr_const(T_BASE, 0x04000000 + off)
            self.count(f"io.thumb.strb.imm.{what}", fn, True)
            self.hword(0x7000 | T_BASE << 3 | T_VAL, "strb r6, [r5]")
            self.hword(0x0800 | 8 << 6 | T_VAL << 3 | T_VAL, "lsrs r6, r6, #8")
            self.hword(0x2000 | T_LOOP << 8 | 1, "movs r7, #1")
            self.count(f"io.thumb.strb.reg.{what}", fn, True)
            self.hword(0x5400 | T_LOOP << 6 | T_BASE << 3 | T_VAL, "strb r6, [r5, r7]")
        elif k == 3:  # push with the stack pointer on the register
            # The word at off & ~3: keep the other half.
            self.t_ldr_const(T_BASE, 0x04000000 + (off & ~3))
            other = 0 if off & 2 else 2
            self.hword(0x8800 | (other // 2) << 6 | T_BASE << 3 | T_LOOP, "ldrh r7, [r5, #other]")
            if off & 2:
                self.hword(0x0000 | 16 << 6 | T_VAL << 3 | T_VAL, "lsls r6, r6, #16")
            else:
                self.hword(0x0000 | 16 << 6 | T_LOOP << 3 | T_LOOP, "lsls r7, r7, #16")
            self.hword(0x4300 | T_LOOP << 3 | T_VAL, "orrs r6, r7")
            self.hword(0x4600 | 1 << 7 | 1 << 6 | 5 << 3 | 4, "mov r12, sp")
            push = r.random() < 0.5
            if push:
                self.hword(0x2000 | T_LOOP << 8 | 4, "movs r7, #4")
                self.hword(0x1800 | T_LOOP << 6 | T_BASE << 3 | T_BASE, "adds r5, r5, r7")
            self.hword(0x4600 | 1 << 7 | T_BASE << 3 | 5, "mov sp, r5")
            if push:
                self.count(f"io.thumb.push.{what}", fn, True)
                self.hword(0xB400 | 1 << T_VAL, "push {r6}")
            else:
                self.count(f"io.thumb.str_sp.{what}", fn, True)
                self.hword(0x9000 | T_VAL << 8, "str r6, [sp]")
            self.hword(0x4600 | 1 << 7 | 1 << 6 | 4 << 3 | 5, "mov sp, r12")
        else:  # stmia
            self.t_ldr_const(T_BASE, 0x04000000 + (off & ~3))
            if width == 2:
                other = 0 if off & 2 else 2
                self.hword(0x8800 | (other // 2) << 6 | T_BASE << 3 | T_LOOP, "ldrh r7, [r5, #other]")
                if off & 2:
                    self.hword(16 << 6 | T_VAL << 3 | T_VAL, "lsls r6, r6, #16")
                else:
                    self.hword(16 << 6 | T_LOOP << 3 | T_LOOP, "lsls r7, r7, #16")
                self.hword(0x4300 | T_LOOP << 3 | T_VAL, "orrs r6, r7")
            self.count(f"io.thumb.stmia.{what}", fn, True)
            self.hword(0xC000 | T_BASE << 8 | 1 << T_VAL, "stmia r5!, {r6}")
        # Read back what the store caused.
        rd = r.choice(T_DATA)
        roff = r.choice([0x200, 0x202, 0x100, 0x104, 0x006, 0x004, 0x108])
        self.t_ldr_const(T_BASE, 0x04000000 + roff)
        self.hword(0x8800 | T_BASE << 3 | rd, f"ldrh r{rd}, [r5]")

    def t_dma_block(self, fn):
        r = self.r
        ch = r.randrange(4)
        words = r.randrange(2)
        unit = 4 if words else 2
        count = r.randrange(1, 48)
        sctl, dctl = r.choice([0, 1, 2]), r.choice([0, 1, 2, 3])
        src = r.choice([self.scratch_addr(align=4), 0x08000000 + 4 * r.randrange(0x1000)])
        if sctl == 1:
            src += count * unit
        dst = self.scratch_addr(align=4, margin=0x400)
        if dctl == 1:
            dst += count * unit
        irq = r.random() < 0.3
        cnt_h = 0x8000 | (0x4000 if irq else 0) | (0x400 if words else 0) | sctl << 7 | dctl << 5
        self.t_ldr_const(T_BASE, 0x040000B0 + 12 * ch)
        self.t_ldr_const(0, src)
        self.t_ldr_const(1, dst)
        self.t_ldr_const(2, count)
        self.t_ldr_const(3, cnt_h)
        if r.random() < 0.5:
            self.hword(0x041B | 16 << 6, "lsls r3, r3, #16")
            self.hword(0x4300 | 3 << 3 | 2, "orrs r2, r3")
            self.count("io.thumb.stmia.dma", fn, True)
            self.hword(0xC000 | T_BASE << 8 | 0x7, "stmia r5!, {r0-r2}")
        else:
            self.hword(0x6000 | T_BASE << 3 | 0, "str r0, [r5]")
            self.hword(0x6000 | 1 << 6 | T_BASE << 3 | 1, "str r1, [r5, #4]")
            self.hword(0x8000 | 4 << 6 | T_BASE << 3 | 2, "strh r2, [r5, #8]")
            self.hword(0x2000 | T_LOOP << 8 | 10, "movs r7, #10")
            self.count("io.thumb.strh.reg.dma", fn, True)
            self.hword(0x5200 | T_LOOP << 6 | T_BASE << 3 | 3, "strh r3, [r5, r7]")
        self.count(f"dma.immediate.ch{ch}{'.irq' if irq else ''}", fn, tag=False)

    def t_call_block(self, fn):
        leaves = [i for i, f in enumerate(self.funcs) if f["tier"] == 2]
        if not leaves:
            return self.t_alu_block(fn)
        j = self.pick_leaf(leaves, True)
        f = self.funcs[j]
        if f["thumb"]:
            self.count("thumb.bl", fn, True)
            self.emit(f"    bl {f['name']}")
        else:
            # To ARM through a register: the BL targets the BX at this
            # function's end (a call through a register).
            self.emit(f"    ldr r6, ={f['name']}")
            self.count("thumb.bl.veneer_to_arm", fn, True)
            self.emit(f"    bl {self.funcs[fn]['name']}_veneer")

    def pick_leaf(self, leaves, from_thumb):
        """A leaf to call, one that nothing calls yet when there is one."""
        fresh = [i for i in leaves if i not in self.called]
        j = self.r.choice(fresh or leaves)
        self.called.add(j)
        if from_thumb:
            self.called_from_thumb.add(j)
        return j

    def t_readtime_block(self, fn):
        rd = self.r.choice(T_DATA)
        off = self.r.choice([0x100, 0x104, 0x006, 0x004, 0x202])
        self.t_ldr_const(T_BASE, 0x04000000 + off)
        self.count("io.thumb.read_live", fn, True, tag=False)
        self.hword(0x8800 | T_BASE << 3 | rd, f"ldrh r{rd}, [r5]")

    def t_simple_block(self, fn):
        k = self.r.choices(["alu", "mem", "stack", "time"], [10, 5, 2, 1])[0]
        getattr(self, {"alu": "t_alu_block", "mem": "t_mem_block", "stack": "t_stack_block",
                       "time": "t_readtime_block"}[k])(fn)

    def t_block(self, fn, allow_calls, in_ram):
        k = self.r.choices(["simple", "flags", "loop", "table", "bios", "io", "dma", "call", "interwork"],
                           [30, 4, 3, 0 if in_ram else 2, 3, 4, 1, 3 if allow_calls else 0, 0 if in_ram else 1])[0]
        if k == "simple":
            return self.t_simple_block(fn)
        if k == "interwork":
            return self.t_interwork_block(fn)
        getattr(self, {"flags": "t_flags_block", "loop": "t_loop_block", "table": "t_table_block",
                       "bios": "t_bios_block", "io": "t_io_block", "dma": "t_dma_block",
                       "call": "t_call_block"}[k])(fn)

    def t_interwork_block(self, fn):
        """bx pc into ARM code of this function's own and back with bx: two
        more generated functions (described by name)."""
        self.emit("    .balign 4")
        self.count("thumb.bx_pc", fn, True)
        self.hword(0x4778, "bx pc")
        self.hword(0x46C0, "nop")
        arm = self.label("iw_a")
        self.emit("    .arm")
        self.emit(f"{arm}:")
        self.extra_functions.append((arm, False))
        for _ in range(self.r.randrange(1, 3)):
            self.a_simple_block(fn)
        back = self.label("iw_t")
        self.word(self.a_dp(14, 1, 4, 0, 15, A_TMP, 1), "add r12, pc, #1")
        self.count("arm.bx.to_thumb_inline", fn)
        self.word(0xE12FFF10 | A_TMP, "bx r12")
        self.emit("    .thumb")
        self.emit(f"{back}:")
        self.extra_functions.append((back, True))

    def thumb_function(self, fn, blocks, allow_calls, in_ram=False):
        f = self.funcs[fn]
        self.emit("    .thumb")
        self.emit("    .balign 4")
        self.emit(f"{f['name']}:")
        self.hword(0xB500, "push {lr}")
        rec = f.get("rec")
        if rec:
            self.depth_step(fn, True, 1)
        for reg in self.r.sample(T_DATA, 2):
            self.t_ldr_const(reg, self.rand_value())
        self.blocks_with_pools(blocks + (1 if rec else 0),
                               self.body(fn, blocks, lambda: self.t_block(fn, allow_calls, in_ram)), 60)
        # Result slot: r0-r4 and the high registers through r5, r6.
        self.t_ldr_const(T_BASE, RESULTS + 64 * fn)
        self.hword(0xC000 | T_BASE << 8 | 0x1F, "stmia r5!, {r0-r4}")
        self.hword(0x4640, "mov r0, r8")
        self.hword(0x4649, "mov r1, r9")
        self.hword(0x4652, "mov r2, r10")
        self.hword(0x465B, "mov r3, r11")
        self.hword(0xC000 | T_BASE << 8 | 0x0F, "stmia r5!, {r0-r3}")
        if rec:
            self.depth_step(fn, True, -1)
        if f.get("pop_pc"):
            self.count("thumb.t10.poppc", fn, True)
            self.hword(0xBD00, "pop {pc}")
        else:
            self.hword(0xBC00 | 1 << T_VAL, "pop {r6}")
            self.count("thumb.bx.return", fn, True)
            self.hword(0x4730, "bx r6")
        if not in_ram:
            self.emit("    .balign 2")
            self.emit(f"{f['name']}_veneer:")
            self.hword(0x4730, "bx r6")
        self.emit("    .ltorg")
        if rec:
            self.own_stream(lambda: self.chain_links(fn))

    # ------------------------------------------------------------------
    # Interrupt handler (ARM): acknowledges what it finds, keeps a log and
    # moves timer 0's reload value along, so that the requests land at other
    # places on every round.

    def irq_handler(self):
        self.emit("    .arm")
        self.emit("    .balign 4")
        self.emit("irq_handler:")
        e = self.emit
        e("    add r3, r0, #0x200")
        e("    ldr r1, [r3]")                   # IE | IF << 16
        e("    and r2, r1, r1, lsr #16")
        e("    strh r2, [r3, #2]")              # acknowledge the enabled requests
        e(f"    ldr r12, =0x{IRQ_AREA:08x}")
        e("    ldr r2, [r12]")
        e("    add r2, r2, #1")
        e("    str r2, [r12]")
        e("    and r2, r2, #63")
        e("    add r12, r12, r2, lsl #3")
        e("    ldrh r1, [r0, #6]")              # VCOUNT
        e("    ldrh r2, [r3, #2]")              # IF, what is left of it
        e("    orr r1, r1, r2, lsl #16")
        e("    str r1, [r12, #16]")
        e("    add r3, r0, #0x100")
        e("    ldrh r1, [r3]")                  # the live counter of timer 0
        e("    str r1, [r12, #20]")
        # reload = 0xF000 + (lfsr & 0xCFF), the LFSR kept at IRQ_AREA + 4
        e(f"    ldr r12, =0x{IRQ_AREA:08x}")
        e("    ldr r1, [r12, #4]")
        e("    movs r1, r1, lsr #1")
        e("    eorcs r1, r1, #0xB4000000")
        e("    str r1, [r12, #4]")
        e("    ldr r2, =0xCFF")
        e("    and r2, r1, r2")
        e("    add r2, r2, #0xF000")
        e("    strh r2, [r3]")
        e("    bx lr")
        e("    .ltorg")

    # ------------------------------------------------------------------

    def build(self):
        r = self.r
        n = self.nfun
        self.extra_functions = []
        self.called, self.called_from_thumb = set(), set()
        # Tiers: 1 called by main, 2 leaves called by tier 1. Some tier-1
        # functions run from work RAM; two of those are rewritten.
        nram = min(RAM_SLOT_COUNT, max(2, n // 8))
        nleaf = max(2, n // 4)
        for i in range(n):
            tier = 2 if i >= n - nleaf else 1
            thumb = r.random() < 0.55
            self.funcs.append({"name": f"f_{i}", "thumb": thumb, "tier": tier, "ram": None,
                               "pop_pc": tier == 2 and thumb and r.random() < 0.5})
        ram_funcs = r.sample([i for i in range(n) if self.funcs[i]["tier"] == 1], nram)
        for k, i in enumerate(ram_funcs):
            self.funcs[i]["ram"] = k
        # Recursion, from a stream of its own: a third of the functions in ROM
        # run again inside themselves, one to three activations deeper,
        # directly or through one or two links, and wait for an interrupt in
        # a random place (the links may wait too).
        self.rr = random.Random(seed_stream(self.seed, "recursion"))
        for i in range(n):
            if self.funcs[i]["ram"] is not None or self.rr.random() >= 0.35:
                continue
            self.funcs[i]["rec"] = {"limit": self.rr.randrange(1, 4), "links": self.rr.choice([0, 0, 1, 2]),
                                    "at": None, "halt_at": None}
        # The functions in index order, tier 1 before the leaves: a leaf that
        # only Thumb code calls may return with pop {pc}, one that nothing
        # calls is called by main.
        for i in range(n):
            f = self.funcs[i]
            if f["ram"] is not None:
                continue
            if f["tier"] == 2 and i not in self.called_from_thumb:
                f["pop_pc"] = False
            blocks = r.randrange(6, 14) if f["tier"] == 2 else r.randrange(12, 30)
            if f.get("rec"):
                f["rec"]["at"] = self.rr.randrange(blocks + 1)
                f["rec"]["halt_at"] = self.rr.randrange(blocks + 1)
            if f["thumb"]:
                self.thumb_function(i, blocks, f["tier"] == 1)
            else:
                self.arm_function(i, blocks, f["tier"] == 1)
        # Start-up and main go first in the image.
        body, self.lines = self.lines, []
        e = self.emit
        e("@ Random program, seed %d. Generated by tests/random/gen.py; do not edit." % self.seed)
        e("    .syntax unified")
        e("    .text")
        e("    .arm")
        e("_start:")
        e("    b reset")
        e("    .space 0xbc")
        e("reset:")
        e("    mov r0, #0x92")
        e("    msr cpsr_c, r0")
        e("    ldr sp, =0x03007fa0")
        e("    mov r0, #0x1f")
        e("    msr cpsr_c, r0")
        e(f"    ldr sp, =0x{SP_SYS:08x}")
        e(f"    ldr r0, =0x{HOOK:08x}")
        e("    ldr r1, =irq_handler")
        e("    str r1, [r0]")
        e(f"    ldr r0, =0x{IRQ_AREA + 4:08x}")
        e(f"    ldr r1, =0x{r.getrandbits(31) | 1:08x}")
        e("    str r1, [r0]")
        # Scratch areas from the random data block.
        for k, (base, size) in enumerate(SCRATCH):
            e("    ldr r0, =random_data")
            e(f"    ldr r1, =0x{base:08x}")
            e(f"    ldr r2, =0x{(size // 4) | 1 << 26:08x}")
            e("    swi 0x0b0000")
        # Display: mode 3 with BG2, so the frame buffer scratch is on screen.
        e("    mov r0, #0x04000000")
        e("    ldr r1, =0x0403")
        e("    strh r1, [r0]")
        # Vertical blank and horizontal blank requests; timer 0 with interrupt.
        e(f"    ldr r1, =0x{r.choice([0x08, 0x18, 0x38]) | r.randrange(160) << 8:04x}")
        e("    strh r1, [r0, #4]")
        e(f"    ldr r1, =0x{0xF000 + r.randrange(0xD00):04x}")
        e("    add r3, r0, #0x100")
        e("    strh r1, [r3]")
        e("    mov r1, #0xc0")
        e("    strh r1, [r3, #2]")
        e("    mov r1, #0x09")
        e("    add r2, r0, #0x200")
        e("    strh r1, [r2]")
        e("    mov r1, #1")
        e("    str r1, [r2, #8]")
        if r.random() < 0.6:
            # A horizontal-blank DMA that repeats: channel 1 or 2 writes a few
            # units into the frame buffer scratch on every visible line.
            ch = r.choice([1, 2])
            e(f"    add r3, r0, #0x{0xB0 + 12 * ch:x}")
            e(f"    ldr r1, =0x{self.scratch_addr(align=4):08x}")
            e(f"    ldr r2, =0x{SCRATCH[2][0] + 0x400 + 4 * r.randrange(0x300):08x}")
            e(f"    ldr r12, =0x{(r.randrange(1, 8)) | (0x8000 | 0x2000 | 0x200 | 0x400 | r.choice([0, 2]) << 7 | r.choice([2, 3]) << 5) << 16:08x}")
            e("    stmia r3, {r1, r2, r12}")
            self.count(f"dma.hblank_repeat.ch{ch}", None, tag=False)
        for reg in range(12):
            e(f"    ldr r{reg}, =0x{self.rand_value():08x}")
        e("main_loop:")
        # Pass counter.
        e(f"    ldr r12, =0x{IRQ_AREA + 8:08x}")
        e("    ldr r10, [r12]")
        e("    add r10, r10, #1")
        e("    str r10, [r12]")
        order = [i for i in range(n) if self.funcs[i]["tier"] == 1]
        r.shuffle(order)
        rewrites = ram_funcs[:2]
        for i in order:
            f = self.funcs[i]
            # Interrupts on and system mode with IRQs enabled at every call.
            e("    mov r10, #0x04000000")
            e("    mov r11, #1")
            e("    str r11, [r10, #0x208]")
            e("    mrs r11, cpsr")
            e("    bic r11, r11, #0xff")
            e("    orr r11, r11, #0x1f")
            e("    msr cpsr_c, r11")
            if f["ram"] is not None:
                slot = RAM_SLOTS + RAM_SLOT_SIZE * f["ram"]
                self.copy_to_ram(f"{f['name']}_rom", f"{f['name']}_rom_end", slot)
                e(f"    ldr r12, =0x{slot + (1 if f['thumb'] else 0):08x}")
                e("    mov lr, pc")
                e("    bx r12")
                if i in rewrites:
                    # Different code over the translated one, run, and the
                    # first code back for the next round.
                    self.copy_to_ram(f"{f['name']}_alt", f"{f['name']}_alt_end", slot)
                    e(f"    ldr r12, =0x{slot + (1 if f['thumb'] else 0):08x}")
                    e("    mov lr, pc")
                    e("    bx r12")
                    self.count("ram.rewritten_run", None, tag=False)
            elif f["thumb"]:
                e(f"    ldr r12, ={f['name']}+1")
                e("    mov lr, pc")
                e("    bx r12")
            else:
                e(f"    bl {f['name']}")
        for i in range(n):
            # Leaves that no function calls: main calls them itself.
            f = self.funcs[i]
            if f["tier"] == 2 and i not in self.called:
                if f["thumb"]:
                    e(f"    ldr r12, ={f['name']}+1")
                    e("    mov lr, pc")
                    e("    bx r12")
                else:
                    e(f"    bl {f['name']}")
        self.count("main.pass_complete", None)
        e("    b main_loop")
        e("    .ltorg")
        self.irq_handler()

        self.lines.extend(body)
        # Code copied to work RAM: position-independent, no jump tables, no
        # calls. The rewritten ones have a second version of the same size
        # class: the first one mutated.
        for i in ram_funcs:
            f = self.funcs[i]
            blocks = r.randrange(8, 20)
            start = len(self.lines)
            e("    .balign 4")
            e(f"{f['name']}_rom:")
            saved_name = f["name"]
            f["name"] = f"{saved_name}_code"
            if f["thumb"]:
                self.thumb_function(i, blocks, False, in_ram=True)
            else:
                self.arm_function(i, blocks, False, in_ram=True)
            e("    .balign 4")
            e(f"{saved_name}_rom_end:")
            if i in rewrites:
                # The second version: the same random choices from the same
                # state, then every few data words changed.
                body = self.lines[start:]
                alt = []
                for line in body:
                    line = line.replace(f"{saved_name}_rom", f"{saved_name}_alt")
                    line = line.replace(f"{saved_name}_code", f"{saved_name}_altcode")
                    s = line.strip()
                    if s.startswith("t_") and s.endswith(":"):
                        continue  # sites count where the first version lies
                    if s.endswith("[m]") and r.random() < 0.3:
                        line = self.mutate(line, f["thumb"])
                    if s.startswith("L") and s.endswith(":"):
                        line = line.replace(":", f"_alt{i}:")
                    alt.append(self.relabel(line, i))
                e("    .balign 4")
                self.lines.extend(alt)
                self.count("ram.rewritten_code", None, tag=False)
            f["name"] = saved_name
        e("    .balign 4")
        e("random_data:")
        for _ in range(0x2000 // 4):
            e(f"    .word 0x{r.getrandbits(32):08x}")
        e("random_data_end:")
        e("    .ltorg")

    def relabel(self, line, i):
        # Local branch labels of the second version get their own names.
        return re.sub(r"\b(L\d+)\b(?!_alt)", lambda m: m.group(1) + f"_alt{i}", line)

    def mutate(self, line, thumb):
        """Another data operation in place of one word or halfword: a
        register-to-register operation that touches no memory."""
        r = self.r
        indent = line[:len(line) - len(line.lstrip())]
        if thumb:
            op = r.randrange(16)
            if op == 13:
                op = 12
            h = 0x4000 | op << 6 | r.choice(T_DATA) << 3 | r.choice(T_DATA)
            return f"{indent}.hword 0x{h:04x}    @ rewritten: {T2_NAMES[op]}"
        op = r.choice([0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15])
        w = self.a_dp(14, 0, op, r.randrange(2), r.choice(A_DATA), r.choice(A_DATA),
                      r.randrange(32) << 7 | r.randrange(4) << 5 | r.choice(A_DATA))
        return f"{indent}.word 0x{w:08x}    @ rewritten: {DP_NAMES[op]}"

    def copy_to_ram(self, start, end, slot):
        """Copies a function's code to its slot with one of three copiers."""
        e = self.emit
        k = self.r.randrange(3)
        e(f"    ldr r0, ={start}")
        e(f"    ldr r1, =0x{slot:08x}")
        e(f"    ldr r2, ={end}")
        e("    sub r2, r2, r0")
        e("    mov r2, r2, lsr #2")
        if k == 0:
            e("    orr r2, r2, #0x04000000")
            e("    swi 0x0b0000")
            self.count("ram.copy.cpuset", None, tag=False)
        elif k == 1:
            e("    add r2, r2, #7")        # CpuFastSet copies in eights; the slot has room
            e("    swi 0x0c0000")
            self.count("ram.copy.cpufastset", None, tag=False)
        else:
            e("    mov r3, #0x04000000")
            e("    add r3, r3, #0xd4")
            e("    orr r2, r2, #0x84000000")
            e("    stmia r3, {r0, r1, r2}")
            self.count("ram.copy.dma3", None, tag=False)


def seed_stream(seed, what):
    """The seed of a random stream of its own for one kind of choice."""
    return (seed * 1000003) ^ sum(ord(c) << (8 * (k % 4)) for k, c in enumerate(what))


def run(cmd, **kw):
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kw)
    if p.returncode != 0:
        sys.exit(f"{' '.join(cmd)}:\n{p.stdout}{p.stderr}")
    return p.stdout


def main():
    args = sys.argv[1:]
    functions = 48
    if "--functions" in args:
        k = args.index("--functions")
        functions = int(args[k + 1])
        del args[k:k + 2]
    if len(args) != 2:
        sys.exit(__doc__)
    seed, out = int(args[0]), args[1]
    os.makedirs(out, exist_ok=True)
    stem = os.path.join(out, f"random_{seed}")
    prog = Program(seed, functions)
    prog.build()
    with open(stem + ".s", "w") as f:
        f.write("\n".join(prog.lines) + "\n")
    gcc = os.environ.get("NURV_ARM_GCC", "arm-none-eabi-gcc")
    objcopy = os.environ.get("NURV_ARM_OBJCOPY", "arm-none-eabi-objcopy")
    nm = os.environ.get("NURV_ARM_NM", "arm-none-eabi-nm")
    run([gcc, "-mcpu=arm7tdmi", "-nostdlib", "-nostartfiles", "-Wl,-Ttext=0x08000000", "-Wl,-e,0x08000000",
         stem + ".s", "-o", stem + ".elf"])
    run([objcopy, "-O", "binary", "--pad-to", "0x08400000", "--gap-fill", "0xff", stem + ".elf", stem + ".gba"])
    symbols = {}
    for line in run([nm, stem + ".elf"]).splitlines():
        parts = line.split()
        if len(parts) == 3:
            symbols[parts[2]] = int(parts[0], 16)

    # The description: every function by its first instruction, the RAM ones
    # with from=, the second versions and the random data as data.
    desc = [f"# Random program, seed {seed}: the functions of random_{seed}.gba.",
            "fn_08000000_0", "fn_%08x_0" % symbols["reset"], "fn_%08x_0" % symbols["main_loop"],
            "fn_%08x_0" % symbols["irq_handler"]]
    sites = []
    for i, f in enumerate(prog.funcs):
        isa = 1 if f["thumb"] else 0
        if f["ram"] is not None:
            slot = RAM_SLOTS + RAM_SLOT_SIZE * f["ram"]
            rom = symbols[f["name"] + "_rom"]
            desc.append("fn_%08x_%d from=0x%08x" % (slot, isa, rom))
            if f["name"] + "_alt" in symbols:
                a, b = symbols[f["name"] + "_alt"], symbols[f["name"] + "_alt_end"]
                desc.append("data 0x%08x+%d" % (a, b - a))
        else:
            desc.append("fn_%08x_%d" % (symbols[f["name"]], isa))
    for name, thumb in prog.extra_functions:
        if name in symbols:
            desc.append("fn_%08x_%d" % (symbols[name], 1 if thumb else 0))
    a, b = symbols["random_data"], symbols["random_data_end"]
    desc.append("data 0x%08x+%d" % (a, b - a))
    with open(stem + ".txt", "w") as f:
        f.write("\n".join(desc) + "\n")

    # Where each counted form lies, as the address it runs at.
    ram_ranges = []
    for f in prog.funcs:
        if f["ram"] is not None:
            for part in ("rom", "alt"):
                if f"{f['name']}_{part}" in symbols and \
                        symbols[f"{f['name']}_{part}_end"] - symbols[f"{f['name']}_{part}"] > RAM_SLOT_SIZE - 32:
                    sys.exit(f"{f['name']}: too long for its slot in work RAM")
            ram_ranges.append((symbols[f["name"] + "_rom"], symbols[f["name"] + "_rom_end"],
                               RAM_SLOTS + RAM_SLOT_SIZE * f["ram"]))
    for lab, form, fn, thumb in prog.sites:
        if lab not in symbols:
            continue
        addr = symbols[lab]
        for lo, hi, slot in ram_ranges:
            if lo <= addr < hi:
                addr = slot + addr - lo
        sites.append([addr, 1 if thumb else 0, form])
    with open(stem + ".forms.json", "w") as f:
        json.dump({"seed": seed, "functions": len(prog.funcs), "emitted": dict(sorted(prog.forms.items())),
                   "sites": sites}, f)
    print(f"random_{seed}: {len(prog.funcs)} functions, {sum(prog.forms.values())} counted forms")


if __name__ == "__main__":
    main()
