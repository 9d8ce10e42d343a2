/* Entries of set 14: every one of its 86 routines is called through a call
   veneer on a schedule of its own, so that a 600-frame run enters them all,
   also the ones that the game reaches only through `entries` or from
   routines of other sets. Where a routine's result follows from its
   definition it is checked (ids 0x0e0000 + n).

   Heavy routines get long periods: the 128 x 128 plane pass at 0x08014c5c
   (about 280,000 instructions), the 32 KiB copy loops at 0x08014394 and
   0x080143b0 (about 41,000 each), the 48 x 120 loop at 0x08014104, the main
   loops of 0x08012cc8, 0x08012eb8, 0x080130bc and 0x08013594, and the
   EEPROM writes, whose wait for the chip lasts about 136 scanlines.

   Routines that call routines of other Thumb sets (sets 1-5 of the
   generated Thumb functions, cartridge 0x08000000-0x08012cc7) are called
   only once those callees are in the image: an entry of that kind goes to
   the bx lr veneer, and its check makes the real call when the first
   halfword of every such callee is not erased ROM (0xffff). In a complete
   build that is always so.

   This set's scratch area, 0x02020000-0x02023fff: the routines' windows lie
   in 0x02020000-0x02022fff as their literal pools give them: one window per
   routine in 0x02020000-0x020224cf (in the order of the routine files'
   generator: see the pools), and past it the two row buffers of 0x08013594
   (0x020224d0-0x0202250f, then a word that its check lays and expects
   untouched, and 0x02022540-0x02022563) and the areas of 0x08014988
   (0x02022bc0-0x02022c5f), 0x080147d0 (0x02022e40-0x02022eff) and 0x0801466c
   (0x02022f00-0x02022f73), and the switch word of 0x08014524 with its group
   and its two conversions' destinations (0x02022880-0x02022b7f: 224 bytes
   from the switch word on, then 512 bytes from 0x02022980);
   0x02023000-0x02023fff belongs to these entries (buffers for the copy
   routines, the text record, the EEPROM blocks). The routines that write
   request groups (source, destination, control word) share one block of
   request words at 0x02022800-0x0202280b, clear of every window; the chunk
   copy at 0x080160c4 does not use it (in RAM its control word reads back
   with bit 31 set, and nothing would clear it). */
#include "replica.h"

#define ID(n) (0x0e0000u + (n))
#define VIA_LR 14u

/* The entries' own buffers. */
#define BUF_A 0x02023000u    /* 256 bytes: copy sources */
#define BUF_B 0x02023100u    /* 256 bytes: copy destinations */
#define BUF_C 0x02023200u    /* 256 bytes: copy destinations */
#define TEXT_RECORD 0x02023300u
#define TEXT_STRING 0x02023340u
#define SAVE_BUFS 0x02023400u /* two 128-byte buffers of the save-block steps */
#define EEPROM_OUT 0x02023500u
#define EEPROM_IN 0x02023520u
#define GLYPH_SOURCE 0x02023600u /* 64 bytes */

/* Words in the routines' windows (the values of their literal words). */
#define GUARD_604C 0x02020050u /* fn_0801604c_1: guard word */
#define TABLE_604C 0x02020060u /* its halfword table */
#define VALUE_43CC 0x02021690u /* fn_080143cc_1: value, square */
#define VALUE_4408 0x020216a0u
#define BYTE_4BF8 0x02021450u
#define WORD_47C0 0x020218b0u
#define TABLE_418C 0x020220a0u /* fn_0801418c_1: four 4-byte entries */
#define AREA_41EC 0x020220b0u  /* fn_080141ec_1: 160 halfwords */
#define COUNTER_3CF4 0x02021ff0u
#define COUNTER_3DB4 0x02022000u
#define COUNTER_3FAC 0x02022070u
#define STORES_8A5C 0x02020000u /* fn_08018a5c_1: three words */
#define REQUEST_WORDS 0x02022800u /* source, destination, control word */

/* A call made from a check, through the bx r3 veneer (no routine called
   this way reads r3). Entries go through the veneers of r4-r12, which are
   no routine's arguments. */
static void call_r3(u32 target, u32 r0, u32 r1, u32 r2, struct replica_regs *out) {
    struct replica_regs r = {{0}};
    r.r[0] = r0;
    r.r[1] = r1;
    r.r[2] = r2;
    r.r[3] = target;
    replica_invoke(&r, 3);
    if (out) *out = r;
}

/* ---- The big callers: present callees of other sets only. ---- */

static const u32 callees_2cc8[] = {0x08005ee0, 0x0801251c};
static const u32 callees_30bc[] = {0x08005ee0, 0x0801251c, 0x0800418c};
static const u32 callees_3594[] = {0x08005ee0, 0x0801251c, 0x08005f8c, 0x08005e84, 0x08005e28};

static void run_2cc8(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_all_present(callees_2cc8, 2)) return;
    call_r3(0x08012cc9, 0, 0, 0, 0);
    call_r3(0x08012eb9, 0, 0, 0, 0);
}
REPLICA_ENTRY(s14_a_main_loops) = {
    .target = 0, .via = VIA_LR, .set = 14, .first = 5, .period = 64, .check = run_2cc8,
};

