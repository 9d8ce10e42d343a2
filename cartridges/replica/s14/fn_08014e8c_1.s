@ A start-up routine with a main loop that only a callee can leave.
@
@ Three halfword tests (through the in-span pool words) choose: when the first
@ halfword's low 15 bits are 0, or the second or the third is not 0, it goes to its
@ tail. Otherwise it calls 0x08007510 with r0 = 0 and r0 = 1 (r4 = 0 across
@ both calls, noted after them), sets its state words, the switch word's low
@ half (so a later run of the tail skips 0x080063d4) and the stack word, and
@ runs its loop for ever: the key routine at 0x08015d78, then, when the first
@ halfword reads non-zero and its low byte is clear, 0x08005e14. In the tail,
@ 0x080063d4 is called when the pool's switch word is 0, then 0x08015d08; then
@ the trailing pool's words are set (one group only when the pool's mode word
@ is not 0). All the halfwords and words live in this routine's window; the
@ first halfword is 0 until a caller of ours sets it, so the loop never runs
@ unless asked for.

    .include "replica.inc"
    routine fn_08014e8c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    sub     sp, #4
    at      0x08014e90
    ldr_lit r1, 0x08014f18          @ the first halfword
    ldrh    r0, [r1, #0]
    adds    r2, r0, #0
    lsls    r0, r2, #17             @ its low 15 bits (bit 15 is a flag that
                                    @ this test ignores)
    cmp     r0, #0
    at      0x08014e9a
    beq     tail
    ldr_lit r1, 0x08014f1c          @ the second halfword
    ldrh    r0, [r1, #0]
    cmp     r0, #0
    at      0x08014ea2
    bne     tail
    ldr_lit r1, 0x08014f20          @ the third halfword
    ldrh    r0, [r1, #0]
    cmp     r0, #0
    at      0x08014eaa
    bne     tail

    @ The straight path.
    movs    r4, #0
    ldr_lit r1, 0x08014f28          @ state word 1
    movs    r0, #1
    strh    r0, [r1, #0]
    movs    r0, #2
    strh    r0, [r1, #16]           @ the switch word's low half (2)
    movs    r2, #3
    lsls    r2, r2, #8
    strh    r2, [r1, #2]
    movs    r0, #0
    at      0x08014ec0
    bl      0x08007510
    movs    r0, #1
    bl      0x08007510
    ldr_lit r1, 0x08014f24          @ where r4 is noted
    str     r4, [r1, #0]

    @ State words, and the stack word through r0 and r1 from sp.
    ldr_lit r2, 0x08014f2c          @ state word 2
    movs    r0, #16
    str     r0, [r2, #0]
    ldr_lit r3, 0x08014f30          @ state word 3
    movs    r0, #32
    str     r0, [r3, #0]
    ldr     r1, [r2, #0]
    orrs    r1, r0
    str     r1, [r3, #0]
    mov     r0, sp
    movs    r1, #0
    str     r1, [r0, #0]            @ the stack word
    mov     r1, sp
    ldr     r0, [r1, #0]
    adds    r0, #5
    str     r0, [r1, #0]
    ldr_lit r2, 0x08014f34          @ state word 4
    str     r0, [r2, #0]
    movs    r0, #7
    strh    r0, [r2, #2]
    movs    r0, #0
    strb    r0, [r2, #1]
    at      0x08014efa
loop:
    bl      0x08015d78              @ keys
    ldr_lit r0, 0x08014f18          @ the first halfword
    ldrh    r0, [r0, #0]
    cmp     r0, #0
    beq     step
    movs    r1, #255
    ands    r1, r0                  @ its low byte
    movs    r2, #1
    negs    r1, r1
    cmp     r1, #0
    at      0x08014f10
    beq     loop
step:
    bl      0x08005e14
    at      0x08014f16
    b       loop
    at      0x08014f18
    .word   0x02020f90              @ first halfword
    .word   0x02020f92              @ second halfword
    .word   0x02020f94              @ third halfword
    .word   0x02020f98              @ where r4 is noted
    .word   0x02020f9c              @ state word 1
    .word   0x02020fa0              @ state word 2
    .word   0x02020fa4              @ state word 3
    .word   0x02020fa8              @ state word 4
    at      0x08014f38
tail:
    ldr_lit r0, 0x08014fc0          @ the switch word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    at      0x08014f3e
    bne     no_buffer
    bl      0x080063d4
no_buffer:
    bl      0x08015d08
    ldr_lit r1, 0x08014fc4          @ tail word 1
    movs    r0, #4
    str     r0, [r1, #0]
    ldr_lit r1, 0x08014fc8          @ tail word 2
    movs    r0, #8
    strh    r0, [r1, #0]
    ldr_lit r2, 0x08014fcc          @ tail word 3
    ldr     r0, [r2, #0]
    movs    r3, #15
    bics    r0, r3
    str     r0, [r2, #0]
    ldr_lit r0, 0x08014fd0          @ the mode word
    ldr     r0, [r0, #0]
    lsls    r0, r0, #24             @ its low byte
    cmp     r0, #0
    at      0x08014f66
    beq     group_done
    ldr_lit r1, 0x08014fd4          @ tail word 5
    movs    r0, #9
    strh    r0, [r1, #0]
    movs    r0, #10
    strh    r0, [r1, #2]
    ldr_lit r2, 0x08014fd8          @ tail word 6
    ldr     r0, [r2, #0]
    mvns    r0, r0
    str     r0, [r2, #0]
    at      0x08014f7a
group_done:
    ldr_lit r1, 0x08014fdc          @ tail word 7
    movs    r0, #11
    str     r0, [r1, #0]
    ldr     r3, [r1, #0]            @ tail word 7 as it reads back
    ldr_lit r1, 0x08014fe0          @ tail word 8
    movs    r0, #12
    strh    r0, [r1, #0]            @ its low half
    ldr     r2, [r1, #0]
    ands    r2, r3
    str     r2, [r1, #4]            @ tail word 9: tail words 8 AND 7
    ldr_lit r1, 0x08014fe4          @ tail word 9
    movs    r0, #13
    strb    r0, [r1, #0]            @ its low byte
    ldr     r3, [r1, #0]            @ tail word 9 as it reads back
    ldr_lit r1, 0x08014fe8          @ tail word 10
    movs    r0, #14
    str     r0, [r1, #0]
    ldr     r2, [r1, #0]
    negs    r2, r2
    strh    r2, [r1, #2]
    ldr_lit r1, 0x08014fec          @ tail word 11
    adds    r0, r3, #0
    strh    r0, [r1, #0]            @ its low half: tail word 9's
    ldr     r2, [r1, #0]            @ tail word 11 as it reads back
    ldr_lit r1, 0x08014ff0          @ tail word 12
    movs    r0, #16
    mov     r3, sp
    adds    r0, r2, #0
    lsls    r0, r0, #2
    adds    r3, r0, #0
    strb    r3, [r1, #0]            @ its low byte: 4 x tail word 11
    add     sp, #4
    pop     {r4}
    pop     {r0}
    at      0x08014fbe
    bx      r0
    at      0x08014fc0
    .word   0x02020fac              @ switch word
    .word   0x02020fb0              @ tail word 1
    .word   0x02020fb4              @ tail word 2
    .word   0x02020fb8              @ tail word 3
    .word   0x02020fbc              @ tail word 4
    .word   0x02020fc0              @ tail word 5
    .word   0x02020fc4              @ tail word 6
    .word   0x02020fc8              @ tail word 7
    .word   0x02020fcc              @ tail word 8
    .word   0x02020fd0              @ tail word 9
    .word   0x02020fd4              @ tail word 10
    .word   0x02020fd8              @ tail word 11
    .word   0x02020fdc              @ tail word 12

    ends_at 0x08014ff4
