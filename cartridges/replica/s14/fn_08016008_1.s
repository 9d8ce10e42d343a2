@ Block copy with the chunk routine, then a fill request.
@
@ Calls the chunk routine at 0x080160c4 with r1 = the pool's source, r2 = its
@ destination and r3 = 0x8700 (r0 = 3 and 32 in the first stack word, which
@ that routine does not read). Then it stores 0 in its second stack word and
@ writes three words at the pool's request address: the address of that zero
@ word, the pool's destination and the pool's control word, and reads the
@ third back (into r0, which the return overwrites). The request address is
@ the request words, where the three words land and nothing more happens: no
@ memory is filled.

    .include "replica.inc"
    routine fn_08016008_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {lr}
    sub     sp, #8
    ldr_lit r1, 0x08016038          @ source
    ldr_lit r2, 0x0801603c          @ destination
    movs    r3, #135
    lsls    r3, r3, #8              @ r3 = 0x8700 bytes
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    at      0x0801601a
    bl      0x080160c4              @ copy in chunks

    @ The fill request: source the zero word at sp + 4.
    movs    r0, #0
    str     r0, [sp, #4]
    ldr_lit r1, 0x08016040          @ the request words
    add     r0, sp, #4
    str     r0, [r1, #0]
    ldr_lit r0, 0x08016044          @ fill destination
    str     r0, [r1, #4]
    ldr_lit r0, 0x08016048          @ control: fixed source, 32-bit units
    str     r0, [r1, #8]
    ldr     r0, [r1, #8]            @ read back
    add     sp, #8
    pop     {r0}
    at      0x08016036
    bx      r0
    at      0x08016038
    .word   0x08016038              @ source: this pool
    .word   0x02020010              @ destination
    .word   0x02022800              @ the request words
    .word   0x02020030              @ fill destination
    .word   0x85000008              @ fill control word

    ends_at 0x0801604c
