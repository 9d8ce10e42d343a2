@ ARM routine copied into internal work RAM at 0x03004600 and 0x030066e0.
@
@ Stand-in with the routine's shape: the frame that saves r4-r7, a selector
@ byte and an indexed word from its scratch window (base 0x02000600), four
@ calls through r12 (mov lr, pc; bx r12), three of whose return points branch
@ on to the join at 0x08017f3c while the fourth falls into it, two counted
@ loops, and a literal word that an unconditional branch skips. Every load
@ and store stays in the window or the literal pool; r12 always holds the
@ address of a routine that only returns.

    .include "replica.inc"
    routine fn_08017e68_0

    mov     r12, sp
    stmdb   sp!, {r4-r7, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r7, 0x08017f14          @ scratch window
    and     r1, r0, #0x3c           @ index from the argument, in the window
    ldrb    r3, [r7, #0x80]         @ selector
    mov     r4, #3
    str     r0, [r7, #0x84]
    ldr_lit r6, 0x08017f18
    at      0x08017e8c
    ldr     r2, [r7, r1]
    cmp     r3, #0
    str     r2, [r7, #0x88]
    at      0x08017e98
    beq     0x08017f4c
    and     r2, r2, #0x7c           @ a record in the window
    add     r2, r2, r7
    ldr_lit r12, 0x08017f1c         @ callee
    tst     r3, #1
    ldr     r5, [r7, #0x8c]
    bne     .Lsecond
    at      0x08017eb4
    ldrh    r2, [r2, #0x1a]
    str     r2, [r7, #0x90]
.Lsum:
    ldr     r0, [r7, #0x94]
    add     r0, r0, r2
    str     r0, [r7, #0x94]
    subs    r4, r4, #1
    bne     .Lsum
    at      0x08017ed0
    mov     lr, pc
    bx      r12
    b       0x08017f3c
.Lsecond:
    ldr_lit r12, 0x08017f20
    tst     r3, #2
    bne     .Lthird
    ldr_lit r0, 0x08017f24
    mov     lr, pc
    bx      r12
    b       0x08017f3c
.Lthird:
    ldr_lit r12, 0x08017f28
    cmp     r3, #0x40
    bge     .Lfourth
    str     r3, [r7, #0x98]
    mov     lr, pc
    bx      r12
    b       0x08017f3c

    at      0x08017f14
@ literal pool
    .word   0x02000600              @ scratch window
    .word   0x00000010
    .word   0x08015da5              @ callees: the lone return at 0x08015da4
    .word   0x08015da5
    .word   0x00000020
    .word   0x08015da5

.Lfourth:
    ldr_lit r6, 0x08017f54
    str     r12, [r7, #0x9c]
    mov     lr, pc
    bx      r12
    at      0x08017f3c
    ldr_lit r7, 0x08017f54
    mov     r6, #2
.Lcount:
    ldr     r0, [r7, #0xa0]
    subs    r6, r6, #1
    at      0x08017f4c
    bne     .Lcount
    b       .Lexit
    .word   0x02000600              @ literal, skipped by the branch
.Lexit:
    str     r0, [r7, #0xa4]
    ldmdb   r11, {r4-r7, r11, sp, lr}
    bx      lr

    ends_at 0x08017f64
