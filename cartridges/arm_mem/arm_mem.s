@ ARM loads, stores and block transfers: indexing, write-back, bytes and halfwords, misaligned words, r15, LDM/STM forms, SWP.
    .include "kit.inc"
    .equ    BUF, 0x02001000
    .text
    .arm
    .global main
main:
    stmfd   sp!, {r4-r11, lr}

@ 1xx: word and byte transfers, indexing and write-back.
    ldr     r0, =BUF
    ldr     r1, =0x11223344
    str     r1, [r0, #4]
    ldr     r2, [r0, #4]
    CHECK   100, r2, 0x11223344
    CHECK   101, r0, BUF
    ldr     r2, [r0, #4]!
    CHECK   102, r0, BUF + 4
    ldr     r2, [r0], #-4
    CHECK   103, r0, BUF
    CHECK   104, r2, 0x11223344
    ldr     r2, [r0, #-4]!
    CHECK   105, r0, BUF - 4
    str     r1, [r0], #8            @ post-index store
    CHECK   106, r0, BUF + 4
    ldr     r2, =BUF - 4
    ldr     r2, [r2]
    CHECK   107, r2, 0x11223344
    ldr     r0, =BUF
    mov     r3, #1
    ldr     r2, [r0, r3, lsl #2]    @ register offset, shifted
    CHECK   108, r2, 0x11223344
    add     r4, r0, #8
    ldr     r2, [r4, -r3, lsl #3]!
    CHECK   109, r4, BUF
    ldr     r1, =0x44332211
    str     r1, [r0]
    ldrb    r2, [r0, #3]
    CHECK   110, r2, 0x44
    mov     r3, #0x80000000
    ldrb    r2, [r0, r3, asr #32]   @ offset -1 (ASR #32 of a negative value)
    CHECK   111, r2, 0x11
    mov     r3, #2
    ldrb    r2, [r0, r3, lsr #32]   @ LSR #32 gives offset 0
    CHECK   112, r2, 0x11
    ldr     r5, =0xfedcba98
    strb    r5, [r0, #1]
    ldr     r2, [r0]
    CHECK   113, r2, 0x44339811
    mov     r4, r0
    .word   0xe4d44001              @ ldrb r4, [r4], #1: Rn = Rd, the loaded byte wins
    CHECK   114, r4, 0x11
    mov     r4, r0
    .word   0xe4844004              @ str r4, [r4], #4: stores the old base, then writes back
    CHECK   115, r4, BUF + 4
    ldr     r2, [r0]
    CHECK   116, r2, BUF

@ 2xx: misaligned words.
    ldr     r1, =0x44332211
    str     r1, [r0]
    ldr     r2, [r0, #1]
    CHECK   200, r2, 0x11443322
    ldr     r2, [r0, #2]
    CHECK   201, r2, 0x22114433
    ldr     r2, [r0, #3]
    CHECK   202, r2, 0x33221144
    ldr     r1, =0xcafef00d
    str     r1, [r0, #6]            @ the store rounds the address down
    ldr     r2, [r0, #4]
    CHECK   203, r2, 0xcafef00d

@ 3xx: halfwords and signed loads.
    ldr     r1, =0x8344a5b6
    str     r1, [r0]
    ldrh    r2, [r0]
    CHECK   300, r2, 0xa5b6
    ldrh    r2, [r0, #2]
    CHECK   301, r2, 0x8344
    ldrsh   r2, [r0, #2]
    CHECK   302, r2, 0xffff8344
    ldrsb   r2, [r0, #1]
    CHECK   303, r2, 0xffffffa5
    ldrsb   r2, [r0, #2]
    CHECK   304, r2, 0x44
    ldrsh   r2, [r0, #3]            @ odd address: the sign-extended byte
    CHECK   305, r2, 0xffffff83
    ldrh    r2, [r0, #1]            @ odd address: the two bytes swapped
    CHECK   306, r2, 0xb6a5
    ldr     r5, =0x12345678
    strh    r5, [r0, #2]
    ldr     r2, [r0]
    CHECK   307, r2, 0x5678a5b6
    mov     r4, r0
    strh    r5, [r4], #6            @ post-index
    CHECK   308, r4, BUF + 6
    mov     r3, #2
    ldrh    r2, [r0, r3]!           @ register offset, write-back
    CHECK   309, r0, BUF + 2
    CHECK   310, r2, 0x5678
    ldrh    r2, [r0, -r3]
    CHECK   311, r2, 0x5678
    .word   0xe17000b2              @ ldrh r0, [r0, #-2]!: Rn = Rd, the updated base wins
    CHECK   312, r0, BUF
hpc: .word  0xe1c0f0b0              @ strh pc, [r0]: stores PC + 8
    ldrh    r2, [r0]
    ldr     r3, =hpc + 8
    mov     r3, r3, lsl #16
    sub     r2, r2, r3, lsr #16
    CHECK   313, r2, 0
    ldrh    r2, [r0, #2]
    CHECK   314, r2, 0x5678

@ 4xx: r15 in word transfers.
spc: str    pc, [r0]                @ stores PC + 12
    ldr     r2, [r0]
    CHECK   400, r2, spc + 12
    ldr     r1, =lpc1 + 1
    str     r1, [r0]
    mov     r5, #0
    ldr     pc, [r0]                @ stays ARM, bits 0-1 cleared
    mov     r5, #1
lpc1: CHECK 401, r5, 0
lpc2: ldr   r2, [pc, #-8]           @ loads itself: the base is PC + 8
    ldr     r3, lpc2
    sub     r2, r2, r3
    CHECK   402, r2, 0

@ 5xx: block transfers.
    ldr     r0, =BUF
    mov     r1, #1
    mov     r2, #2
    mov     r3, #3
    mov     r4, #4
    stmia   r0!, {r1-r4}
    CHECK   500, r0, BUF + 16
    ldmdb   r0!, {r5-r8}
    CHECK   501, r0, BUF
    CHECK   502, r5, 1
    CHECK   503, r8, 4
    add     r0, r0, #8
    stmib   r0, {r1, r2}            @ BUF+12, BUF+16
    stmda   r0, {r3, r4}            @ BUF+4, BUF+8
    ldmia   r0, {r5-r6}             @ BUF+8, BUF+12
    CHECK   504, r5, 4
    CHECK   505, r6, 1
    ldmda   r0!, {r5-r7}            @ BUF, BUF+4, BUF+8
    CHECK   506, r6, 3
    CHECK   507, r7, 4
    CHECK   508, r0, BUF - 4
    add     r0, r0, #4
    ldmib   r0, {r5, r6}            @ BUF+4, BUF+8
    CHECK   509, r6, 4
    mov     r4, r0
    .word   0xe8a40030              @ stmia r4!, {r4, r5}: base first in the list, its old value
    ldr     r2, [r0]
    CHECK   510, r2, BUF
    CHECK   511, r4, BUF + 8
    mov     r1, #0x77
    str     r1, [r0]
    mov     r4, r0
    .word   0xe8b40030              @ ldmia r4!, {r4, r5}: the loaded base wins over write-back
    CHECK   512, r4, 0x77
    add     r4, r0, #2
    ldmia   r4!, {r5, r6}           @ misaligned base: words from BUF
    CHECK   513, r5, 0x77
    CHECK   514, r4, BUF + 10
bpc: stmia  r0, {r1, pc}            @ PC + 12
    ldr     r2, [r0, #4]
    CHECK   515, r2, bpc + 12
    mov     r4, r0
epc: .word  0xe8a40000              @ stmia r4!, {}: stores PC + 12, base + 64
    CHECK   516, r4, BUF + 64
    ldr     r2, [r0]
    CHECK   517, r2, epc + 12
    ldr     r1, =blk1
    str     r1, [r0]
    mov     r4, r0
    mov     r5, #0
    .word   0xe8b40000              @ ldmia r4!, {}: loads PC, base + 64
    mov     r5, #1
blk1: CHECK 518, r5, 0
    CHECK   519, r4, BUF + 64
    mov     r1, #7
    ldr     r2, =blk2 + 1
    stmia   r0, {r1, r2}
    mov     r5, #0
    ldmia   r0, {r3, pc}            @ stays ARM, bits 0-1 cleared
    mov     r5, #1
blk2: CHECK 520, r5, 0
    CHECK   522, r3, 7
    ldr     r1, =blk3
    str     r1, [r0]
    mov     r5, #0
    ldmia   r0, {pc}
    mov     r5, #1
blk3: CHECK 521, r5, 0

@ 6xx: LDM with the saved status word, in IRQ mode (same mode, no swap).
    msr     cpsr_c, #0xd2
    ldr     r1, =0x60000092
    msr     spsr_fsxc, r1
    mov     r1, #0x55
    ldr     r2, =blk4
    stmdb   sp!, {r1, r2}
    msr     cpsr_f, #0
    mov     r3, #0
    ldmia   sp!, {r3, pc}^
    mov     r3, #0
blk4: mrs   r1, cpsr
    CHECK   600, r1, 0x60000092     @ F cleared with the flags
    CHECK   601, r3, 0x55
    mov     r4, sp
    msr     cpsr_c, #0x1f
    CHECK   602, r4, 0x03007fa0
    msr     cpsr_f, #0

@ 7xx: swaps.
    ldr     r0, =BUF
    ldr     r1, =0xaabbccdd
    str     r1, [r0]
    mov     r2, #0x42
    swp     r3, r2, [r0]
    CHECK   700, r3, 0xaabbccdd
    ldr     r4, [r0]
    CHECK   701, r4, 0x42
    mov     r2, #0x99
    swp     r2, r2, [r0]            @ Rd = Rm
    CHECK   702, r2, 0x42
    ldr     r4, [r0]
    CHECK   703, r4, 0x99
    ldr     r1, =0x11223344
    str     r1, [r0]
    add     r5, r0, #1
    mov     r2, #0xee
    swpb    r3, r2, [r5]
    CHECK   704, r3, 0x33
    ldr     r4, [r0]
    CHECK   705, r4, 0x1122ee44

    ldmfd   sp!, {r4-r11, lr}
    bx      lr
    .pool