static void run_30bc(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_all_present(callees_30bc, 3)) return;
    call_r3(0x080130bd, 0, 0, 0, 0);
}
REPLICA_ENTRY(s14_a_test_chains) = {
    .target = 0, .via = VIA_LR, .set = 14, .first = 21, .period = 64, .check = run_30bc,
};

/* The index loop: index 0 sets r10 = 1 and restarts with index 1, which
   returns 4; index 2 returns 5 (second table: 0 -> r10 = 1, 1 -> 4, 2 -> 5
   with the bits halfword at 0xff). */
static void run_3594(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    if (!replica_all_present(callees_3594, 5)) return;
    struct replica_regs out;
    const u32 index = (pass >> 6) & 1 ? 2 : 0;
    call_r3(0x08013595, index, 0, 0, &out);
    check(ID(1), out.r[0], index == 2 ? 5 : 4);
}
REPLICA_ENTRY(s14_a_index_loop) = {
    .target = 0, .via = VIA_LR, .set = 14, .first = 37, .period = 64, .check = run_3594,
};

/* ---- Save slots and the upload family. ---- */

static const u32 callees_slot[] = {0x08005e84, 0x08005e28};
static void run_slots(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_all_present(callees_slot, 2)) return;
    call_r3(0x08013c09, 0, 0, 0, 0); /* write */
    call_r3(0x08013b39, 0, 0, 0, 0); /* load */
    call_r3(0x08014209, pass & 1, 0, 0, 0);
}
REPLICA_ENTRY(s14_b_slots) = {
    .target = 0, .via = VIA_LR, .set = 14, .first = 9, .period = 32, .check = run_slots,
};

/* The family: the request arm (counter 0) and, on every other call, the
   conversion arm (counter 1, decremented back to 0) when 0x0800a8a0 is in
   the image. Every 8 passes: the arms call 0x0800a8a0 several times each. */
static void family_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)r;
    const u32 counter = c->target == 0x08013cf5 ? COUNTER_3CF4 : c->target == 0x08013db5 ? COUNTER_3DB4 : COUNTER_3FAC;
    W16(counter) = (pass & 8) && replica_present(0x0800a8a0) ? 1 : 0;
    r->r[0] = pass & 16 ? 45 : pass;
}
static void family_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)r, (void)pass;
    const u32 counter = c->target == 0x08013cf5 ? COUNTER_3CF4 : c->target == 0x08013db5 ? COUNTER_3DB4 : COUNTER_3FAC;
    check(ID(2), W16(counter), 0);
}
REPLICA_ENTRY(s14_b_upload_1) = {
    .target = 0x08013cf5, .via = 4, .set = 14, .first = 0, .period = 8, .prepare = family_prepare, .check = family_check,
};
REPLICA_ENTRY(s14_b_upload_2) = {
    .target = 0x08013db5, .via = 5, .set = 14, .first = 1, .period = 8, .prepare = family_prepare, .check = family_check,
};
REPLICA_ENTRY(s14_b_upload_3) = {
    .target = 0x08013fad, .via = 6, .set = 14, .first = 2, .period = 8, .prepare = family_prepare, .check = family_check,
};

/* ---- Leaves of 0x08013e74-0x080141ec. ---- */

REPLICA_ENTRY(s14_c_columns) = {
    .target = 0x08013e75, .via = 7, .set = 14, .first = 3, .period = 16,
};
REPLICA_ENTRY(s14_c_rows) = {
    .target = 0x08014105, .via = 8, .set = 14, .first = 13, .period = 64,
};

/* The search: an argument other than 0-2 returns the starting index. */
static void search_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    for (u32 e = 0; e < 4; ++e) W32(TABLE_418C + 4 * e) = replica_mix(pass + e) & 0x3f3f3f3f;
    r->r[0] = pass % 5;
    r->r[1] = replica_mix(pass);
}
static void search_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    check(ID(3), r->r[0] < 4, 1);
    if (pass % 5 >= 3) check(ID(4), r->r[0], (replica_mix(pass) + 1) & 3);
}
REPLICA_ENTRY(s14_c_search) = {
    .target = 0x0801418d, .via = 9, .set = 14, .first = 0, .period = 1, .prepare = search_prepare, .check = search_check,
};

static void clear_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    for (u32 i = 0; i < 160; ++i) W16(AREA_41EC + 2 * i) = (u16)(i + 1);
    r->r[0] = pass & 4;
}
static void clear_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const u16 want_first = pass & 4 ? 1 : 0, want_last = pass & 4 ? 160 : 0;
    check(ID(5), W16(AREA_41EC), want_first);
    check(ID(6), W16(AREA_41EC + 318), want_last);
}
REPLICA_ENTRY(s14_c_clear) = {
    .target = 0x080141ed, .via = 10, .set = 14, .first = 2, .period = 4, .prepare = clear_prepare, .check = clear_check,
};

/* ---- Most of 0x08014208-0x080147d0. ---- */

static const u32 callees_4250[] = {0x0800edf4, 0x080085e0};
static void run_4250(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (replica_all_present(callees_4250, 2)) call_r3(0x08014251, 0, 0, 0, 0);
}
REPLICA_ENTRY(s14_d_three_calls) = {
    .target = 0, .via = VIA_LR, .set = 14, .first = 29, .period = 128, .check = run_4250,
};

