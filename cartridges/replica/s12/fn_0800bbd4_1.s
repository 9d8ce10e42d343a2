@ After a chain of tests on the mode in r0, eight passes (r4 = 7 down to 0) of
@ a loop that calls the six routines 0x0800bdc0, 0x0800c3c4, 0x0800cb5c,
@ 0x0800c850, 0x0800c9c4 and 0x0800ceec with r0 = r4, in the passes whose
@ halfword in the flag table at 0x02018090 (indexed by r4) is not zero; then a
@ call through r0 by the call veneer 0x08018de0 to the routine whose address
@ the word at 0x0800bc2c holds (0x0800d189: fn_0800d188_1, which returns here
@ through the dispatcher), and a summary of the passes. Saves r4-r7, lr and
@ r8-r10.
@
@ Its working words (r7 = 0x02018000):
@   +0x00 the flagged-pass word       +0x04 the entry stamp (0xbc2 + mode)
@   +0x08 runs in mode 5              +0x0c the hold word (2: hold the mix)
@   +0x18 the phase total             +0x1c the mix
@   +0x20 + 2 x pass  weights, +0x30 + 2 x pass  offsets (halfwords, inputs)
@   +0x40 + 4 x pass  each pass's value
@   +0x60 the total                   +0x68 the phase score
@   +0x6c the runs summed
@ and +0x80 (the call word, armed in mode 5).
@ A pass's value is (weight x flag / 4 + offset) & 0x3ff; its phase is
@ (stamp's low half / 4 + 1) x 2. Nine loads and constant moves near the end
@ of the non-held passes and of the tail are left over by the routine's
@ operation mix and feed nothing.

    .include "replica.inc"
    routine fn_0800bbd4_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800bbd4
    push {r4-r7, lr}
    at      0x0800bbd6
    mov r7, r10
    at      0x0800bbd8
    mov r6, r9
    at      0x0800bbda
    mov r5, r8
    at      0x0800bbdc
    push {r5-r7}

    @ the chain of tests: modes 4 and 7 run as mode 5; mode 5 counts its
    @ runs and arms the call word on every fourth run from the second
    at      0x0800bbde
    ldr_lit r7, 0x0800bc20          @ the working words
    adds r5, r0, #0                 @ r5 = the mode
    at      0x0800bbe2
    cmp r0, #4
    at      0x0800bbe4
    bne 0x0800bbe8
    movs r5, #5
    at      0x0800bbe8
    ldr_lit r0, 0x0800bc24          @ the stamp base
    adds r0, r0, r5
    str r0, [r7, #4]                @ the entry stamp
    lsls r1, r5, #1
    at      0x0800bbf0
    cmp r1, #14
    at      0x0800bbf2
    bne 0x0800bbf6
    movs r5, #5
    at      0x0800bbf6
    cmp r5, #5
    at      0x0800bbf8
    bne 0x0800bc32
    at      0x0800bbfa
    ldr_lit r1, 0x0800bc24          @ the stamp base
    ldr r2, [r7, #8]
    adds r2, #1
    str r2, [r7, #8]                @ one more run in mode 5
    at      0x0800bc02
    cmp r2, #1
    at      0x0800bc04
    beq 0x0800bc32
    at      0x0800bc06
    ldr_lit r3, 0x0800bc28          @ the call word
    movs r0, #3
    ands r0, r2
    at      0x0800bc0c
    cmp r0, #2
    at      0x0800bc0e
    bne 0x0800bc32
    at      0x0800bc10
    ldr_lit r0, 0x0800bc2c
    at      0x0800bc12
    str r0, [r3, #0]                @ armed
    at      0x0800bc14
    cmp r2, #2
    at      0x0800bc16
    bne 0x0800bc30
    adds r1, #2                     @ the first arming (r2 = 2) stamps base + 2
    str r1, [r7, #4]
    at      0x0800bc1c
    b 0x0800bc32
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800bc20
    .word   0x02018000
    at      0x0800bc24
    .word   0x00000bc2
    at      0x0800bc28
    .word   0x02018080
    at      0x0800bc2c
    .word   0x0800d189
    str r1, [r7, #4]                @ a later one the base

    @ the loop: eight passes, r4 = 7 down to 0; r5 counts the flags from
    @ the stamp's low six bits, r6 = the value mask, r9 = r5's start
    at      0x0800bc32
    movs r4, #7
    at      0x0800bc34
    ldr_lit r0, 0x0800bd90          @ 63
    ldr r5, [r7, #4]
    ands r5, r0
    mov r9, r5
    at      0x0800bc3c
    ldr_lit r6, 0x0800bd94          @ 0x3ff
    at      0x0800bc3e
    lsls r2, r4, #1
    at      0x0800bc40
    ldr_lit r3, 0x0800bd98
    at      0x0800bc42
    ldrsh r1, [r3, r2]              @ this pass's flag
    adds r5, r5, r1
    movs r0, #32
    adds r0, r0, r2                 @ its weight's offset
    at      0x0800bc4a
    cmp r1, #0
    at      0x0800bc4c
    beq 0x0800bcc0
    ldrsh r3, [r7, r0]              @ weight
    adds r0, #16
    ldrsh r0, [r7, r0]              @ offset
    muls r3, r1
    asrs r3, r3, #2
    adds r3, r3, r0
    ands r3, r6                     @ r3 = this pass's value
    lsls r2, r4, #2
    adds r2, r2, r7
    ldr r0, [r2, #64]               @ r0 = the pass's value of the last run
    str r3, [r2, #64]               @ the value by pass
    mov r8, r3                      @ the value, kept across the calls
    ldr r2, [r7, #0]
    adds r2, #1
    str r2, [r7, #0]                @ one more flagged pass
    ldrh r2, [r7, #4]
    asrs r2, r2, #2
    adds r2, #1
    lsls r2, r2, #1                 @ phase = (stamp / 4 + 1) x 2
    mov r10, r2
    ldr r1, [r7, #12]               @ the hold word: 2 holds the mix
    ldr r2, [r7, #28]
    lsls r2, r2, #1
    adds r2, r2, r0                 @ mix x 2 + the pass's value of the last run
    adds r0, r2, #0
    at      0x0800bc80
    cmp r1, #2
    at      0x0800bc82
    beq 0x0800bc8c
    str r0, [r7, #28]               @ a hold word of 2 leaves the mix as it was
    movs r3, #0
    movs r3, #0
    movs r3, #0

    @ six calls, each with r0 = r4
    at      0x0800bc8c
    adds r0, r4, #0
    at      0x0800bc8e
    bl 0x0800bdc0
    at      0x0800bc92
    adds r0, r4, #0
    at      0x0800bc94
    bl 0x0800c3c4
    at      0x0800bc98
    adds r0, r4, #0
    at      0x0800bc9a
    bl 0x0800cb5c
    at      0x0800bc9e
    adds r0, r4, #0
    at      0x0800bca0
    bl 0x0800c850
    at      0x0800bca4
    adds r0, r4, #0
    at      0x0800bca6
    bl 0x0800c9c4
    at      0x0800bcaa
    adds r0, r4, #0
    at      0x0800bcac
    bl 0x0800ceec
    mov r0, r8
    asrs r0, r0, #7
    at      0x0800bcb4
    cmp r0, #6                      @ values 0x300-0x37f add no phase
    at      0x0800bcb6
    beq 0x0800bcc0
    mov r1, r10
    ldr r2, [r7, #24]
    adds r2, r2, r1
    str r2, [r7, #24]               @ the phase total
    at      0x0800bcc0
    subs r4, #1
    at      0x0800bcc2
    cmp r4, #0
    at      0x0800bcc4
    bge 0x0800bc3e

    @ the call through r0, by the call veneer; 0x0801604c gets the flag
    @ count and index 3 when that call returns 0
    at      0x0800bcc6
    ldr_lit r0, 0x0800bd9c
    at      0x0800bcc8
    ldr r0, [r0, #0]
    at      0x0800bcca
    bl 0x08018de0
    at      0x0800bcce
    cmp r0, #0
    at      0x0800bcd0
    bne 0x0800bcda
    adds r0, r5, #0
    movs r1, #3
    at      0x0800bcd6
    bl 0x0801604c

    @ the summary: a flag count of 6 folds the values of passes 4-7, weighed,
    @ into the total (kept in 64ths, rounded up)
    at      0x0800bcda
    ldr_lit r0, 0x0800bda0          @ 7
    at      0x0800bcdc
    ldr_lit r1, 0x0800bda4          @ the summary words (0x02018060)
    at      0x0800bcde
    cmp r5, #6
    at      0x0800bce0
    bne 0x0800bd26
    ldr r2, [r1, #0]
    at      0x0800bce4
    ldr_lit r3, 0x0800bd90          @ 63
    adds r2, r2, r3
    asrs r2, r2, #6                 @ r2 = the total / 64, rounded up
    movs r5, #0                     @ a run that folds does not score
    movs r4, #14
    movs r6, #12
    at      0x0800bcf0
    ldr_lit r0, 0x0800bda8          @ the values by pass
    ldr r3, [r0, #28]
    at      0x0800bcf4
    ldr_lit r1, 0x0800bdac          @ the weights
    ldrsh r4, [r1, r4]
    muls r3, r4                     @ pass 7, by its weight
    ldr r4, [r0, #24]
    ldrsh r6, [r1, r6]
    muls r4, r6                     @ pass 6, by its weight
    at      0x0800bd00
    ldr_lit r0, 0x0800bdb0          @ the values of passes 4-6 (0x02018050)
    adds r3, r3, r4
    ldr r4, [r0, #4]
    movs r6, #3
    muls r4, r6                     @ pass 5, by 3
    at      0x0800bd0a
    ldr_lit r6, 0x0800bdb4          @ pass 4's weight (0x02018028)
    adds r3, r3, r4
    ldr r4, [r0, #0]
    ldrh r1, [r6, #0]
    lsls r1, r1, #16
    asrs r1, r1, #16
    muls r4, r1                     @ pass 4, by its weight
    adds r3, r3, r4
    adds r3, r3, r2
    lsls r3, r3, #1
    at      0x0800bd1e
    ldr_lit r2, 0x0800bdb8          @ 0x100
    adds r3, r3, r2
    at      0x0800bd22
    ldr_lit r4, 0x0800bdbc          @ 0x02018060
    str r3, [r4, #0]                @ total = (total / 64 + the sum) x 2 + 0x100
    ands r0, r5                     @ r0 = the flag count's low three bits

    @ a count ending in 7 scores the phase total (plus 63, at most 0x3ff), the
    @ old score / 1024 and pass 0's value plus weight, and counts the run
    at      0x0800bd28
    cmp r0, #7
    at      0x0800bd2a
    bne 0x0800bd82
    at      0x0800bd2c
    ldr_lit r3, 0x0800bd90          @ 63
    ldr r2, [r7, #24]
    adds r2, r2, r3
    at      0x0800bd32
    cmp r2, r6
    at      0x0800bd34
    ble 0x0800bd38
    adds r2, r6, #0                 @ capped
    at      0x0800bd38
    ldr_lit r0, 0x0800bda8          @ the values by pass
    at      0x0800bd3a
    ldr_lit r1, 0x0800bd94          @ 0x3ff
    ldr r3, [r7, #104]
    adds r3, r3, r1
    asrs r3, r3, #10                @ the old score / 1024, rounded up
    adds r2, r2, r3
    ldr r3, [r0, #0]
    at      0x0800bd46
    ldr_lit r6, 0x0800bdac          @ the weights
    movs r1, #0
    ldrsh r1, [r6, r1]
    adds r3, r3, r1
    adds r2, r2, r3
    str r2, [r6, #72]               @ the phase score (0x02018068)
    at      0x0800bd52
    ldr_lit r0, 0x0800bdb0          @ 0x02018050
    ldr r1, [r0, #28]
    adds r1, #1
    str r1, [r0, #28]               @ one more run summed (0x0201806c)
    mov r5, r9
    ldr r2, [r7, #0]                @ the flagged-pass word, to go on
    ldr r3, [r7, #8]
    ldr r3, [r7, #12]
    at      0x0800bd62
    cmp r1, r5
    at      0x0800bd64
    bne 0x0800bd7a

    @ when the runs summed reach the flag count's start, the count, the mix
    @ and the flagged-pass word start again
    at      0x0800bd66
    ldr_lit r0, 0x0800bdb4          @ 0x02018028
    movs r1, #0
    str r1, [r0, #68]
    movs r3, #0
    str r3, [r7, #28]
    movs r2, #0
    ldr r3, [r7, #16]
    ldr r3, [r7, #20]
    movs r3, #0
    movs r3, #0

    @ every run that gets here adds 0x100 to the flagged-pass word
    at      0x0800bd7a
    ldr_lit r1, 0x0800bdb8          @ 0x100
    adds r3, r2, #0
    adds r3, r3, r1
    str r3, [r7, #0]

    @ epilogue
    at      0x0800bd82
    pop {r3-r5}
    at      0x0800bd84
    mov r8, r3
    at      0x0800bd86
    mov r9, r4
    at      0x0800bd88
    mov r10, r5
    at      0x0800bd8a
    pop {r4-r7}
    at      0x0800bd8c
    pop {r0}
    at      0x0800bd8e
    bx r0
    at      0x0800bd90
    .word   63
    at      0x0800bd94
    .word   0x000003ff
    at      0x0800bd98
    .word   0x02018090
    at      0x0800bd9c
    .word   0x0800bc2c
    at      0x0800bda0
    .word   7
    at      0x0800bda4
    .word   0x02018060
    at      0x0800bda8
    .word   0x02018040
    at      0x0800bdac
    .word   0x02018020
    at      0x0800bdb0
    .word   0x02018050
    at      0x0800bdb4
    .word   0x02018028
    at      0x0800bdb8
    .word   0x00000100
    at      0x0800bdbc
    .word   0x02018060

    ends_at 0x0800bdc0
