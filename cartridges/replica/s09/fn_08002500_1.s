@ Command interpreter: r0 holds a command number and the routine carries it
@ out on the command block in set 9's scratch area (0x0200c400).
@
@ Commands 0-7 return at once (1 keeps the block's constant and the command
@ in the block first). Command 8 divides a constant by a halfword of the block
@ and command 9 the division routine's own address by 9, both through the
@ handler pointer (the word at 0x0800259c, named by the literal at 0x08002590)
@ called through the register veneer bx r2: the ARM division routine. Other
@ commands below 0x24 fold the command into a checksum left in r1.
@ Commands 0x24-0x81 go through the jump table of 94 words at 0x080025c4:
@ three cases load a constant into r0 (0x0800273c, 0x08002744, 0x0800274c),
@ others return at once or take the default. The default (and commands above
@ 0x81) returns for commands up to 0x90 and otherwise calls the second
@ handler (the word at 0x08002770, named by the literal at 0x08002774): the
@ Thumb routine bx lr at 0x08015da4.
@ Returns with pop {r4}; pop {r0}; bx r0; r4 and sp kept.

    .include "replica.inc"
    .include "s09/literal.inc"
    routine fn_08002500_1

    push    {r4, lr}
    adds    r4, r0, #0              @ r4: the command
    ldr_lit r3, 0x08002588          @ r3: the command block
    movs    r0, #1
    strb    r0, [r3, #0]            @ the block is in use
    cmp     r4, #0x23
    bhi     0x080025a0              @ table commands
    cmp     r4, #0
    bne     0x08002514
    b       0x0800276a              @ command 0: nothing to do

    @ command 1: keep the constant and the command in the block
    at      0x08002514
    cmp     r4, #1
    bne     0x08002520
    ldr_lit r0, 0x0800258c
    strh    r0, [r3, #2]
    strb    r4, [r3, #1]
    b       0x0800276a

    @ commands 2-7: accepted, nothing to do (the return lies too far for a
    @ conditional branch)
    at      0x08002520
    cmp     r4, #2
    bne     0x08002526
    b       0x0800276a
    cmp     r4, #3
    bne     0x0800252c
    b       0x0800276a
    cmp     r4, #4
    bne     0x08002532
    b       0x0800276a
    cmp     r4, #5
    bne     0x08002538
    b       0x0800276a
    cmp     r4, #6
    bne     0x0800253e
    b       0x0800276a
    cmp     r4, #7
    bne     0x08002544
    b       0x0800276a

    @ command 8: divide a constant by twice the block's halfword plus 3
    at      0x08002544
    cmp     r4, #8
    bne     0x08002562
    ldr_lit r0, 0x08002594
    movs    r2, #2
    ldrsh   r1, [r3, r2]
    subs    r1, #2
    adds    r1, #3
    strh    r1, [r3, #4]
    subs    r0, r0, r1
    ldr_lit r2, 0x08002590          @ the handler pointer's address
    ldr     r2, [r2]
    at      0x0800255a
    bl      0x08018de8              @ bx r2: the handler
    at      0x0800255e
    ldr_lit r3, 0x08002598          @ the result block
    str     r0, [r3, #0]            @ the quotient

    @ command 9, or any other command below 0x24
    at      0x08002562
    cmp     r4, #9
    beq     0x08002578
    lsls    r0, r4, #3
    adds    r0, r0, r4              @ nine times the command
    movs    r1, #0x3f
    ands    r0, r1
    cmp     r0, #0x20
    beq     0x08002576
    adds    r1, r0, #0              @ the checksum, left in r1
    subs    r1, #1
    at      0x08002576
    b       0x0800276a
    at      0x08002578
    ldr_lit r0, 0x0800259c          @ command 9: the handler's own address / 9
    movs    r1, #9
    ldr_lit r2, 0x08002590
    ldr     r2, [r2]
    at      0x08002580
    bl      0x08018de8              @ bx r2: the handler
    b       0x0800276a

    at      0x08002586
    .hword  0x46c0                  @ alignment, never executed
    .word   0x0200c400              @ 0x08002588: the command block
    .word   0x00001234              @ 0x0800258c: command 1's constant
    .word   0x0800259c              @ 0x08002590: where the handler pointer is
    .word   0x7fff0000              @ 0x08002594: command 8's dividend
    .word   0x0200c480              @ 0x08002598: the result block
    .word   0x08000218              @ 0x0800259c: the handler, the ARM division routine

    @ table commands 0x24-0x81: index r4 - 0x24 into the jump table, the
    @ default for anything above
    at      0x080025a0
    ldr_lit r3, 0x080025bc          @ the table block
    movs    r2, #4
    ldrsh   r0, [r3, r2]
    str     r0, [r3, #8]            @ keep its entry count as a word
    adds    r1, r4, #0
    subs    r1, #0x24
    cmp     r1, #0x5d
    bls     0x080025b2
    b       0x08002758              @ above 0x81: the default
    lsls    r0, r1, #2
    ldr_lit r1, 0x080025c0          @ the table
    adds    r0, r0, r1
    ldr     r0, [r0]
    mov     pc, r0

    at      0x080025bc
    .word   0x0200c500              @ the table block
    .word   0x080025c4              @ the jump table, right behind this word
    .word   0x0800273c              @ command 0x24
    .word   0x08002744              @ command 0x25
    .word   0x0800274c              @ command 0x26
    .word   0x0800276a              @ command 0x27
    .word   0x08002758              @ command 0x28
    .word   0x0800273c              @ command 0x29
    .word   0x08002744              @ command 0x2a
    .word   0x0800274c              @ command 0x2b
    .word   0x0800276a              @ command 0x2c
    .word   0x08002758              @ command 0x2d
    .word   0x0800273c              @ command 0x2e
    .word   0x08002744              @ command 0x2f
    .word   0x0800274c              @ command 0x30
    .word   0x0800276a              @ command 0x31
    .word   0x08002758              @ command 0x32
    .word   0x0800273c              @ command 0x33
    .word   0x08002744              @ command 0x34
    .word   0x0800274c              @ command 0x35
    .word   0x0800276a              @ command 0x36
    .word   0x08002758              @ command 0x37
    .word   0x0800273c              @ command 0x38
    .word   0x08002744              @ command 0x39
    .word   0x0800274c              @ command 0x3a
    .word   0x0800276a              @ command 0x3b
    .word   0x08002758              @ command 0x3c
    .word   0x0800273c              @ command 0x3d
    .word   0x08002744              @ command 0x3e
    .word   0x0800274c              @ command 0x3f
    .word   0x0800276a              @ command 0x40
    .word   0x08002758              @ command 0x41
    .word   0x0800273c              @ command 0x42
    .word   0x08002744              @ command 0x43
    .word   0x0800274c              @ command 0x44
    .word   0x0800276a              @ command 0x45
    .word   0x08002758              @ command 0x46
    .word   0x0800273c              @ command 0x47
    .word   0x08002744              @ command 0x48
    .word   0x0800274c              @ command 0x49
    .word   0x0800276a              @ command 0x4a
    .word   0x08002758              @ command 0x4b
    .word   0x0800273c              @ command 0x4c
    .word   0x08002744              @ command 0x4d
    .word   0x0800274c              @ command 0x4e
    .word   0x0800276a              @ command 0x4f
    .word   0x08002758              @ command 0x50
    .word   0x0800273c              @ command 0x51
    .word   0x08002744              @ command 0x52
    .word   0x0800274c              @ command 0x53
    .word   0x0800276a              @ command 0x54
    .word   0x08002758              @ command 0x55
    .word   0x0800273c              @ command 0x56
    .word   0x08002744              @ command 0x57
    .word   0x0800274c              @ command 0x58
    .word   0x0800276a              @ command 0x59
    .word   0x08002758              @ command 0x5a
    .word   0x0800273c              @ command 0x5b
    .word   0x08002744              @ command 0x5c
    .word   0x0800274c              @ command 0x5d
    .word   0x0800276a              @ command 0x5e
    .word   0x08002758              @ command 0x5f
    .word   0x0800273c              @ command 0x60
    .word   0x08002744              @ command 0x61
    .word   0x0800274c              @ command 0x62
    .word   0x0800276a              @ command 0x63
    .word   0x08002758              @ command 0x64
    .word   0x0800273c              @ command 0x65
    .word   0x08002744              @ command 0x66
    .word   0x0800274c              @ command 0x67
    .word   0x0800276a              @ command 0x68
    .word   0x08002758              @ command 0x69
    .word   0x0800273c              @ command 0x6a
    .word   0x08002744              @ command 0x6b
    .word   0x0800274c              @ command 0x6c
    .word   0x0800276a              @ command 0x6d
    .word   0x08002758              @ command 0x6e
    .word   0x0800273c              @ command 0x6f
    .word   0x08002744              @ command 0x70
    .word   0x0800274c              @ command 0x71
    .word   0x0800276a              @ command 0x72
    .word   0x08002758              @ command 0x73
    .word   0x0800273c              @ command 0x74
    .word   0x08002744              @ command 0x75
    .word   0x0800274c              @ command 0x76
    .word   0x0800276a              @ command 0x77
    .word   0x08002758              @ command 0x78
    .word   0x0800273c              @ command 0x79
    .word   0x08002744              @ command 0x7a
    .word   0x0800274c              @ command 0x7b
    .word   0x0800276a              @ command 0x7c
    .word   0x08002758              @ command 0x7d
    .word   0x0800273c              @ command 0x7e
    .word   0x08002744              @ command 0x7f
    .word   0x0800274c              @ command 0x80
    .word   0x0800276a              @ command 0x81

    @ case A: r0 from the word behind the load
    at      0x0800273c
    ldr_lit r0, 0x08002740
    b       0x0800274e
    .word   0x00000a0a
    @ case B
    at      0x08002744
    ldr_lit r0, 0x08002748
    b       0x0800274e
    .word   0x00000b0b

    @ case C; the three cases add command - 1 to their constant
    at      0x0800274c
    ldr_lit r0, 0x08002770
    subs    r1, r4, #1
    adds    r0, r0, r1
    cmp     r1, #0x40
    beq     0x0800275c              @ command 0x41 always calls the second handler
    adds    r1, #1

    @ the default: commands above 0x90 call the second handler with r0, r1
    at      0x08002758
    cmp     r4, #0x90
    ble     0x0800276a
    movs    r1, #0x90
    adds    r1, #0x10
    adds    r0, r0, r1
    ldr_lit r2, 0x08002774          @ the second handler pointer's address
    ldr     r2, [r2]
    at      0x08002766
    bl      0x08018de8              @ bx r2: the second handler
    at      0x0800276a
    pop     {r4}
    pop     {r0}
    bx      r0

    at      0x08002770
    .word   0x08015da5              @ case C's constant, and the second handler (Thumb bx lr)
    .word   0x08002770              @ where the second handler pointer is

    ends_at 0x08002778
