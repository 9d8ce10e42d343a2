/* The replica's driver: what the start-up code calls, through r1, once the
   stacks and the interrupt hook are set.

   The first call prepares the driver's memory and returns, so that start-up
   takes its loop back to the top; the second call never returns. From then
   on the driver runs one pass per frame: it calls every entry that is due
   (the .replica_calls.* sections, in name order) and halts until the VBlank
   handler has counted the next frame. The driver itself is not translated:
   it runs in the interpreter. */
#include "replica.h"

extern const struct replica_call __replica_calls_start[], __replica_calls_end[];
extern u32 __data_start[], __data_end[], __data_lma[], __bss_start[], __bss_end[];
extern u32 replica_call_sp, replica_call_target, replica_returned_sp;

static u32 replica_started;

void check(u32 id, u32 got, u32 want) {
    volatile struct result_block *r = RESULT;
    r->last_id = id;
    r->checks++;
    if (got != want) {
        if (r->failures++ == 0) {
            r->first_id = id;
            r->got = got;
            r->want = want;
        }
    }
}

/* replica_invoke found the guard area above a routine's entry sp changed. */
void replica_stack_violation(u32 target) {
    volatile struct replica_status *s = REPLICA_STATUS;
    s->bad_stack++;
    s->last_bad_stack = target;
}

static void prepare_memory(void) {
    for (u32 *p = __bss_start; p < __bss_end; ++p) *p = 0;
    const u32 *from = __data_lma;
    for (u32 *p = __data_start; p < __data_end; ++p) *p = *from++;

    volatile u32 *status = (volatile u32 *)REPLICA_STATUS;
    for (u32 i = 0; i < sizeof(struct replica_status) / 4; ++i) status[i] = 0;
    volatile u32 *result = (volatile u32 *)RESULT;
    for (u32 i = 0; i < sizeof(struct result_block) / 4; ++i) result[i] = 0;
    RESULT->magic = 0x4e52544bu;
    RESULT->state = 1;
}

void replica_call(const struct replica_call *call, u32 pass) {
    struct replica_regs regs = {{0}};
    for (int i = 0; i < 4; ++i) regs.r[i] = call->args[i];
    if (call->prepare) call->prepare(call, &regs, pass);
    if (call->via <= REPLICA_VIA_R12) regs.r[call->via] = call->target;
    replica_call_target = call->target;

    const struct replica_regs before = regs;
    /* bx sp borrows the stack pointer: no interrupt may come meanwhile. */
    const u16 ime = REG_IME;
    if (call->via == REPLICA_VIA_SP) REG_IME = 0;
    replica_invoke(&regs, call->via);
    REG_IME = ime;

    volatile struct replica_status *s = REPLICA_STATUS;
    if (replica_returned_sp != replica_call_sp) {
        s->bad_sp++;
        s->last_bad = call->target;
    }
    if (!(call->flags & REPLICA_CLOBBERS) && call->via != REPLICA_VIA_SP) {
        for (int i = 4; i <= 11; ++i) {
            if (i == call->via) continue;
            if (regs.r[i] != before.r[i]) {
                s->bad_regs++;
                s->last_bad = call->target;
                break;
            }
        }
    }
    if (call->check) call->check(call, &regs, pass);
}

static void run_pass(u32 pass) {
    for (const struct replica_call *c = __replica_calls_start; c < __replica_calls_end; ++c) {
        if (pass < c->first) continue;
        const u32 period = c->period ? c->period : 1;
        if ((pass - c->first) & (period - 1)) continue;
        replica_call(c, pass);
    }
}

void replica_main(void) {
    if (!replica_started) {
        prepare_memory();
        replica_started = 1;
        REPLICA_STATUS->main_calls = 1;
        return; /* start-up runs again and calls us once more */
    }
    REPLICA_STATUS->main_calls++;

    REG_DISPCNT = 0x0404; /* mode 4, background 2: the renderers' bitmap */
    REG_DISPSTAT = 0x0008; /* VBlank interrupt request */
    REG_IE = IRQ_VBLANK;
    REG_IME = 1;

    for (u32 pass = 0;; ++pass) {
        run_pass(pass);
        REPLICA_STATUS->passes = pass + 1;
        const u32 frame = REPLICA_STATUS->vblanks;
        while (REPLICA_STATUS->vblanks == frame) bios_halt();
    }
}
