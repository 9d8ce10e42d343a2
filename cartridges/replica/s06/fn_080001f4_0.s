@ Return tail of the interrupt dispatcher, entered when a handler returns.
@
@ Pops the system-mode lr, goes back to IRQ mode with IRQs masked, pops the
@ frame that the dispatcher pushed, restores IE and SPSR and returns to the
@ address the interrupt entry left in lr.

    .include "replica.inc"
    routine fn_080001f4_0

    ldmia   sp!, {lr}
    mrs     r3, cpsr
    bic     r3, r3, #0xdf
    orr     r3, r3, #0x92
    msr     cpsr_fc, r3             @ IRQ mode, IRQ masked, FIQ unmasked
    ldmia   sp!, {r0, r1, r3, lr}
    strh    r1, [r3]                @ IE as it was on entry
    msr     spsr_fc, r0
    bx      lr

    ends_at 0x08000218
