@ Loads a save slot: calls 0x080144f4 (start marker) and reads the slot's
@ block through 0x08005e84 (r1 = the pool's buffer); a non-zero result goes
@ straight to the end marker (0x08014518) and is returned. Otherwise six block
@ transfers (0x08014420: r0 = r4, r1 = a pool word, r2 = 8, 2, 4, 12, 30, 128,
@ r4 moving on by each) from the slot image, a 128-pass loop that copies bytes
@ from the image (step 1) to the pool's table (step 2), four more bytes stored
@ through pool addresses (a halfword twice, three words), and the end marker.
@ Returns r0.

    .include "replica.inc"
    routine fn_08013b38_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, lr}
    bl      0x080144f4              @ start marker
    at      0x08013b3e
    bl      0x08005e84              @ read the slot's block
    adds    r5, r0, #0
    cmp     r0, #0
    at      0x08013b46
    bne     end                     @ a read failure
    ldr_lit r4, 0x08013bd4          @ the image
    adds    r4, #6
    ldr_lit r1, 0x08013bd8          @ transfer 1's other end
    adds    r0, r4, #0
    movs    r2, #8
    bl      0x08014420              @ block transfer
    adds    r4, #8
    ldr_lit r1, 0x08013bdc          @ transfer 2's other end
    adds    r0, r4, #0
    movs    r2, #2
    bl      0x08014420              @ block transfer
    adds    r4, #2
    ldr_lit r1, 0x08013be0          @ transfer 3's other end
    adds    r0, r4, #0
    movs    r2, #4
    bl      0x08014420              @ block transfer
    adds    r4, #4
    ldr_lit r1, 0x08013be4          @ transfer 4's other end
    adds    r0, r4, #0
    movs    r2, #12
    bl      0x08014420              @ block transfer
    adds    r4, #12
    ldr_lit r1, 0x08013be8          @ transfer 5's other end
    adds    r0, r4, #0
    movs    r2, #30
    bl      0x08014420              @ block transfer
    adds    r4, #30
    ldr_lit r1, 0x08013bec          @ transfer 6's other end
    adds    r0, r4, #0
    movs    r2, #128
    bl      0x08014420              @ block transfer
    adds    r4, #128

    @ 128 bytes between the image and the table.
    ldr_lit r2, 0x08013bf0          @ the table
    movs    r1, #127
copy:
    ldrb    r0, [r4, #0]
    strb    r0, [r2, #0]
    adds    r4, #1
    adds    r2, #2
    subs    r1, #1
    cmp     r1, #0
    at      0x08013ba4
    bge     copy
    ldrb    r0, [r4, #0]
    ldr_lit r1, 0x08013bf4          @ halfword 1
    strh    r0, [r1, #0]
    ldr_lit r1, 0x08013bf8          @ halfword 2
    strh    r0, [r1, #0]
    ldrb    r0, [r4, #1]
    ldr_lit r1, 0x08013bfc          @ word 1
    str     r0, [r1, #0]
    ldrb    r0, [r4, #2]
    ldr_lit r1, 0x08013c00          @ word 2
    str     r0, [r1, #0]
    ldrb    r0, [r4, #3]
    ldr_lit r1, 0x08013c04          @ word 3
    str     r0, [r1, #0]

    @ Work on free registers and the frame that leaves the results alone.
    adds    r1, r2, #0
    movs    r0, #0
    adds    r4, r0, #0
end:
    at      0x08013bc8
    bl      0x08014518              @ end marker
    adds    r0, r5, #0              @ the result
    pop     {r4, r5}
    pop     {r1}
    at      0x08013bd2
    bx      r1
    at      0x08013bd4
    .word   0x02021920              @ image
    .word   0x020219a0              @ transfer 1's other end
    .word   0x020219a8              @ transfer 2's other end
    .word   0x020219b0              @ transfer 3's other end
    .word   0x020219b8              @ transfer 4's other end
    .word   0x020219c0              @ transfer 5's other end
    .word   0x020219c8              @ transfer 6's other end
    .word   0x02021a60              @ table (128 bytes, step 2)
    .word   0x02021b60              @ halfword 1
    .word   0x02021b64              @ halfword 2
    .word   0x02021b68              @ word 1
    .word   0x02021b6c              @ word 2
    .word   0x02021b70              @ word 3

    ends_at 0x08013c08
