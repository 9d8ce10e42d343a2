@ Set 14: the call of the display-object routine at 0x0801533c, which takes
@ five words on its caller's stack (sp+0 to sp+16) and writes the one at
@ sp+12. The game's callers pass them in their own frames; here this helper
@ is that caller, so that the routine reads and writes its frame and not the
@ driver's saved registers.
@
@ void s14_object_call(r0-r3 as the routine takes them)
@
@ Entered through a call veneer like any routine; copies the five words
@ from s14_object_words (driver data, filled by the entry's prepare) into a
@ frame of its own, calls the routine with r0-r3 untouched, copies the five
@ words back (so that the entry's check sees the ORed attribute word), and
@ returns with r4 and r5 as they came.

    .syntax unified
    .thumb
    .text

    .global s14_object_call
    .type   s14_object_call, %function
    .thumb_func
s14_object_call:
    push    {r4, r5, lr}
    sub     sp, #20
    ldr     r4, =s14_object_words
    ldr     r5, [r4, #0]
    str     r5, [sp, #0]
    ldr     r5, [r4, #4]
    str     r5, [sp, #4]
    ldr     r5, [r4, #8]
    str     r5, [sp, #8]
    ldr     r5, [r4, #12]
    str     r5, [sp, #12]
    ldr     r5, [r4, #16]
    str     r5, [sp, #16]
    bl      fn_0801533c_1
    ldr     r4, =s14_object_words
    ldr     r5, [sp, #0]
    str     r5, [r4, #0]
    ldr     r5, [sp, #4]
    str     r5, [r4, #4]
    ldr     r5, [sp, #8]
    str     r5, [r4, #8]
    ldr     r5, [sp, #12]
    str     r5, [r4, #12]
    ldr     r5, [sp, #16]
    str     r5, [r4, #16]
    add     sp, #20
    pop     {r4, r5}
    pop     {r3}
    bx      r3
    .pool
    .size   s14_object_call, . - s14_object_call
