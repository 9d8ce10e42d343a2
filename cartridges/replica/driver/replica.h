/* The replica's driver: the interface between the driver and the entries
   through which each set has its routines called.

   An entry is a constant `struct replica_call` placed in the section
   .replica_calls.NAME (REPLICA_ENTRY does it); the linker gathers every such
   section, sorted by NAME, and the driver walks them once per pass. Nothing
   lists the entries anywhere else. */
#ifndef REPLICA_H
#define REPLICA_H

#include "hw.h"

/* External work RAM, by convention (see README.md). */
#define REPLICA_SCRATCH(set) (0x02000000u + ((u32)(set) - 6u) * 0x4000u) /* 16 KiB per set 6-14 */
#define REPLICA_SCRATCH_SIZE 0x4000u
#define REPLICA_SHARED 0x02024000u /* 48 KiB, assigned in README.md */
#define REPLICA_SHARED_SIZE 0xc000u
#define REPLICA_STACK_SYS 0x0203f000u /* system mode, down to 0x0203c000 */
#define REPLICA_STACK_IRQ 0x0203ff00u /* IRQ mode, down to 0x0203f000 */

/* What the driver and its interrupt handlers report, for tests and for the
   entries' own checks. */
struct replica_status {
    u32 passes;        /* driver passes completed */
    u32 vblanks;       /* VBlank handler calls */
    u32 irqs;          /* handler calls of any source */
    u32 last_irq;      /* table index of the last handler called */
    u32 irq_count[14]; /* handler calls by table index */
    u32 main_calls;    /* calls of replica_main by the start-up code */
    u32 log_pos;       /* handler calls logged so far (log wraps at 64) */
    u8 log[64];        /* table index of each handler call */
    u32 bad_sp;        /* calls after which sp was not the caller's */
    u32 bad_regs;      /* calls after which r4-r11 were not the caller's */
    u32 last_bad;      /* target of the last such call */
    u32 bad_stack;     /* calls after which the guard area above the entry sp
                          had changed (replica_invoke) */
    u32 last_bad_stack; /* target of the last such call */
};
#define REPLICA_STATUS ((volatile struct replica_status *)0x0203ff40u)

/* How the driver reaches a routine. The game calls Thumb code by BL, often
   through a call veneer (bx rN at 0x08018de0 + 4 N) with the address in rN,
   and ARM code through the veneers or the two interworking stubs. */
enum replica_via {
    REPLICA_VIA_R0 = 0, /* BL to the veneer bx rN, N = via, target in rN */
    REPLICA_VIA_R12 = 12,
    REPLICA_VIA_SP = 13,     /* BL to bx sp; sp holds a trampoline that restores
                                sp and jumps to the target (r3 is lost) */
    REPLICA_VIA_LR = 14,     /* BL to bx lr: returns at once, target unused */
    REPLICA_VIA_DIVIDE = 15, /* BL to the stub at 0x08018e7c (signed division) */
    REPLICA_VIA_LOADER = 16, /* BL to the stub at 0x08018e84 (DMA loader) */
    REPLICA_VIA_COUNT
};

/* Registers r0-r12 as the routine gets them and as it leaves them. */
struct replica_regs {
    u32 r[13];
};

struct replica_call;
typedef void replica_prepare_fn(const struct replica_call *call, struct replica_regs *regs, u32 pass);
typedef void replica_check_fn(const struct replica_call *call, const struct replica_regs *regs, u32 pass);

/* One call of one routine on a schedule of driver passes. */
struct replica_call {
    u32 target;                 /* guest address, bit 0 set for Thumb code */
    u8 via;                     /* enum replica_via */
    u8 set;                     /* subsystem of the routine, 6-14 */
    u16 flags;                  /* REPLICA_* below */
    u16 first;                  /* first pass on which it is called */
    u16 period;                 /* a power of two: called every `period` passes */
    u32 args[4];                /* r0-r3 (r4-r12 start at 0) */
    replica_prepare_fn *prepare; /* may change any register before the call */
    replica_check_fn *check;    /* sees the registers after the call */
};

/* The routine may leave r4-r11 changed (the driver still restores its own). */
#define REPLICA_CLOBBERS 0x0001u

#define REPLICA_ENTRY(name) \
    static const struct replica_call name __attribute__((used, section(".replica_calls." #name)))

/* Counts a check in the result block; the first mismatch keeps its id and
   values. Ids: the set number times 0x10000 plus the set's own number. */
void check(u32 id, u32 got, u32 want);

/* Guest memory as words, halfwords and bytes. */
#define W32(a) (*(volatile u32 *)(a))
#define W16(a) (*(volatile u16 *)(a))
#define W8(a) (*(volatile u8 *)(a))

/* One expected guest word: its address and its value. */
struct replica_word {
    u32 at, want;
};

/* Checks the n words of `words`, the i-th under id first_id + i. */
static inline void check_words(u32 first_id, const struct replica_word *words, u32 n) {
    for (u32 i = 0; i < n; ++i) check(first_id + i, W32(words[i].at), words[i].want);
}

/* True when the routine at `address` is in the image (erased cartridge
   space reads 0xffff). */
static inline int replica_present(u32 address) { return *(const volatile u16 *)address != 0xffffu; }

/* True when every one of the n routines at `addresses` is in the image. */
static inline int replica_all_present(const u32 *addresses, u32 n) {
    for (u32 i = 0; i < n; ++i)
        if (!replica_present(addresses[i])) return 0;
    return 1;
}

/* A well-mixed 32-bit value of x, for test data that differs from pass to
   pass. */
static inline u32 replica_mix(u32 x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

/* Calls a routine through a veneer or stub with the registers given, and
   stores the registers it returns with; the driver's own registers and
   stack are kept. Entries may call it from prepare or check for extra calls. */
void replica_invoke(struct replica_regs *regs, u32 via);
/* Counts a call after which replica_invoke found the area above the
   routine's entry sp changed (bad_stack, last_bad_stack). */
void replica_stack_violation(u32 target);

/* The driver's call of an entry: args, prepare, target register, invoke,
   the sp and r4-r11 checks, check. */
void replica_call(const struct replica_call *call, u32 pass);

#endif
