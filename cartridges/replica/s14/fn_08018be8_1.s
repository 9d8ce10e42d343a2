@ Serial EEPROM write of one 64-bit block, then a timed wait for the chip.
@
@ In: r0 the block number (cut to 16 bits), r1 the four halfwords to write,
@ r2 a flag (cut to 8 bits): 0 returns as soon as the chip reports ready.
@ Numbers not below the record's block count return the pool word at once.
@ Otherwise the routine keeps its variables in the first 12 bytes of its
@ 176-byte frame and reads each of them from there where it uses it: the last
@ VCOUNT (+0), the flag (+2), the time count (+4), the ready count (+8), the
@ number (+10); while the request is built, +0 holds n and +8 and +4 the
@ counts of the loops. The request follows from sp + 12 (room for n up to
@ 15; the record's chip takes 14), one bit per
@ halfword: 1, 0, the number's low n bits (most significant first), the 64
@ bits of the halfwords at r1 + 6, r1 + 4, r1 + 2, r1 + 0 (each read as two
@ bytes, most significant bit first) and a final 0; its n + 67 halfwords go to
@ the port 0x0D000000. The wait: a time count (lines passed, with the wrap at
@ 228) and a ready count. While nothing was counted, every pass (and one test
@ before the first) reads bit 0 of the port: set returns 0 at once for a zero
@ flag, else it is counted. Once the time count exceeds 136 the routine
@ returns 0 when the bit was counted or reads set now, else the pool word.
@ Out: r0 as above; r4-r7 kept.

    .include "replica.inc"
    routine fn_08018be8_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    sub     sp, #176                @ variables, then the bit stream
    lsls    r0, r0, #16
    lsrs    r6, r0, #16             @ r6 = block number
    adds    r7, r1, #0              @ r7 = the data
    lsls    r2, r2, #24
    lsrs    r5, r2, #24             @ r5 = the flag
    ldr_lit r3, 0x08018c04          @ where the record's address is kept
    ldr     r3, [r3, #0]
    ldrh    r3, [r3, #4]            @ the number of blocks
    cmp     r6, r3
    bcc     in_range
    ldr_lit r0, 0x08018c08          @ the result for a block number out of range
    at      0x08018c02
    b       done
    at      0x08018c04
    .word   s14_eeprom_record_pointer@ the word that holds the record's address
    .word   0x000080ff              @ result: block number out of range
in_range:

    @ The flag and the number to the frame; the header 1, 0; the number's low
    @ n bits from slot n + 1 down, counted in +2.
    mov     r4, sp                  @ r4 = the variables
    strb    r5, [r4, #2]            @ the flag
    strh    r6, [r4, #10]           @ the number
    add     r3, sp, #12             @ the stream
    movs    r0, #1
    strh    r0, [r3, #0]
    movs    r0, #0
    strh    r0, [r3, #2]
    strh    r0, [r4, #8]            @ bits stored
    ldr_lit r2, 0x08018c4c          @ where the record's address is kept
    ldr     r2, [r2, #0]
    ldrb    r2, [r2, #8]            @ n
    cmp     r2, #0
    bne     number_slot
    movs    r2, #1                  @ at least one address bit
number_slot:
    add     r3, sp, #12
    lsls    r1, r2, #1
    adds    r1, r3, r1
    adds    r1, #2                  @ slot n + 1
    ldrh    r0, [r4, #10]           @ the number
number_bit:
    movs    r3, #1
    ands    r3, r0
    strh    r3, [r1, #0]
    lsrs    r0, r0, #1
    subs    r1, #2
    ldrh    r5, [r4, #8]
    adds    r5, #1
    strh    r5, [r4, #8]
    cmp     r5, r2
    bcc     number_bit
    ldr_lit r3, 0x08018c4c          @ where the record's address is kept
    at      0x08018c4a
    b       data_bits
    at      0x08018c4c
    .word   s14_eeprom_record_pointer@ the word that holds the record's address
data_bits:

    @ The 64 data bits from slot n + 2 on, then the final 0: n in +0, the
    @ halfwords done in +2, the bits done in +4.
    mov     r4, sp
    ldr     r3, [r3, #0]
    ldrb    r3, [r3, #8]
    cmp     r3, #0
    bne     data_slot
    movs    r3, #1
data_slot:
    strh    r3, [r4, #0]            @ n
    lsls    r2, r3, #1
    adds    r2, #4
    add     r1, sp, #12
    adds    r2, r1, r2              @ r2 = slot n + 2
    adds    r1, r7, #0              @ walks down from the data: the halfword
    movs    r0, #0                  @ at r1 + 6 goes first
    strh    r0, [r4, #8]            @ halfwords done
data_half:
    ldrb    r0, [r1, #7]
    lsls    r0, r0, #24             @ its high byte at bits 24-31
    ldrb    r5, [r1, #6]
    lsls    r5, r5, #16
    orrs    r0, r5                  @ its top bit at bit 31
    movs    r7, #0
    strh    r7, [r4, #4]            @ bits done
data_bit:
    lsrs    r5, r0, #31
    strh    r5, [r2, #0]
    lsls    r0, r0, #1
    adds    r2, #2
    ldrh    r7, [r4, #4]
    adds    r7, #1
    lsls    r7, r7, #16             @ 16 bits
    lsrs    r7, r7, #16
    strh    r7, [r4, #4]
    cmp     r7, #15
    bls     data_bit
    subs    r1, #2
    ldrh    r3, [r4, #8]
    adds    r3, #1
    lsls    r3, r3, #16             @ 16 bits
    lsrs    r3, r3, #16
    strh    r3, [r4, #8]
    cmp     r3, #3
    bls     data_half
    movs    r0, #0
    strh    r0, [r2, #0]            @ the final 0

    @ Send n + 67 halfwords.
    add     r0, sp, #12
    movs    r1, #208
    lsls    r1, r1, #20             @ 0x0D000000, the EEPROM port
    ldrb    r2, [r4, #0]            @ n
    adds    r2, #67
    lsls    r2, r2, #16             @ a 16-bit count
    lsrs    r2, r2, #16
    bl      0x08018aa4              @ DMA transfer

    @ Wait set-up: time and ready counts 0, the last VCOUNT.
    movs    r0, #0
    add     r1, sp, #4
    str     r0, [r1, #0]            @ time count
    movs    r0, #0
    add     r1, sp, #8
    strh    r0, [r1, #0]            @ ready count
    mov     r4, sp
    ldr_lit r0, 0x08018cd4          @ VCOUNT
    ldrh    r0, [r0, #0]
    strh    r0, [r4, #0]            @ last VCOUNT
    ldr_lit r5, 0x08018cd4          @ VCOUNT, kept in r5
    ldr_lit r3, 0x08018cd0          @ lines per frame
    at      0x08018cce
    b       port
    at      0x08018cd0
    .word   0x000000e4              @ lines per frame
    .word   0x04000006              @ VCOUNT
tick:
    ldrh    r0, [r5, #0]            @ VCOUNT now
    add     r1, sp, #0
    ldrh    r2, [r1, #0]            @ VCOUNT before
    strh    r0, [r1, #0]
    cmp     r2, r0
    bls     no_wrap
    adds    r0, r0, r3              @ a new frame began
no_wrap:
    subs    r0, r0, r2              @ lines passed
    add     r1, sp, #4
    ldr     r2, [r1, #0]
    adds    r2, r2, r0
    str     r2, [r1, #0]            @ time count
    ldr     r2, [r1, #0]
    cmp     r2, #136
    bls     still

    @ Time is up: 0 when the chip was seen ready or is ready now.
    mov     r1, sp
    ldrh    r0, [r1, #8]
    cmp     r0, #0
    bne     ready
    movs    r6, #208
    lsls    r6, r6, #20             @ the port
    ldrh    r0, [r6, #0]
    movs    r1, #1
    ands    r0, r1
    cmp     r0, #0
    bne     ready
    ldr_lit r0, 0x08018d10          @ the result for a time-out
    at      0x08018d0e
    b       done
    at      0x08018d10
    .word   0x0000ffff              @ result: the chip never got ready
count:
    add     r1, sp, #8
    ldrh    r0, [r1, #0]
    adds    r0, #1
    add     r1, sp, #8
    strh    r0, [r1, #0]            @ ready count (then the test below sends it on)
still:
    mov     r1, sp
    ldrh    r0, [r1, #8]
    cmp     r0, #0
    beq     port                    @ nothing counted: test the port again
    bne     tick
port:
    movs    r6, #208
    lsls    r6, r6, #20             @ the port
    ldrh    r0, [r6, #0]
    movs    r1, #1
    ands    r0, r1
    cmp     r0, #0
    beq     tick                    @ not ready yet
    mov     r1, sp
    ldrb    r0, [r1, #2]            @ the flag
    cmp     r0, #0
    bne     count                   @ ready: count it and keep waiting
ready:
    movs    r0, #0
done:
    add     sp, #176
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x08018d46
    bx      r1

    ends_at 0x08018d48