static void slot_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[2] = pass & 3;
}
REPLICA_ENTRY(s14_d_slot_table) = {
    .target = 0x08014265, .via = 11, .set = 14, .first = 0, .period = 2, .prepare = slot_prepare,
};
REPLICA_ENTRY(s14_d_slots_row) = {
    .target = 0x080142ad, .via = 12, .set = 14, .first = 1, .period = 4,
};
REPLICA_ENTRY(s14_d_grid) = {
    .target = 0x08014301, .via = 9, .set = 14, .first = 2, .period = 4,
};
static void list_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = (u32)(s32)(s8)replica_mix(pass);
}
REPLICA_ENTRY(s14_d_list) = {
    .target = 0x08014365, .via = 10, .set = 14, .first = 3, .period = 4, .prepare = list_prepare,
};
REPLICA_ENTRY(s14_d_save_work) = {
    .target = 0x08014395, .via = 11, .set = 14, .first = 45, .period = 128,
};
REPLICA_ENTRY(s14_d_restore_work) = {
    .target = 0x080143b1, .via = 4, .set = 14, .first = 109, .period = 128,
};

/* Limit and level: r0 above 100 becomes 100. */
static void limit_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = (u32)((s32)(replica_mix(pass) & 0xff) - 60);
}
static void limit_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    s32 v = (s32)(replica_mix(pass) & 0xff) - 60;
    if (v > 100) v = 100;
    check(ID(7), r->r[0], (u32)v);
    check(ID(8), W32(VALUE_43CC), (u32)v);
    check(ID(9), W32(VALUE_43CC + 4), (u32)v);
    u32 level = ((u32)v + 128) >> 8;
    level = ((level * 5 / 8 + 16) & 255) + 1;
    check(ID(31), W32(VALUE_43CC + 8), level >> 1);
}
REPLICA_ENTRY(s14_d_limit) = {
    .target = 0x080143cd, .via = 5, .set = 14, .first = 0, .period = 2, .prepare = limit_prepare, .check = limit_check,
};

/* Non-negative store: a negative r0 is stored and comes back as 0. */
static void nonneg_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    W32(VALUE_4408) = 0x5a5a5a5a;
    r->r[0] = pass & 1 ? (u32)-(s32)pass : pass;
}
static void nonneg_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const int negative = (pass & 1) && pass;
    check(ID(10), r->r[0], negative ? 0 : pass);
    check(ID(11), W32(VALUE_4408), negative ? 0 : pass);
    check(ID(32), W32(VALUE_4408 + 4), 101 - (negative ? 0 : pass));
}
REPLICA_ENTRY(s14_d_nonneg) = {
    .target = 0x08014409, .via = 6, .set = 14, .first = 1, .period = 2, .prepare = nonneg_prepare, .check = nonneg_check,
};

/* Transfer requests, with BUF_A and BUF_B in r0 and r1 (0x08014420) or in
   r1 and r0 (0x0801443c) and 64 bytes in r2: the source word takes BUF_A
   and the destination word BUF_B either way. The control word is
   132 << 24 = 0x84000000 OR 64 >> 2 = 0x10, so 0x84000010; the request
   words are RAM, so r0 reads it back as stored. */
static void transfer_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    check(ID(12), r->r[0], 0x84000010u);
    check(ID(36), W32(REQUEST_WORDS), BUF_A);
    check(ID(37), W32(REQUEST_WORDS + 4), BUF_B);
    check(ID(38), W32(REQUEST_WORDS + 8), 0x84000010u);
}
REPLICA_ENTRY(s14_d_transfer_in) = {
    .target = 0x08014421, .via = 7, .set = 14, .first = 0, .period = 4, .args = {BUF_A, BUF_B, 64}, .check = transfer_check,
};
REPLICA_ENTRY(s14_d_transfer_out) = {
    .target = 0x0801443d, .via = 8, .set = 14, .first = 1, .period = 4, .args = {BUF_B, BUF_A, 64}, .check = transfer_check,
};
REPLICA_ENTRY(s14_d_text_passes) = {
    .target = 0x08014459, .via = 9, .set = 14, .first = 2, .period = 8,
};
REPLICA_ENTRY(s14_d_start_marker) = {
    .target = 0x080144f5, .via = 10, .set = 14, .first = 3, .period = 4,
};
REPLICA_ENTRY(s14_d_end_marker) = {
    .target = 0x08014519, .via = 11, .set = 14, .first = 3, .period = 4,
};
REPLICA_ENTRY(s14_d_group_or_two) = {
    .target = 0x08014525, .via = 12, .set = 14, .first = 1, .period = 4,
};
REPLICA_ENTRY(s14_d_group_or_one) = {
    .target = 0x080145b9, .via = 9, .set = 14, .first = 2, .period = 4,
};

/* The classifier on the range 0-6: below, the code 0 (16 added unless right
   below) and the distance; above, 1 and the distance; at 0, 2; at 6, 3;
   inside, 4 (6 in the middle) and the distance to the nearer end. */
