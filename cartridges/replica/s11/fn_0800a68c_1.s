@ A countdown halfword chooses between two runs of the same nine-step plan.
@ At zero, the record is set up: nine blocks each store three words (from the
@ literal pool) and read one back, the word read being the value the next
@ blocks build on; blocks 2 to 5 only for guard values 0 to 3.
@ Otherwise, nine colour runs are faded by fn_0800a8a0_1 (r1 source, r2
@ destination, r3 size), each run's colour count in the stack word
@ (fn_0800a8a0_1 reads neither r0 nor the stack word), runs 2 to 5 only for
@ guard values 0 to 3, and the countdown goes down by one. Run 1 fades a whole
@ row from the cartridge into the row at 0x02016802. Runs 2 to 7 then fade the
@ first colours of that row once more, in place (source and destination both
@ the row): the one of runs 2 to 5 that the guard picks its first 3, 4, 4 or
@ 5, run 6 the first 5 and run 7 the first 2, so each lightens what the runs
@ before it left. Runs 8 and 9 fade cartridge colours into the rows at
@ 0x02016a02 and 0x02016a42 (its fifth colour on).
@ In blocks 2 to 7 the first two writes of r0 are overwritten unread; in
@ block 1 the copy to r12 is not read (fn_0800a8a0_1 sets r12 first) and r0
@ is set a second time.

    .include "replica.inc"
    routine fn_0800a68c_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8; one word for the callee's stack argument
    push    {r4-r7, lr}
    mov     r7, r8
    push    {r7}
    sub     sp, #4

@ the countdown halfword: zero sets the record up, anything else fades
    ldr_lit r7, 0x0800a750          @ the countdown, kept in r7
    movs    r0, #0
    ldrsh   r0, [r7, r0]
    cmp     r0, #0
    at      0x0800a69c
    beq     .Lsetup
    b       .Lfades
    at      0x0800a6a0
.Lsetup:

