/* Checks of what the test-chain routine (0x080130bc) leaves behind its set-up:
   the pass record, the tiles, the chain's results and the tail's summary.
   This entry runs right after the entry that calls the routine (same first
   pass and period; entries run in the order of their names), and only when
   that entry made its call. Ids 0x0e4000 + n.

   Worked out by hand from the routine (window W = 0x02022380):
     - the set-up leaves the walk's cursor at 16 (word 2's link, 0x8c, less
       0x80, plus 4), no link followed, the bits halfword 0xff and the
       halfword that ends a pass early, the exit byte and the pass word 0
       (their clears);
     - the one pass (the exit byte is 0) follows word 4's link, W + 20: the
       cursor becomes 20 (+0), one link (+2), the link's low half 0x2394
       (+4), the pass counter 0 (+6);
     - tiles, palette 0 (the pass word is 0): row 1 + 2 x 20 = 0x128; row 2 +
       4 x (1 + 1) = 0x208; row 3 + (0x94 - 0x80) = 0x314; row 4 + 0 = 0x400;
     - the chain, cursor 20: zone 1 (on the chain), state 1 (area word 5 is
       W + 16, the word before), step 2 (20 is above 12, not above 24),
       event 0 (none of its tests holds): W + 12 holds 0x00020101; the
       cursor and links word 0x00010014 is kept at 0x0202240c; the tail's
       word 6 gets the event, 0;
     - the tail: bytes 0-7 are 0-7, bytes 8-15 1 (cleared, then one more
       each); both chains match: bytes 16-23 are 0-7, bytes 8-11 are cleared
       (taken), the frame word counts 1 + 2 = 3, the state is 1 + 2 x 3 = 7:
       the result word is (7 << 16) + the six fresh bytes = 0x00070006; the
       summary (W + 48) holds the links 1 and the cursor 20 (0x00140001),
       the event 0 and the last pass's palette 0.
   The first pass's two checksums (+8, +10) and tile 4 come from the
   expansion routine's data and are not checked. */
#include "replica.h"

#define ID(n) (0x0e4000u + (n))

#define WINDOW 0x02022380u
#define BITS 0x02022400u
#define TAIL 0x02022424u

static void chains_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    /* The same condition as the calling entry: callees of other sets. */
    if (!replica_present(0x08005ee0) || !replica_present(0x0801251c) || !replica_present(0x0800418c)) return;
    static const struct replica_word words[] = {
        {WINDOW + 0, 0x00010014u},  /* cursor 20, one link followed */
        {WINDOW + 4, 0x00002394u},  /* the link's low half, pass counter 0 */
        {WINDOW + 12, 0x00020101u}, /* zone 1, state 1, step 2, event 0 */
        {WINDOW + 48, 0x00140001u}, /* summary: links 1, cursor 20 */
        {WINDOW + 52, 0u},          /* summary: the event */
        {WINDOW + 56, 0u},          /* summary: the last pass's palette */
        {BITS + 0, 0x000000ffu},    /* the bits halfword, the early-end halfword 0 */
        {BITS + 4, 0u},             /* exit byte, string byte, palette 0 */
        {BITS + 8, 0x00070006u},    /* the result word: state 7, six fresh bytes */
        {BITS + 12, 0x00010014u},   /* where the walk stopped */
        {BITS + 16, 0x128u},        /* tile 0 */
        {BITS + 20, 0x208u},        /* tile 1 */
        {BITS + 24, 0x314u},        /* tile 2 */
        {BITS + 28, 0x400u},        /* tile 3 */
        {TAIL + 0, 0x03020100u},    /* counted bytes 0-7 */
        {TAIL + 4, 0x07060504u},
        {TAIL + 8, 0u},             /* bytes 8-11: taken */
        {TAIL + 12, 0x01010101u},   /* bytes 12-15 */
        {TAIL + 16, 0x03020100u},   /* marked bytes 16-23 */
        {TAIL + 20, 0x07060504u},
        {TAIL + 24, 0u},            /* the event */
        {0x020223fcu, 0u},          /* the pass word: the loop left before its update */
    };
    check_words(ID(0), words, sizeof words / sizeof words[0]);
}
REPLICA_ENTRY(s14_a_test_chains_walk) = {
    .target = 0, .via = 14, .set = 14, .first = 21, .period = 64, .check = chains_check,
};