static void class_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = (u32)((s32)(pass % 13) - 3);
    r->r[1] = 0;
    r->r[2] = 6;
}
static void class_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const s32 v = (s32)(pass % 13) - 3;
    u32 code, dist;
    if (v < 0) {
        code = v == -1 ? 0 : 16;
        dist = (u32)-v;
    } else if (v > 6) {
        code = 1;
        dist = (u32)(v - 6);
    } else if (v == 0 || v == 6) {
        code = v == 0 ? 2 : 3;
        dist = 0;
    } else {
        code = v == 3 ? 6 : 4;
        dist = (u32)(v < 6 - v ? v : 6 - v);
    }
    check(ID(13), r->r[0], code);
    check(ID(30), r->r[1], dist);
}
REPLICA_ENTRY(s14_d_classify) = {
    .target = 0x08014615, .via = 10, .set = 14, .first = 0, .period = 1, .prepare = class_prepare, .check = class_check,
};
REPLICA_ENTRY(s14_d_save_step) = {
    .target = 0x0801466d, .via = 11, .set = 14, .first = 4, .period = 8,
};
REPLICA_ENTRY(s14_d_grid_and_clear) = {
    .target = 0x080146f5, .via = 4, .set = 14, .first = 5, .period = 8,
};
REPLICA_ENTRY(s14_d_byte_note) = {
    .target = 0x0801474d, .via = 5, .set = 14, .first = 6, .period = 8,
};
REPLICA_ENTRY(s14_d_state_reset) = {
    .target = 0x08014791, .via = 6, .set = 14, .first = 7, .period = 8,
};
static void word_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    W32(WORD_47C0) = replica_mix(pass);
    r->r[0] = pass & 0xffff;
}
/* r0 plus the word. */
static void word_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    check(ID(14), r->r[0], replica_mix(pass) + (pass & 0xffff));
}
REPLICA_ENTRY(s14_d_word_at) = {
    .target = 0x080147c1, .via = 7, .set = 14, .first = 0, .period = 2, .prepare = word_prepare, .check = word_check,
};
REPLICA_ENTRY(s14_d_save_area_clear) = {
    .target = 0x080147d1, .via = 8, .set = 14, .first = 1, .period = 8,
};

/* ---- 0x080148b0-0x08014ce4. ---- */

REPLICA_ENTRY(s14_e_save_block_step) = {
    .target = 0x080148b1, .via = 9, .set = 14, .first = 2, .period = 8, .args = {SAVE_BUFS, SAVE_BUFS + 128},
};
REPLICA_ENTRY(s14_e_block_copy_check) = {
    .target = 0x08014989, .via = 10, .set = 14, .first = 3, .period = 8, .args = {SAVE_BUFS},
};
REPLICA_ENTRY(s14_e_two_pass_update) = {
    .target = 0x080149fd, .via = 11, .set = 14, .first = 4, .period = 8, .args = {SAVE_BUFS + 128},
};
REPLICA_ENTRY(s14_e_records) = {
    .target = 0x08014ae1, .via = 12, .set = 14, .first = 5, .period = 4,
};
/* The byte store: r0 comes back as its low byte, stored when that is not 0. */
static void byte_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    W8(BYTE_4BF8) = 0xee;
    r->r[0] = pass & 3 ? replica_mix(pass) : 0x300;
}
static void byte_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 v = pass & 3 ? replica_mix(pass) : 0x300;
    check(ID(15), r->r[0], v & 0xff);
    check(ID(16), W8(BYTE_4BF8), v & 0xff ? v & 0xff : 0xee);
}
REPLICA_ENTRY(s14_e_byte_store) = {
    .target = 0x08014bf9, .via = 9, .set = 14, .first = 0, .period = 2, .prepare = byte_prepare, .check = byte_check,
};
REPLICA_ENTRY(s14_e_state_block) = {
    .target = 0x08014c0d, .via = 10, .set = 14, .first = 1, .period = 4,
};
REPLICA_ENTRY(s14_e_plane_pass) = {
    .target = 0x08014c5d, .via = 11, .set = 14, .first = 77, .period = 128,
};
static void request_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = replica_mix(pass);
    r->r[2] = BUF_A;
}
REPLICA_ENTRY(s14_e_request_loops) = {
    .target = 0x08014ce5, .via = 4, .set = 14, .first = 3, .period = 4, .prepare = request_prepare,
};

/* ---- 0x08014e8c-0x0801533c. ---- */

static const u32 callees_4e8c[] = {0x08005e14, 0x080063d4, 0x08007510, 0x080064a4};
static void run_4e8c(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_all_present(callees_4e8c, 4)) return;
    call_r3(0x08014e8d, 0, 0, 0, 0);
    call_r3(0x08015d09, 0, 0, 0, 0);
}
REPLICA_ENTRY(s14_f_start_up) = {
    .target = 0, .via = VIA_LR, .set = 14, .first = 6, .period = 16, .check = run_4e8c,
};
static void position_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = (u32)((s32)(replica_mix(pass) & 0xff) - 64);
}
REPLICA_ENTRY(s14_f_fixed_loops) = {
    .target = 0x08014ff5, .via = 5, .set = 14, .first = 0, .period = 4, .prepare = position_prepare,
};
REPLICA_ENTRY(s14_f_fixed_loops_2) = {
    .target = 0x08015129, .via = 6, .set = 14, .first = 2, .period = 4, .prepare = position_prepare,
};
REPLICA_ENTRY(s14_f_record_copy) = {
    .target = 0x08015201, .via = 7, .set = 14, .first = 1, .period = 4,
};
static void source_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = pass % 7;
}
REPLICA_ENTRY(s14_f_chunk_paths) = {
    .target = 0x08015251, .via = 8, .set = 14, .first = 3, .period = 4, .prepare = source_prepare,
};

