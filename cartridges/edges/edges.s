@ Small routines at fixed addresses for the tests of generated code at its
@ edges (tests/recomp/test_edges.cpp), each shaped so that one rule of the
@ generated-function template decides what happens. No start-up code: the
@ tests set the registers and the PC themselves. edges.txt describes the
@ generated functions, with the facts the translator must find.
    .syntax unified
    .text

@ 0x08000020: where the tests let routines return to: a loop of its own.
    .org    0x20
    .thumb
sentinel:
    b       sentinel

@ 0x08000100: guest recursion. rec(n) = n + rec(n - 1), rec(0) = 0. The BL
@ calls the routine itself; its return point is also the beq's target.
    .org    0x100
    .thumb
rec:
    push    {r4, lr}
    movs    r4, r0
    beq     1f
    subs    r0, #1
    bl      rec
1:  adds    r0, r4
    pop     {r4}
    pop     {r1}
    bx      r1

@ 0x08000200: a callee that returns two bytes past the return point, which
@ is still an instruction of the caller.
    .org    0x200
    .thumb
caller_on:
    push    {lr}
    bl      skipper
    movs    r0, #1          @ skipped
    movs    r1, #2
    pop     {r2}
    bx      r2

    .org    0x220
skipper:
    mov     r3, lr
    adds    r3, #2
    bx      r3

@ 0x08000260: a callee that returns into another function.
    .org    0x260
caller_off:
    push    {lr}
    bl      elsewhere
    movs    r0, #1
    pop     {r2}
    bx      r2

    .org    0x280
elsewhere:
    ldr     r3, 1f
    bx      r3
    .align  2
1:  .word   landing + 1

    .org    0x300
landing:
    movs    r5, #5
    bx      lr              @ lr is caller_off's return point

@ 0x08000400: Thumb calls two deep, the innermost jumping to ARM code with
@ bx: every Thumb frame unwinds, the ARM code runs from the dispatcher and
@ returns to the middle routine in Thumb state.
    .org    0x400
outer:
    push    {lr}
    bl      middle
    pop     {r1}
    bx      r1

    .org    0x420
middle:
    push    {lr}
    bl      inner
    adds    r0, #1
    pop     {r1}
    bx      r1

    .org    0x440
inner:
    ldr     r2, 1f
    bx      r2
    .align  2
1:  .word   arm_seven

    .org    0x480
    .arm
arm_seven:
    mov     r0, #7
    bx      lr

@ 0x08000500: a loop long enough for a timer interrupt to fall into it.
    .org    0x500
    .thumb
spin:
    movs    r0, #0
1:  adds    r0, #1
    cmp     r0, #200
    bne     1b
    bx      lr

@ 0x08000600: the interrupt handler (ARM): acknowledges every request.
    .org    0x600
    .arm
handler:
    ldr     r1, 1f
    ldr     r0, 2f
    strh    r0, [r1, #2]
    bx      lr
1:  .word   0x04000200
2:  .word   0xffff

@ 0x08000700: code the tests copy to 0x03000000 and run there.
    .org    0x700
    .thumb
ram_code:
    movs    r0, #1
    movs    r1, #2
    adds    r0, r1
    bx      lr

@ 0x08000800 and 0x08000900: two blocks copied to overlapping places in
@ internal work RAM, 0x03000100 and 0x03000110.
    .org    0x800
    .arm
loader:
    mov     r0, #1
    add     r0, r0, #1
    add     r0, r0, #1
    add     r0, r0, #1
    add     r0, r0, #1
    add     r0, r0, #1
    add     r0, r0, #1
    bx      lr

    .org    0x900
textured:
    mov     r1, #5
    add     r1, r1, #2
    add     r1, r1, #3
    bx      lr

@ 0x08000a00: a guest switch through a jump table. Entries 0 to 3 go to the
@ four blocks, which only the table reaches; any other index to the default.
    .org    0xa00
    .thumb
switch:
    cmp     r0, #3
    bls     1f
    b       9f
1:  lsls    r0, r0, #2
    ldr     r1, 2f
    adds    r0, r0, r1
    ldr     r0, [r0]
    mov     pc, r0
    .align  2
2:  .word   3f
3:  .word   10f + 1, 11f + 1, 12f + 1, 13f + 1
10: movs    r1, #10
    b       8f
11: movs    r1, #11
    b       8f
12: movs    r1, #12
    b       8f
13: movs    r1, #13
8:  bx      lr
9:  movs    r1, #99
    bx      lr

@ 0x08000b00: a BL whose target lies inside the routine: a long branch; its
@ return point is data.
    .org    0xb00
    .thumb
long_branch:
    bl      1f
    .word   0xdeadbeef
1:  movs    r0, #9
    bx      r7

@ 0x08000c00: a routine that runs on into the next one.
    .org    0xc00
run_on:
    movs    r0, #1
    movs    r1, #2
next_routine:
    adds    r0, r1
    bx      lr

@ 0x08000d00: ARM calls: BL to another ARM routine, a call through a
@ register returning to the instruction after the BX, conditional forms.
    .org    0xd00
    .arm
arm_calls:
    stmdb   sp!, {lr}
    mov     r0, #3
    bl      arm_double
    cmp     r0, #6
    addeq   r0, r0, #1
    addne   r0, r0, #100
    ldr     r1, 1f
    mov     lr, pc
    bx      r1
    add     r0, r0, r2
    ldmia   sp!, {lr}
    bx      lr
1:  .word   thumb_two + 1

    .org    0xd40
arm_double:
    add     r0, r0, r0
    bx      lr

    .org    0xd60
    .thumb
thumb_two:
    movs    r2, #2
    bx      lr

@ 0x08000e00: waits for an interrupt through the BIOS (halt), then counts.
    .org    0xe00
    .thumb
wait:
    movs    r4, #0
    svc     2
    adds    r4, #1
    svc     2
    adds    r4, #1
    bx      lr
