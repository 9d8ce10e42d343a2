@ Interrupt dispatcher, entered through the hook word in IRQ mode.
@
@ Picks the pending enabled source of highest priority (timer 0 first, then
@ VBlank, HBlank, VCount, timers 1-3, serial, DMA 0-3, keypad, cartridge),
@ acknowledges that source alone in IF, narrows IE to timer 0 while the
@ handler runs, and calls the source's handler from a table of 14 words in
@ system mode with interrupts unmasked. The handler returns into the tail at
@ 0x080001f4, which restores IE and SPSR. Bits 14 and 15 are never tested;
@ with none of bits 0-13 pending the cartridge handler (offset 52) is called
@ and IF is written with 0.
@
@ IRQ-stack frame (lowest address first): SPSR, IE, 0x04000200, lr.

    .include "replica.inc"
    routine fn_080000fc_0

    mov     r3, #0x04000000
    add     r3, r3, #0x200          @ r3 = &IE
    ldr     r2, [r3]                @ IE in bits 0-15, IF in bits 16-31
    mov     r1, r2, lsl #16
    mov     r1, r1, lsr #16         @ r1 = IE
    mrs     r0, spsr
    stmdb   sp!, {r0, r1, r3, lr}
    and     r1, r2, r2, lsr #16     @ r1 = IE & IF
    mov     r2, #0                  @ r2 = table offset

    .irp    mask, 0x0008, 0x0001, 0x0002, 0x0004, 0x0010, 0x0020, 0x0040, 0x0080, 0x0100, 0x0200, 0x0400, 0x0800, 0x1000
    ands    r0, r1, #\mask
    bne     found
    add     r2, r2, #4
    .endr
    ands    r0, r1, #0x2000         @ last row: no branch, r2 = 52 either way

    at      0x080001c0
found:
    strh    r0, [r3, #2]            @ acknowledge the chosen source in IF
    mov     r0, #8
    strh    r0, [r3]                @ IE = timer 0 while the handler runs
    mrs     r3, cpsr
    bic     r3, r3, #0xdf
    orr     r3, r3, #0x1f
    msr     cpsr_fc, r3             @ system mode, IRQ and FIQ unmasked
    ldr_lit r1, 0x080002c8          @ handler table
    add     r1, r1, r2
    ldr     r0, [r1]
    stmdb   sp!, {lr}
    add     lr, pc, #0              @ return to the tail at 0x080001f4
    bx      r0

    ends_at 0x080001f4
