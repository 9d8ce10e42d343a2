@ Straight code with short forward branches around one call of 0x08014614,
@ which every run makes. Saves r4-r7, lr and r8-r10, one local word.
@ Before the call it mixes its one argument (r0, the pass of 0x0800bbd4's
@ loop: the loop's calls set nothing else), its record's words (the pool's
@ first word) and pool words into three sums (r8-r10; the word at +4 enters
@ C under B times 16), notes some in the record and the local word, and
@ places a value (the word at +76 plus mixes) against a range whose low end
@ is a pool word plus a mix and whose high end lies 29 above it.
@ After the call three tests decide whether a last block runs and how far:
@ r1, the word at +12 (or, when B, the local word plus 125 and the class
@ come to 6 or more, the word at +72 times the distance past +8, under the
@ ninth pool word) times (B + C + the word at +56 + 84) >> 9 << 6, is set
@ against the twelfth pool word (0). r10 takes that r1 before the scaling,
@ times the fifth pool word times 8, and r0 the tenth pool word, times r10
@ when the word at +44 is above 3 (signed). When r1 is zero r3 takes
@ r0 << 16, whose low half is 0 and so never the thirteenth pool word, and
@ the block from 0x0800caec is skipped; otherwise the block runs when +44 is
@ above 3. Inside it the local word plus 125, offset by the record address's
@ bits under the tenth pool word, must equal a value made from the
@ fourteenth pool word (248) for the last three instructions to run: they
@ store r0 at +32 (the sixteenth pool word is that word's address).

    .include "replica.inc"
    routine fn_0800c9c4_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800c9c4
    push {r4-r7, lr}
    at      0x0800c9c6
    mov r7, r10
    at      0x0800c9c8
    mov r6, r9
    at      0x0800c9ca
    mov r5, r8
    at      0x0800c9cc
    push {r5-r7}
    at      0x0800c9ce
    sub sp, #4
    lsls r3, r0, #5                 @ r3: the pass (r0, its one argument) times 32
    at      0x0800c9d2
    ldr_lit r7, 0x0800cb1c          @ r7: the record
    mov r12, r0                     @ r12: the pass
    ldr r1, [r7, #80]               @ r1: the word at +80
    ldr r2, [r7, #92]               @ r2: the word at +92
    movs r4, #4
    adds r6, r3, #0                 @ r6: 32 times the pass
    movs r0, #245                   @ r0: 245, the scale of the first mix
    adds r3, r1, r4                 @ r3: the word at +80 plus 4
    adds r2, r2, r3                 @ r2: plus the word at +92
    ldr_lit r5, 0x0800cb20          @ r5, r4: the pool's first two words
    ldr_lit r4, 0x0800cb24
    muls r3, r6                     @ r3: times r6
    mov r8, r2                      @ r8 (A): r2
    mov r9, r3                      @ r9 (B): r3
    at      0x0800c9ee
    cmp r1, #3                      @ r1: the word at +80 below 3, else 208,
    at      0x0800c9f0
    blt 0x0800c9f4
    movs r1, #208
    add r1, r12                     @ plus the pass
    at      0x0800c9f6
    cmp r6, #6                      @ r6 from 6 up takes A
    at      0x0800c9f8
    blt 0x0800c9fc
    add r6, r8
    adds r3, r5, r4                 @ r10 (C): the two pool words summed
    mov r10, r3
    asrs r5, r5, #12                @ r5: the first pool word's top bits
    lsls r3, r5, #22                @ r1 takes r5's low bits at the top
    adds r1, r3, r1
    adds r5, r2, r5                 @ r5: plus A
    movs r4, #214
    mov r12, r6                     @ r12: r6
    muls r5, r0                     @ r5: times 245
    adds r4, r5, r4                 @ r4: plus 214
    ldr_lit r2, 0x0800cb28          @ r2: the pool's third word
    ldr r3, [r7, #104]              @ r3: the word at +104
    add r4, r8                      @ r4: plus A
    mov r6, r9                      @ r6: B
    adds r5, r3, r2                 @ r5: the word at +104 plus the pool's third word
    add r5, r12                     @ r5: plus r12
    adds r1, r0, r1                 @ r1: plus 245 (r0, the scale)
    ldr_lit r0, 0x0800cb2c          @ r0: the pool's fourth word
    lsls r3, r6, #4                 @ r3: B times 16
    ldr r6, [r7, #4]                @ r6: the word at +4
    adds r2, r1, #0                 @ r2: r1
    ands r6, r3                     @ r6: the word at +4 under B times 16
    adds r3, r4, r5                 @ r3: r4 plus r5
    asrs r5, r1, #5                 @ r5: r1 over 32
    adds r1, #240                   @ r1: 240 more
    adds r2, r2, r0                 @ r2: plus the pool's fourth word
    lsls r4, r2, #21                @ r4: r2's low bits at the top
    adds r3, r3, r4                 @ r3: plus r4
    adds r4, r6, r1                 @ r4: r6 plus r1
    adds r1, r1, r5                 @ r1: plus r5
    at      0x0800ca38
    ldr_lit r5, 0x0800cb30          @ r5: the pool's fifth word
    adds r1, #144                   @ r1: 144 more
    ldr r2, [r7, #0]                @ r2: the word at +0
    ldr r0, [r7, #20]               @ r0: the word at +20 plus the fifth pool word
    adds r0, r5, r0
    str r0, [sp, #0]                @ the local word: r0
    add r8, r1                      @ A takes r1, B r3, C r4
    add r9, r3
    add r10, r4
    ldr r1, [r7, #124]              @ the words at +0 and +124 summed, at +36
    adds r6, r2, r1
    str r6, [r7, #36]
    ldr_lit r2, 0x0800cb34          @ r3: the top bits of the pool's sixth word
    asrs r3, r2, #13
    ldr r4, [r7, #52]               @ the words at +52 and +116 summed, plus r3,
    ldr r5, [r7, #116]              @ at +100
    adds r6, r4, r5
    adds r6, r6, r3
    str r6, [r7, #100]
    ldr r0, [r7, #76]               @ r0: the word at +76
    ldrh r4, [r7, #36]              @ r4: the low half of that sum, read back
    mov r5, r8                      @ r5: A plus the pool's seventh word
    ldr_lit r3, 0x0800cb38
    adds r5, r5, r3
    ldr r2, [sp, #0]                @ r2: the local word, read back,
    muls r2, r5                     @ times r5,
    movs r3, #110                   @ less the signed halfword at +110
    ldrsh r3, [r7, r3]
    negs r3, r3
    adds r2, r2, r3
    ldr r6, [r7, #24]               @ r6: the word at +24 plus 113
    adds r6, #113
    mov r12, r6                     @ r12: that
    movs r3, #94                    @ r3: the signed halfword at +94 plus r4
    ldrsh r3, [r7, r3]
    adds r3, r3, r4
    ldr r4, [r7, #16]               @ r4: the words at +16 and +26 (its halfword), at +40
    ldrh r6, [r7, #26]
    adds r4, r4, r6
    str r4, [r7, #40]
    add r0, r12                     @ r0, the value: the word at +76 plus r12 and r3
    adds r0, r0, r3
    mov r5, r9                      @ r5: B plus C, kept over the call
    add r5, r10
    ldr_lit r1, 0x0800cb3c          @ r1, the range's low end: the pool's word plus r2
    adds r1, r1, r2
    ldr r6, [sp, #0]                @ r6: the local word plus 125, kept over
    adds r6, #125                   @ the call
    movs r2, #29                    @ r2, the high end: 29 above the low end
    adds r2, r2, r1
    ldr r3, [r7, #68]
    ldr r4, [r7, #56]               @ r4: the word at +56, kept over the call
    at      0x0800caa0
    bl 0x08014614                   @ r0: the class, r1: the distance
    ldr     r3, [r7, #8]            @ r2: the distance past the word at +8
    adds    r2, r1, r3
    ldr_lit r1, 0x0800cb40          @ r1: the word at +72 times that, under
    ldr     r3, [r7, #72]           @ the ninth pool word
    muls    r3, r2
    ands    r1, r3
    at      0x0800cab0
    ldr_lit r2, 0x0800cb30
    mov     r3, r9
    lsls    r2, r2, #3              @ r2: the fifth pool word times 8
    adds    r0, r6, r0              @ r3: B, the local word and the class, summed
    adds    r3, r3, r0
    at      0x0800caba
    cmp     r3, #6
    at      0x0800cabc
    bge 0x0800cac0
    ldr r1, [r7, #12]               @ below 6, r1 is the word at +12
    adds    r4, r5, r4              @ r4: B + C and the word at +56
    muls    r2, r1                  @ r10, r4: r1 times r2 (0x59000080)
    adds    r4, #84
    asrs    r4, r4, #9
    mov     r10, r2
    lsls    r0, r4, #6              @ r1: times (B + C + +56 + 84) >> 9 << 6
    muls    r1, r0
    mov     r4, r10
    movs    r3, #106                @ r3: 106 while the word at +44 is at
    ldr r2, [r7, #44]               @ most 3, else the pool's eleventh word;
    at      0x0800cad4              @ r0: the tenth pool word, times r10 when
    ldr_lit r0, 0x0800cb44          @ +44 is above 3
    at      0x0800cad6
    cmp r2, #3
    at      0x0800cad8
    ble 0x0800cade
    muls    r0, r4
    ldr_lit r3, 0x0800cb48
    at      0x0800cade
    ldr_lit r4, 0x0800cb4c          @ the twelfth pool word, 0: when r1 is
    at      0x0800cae0
    cmp     r4, r1                  @ zero, r3 takes r0 shifted up by 16
    at      0x0800cae2
    bne 0x0800cae6
    lsls    r3, r0, #16
    ldr_lit r4, 0x0800cb50          @ the thirteenth pool word repeats the
    at      0x0800cae8
    cmp     r3, r4                  @ eleventh: the block runs when +44 is above
    at      0x0800caea              @ 3 and r1 is not zero
    bne 0x0800cb0c
    at      0x0800caec
    ldr_lit r4, 0x0800cb1c          @ r4: the record's address word
    ldr_lit r3, 0x0800cb54          @ r5: the pool's fourteenth word plus 202,
    adds    r3, #202                @ its bits 3-19 (signed), times 8
    lsls    r3, r3, #12
    asrs    r5, r3, #15
    lsls    r5, r5, #3
    lsls    r1, r4, #14             @ r1: the address word and the tenth pool
    at      0x0800cafa
    ldr_lit r3, 0x0800cb44          @ word, each shifted up by 14 (their low 18
    lsls    r3, r3, #14             @ bits), one under the other
    ands    r1, r3
    adds    r4, r1, r6              @ r4: that plus r6 (the local word + 125)
    at      0x0800cb02
    cmp     r4, r5                  @ equal to r5 (248): r0 goes to +32
    at      0x0800cb04
    bne 0x0800cb0c
    at      0x0800cb06
    ldr_lit r3, 0x0800cb4c          @ r3: the twelfth pool word (0) again
    ldr_lit r5, 0x0800cb58          @ r5: the sixteenth pool word, the record's +32
    str     r0, [r5, #0]            @ the product (r0) at +32

    @ epilogue
    at      0x0800cb0c
    add sp, #4
    at      0x0800cb0e
    pop {r3-r5}
    at      0x0800cb10
    mov r8, r3
    at      0x0800cb12
    mov r9, r4
    at      0x0800cb14
    mov r10, r5
    at      0x0800cb16
    pop {r4-r7}
    at      0x0800cb18
    pop {r0}
    at      0x0800cb1a
    bx r0
    at      0x0800cb1c
    .word   0x02018400
    at      0x0800cb20
    .word   0xcb200000
    at      0x0800cb24
    .word   0xcb200004
    at      0x0800cb28
    .word   0xcb200008
    at      0x0800cb2c
    .word   0xcb20000c
    at      0x0800cb30
    .word   0xcb200010
    at      0x0800cb34
    .word   0xcb200014
    at      0x0800cb38
    .word   0xcb200018
    at      0x0800cb3c
    .word   0xcb20001c
    at      0x0800cb40
    .word   0xcb200020
    at      0x0800cb44
    .word   0xcb200424
    at      0x0800cb48
    .word   0xcb200028
    at      0x0800cb4c
    .word   0x00000000
    at      0x0800cb50
    .word   0xcb200028
    at      0x0800cb54
    .word   0xcb200034
    at      0x0800cb58
    .word   0x02018420

    ends_at 0x0800cb5c
