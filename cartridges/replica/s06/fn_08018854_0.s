@ DMA code loader: ten block copies with DMA channel 3, straight through.
@
@ Transfers 1-4 take a source start, a source end and a destination from the
@ literal pool and copy (end - start) / 4 words, truncated toward zero;
@ transfers 5-10 take a source and a destination and copy fixed counts (437,
@ 100, 1125, 64, 192 and 425 words). Every DMA3CNT word enables an immediate
@ 32-bit transfer with incrementing addresses and no interrupt; DMA3CNT is
@ read back after each one. The frame is the standard one with a frame
@ pointer. Out: r0 = DMA3CNT after transfer 6, r1 = DMA3CNT after transfer 10,
@ r2 = 0x040000d4, r3 = 0x840001a9, r12 = sp at entry.
@
@ The pool's sources and destinations are ours: the sources are cartridge
@ bytes, the destinations lie in this set's scratch area (0x02001000 up).

    .include "replica.inc"
    routine fn_08018854_0

    mov     r12, sp
    stmdb   sp!, {r11, r12, lr, pc}

    ldr_lit r0, 0x080189f4          @ transfer 1: source
    mov     r2, #0xd4
    ldr_lit r3, 0x080189f8          @ transfer 1: source end
    add     r2, r2, #0x04000000     @ r2 = DMA3SAD
    ldr_lit r1, 0x080189fc          @ transfer 1: destination
    rsb     r3, r0, r3
    cmp     r3, #0
    str     r0, [r2]                @ DMA3SAD
    at      0x0801887c
    addlt   r3, r3, #3              @ divide by 4 toward zero
    str     r1, [r2, #4]            @ DMA3DAD
    mov     r3, r3, asr #2
    ldr_lit r0, 0x08018a00          @ transfer 2: source
    orr     r3, r3, #0x84000000
    at      0x08018890
    str     r3, [r2, #8]            @ DMA3CNT: the copy runs here
    ldr     r1, [r2, #8]            @ DMA3CNT back (transfer 1)
    ldr_lit r3, 0x08018a04          @ transfer 2: source end
    ldr_lit r1, 0x08018a08          @ transfer 2: destination
    rsb     r3, r0, r3
    cmp     r3, #0
    str     r0, [r2]                @ DMA3SAD
    addlt   r3, r3, #3              @ divide by 4 toward zero
    str     r1, [r2, #4]            @ DMA3DAD
    mov     r3, r3, asr #2
    ldr_lit r0, 0x08018a0c          @ transfer 3: source
    orr     r3, r3, #0x84000000
    str     r3, [r2, #8]            @ DMA3CNT: the copy runs here
    ldr     r1, [r2, #8]            @ DMA3CNT back (transfer 2)
    ldr_lit r3, 0x08018a10          @ transfer 3: source end
    ldr_lit r1, 0x08018a14          @ transfer 3: destination
    rsb     r3, r0, r3
    cmp     r3, #0
    str     r0, [r2]                @ DMA3SAD
    addlt   r3, r3, #3              @ divide by 4 toward zero
    str     r1, [r2, #4]            @ DMA3DAD
    mov     r3, r3, asr #2
    ldr_lit r0, 0x08018a18          @ transfer 4: source
    orr     r3, r3, #0x84000000
    str     r3, [r2, #8]            @ DMA3CNT: the copy runs here
    ldr     r1, [r2, #8]            @ DMA3CNT back (transfer 3)
    ldr_lit r3, 0x08018a1c          @ transfer 4: source end
    ldr_lit r1, 0x08018a20          @ transfer 4: destination
    rsb     r3, r0, r3
    cmp     r3, #0
    str     r0, [r2]                @ DMA3SAD
    addlt   r3, r3, #3              @ divide by 4 toward zero
    str     r1, [r2, #4]            @ DMA3DAD
    mov     r3, r3, asr #2
    orr     r3, r3, #0x84000000
    str     r3, [r2, #8]            @ DMA3CNT: the copy runs here
    ldr     r1, [r2, #8]            @ DMA3CNT back (transfer 4)
    ldr_lit r1, 0x08018a24          @ transfer 5: source
    str     r1, [r2]
    ldr_lit r3, 0x08018a28          @ transfer 5: destination
    str     r3, [r2, #4]
    mov     r3, #0x1b4
    add     r3, r3, #0x84000001
    str     r3, [r2, #8]
    ldr     r1, [r2, #8]            @ DMA3CNT back (transfer 5)
    ldr_lit r1, 0x08018a2c          @ transfer 6: source
    str     r1, [r2]
    ldr_lit r3, 0x08018a30          @ transfer 6: destination
    str     r3, [r2, #4]
    mov     r3, #0x64
    add     r3, r3, #0x84000000
    str     r3, [r2, #8]
    ldr     r0, [r2, #8]            @ DMA3CNT back (transfer 6)
    ldr_lit r1, 0x08018a34          @ transfer 7: source
    str     r1, [r2]
    ldr_lit r3, 0x08018a38          @ transfer 7: destination
    str     r3, [r2, #4]
    mov     r3, #0x460
    add     r3, r3, #0x80000005
    add     r3, r3, #0x04000000
    str     r3, [r2, #8]
    ldr     r1, [r2, #8]            @ DMA3CNT back (transfer 7)
    ldr_lit r1, 0x08018a3c          @ transfer 8: source
    str     r1, [r2]
    ldr_lit r3, 0x08018a40          @ transfer 8: destination
    str     r3, [r2, #4]
    mov     r3, #0x40
    add     r3, r3, #0x84000000
    str     r3, [r2, #8]
    ldr     r1, [r2, #8]            @ DMA3CNT back (transfer 8)
    ldr_lit r1, 0x08018a44          @ transfer 9: source
    str     r1, [r2]
    ldr_lit r3, 0x08018a48          @ transfer 9: destination
    str     r3, [r2, #4]
    mov     r3, #0xc0
    add     r3, r3, #0x84000000
    str     r3, [r2, #8]
    ldr     r1, [r2, #8]            @ DMA3CNT back (transfer 9)
    ldr_lit r1, 0x08018a4c          @ transfer 10: source
    str     r1, [r2]
    ldr_lit r3, 0x08018a50          @ transfer 10: destination
    str     r3, [r2, #4]
    mov     r3, #0x1a8
    add     r3, r3, #0x84000001
    str     r3, [r2, #8]
    ldr     r1, [r2, #8]            @ DMA3CNT back (transfer 10)
    sub     r11, r12, #4
    at      0x080189ec
    ldmdb   r11, {r11, sp, lr}
    bx      lr

@ Literal pool: transfers 1-4 (source, source end, destination), then
@ transfers 5-10 (source, destination).
    at      0x080189f4
    .word   0x08000000, 0x08000040, 0x02003600 @ transfer 1: 64 bytes
    .word   0x080000c0, 0x080001c3, 0x02003640 @ transfer 2: 0x103 bytes, 0x40 words
    .word   0x08018854, 0x08018a54, 0x02003740 @ transfer 3: this routine and its pool
    .word   0x08000218, 0x080002cc, 0x02003940 @ transfer 4: the division routines
    .word   0x08000000, 0x02001000             @ transfer 5: 437 words
    .word   0x08000800, 0x020016d4             @ transfer 6: 100 words
    .word   0x08001000, 0x02001864             @ transfer 7: 1125 words
    .word   0x08002000, 0x020029f8             @ transfer 8: 64 words
    .word   0x08003000, 0x02002af8             @ transfer 9: 192 words
    .word   0x08004000, 0x02002df8             @ transfer 10: 425 words

    ends_at 0x08018a54
