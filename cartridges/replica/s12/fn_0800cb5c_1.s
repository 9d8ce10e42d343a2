@ Moves one of four movers (r0 & 3): its record of eight halfwords in the
@ window at 0x02018500 (state, x, y, vx, vy, goal x, goal y, ticks in motion;
@ the state holds the mode in its low two bits and the tier above them) and
@ the control area at 0x02018580: +0 the right wall, +4 the gravity, +8 the
@ lift's bias, +12 the speed cap, +16 the moves, +20 the energy of all moves,
@ +24 their ticks, +28 the hard turns, +32 the movers' energies (a word
@ each), +48 the last drift, +52 the last mover still sinking, +56 the last
@ placement's score, +60 the report, +64 the runs of each mode, +80 the
@ effort, +88 the arrivals, +96 the movers' moves.
@ The mover moves and falls, its energy picks a tier, an untired mover steers
@ by its mode (drift, steer toward the goal, hard turn), and every road meets
@ at 0x0800cd4a, where the position four ticks ahead is predicted, arrivals
@ are counted and, outside mode 0, the prediction is placed against the walls
@ by 0x08014614; the report word sums it all up.
@ Forward branches only, to 22 targets around two literal-pool holes. Saves
@ r4-r7, lr and r8-r10 and keeps two words: the mover and its mode's pace.

    .include "replica.inc"
    routine fn_0800cb5c_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800cb5c
    push {r4-r7, lr}
    at      0x0800cb5e
    mov r7, r10
    at      0x0800cb60
    mov r6, r9
    at      0x0800cb62
    mov r5, r8
    at      0x0800cb64
    push {r5-r7}
    at      0x0800cb66
    sub sp, #8

    @ the mover moves: x and y by the velocity; a rolling mover counts a tick,
    @ one off the floor falls and is held at the right wall
    movs    r3, #3
    at      0x0800cb6a
    ldr_lit r7, 0x0800cc84            @ the window
    ands    r3, r0                    @ the mover
    lsls    r6, r3, #4
    adds    r6, r6, r7                @ its record
    str     r3, [sp, #0]
    mov     r8, r3
    movs    r1, #6
    ldrsh   r4, [r6, r1]              @ vx
    movs    r1, #8
    ldrsh   r5, [r6, r1]              @ vy
    movs    r1, #2
    ldrsh   r0, [r6, r1]              @ x
    movs    r1, #4
    ldrsh   r2, [r6, r1]              @ y
    movs    r1, #14
    ldrsh   r1, [r6, r1]              @ the ticks in motion
    cmp     r5, #0
    at      0x0800cb8c
    bne     0x0800cb94                @ falling: no tick
    cmp     r4, #0
    at      0x0800cb90
    beq     0x0800cb94                @ at rest: none either
    adds    r1, #1                    @ rolling (vx, no vy): one tick more
    at      0x0800cb94
    strh    r1, [r6, #14]
    adds    r0, r0, r4
    adds    r2, r2, r5
    adds    r2, #1                    @ and sinks by one
    at      0x0800cb9c
    ldr_lit r3, 0x0800cc88            @ the control area
    ldr     r1, [r3, #4]              @ the gravity
    cmp     r2, #0
    at      0x0800cba2
    beq     0x0800cbae                @ on the floor (y 0): held, no wall either
    adds    r5, r5, r1                @ off the floor: gravity
    at      0x0800cba6
    ldr     r1, [r3, #0]              @ the right wall
    cmp     r1, r0
    at      0x0800cbaa
    bgt     0x0800cbae
    subs    r0, #8                    @ at the wall: pushed back by eight

    @ friction, the energy, the mode
    at      0x0800cbae
    strh    r0, [r6, #2]
    strh    r2, [r6, #4]
    asrs    r1, r4, #3
    negs    r1, r1
    adds    r4, r4, r1                @ vx loses an eighth
    strh    r4, [r6, #6]
    strh    r5, [r6, #8]
    adds    r1, r4, #0
    muls    r1, r4
    movs    r2, #12
    muls    r2, r5
    adds    r1, r1, r2                @ the energy: vx squared and 12 vy
    mov     r2, r8
    lsls    r2, r2, #2
    adds    r2, r2, r3
    str     r1, [r2, #32]             @ the mover's
    ldr     r2, [r3, #16]
    adds    r2, #1
    str     r2, [r3, #16]             @ the moves
    ldrh    r2, [r6, #0]              @ the state
    movs    r0, #3
    ands    r0, r2                    @ its mode
    mov     r10, r1
    at      0x0800cbdc
    ldr_lit r5, 0x0800cc8c            @ the energy at which a mover tires
    movs    r2, #24
    muls    r2, r0
    adds    r2, #16
    str     r2, [sp, #4]              @ the mode's pace: 24 a mode, from 16
    mov     r4, r10
    mov     r9, r0                    @ the mode, kept
    ldrh    r1, [r6, #14]
    adds    r5, r5, r1                @ the limit grows with the ticks in motion
    cmp     r0, #0
    at      0x0800cbf0
    beq     0x0800cbf4
    lsls    r5, r5, #1                @ a moving mode tires at twice that
    at      0x0800cbf4
    movs    r0, #0                    @ the tier
    mov     r1, r8
    lsls    r1, r1, #2
    adds    r1, r1, r3
    ldr     r2, [r1, #96]
    adds    r2, #1
    str     r2, [r1, #96]             @ the mover's moves
    adds    r4, r4, r2                @ the energy weighs them too
    at      0x0800cc04
    ldr_lit r1, 0x0800cc90            @ the first tier
    add     r1, r9                    @ each tier moves up by the mode
    cmp     r4, r1
    at      0x0800cc0a
    ble     0x0800cc24
    movs    r0, #1
    at      0x0800cc0e
    ldr_lit r1, 0x0800cc94            @ the second
    add     r1, r9
    cmp     r4, r1
    at      0x0800cc14
    ble     0x0800cc24
    movs    r0, #2
    at      0x0800cc18
    ldr_lit r1, 0x0800cc98            @ the third
    add     r1, r9
    cmp     r4, r1
    at      0x0800cc1e
    ble     0x0800cc24
    movs    r0, #3
    adds    r5, #64                   @ the top tier tires later


    @ the tier goes into the state, the mode's run is counted, the energy
    @ goes into the total
    at      0x0800cc24
    mov     r1, r9                    @ the mode
    lsls    r2, r0, #2
    adds    r2, r2, r1                @ and the tier above it
    strh    r2, [r6, #0]              @ the new state
    lsls    r1, r1, #2
    adds    r1, r1, r3
    ldr     r2, [r1, #64]
    adds    r2, #1
    str     r2, [r1, #64]             @ the mode's runs
    ldr     r1, [r3, #20]
    add     r1, r10
    str     r1, [r3, #20]             @ the energy of all moves
    cmp     r0, #3
    at      0x0800cc3e
    bne     0x0800cc42
    asrs    r4, r4, #1                @ the top tier counts half the energy
    at      0x0800cc42
    movs    r1, #10
    ldrsh   r2, [r6, r1]              @ the goal's x
    adds    r1, r2, #0
    mov     r12, r1                   @ kept
    ldrh    r1, [r6, #12]             @ the goal's y (never below 0)
    adds    r2, r1, #0
    mov     r10, r2                   @ kept
    ldr     r1, [r3, #24]
    ldrh    r2, [r6, #14]
    adds    r1, r1, r2
    str     r1, [r3, #24]             @ the ticks of all moves
    adds    r4, r4, r0                @ the tier counts into the energy
    adds    r4, #1                    @ and so does the run itself
    adds    r5, #32                   @ the limit keeps 32 in hand
    cmp     r4, r5
    at      0x0800cc60
    bgt     0x0800cd4a                @ tired: no steering

    @ steering by mode: 0 and 1 drift, 2 steers, 3 coasts
    mov     r0, r9
    ldr     r1, [sp, #4]              @ the pace
    ldrh    r2, [r6, #0]
    asrs    r2, r2, #2                @ the tier
    adds    r1, r1, r2
    movs    r2, #3
    muls    r1, r2
    asrs    r1, r1, #2
    adds    r1, #1                    @ the pace: (pace + tier) x 3 / 4 + 1
    at      0x0800cc74
    cmp     r0, #1
    at      0x0800cc76
    ble     0x0800cc9c
    movs    r2, #2
    ldrsh   r2, [r6, r2]              @ x
    at      0x0800cc7c
    cmp     r0, #2
    at      0x0800cc7e
    beq     0x0800cca8
    at      0x0800cc80
    b       0x0800cd4a
    .hword  0x0000                    @ reached by nothing, read by nothing
    at      0x0800cc84
    .word   0x02018500                @ the window
    .word   0x02018580                @ the control area
    .word   0x00003000                @ the energy at which a mover tires
    .word   0x00000400                @ the tiers
    .word   0x00001000
    .word   0x00002800

    @ drift: vx gains the pace
    at      0x0800cc9c
    movs    r2, #6
    ldrsh   r0, [r6, r2]
    adds    r0, r0, r1
    strh    r0, [r6, #6]
    str     r0, [r3, #48]             @ the last drift
    at      0x0800cca6
    b       0x0800cd4a

    @ steer toward the goal's x
    at      0x0800cca8
    mov     r0, r12                   @ the goal's x
    adds    r0, r0, r1
    adds    r0, #2                    @ with the pace and two to spare
    cmp     r2, r0
    at      0x0800ccb0
    ble     0x0800cd4a                @ x not past it
    adds    r0, #64
    adds    r0, r0, r1
    cmp     r2, r0
    at      0x0800ccb8
    bge     0x0800ccca                @ far past it: the hard turn
    movs    r2, #6
    ldrsh   r0, [r6, r2]              @ vx
    adds    r0, r0, r1                @ vx and the pace
    cmp     r0, #0
    at      0x0800ccc2
    ble     0x0800cd4a                @ already turning back
    subs    r0, #4
    strh    r0, [r6, #6]              @ eases off
    at      0x0800ccc8
    b       0x0800cd4a

    @ the hard turn: vx turns round with the push
    at      0x0800ccca
    movs    r2, #6
    ldrsh   r0, [r6, r2]              @ vx
    movs    r2, #8
    ldrsh   r1, [r6, r2]              @ vy
    adds    r2, r0, #0
    muls    r2, r0
    adds    r4, r1, #0
    muls    r4, r1
    adds    r2, r2, r4                @ the speed, squared
    ldr     r4, [r3, #12]             @ the speed cap
    movs    r5, #24
    muls    r5, r4
    adds    r5, r5, r4                @ the bound: 25 times the cap
    cmp     r1, #0
    at      0x0800cce6
    beq     0x0800ccea
    lsls    r2, r2, #1                @ in the air the speed counts double
    at      0x0800ccea
    asrs    r0, r0, #2                @ a quarter of vx
    mov     r1, r10
    asrs    r1, r1, #4
    adds    r0, r0, r1                @ leans to a sixteenth of the goal's y
    movs    r1, #3
    muls    r0, r1
    asrs    r0, r0, #2                @ three quarters of it
    at      0x0800ccf8
    ldr_lit r4, 0x0800cea0            @ the hard turn's push
    adds    r0, r0, r4
    strh    r0, [r6, #6]              @ vx
    ldr     r1, [r3, #20]
    adds    r1, r1, r2
    str     r1, [r3, #20]             @ the turn's speed into the energy of all
    mov     r1, r8
    lsls    r1, r1, #2
    adds    r1, r1, r3
    str     r2, [r1, #32]             @ and the mover's
    at      0x0800cd0c
    ldr_lit r1, 0x0800cea4            @ the hard turns
    ldr     r4, [r1, #0]
    adds    r4, #1
    str     r4, [r1, #0]
    movs    r0, #15
    ands    r0, r4
    lsls    r4, r4, #4
    adds    r5, r5, r4                @ the cap grows sixteen a turn
    cmp     r0, #0
    at      0x0800cd1e
    bne     0x0800cd22
    lsls    r5, r5, #1                @ every sixteenth may go past the cap
    at      0x0800cd22
    ldrh    r1, [r6, #14]
    lsls    r1, r1, #2
    adds    r2, r2, r1
    adds    r2, #16                   @ the speed counts the ticks, four each, and 16
    cmp     r2, r5
    at      0x0800cd2c
    bge     0x0800cd4a                @ at the cap: no lift
    movs    r1, #8
    ldrsh   r0, [r6, r1]              @ vy
    subs    r0, #8
    strh    r0, [r6, #8]              @ lifts
    ldr     r1, [r3, #8]              @ the lift's bias
    adds    r0, r0, r1
    movs    r1, #1
    lsls    r2, r0, #2
    adds    r2, r2, r0
    adds    r2, r2, r1
    cmp     r2, #0                    @ 5 (vy + bias) + 1
    at      0x0800cd44
    ble     0x0800cd4a
    mov     r1, r8
    str     r1, [r3, #52]             @ the last mover still sinking

    @ every road meets here: the velocity within the cap predicts where the
    @ mover will be in four ticks
    at      0x0800cd4a
    movs    r1, #6
    ldrsh   r0, [r6, r1]              @ vx
    movs    r1, #8
    ldrsh   r1, [r6, r1]              @ vy
    ldr     r2, [r3, #12]             @ the cap
    ldrh    r4, [r6, #0]
    asrs    r4, r4, #2
    adds    r2, r2, r4                @ the cap grows with the tier
    cmp     r2, r0
    at      0x0800cd5c
    bge     0x0800cd60
    adds    r0, r2, #0                @ vx at the cap
    at      0x0800cd60
    mov     r4, r8
    lsls    r4, r4, #2
    adds    r4, r4, r3
    ldr     r5, [r4, #32]             @ the mover's energy
    ldr     r4, [r4, #96]             @ and moves
    adds    r5, r5, r4
    str     r5, [r3, #80]             @ its effort
    cmp     r1, #64
    at      0x0800cd70
    ble     0x0800cd74
    movs    r1, #64                   @ vy at most 64
    at      0x0800cd74
    lsls    r0, r0, #2
    movs    r2, #2
    ldrsh   r2, [r6, r2]              @ x
    adds    r0, r0, r2                @ x in four ticks
    lsls    r1, r1, #2
    movs    r2, #4
    ldrsh   r2, [r6, r2]              @ y
    adds    r1, r1, r2                @ y in four ticks
    mov     r10, r0
    mov     r9, r1
    ldr     r2, [r3, #0]              @ the right wall
    at      0x0800cd8a
    ldr_lit r4, 0x0800cea8            @ the left wall
    mov     r8, r2
    at      0x0800cd8e
    ldr_lit r5, 0x0800ceac            @ the arrival radius
    mov     r0, r10
    adds    r1, r0, #0
    muls    r1, r0
    mov     r2, r9
    adds    r0, r2, #0
    muls    r0, r2
    adds    r1, r1, r0                @ the spread of the prediction, squared
    adds    r1, r1, r5
    movs    r0, #3
    muls    r1, r0
    adds    r1, #4                    @ with the radius, three times, and four
    movs    r2, #14
    ldrsh   r0, [r6, r2]              @ the ticks in motion
    movs    r2, #0
    ldrsh   r2, [r6, r2]              @ the state
    asrs    r2, r2, #2                @ the tier
    adds    r0, r0, r2
    mov     r9, r0                    @ ticks and tier, for the arrival
    movs    r2, #6
    ldrsh   r0, [r6, r2]              @ vx
    movs    r2, #8
    ldrsh   r2, [r6, r2]              @ vy
    adds    r0, r0, r2
    movs    r2, #3
    ands    r2, r0                    @ the low bits of vx + vy
    lsls    r0, r2, #3
    adds    r0, r0, r2                @ nine times them
    mov     r12, r0
    ldr     r0, [r3, #80]             @ the effort
    movs    r2, #255
    ands    r0, r2
    adds    r1, r1, r0                @ the spread and the effort's low byte
    add     r1, r12
    at      0x0800cdd2
    ldr_lit r0, 0x0800ceb0
    adds    r2, r1, r0                @ and the near mark
    ldrh    r1, [r6, #14]
    adds    r2, r2, r1                @ and the ticks in motion
    adds    r2, #8
    add     r2, r12                   @ and the low bits
    cmp     r2, #255
    at      0x0800cde0
    bgt     0x0800cde4
    movs    r5, #16                   @ a near prediction needs a tight arrival
    at      0x0800cde4
    ldrh    r0, [r6, #2]
    ldrh    r1, [r6, #4]
    adds    r0, r0, r1
    movs    r1, #7
    muls    r0, r1
    add     r0, r12
    mov     r12, r0                   @ 7 (x + y) and the low bits
    ldrh    r1, [r6, #0]
    movs    r0, #3
    ands    r0, r1
    lsls    r0, r0, #4                @ sixteen a mode
    mov     r2, r9
    at      0x0800cdfc
    ldr_lit r1, 0x0800ceb4            @ the slowest arrival
    adds    r2, r2, r0
    adds    r2, r2, r1                @ ticks, tier, mode and the mark
    mov     r0, r12
    movs    r1, #3
    muls    r0, r1
    cmp     r2, #255
    at      0x0800ce0a
    bge     0x0800ce26
    mov     r1, r8
    adds    r0, r0, r1
    adds    r0, #1
    cmp     r0, #200
    at      0x0800ce14
    bge     0x0800ce26
    mov     r1, r10
    adds    r1, r1, r5                @ x in four ticks, with the radius
    adds    r1, #3
    cmp     r1, #250
    at      0x0800ce1e
    bge     0x0800ce26
    ldr     r1, [r3, #88]
    adds    r1, #1
    str     r1, [r3, #88]             @ an arrival
    at      0x0800ce26
    mov     r0, r10                   @ x in four ticks
    at      0x0800ce28
    ldr_lit r1, 0x0800ceb8            @ the left margin
    adds    r1, r1, r4                @ the low end
    ldrh    r2, [r6, #0]
    movs    r5, #3
    ands    r2, r5                    @ the mode
    mov     r9, r3                    @ the control area, kept over the call
    cmp     r2, #0
    at      0x0800ce36
    beq     0x0800ce60
    mov     r2, r8                    @ the right wall
    ldr     r5, [sp, #0]              @ the mover (r8 holds the wall now)
    adds    r2, r2, r5                @ the high end: a lane per mover
    movs    r5, #6
    ldrsh   r5, [r6, r5]
    adds    r0, r0, r5                @ and one tick more
    at      0x0800ce44
    bl      0x08014614                @ r0 code, r1 distance
    mov     r12, r1                   @ the distance, kept
    at      0x0800ce4a
    ldr_lit r2, 0x0800cebc            @ a code's weight
    muls    r0, r2
    ldrh    r1, [r6, #14]
    adds    r0, r0, r1
    mov     r1, r12
    adds    r0, r0, r1                @ code x 32 + ticks + distance
    mov     r1, r9
    adds    r0, #32
    at      0x0800ce5a
    ldr_lit r2, 0x0800cea8            @ the left wall
    adds    r0, r0, r2                @ + 32 + the left wall
    str     r0, [r1, #56]             @ the placement's score

    @ with or without the placement: the report
    at      0x0800ce60
    mov     r1, r9                    @ the control area
    ldr     r0, [r1, #56]             @ the last score
    ldr     r2, [r1, #88]             @ the arrivals
    adds    r0, r0, r2
    movs    r2, #6
    ldrsh   r3, [r6, r2]              @ vx
    movs    r2, #8
    ldrsh   r2, [r6, r2]              @ vy
    adds    r3, r3, r2
    mov     r2, r10                   @ x in four ticks
    adds    r3, r3, r2
    movs    r2, #15
    ands    r3, r2                    @ the low four bits of all three
    ldr     r2, [r1, #60]             @ the report
    adds    r2, r2, r3                @ the nibble counts itself
    cmp     r3, #3
    at      0x0800ce80
    ble     0x0800ce8a
    adds    r2, #1                    @ one above 3 one more
    cmp     r3, #7
    at      0x0800ce86
    ble     0x0800ce8a
    adds    r2, #16                   @ and one above 7 16 more
    movs    r3, #255
    ands    r3, r0                    @ the score's low byte
    adds    r2, r2, r3
    mov     r3, r8                    @ the right wall
    adds    r3, r3, r4                @ and the left
    add     r3, r10                   @ and x in four ticks
    cmp     r3, #200
    at      0x0800ce98
    ble     0x0800cec0
    adds    r2, #64                   @ a sum past 200 counts 64
    at      0x0800ce9c
    b       0x0800ceda
    .hword  0x0000                    @ reached by nothing, read by nothing
    at      0x0800cea0
    .word   0xfffffff0                @ the hard turn's push: -16
    .word   0x0201859c                @ the hard turns
    .word   0x00000010                @ the left wall
    .word   0x00000040                @ the arrival radius
    .word   0xffffff40                @ the near mark: -192
    .word   0x00000040                @ the slowest arrival
    .word   0x00000008                @ the left margin
    .word   0x00000020                @ a code's weight: 32
    at      0x0800cec0
    ldr     r3, [r1, #80]             @ the effort
    cmp     r3, #100
    at      0x0800cec4
    ble     0x0800cec8
    at      0x0800cec6
    b       0x0800ceda
    movs    r3, #10
    ldrsh   r3, [r6, r3]              @ the goal's x
    cmp     r3, #16
    at      0x0800cece
    ble     0x0800ced4
    adds    r2, r2, r3                @ a goal right of 16 counts its x
    at      0x0800ced2
    b       0x0800ceda
    cmp     r3, #0
    at      0x0800ced6
    beq     0x0800cedc
    adds    r2, r2, r0                @ the rest count the score
    str     r2, [r1, #60]

    @ epilogue
    at      0x0800cedc
    add sp, #8
    at      0x0800cede
    pop {r3-r5}
    at      0x0800cee0
    mov r8, r3
    at      0x0800cee2
    mov r9, r4
    at      0x0800cee4
    mov r10, r5
    at      0x0800cee6
    pop {r4-r7}
    at      0x0800cee8
    pop {r0}
    at      0x0800ceea
    bx r0

    ends_at 0x0800ceec
