@ Runs one of nine handlers on the record of its area for an event kind
@ (r0, 36 to 129), chosen through a guest jump table of 94 words on the kind
@ minus 36. Any other kind, an idle record (low byte of its state 0) or a
@ spent one (energy and hp together not above 0) leads straight to the
@ epilogue, the last two before the table.
@
@ The record (0x02019600, kept in r7), halfwords: +0 state, +2 timer, +4 x,
@ +6 y, +8 vx, +10 vy, +12 hp, +16 energy, +18 smoothed x, +20 and +22 the
@ x history, +24 smoothed y, +26 and +28 the y history, +30 armour, +48
@ regeneration, +50 shield, +52 wounds, +54 the bonus of every eighth run;
@ words +32 the step routine's parameters, +36 the margin, +64 the runs.
@ The tallies (0x02019680, kept in r4): words +0..+32 the kind each handler
@ last ran for, +36..+68 the timer or energy it left, +76 the margin, +84
@ the step routine's parameters (bytes, and a halfword at +86), +88 the
@ scan total, +96 and +100 the kind and r5 of the last run through the store
@ step; halfwords +72 the last x, +92 the scan length; byte +94 the chain's
@ start. The entry part counts the run, works out hp (armour above 3 is
@ worth 8, regeneration, shield and wounds add up) and, every eighth run,
@ copies the parameters and the margin into the tallies and adds the bonus.
@
@ The handlers come as three families of three alike blocks; the blocks of
@ a family differ only in the immediates of two CMP and two MOV (the first
@ two families) or of two MOV (the last), and in their pool words:
@ - 0x0800e68c, 0x0800e748, 0x0800e804: with the timer at or below the
@   kind's first mark, x moves by vx and the kind's push (no further than
@   240), friction halves vx, the timer runs down, the step routine
@   0x08014250; then, unless the timer is at the kind's second mark, y moves
@   by vy and the kind's lift and the step routine runs again on the cell
@   16 y + x and the record's hp, energy and margin.
@ - 0x0800e8c0, 0x0800e960, 0x0800ea00: with the energy above the kind's
@   first mark, x is smoothed 1 2 1 over its history with the kind's bias
@   (not below 0) and the history moves on, the energy pays 2, the step
@   routine; then, unless the energy is at the second mark, y is smoothed
@   the same way and the step routine runs again.
@ - 0x0800eaa0, 0x0800eb24, 0x0800eba4: with energy left, the near twin
@   0x0800ec70 scans from the kind's start (an empty scan costs energy), vy
@   gains the chain's lift, the step routine, the object routine 0x08012600
@   for the kind's object; a record in state 2 then goes on into the chain
@   at 0x0800ec02: the other twin 0x0800eccc, the step routine on what it
@   found and the scan length, the object routine.
@ Each handler notes its kind and the timer or energy it left; every run
@ that gets past the second test ends in the store step at 0x0800ec40.
@ Frame push {r4-r7, lr}, return by pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800e498_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    @ entry part: the record must be live, then the guest jump table
    at      0x0800e498
    push   {r4-r7, lr}
    at      0x0800e49a
    adds   r6, r0, #0                 @ the event kind
    at      0x0800e49c
    ldr_lit r7, 0x0800e4d8            @ the record
    at      0x0800e49e
    ldr_lit r4, 0x0800e4dc            @ the tallies
    ldrh   r0, [r7, #0]               @ the state
    lsls   r0, r0, #24
    asrs   r0, r0, #24                @ its low byte, signed
    at      0x0800e4a6
    cmp    r0, #0
    at      0x0800e4a8
    bne    0x0800e4ac
    at      0x0800e4aa
    b      0x0800ec48                 @ idle: nothing to do
    ldr    r2, [r7, #64]              @ the runs so far
    adds   r2, #1
    str    r2, [r7, #64]
    movs   r1, #12
    ldrsh  r5, [r7, r1]               @ hp
    ldrh   r3, [r7, #30]              @ the armour
    cmp    r3, #3
    ble    1f
    adds   r5, #8                     @ good armour is worth 8 hp
1:
    movs   r1, #48
    ldrsh  r3, [r7, r1]               @ the regeneration
    adds   r5, r5, r3
    ldrh   r3, [r7, #50]              @ the shield
    adds   r5, r5, r3
    movs   r1, #52
    ldrsh  r3, [r7, r1]               @ the wounds (negative)
    adds   r5, r5, r3
    lsls   r0, r2, #29                @ the runs modulo 8, at the top
    at      0x0800e4d0
    cmp    r0, #0
    at      0x0800e4d2
    beq    0x0800e4e0
    at      0x0800e4d4
    b      0x0800e4f0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e4d8
    .word   0x02019600
    at      0x0800e4dc
    .word   0x02019680

    @ every eighth run: the tallies take the record's parameters and margin
    at      0x0800e4e0
    ldr    r0, [r7, #32]              @ the record's step parameters
    str    r0, [r4, #84]
    ldr    r0, [r7, #36]              @ and its margin
    str    r0, [r4, #76]
    movs   r1, #54
    ldrsh  r3, [r7, r1]               @ the bonus of these runs
    adds   r5, r5, r3
    adds   r5, #1
    at      0x0800e4f0
    ldrh   r3, [r7, #16]              @ the energy
    adds   r3, r3, r5
    cmp    r3, #0
    at      0x0800e4f6
    bgt    0x0800e4fa
    at      0x0800e4f8
    b      0x0800ec48                 @ exhausted: nothing to do

    @ guest jump table: index r6 - 36, 94 entries
    at      0x0800e4fa
    adds   r0, r6, #0
    at      0x0800e4fc
    subs   r0, #36
    at      0x0800e4fe
    cmp    r0, #93
    at      0x0800e500
    bls    0x0800e504
    at      0x0800e502
    b      0x0800ec48
    at      0x0800e504
    lsls   r0, r0, #2
    at      0x0800e506
    ldr_lit r1, 0x0800e510
    at      0x0800e508
    adds   r0, r0, r1
    at      0x0800e50a
    ldr    r0, [r0, #0]
    at      0x0800e50c
    mov    r15, r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e510
    .word   0x0800e514
    at      0x0800e514
    .word   0x0800e68c
    at      0x0800e518
    .word   0x0800e749
    at      0x0800e51c
    .word   0x0800e804
    at      0x0800e520
    .word   0x0800e8c1
    at      0x0800e524
    .word   0x0800e960
    at      0x0800e528
    .word   0x0800ea01
    at      0x0800e52c
    .word   0x0800eaa0
    at      0x0800e530
    .word   0x0800eb25
    at      0x0800e534
    .word   0x0800eba4
    at      0x0800e538
    .word   0x0800e68d
    at      0x0800e53c
    .word   0x0800e748
    at      0x0800e540
    .word   0x0800e805
    at      0x0800e544
    .word   0x0800e8c0
    at      0x0800e548
    .word   0x0800e961
    at      0x0800e54c
    .word   0x0800ea00
    at      0x0800e550
    .word   0x0800eaa1
    at      0x0800e554
    .word   0x0800eb24
    at      0x0800e558
    .word   0x0800eba5
    at      0x0800e55c
    .word   0x0800e68c
    at      0x0800e560
    .word   0x0800e749
    at      0x0800e564
    .word   0x0800e804
    at      0x0800e568
    .word   0x0800e8c1
    at      0x0800e56c
    .word   0x0800e960
    at      0x0800e570
    .word   0x0800ea01
    at      0x0800e574
    .word   0x0800eaa0
    at      0x0800e578
    .word   0x0800eb25
    at      0x0800e57c
    .word   0x0800eba4
    at      0x0800e580
    .word   0x0800e68d
    at      0x0800e584
    .word   0x0800e748
    at      0x0800e588
    .word   0x0800e805
    at      0x0800e58c
    .word   0x0800e8c0
    at      0x0800e590
    .word   0x0800e961
    at      0x0800e594
    .word   0x0800ea00
    at      0x0800e598
    .word   0x0800eaa1
    at      0x0800e59c
    .word   0x0800eb24
    at      0x0800e5a0
    .word   0x0800eba5
    at      0x0800e5a4
    .word   0x0800e68c
    at      0x0800e5a8
    .word   0x0800e749
    at      0x0800e5ac
    .word   0x0800e804
    at      0x0800e5b0
    .word   0x0800e8c1
    at      0x0800e5b4
    .word   0x0800e960
    at      0x0800e5b8
    .word   0x0800ea01
    at      0x0800e5bc
    .word   0x0800eaa0
    at      0x0800e5c0
    .word   0x0800eb25
    at      0x0800e5c4
    .word   0x0800eba4
    at      0x0800e5c8
    .word   0x0800e68d
    at      0x0800e5cc
    .word   0x0800e748
    at      0x0800e5d0
    .word   0x0800e805
    at      0x0800e5d4
    .word   0x0800e8c0
    at      0x0800e5d8
    .word   0x0800e961
    at      0x0800e5dc
    .word   0x0800ea00
    at      0x0800e5e0
    .word   0x0800eaa1
    at      0x0800e5e4
    .word   0x0800eb24
    at      0x0800e5e8
    .word   0x0800eba5
    at      0x0800e5ec
    .word   0x0800e68c
    at      0x0800e5f0
    .word   0x0800e749
    at      0x0800e5f4
    .word   0x0800e804
    at      0x0800e5f8
    .word   0x0800e8c1
    at      0x0800e5fc
    .word   0x0800e960
    at      0x0800e600
    .word   0x0800ea01
    at      0x0800e604
    .word   0x0800eaa0
    at      0x0800e608
    .word   0x0800eb25
    at      0x0800e60c
    .word   0x0800eba4
    at      0x0800e610
    .word   0x0800e68d
    at      0x0800e614
    .word   0x0800e748
    at      0x0800e618
    .word   0x0800e805
    at      0x0800e61c
    .word   0x0800e8c0
    at      0x0800e620
    .word   0x0800e961
    at      0x0800e624
    .word   0x0800ea00
    at      0x0800e628
    .word   0x0800eaa1
    at      0x0800e62c
    .word   0x0800eb24
    at      0x0800e630
    .word   0x0800eba5
    at      0x0800e634
    .word   0x0800e68c
    at      0x0800e638
    .word   0x0800e749
    at      0x0800e63c
    .word   0x0800e804
    at      0x0800e640
    .word   0x0800e8c1
    at      0x0800e644
    .word   0x0800e960
    at      0x0800e648
    .word   0x0800ea01
    at      0x0800e64c
    .word   0x0800eaa0
    at      0x0800e650
    .word   0x0800eb25
    at      0x0800e654
    .word   0x0800eba4
    at      0x0800e658
    .word   0x0800e68d
    at      0x0800e65c
    .word   0x0800e748
    at      0x0800e660
    .word   0x0800e805
    at      0x0800e664
    .word   0x0800e8c0
    at      0x0800e668
    .word   0x0800e961
    at      0x0800e66c
    .word   0x0800ea00
    at      0x0800e670
    .word   0x0800eaa1
    at      0x0800e674
    .word   0x0800eb24
    at      0x0800e678
    .word   0x0800eba5
    at      0x0800e67c
    .word   0x0800e68c
    at      0x0800e680
    .word   0x0800e749
    at      0x0800e684
    .word   0x0800e804
    at      0x0800e688
    .word   0x0800e8c1

    @ handler 0 (x and y moves, family of three)
    at      0x0800e68c
    ldrh   r5, [r7, #2]               @ the timer
    at      0x0800e68e
    cmp    r5, #8
    at      0x0800e690
    bgt    0x0800e6dc                 @ still above the kind's first mark: no first arm
    @ first arm: x moves by vx and the kind's push, no further than the right edge
    movs   r1, #4
    ldrsh  r2, [r7, r1]               @ x
    movs   r1, #8
    ldrsh  r3, [r7, r1]               @ vx
    movs   r0, #1                     @ the kind's push
    adds   r3, r3, r0
    adds   r2, r2, r3                 @ x + vx
    cmp    r2, #240
    ble    0x0800e6a6
    movs   r2, #240                   @ the right edge
    at      0x0800e6a6
    strh   r2, [r7, #4]
    asrs   r3, r3, #1                 @ friction halves vx
    strh   r3, [r7, #8]
    subs   r5, #1                     @ the timer runs down
    strh   r5, [r7, #2]
    ldr_lit r3, 0x0800e73c            @ last x
    strh   r2, [r3, #0]
    ldr_lit r3, 0x0800e738            @ the step routine's parameters
    ldrb   r0, [r3, #0]
    ldr_lit r3, 0x0800e744            @ the selectors' bias
    adds   r0, r0, r3
    lsls   r0, r0, #1
    subs   r0, #1                     @ its selector: an odd one, 2 (byte + bias) - 1
    lsls   r1, r2, #2
    ldr_lit r3, 0x0800e734            @ the margin
    ldr    r3, [r3, #0]
    adds   r1, r1, r3
    ldr_lit r3, 0x0800e740            @ the cells' base
    adds   r1, r1, r3
    adds   r1, #16
    lsls   r1, r1, #1                 @ its bound: 2 (4 x + margin + base + 16)
    at      0x0800e6d0
    bl     0x08014250
    at      0x0800e6d4
    ldr_lit r0, 0x0800e72c
    at      0x0800e6d6
    str    r6, [r0, #0]               @ the kind this handler ran for
    at      0x0800e6d8
    ldr_lit r0, 0x0800e730
    at      0x0800e6da
    str    r5, [r0, #0]               @ and the timer it left
    at      0x0800e6dc
    cmp    r5, #0
    at      0x0800e6de
    bne    0x0800e6e2
    at      0x0800e6e0
    b      0x0800ec48                 @ the timer is at the kind's second mark: done
    @ second arm: y moves by vy and the kind's lift; the step routine's bound and selector from the record
    movs   r1, #6
    ldrsh  r2, [r7, r1]               @ y
    movs   r1, #10
    ldrsh  r3, [r7, r1]               @ vy
    movs   r0, #2                     @ the kind's lift
    adds   r3, r3, r0
    adds   r2, r2, r3                 @ y + vy
    strh   r2, [r7, #6]
    ldr_lit r0, 0x0800e73c            @ last x
    movs   r1, #0
    ldrsh  r3, [r0, r1]
    lsls   r2, r2, #4
    adds   r2, r2, r3                 @ the cell: 16 y + last x
    ldr_lit r0, 0x0800e740            @ the cells' base
    adds   r2, r2, r0
    movs   r1, #12
    ldrsh  r3, [r7, r1]               @ hp
    lsls   r3, r3, #1
    movs   r1, #16
    ldrsh  r0, [r7, r1]               @ energy
    adds   r3, r3, r0
    ldr_lit r0, 0x0800e730            @ the timer the first arm left
    ldr    r0, [r0, #0]
    lsls   r0, r0, #2
    adds   r1, r3, r0                 @ its bound: 2 hp + energy + 4 timer
    ldr_lit r3, 0x0800e734            @ the margin
    ldr    r3, [r3, #0]
    adds   r1, r1, r3
    subs   r1, #8                     @ and the margin, less 8
    ldr_lit r3, 0x0800e738            @ the step routine's parameters
    ldrb   r0, [r3, #2]               @ its selector for this arm
    asrs   r2, r2, #5
    adds   r0, r0, r2                 @ and the cell's row
    at      0x0800e724
    bl     0x08014250
    at      0x0800e728
    b      0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e72c
    .word   0x02019680                 @ the kind handler 0 last ran for
    at      0x0800e730
    .word   0x020196a4                 @ the value it left
    at      0x0800e734
    .word   0x020196cc                 @ the margin
    at      0x0800e738
    .word   0x020196d4                 @ the step routine's parameters
    at      0x0800e73c
    .word   0x020196c8                 @ last x
    at      0x0800e740
    .word   0x00000020                 @ the cells' base
    at      0x0800e744
    .word   0x00000001                 @ the selectors' bias

    @ handler 1 (x and y moves, family of three)
    at      0x0800e748
    ldrh   r5, [r7, #2]               @ the timer
    at      0x0800e74a
    cmp    r5, #16
    at      0x0800e74c
    bgt    0x0800e798                 @ still above the kind's first mark: no first arm
    @ first arm: x moves by vx and the kind's push, no further than the right edge
    movs   r1, #4
    ldrsh  r2, [r7, r1]               @ x
    movs   r1, #8
    ldrsh  r3, [r7, r1]               @ vx
    movs   r0, #2                     @ the kind's push
    adds   r3, r3, r0
    adds   r2, r2, r3                 @ x + vx
    cmp    r2, #240
    ble    0x0800e762
    movs   r2, #240                   @ the right edge
    at      0x0800e762
    strh   r2, [r7, #4]
    asrs   r3, r3, #1                 @ friction halves vx
    strh   r3, [r7, #8]
    subs   r5, #1                     @ the timer runs down
    strh   r5, [r7, #2]
    ldr_lit r3, 0x0800e7f8            @ last x
    strh   r2, [r3, #0]
    ldr_lit r3, 0x0800e7f4            @ the step routine's parameters
    ldrb   r0, [r3, #0]
    ldr_lit r3, 0x0800e800            @ the selectors' bias
    adds   r0, r0, r3
    lsls   r0, r0, #1
    subs   r0, #1                     @ its selector: an odd one, 2 (byte + bias) - 1
    lsls   r1, r2, #2
    ldr_lit r3, 0x0800e7f0            @ the margin
    ldr    r3, [r3, #0]
    adds   r1, r1, r3
    ldr_lit r3, 0x0800e7fc            @ the cells' base
    adds   r1, r1, r3
    adds   r1, #16
    lsls   r1, r1, #1                 @ its bound: 2 (4 x + margin + base + 16)
    at      0x0800e78c
    bl     0x08014250
    at      0x0800e790
    ldr_lit r0, 0x0800e7e8
    at      0x0800e792
    str    r6, [r0, #0]               @ the kind this handler ran for
    at      0x0800e794
    ldr_lit r0, 0x0800e7ec
    at      0x0800e796
    str    r5, [r0, #0]               @ and the timer it left
    at      0x0800e798
    cmp    r5, #4
    at      0x0800e79a
    bne    0x0800e79e
    at      0x0800e79c
    b      0x0800ec48                 @ the timer is at the kind's second mark: done
    @ second arm: y moves by vy and the kind's lift; the step routine's bound and selector from the record
    movs   r1, #6
    ldrsh  r2, [r7, r1]               @ y
    movs   r1, #10
    ldrsh  r3, [r7, r1]               @ vy
    movs   r0, #3                     @ the kind's lift
    adds   r3, r3, r0
    adds   r2, r2, r3                 @ y + vy
    strh   r2, [r7, #6]
    ldr_lit r0, 0x0800e7f8            @ last x
    movs   r1, #0
    ldrsh  r3, [r0, r1]
    lsls   r2, r2, #4
    adds   r2, r2, r3                 @ the cell: 16 y + last x
    ldr_lit r0, 0x0800e7fc            @ the cells' base
    adds   r2, r2, r0
    movs   r1, #12
    ldrsh  r3, [r7, r1]               @ hp
    lsls   r3, r3, #1
    movs   r1, #16
    ldrsh  r0, [r7, r1]               @ energy
    adds   r3, r3, r0
    ldr_lit r0, 0x0800e7ec            @ the timer the first arm left
    ldr    r0, [r0, #0]
    lsls   r0, r0, #2
    adds   r1, r3, r0                 @ its bound: 2 hp + energy + 4 timer
    ldr_lit r3, 0x0800e7f0            @ the margin
    ldr    r3, [r3, #0]
    adds   r1, r1, r3
    subs   r1, #8                     @ and the margin, less 8
    ldr_lit r3, 0x0800e7f4            @ the step routine's parameters
    ldrb   r0, [r3, #2]               @ its selector for this arm
    asrs   r2, r2, #5
    adds   r0, r0, r2                 @ and the cell's row
    at      0x0800e7e0
    bl     0x08014250
    at      0x0800e7e4
    b      0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e7e8
    .word   0x02019684                 @ the kind handler 1 last ran for
    at      0x0800e7ec
    .word   0x020196a8                 @ the value it left
    at      0x0800e7f0
    .word   0x020196cc                 @ the margin
    at      0x0800e7f4
    .word   0x020196d4                 @ the step routine's parameters
    at      0x0800e7f8
    .word   0x020196c8                 @ last x
    at      0x0800e7fc
    .word   0x00000030                 @ the cells' base
    at      0x0800e800
    .word   0x00000002                 @ the selectors' bias

    @ handler 2 (x and y moves, family of three)
    at      0x0800e804
    ldrh   r5, [r7, #2]               @ the timer
    at      0x0800e806
    cmp    r5, #24
    at      0x0800e808
    bgt    0x0800e854                 @ still above the kind's first mark: no first arm
    @ first arm: x moves by vx and the kind's push, no further than the right edge
    movs   r1, #4
    ldrsh  r2, [r7, r1]               @ x
    movs   r1, #8
    ldrsh  r3, [r7, r1]               @ vx
    movs   r0, #3                     @ the kind's push
    adds   r3, r3, r0
    adds   r2, r2, r3                 @ x + vx
    cmp    r2, #240
    ble    0x0800e81e
    movs   r2, #240                   @ the right edge
    at      0x0800e81e
    strh   r2, [r7, #4]
    asrs   r3, r3, #1                 @ friction halves vx
    strh   r3, [r7, #8]
    subs   r5, #1                     @ the timer runs down
    strh   r5, [r7, #2]
    ldr_lit r3, 0x0800e8b4            @ last x
    strh   r2, [r3, #0]
    ldr_lit r3, 0x0800e8b0            @ the step routine's parameters
    ldrb   r0, [r3, #0]
    ldr_lit r3, 0x0800e8bc            @ the selectors' bias
    adds   r0, r0, r3
    lsls   r0, r0, #1
    subs   r0, #1                     @ its selector: an odd one, 2 (byte + bias) - 1
    lsls   r1, r2, #2
    ldr_lit r3, 0x0800e8ac            @ the margin
    ldr    r3, [r3, #0]
    adds   r1, r1, r3
    ldr_lit r3, 0x0800e8b8            @ the cells' base
    adds   r1, r1, r3
    adds   r1, #16
    lsls   r1, r1, #1                 @ its bound: 2 (4 x + margin + base + 16)
    at      0x0800e848
    bl     0x08014250
    at      0x0800e84c
    ldr_lit r0, 0x0800e8a4
    at      0x0800e84e
    str    r6, [r0, #0]               @ the kind this handler ran for
    at      0x0800e850
    ldr_lit r0, 0x0800e8a8
    at      0x0800e852
    str    r5, [r0, #0]               @ and the timer it left
    at      0x0800e854
    cmp    r5, #8
    at      0x0800e856
    bne    0x0800e85a
    at      0x0800e858
    b      0x0800ec48                 @ the timer is at the kind's second mark: done
    @ second arm: y moves by vy and the kind's lift; the step routine's bound and selector from the record
    movs   r1, #6
    ldrsh  r2, [r7, r1]               @ y
    movs   r1, #10
    ldrsh  r3, [r7, r1]               @ vy
    movs   r0, #1                     @ the kind's lift
    adds   r3, r3, r0
    adds   r2, r2, r3                 @ y + vy
    strh   r2, [r7, #6]
    ldr_lit r0, 0x0800e8b4            @ last x
    movs   r1, #0
    ldrsh  r3, [r0, r1]
    lsls   r2, r2, #4
    adds   r2, r2, r3                 @ the cell: 16 y + last x
    ldr_lit r0, 0x0800e8b8            @ the cells' base
    adds   r2, r2, r0
    movs   r1, #12
    ldrsh  r3, [r7, r1]               @ hp
    lsls   r3, r3, #1
    movs   r1, #16
    ldrsh  r0, [r7, r1]               @ energy
    adds   r3, r3, r0
    ldr_lit r0, 0x0800e8a8            @ the timer the first arm left
    ldr    r0, [r0, #0]
    lsls   r0, r0, #2
    adds   r1, r3, r0                 @ its bound: 2 hp + energy + 4 timer
    ldr_lit r3, 0x0800e8ac            @ the margin
    ldr    r3, [r3, #0]
    adds   r1, r1, r3
    subs   r1, #8                     @ and the margin, less 8
    ldr_lit r3, 0x0800e8b0            @ the step routine's parameters
    ldrb   r0, [r3, #2]               @ its selector for this arm
    asrs   r2, r2, #5
    adds   r0, r0, r2                 @ and the cell's row
    at      0x0800e89c
    bl     0x08014250
    at      0x0800e8a0
    b      0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e8a4
    .word   0x02019688                 @ the kind handler 2 last ran for
    at      0x0800e8a8
    .word   0x020196ac                 @ the value it left
    at      0x0800e8ac
    .word   0x020196cc                 @ the margin
    at      0x0800e8b0
    .word   0x020196d4                 @ the step routine's parameters
    at      0x0800e8b4
    .word   0x020196c8                 @ last x
    at      0x0800e8b8
    .word   0x00000040                 @ the cells' base
    at      0x0800e8bc
    .word   0x00000003                 @ the selectors' bias

    @ handler 3 (the smoothed histories, family of three)
    at      0x0800e8c0
    ldrh   r5, [r7, #16]              @ the energy
    at      0x0800e8c2
    cmp    r5, #4
    at      0x0800e8c4
    ble    0x0800e904                 @ not above the kind's first mark: no first arm
    @ first arm: the x history smoothed 1 2 1 with the kind's bias, then moved on
    ldr_lit r3, 0x0800e958            @ the x history
    movs   r1, #0
    ldrsh  r2, [r3, r1]               @ x two steps ago
    movs   r1, #2
    ldrsh  r0, [r3, r1]               @ x one step ago
    strh   r0, [r3, #0]
    lsls   r0, r0, #1
    adds   r2, r2, r0
    movs   r1, #4
    ldrsh  r0, [r7, r1]               @ x
    strh   r0, [r3, #2]
    adds   r2, r2, r0
    movs   r1, #1                     @ the kind's bias
    adds   r2, r2, r1
    asrs   r2, r2, #2
    cmp    r2, #0
    bgt    0x0800e8ea
    movs   r2, #0                     @ not left of the left edge
    at      0x0800e8ea
    ldr_lit r3, 0x0800e95c            @ smoothed x
    strh   r2, [r3, #0]
    subs   r5, #2                     @ the energy pays for the step
    strh   r5, [r7, #16]
    ldr_lit r3, 0x0800e954            @ the step routine's parameters
    ldrb   r0, [r3, #0]               @ its selector
    movs   r1, #160                   @ its bound
    at      0x0800e8f8
    bl     0x08014250
    at      0x0800e8fc
    ldr_lit r0, 0x0800e948
    at      0x0800e8fe
    str    r6, [r0, #0]               @ the kind this handler ran for
    at      0x0800e900
    ldr_lit r0, 0x0800e94c
    at      0x0800e902
    str    r5, [r0, #0]               @ and the energy it left
    at      0x0800e904
    cmp    r5, #40
    at      0x0800e906
    bne    0x0800e90a
    at      0x0800e908
    b      0x0800ec48                 @ the energy is at the kind's second mark: done
    @ second arm: y smoothed the same way (its history stays); the step routine's bound from the energy left and the margin
    ldr_lit r3, 0x0800e958            @ the histories
    movs   r1, #6
    ldrsh  r2, [r3, r1]               @ y two steps ago
    movs   r1, #8
    ldrsh  r0, [r3, r1]               @ y one step ago
    lsls   r0, r0, #1
    adds   r2, r2, r0
    movs   r1, #6
    ldrsh  r0, [r7, r1]               @ y
    adds   r2, r2, r0
    movs   r1, #2                     @ the kind's bias for y
    adds   r2, r2, r1
    asrs   r2, r2, #2
    ldr_lit r3, 0x0800e95c
    strh   r2, [r3, #6]               @ smoothed y
    ldr_lit r3, 0x0800e94c            @ the energy the first arm left
    ldr    r1, [r3, #0]
    subs   r1, #1
    lsls   r1, r1, #2
    adds   r1, #16
    ldr_lit r3, 0x0800e950            @ the margin
    ldr    r3, [r3, #0]
    lsls   r3, r3, #1
    adds   r1, r1, r3                 @ its bound: 4 (energy - 1) + 16 + 2 margin
    ldr_lit r3, 0x0800e954            @ the step routine's parameters
    ldrb   r0, [r3, #2]
    lsls   r0, r0, #1                 @ its selector: twice the third byte
    at      0x0800e940
    bl     0x08014250
    at      0x0800e944
    b      0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e948
    .word   0x0201968c                 @ the kind handler 3 last ran for
    at      0x0800e94c
    .word   0x020196b0                 @ the value it left
    at      0x0800e950
    .word   0x020196cc                 @ the margin
    at      0x0800e954
    .word   0x020196d4                 @ the step routine's parameters
    at      0x0800e958
    .word   0x02019614                 @ the x history; the y history at +6
    at      0x0800e95c
    .word   0x02019612                 @ smoothed x; smoothed y at +6

    @ handler 4 (the smoothed histories, family of three)
    at      0x0800e960
    ldrh   r5, [r7, #16]              @ the energy
    at      0x0800e962
    cmp    r5, #8
    at      0x0800e964
    ble    0x0800e9a4                 @ not above the kind's first mark: no first arm
    @ first arm: the x history smoothed 1 2 1 with the kind's bias, then moved on
    ldr_lit r3, 0x0800e9f8            @ the x history
    movs   r1, #0
    ldrsh  r2, [r3, r1]               @ x two steps ago
    movs   r1, #2
    ldrsh  r0, [r3, r1]               @ x one step ago
    strh   r0, [r3, #0]
    lsls   r0, r0, #1
    adds   r2, r2, r0
    movs   r1, #4
    ldrsh  r0, [r7, r1]               @ x
    strh   r0, [r3, #2]
    adds   r2, r2, r0
    movs   r1, #2                     @ the kind's bias
    adds   r2, r2, r1
    asrs   r2, r2, #2
    cmp    r2, #0
    bgt    0x0800e98a
    movs   r2, #0                     @ not left of the left edge
    at      0x0800e98a
    ldr_lit r3, 0x0800e9fc            @ smoothed x
    strh   r2, [r3, #0]
    subs   r5, #2                     @ the energy pays for the step
    strh   r5, [r7, #16]
    ldr_lit r3, 0x0800e9f4            @ the step routine's parameters
    ldrb   r0, [r3, #0]               @ its selector
    movs   r1, #160                   @ its bound
    at      0x0800e998
    bl     0x08014250
    at      0x0800e99c
    ldr_lit r0, 0x0800e9e8
    at      0x0800e99e
    str    r6, [r0, #0]               @ the kind this handler ran for
    at      0x0800e9a0
    ldr_lit r0, 0x0800e9ec
    at      0x0800e9a2
    str    r5, [r0, #0]               @ and the energy it left
    at      0x0800e9a4
    cmp    r5, #60
    at      0x0800e9a6
    bne    0x0800e9aa
    at      0x0800e9a8
    b      0x0800ec48                 @ the energy is at the kind's second mark: done
    @ second arm: y smoothed the same way (its history stays); the step routine's bound from the energy left and the margin
    ldr_lit r3, 0x0800e9f8            @ the histories
    movs   r1, #6
    ldrsh  r2, [r3, r1]               @ y two steps ago
    movs   r1, #8
    ldrsh  r0, [r3, r1]               @ y one step ago
    lsls   r0, r0, #1
    adds   r2, r2, r0
    movs   r1, #6
    ldrsh  r0, [r7, r1]               @ y
    adds   r2, r2, r0
    movs   r1, #1                     @ the kind's bias for y
    adds   r2, r2, r1
    asrs   r2, r2, #2
    ldr_lit r3, 0x0800e9fc
    strh   r2, [r3, #6]               @ smoothed y
    ldr_lit r3, 0x0800e9ec            @ the energy the first arm left
    ldr    r1, [r3, #0]
    subs   r1, #1
    lsls   r1, r1, #2
    adds   r1, #16
    ldr_lit r3, 0x0800e9f0            @ the margin
    ldr    r3, [r3, #0]
    lsls   r3, r3, #1
    adds   r1, r1, r3                 @ its bound: 4 (energy - 1) + 16 + 2 margin
    ldr_lit r3, 0x0800e9f4            @ the step routine's parameters
    ldrb   r0, [r3, #2]
    lsls   r0, r0, #1                 @ its selector: twice the third byte
    at      0x0800e9e0
    bl     0x08014250
    at      0x0800e9e4
    b      0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e9e8
    .word   0x02019690                 @ the kind handler 4 last ran for
    at      0x0800e9ec
    .word   0x020196b4                 @ the value it left
    at      0x0800e9f0
    .word   0x020196cc                 @ the margin
    at      0x0800e9f4
    .word   0x020196d4                 @ the step routine's parameters
    at      0x0800e9f8
    .word   0x02019614                 @ the x history; the y history at +6
    at      0x0800e9fc
    .word   0x02019612                 @ smoothed x; smoothed y at +6

    @ handler 5 (the smoothed histories, family of three)
    at      0x0800ea00
    ldrh   r5, [r7, #16]              @ the energy
    at      0x0800ea02
    cmp    r5, #12
    at      0x0800ea04
    ble    0x0800ea44                 @ not above the kind's first mark: no first arm
    @ first arm: the x history smoothed 1 2 1 with the kind's bias, then moved on
    ldr_lit r3, 0x0800ea98            @ the x history
    movs   r1, #0
    ldrsh  r2, [r3, r1]               @ x two steps ago
    movs   r1, #2
    ldrsh  r0, [r3, r1]               @ x one step ago
    strh   r0, [r3, #0]
    lsls   r0, r0, #1
    adds   r2, r2, r0
    movs   r1, #4
    ldrsh  r0, [r7, r1]               @ x
    strh   r0, [r3, #2]
    adds   r2, r2, r0
    movs   r1, #3                     @ the kind's bias
    adds   r2, r2, r1
    asrs   r2, r2, #2
    cmp    r2, #0
    bgt    0x0800ea2a
    movs   r2, #0                     @ not left of the left edge
    at      0x0800ea2a
    ldr_lit r3, 0x0800ea9c            @ smoothed x
    strh   r2, [r3, #0]
    subs   r5, #2                     @ the energy pays for the step
    strh   r5, [r7, #16]
    ldr_lit r3, 0x0800ea94            @ the step routine's parameters
    ldrb   r0, [r3, #0]               @ its selector
    movs   r1, #160                   @ its bound
    at      0x0800ea38
    bl     0x08014250
    at      0x0800ea3c
    ldr_lit r0, 0x0800ea88
    at      0x0800ea3e
    str    r6, [r0, #0]               @ the kind this handler ran for
    at      0x0800ea40
    ldr_lit r0, 0x0800ea8c
    at      0x0800ea42
    str    r5, [r0, #0]               @ and the energy it left
    at      0x0800ea44
    cmp    r5, #80
    at      0x0800ea46
    bne    0x0800ea4a
    at      0x0800ea48
    b      0x0800ec48                 @ the energy is at the kind's second mark: done
    @ second arm: y smoothed the same way (its history stays); the step routine's bound from the energy left and the margin
    ldr_lit r3, 0x0800ea98            @ the histories
    movs   r1, #6
    ldrsh  r2, [r3, r1]               @ y two steps ago
    movs   r1, #8
    ldrsh  r0, [r3, r1]               @ y one step ago
    lsls   r0, r0, #1
    adds   r2, r2, r0
    movs   r1, #6
    ldrsh  r0, [r7, r1]               @ y
    adds   r2, r2, r0
    movs   r1, #3                     @ the kind's bias for y
    adds   r2, r2, r1
    asrs   r2, r2, #2
    ldr_lit r3, 0x0800ea9c
    strh   r2, [r3, #6]               @ smoothed y
    ldr_lit r3, 0x0800ea8c            @ the energy the first arm left
    ldr    r1, [r3, #0]
    subs   r1, #1
    lsls   r1, r1, #2
    adds   r1, #16
    ldr_lit r3, 0x0800ea90            @ the margin
    ldr    r3, [r3, #0]
    lsls   r3, r3, #1
    adds   r1, r1, r3                 @ its bound: 4 (energy - 1) + 16 + 2 margin
    ldr_lit r3, 0x0800ea94            @ the step routine's parameters
    ldrb   r0, [r3, #2]
    lsls   r0, r0, #1                 @ its selector: twice the third byte
    at      0x0800ea80
    bl     0x08014250
    at      0x0800ea84
    b      0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800ea88
    .word   0x02019694                 @ the kind handler 5 last ran for
    at      0x0800ea8c
    .word   0x020196b8                 @ the value it left
    at      0x0800ea90
    .word   0x020196cc                 @ the margin
    at      0x0800ea94
    .word   0x020196d4                 @ the step routine's parameters
    at      0x0800ea98
    .word   0x02019614                 @ the x history; the y history at +6
    at      0x0800ea9c
    .word   0x02019612                 @ smoothed x; smoothed y at +6

    @ handler 6 (the scans and the chain, family of three)
    at      0x0800eaa0
    ldrh   r5, [r7, #16]              @ the energy
    at      0x0800eaa2
    cmp    r5, #0
    at      0x0800eaa4
    beq    0x0800eaf2                 @ none left: no first arm
    @ first arm: the near twin scans its record, the step routine, the object routine
    ldr_lit r3, 0x0800eb0c            @ the scan length
    ldrh   r1, [r3, #0]
    movs   r0, #1                     @ the kind's scan start
    adds   r1, #4                     @ and 4 more
    at      0x0800eaae
    bl     0x0800ec70
    ldr_lit r3, 0x0800eb10            @ the scan total
    ldr    r1, [r3, #0]
    adds   r1, r1, r0
    str    r1, [r3, #0]
    cmp    r0, #0
    bne    0x0800eac2
    subs   r5, #1                     @ an empty scan costs energy
    strh   r5, [r7, #16]
    at      0x0800eac2
    movs   r1, #10
    ldrsh  r2, [r7, r1]               @ vy
    ldr_lit r1, 0x0800eb14            @ the chain's lift
    adds   r2, r2, r1
    strh   r2, [r7, #10]
    lsls   r1, r0, #3
    ldr_lit r3, 0x0800eb08            @ the energy this handler left before
    ldr    r3, [r3, #0]
    adds   r1, r1, r3
    subs   r1, #2
    lsls   r1, r1, #1                 @ the step routine's bound: 2 (8 scan + that - 2)
    ldr_lit r3, 0x0800eb1c            @ its parameters
    ldrh   r0, [r3, #2]
    lsls   r0, r0, #1
    adds   r0, #1                     @ its selector: twice the second halfword, plus 1
    at      0x0800eae0
    bl     0x08014250
    at      0x0800eae4
    movs   r0, #30                    @ the kind's object
    at      0x0800eae6
    bl     0x08012600
    at      0x0800eaea
    ldr_lit r0, 0x0800eb04
    at      0x0800eaec
    str    r6, [r0, #0]               @ the kind this handler ran for
    at      0x0800eaee
    ldr_lit r0, 0x0800eb08
    at      0x0800eaf0
    str    r5, [r0, #0]               @ and the energy it left
    at      0x0800eaf2
    ldrb   r0, [r7, #0]               @ the state's low byte
    at      0x0800eaf4
    cmp    r0, #2
    at      0x0800eaf6
    beq    0x0800eafa                 @ state 2: on into the chain
    at      0x0800eaf8
    b      0x0800ec48
    @ second arm: the other twin's start and length
    ldr_lit r1, 0x0800eb20            @ the chain's length
    ldr_lit r0, 0x0800eb18            @ the chain's start
    ldrb   r0, [r0, #0]
    at      0x0800eb00
    b      0x0800ec02
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800eb04
    .word   0x02019698                 @ the kind handler 6 last ran for
    at      0x0800eb08
    .word   0x020196bc                 @ the value it left
    at      0x0800eb0c
    .word   0x020196dc                 @ the scan length
    at      0x0800eb10
    .word   0x020196d8                 @ the scan total
    at      0x0800eb14
    .word   0x00000002                 @ the chain's lift
    at      0x0800eb18
    .word   0x020196de                 @ the chain's start
    at      0x0800eb1c
    .word   0x020196d4                 @ the step routine's parameters
    at      0x0800eb20
    .word   0x00000060                 @ the chain's length

    @ handler 7 (the scans and the chain, family of three)
    at      0x0800eb24
    ldrh   r5, [r7, #16]              @ the energy
    at      0x0800eb26
    cmp    r5, #0
    at      0x0800eb28
    beq    0x0800eb76                 @ none left: no first arm
    @ first arm: the near twin scans its record, the step routine, the object routine
    ldr_lit r3, 0x0800eb8c            @ the scan length
    ldrh   r1, [r3, #0]
    movs   r0, #2                     @ the kind's scan start
    adds   r1, #4                     @ and 4 more
    at      0x0800eb32
    bl     0x0800ec70
    ldr_lit r3, 0x0800eb90            @ the scan total
    ldr    r1, [r3, #0]
    adds   r1, r1, r0
    str    r1, [r3, #0]
    cmp    r0, #0
    bne    0x0800eb46
    subs   r5, #1                     @ an empty scan costs energy
    strh   r5, [r7, #16]
    at      0x0800eb46
    movs   r1, #10
    ldrsh  r2, [r7, r1]               @ vy
    ldr_lit r3, 0x0800eb94            @ the chain's lift
    adds   r2, r2, r3
    strh   r2, [r7, #10]
    lsls   r1, r0, #3
    ldr_lit r3, 0x0800eb88            @ the energy this handler left before
    ldr    r3, [r3, #0]
    adds   r1, r1, r3
    subs   r1, #2
    lsls   r1, r1, #1                 @ the step routine's bound: 2 (8 scan + that - 2)
    ldr_lit r3, 0x0800eb9c            @ its parameters
    ldrh   r0, [r3, #2]
    lsls   r0, r0, #1
    adds   r0, #1                     @ its selector: twice the second halfword, plus 1
    at      0x0800eb64
    bl     0x08014250
    at      0x0800eb68
    movs   r0, #60                    @ the kind's object
    at      0x0800eb6a
    bl     0x08012600
    at      0x0800eb6e
    ldr_lit r0, 0x0800eb84
    at      0x0800eb70
    str    r6, [r0, #0]               @ the kind this handler ran for
    at      0x0800eb72
    ldr_lit r0, 0x0800eb88
    at      0x0800eb74
    str    r5, [r0, #0]               @ and the energy it left
    at      0x0800eb76
    ldrb   r0, [r7, #0]               @ the state's low byte
    at      0x0800eb78
    cmp    r0, #2
    at      0x0800eb7a
    bne    0x0800ec48                 @ any state but 2: done
    @ second arm: the other twin's start and length
    ldr_lit r1, 0x0800eba0            @ the chain's length
    ldr_lit r0, 0x0800eb98            @ the chain's start
    ldrb   r0, [r0, #0]
    at      0x0800eb82
    b      0x0800ec02
    at      0x0800eb84
    .word   0x0201969c                 @ the kind handler 7 last ran for
    at      0x0800eb88
    .word   0x020196c0                 @ the value it left
    at      0x0800eb8c
    .word   0x020196dc                 @ the scan length
    at      0x0800eb90
    .word   0x020196d8                 @ the scan total
    at      0x0800eb94
    .word   0x00000002                 @ the chain's lift
    at      0x0800eb98
    .word   0x020196de                 @ the chain's start
    at      0x0800eb9c
    .word   0x020196d4                 @ the step routine's parameters
    at      0x0800eba0
    .word   0x00000060                 @ the chain's length

    @ handler 8 (the scans and the chain, family of three)
    at      0x0800eba4
    ldrh   r5, [r7, #16]              @ the energy
    at      0x0800eba6
    cmp    r5, #0
    at      0x0800eba8
    beq    0x0800ebf6                 @ none left: no first arm
    @ first arm: the near twin scans its record, the step routine, the object routine
    ldr_lit r3, 0x0800ec58            @ the scan length
    ldrh   r1, [r3, #0]
    movs   r0, #3                     @ the kind's scan start
    adds   r1, #4                     @ and 4 more
    at      0x0800ebb2
    bl     0x0800ec70
    ldr_lit r3, 0x0800ec5c            @ the scan total
    ldr    r1, [r3, #0]
    adds   r1, r1, r0
    str    r1, [r3, #0]
    cmp    r0, #0
    bne    0x0800ebc6
    subs   r5, #1                     @ an empty scan costs energy
    strh   r5, [r7, #16]
    at      0x0800ebc6
    movs   r1, #10
    ldrsh  r2, [r7, r1]               @ vy
    ldr_lit r3, 0x0800ec60            @ the chain's lift
    adds   r2, r2, r3
    strh   r2, [r7, #10]
    lsls   r1, r0, #3
    ldr_lit r3, 0x0800ec54            @ the energy this handler left before
    ldr    r3, [r3, #0]
    adds   r1, r1, r3
    subs   r1, #2
    lsls   r1, r1, #1                 @ the step routine's bound: 2 (8 scan + that - 2)
    ldr_lit r3, 0x0800ec68            @ its parameters
    ldrh   r0, [r3, #2]
    lsls   r0, r0, #1
    adds   r0, #1                     @ its selector: twice the second halfword, plus 1
    at      0x0800ebe4
    bl     0x08014250
    at      0x0800ebe8
    movs   r0, #100                   @ the kind's object
    at      0x0800ebea
    bl     0x08012600
    at      0x0800ebee
    ldr_lit r0, 0x0800ec50
    at      0x0800ebf0
    str    r6, [r0, #0]               @ the kind this handler ran for
    at      0x0800ebf2
    ldr_lit r0, 0x0800ec54
    at      0x0800ebf4
    str    r5, [r0, #0]               @ and the energy it left
    at      0x0800ebf6
    ldrb   r0, [r7, #0]               @ the state's low byte
    at      0x0800ebf8
    cmp    r0, #2
    at      0x0800ebfa
    bne    0x0800ec48                 @ any state but 2: done
    @ second arm: the other twin's start and length, then on into the chain
    ldr_lit r1, 0x0800ec6c            @ the chain's length
    ldr_lit r0, 0x0800ec64            @ the chain's start
    ldrb   r0, [r0, #0]

    @ the chain: the other twin, the step routine, the object routine
    at      0x0800ec02
    bl     0x0800eccc
    ldr_lit r1, 0x0800ec6c            @ the chain's length, the bound's start
    cmp    r0, #0                     @ the other twin's find
    beq    1f
    lsls   r0, r0, #1
    adds   r1, r1, r0                 @ widens it twice over
1:
    movs   r0, #3                     @ the selector when the parameters give none
    ldr_lit r3, 0x0800ec68            @ the step routine's parameters
    movs   r2, #2
    ldrsh  r2, [r3, r2]               @ their halfword at +2
    cmp    r2, #0
    beq    2f
    ldr_lit r0, 0x0800ec60            @ the chain's lift
    adds   r0, r0, r2
    lsls   r0, r0, #1                 @ the selector: 2 (lift + that halfword)
2:
    movs   r2, #0
    ldr_lit r3, 0x0800ec58            @ the scan length
    ldrh   r3, [r3, #0]
    cmp    r3, #0
    beq    3f
    subs   r3, #1
    lsls   r2, r3, #3                 @ 8 for every scan beyond the first
3:
    adds   r1, r1, r2
    lsls   r1, r1, #1
    adds   r1, #16                    @ the step routine's bound: 2 (that) + 16
    at      0x0800ec36
    bl     0x08014250
    at      0x0800ec3a
    movs   r0, #90                    @ the chain's object
    at      0x0800ec3c
    bl     0x08012600

    @ store step: the kind and r5 of the last run that got this far
    at      0x0800ec40
    ldr_lit r0, 0x0800ec5c            @ the scan total
    at      0x0800ec42
    str    r6, [r0, #8]
    at      0x0800ec44
    ldr_lit r0, 0x0800ec68            @ the step routine's parameters
    at      0x0800ec46
    str    r5, [r0, #16]

    @ epilogue
    at      0x0800ec48
    pop    {r4-r7}
    at      0x0800ec4a
    pop    {r0}
    at      0x0800ec4c
    bx     r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800ec50
    .word   0x020196a0                 @ the kind handler 8 last ran for
    at      0x0800ec54
    .word   0x020196c4                 @ the value it left
    at      0x0800ec58
    .word   0x020196dc                 @ the scan length
    at      0x0800ec5c
    .word   0x020196d8                 @ the scan total
    at      0x0800ec60
    .word   0x00000002                 @ the chain's lift
    at      0x0800ec64
    .word   0x020196de                 @ the chain's start
    at      0x0800ec68
    .word   0x020196d4                 @ the step routine's parameters
    at      0x0800ec6c
    .word   0x00000060                 @ the chain's length

    ends_at 0x0800ec70
