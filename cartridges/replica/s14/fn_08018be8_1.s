@ Serial EEPROM write of one 64-bit block, then a timed wait for the chip.
@
@ In: r0 the block number (cut to 16 bits), r1 the four halfwords to write,
@ r2 a flag (cut to 8 bits): 0 returns as soon as the chip reports ready.
@ Numbers not below the record's block count return the pool word at once.
@ Otherwise the routine builds on its 176-byte frame the write request, one bit
@ per halfword: 1, 0, the number's low n bits (most significant first), the 64
@ bits of the halfwords at r1 + 6, r1 + 4, r1 + 2, r1 + 0 (each most significant
@ first) and a final 0, and sends its n + 67 halfwords to the port 0x0D000000.
@ The wait: the frame keeps the last VCOUNT, a time count (lines passed, with
@ the wrap at 228) and a ready count. While nothing was counted, every pass (and
@ one test before the first) reads bit 0 of the port: set returns 0 at once for
@ a zero flag, else it is counted. Once the time count exceeds 136 the routine
@ returns 0 when the bit was counted or reads set now, else the pool word.
@ Out: r0 as above; r4-r7 kept.

    .include "replica.inc"
    routine fn_08018be8_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    sub     sp, #176                @ the bit stream and the wait counts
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

    @ The flag and the block number wait in the frame while the stream is
    @ built: header 1, 0, then the number's low n bits, from the last slot down.
    add     r0, sp, #172
    strh    r5, [r0, #0]            @ the flag
    strh    r6, [r0, #2]            @ the block number
    mov     r4, sp
    movs    r0, #1
    strh    r0, [r4, #0]
    movs    r0, #0
    strh    r0, [r4, #2]
    ldr_lit r3, 0x08018c4c          @ where the record's address is kept
    ldr     r3, [r3, #0]
    ldrb    r3, [r3, #8]            @ n
    cmp     r3, #0
    bne     number_slot
    movs    r3, #1                  @ at least one address bit
number_slot:
    lsls    r2, r3, #1
    adds    r2, r4, r2
    adds    r2, #2                  @ slot n + 1
    adds    r0, r6, #0
    movs    r5, #0                  @ bits stored
number_bit:
    movs    r1, #1
    ands    r1, r0
    strh    r1, [r2, #0]
    lsrs    r0, r0, #1
    subs    r2, #2
    adds    r5, #1
    cmp     r5, r3
    bcc     number_bit
    add     r0, sp, #160
    add     r1, sp, #172
    ldrh    r5, [r1, #0]            @ the flag again
    ldr_lit r3, 0x08018c4c          @ where the record's address is kept
    at      0x08018c4a
    b       data_bits
    at      0x08018c4c
    .word   s14_eeprom_record_pointer@ the word that holds the record's address
data_bits:

    @ The 64 data bits from slot n + 2 on, then the final 0.
    ldr     r3, [r3, #0]
    ldrb    r3, [r3, #8]
    cmp     r3, #0
    bne     data_slot
    movs    r3, #1
data_slot:
    adds    r6, r3, #0              @ r6 = n
    adds    r2, r3, #2
    lsls    r2, r2, #1
    adds    r2, r4, r2              @ r2 = slot n + 2
    adds    r1, r7, #6              @ the halfword at r1 + 6 goes first
    movs    r3, #0                  @ halfwords done
data_half:
    ldrh    r0, [r1, #0]
    lsls    r0, r0, #16             @ its top bit at bit 31
    movs    r7, #0                  @ bits done
data_bit:
    lsrs    r4, r0, #31
    strh    r4, [r2, #0]
    lsls    r0, r0, #1
    adds    r2, #2
    adds    r7, #1
    cmp     r7, #15
    bls     data_bit
    subs    r1, #2
    adds    r3, #1
    cmp     r3, #3
    bls     data_half
    movs    r0, #0
    strh    r0, [r2, #0]            @ the final 0

    @ The wait counts' slots are not in use yet: scratch for a moment.
    add     r4, sp, #164
    ldrh    r0, [r4, #0]
    ldr     r1, [r4, #4]
    lsrs    r2, r3, #11
    strh    r3, [r4, #6]
    movs    r0, #151
    add     r1, sp, #168
    strb    r2, [r4, #2]
    mov     r3, r8
    ldrh    r0, [r4, #0]

    @ Send n + 67 halfwords.
    mov     r0, sp
    movs    r1, #208
    lsls    r1, r1, #20             @ 0x0D000000, the EEPROM port
    movs    r2, #67
    adds    r2, r2, r6
    bl      0x08018aa4              @ DMA transfer

    @ Wait set-up. The counts live at sp + 164: last VCOUNT (+0), ready count
    @ (+2), time count (+4), the parked flag (+8).
    movs    r6, #208
    lsls    r6, r6, #20             @ r6 = the port
    add     r7, sp, #164            @ r7 = the counts
    movs    r0, #0
    str     r0, [r7, #4]            @ time count
    strh    r0, [r7, #2]            @ ready count
    ldr_lit r0, 0x08018cd4          @ VCOUNT
    ldrh    r0, [r0, #0]
    strh    r0, [r7, #0]            @ last VCOUNT
    ldr_lit r4, 0x08018cd4          @ VCOUNT, kept in r4
    ldr_lit r3, 0x08018cd0          @ lines per frame
port:
    ldrh    r0, [r6, #0]
    movs    r1, #1
    ands    r0, r1
    beq     tick                    @ not ready yet
    ldrh    r0, [r7, #8]            @ the flag
    cmp     r0, #0
    bne     count                   @ ready: count it and keep waiting
    movs    r0, #0                  @ ready and no wait asked for
    at      0x08018cce
    b       done
    at      0x08018cd0
    .word   0x000000e4              @ lines per frame
    .word   0x04000006              @ VCOUNT
count:
    ldrh    r0, [r7, #2]
    adds    r0, #1
    strh    r0, [r7, #2]
tick:
    add     r1, sp, #160            @ the sent stream is free space now
    ldrh    r2, [r1, #2]
    lsls    r2, r2, #1
    strh    r2, [r1, #2]
    ldrh    r0, [r4, #0]            @ VCOUNT now
    ldrh    r2, [r7, #0]            @ VCOUNT before
    strh    r0, [r7, #0]
    cmp     r2, r0
    bls     no_wrap
    adds    r0, r0, r3              @ a new frame began
no_wrap:
    subs    r0, r0, r2              @ lines passed
    ldr     r2, [r7, #4]
    adds    r2, r2, r0
    str     r2, [r7, #4]
    cmp     r2, #136
    bls     still

    @ Time is up: 0 when the chip was seen ready or is ready now.
    ldrh    r0, [r7, #2]
    cmp     r0, #0
    bne     ready
    ldrh    r0, [r6, #0]
    movs    r1, #1
    ands    r0, r1
    bne     ready
    ldr_lit r0, 0x08018d10          @ the result for a time-out
    at      0x08018d0e
    b       done
    at      0x08018d10
    .word   0x0000ffff              @ result: the chip never got ready
still:
    ldrh    r0, [r7, #2]
    cmp     r0, #0
    beq     port                    @ nothing counted: test the port again
    bne     tick
ready:
    movs    r0, #0

    @ Leave the sent stream scrambled behind (no effect on the result).
    mov     r1, sp
    ldrb    r3, [r1, #20]
    adds    r2, r3, r2
    strh    r3, [r1, #28]
    cmp     r2, #25
    ldrb    r3, [r1, #12]
    cmn     r2, r3
    add     r3, sp, #0
    mov     r12, r2
    ldrb    r3, [r1, #28]
    asrs    r2, r3, #30
    strh    r3, [r1, #12]
    cmp     r2, #121
    ldrb    r3, [r1, #20]
    add     r2, sp, #8
    mov     r3, r11
    add     r2, sp, #0
done:
    add     sp, #176
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x08018d46
    bx      r1

    ends_at 0x08018d48
