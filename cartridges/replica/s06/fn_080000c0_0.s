@ Start-up code, entered from the reset branch in supervisor state.
@
@ Sets the IRQ-mode and system-mode stacks, installs the ROM interrupt
@ dispatcher (0x080000fc) as the interrupt hook at 0x03007ffc, and calls the
@ driver's main routine in system mode. Should main ever return, start-up runs
@ again from the top; the driver uses this once, on its first call, so that
@ every instruction of the path is taken.
@
@ Each mode switch writes the control and flags bytes of the status word: the
@ new mode with IRQ and FIQ unmasked, ARM state, flags clear. Interrupts stay
@ off until the driver sets IME.

    .include "replica.inc"
    routine fn_080000c0_0

    mov     r0, #0x12               @ IRQ mode
    msr     cpsr_fc, r0
    ldr_lit sp, 0x080000f4
    mov     r0, #0x1f               @ system mode
    msr     cpsr_fc, r0
    ldr_lit sp, 0x080000f8
    ldr_lit r1, 0x080002c0          @ the interrupt hook word
    at      0x080000dc
    add     r0, pc, #0x18           @ 0x080000fc, the interrupt dispatcher
    str     r0, [r1]
    ldr_lit r1, 0x080002c4          @ the driver's main (Thumb)
    mov     lr, pc
    bx      r1
    at      0x080000f0
    b       0x080000c0

@ Literal pool; the other two words of this routine follow the unsigned
@ division routine, at 0x080002c0 and 0x080002c4.
    .word   0x0203ff00              @ IRQ-mode stack top
    .word   0x0203f000              @ system-mode stack top

    ends_at 0x080000fc