@ set-up 1: three words, and the fourth read back as the value at hand (r1)
@ that the later set-ups add their first words to; then the guard word (its
@ address kept in r3) against 0
    ldr_lit r2, 0x0800a754          @ the record
    ldr_lit r0, 0x0800a758
    str     r0, [r2, #0]
    ldr_lit r1, 0x0800a75c
    str     r1, [r2, #4]
    ldr_lit r3, 0x0800a760
    str     r3, [r2, #8]
    ldr     r1, [r2, #12]           @ the value at hand: the fourth word
    ldr_lit r3, 0x0800a764          @ the guard word
    ldr     r0, [r3, #0]            @ the guard
    cmp     r0, #0
    at      0x0800a6b6
    bne     .Lguard1

@ set-up 2
    at      0x0800a6b8
    ldr_lit r0, 0x0800a768
    adds    r1, r1, r0              @ the value at hand plus the first word
    adds    r0, r1, #0
    lsls    r0, r0, #1
    str     r0, [r2, #16]  @ scaled
    ldr     r1, [r2, #28]
    at      0x0800a6c4
    ldr_lit r0, 0x0800a76c
    str     r0, [r2, #20]
    str     r1, [r2, #24]
    at      0x0800a6ca
.Lguard1:

@ the guard again, in r3, against 1
    ldr     r3, [r3, #0]
    cmp     r3, #1
    bne     .Lguard2

@ set-up 3
    at      0x0800a6d0
    ldr_lit r0, 0x0800a770
    adds    r1, r1, r0              @ the value at hand plus the first word
    adds    r0, r1, #0
    lsls    r0, r0, #2
    str     r0, [r2, #32]  @ scaled
    ldr     r1, [r2, #44]
    at      0x0800a6dc
    ldr_lit r0, 0x0800a76c
    str     r0, [r2, #36]
    str     r1, [r2, #40]
    at      0x0800a6e2
.Lguard2:
    cmp     r3, #2
    bne     .Lguard3

@ set-up 4
    at      0x0800a6e6
    ldr_lit r0, 0x0800a774
    adds    r1, r1, r0              @ the value at hand plus the first word
    adds    r0, r1, #0
    lsls    r0, r0, #3
    str     r0, [r2, #48]  @ scaled
    ldr     r1, [r2, #60]
    at      0x0800a6f2
    ldr_lit r0, 0x0800a76c
    str     r0, [r2, #52]
    str     r1, [r2, #56]
    at      0x0800a6f8
.Lguard3:
    cmp     r3, #3
    bne     .Lsetup6

@ set-up 5
    at      0x0800a6fc
    ldr_lit r0, 0x0800a778
    adds    r1, r1, r0              @ the value at hand plus the first word
    adds    r0, r1, #0
    lsls    r0, r0, #1
    str     r0, [r2, #64]  @ scaled
    ldr     r1, [r2, #76]
    at      0x0800a708
    ldr_lit r0, 0x0800a76c
    str     r0, [r2, #68]
    str     r1, [r2, #72]
.Lsetup6:

@ set-up 6
    at      0x0800a70e
    ldr_lit r0, 0x0800a77c
    adds    r1, r1, r0              @ the value at hand plus the first word
    adds    r0, r1, #0
    lsls    r0, r0, #2
    str     r0, [r2, #80]  @ scaled
    ldr     r1, [r2, #92]
    at      0x0800a71a
    ldr_lit r0, 0x0800a780
    str     r0, [r2, #84]
    str     r1, [r2, #88]

@ set-up 7
    at      0x0800a720
    ldr_lit r0, 0x0800a784
    adds    r1, r1, r0              @ the value at hand plus the first word
    adds    r0, r1, #0
    lsls    r0, r0, #3
    str     r0, [r2, #92]  @ scaled
    ldr     r1, [r2, #104]
    at      0x0800a72c
    ldr_lit r0, 0x0800a788
    str     r0, [r2, #96]
    str     r1, [r2, #100]

@ set-up 8
    at      0x0800a732
    ldr_lit r0, 0x0800a78c
    str     r0, [r2, #0x68]
    ldr_lit r1, 0x0800a790
    str     r1, [r2, #0x6c]
    str     r0, [r2, #0x70]
    ldr     r1, [r2, #0x74]         @ the word set-up 9 replaces

@ set-up 9
    at      0x0800a73e
    ldr_lit r0, 0x0800a794
    str     r0, [r2, #0x74]
    ldr     r3, [r2, #0]
    adds    r1, r1, r3              @ the record's first word plus the one replaced
    adds    r3, r1, #0
    ldr_lit r0, 0x0800a798
    str     r0, [r2, #0x78]
    str     r3, [r2, #0x7c]
    at      0x0800a74e
    b       .Ldone
    at      0x0800a750
    .word   0x02015390              @ the countdown halfword
    .word   0x02015300              @ the record
    .word   0x00010002              @ set-up 1 words
    .word   0x00030004
    .word   0x00050006
    .word   0x02015380              @ the guard word
    .word   0x11111111              @ set-up 2
    .word   0x5a5a5a5a              @ set-ups 2 to 5, second word
    .word   0x22222222              @ set-up 3
    .word   0x33333333              @ set-up 4
    .word   0x44444444              @ set-up 5
    .word   0x55555555              @ set-up 6
    .word   0x55aa55aa
    .word   0x66666666              @ set-up 7
    .word   0x66aa66aa
    .word   0x77777777              @ set-up 8
    .word   0x77aa77aa
    .word   0x88888888              @ set-up 9
    .word   0x88aa88aa
    at      0x0800a79c
.Lfades:

@ fade 1, with the set-up: destination rows in r4, the colours of a whole
@ row (32, the first run's stack word) in r5, the row step in r8
    ldr_lit r1, 0x0800a870          @ source
    ldr_lit r4, 0x0800a874          @ the destination rows
    movs    r5, #32
    movs    r0, #0x40
    mov     r8, r0                  @ the row step
    mov     r12, r0                 @ not read: fn_0800a8a0_1 sets r12 first
    movs    r0, #3                  @ r0 set again, unread
    adds    r2, r4, #0              @ destination: the row
    movs    r3, #64                 @ size in bytes: the whole row
    str     r5, [sp, #0]
    at      0x0800a7b0
    bl      0x0800a8a0

@ the guard word (its address kept in r6): fade 2 for 0
    ldr_lit r6, 0x0800a878          @ the guard word
    ldr     r0, [r6, #0]
    cmp     r0, #0
    bne     .Lfade3

@ fade 2: 3 colours
    at      0x0800a7bc
    ldr_lit r1, 0x0800a87c          @ source: the row
    movs    r0, #11                 @ overwritten below, unread
    movs    r0, #0x10               @ overwritten below, unread
    adds    r2, r4, #0              @ destination: the row, in place
    movs    r0, #3                  @ colours, in the stack word
    movs    r3, #6                  @ size in bytes
    str     r0, [sp, #0]
    at      0x0800a7ca
    bl      0x0800a8a0
.Lfade3:

@ fade 3 for guard 1
    ldr     r0, [r6, #0]
    cmp     r0, #1
    bne     .Lfade4

@ fade 3: 4 colours
    at      0x0800a7d4
    ldr_lit r1, 0x0800a880          @ source: the row
    movs    r0, #85                 @ overwritten below, unread
    movs    r0, #0x20               @ overwritten below, unread
    adds    r2, r4, #0              @ destination: the row, in place
    movs    r0, #4                  @ colours, in the stack word
    movs    r3, #7                  @ size in bytes
    str     r0, [sp, #0]
    at      0x0800a7e2
    bl      0x0800a8a0
.Lfade4:

@ fade 4 for guard 2
    ldr     r0, [r6, #0]
    cmp     r0, #2
    bne     .Lfade5

@ fade 4: 4 colours
    at      0x0800a7ec
    ldr_lit r1, 0x0800a884          @ source: the row
    movs    r0, #159                @ overwritten below, unread
    movs    r0, #0x30               @ overwritten below, unread
    adds    r2, r4, #0              @ destination: the row, in place
    movs    r0, #4                  @ colours, in the stack word
    movs    r3, #8                  @ size in bytes
    str     r0, [sp, #0]
    at      0x0800a7fa
    bl      0x0800a8a0
.Lfade5:

@ fade 5 for guard 3
    ldr     r0, [r6, #0]
    cmp     r0, #3
    bne     .Lfade6

@ fade 5: 5 colours
    at      0x0800a804
    ldr_lit r1, 0x0800a888          @ source: the row
    movs    r0, #233                @ overwritten below, unread
    movs    r0, #0x40               @ overwritten below, unread
    adds    r2, r4, #0              @ destination: the row, in place
    movs    r0, #5                  @ colours, in the stack word
    movs    r3, #9                  @ size in bytes
    str     r0, [sp, #0]
    at      0x0800a812
    bl      0x0800a8a0
    at      0x0800a816
.Lfade6:

@ fade 6: 5 colours
    ldr_lit r1, 0x0800a88c          @ source: the row
    movs    r0, #51                 @ overwritten below, unread
    movs    r0, #0x50               @ overwritten below, unread
    adds    r2, r4, #0              @ destination: the row, in place
    movs    r0, #5                  @ colours, in the stack word
    movs    r3, #10                 @ size in bytes
    str     r0, [sp, #0]
    at      0x0800a824
    bl      0x0800a8a0

@ fade 7: 2 colours
    at      0x0800a828
    ldr_lit r1, 0x0800a890          @ source: the row
    movs    r0, #125                @ overwritten below, unread
    movs    r0, #0x60               @ overwritten below, unread
    adds    r2, r4, #0              @ destination: the row, in place
    movs    r0, #2                  @ colours, in the stack word
    movs    r3, #4                  @ size in bytes
    str     r0, [sp, #0]
    at      0x0800a836
    bl      0x0800a8a0

@ fade 8: 6 colours
    at      0x0800a83a
    ldr_lit r1, 0x0800a894          @ source
    ldr_lit r4, 0x0800a898          @ the destination rows from here on
    movs    r0, #6                  @ colours, in the stack word
    adds    r2, r4, #0
    movs    r3, #12                 @ size in bytes
    str     r0, [sp, #0]
    at      0x0800a846
    bl      0x0800a8a0

@ fade 9: 3 colours
    at      0x0800a84a
    ldr_lit r1, 0x0800a89c          @ source
    add     r4, r8                  @ the next row
    movs    r3, #3                  @ colours
    adds    r0, r3, #0              @ for the stack word
    lsls    r3, r3, #1              @ size in bytes
    movs    r2, #8                  @ the run's place in the row
    adds    r2, r2, r4              @ destination
    str     r0, [sp, #0]
    at      0x0800a85a
    bl      0x0800a8a0

@ count down
    ldrh    r0, [r7, #0]
    subs    r0, #1
    strh    r0, [r7, #0]

@ restore r8 and r4-r7 and return
    at      0x0800a864
.Ldone:
    add     sp, #4
    pop     {r3}
    mov     r8, r3
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    at      0x0800a870
    .word   0x08000100              @ fade 1 source: cartridge bytes
    .word   0x02016802              @ the destination rows
    .word   0x02015380              @ the guard word
    .word   0x02016802              @ fade 2 source: the row
    .word   0x02016802              @ fade 3 source: the row
    .word   0x02016802              @ fade 4 source: the row
    .word   0x02016802              @ fade 5 source: the row
    .word   0x02016802              @ fade 6 source: the row
    .word   0x02016802              @ fade 7 source: the row
    .word   0x08000800              @ fade 8 source
    .word   0x02016a02              @ the later destination rows
    .word   0x08000900              @ fade 9 source
    ends_at 0x0800a8a0
