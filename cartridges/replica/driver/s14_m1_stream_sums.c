/* The checksums that the test-chain routine (0x080130bc) keeps from its two
   first-pass calls of the byte expander (0x0801251c), which returns its
   checksum in r1. The first entry below lays two streams of our own into the
   expander's buffer right before the entry that runs the routine (same first
   pass and period; entries run in the order of their names), the second
   checks what the routine kept after it. Ids 0x0d8800 + n.

   Worked out by hand from the two routines. On its first pass the routine
   finds (see the walk's check) the cursor 20, one link followed and the
   link's low half 0x2394 in its window W = 0x02022380, so:
     - the first call takes the stream at 0x0201c400 + 20 with the seed
       0x2394 and one pass. Control 0x0e runs block 1 only (bit 0 clear, bits
       1-3 set): a run of 0x0e & 7 = 6 bytes. Checksum: (0x2394 + the tag 5)
       & 0xff = 0x99, plus the output written since the mark (0), plus the
       run's first byte (1), plus the six bytes 1 + ... + 6 = 21: 0xaf. The
       bytes go to 0x0201c514 (0x100 above the stream).
     - the second call takes the stream at 0x0201c400 + 32 with the first
       checksum as its seed and the links followed (1) as the pass count:
       (0xaf + the tag 7) & 0xff = 0xb6, plus 0, plus 10, plus 10 + 20 + ...
       + 60 = 210: 0x192. The bytes go to 0x0201c520.
   The routine stores the two checksums as the halfwords W + 8 and W + 10:
   the word 0x019200af. The two copies between and after the calls write
   no memory (their request words are a stand-in), so nothing else moves
   the buffer. A routine that dropped the checksum, or a caller that took
   r1 for something else, breaks the word. */
#include "replica.h"

#define ID(n) (0x0d8800u + (n))
#define VIA_LR 14u

#define EXPAND_SOURCE 0x0201c400u
#define WINDOW 0x02022380u

static const u32 callees[] = {0x08005ee0, 0x0801251c, 0x0800418c};

static const u8 stream_first[8] = {0x0e, 5, 1, 2, 3, 4, 5, 6};
static const u8 stream_second[8] = {0x0e, 7, 10, 20, 30, 40, 50, 60};

static void streams_lay(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_all_present(callees, 3)) return;
    for (u32 i = 0; i < 8; ++i) {
        W8(EXPAND_SOURCE + 20 + i) = stream_first[i];
        W8(EXPAND_SOURCE + 32 + i) = stream_second[i];
    }
    for (u32 i = 0; i < 8; ++i) {
        W8(EXPAND_SOURCE + 0x114 + i) = 0xee;
        W8(EXPAND_SOURCE + 0x120 + i) = 0xee;
    }
}
REPLICA_ENTRY(s14_a_test_chain_streams) = {
    .target = 0, .via = VIA_LR, .set = 14, .first = 21, .period = 64, .check = streams_lay,
};

static void sums_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_all_present(callees, 3)) return;
    check(ID(0), W32(WINDOW + 8), 0x019200afu);
    for (u32 i = 0; i < 6; ++i) {
        check(ID(1), W8(EXPAND_SOURCE + 0x114 + i), i + 1);
        check(ID(2), W8(EXPAND_SOURCE + 0x120 + i), 10 * (i + 1));
    }
    check(ID(3), W8(EXPAND_SOURCE + 0x11a), 0xee); /* one run of six, no more */
    check(ID(3), W8(EXPAND_SOURCE + 0x126), 0xee);
}
REPLICA_ENTRY(s14_a_test_chains_sums) = {
    .target = 0, .via = VIA_LR, .set = 14, .first = 21, .period = 64, .check = sums_check,
};
