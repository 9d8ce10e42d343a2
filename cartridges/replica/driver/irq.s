@ The interrupt handlers that the ROM interrupt dispatcher calls, one per
@ priority index, and their table (the dispatcher reads the table's address
@ from its literal word).
@
@ Every handler counts its call in the status block (total, per index, the
@ last index and a log of the order), and the VBlank handler also counts the
@ frame that the driver waits for. Handlers of even index are ARM code, those
@ of odd index Thumb code, so both kinds of handler word are taken.
@
@ A handler runs in system mode on the interrupted code's stack, entered by
@ bx r0 with lr = the dispatcher's return tail; it may use r0-r3 and r12.

    .syntax unified
    .text

    .equ    STATUS, 0x0203ff40
    .equ    IRQS, 8
    .equ    LAST, 12
    .equ    COUNT, 16
    .equ    LOG_POS, 76
    .equ    LOG, 80
    .equ    VBLANKS, 4

    .global replica_irq_handlers
    .balign 4
replica_irq_handlers:
    .word   irq_handler_0
    .word   irq_handler_1
    .word   irq_handler_2
    .word   irq_handler_3
    .word   irq_handler_4
    .word   irq_handler_5
    .word   irq_handler_6
    .word   irq_handler_7
    .word   irq_handler_8
    .word   irq_handler_9
    .word   irq_handler_10
    .word   irq_handler_11
    .word   irq_handler_12
    .word   irq_handler_13

    .arm
irq_handler_0:
    mov     r12, #0
    b       irq_common

    .thumb
    .thumb_func
irq_handler_1:
    movs    r0, #1
    mov     r12, r0
    ldr     r1, =irq_common
    bx      r1
    .pool

    .arm
irq_handler_2:
    mov     r12, #2
    b       irq_common

    .thumb
    .thumb_func
irq_handler_3:
    movs    r0, #3
    mov     r12, r0
    ldr     r1, =irq_common
    bx      r1
    .pool

    .arm
irq_handler_4:
    mov     r12, #4
    b       irq_common

    .thumb
    .thumb_func
irq_handler_5:
    movs    r0, #5
    mov     r12, r0
    ldr     r1, =irq_common
    bx      r1
    .pool

    .arm
irq_handler_6:
    mov     r12, #6
    b       irq_common

    .thumb
    .thumb_func
irq_handler_7:
    movs    r0, #7
    mov     r12, r0
    ldr     r1, =irq_common
    bx      r1
    .pool

    .arm
irq_handler_8:
    mov     r12, #8
    b       irq_common

    .thumb
    .thumb_func
irq_handler_9:
    movs    r0, #9
    mov     r12, r0
    ldr     r1, =irq_common
    bx      r1
    .pool

    .arm
irq_handler_10:
    mov     r12, #10
    b       irq_common

    .thumb
    .thumb_func
irq_handler_11:
    movs    r0, #11
    mov     r12, r0
    ldr     r1, =irq_common
    bx      r1
    .pool

    .arm
irq_handler_12:
    mov     r12, #12
    b       irq_common

    .thumb
    .thumb_func
irq_handler_13:
    movs    r0, #13
    mov     r12, r0
    ldr     r1, =irq_common
    bx      r1
    .pool

    .arm
    .balign 4
irq_common:
    ldr     r0, =STATUS
    ldr     r1, [r0, #IRQS]
    add     r1, r1, #1
    str     r1, [r0, #IRQS]
    str     r12, [r0, #LAST]
    add     r2, r0, #COUNT
    ldr     r1, [r2, r12, lsl #2]
    add     r1, r1, #1
    str     r1, [r2, r12, lsl #2]
    ldr     r1, [r0, #LOG_POS]
    and     r2, r1, #63
    add     r3, r0, #LOG
    strb    r12, [r3, r2]
    add     r1, r1, #1
    str     r1, [r0, #LOG_POS]
    cmp     r12, #1                 @ VBlank
    ldreq   r1, [r0, #VBLANKS]
    addeq   r1, r1, #1
    streq   r1, [r0, #VBLANKS]
    bx      lr
    .pool