/* The display object: five words in the helper's frame; the palette key
   of 15 or less goes to bits 12-15 of the attribute word (sp+12). */
extern void s14_object_call(void);
u32 s14_object_words[5];
static void object_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    s14_object_words[0] = 0x0001;
    s14_object_words[1] = 0x0002;
    s14_object_words[2] = 0x0003;
    s14_object_words[3] = 0x0004;
    s14_object_words[4] = pass & 1 ? pass & 15 : 16 + (pass & 31);
    r->r[0] = pass & 3;
    r->r[1] = pass & 63;
    r->r[2] = 8;
    r->r[3] = 8;
}
static void object_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    if (pass & 1) check(ID(17), s14_object_words[3] >> 12 & 15, pass & 15);
    check(ID(18), s14_object_words[3] & 0x0fff, 0x0004);
}
REPLICA_ENTRY(s14_f_object_add) = {
    .target = (u32)s14_object_call, .via = 9, .set = 14, .first = 0, .period = 2, .prepare = object_prepare, .check = object_check,
};

/* ---- 0x080154ac-0x08015f98. ---- */

static void text_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    static const char s[] = "AB\nCD";
    for (u32 i = 0; i < sizeof s; ++i) W8(TEXT_STRING + i) = (u8)s[i];
    W32(TEXT_RECORD) = TEXT_STRING;
    W32(TEXT_RECORD + 4) = pass & 15;
    W32(TEXT_RECORD + 8) = (pass >> 4) & 15;
    r->r[0] = TEXT_RECORD;
}
REPLICA_ENTRY(s14_g_text) = {
    .target = 0x080154ad, .via = 10, .set = 14, .first = 0, .period = 16, .prepare = text_prepare,
};
static void code_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = pass & 0xff;
}
REPLICA_ENTRY(s14_g_glyph_class) = {
    .target = 0x080157a1, .via = 11, .set = 14, .first = 0, .period = 1, .prepare = code_prepare,
};
static void block_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    for (u32 i = 0; i < 64; ++i) W8(GLYPH_SOURCE + i) = (u8)(i & 7 ? i : 0);
    r->r[0] = GLYPH_SOURCE;
    r->r[1] = pass & 15;
    r->r[2] = (pass >> 4) & 15;
}
REPLICA_ENTRY(s14_g_block) = {
    .target = 0x08015c2d, .via = 12, .set = 14, .first = 1, .period = 4, .prepare = block_prepare,
};
REPLICA_ENTRY(s14_g_count_list) = {
    .target = 0x08015cbd, .via = 9, .set = 14, .first = 2, .period = 4,
};
REPLICA_ENTRY(s14_g_records_unless) = {
    .target = 0x08015cf1, .via = 10, .set = 14, .first = 3, .period = 4,
};
REPLICA_ENTRY(s14_g_low_byte) = {
    .target = 0x08015d69, .via = 11, .set = 14, .first = 0, .period = 4,
};
REPLICA_ENTRY(s14_g_keys) = {
    .target = 0x08015d79, .via = 4, .set = 14, .first = 1, .period = 2,
};
REPLICA_ENTRY(s14_g_queue_flush) = {
    .target = 0x08015da9, .via = 5, .set = 14, .first = 2, .period = 4,
};
REPLICA_ENTRY(s14_g_frame_wait) = {
    .target = 0x08015e21, .via = 6, .set = 14, .first = 0, .period = 2,
};
REPLICA_ENTRY(s14_g_every_8th) = {
    .target = 0x08015e35, .via = 7, .set = 14, .first = 1, .period = 4,
};
static void path_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = pass & 2 ? replica_mix(pass) : 0;
}
REPLICA_ENTRY(s14_g_fill_a) = {
    .target = 0x08015e51, .via = 8, .set = 14, .first = 0, .period = 2, .prepare = path_prepare,
};
REPLICA_ENTRY(s14_g_fill_b) = {
    .target = 0x08015ed5, .via = 9, .set = 14, .first = 1, .period = 2, .prepare = path_prepare,
};
/* One fill request: r0 comes back as the filled word (its destination). */
static void fill_end_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 in = pass & 2 ? replica_mix(pass) : 0;
    check(ID(45), r->r[0], in == 0 ? 0x02020d10u : 0x02020d18u);
}
REPLICA_ENTRY(s14_g_fill_c) = {
    .target = 0x08015f59, .via = 10, .set = 14, .first = 0, .period = 2, .prepare = path_prepare,
    .check = fill_end_check,
};
REPLICA_ENTRY(s14_g_fill_d) = {
    .target = 0x08015f99, .via = 11, .set = 14, .first = 1, .period = 2, .prepare = path_prepare,
};

/* ---- 0x08016008-0x080164d0. ---- */

REPLICA_ENTRY(s14_h_copy_and_fill) = {
    .target = 0x08016009, .via = 12, .set = 14, .first = 2, .period = 4,
};

/* The guarded store: with the guard word at 1 (only around this call, and
   only when 0x0800761c is in the image) the halfword lands in its slot. */
