@ Copies 0x9600 bytes (one mode 4 frame) from r0 with the chunk routine at
@ 0x080160c4: to the pool's destination when the pool's switch word is 0, else
@ to 0x06000000. Both calls pass r0 = 3 and 32 in the first stack word.

    .include "replica.inc"
    routine fn_08016134_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {lr}
    sub     sp, #4
    adds    r1, r0, #0              @ source
    ldr_lit r0, 0x08016154          @ the switch word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     to_vram
    at      0x08016142
    ldr_lit r2, 0x08016158          @ destination
    movs    r3, #150
    lsls    r3, r3, #8              @ 0x9600
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    bl      0x080160c4              @ copy in chunks
    at      0x08016152
    b       done
    at      0x08016154
    .word   0x020200a0              @ switch word
    .word   0x020200b0              @ destination
to_vram:
    movs    r2, #192
    lsls    r2, r2, #19             @ 0x06000000
    movs    r3, #150
    lsls    r3, r3, #8
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    bl      0x080160c4              @ copy in chunks
done:
    add     sp, #4
    pop     {r0}
    at      0x08016172
    bx      r0

    ends_at 0x08016174
