@ Copies a block with the BIOS (CpuSet through the wrapper at 0x08018a58) from
@ r0 to the area that the pool's record points to, 4 bytes in, after storing
@ three values into the area; then checks the ten halfwords at the area's start
@ (the copy's destination among them): 0 less all of them (16 bits) goes back into the
@ area, and two flags are stored by their tests.

    .include "replica.inc"
    routine fn_08014988_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, lr}

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r3, #5
    lsls    r1, r2, #23
    cmp     r2, r3
    subs    r1, r2, r3
    ldr_lit r4, 0x080149f0          @ the record
    ldr     r4, [r4, #0]            @ the area
    movs    r5, #0
    strh    r5, [r4, #0]
    strh    r5, [r4, #2]
    str     r5, [r4, #24]
    adds    r5, r4, #0              @ r5 = the area, for the difference
    adds    r1, r4, #0
    adds    r1, #4                  @ destination: the area + 4
    ldr_lit r2, 0x080149f4          @ control: 16-bit units
    movs    r3, #0
    at      0x080149a8
    bl      0x08018a58              @ CpuSet
    at      0x080149ac

    @ The ten halfwords: 0 less each of them.
    movs    r3, #0
    movs    r2, #0
    at      0x080149b0
sum:
    ldrh    r0, [r5, #0]
    subs    r2, r2, r0
    adds    r5, #2
    adds    r3, #1
    cmp     r3, #9
    at      0x080149ba
    bls     sum
    strh    r2, [r4, #20]           @ the difference (its low 16 bits)
    lsls    r2, r2, #16             @ the same 16 bits at the top, for the test

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r0, #42
    bne     1f
    adds    r1, r3, #0
1:
    ldr     r3, [r4, #32]
    ldrh    r0, [r4, #36]
    subs    r1, #5
    asrs    r3, r0, #17
    mov     r0, sl
    str     r1, [r4, #36]
    ldr_lit r0, 0x080149f8          @ the expected difference
    lsls    r0, r0, #16             @ its 16 bits at the top
    cmp     r2, r0
    bne     1f
    movs    r0, #1
    strh    r0, [r4, #22]           @ flag: the difference matched
1:
    ldrh    r0, [r4, #4]
    cmp     r0, #0
    beq     2f
    movs    r0, #2
    strh    r0, [r4, #26]           @ flag: the first copied halfword was set
2:
    pop     {r4, r5}
    pop     {r0}
    at      0x080149ec
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080149f0
    .word   0x02021370              @ record: holds the area's address
    .word   0x00000004              @ control: 4 halfwords
    .word   0x0000ffff              @ the expected difference

    ends_at 0x080149fc
