@ Start-up code of every kit cartridge.
@
@ Execution begins at 0x08000000 in ARM supervisor state with interrupts
@ masked. The cartridge sets its own stacks, copies its RAM-resident code and
@ data into work RAM, clears its zeroed data, installs the interrupt entry at
@ 0x03007FFC and calls main in system mode.

    .section .crt0, "ax"
    .arm
    .global _start
_start:
    b       reset
    @ Cartridge header area; the runtime reads nothing from it.
    .space  0xbc

reset:
    @ IRQ mode: the interrupt stack.
    mov     r0, #0x92
    msr     cpsr_c, r0
    ldr     sp, =__sp_irq
    @ System mode with IRQs enabled in the status word (IME/IE still gate them).
    mov     r0, #0x1f
    msr     cpsr_c, r0
    ldr     sp, =__sp_sys

    @ Code and data that run from internal work RAM.
    ldr     r0, =__iwram_lma
    ldr     r1, =__iwram_start
    ldr     r2, =__iwram_end
    bl      copy_words
    @ Initialised data in external work RAM.
    ldr     r0, =__ewram_lma
    ldr     r1, =__ewram_start
    ldr     r2, =__ewram_end
    bl      copy_words
    @ Zeroed data.
    ldr     r1, =__bss_start
    ldr     r2, =__bss_end
    mov     r0, #0
1:  cmp     r1, r2
    strlo   r0, [r1], #4
    blo     1b

    @ The interrupt handler address.
    ldr     r0, =irq_entry
    ldr     r1, =0x03007ffc
    str     r0, [r1]

    ldr     r0, =main
    mov     lr, pc
    bx      r0
    @ main returned: idle for ever.
2:  b       2b

@ Copies words from [r0] to [r1] until r1 reaches r2.
copy_words:
    cmp     r1, r2
    ldrlo   r3, [r0], #4
    strlo   r3, [r1], #4
    blo     copy_words
    bx      lr

@ Entered in ARM IRQ mode with r0 = 0x04000000 and lr = the return address.
@ Calls irq_service (ARM or Thumb) and returns.
    .global irq_entry
irq_entry:
    stmfd   sp!, {r0-r3, r12, lr}
    ldr     r1, =irq_service
    mov     lr, pc
    bx      r1
    ldmfd   sp!, {r0-r3, r12, lr}
    bx      lr

    .weak   irq_service
irq_service:
    bx      lr

    .pool
