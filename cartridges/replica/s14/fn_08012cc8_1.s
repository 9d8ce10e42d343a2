@ Set-up, then a main loop of calls that only its exit test leaves.
@
@ Saves r4-r9 and one stack word, calls 0x08005ee0, clears 160 halfwords of
@ the table (the first pool word) from the top down, calls the frame wait
@ (0x08015e20) twice between stores into the table, and calls the DMA code
@ loader through the interworking stub at 0x08018e84: the ARM code returns to
@ the next instruction, which the dispatcher enters through the entries.
@ Then the text record (r7), the text routine's mode word (r6) and the string
@ (r8) are set up around calls of 0x08015e20, 0x08015e34 and 0x08015200, and
@ the exit halfword is set to 1.
@
@ Each pass of the main loop calls 0x08015d78, 0x08015e20, 0x080161e8,
@ 0x08014524 and 0x08016134, then the text routine 0x080154ac two times with
@ the record filled in (string, column 36, 120; mode 2 the first time, then 0),
@ and 0x0801251c while the pass counter (r4) is 0. The counter counts to 255
@ and then restarts at 64. The loop is left when the halfword of the first
@ flag is 0 and the exit halfword has bit 0 or bit 3 set; by default both
@ hold (the first is never written here, the second is set to 1 above), so
@ the first pass leaves. The exit path calls 0x0801604c (r0 = 2, r1 = 1) and
@ 0x08015e20, puts r8, r9 and r4-r7 back and returns by pop {r0}; bx r0.

    .include "replica.inc"
    routine fn_08012cc8_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    sub     sp, #4
    bl      0x08005ee0
    ldr_lit r4, 0x08012e0c          @ the table
    movs    r5, #0

    @ Clear 160 halfwords, from the top down to the table's first.
    movs    r2, #159
    lsls    r2, r2, #1              @ 318