static void guard_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const int open = (pass & 2) && replica_present(0x0800761c);
    W32(GUARD_604C) = open ? 1 : 0;
    W16(TABLE_604C + 2 * (pass & 7)) = 0;
    r->r[0] = replica_mix(pass);
    r->r[1] = pass & 7;
}
static void guard_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const int open = W32(GUARD_604C) == 1;
    W32(GUARD_604C) = 0;
    check(ID(19), W16(TABLE_604C + 2 * (pass & 7)), open ? replica_mix(pass) & 0xffff : 0);
}
REPLICA_ENTRY(s14_h_guarded_store) = {
    .target = 0x0801604d, .via = 9, .set = 14, .first = 0, .period = 2, .prepare = guard_prepare, .check = guard_check,
};
static void call_6078(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    if (replica_present(0x08005f8c)) call_r3(0x08016079, pass & 1, 0, 0, 0);
}
REPLICA_ENTRY(s14_h_call_and_store) = {
    .target = 0, .via = VIA_LR, .set = 14, .first = 3, .period = 8, .check = call_6078,
};

/* The byte copy: r2 bytes in ascending order, none for r2 <= 0. */
static void bytes_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    for (u32 i = 0; i < 64; ++i) W8(BUF_A + i) = (u8)replica_mix(pass + i), W8(BUF_B + i) = 0x77;
    r->r[0] = BUF_A;
    r->r[1] = BUF_B;
    r->r[2] = pass & 8 ? (u32)-(s32)(pass & 7) : pass & 63;
}
static void bytes_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const u32 n = pass & 8 ? 0 : pass & 63;
    for (u32 i = 0; i < 64; ++i) check(ID(20), W8(BUF_B + i), i < n ? (u8)replica_mix(pass + i) : 0x77);
}
REPLICA_ENTRY(s14_h_byte_copy) = {
    .target = 0x080160a5, .via = 10, .set = 14, .first = 1, .period = 4, .prepare = bytes_prepare, .check = bytes_check,
};
REPLICA_ENTRY(s14_h_chunks) = {
    .target = 0x080160c5, .via = 11, .set = 14, .first = 0, .period = 4, .args = {3, BUF_A, BUF_B, 0x1234},
};
REPLICA_ENTRY(s14_h_frame_copy) = {
    .target = 0x08016135, .via = 4, .set = 14, .first = 1, .period = 4, .args = {0x08000000},
};
REPLICA_ENTRY(s14_h_lines_copy) = {
    .target = 0x08016175, .via = 5, .set = 14, .first = 2, .period = 4,
};
REPLICA_ENTRY(s14_h_display) = {
    .target = 0x080161e9, .via = 6, .set = 14, .first = 3, .period = 4,
};
REPLICA_ENTRY(s14_h_fill_chunks) = {
    .target = 0x08016211, .via = 7, .set = 14, .first = 0, .period = 4, .args = {3, 0x5555, BUF_C, 0x900},
};
REPLICA_ENTRY(s14_h_lookups) = {
    .target = 0x08016265, .via = 8, .set = 14, .first = 1, .period = 4,
};
static void point_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = pass & 7;
    r->r[1] = (pass >> 3) & 3;
}
/* The two-stage placement, worked out the same way from its description. */
#define RECORDS_62F8 0x02020210u
#define POINTS_62F8 0x020203a0u
#define ANGLES_62F8 0x02020400u /* yaw sine, yaw cosine, pitch sine, pitch cosine, camera height */
#define SINGLES_62F8 0x02020430u
#define ROWS_62F8 0x02020440u
#define DEPTHS_62F8 0x020204a0u
static s32 small(u32 x, u32 range);
static void placement_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    point_prepare(c, r, pass);
    for (u32 i = 0; i < 24; ++i) W32(POINTS_62F8 + 4 * i) = (u32)small(pass * 79 + i, 512);
    for (u32 k = 0; k < 4; ++k) {
        for (u32 i = 0; i < 9; ++i) W32(RECORDS_62F8 + 100 * k + 4 * i) = (u32)small(pass * 73 + 16 * k + i, 4096);
        for (u32 i = 0; i < 3; ++i) W32(RECORDS_62F8 + 100 * k + 36 + 4 * i) = (u32)(128 + small(pass * 71 + 4 * k + i, 16));
    }
    for (u32 i = 0; i < 4; ++i) W32(ANGLES_62F8 + 4 * i) = (u32)small(pass * 67 + i, 1024);
    W32(ANGLES_62F8 + 16) = (u32)small(pass * 61, 8);
    for (u32 i = 0; i < 64; ++i) W32(DEPTHS_62F8 + 4 * i) = replica_mix(pass + 2000 + i);
}
static s32 turn(u32 a, u32 b, u32 c, u32 d) { return (s32)(a * b + c * d + 0x800) >> 12; }
static void placement_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const u32 off = (pass & 7) * 12, rec = RECORDS_62F8 + 100 * ((pass >> 3) & 3);
    u32 p[3], s1[3];
    for (u32 i = 0; i < 3; ++i) p[i] = W32(POINTS_62F8 + off + 4 * i) << 8;
    for (u32 k = 0; k < 3; ++k) {
        /* The second and third columns are kept negated, the position as
           128 less the coordinate. */
        u32 sum = 0x800 + W32(rec + 12 * k) * p[0];
        for (u32 i = 1; i < 3; ++i) sum -= W32(rec + 12 * k + 4 * i) * p[i];
        u32 pos = W32(rec + 36 + 4 * k) - 128;
        if (k == 1) pos -= W32(ANGLES_62F8 + 16);
        s1[k] = (u32)((s32)sum >> 12) - (pos << 12);
        check(ID(37 + k), W32(SINGLES_62F8 + 4 * k), (u32)((s32)s1[k] >> 8));
    }
    check(ID(40), W32(SINGLES_62F8 + 12), ((pass >> 3) & 3) + 1);
    /* The angle words are 2.10, moved up to 1.12. */
    const u32 ys = W32(ANGLES_62F8), yc = W32(ANGLES_62F8 + 4) << 2;
    const u32 ps = W32(ANGLES_62F8 + 8) << 2, pc = W32(ANGLES_62F8 + 12) << 2;
    const u32 x2 = (u32)turn(s1[0], yc, s1[2], (0u - ys) << 2);
    const u32 z2 = (u32)turn(s1[0], ys << 2, s1[2], yc);
    const u32 y3 = (u32)turn(s1[1], pc, z2, 0u - ps);
    const u32 z3 = (u32)turn(s1[1], ps, z2, pc);
    u32 xu = x2 + (0x10u << 12);
    xu = (xu << 4) - (xu << 1) - xu; /* times 13 */
    u32 yu = y3 + (0xfffffff8u << 12);
    yu = (yu << 2) - yu; /* times 3 */
    yu -= 4u << 12;
    const s32 x = (s32)xu, y = (s32)yu;
    const s32 depth = (s32)(z3 + (0x40u << 12) - (8u << 12) + 0x800) >> 12;
    check(ID(41), W32(ROWS_62F8 + off), (u32)((x >> 15) + 120));
    check(ID(42), W32(ROWS_62F8 + off + 4), (u32)((y >> 15) + 80));
    check(ID(43), W32(ROWS_62F8 + off + 8), (u32)depth);
}
REPLICA_ENTRY(s14_h_transform_2) = {
    .target = 0x080162f9, .via = 9, .set = 14, .first = 2, .period = 2, .prepare = placement_prepare,
    .check = placement_check,
};
/* The one-stage projection: its point table, camera and matrix get values of
   the pass; the check works the output row out as the routine's description
   gives it (the depth table's word that the routine reads last goes to r0,
   which its return then replaces with the return address). */
