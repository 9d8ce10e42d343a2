/* The event recorder at 0x0801084c, beyond its slot and count: the history
   bytes and the slot's summary word. Ids 0x0d6000 + n.

   Worked out from the recorder's rules, for an id whose slot s = id & 7 is
   0-5 and a limit the count never passes (so the within-limit path runs):
     - the count c (the slot's counter after the call) is the count before
       plus one;
     - while c's second byte is below 4, each of the four history bytes at
       0x0201c644 goes up by c + 1 (kept to a byte);
     - the summary word, two words after the slot's table word, holds
       8 x id + c; when c's second byte is 0 its top byte is 1 instead. */
#include "replica.h"

#define ID(n) (0x0d6000u + (n))

#define EVENT_TABLE ((volatile u32 *)0x0201c600)
#define EVENT_COUNTS ((volatile u32 *)0x0201c620)
#define EVENT_LIMIT ((volatile u32 *)0x0201c640)
#define HISTORY ((volatile u8 *)0x0201c644)

static u32 summary_id(u32 pass) {
    return (replica_mix(pass + 77) & 0x38u) | (pass % 6u);
}

static u32 count_before;
static u8 history_before[4];

static void summary_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 id = summary_id(pass);
    r->r[0] = id;
    *EVENT_LIMIT = 0x7fffffff;
    count_before = EVENT_COUNTS[id & 7];
    for (u32 i = 0; i < 4; ++i) history_before[i] = HISTORY[i];
}

static void summary_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 id = summary_id(pass);
    const u32 count = count_before + 1;
    const u32 second = (count >> 8) & 0xffu;
    check(ID(1), EVENT_COUNTS[id & 7], count);
    for (u32 i = 0; i < 4; ++i) {
        const u8 want = second < 4 ? (u8)(history_before[i] + count + 1) : history_before[i];
        check(ID(2 + i), HISTORY[i], want);
    }
    u32 summary = 8 * id + count;
    if (second == 0) summary = (summary & 0x00ffffffu) | 0x01000000u;
    check(ID(6), EVENT_TABLE[(id & 7) + 2], summary);
}

REPLICA_ENTRY(s13_event_summary) = {
    .target = 0x0801084d, .via = 3, .set = 13, .first = 3, .period = 4,
    .prepare = summary_args, .check = summary_check,
};
