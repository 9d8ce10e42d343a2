@ Two fixed-point loops over halfword tables, without word memory accesses.
@
@ In: r0 a position (kept in the first stack word). Loop 1 (8 passes) runs
@ when r0 is at most 127 (signed) and a multiple of 4; loop 2 (8 passes) when
@ r0 - 160 is at most 31 (unsigned). Each pass mixes the pass number, r0 and
@ the high registers into three values, limits each by a forward BGE over one
@ instruction, and stores halfwords into the pool's table (loop 1 at +0, loop
@ 2 at +64, 4 bytes a pass). Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_08014ff4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #8
    str     r0, [sp, #0]            @ the position
    cmp     r0, #127
    at      0x08015004
    bgt     loop1_done
    movs    r1, #3
    ands    r1, r0
    mov     r8, r0
    cmp     r1, #0
    at      0x0801500e
    bne     loop1_done
    ldr_lit r5, 0x08015124          @ the tables
    movs    r4, #7                  @ passes left
    mov     r9, r4
    movs    r6, #0
    mov     r10, r6
    str     r6, [sp, #4]
    at      0x0801501c
loop1:

    @ One pass: values from the pass number, the position and the high
    @ registers, each limited by a forward skip, stored as halfwords.
    adds    r1, r2, #0
    mov     r2, r9
    movs    r3, #6
    negs    r0, r1
    strh    r1, [r5, #2]
    ldr     r2, [sp, #0]
    adds    r3, r0, #0
    cmp     r1, r6
    bge     1f
    adds    r1, r6, #0
1:
    mov     r0, r9
    adds    r1, #5
    ands    r3, r2
    adds    r3, r0, #0
    mov     r0, sp
    adds    r1, #2
    ands    r3, r2
    cmp     r2, r6
    bge     1f
    adds    r2, r6, #0
1:
    adds    r3, r0, #0
    mov     r0, r10
    adds    r1, #6
    ands    r2, r3
    lsls    r3, r0, #8
    add     r0, r9
    ands    r1, r2
    cmp     r3, r6
    bge     1f
    adds    r3, r6, #0
1:
    subs    r2, r3, r0
    add     r3, r8
    adds    r0, r1, #0
    mov     r1, r8
    lsls    r2, r3, #12
    adds    r3, r0, #0
    lsls    r0, r1, #22
    subs    r1, r2, r3
    strh    r0, [r5, #0]
    strh    r2, [r5, #2]
    adds    r5, #4
    subs    r4, #1
    at      0x08015070
    bge     loop1
loop1_done:
    ldr     r0, [sp, #0]
    subs    r0, #160
    cmp     r0, #31
    at      0x08015078
    bhi     loop2_done
    ldr_lit r5, 0x08015124          @ the tables again
    adds    r5, #64
    movs    r4, #0                  @ pass
    mov     r12, r0
    ldr     r6, [sp, #4]
    mov     r8, r6
    at      0x08015086
loop2:

    @ One pass: values from the pass number, the position and the high
    @ registers, each limited by a forward skip, stored as halfwords.
    adds    r2, r3, #0
    mov     r12, r3
    movs    r0, #123
    ands    r2, r1
    ldrh    r2, [r5, #0]
    adds    r3, r0, #0
    add     r0, r9
    adds    r1, #5
    cmp     r1, r6
    bge     1f
    adds    r1, r6, #0
1:
    ands    r3, r2
    adds    r3, r0, #0
    mov     r0, sp
    adds    r1, #2
    ands    r3, r2
    subs    r3, r0, r1
    mov     r0, r10
    adds    r1, #6
    cmp     r2, r6
    bge     1f
    adds    r2, r6, #0
1:
    ands    r2, r3
    lsls    r3, r0, #8
    mov     r0, r9
    adds    r1, #3
    negs    r2, r3
    adds    r3, r0, #0
    mov     r0, sp
    adds    r1, #7
    cmp     r3, r6
    bge     1f
    adds    r3, r6, #0
1:
    orrs    r2, r3
    adds    r3, r0, #0
    mov     r0, r10
    adds    r1, #4
    adds    r2, r3, #0
    mov     r3, r8
    movs    r0, #159
    lsls    r1, r2, #16
    cmp     r1, r6
    bge     1f
    adds    r1, r6, #0
1:
    mov     r2, r10
    lsls    r3, r0, #26
    mov     r0, sp
    adds    r1, r2, #0
    add     r2, r9
    adds    r3, r0, #0
    mov     r0, r10
    adds    r1, r2, #0
    cmp     r2, r6
    bge     1f
    adds    r2, r6, #0
1:
    mov     r2, sp
    subs    r3, r0, r1
    adds    r0, r1, #0
    adds    r1, r2, #0
    subs    r2, r3, r0
    lsls    r3, r0, #24
    adds    r0, r1, #0
    lsls    r1, r2, #3
    subs    r2, r3, #1
    strh    r0, [r5, #0]
    strh    r2, [r5, #2]
    adds    r5, #4
    adds    r4, #1
    cmp     r4, #7
    at      0x08015110
    ble     loop2
loop2_done:
    add     sp, #8
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08015120
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015124
    .word   0x02020ff0              @ tables

    ends_at 0x08015128