#define POINTS_64D0 0x020205a0u
#define CAMERA_64D0 0x02020624u
#define MATRIX_64D0 0x02020600u
#define ROWS_64D0 0x02020630u
#define DEPTHS_64D0 0x02020690u
static s32 small(u32 x, u32 range) { return (s32)(replica_mix(x) % (2 * range + 1)) - (s32)range; }
static void projection_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    point_prepare(c, r, pass);
    for (u32 i = 0; i < 24; ++i) W32(POINTS_64D0 + 4 * i) = (u32)small(pass * 97 + i, 512);
    for (u32 i = 0; i < 3; ++i) W32(CAMERA_64D0 + 4 * i) = (u32)small(pass * 89 + i, 256);
    for (u32 i = 0; i < 9; ++i) W32(MATRIX_64D0 + 4 * i) = (u32)small(pass * 83 + i, 4096);
    for (u32 i = 0; i < 64; ++i) W32(DEPTHS_64D0 + 4 * i) = replica_mix(pass + 1000 + i);
}
static void projection_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const u32 off = (pass & 7) * 12;
    s32 p[3], v[3];
    for (u32 i = 0; i < 3; ++i) p[i] = (s32)(W32(POINTS_64D0 + off + 4 * i) << 8) - (s32)(W32(CAMERA_64D0 + 4 * i) << 8);
    for (u32 k = 0; k < 3; ++k) {
        /* The second and third columns are kept negated. */
        u32 sum = 0x800 + W32(MATRIX_64D0 + 12 * k) * (u32)p[0];
        for (u32 i = 1; i < 3; ++i) sum -= W32(MATRIX_64D0 + 12 * k + 4 * i) * (u32)p[i];
        v[k] = (s32)sum >> 12;
    }
    const u32 slant = ((u32)v[2] << 4) - ((u32)v[2] << 2); /* 12 times the depth */
    const s32 x = (s32)((u32)v[0] - slant);
    const s32 y = (s32)((u32)v[1] - (u32)((s32)(slant + 1) >> 1));
    const s32 depth = ((((s32)((u32)v[2] + 0x800)) >> 12) - 8) >> 1;
    check(ID(33), W32(ROWS_64D0 + off), (u32)((x >> 16) + 60));
    check(ID(34), W32(ROWS_64D0 + off + 4), (u32)((y >> 15) + 80));
    check(ID(35), W32(ROWS_64D0 + off + 8), (u32)depth);
}
REPLICA_ENTRY(s14_h_transform_1) = {
    .target = 0x080164d1, .via = 10, .set = 14, .first = 3, .period = 2, .prepare = projection_prepare,
    .check = projection_check,
};

/* ---- 0x08018a5c-0x08018e1c: the EEPROM routines and the copy. ---- */

/* The three-way store: 4 and 64 return 0, anything else the other word. */
static void three_way_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    static const u32 v[4] = {4, 64, 0x10004, 7};
    r->r[0] = v[pass & 3];
}
static void three_way_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    if ((pass & 3) != 3) check(ID(21), W32(STORES_8A5C + ((pass & 3) == 1 ? 4 : 0)), (pass & 3) == 1 ? 64 : 4);
}
REPLICA_ENTRY(s14_i_three_way) = {
    .target = 0x08018a5d, .via = 11, .set = 14, .first = 0, .period = 1, .prepare = three_way_prepare, .check = three_way_check,
};

