@ Save-slot check: runs the retry scan at 0x08005e84 (which takes no argument;
@ r1 holds the pool's buffer word over the call); on success (r0 = 0) counts
@ r0 up from 5 while it is at most the pool's bound (signed), else returns
@ the failure. r0 is the result. On success, before the count, it compares
@ the frame address less 5 with the caller's r4 (the lsls runs when they
@ differ; neither the start nor the bound depends on it).
@ Out: r4 kept.

    .include "replica.inc"
    routine fn_08014208_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    ldr_lit r1, 0x08014248          @ the buffer
    at      0x0801420c
    bl      0x08005e84              @ read a block
    mov     r2, sp                  @ the frame
    adds    r3, r4, #0
    cmp     r0, #0
    bne     done                    @ the failure is the result

    @ The frame address less 5 against the caller's r4: the count runs
    @ either way (its start and bound do not depend on it).
    adds    r1, r2, #0
    movs    r2, #1
    cmp     r3, #101
    adds    r2, r1, #0
    adds    r0, r3, #0
    adds    r3, r0, #0
    movs    r0, #27
    subs    r1, r2, #7
    cmp     r1, #49
    subs    r1, #2
    movs    r0, #175
    adds    r1, #4
    cmp     r1, r3
    beq     1f
    lsls    r3, r0, #1
1:
    movs    r0, #5
    ldr_lit r1, 0x0801424c          @ the bound
    at      0x0801423a
count:
    adds    r0, #1
    cmp     r0, r1
    ble     count
done:
    pop     {r4}
    pop     {r1}
    at      0x08014244
    bx      r1
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014248
    .word   0x020215b0              @ buffer
    .word   0x0000000c              @ the bound

    ends_at 0x08014250
