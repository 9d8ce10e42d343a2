@ ARM/Thumb interworking: BX both ways, BX PC, BL in both states, linker veneers, POP {PC} and MOV PC staying in their state.
    .include "kit.inc"
    .text
    .arm
    .global main
main:
    stmfd   sp!, {r4-r11, lr}

@ ARM to Thumb with BX to an odd address, back with BX LR.
    ldr     r0, =t_set42 + 1
    mov     r1, #0
    mov     lr, pc
    bx      r0
    CHECK   100, r1, 42
    mrs     r2, cpsr
    and     r2, r2, #0x20
    CHECK   101, r2, 0

@ Thumb to ARM with BX to an even address, back to Thumb with BX LR (bit 0 set).
    ldr     r0, =t_call_arm + 1
    mov     r3, #0xff
    mov     lr, pc
    bx      r0
    and     r3, r3, #0x3f
    CHECK   102, r3, 0x1f           @ the ARM function ran in ARM system mode
    CHECK   103, r4, 0x77           @ the Thumb code after the ARM call ran

@ BX PC in Thumb: at a word boundary, and two bytes past one.
    ldr     r0, =t_bxpc + 1
    mov     r1, #0
    mov     lr, pc
    bx      r0
    CHECK   104, r1, 43
    ldr     r0, =t_bxpc2 + 1
    mov     r1, #0
    mov     lr, pc
    bx      r0
    CHECK   105, r1, 44

@ ARM BL: the link register is the next instruction.
    bl      a_getlr
bl1: CHECK  106, r0, bl1

@ Linker veneers: ARM BL to a Thumb function, Thumb BL to an ARM function.
    mov     r0, #5
    bl      t_double                @ through an ARM-to-Thumb veneer
    CHECK   107, r0, 10
    ldr     r0, =t_via_veneer + 1
    mov     r1, #0
    mov     lr, pc
    bx      r0
    CHECK   108, r1, 0x600

@ ARM MOV PC and BX to odd/misaligned addresses.
    ldr     r0, =aj1 + 1
    mov     r5, #0
    mov     pc, r0                  @ stays ARM, bits 0-1 cleared
    mov     r5, #1
aj1: CHECK  109, r5, 0
    ldr     r0, =aj2 + 2
    bx      r0                      @ ARM target, bits 0-1 cleared
    mov     r5, #1
aj2: CHECK  110, r5, 0
    mrs     r2, cpsr
    and     r2, r2, #0x20
    CHECK   111, r2, 0

@ Thumb calls: BL, BX LR and POP {PC} returns, a hi-register BX.
    ldr     r0, =t_calls + 1
    mov     lr, pc
    bx      r0
    CHECK   112, r1, 0x1234
    CHECK   113, r2, 3

    ldmfd   sp!, {r4-r11, lr}
    bx      lr

a_getlr:
    mov     r0, lr
    bx      lr

    .type   a_mode, %function
a_mode:                             @ returns the mode bits in r3 (ARM state)
    mrs     r3, cpsr
    and     r3, r3, #0x3f
    bx      lr

    .type   a_times3, %function
a_times3:
    add     r0, r0, r0, lsl #1
    bx      lr
    .pool

    .thumb
    .align  2
t_set42:
    mov     r1, #42
    bx      lr

t_call_arm:
    push    {lr}
    ldr     r2, =a_mode
    bl      t_via_r2
    mov     r4, #0x77
    pop     {r2}
    bx      r2

t_via_r2:
    bx      r2

    .align  2
t_bxpc:
    bx      pc                      @ to ARM at the next word
    nop
    .arm
    mov     r1, #43
    bx      lr
    .thumb
    .align  2
    nop
t_bxpc2:
    bx      pc                      @ two bytes past a word: ARM at the next word
    .arm
    mov     r1, #44
    bx      lr

    .thumb
    .thumb_func
t_double:
    lsl     r0, r0, #1
    bx      lr

t_via_veneer:
    push    {lr}
    mov     r0, #0x80
    bl      a_times3                @ through a Thumb-to-ARM veneer
    lsl     r1, r0, #2              @ 0x180 * 4
    pop     {r2}
    bx      r2

t_calls:
    push    {r4, lr}
    mov     r1, #0
    mov     r2, #0
    bl      t_inc_bx                @ returns with BX LR, bit 0 set
    bl      t_inc_pop               @ returns with POP {PC}
    ldr     r0, =t_even_target      @ an even address: POP {PC} stays in Thumb
    push    {r0}
    pop     {pc}
    mov     r2, #0
t_even_target:
    add     r2, #1
    ldr     r0, =t_hi_target + 1
    mov     r9, r0
    bx      r9
    mov     r2, #0
t_hi_target:
    ldr     r1, =0x1234
    pop     {r4}
    pop     {r0}
    bx      r0

    .thumb_func
t_inc_bx:
    add     r2, #1
    bx      lr

    .thumb_func
t_inc_pop:
    push    {lr}
    add     r2, #1
    pop     {pc}
    .pool
