@ Copy of (v + 81) x 240 bytes from the pool's source with the chunk routine
@ at 0x080160c4, where v is (word AND 63) of the word that the pool's second
@ word points to, or when that is 0 the word that a later pool word points to;
@ v above 55 (signed) counts as 55. The destination is one of two pool words,
@ chosen by a switch word. r0 = 3 and 32 in the first stack word.

    .include "replica.inc"
    routine fn_08016174_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {lr}
    sub     sp, #4
    ldr_lit r1, 0x08016188          @ source
    ldr_lit r0, 0x0801618c          @ the first count word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    beq     second
    movs    r2, #63
    ands    r0, r2
    b       clamp
    at      0x08016188
    .word   0x08016188              @ source: this pool
    .word   0x020200f0              @ first count word
second:
    ldr_lit r0, 0x080161bc          @ the second count word
    ldr     r0, [r0, #0]
clamp:
    cmp     r0, #55
    ble     chosen
    movs    r0, #55
chosen:
    ldr_lit r2, 0x080161c0          @ the switch word
    ldr     r2, [r2, #0]
    cmp     r2, #0
    bne     other
    at      0x080161a2
    movs    r3, #81
    adds    r3, r0, r3
    lsls    r2, r3, #4
    subs    r3, r2, r3              @ 15 (v + 81)
    lsls    r3, r3, #4              @ 240 (v + 81)
    ldr_lit r2, 0x080161c4          @ destination
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    bl      0x080160c4              @ copy in chunks
    at      0x080161b8
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080161bc
    .word   0x020200f4              @ second count word
    .word   0x020200f8              @ switch word
    .word   0x02020100              @ destination 1
other:
    movs    r3, #81
    adds    r3, r0, r3
    lsls    r2, r3, #4
    subs    r3, r2, r3              @ 15 (v + 81)
    lsls    r3, r3, #4              @ 240 (v + 81)
    ldr_lit r2, 0x080161e4          @ destination
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    bl      0x080160c4              @ copy in chunks
done:
    add     sp, #4
    pop     {r0}
    at      0x080161e2
    bx      r0
    at      0x080161e4
    .word   0x020200fc              @ destination 2

    ends_at 0x080161e8
