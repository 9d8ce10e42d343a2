@ spin_check(counter): spins in Thumb code until *counter changes, holding known
@ values in r3-r12 and the flags Z and C; returns 0 when the interrupt that
@ changed the counter gave every one of them back, else the bits that differ.
    .text
    .thumb
    .global spin_check
    .thumb_func
spin_check:
    push    {r4-r7, lr}
    mov     r1, r8
    mov     r2, r9
    mov     r3, r10
    mov     r4, r11
    push    {r1-r4}
    ldr     r1, =0x88888888
    mov     r8, r1
    ldr     r1, =0x99999999
    mov     r9, r1
    ldr     r1, =0xaaaaaaaa
    mov     r10, r1
    ldr     r1, =0xbbbbbbbb
    mov     r11, r1
    mov     r1, sp
    mov     r12, r1
    ldr     r3, =0x33333333
    ldr     r4, =0x44444444
    ldr     r5, =0x55555555
    ldr     r6, =0x66666666
    ldr     r7, =0x77777777
    ldr     r1, [r0]
    cmp     r1, r1                  @ Z and C set, and must stay set while equal
1:  ldr     r2, [r0]
    cmp     r2, r1
    beq     1b
    ldr     r0, =0x33333333
    eor     r0, r3
    ldr     r1, =0x44444444
    eor     r1, r4
    orr     r0, r1
    ldr     r1, =0x55555555
    eor     r1, r5
    orr     r0, r1
    ldr     r1, =0x66666666
    eor     r1, r6
    orr     r0, r1
    ldr     r1, =0x77777777
    eor     r1, r7
    orr     r0, r1
    mov     r2, r8
    ldr     r1, =0x88888888
    eor     r1, r2
    orr     r0, r1
    mov     r2, r9
    ldr     r1, =0x99999999
    eor     r1, r2
    orr     r0, r1
    mov     r2, r10
    ldr     r1, =0xaaaaaaaa
    eor     r1, r2
    orr     r0, r1
    mov     r2, r11
    ldr     r1, =0xbbbbbbbb
    eor     r1, r2
    orr     r0, r1
    mov     r2, r12
    mov     r1, sp
    eor     r1, r2
    orr     r0, r1
    pop     {r1-r4}
    mov     r8, r1
    mov     r9, r2
    mov     r10, r3
    mov     r11, r4
    pop     {r4-r7}
    pop     {r1}
    bx      r1
    .pool

@ bl_storm(count): count Thumb BL calls of a function adding 3; returns the
@ sum. Run while horizontal-blank interrupts arrive every line, so some of
@ them are taken between the two halves of a BL.
    .global bl_storm
    .thumb_func
bl_storm:
    push    {r4, r5, lr}
    mov     r4, r0
    mov     r5, #0
1:  bl      add3
    sub     r4, #1
    bne     1b
    mov     r0, r5
    pop     {r4, r5}
    pop     {r1}
    bx      r1

    .thumb_func
add3:
    add     r5, #3
    bx      lr