clear:
    adds    r3, r4, r2
    strh    r5, [r3, #0]
    subs    r2, #2
    cmp     r2, #0
    bge     clear

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x08012e2c
    ldr_lit r1, 0x08012e30
    str     r2, [r4, #8]
    strh    r3, [r4, #12]
    ands    r0, r1
    movs    r1, #2
    str     r2, [r4, #8]
    str     r3, [r4, #12]
    str     r0, [r4, #0]
    ldr     r1, [r4, #4]
    bl      0x08015e20              @ wait for the frame

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x08012e34
    ldr_lit r2, 0x08012e38
    ldr_lit r3, 0x08012e3c
    ldr     r0, [sp, #0]
    ldr     r1, [r4, #20]
    mov     r2, r9
    ands    r3, r0
    movs    r0, #167
    ldr     r1, [r4, #20]
    str     r2, [r4, #24]
    str     r3, [r4, #28]
    str     r0, [r4, #16]
    bl      0x08015e20              @ wait for the frame

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r2, 0x08012e40
    ldr_lit r3, 0x08012e44
    ldr_lit r0, 0x08012e48
    ldr     r1, [r4, #36]
    mov     r2, r9
    movs    r3, #4
    movs    r0, #167
    at      0x08012d2a
    bl      0x08018e84              @ the DMA code loader, through the interworking stub

    @ The ARM code comes back here (through the entries).
    ldr_lit r4, 0x08012e0c          @ the table, again
    ldr_lit r7, 0x08012e10          @ the text record
    ldr_lit r6, 0x08012e14          @ the text routine's mode word

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x08012e4c
    ldr_lit r0, 0x08012e50
    ldr     r1, [sp, #0]
    str     r2, [r4, #56]
    mov     r1, sl
    movs    r0, #167
    ldr     r1, [sp, #0]
    str     r2, [r4, #56]
    movs    r3, #1
    str     r0, [r4, #48]
    ldr     r1, [r4, #52]
    str     r2, [r4, #56]
    bl      0x08015e20              @ wait for the frame

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x08012e54
    ldr_lit r1, 0x08012e58
    str     r2, [r4, #72]
    mov     r3, sl
    movs    r0, #167
    asrs    r1, r2, #29
    str     r2, [r4, #72]
    ldr     r3, [r4, #76]
    str     r0, [r4, #64]
    ldr     r1, [r4, #68]
    bl      0x08015e34
    ldr_lit r1, 0x08012e18          @ the exit halfword
    movs    r0, #1
    strh    r0, [r1, #0]

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x08012e5c
    ldr_lit r2, 0x08012e60
    ldr     r3, [r4, #92]
    mov     r12, r0
    movs    r1, #6
    subs    r2, r3, #7
    ldr     r3, [r4, #92]
    str     r0, [r4, #80]
    ldr     r1, [r4, #84]
    str     r2, [r4, #88]
    bl      0x08015200

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r2, 0x08012e64
    ldr_lit r3, 0x08012e68
    mov     r12, r0
    movs    r1, #6
    subs    r2, r3, #7
    movs    r4, #0                  @ the pass counter
    ldr_lit r0, 0x08012e1c          @ the string
    mov     r8, r0

    @ The main loop.
main:
    at      0x08012d96
    bl      0x08015d78              @ keys
    bl      0x08015e20              @ wait for the frame
    bl      0x080161e8              @ display control
    bl      0x08014524
    ldr_lit r0, 0x08012e20          @ the frame to show
    bl      0x08016134

    @ Text 1: string, column 36, mode 2.
    mov     r1, r8
    str     r1, [r7, #0]
    movs    r1, #36
    str     r1, [r7, #4]
    movs    r1, #2
    str     r1, [r6, #0]
    ldr_lit r0, 0x08012e24          @ the text record
    bl      0x080154ac              @ draw the text

    @ Text 2: string, column 120, mode 0.
    mov     r1, r8
    str     r1, [r7, #0]
    movs    r1, #120
    str     r1, [r7, #4]
    str     r5, [r6, #0]
    ldr_lit r0, 0x08012e24          @ the text record
    bl      0x080154ac              @ draw the text
    cmp     r4, #0
    bne     1f                      @ first pass only
    bl      0x0801251c
1:

    @ Exit test.
    ldr_lit r3, 0x08012e28          @ the first flag
    movs    r1, #0
    ldrsh   r0, [r3, r1]
    cmp     r0, #0
    bne     next_pass

    @ Work on free registers and the frame that leaves the results alone.
    ldr     r1, [r7, #20]
    mov     r2, sp
    subs    r3, #2
    lsrs    r0, r1, #21
    ldr     r1, [r7, #20]
    str     r2, [r7, #24]
    ldrb    r3, [r7, #28]
    str     r0, [r7, #16]
    ldr_lit r3, 0x08012e18          @ the exit halfword
    ldrh    r0, [r3, #0]
    movs    r1, #1
    ands    r1, r0
    bne     leave                   @ bit 0
    movs    r1, #8
    ands    r0, r1
    bne     leave                   @ bit 3
next_pass:
    adds    r4, #1
    cmp     r4, #255
    ble     main
    movs    r4, #64
    at      0x08012e08
    b       main
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08012e0c
    .word   0x020221f0              @ the table (160 halfwords) and words
    .word   0x02022350              @ the text record
    .word   0x02020d4c              @ the text routine's mode word
    .word   0x02022372              @ the exit halfword
    .word   0x02022378              @ the string (empty)
    .word   0x08000000              @ the frame to show
    .word   0x02022350              @ the text record (for the calls)
    .word   0x02022370              @ the first flag
    .word   0x02022360              @ a word of the record's spare room
    .word   0x02022364              @ a word of the record's spare room
    .word   0x02022360              @ a word of the record's spare room
    .word   0x02022364              @ a word of the record's spare room
    .word   0x02022360              @ a word of the record's spare room
    .word   0x02022364              @ a word of the record's spare room
    .word   0x02022360              @ a word of the record's spare room
    .word   0x02022364              @ a word of the record's spare room
    .word   0x02022360              @ a word of the record's spare room
    .word   0x02022364              @ a word of the record's spare room
    .word   0x02022360              @ a word of the record's spare room
    .word   0x02022364              @ a word of the record's spare room
    .word   0x02022360              @ a word of the record's spare room
    .word   0x02022364              @ a word of the record's spare room
    .word   0x02022360              @ a word of the record's spare room
    .word   0x02022364              @ a word of the record's spare room
leave:

    @ Exit path.
    at      0x08012e6c
    movs    r0, #2
    movs    r1, #1
    bl      0x0801604c
    bl      0x08015e20              @ wait for the frame
    mov     r2, sp

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x08012ea8
    ldr_lit r0, 0x08012eac
    ldr_lit r3, 0x08012eb0
    ldr_lit r0, 0x08012eb4
    ldr     r3, [sp, #0]
    strb    r0, [r2, #0]
    strh    r3, [r2, #0]
    add     r0, r9
    adds    r3, #3
    subs    r0, r3, r0
    ldr     r3, [sp, #0]
    str     r0, [r2, #0]
    ldr     r3, [sp, #0]
    strb    r0, [r2, #0]
    ldrb    r3, [r2, #0]
    str     r0, [r2, #0]
    add     sp, #4
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08012ea6
    bx      r0
    at      0x08012ea8
    .word   0x0202236c              @ a word of the record's spare room
    .word   0x02022360              @ (the same)
    .word   0x02022364              @ (the same)
    .word   0x08000000              @ a cartridge word

    ends_at 0x08012eb8