/* The DMA transfer of halfwords, between two buffers. */
static void dma_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    for (u32 i = 0; i < 16; ++i) W16(BUF_A + 2 * i) = (u16)replica_mix(pass * 16 + i), W16(BUF_C + 2 * i) = 0;
    r->r[0] = BUF_A;
    r->r[1] = BUF_C;
    r->r[2] = 0x10000u + 1 + pass % 15; /* cut to 16 bits: 1-15 halfwords (0 would mean 65,536) */
}
static void dma_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    for (u32 i = 0; i < 16; ++i) check(ID(22), W16(BUF_C + 2 * i), i < 1 + pass % 15 ? (u16)replica_mix(pass * 16 + i) : 0);
}
REPLICA_ENTRY(s14_i_dma) = {
    .target = 0x08018aa5, .via = 12, .set = 14, .first = 1, .period = 4, .prepare = dma_prepare, .check = dma_check,
};

/* EEPROM: a block written (with the wait) reads back the same; the verify
   finds it equal. Block numbers from the record's count (2) on return at
   once. */
#define EEPROM_BLOCKS 2u
static u32 eeprom_block(u32 pass) { return pass & 64 ? EEPROM_BLOCKS + (pass & 7) : (pass >> 3) & 1; }
static void eeprom_write_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    for (u32 i = 0; i < 4; ++i) W16(EEPROM_OUT + 2 * i) = (u16)replica_mix(pass + 9 * i);
    r->r[0] = eeprom_block(pass);
    r->r[1] = EEPROM_OUT;
}
static void eeprom_write_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    if (eeprom_block(pass) >= EEPROM_BLOCKS) return;
    check(ID(23), r->r[0], 0);
    struct replica_regs out;
    for (u32 i = 0; i < 4; ++i) W16(EEPROM_IN + 2 * i) = 0;
    call_r3(0x08018b25, eeprom_block(pass), EEPROM_IN, 0, &out);
    check(ID(24), out.r[0], 0);
    for (u32 i = 0; i < 4; ++i) check(ID(25), W16(EEPROM_IN + 2 * i), (u16)replica_mix(pass + 9 * i));
    call_r3(0x08018d49, eeprom_block(pass), EEPROM_OUT, 0, &out);
    check(ID(26), out.r[0], 0);
}
REPLICA_ENTRY(s14_i_eeprom_write) = {
    .target = 0x08018bd5, .via = 9, .set = 14, .first = 11, .period = 64, .prepare = eeprom_write_prepare,
    .check = eeprom_write_check,
};
static void eeprom_read_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = pass & 1 ? 2000 : (pass >> 3) & 1;
    r->r[1] = EEPROM_IN;
}
REPLICA_ENTRY(s14_i_eeprom_read) = {
    .target = 0x08018b25, .via = 10, .set = 14, .first = 3, .period = 8, .prepare = eeprom_read_prepare,
};
static void eeprom_raw_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = pass & 64 ? 1030 : (pass >> 4) & 1;
    r->r[1] = EEPROM_OUT;
    r->r[2] = 0;
}
REPLICA_ENTRY(s14_i_eeprom_raw_write) = {
    .target = 0x08018be9, .via = 11, .set = 14, .first = 27, .period = 64, .prepare = eeprom_raw_prepare,
};
REPLICA_ENTRY(s14_i_eeprom_verify) = {
    .target = 0x08018d49, .via = 4, .set = 14, .first = 5, .period = 8, .args = {1100, EEPROM_OUT},
};
static void eeprom_retry_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    for (u32 i = 0; i < 4; ++i) W16(EEPROM_OUT + 2 * i) = (u16)replica_mix(pass ^ i);
    r->r[0] = pass & 1;
    r->r[1] = EEPROM_OUT;
}
static void eeprom_retry_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    check(ID(27), r->r[0], 0);
}
REPLICA_ENTRY(s14_i_eeprom_retries) = {
    .target = 0x08018da1, .via = 5, .set = 14, .first = 59, .period = 128, .prepare = eeprom_retry_prepare,
    .check = eeprom_retry_check,
};

/* The copy: r2 bytes from r1 to r0, r0 returned. */
static void copy_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    for (u32 i = 0; i < 80; ++i) W8(BUF_A + i) = (u8)replica_mix(pass + 3 * i), W8(BUF_B + i) = 0x11;
    r->r[0] = BUF_B + (pass & 4 ? 1 : 0);
    r->r[1] = BUF_A;
    r->r[2] = pass & 63;
}
static void copy_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 d = pass & 4 ? 1 : 0, n = pass & 63;
    check(ID(28), r->r[0], BUF_B + d);
    for (u32 i = 0; i < 72; ++i)
        check(ID(29), W8(BUF_B + i), i >= d && i < d + n ? (u8)replica_mix(pass + 3 * (i - d)) : 0x11);
}
REPLICA_ENTRY(s14_i_copy) = {
    .target = 0x08018e1d, .via = 6, .set = 14, .first = 0, .period = 2, .prepare = copy_prepare, .check = copy_check,
};
