@ The game's frame driver. Set-up: the routines of set 6 that wait, clear and
@ count run; the DMA code loader runs through the interworking stub at
@ 0x08018e84 (ARM code); the state block gets its words, two buffers of 16
@ words are cleared by counted loops. The main loop (at most two passes: a
@ pass that finds the pass count odd leaves) calls the frame routines, picks
@ one of two settings, lets fn_08002778_1 and fn_08005ef8_1 (calls through
@ pointers in guest memory) run, applies six flag-guarded updates and, when
@ their flags say so, runs the two groups of rectangle edits (fn_080085e0_1,
@ fn_080086c0_1 with r0 = the signed halfword at r8 + 2 less 16 and r1 = the
@ byte at r7 + 0x15 less 1, fn_08008780_1, fn_0800d2f4_1, fn_08008838_1),
@ the first after stepping the halfword at r8 + 2 up, the second down.

    .include "replica.inc"
    routine fn_0800b4d8_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8-r10; one word of frame
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #4
    at      0x0800b4e4
    bl      0x08015cbc

@ the state block (r6) and its first words
    ldr_lit r6, 0x0800b6c0          @ the state block
    ldr     r3, [r6, #64]
    str     r3, [r6, #64]
    ldr     r3, [r6, #84]
    str     r3, [r6, #84]
    ldr_lit r0, 0x0800b6c4
    str     r0, [r6, #0]
    ldr     r3, [r6, #104]
    str     r3, [r6, #104]
    ldr     r3, [r6, #124]
    str     r3, [r6, #124]
    ldr_lit r1, 0x0800b6c8
    str     r1, [r6, #4]
    ldr     r3, [r6, #80]
    ldr_lit r2, 0x0800b6cc
    str     r2, [r6, #8]
    str     r3, [r6, #80]
    ldr     r3, [r6, #100]
    str     r3, [r6, #100]
    ldr     r3, [r6, #120]
    ldr_lit r0, 0x0800b6d0
    str     r0, [r6, #12]
    str     r3, [r6, #120]
    ldr_lit r1, 0x0800b6d4
    str     r1, [r6, #16]
    ldr     r3, [r6, #76]
    str     r3, [r6, #76]
    ldr     r3, [r6, #96]
    ldr_lit r2, 0x0800b6d8
    str     r2, [r6, #20]
    str     r3, [r6, #96]
    ldr     r3, [r6, #116]
    str     r3, [r6, #116]

@ wait twice (fn_08015e20_1)
    bl      0x08015e20
    bl      0x08015e20

@ more of the state, then the DMA code loader (ARM code, through the
@ interworking stub; back in Thumb state at the next instruction)
    ldr     r3, [r6, #72]
    str     r3, [r6, #72]
    ldr     r3, [r6, #92]
    ldr_lit r4, 0x0800b6dc          @ r4: a mask, kept across the loader
    ldr_lit r1, 0x0800b6e0
    str     r1, [r6, #24]
    str     r3, [r6, #92]
    ldr     r3, [r6, #112]
    ldr_lit r2, 0x0800b6e4
    str     r2, [r6, #28]
    str     r3, [r6, #112]
    ldr     r3, [r6, #68]
    ldr_lit r0, 0x0800b6e8
    str     r0, [r6, #32]
    str     r3, [r6, #68]
    ldr     r3, [r6, #88]
    str     r3, [r6, #88]
    mov     r9, r3                  @ r9: the word at +88, kept across the loader (r9 is restored on return)
    at      0x0800b556
    bl      0x08018e84
    mov     r5, r9                  @ r5: a mix of that word, rebuilt after the call
    add     r5, r9
    mov     r12, r5
    add     r5, r12
    add     r5, r9
    mov     r12, r5
    add     r5, r12
    add     r5, r9
    mov     r12, r5
    add     r5, r12
    add     r5, r9
    mov     r2, r12                 @ r2: the mix at that point
    mov     r12, r5
    add     r5, r12
    ands    r5, r4                  @ under the mask, times the mix at that point
    muls    r5, r2
    bl      0x08015e20

@ clear the first buffer: 16 words
    ldr_lit r1, 0x0800b6ec          @ the first buffer
    movs    r0, #0
    movs    r2, #15
    ands    r5, r2
    muls    r5, r2
    at      0x0800b588
.Lclear1:
    str     r0, [r1, #0]
    adds    r1, #4
    subs    r2, #1
    bge     .Lclear1
    at      0x0800b590
    bl      0x08015e34

@ the settings words
    ldr_lit r0, 0x0800b6f0
    str     r0, [r6, #36]
    ands    r5, r0
    ldr_lit r1, 0x0800b6f4
    str     r1, [r6, #40]
    muls    r5, r1
    ldr_lit r2, 0x0800b6f8
    str     r2, [r6, #44]
    ldr_lit r0, 0x0800b6fc
    str     r0, [r6, #48]
    ldr_lit r1, 0x0800b700
    str     r1, [r6, #52]
    ldr_lit r2, 0x0800b704
    str     r2, [r6, #56]
    ldr_lit r0, 0x0800b708
    str     r0, [r6, #60]
    ldr_lit r1, 0x0800b70c
    str     r1, [r6, #0]
    bl      0x08015200

@ fill the second buffer with the pattern: 16 words
    ldr_lit r1, 0x0800b710          @ the second buffer
    movs    r2, #15
    ldr_lit r0, 0x0800b714          @ the pattern
    ands    r5, r2
    muls    r5, r2
    ands    r5, r2
    muls    r5, r2
    at      0x0800b5ca
.Lfill2:
    str     r0, [r1, #0]
    adds    r1, #4
    subs    r2, #1
    bge     .Lfill2
    at      0x0800b5d2
    bl      0x08005ee0

@ the rest of the state; the pass count (frame word) starts at 0
    ldr_lit r0, 0x0800b718
    movs    r3, #48
    ands    r5, r3                  @ the mix masked by 48
    ldr_lit r1, 0x0800b714
    str     r0, [r6, #4]
    str     r1, [r6, #8]
    movs    r0, #0
    str     r0, [sp, #0]
    movs    r3, #85
    muls    r5, r3                  @ times 85
    adds    r5, #1
    movs    r3, #11
    adds    r3, #8
    muls    r5, r3                  @ the mix times 19
    adds    r5, #15
    adds    r5, #22
    ldr_lit r0, 0x0800b71c
    str     r0, [r6, #12]
    adds    r5, #8
    adds    r5, #29
    movs    r3, #122
    adds    r5, #36
    ldr_lit r1, 0x0800b720
    str     r1, [r6, #16]
    movs    r3, #159
    adds    r5, #43
    movs    r3, #196
    ldr_lit r2, 0x0800b724
    ldr_lit r0, 0x0800b728
    str     r0, [r6, #20]
    ands    r5, r2                  @ the mix masked by the word just read
    movs    r3, #233
    adds    r5, #50
    ldr_lit r1, 0x0800b6c4
    ldr_lit r2, 0x0800b72c
    str     r2, [r6, #24]
    ldr_lit r0, 0x0800b6d8
    str     r0, [r6, #28]
    ldr_lit r1, 0x0800b730
    str     r1, [r6, #32]
    movs    r3, #14
    ldr_lit r2, 0x0800b734
    str     r2, [r6, #36]
    adds    r3, #57
    ands    r5, r3                  @ the mix masked by 71
    movs    r3, #51
    movs    r3, #88
    ldr_lit r0, 0x0800b738
    str     r0, [r6, #40]
    adds    r5, #64

@ the records of the rectangle edits: halfwords in r8, bytes in r7
    ldr_lit r0, 0x0800b73c          @ the halfword record
    mov     r8, r0
    adds    r5, #71                 @ r5: the record's first halfword (from the mix), kept across the frame calls for the two stores
    ldr_lit r7, 0x0800b740          @ the byte record
    movs    r3, #125
    at      0x0800b644
.Lframe:

@ one pass of the main loop: the frame routines
    bl      0x08015d78
    bl      0x08015e20

@ the pass's words into the state block
    ldr_lit r0, 0x0800b744
    str     r0, [r6, #32]
    ldr_lit r1, 0x0800b6d0
    str     r1, [r6, #36]
    ldr_lit r2, 0x0800b730
    str     r2, [r6, #40]
    strh    r5, [r7, #32]
    ldr_lit r0, 0x0800b748
    str     r0, [r6, #44]
    strh    r5, [r7, #42]
    ldrh    r3, [r7, #32]
    strh    r3, [r7, #52]
    ldrh    r3, [r7, #42]
    ldr_lit r1, 0x0800b74c
    str     r1, [r6, #48]
    strh    r3, [r7, #62]
    ldr_lit r2, 0x0800b750
    str     r2, [r6, #52]
    ldr_lit r0, 0x0800b754
    str     r0, [r6, #56]
    ldr_lit r1, 0x0800b758
    str     r1, [r6, #60]
    ldrh    r5, [r7, #52]
    bl      0x08015e34
    ldr_lit r0, 0x0800b6f0
    str     r0, [r6, #48]
    strh    r5, [r7, #40]
    ldr_lit r1, 0x0800b6f4
    str     r1, [r6, #52]
    ldrh    r3, [r7, #62]
    strh    r3, [r7, #50]
    ldr_lit r2, 0x0800b6f8
    str     r2, [r6, #56]
    ldr_lit r0, 0x0800b6fc
    str     r0, [r6, #60]
    ldr_lit r1, 0x0800b700
    str     r1, [r6, #0]
    ldr_lit r2, 0x0800b704
    str     r2, [r6, #4]
    ldr_lit r0, 0x0800b708
    str     r0, [r6, #8]
    ldr_lit r1, 0x0800b75c
    str     r1, [r6, #12]
    bl      0x08016264
    bl      0x08015200

@ the setting: the flag word picks one of two values for the state
    ldr_lit r0, 0x0800b70c          @ the flag word
    ldr     r1, [r0, #0]
    cmp     r1, #0
    at      0x0800b6b2
    bne     .Lother
    ldrh    r3, [r7, #40]
    strh    r3, [r7, #60]
    ldr_lit r1, 0x0800b760          @ the first setting
    str     r1, [r6, #4]
    at      0x0800b6bc
    b       .Lset
    .hword  0x0000                  @ alignment
    at      0x0800b6c0
    .word   0x02015a00              @ the state block
    .word   0x00000001              @ state
    .word   0x00000002              @ state
    .word   0x00000003              @ state
    .word   0x00000004              @ state
    .word   0x00000005              @ state
    .word   0x00000006              @ state
    .word   0x00000007              @ state
    .word   0x00000008              @ state
    .word   0x00000009              @ state
    .word   0x0000000a              @ state
    .word   0x02015a80              @ the first buffer
    .word   0x0000000b              @ state
    .word   0x0000000c              @ state
    .word   0x0000000d              @ state
    .word   0x0000000e              @ state
    .word   0x0000000f              @ state
    .word   0x00000010              @ state
    .word   0x00000011              @ state
    .word   0x02015a40              @ the flag word
    .word   0x02015ac0              @ the second buffer
    .word   0x55aa55aa              @ the pattern
    .word   0x00000012              @ state
    .word   0x00000013              @ state
    .word   0x00000014              @ state
    .word   0x00000015              @ state
    .word   0x00000016              @ state
    .word   0x00000017              @ state
    .word   0x00000018              @ state
    .word   0x00000019              @ state
    .word   0x0000001a              @ state
    .word   0x02015a20              @ the halfword record
    .word   0x02015a90              @ the byte record
    .word   0x0000001b              @ state
    .word   0x0000001c              @ state
    .word   0x0000001d              @ state
    .word   0x0000001e              @ state
    .word   0x0000001f              @ state
    .word   0x00000020              @ state
    .word   0x00000021              @ state
    .word   0x00001111              @ the first setting
    at      0x0800b764
.Lother:
    ldrh    r3, [r7, #50]
    strh    r3, [r7, #38]
    ldr_lit r1, 0x0800b8c4          @ the second setting
    str     r1, [r6, #4]
    at      0x0800b76c
.Lset:
    ldrh    r5, [r7, #60]           @ r5: the halfword at +60, kept for the
                                    @ first flag's update (calls keep r4, r5)
    ldr_lit r0, 0x0800b8c8          @ the frame number
    bl      0x08016134

@ the routines that call through pointers held in guest memory
    ldr_lit r0, 0x0800b8cc          @ a value
    ldr_lit r4, 0x0800b8d0          @ r4: the second value plus 85 and 92,
    movs    r3, #162                @ less the chosen value (kept; calls keep
    adds    r4, #85                 @ r4); r3: 162
    bl      0x08002778
    ldr_lit r0, 0x0800b8d4          @ the skip word
    ldr_lit r1, 0x0800b8d8          @ a value, chosen when the word is set
    ldr     r0, [r0, #0]
    movs    r3, #199                @ r3: 199
    adds    r4, #92
    adds    r2, r1, #0              @ r2: that value too
    cmp     r0, #0
    at      0x0800b78e
    bne     .Lnoval
    ldr_lit r1, 0x0800b8dc          @ a value
    at      0x0800b792
.Lnoval:
    subs    r4, r4, r1              @ the chosen value comes off r4
    bl      0x08005ef8

@ six flag-guarded updates of the state (the flags in the flag block, r1);
@ the flags also fold into the chooser's default for fn_080085e0_1 (r3), with
@ r4 and r5 (free until the step halfword's address) carrying the terms
    ldr_lit r1, 0x0800b8e0          @ the flag block
    ldr     r0, [r1, #0]
    subs    r3, r0, #1              @ r3: twice the first flag less one
    lsls    r3, r3, #1
    cmp     r0, #0
    at      0x0800b7a2
    beq     .Lu1
    ldr_lit r2, 0x0800b8e4
    str     r2, [r6, #32]
    lsrs    r3, r3, #1              @ halved back (the sign bit cleared)
    ldr_lit r2, 0x0800b8e8
    str     r2, [r6, #32]
    adds    r3, r3, r5              @ plus the halfword at +60, less r4 (the
    subs    r3, r3, r4              @ second value plus 177 less the chosen one)
    at      0x0800b7b2
.Lu1:
    ldr     r0, [r1, #4]
    lsls    r5, r0, #1              @ r4: twice the second flag less two
    subs    r4, r5, #2
    cmp     r0, #0
    at      0x0800b7ba
    beq     .Lu2
    ldr_lit r2, 0x0800b8e4
    str     r2, [r6, #36]
    lsls    r4, r4, #2              @ set: four times that
    ldr_lit r2, 0x0800b8e8
    str     r2, [r6, #36]
    ldr_lit r2, 0x0800b8e4
    str     r2, [r6, #36]
    at      0x0800b7ca
.Lu2:
    ldr     r0, [r1, #8]
    lsrs    r4, r4, #2              @ its low 30 bits
    cmp     r0, #0
    at      0x0800b7d0
    beq     .Lu3
    ldr_lit r2, 0x0800b8ec
    str     r2, [r6, #40]
    adds    r3, r3, r4              @ folded in, less the third flag
    subs    r3, r3, r0
    adds    r5, r0, #0
    subs    r4, r5, #3              @ r4: the third flag less three
    at      0x0800b7de
.Lu3:
    cmp     r0, #1                  @ the same flag at 1
    at      0x0800b7e0
    beq     .Lu4
    ldr_lit r2, 0x0800b8ec
    str     r2, [r6, #44]
    lsls    r5, r4, #3              @ r3 loses r4's top three bits
    lsrs    r5, r5, #3
    adds    r3, r3, r5
    subs    r3, r3, r4
    at      0x0800b7ee
.Lu4:
    ldr     r0, [r1, #16]
    adds    r5, r0, #0              @ r5: the fifth flag
    cmp     r0, #0
    at      0x0800b7f4
    beq     .Lu5
    ldr_lit r2, 0x0800b8f0
    str     r2, [r6, #48]
    subs    r4, r5, #4              @ plus bits 3-30 of the flag less four
    lsls    r4, r4, #1
    lsrs    r4, r4, #4
    adds    r3, r3, r4
    at      0x0800b802
.Lu5:
    ldr     r0, [r1, #20]
    subs    r3, r3, r5              @ less the fifth flag
    cmp     r0, #0
    at      0x0800b808
    beq     .Lu6
    ldr_lit r2, 0x0800b8f0
    str     r2, [r6, #52]
    adds    r2, r0, #0
    subs    r5, r2, #5              @ r5: the sixth flag less five
    at      0x0800b812
.Lu6:

@ the first group runs when the step halfword is set
    ldr_lit r4, 0x0800b8f4          @ the step halfword
    ldrh    r0, [r4, #0]
    lsls    r5, r5, #2              @ r5's low 30 bits, doubled, go in; the step goes out
    lsrs    r5, r5, #1
    adds    r3, r3, r5
    subs    r3, r3, r0
    cmp     r0, #0
    at      0x0800b820
    beq     .Lg1_done
    at      0x0800b822

@ step the halfword at r8 + 2 (up) and store it back, then the edits
    mov     r2, r8
    ldrh    r0, [r2, #2]
    adds    r0, #1
    strh    r0, [r2, #2]
    movs    r1, #0
    movs    r2, #0
    at      0x0800b82e
    bl      0x080085e0

@ r0 = the signed halfword at r8 + 2 less 16, r1 = the byte at r7 + 0x15 less 1
    mov     r2, r8
    movs    r1, #2
    ldrsh   r0, [r2, r1]
    subs    r0, #16
    ldrb    r1, [r7, #21]
    subs    r1, #1
    movs    r2, #1
    at      0x0800b840
    bl      0x080086c0
    ldr     r0, [r7, #0]
    movs    r1, #1
    movs    r2, #2
    at      0x0800b84a
    bl      0x08008780
    ldr     r0, [r7, #4]
    movs    r1, #3
    movs    r2, #3
    at      0x0800b854
    bl      0x0800d2f4
    ldr     r0, [r7, #8]
    movs    r1, #4
    movs    r2, #4
    at      0x0800b85e
    bl      0x08008838
    at      0x0800b862
.Lg1_done:

@ the second group runs when the step halfword is above 1
    ldrh    r0, [r4, #0]
    subs    r0, #1
    adds    r3, r0, #0              @ r3 for the edits: the step less 1
    cmp     r0, #0
    at      0x0800b86a
    beq     .Lg2_done
    at      0x0800b86c

@ step the halfword at r8 + 2 (down) and store it back, then the edits
    mov     r2, r8
    ldrh    r0, [r2, #2]
    subs    r0, #1
    strh    r0, [r2, #2]
    movs    r1, #0
    movs    r2, #0
    at      0x0800b878
    bl      0x080085e0

@ r0 = the signed halfword at r8 + 2 less 16, r1 = the byte at r7 + 0x15 less 1
    mov     r2, r8
    movs    r1, #2
    ldrsh   r0, [r2, r1]
    subs    r0, #16
    ldrb    r1, [r7, #21]
    subs    r1, #1
    movs    r2, #1
    at      0x0800b88a
    bl      0x080086c0
    ldr     r0, [r7, #0]
    movs    r1, #1
    movs    r2, #2
    at      0x0800b894
    bl      0x08008780
    ldr     r0, [r7, #4]
    movs    r1, #3
    movs    r2, #3
    at      0x0800b89e
    bl      0x0800d2f4
    ldr     r0, [r7, #8]
    movs    r1, #4
    movs    r2, #4
    at      0x0800b8a8
    bl      0x08008838
    at      0x0800b8ac
.Lg2_done:

@ an odd pass count (kept in the frame) ends the loop: at most two passes
    ldr     r0, [sp, #0]
    str     r0, [sp, #0]
    movs    r1, #1
    ands    r1, r0
    at      0x0800b8b4
    bne     .Ldone
    ldr     r0, [sp, #0]
    adds    r0, #1
    str     r0, [sp, #0]
    subs    r5, r0, #6
    lsls    r5, r5, #3
    lsrs    r5, r5, #2
    b       .Lframe
    at      0x0800b8c4
    .word   0x02015a44              @ the second setting
    .word   0x02015a48              @ the frame number
    .word   0x00000001              @ a value
    .word   0x00000002              @ a value
    .word   0x02015a4c              @ the skip word
    .word   0x00000003              @ a value
    .word   0x00000004              @ a value
    .word   0x02015a50              @ the flag block
    .word   0x00000021              @ an update
    .word   0x00000042              @ an update
    .word   0x00000063              @ an update
    .word   0x00000084              @ an update
    .word   0x02015a58              @ the step halfword

@ restore r8-r10 and r4-r7 and return
    at      0x0800b8f8
.Ldone:
    add     sp, #4
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    ends_at 0x0800b908
