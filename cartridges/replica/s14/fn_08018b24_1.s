@ Serial EEPROM read of one 64-bit block.
@
@ In: r0 the block number (cut to 16 bits), r1 where the four halfwords go.
@ Numbers not below the record's block count (halfword at +4 of the EEPROM
@ description record) return the pool word at once, with no port access.
@ Otherwise the routine builds on its 136-byte frame the read request, one bit
@ per halfword: 1, 1, then the number's low n bits (n = the record's byte at
@ +8), most significant first; it sends n + 3 halfwords to the port 0x0D000000
@ (the last one is whatever the frame held there), reads 68 halfwords back into
@ the frame and packs bit 0 of the last 64 of them, most significant first, into
@ four halfwords stored at r1 + 6, r1 + 4, r1 + 2 and r1 + 0.
@ Out: r0 = 0 (or the pool word); r4-r7 kept.

    .include "replica.inc"
    routine fn_08018b24_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    sub     sp, #136                @ the bit stream, one halfword per bit
    lsls    r0, r0, #16
    lsrs    r6, r0, #16             @ r6 = block number
    adds    r7, r1, #0              @ r7 = where the block goes
    ldr_lit r3, 0x08018b3c          @ where the record's address is kept
    ldr     r3, [r3, #0]
    ldrh    r3, [r3, #4]            @ the number of blocks
    cmp     r6, r3
    bcc     in_range
    ldr_lit r0, 0x08018b40          @ the result for a block number out of range
    b       done
    at      0x08018b3c
    .word   s14_eeprom_record_pointer@ the word that holds the record's address
    .word   0x000080ff              @ result: block number out of range
in_range:

    @ Request: 1, 1, then the n address bits, most significant first. The
    @ bits are taken from the low end and stored from the last slot down; n is
    @ read from the record on every pass.
    mov     r4, sp                  @ r4 = the stream
    movs    r0, #1
    strh    r0, [r4, #0]
    strh    r0, [r4, #2]
    ldr_lit r5, 0x08018bd0          @ where the record's address is kept
    ldr     r3, [r5, #0]
    ldrb    r1, [r3, #8]            @ n, the address bits
    adds    r3, r1, #1
    lsls    r3, r3, #1
    adds    r2, r4, r3              @ the slot of the last address bit
    adds    r0, r6, #0
    movs    r3, #0                  @ bits stored
request:
    movs    r1, #1
    ands    r1, r0
    strh    r1, [r2, #0]
    lsrs    r0, r0, #1
    subs    r2, #2
    adds    r3, #1
    lsls    r3, r3, #24             @ a byte counter
    lsrs    r3, r3, #24
    ldr     r1, [r5, #0]
    ldrb    r1, [r1, #8]
    cmp     r3, r1
    bcc     request

    @ Send the request (n + 3 halfwords; never more than the frame holds),
    @ then read 68 halfwords back into the frame.
    ldr_lit r2, 0x08018bd0          @ where the record's address is kept
    ldr     r2, [r2, #0]
    ldrb    r1, [r2, #8]
    adds    r2, r1, #3
    cmp     r2, #68
    bcs     read
    mov     r0, sp
    movs    r1, #208
    lsls    r1, r1, #20             @ 0x0D000000, the EEPROM port
    bl      0x08018aa4              @ DMA transfer
read:
    movs    r0, #208
    lsls    r0, r0, #20
    mov     r1, sp
    movs    r2, #68
    bl      0x08018aa4              @ DMA transfer

    @ Pack bit 0 of halfwords 4-67: four values of 16 bits, most significant
    @ bit first, stored from r1 + 6 down to r1 + 0.
    add     r4, sp, #8              @ skip the four leading bits
    adds    r7, #6
    movs    r3, #0
value:
    subs    r0, r0, r0
    subs    r2, r2, r2
bit:
    lsls    r0, r0, #1
    ldrh    r1, [r4, #0]
    movs    r5, #1
    ands    r1, r5
    orrs    r0, r1
    adds    r4, #2
    adds    r2, #1
    lsls    r2, r2, #24
    lsrs    r2, r2, #24
    cmp     r2, #15
    bls     bit
    strh    r0, [r7, #0]
    subs    r7, #2
    adds    r3, #1
    lsls    r3, r3, #24
    lsrs    r3, r3, #24
    cmp     r3, #3
    bls     value
    subs    r0, r0, r0              @ read done
done:
    add     sp, #136
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x08018bcc
    bx      r1
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08018bd0
    .word   s14_eeprom_record_pointer@ the word that holds the record's address

    ends_at 0x08018bd4
