@ Halfword DMA transfer for the serial EEPROM: copies r2 halfwords (r2 cut to
@ 16 bits) from r0 to r1 with DMA channel 3, with interrupts masked.
@
@ IME is saved and cleared, the EEPROM wait state of the EEPROM description
@ record (halfword at +6; the record's address is the word that the pool's
@ fourth word points to) is merged into WAITCNT, then DMA3SAD, DMA3DAD and
@ DMA3CNT (r2 | 0x80000000: enable, 16-bit units, immediate) are written. When
@ DMA3CNT_H still reads busy (bit 15), the routine polls it until it is clear.
@ IME is put back. The callers stream the EEPROM's command bits to and from
@ 0x0D000000 this way; any other source and destination are copied too.
@ Out: nothing; r1-r3 cleared, r4-r6 kept.

    .include "replica.inc"
    routine fn_08018aa4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, lr}
    lsls    r2, r2, #16             @ the count is a halfword
    lsrs    r2, r2, #16
    at      0x08018aaa
    ldr     r4, [pc, #88]           @ IME (the pool word at 0x08018b04)
    ldrh    r5, [r4, #0]            @ save IME
    movs    r3, #0
    strh    r3, [r4, #0]            @ no interrupts during the transfer

    @ WAITCNT := (WAITCNT AND mask) OR the record's wait state.
    ldr_lit r4, 0x08018b08          @ WAITCNT
    ldrh    r3, [r4, #0]
    ldr_lit r6, 0x08018b0c          @ keeps everything but the EEPROM wait state
    ands    r3, r6
    ldr_lit r6, 0x08018b10          @ where the record's address is kept
    ldr     r6, [r6, #0]            @ the EEPROM description record
    ldrh    r6, [r6, #6]            @ its wait state
    orrs    r3, r6
    strh    r3, [r4, #0]

    @ Source and destination: halfword units, bit 0 means nothing.
    lsrs    r0, r0, #1
    lsls    r0, r0, #1
    lsrs    r1, r1, #1
    lsls    r1, r1, #1
    ldr_lit r4, 0x08018b14          @ DMA3SAD
    str     r0, [r4, #0]
    ldr_lit r4, 0x08018b18          @ DMA3DAD
    str     r1, [r4, #0]
    movs    r3, #1
    lsls    r3, r3, #31             @ enable
    orrs    r2, r3
    ldr_lit r4, 0x08018b1c          @ DMA3CNT
    str     r2, [r4, #0]            @ the transfer runs

    @ Still busy? Then wait until DMA3CNT_H reads idle.
    adds    r4, #2                  @ DMA3CNT_H
    ldrh    r3, [r4, #0]
    movs    r6, #128
    lsls    r6, r6, #8              @ bit 15: enable/busy
    ands    r3, r6
    beq     done
    ldr_lit r4, 0x08018b20          @ DMA3CNT_H, polled
poll:
    ldrh    r3, [r4, #0]
    ands    r3, r6
    bne     poll
done:
    ldr_lit r4, 0x08018b04          @ IME again
    strh    r5, [r4, #0]            @ interrupts as they were
    movs    r1, #0                  @ no result
    movs    r2, #0
    movs    r3, #0
    pop     {r4, r5, r6}
    pop     {r0}
    at      0x08018b00
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08018b04
    .word   0x04000208              @ IME
    .word   0x04000204              @ WAITCNT
    .word   0x0000fffc              @ WAITCNT mask
    .word   s14_eeprom_record_pointer@ the word that holds the record's address
    .word   0x040000d4              @ DMA3SAD
    .word   0x040000d8              @ DMA3DAD
    .word   0x040000dc              @ DMA3CNT
    .word   0x040000de              @ DMA3CNT_H

    ends_at 0x08018b24
