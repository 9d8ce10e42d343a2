@ Writes a save slot, the mirror of 0x08013b38: a byte loop writes i at the
@ image's i-th byte for i up to the pool's bound, then four marker bytes; six
@ block transfers in the other direction (0x0801443c), a 128-pass loop that
@ copies bytes from the pool's table (step 2) into the image (step 1), one
@ halfword and three words read through pool addresses and stored as bytes into
@ the image, then the block write through 0x08005e28 (its r0 kept in r4) and the
@ end marker (0x08014518). Returns the write's result.

    .include "replica.inc"
    routine fn_08013c08_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    bl      0x080144f4              @ start marker
    ldr_lit r4, 0x08013cc0          @ the image
    movs    r1, #0
    ldr_lit r2, 0x08013cc4          @ the byte loop's bound
bytes:
    adds    r3, r4, r1
    strb    r1, [r3, #0]
    adds    r1, #1
    cmp     r1, r2
    at      0x08013c1c
    ble     bytes
    movs    r0, #160
    strb    r0, [r4, #0]
    movs    r0, #161
    strb    r0, [r4, #1]
    movs    r0, #162
    strb    r0, [r4, #2]
    movs    r0, #163
    strb    r0, [r4, #3]

    @ Work on free registers and the frame that leaves the results alone.
    movs    r0, #127
    adds    r1, r2, #0
    asrs    r3, r0, #1
    adds    r4, #6
    ldr_lit r1, 0x08013cc8          @ transfer 1's other end
    adds    r0, r4, #0
    movs    r2, #8
    bl      0x0801443c              @ block transfer
    adds    r4, #8
    ldr_lit r1, 0x08013ccc          @ transfer 2's other end
    adds    r0, r4, #0
    movs    r2, #2
    bl      0x0801443c              @ block transfer
    adds    r4, #2
    ldr_lit r1, 0x08013cd0          @ transfer 3's other end
    adds    r0, r4, #0
    movs    r2, #4
    bl      0x0801443c              @ block transfer
    adds    r4, #4
    ldr_lit r1, 0x08013cd4          @ transfer 4's other end
    adds    r0, r4, #0
    movs    r2, #12
    bl      0x0801443c              @ block transfer
    adds    r4, #12
    ldr_lit r1, 0x08013cd8          @ transfer 5's other end
    adds    r0, r4, #0
    movs    r2, #30
    bl      0x0801443c              @ block transfer
    adds    r4, #30
    ldr_lit r1, 0x08013cdc          @ transfer 6's other end
    adds    r0, r4, #0
    movs    r2, #128
    bl      0x0801443c              @ block transfer
    adds    r4, #128

    @ 128 bytes between the image and the table.
    ldr_lit r2, 0x08013ce0          @ the table
    movs    r1, #127
copy:
    ldrb    r0, [r2, #0]
    strb    r0, [r4, #0]
    adds    r4, #1
    adds    r2, #2
    subs    r1, #1
    cmp     r1, #0
    at      0x08013c8e
    bge     copy
    ldr_lit r1, 0x08013ce4          @ halfword 1
    ldrh    r0, [r1, #0]
    strb    r0, [r4, #0]
    ldr_lit r1, 0x08013ce8          @ word 1
    ldr     r0, [r1, #0]
    strb    r0, [r4, #1]
    ldr_lit r1, 0x08013cec          @ word 2
    ldr     r0, [r1, #0]
    strb    r0, [r4, #2]
    ldr_lit r1, 0x08013cf0          @ word 3
    ldr     r0, [r1, #0]
    strb    r0, [r4, #3]

    @ Work on free registers and the frame that leaves the results alone.
    adds    r1, r2, #0
    movs    r0, #0                  @ slot 0
    at      0x08013cac
    bl      0x08005e28              @ write the slot's block
    adds    r4, r0, #0              @ the result
    bl      0x08014518              @ end marker
    adds    r0, r4, #0
    pop     {r4}
    pop     {r1}
    at      0x08013cbc
    bx      r1
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08013cc0
    .word   0x02021b80              @ image
    .word   0x00000018              @ the byte loop's bound
    .word   0x02021c00              @ transfer 1's other end
    .word   0x02021c08              @ transfer 2's other end
    .word   0x02021c10              @ transfer 3's other end
    .word   0x02021c18              @ transfer 4's other end
    .word   0x02021c20              @ transfer 5's other end
    .word   0x02021c28              @ transfer 6's other end
    .word   0x02021cc0              @ table (128 bytes, step 2)
    .word   0x02021dc0              @ halfword 1
    .word   0x02021dc4              @ word 1
    .word   0x02021dc8              @ word 2
    .word   0x02021dcc              @ word 3

    ends_at 0x08013cf4
