@ Start-up code of every kit cartridge.
@
@ Execution begins at 0x08000000 in ARM supervisor state with interrupts
@ masked. The cartridge sets its own stacks, copies its RAM-resident code and
@ data into work RAM, clears its zeroed data, installs the interrupt entry at
@ 0x03007FFC, opens the result block and calls main in system mode. When main
@ returns the result block is marked done; if a check failed the run is then
@ stopped, so that a headless run's exit status tells pass from fail.

    .include "kit.inc"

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

    @ The result block: cleared, then marked running.
    ldr     r1, =RESULT_BASE
    mov     r0, #0
    mov     r2, #RESULT_SIZE
3:  subs    r2, r2, #4
    str     r0, [r1, r2]
    bne     3b
    ldr     r0, =RESULT_MAGIC
    str     r0, [r1, #RESULT_MAGIC_OFF]
    mov     r0, #RESULT_RUNNING
    str     r0, [r1, #RESULT_STATE_OFF]

    @ The interrupt handler address.
    ldr     r0, =irq_entry
    ldr     r1, =0x03007ffc
    str     r0, [r1]

    ldr     r0, =main
    mov     lr, pc
    bx      r0

    @ main returned: the cartridge has finished its checks.
    ldr     r1, =RESULT_BASE
    mov     r0, #RESULT_DONE
    str     r0, [r1, #RESULT_STATE_OFF]
    @ A failed check ends the run on an undecodable instruction (a coprocessor
    @ operation), so that the runtime's exit status reports it too.
    ldr     r0, [r1, #RESULT_FAILURES_OFF]
    cmp     r0, #0
    beq     2f
    .word   0xee000000
2:  b       2b

@ Copies words from [r0] to [r1] until r1 reaches r2.
copy_words:
    cmp     r1, r2
    ldrlo   r3, [r0], #4
    strlo   r3, [r1], #4
    blo     copy_words
    bx      lr

@ Entered in ARM IRQ mode with r0 = 0x04000000 and lr = the return address.
@ Calls irq_service (ARM or Thumb) with r0 still the I/O base and returns.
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

@ check: r0 = check id, r1 = value found, r2 = value expected.
@ check_flags: r0 = check id, r2 = expected N, Z, C, V (bits 28-31); the value
@ found is the caller's condition flags.
@ Both count the check in the result block and, for the first mismatch, keep
@ its id and the two values. They preserve every register but r0-r2 and the
@ condition flags, so a test can check in the middle of a flag sequence.
    .global check
    .type   check, %function
    .global check_flags
    .type   check_flags, %function
check_flags:
    mrs     r1, cpsr
    and     r1, r1, #0xf0000000
check:
    stmfd   sp!, {r3-r5}
    mrs     r5, cpsr
    ldr     r3, =RESULT_BASE
    str     r0, [r3, #RESULT_LAST_OFF]
    ldr     r4, [r3, #RESULT_CHECKS_OFF]
    add     r4, r4, #1
    str     r4, [r3, #RESULT_CHECKS_OFF]
    cmp     r1, r2
    beq     4f
    ldr     r4, [r3, #RESULT_FAILURES_OFF]
    add     r4, r4, #1
    str     r4, [r3, #RESULT_FAILURES_OFF]
    cmp     r4, #1
    streq   r0, [r3, #RESULT_FIRST_OFF]
    streq   r1, [r3, #RESULT_GOT_OFF]
    streq   r2, [r3, #RESULT_WANT_OFF]
4:  msr     cpsr_f, r5
    ldmfd   sp!, {r3-r5}
    bx      lr
    .size   check, . - check

@ set_flags: sets the condition flags to r0 bits 28-31; for Thumb tests, which
@ have no status-register access of their own.
    .global set_flags
    .type   set_flags, %function
set_flags:
    msr     cpsr_f, r0
    bx      lr

    .pool
