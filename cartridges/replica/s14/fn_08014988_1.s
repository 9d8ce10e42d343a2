@ Copies a block with the BIOS (CpuSet through the wrapper at 0x08018a58) from
@ r0 to the area that the pool's record points to (kept near the record), 4
@ bytes in, after storing three values into the area (the source, the unit
@ count, 0); then checks the ten halfwords at the area's start (the copy's
@ destination among them): 0 less all of them (16 bits) goes back into the
@ area, two flags are stored by their tests, and a trace word at 28.

    .include "replica.inc"
    routine fn_08014988_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, lr}

    @ The area: the record's pointer, kept within 64 bytes of the record
    @ (its low 7 bits as a signed word offset below the record).
    ldr_lit r1, 0x080149f0          @ the record
    ldr     r4, [r1, #0]
    lsls    r4, r4, #25
    asrs    r4, r4, #27
    lsls    r4, r4, #2
    subs    r4, r1, r4

    @ Three values before the copy: the source at 24, the unit count at 0,
    @ and 0 at 2.
    str     r0, [r4, #24]
    ldr_lit r2, 0x080149f4          @ control: 16-bit units
    strh    r2, [r4, #0]
    movs    r3, #0
    strh    r3, [r4, #2]
    adds    r5, r4, #0              @ r5 = the area, for the difference
    adds    r1, r4, #0
    adds    r1, #4                  @ destination: the area + 4
    cmp     r2, #1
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

    @ The flags: the difference as expected; the first copied halfword set.
    ldrh    r2, [r4, #20]
    ldr_lit r0, 0x080149f8          @ the expected difference
    cmp     r2, r0
    bne     1f
    movs    r0, #1
    strh    r0, [r4, #22]
1:
    ldrh    r0, [r4, #4]
    cmp     r0, #0
    beq     2f
    movs    r0, #2
    strh    r0, [r4, #26]
2:
    @ The trace word at 28: 8 bytes below the stack pointer of the copy
    @ when the source was odd, else 0.
    mov     r1, sp
    subs    r1, #8
    ldr     r2, [r4, #24]           @ the source as noted
    adds    r3, r2, #0
    lsls    r2, r3, #31
    cmp     r2, #0
    bne     3f
    movs    r1, #0
3:
    str     r1, [r4, #28]
    cmp     r3, r1
    pop     {r4, r5}
    pop     {r0}
    at      0x080149ec
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080149f0
    .word   0x02022c00              @ record: holds the area's address (its window
                                    @ 0x02022bc0-0x02022c5f is this routine's alone)
    .word   0x00000004              @ control: 4 halfwords
    .word   0x0000ffff              @ the expected difference

    ends_at 0x080149fc
