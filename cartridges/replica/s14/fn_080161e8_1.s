@ Writes DISPCNT (0x04000000): the low half of one pool word when the switch
@ word is 0, else of the other. Both give mode 4 with background 2, the
@ driver's own setting.

    .include "replica.inc"
    routine fn_080161e8_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r0, 0x080161f8          @ the switch word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     second
    movs    r1, #128
    lsls    r1, r1, #19             @ DISPCNT
    ldr_lit r0, 0x080161fc          @ the first setting
    b       store
    at      0x080161f8
    .word   0x02020140              @ switch word
    .word   0x00000404              @ mode 4, background 2
second:
    movs    r1, #128
    lsls    r1, r1, #19
    ldr_lit r0, 0x0801620c          @ the second setting
store:
    strh    r0, [r1, #0]
    lsrs    r0, r0, #8              @ r0 = the mode byte's upper half
    at      0x0801620a
    bx      lr
    at      0x0801620c
    .word   0x00000404              @ mode 4, background 2

    ends_at 0x08016210
