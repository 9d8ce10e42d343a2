@ I/O stores take effect before the next instruction, whatever the store form.
@
@ Every store form of both instruction sets (ARM STR, STRB, STRH with
@ immediate and register offsets, pre- and post-indexed, with write-back,
@ STRT, STRBT, a conditional store, STM in four modes, SWP, SWPB; Thumb STR,
@ STRB, STRH with immediate and register offsets, STR SP-relative, PUSH,
@ STMIA) and the BIOS copy services (CpuSet in halfwords and words,
@ CpuFastSet) writes an I/O register that
@   irq  enables (IE) a timer 3 request that is already pending;
@   ime  sets IME while that request is pending and enabled in IE;
@   dma  starts DMA 0 (immediate, four words, interrupt at the end);
@   tmr  starts timer 1 (reload 0xfffb, no prescaler, interrupt on overflow).
@ The very next instruction reads what the store caused:
@   irq, ime: the handler has run once (irq_count 1), for timer 3 (irq_seen);
@   dma: the destination holds the copied words and the DMA interrupt was taken;
@   tmr: the counter reads 0xfffe (started at 0xfffb, then 3 cycles of the
@        next step), then 0xfffc (2 cycles to overflow, restart at 0xfffb,
@        1 more), and the overflow's interrupt is taken before the third read.
@ Then come cases where a store must not do more than the rules say: a
@ request enabled that is not pending, a DMA timing that never starts
@ channel 0, a second start of a running timer and a stop.
@
@ Check ids: case id + 0, + 1, + 2 for what the store caused, + 3 for the
@ base register after write-back (or a register the form loads).
    .include "kit.inc"

    @ Interrupt requests.
    .equ    IRQ_TIMER1, 0x0010
    .equ    IRQ_TIMER3, 0x0040
    .equ    IRQ_DMA0, 0x0100

    @ The register each effect writes, with the value, for word (W),
    @ halfword (H) and byte (B) stores, and the word a SWP finds there (WOLD).
    .equ    irq_WT, 0x04000200          @ IE (and IF, acknowledging nothing)
    .equ    irq_WV, IRQ_TIMER3
    .equ    irq_HT, 0x04000200
    .equ    irq_HV, IRQ_TIMER3
    .equ    irq_BT, 0x04000200
    .equ    irq_BV, IRQ_TIMER3
    .equ    irq_WOLD, IRQ_TIMER3 << 16  @ IE 0, IF with timer 3's request

    .equ    ime_WT, 0x04000208          @ IME
    .equ    ime_WV, 1
    .equ    ime_HT, 0x04000208
    .equ    ime_HV, 1
    .equ    ime_BT, 0x04000208
    .equ    ime_BV, 1
    .equ    ime_WOLD, 0

    .equ    dma_WT, 0x040000b8          @ DMA0CNT_L and DMA0CNT_H
    .equ    dma_WV, 0xc4000004          @ 4 units; enable, interrupt, words, immediate
    .equ    dma_HT, 0x040000ba          @ DMA0CNT_H
    .equ    dma_HV, 0xc400
    .equ    dma_BT, 0x040000bb          @ its high byte
    .equ    dma_BV, 0xc4
    .equ    dma_WOLD, 4                 @ count 4, channel off

    .equ    tmr_WT, 0x04000104          @ TM1CNT_L and TM1CNT_H
    .equ    tmr_WV, 0x00c0fffb          @ reload 0xfffb; enable, interrupt
    .equ    tmr_HT, 0x04000106          @ TM1CNT_H
    .equ    tmr_HV, 0x00c0
    .equ    tmr_BT, 0x04000106
    .equ    tmr_BV, 0xc0
    .equ    tmr_WOLD, 0x0000fffb        @ the stopped counter, control 0

    @ The BIOS copies: destination, halfword count, word count.
    .equ    irq_DST, 0x04000200
    .equ    irq_NH, 1
    .equ    irq_NW, 1
    .equ    ime_DST, 0x04000208
    .equ    ime_NH, 1
    .equ    ime_NW, 1
    .equ    dma_DST, 0x040000b0         @ DMA0SAD, DMA0DAD, DMA0CNT
    .equ    dma_NH, 6
    .equ    dma_NW, 3
    .equ    tmr_DST, 0x04000104
    .equ    tmr_NH, 2
    .equ    tmr_NW, 1
    .equ    CPU_WORDS, 1 << 26

    @ The words DMA 0 copies.
    .equ    DMA_W0, 0x11223344
    .equ    DMA_W3, 0xddeeff00

@ What each effect reads right after the store, and its checks (made with
@ `chk`: CHECK in ARM code, TCHECK in Thumb code; the reads assemble in
@ either). r6 and r7 are set by the effect's set-up routine: r7 = irq_count
@ (irq_seen follows it), r6 = the DMA destination or TM1CNT_L.
.macro READ_irq
    ldr     r3, [r7]
    ldr     r4, [r7, #4]
.endm
.macro CHECKS_irq chk, id
    \chk   \id, r3, 1
    \chk   \id+1, r4, IRQ_TIMER3
.endm
.macro READ_ime
    READ_irq
.endm
.macro CHECKS_ime chk, id
    CHECKS_irq \chk, \id
.endm
.macro READ_dma
    ldr     r3, [r6, #12]
    ldr     r4, [r7]
    ldr     r2, [r6]
.endm
.macro CHECKS_dma chk, id
    \chk   \id, r3, DMA_W3
    \chk   \id+1, r4, 1
    \chk   \id+2, r2, DMA_W0
.endm
.macro READ_tmr
    ldrh    r3, [r6]
    ldrh    r4, [r6]
    ldr     r2, [r7]
.endm
.macro CHECKS_tmr chk, id
    \chk   \id, r3, 0xfffe
    \chk   \id+1, r4, 0xfffc
    \chk   \id+2, r2, 1
.endm

@ One ARM case: the effect's scene, r0 = base, r1 = value, r2 = off, the
@ flags NE (for the conditional form), the store, the reads, the checks;
@ then, unless wbreg is "-", that wbreg holds wbval. Each case is a routine
@ of its own that runs on into the next, which keeps the generated functions
@ small.
.macro A_CASE id, effect, base, off, value, wbreg, wbval, store:vararg
arm_\effect\()_\@:
    bl      setup_\effect
    ldr     r0, =\base
    ldr     r1, =\value
    ldr     r2, =\off
    cmp     r0, #0
    \store
    READ_\effect
    CHECKS_\effect CHECK, \id
    .ifnc   \wbreg, -
    CHECK   \id+3, \wbreg, \wbval
    .endif
    b       .Lpool\@
    .ltorg
.Lpool\@:
.endm

@ One Thumb case, the same; with how = "sp" the stack pointer is set to base
@ first. After the reads r1 holds the stack pointer the store left, and the
@ stack pointer is given back.
.macro T_CASE id, effect, how, base, off, value, wbreg, wbval, store:vararg
    .thumb_func
thumb_\effect\()_\@:
    ldr     r3, =setup_\effect
    bl      call_r3
    ldr     r0, =\base
    ldr     r1, =\value
    ldr     r2, =\off
    mov     r5, sp
    .ifc    \how, sp
    mov     sp, r0
    .endif
    \store
    READ_\effect
    mov     r1, sp
    mov     sp, r5
    CHECKS_\effect TCHECK, \id
    .ifnc   \wbreg, -
    TCHECK  \id+3, \wbreg, \wbval
    .endif
    b       .Lpool\@
    .ltorg
.Lpool\@:
.endm

@ Every ARM store form with one effect, case ids n to n + 270.
.macro ARM_FORMS e, n
    A_CASE \n+0,   \e, \e\()_WT-8,  0,  \e\()_WV, -,  -,          str r1, [r0, #8]
    A_CASE \n+10,  \e, \e\()_WT+8,  0,  \e\()_WV, -,  -,          str r1, [r0, #-8]
    A_CASE \n+20,  \e, \e\()_WT-12, 12, \e\()_WV, -,  -,          str r1, [r0, r2]
    A_CASE \n+30,  \e, \e\()_WT+16, 4,  \e\()_WV, -,  -,          str r1, [r0, -r2, lsl #2]
    A_CASE \n+40,  \e, \e\()_WT-4,  0,  \e\()_WV, r0, \e\()_WT,   str r1, [r0, #4]!
    A_CASE \n+50,  \e, \e\()_WT,    0,  \e\()_WV, r0, \e\()_WT+4, str r1, [r0], #4
    A_CASE \n+60,  \e, \e\()_WT,    8,  \e\()_WV, r0, \e\()_WT+8, str r1, [r0], r2
    A_CASE \n+70,  \e, \e\()_WT,    0,  \e\()_WV, r0, \e\()_WT-4, strt r1, [r0], #-4
    A_CASE \n+80,  \e, \e\()_WT-20, 20, \e\()_WV, r0, \e\()_WT,   strne r1, [r0, r2]!
    A_CASE \n+90,  \e, \e\()_BT-1,  0,  \e\()_BV, -,  -,          strb r1, [r0, #1]
    A_CASE \n+100, \e, \e\()_BT-7,  7,  \e\()_BV, -,  -,          strb r1, [r0, r2]
    A_CASE \n+110, \e, \e\()_BT+1,  0,  \e\()_BV, r0, \e\()_BT,   strb r1, [r0, #-1]!
    A_CASE \n+120, \e, \e\()_BT,    3,  \e\()_BV, r0, \e\()_BT+6, strb r1, [r0], r2, lsl #1
    A_CASE \n+130, \e, \e\()_BT,    0,  \e\()_BV, r0, \e\()_BT+1, strbt r1, [r0], #1
    A_CASE \n+140, \e, \e\()_HT-2,  0,  \e\()_HV, -,  -,          strh r1, [r0, #2]
    A_CASE \n+150, \e, \e\()_HT-6,  6,  \e\()_HV, -,  -,          strh r1, [r0, r2]
    A_CASE \n+160, \e, \e\()_HT+2,  0,  \e\()_HV, r0, \e\()_HT,   strh r1, [r0, #-2]!
    A_CASE \n+170, \e, \e\()_HT+10, 10, \e\()_HV, r0, \e\()_HT,   strh r1, [r0, -r2]!
    A_CASE \n+180, \e, \e\()_HT,    0,  \e\()_HV, r0, \e\()_HT+2, strh r1, [r0], #2
    A_CASE \n+190, \e, \e\()_HT,    4,  \e\()_HV, r0, \e\()_HT+4, strh r1, [r0], r2
    @ Block stores: r1 lands on the register, r2 (0) on the word above it.
    A_CASE \n+200, \e, \e\()_WT,    0,  \e\()_WV, -,  -,          stmia r0, {r1}
    A_CASE \n+210, \e, \e\()_WT,    0,  \e\()_WV, r0, \e\()_WT+8, stmia r0!, {r1, r2}
    A_CASE \n+220, \e, \e\()_WT-4,  0,  \e\()_WV, -,  -,          stmib r0, {r1}
    A_CASE \n+230, \e, \e\()_WT+8,  0,  \e\()_WV, r0, \e\()_WT,   stmdb r0!, {r1, r2}
    A_CASE \n+240, \e, \e\()_WT+4,  0,  \e\()_WV, -,  -,          stmda r0, {r1, r2}
    A_CASE \n+250, \e, \e\()_WT-4,  0,  \e\()_WV, r0, \e\()_WT+4, stmib r0!, {r1, r2}
    @ Swaps: r1 receives what the register held.
    A_CASE \n+260, \e, \e\()_WT,    0,  \e\()_WV, r1, \e\()_WOLD, swp r1, r1, [r0]
    A_CASE \n+270, \e, \e\()_BT,    0,  \e\()_BV, r1, 0,          swpb r1, r1, [r0]
.endm

@ The BIOS copies from ARM code, case ids n to n + 20; r0 = source,
@ r1 = destination, r2 = control, and no register changes.
.macro ARM_BIOS e, n
    A_CASE \n+0,  \e, \e\()_regs, \e\()_NH,           \e\()_DST, r0, \e\()_regs, swi 0x0b0000
    A_CASE \n+10, \e, \e\()_regs, \e\()_NW|CPU_WORDS, \e\()_DST, r0, \e\()_regs, swi 0x0b0000
    A_CASE \n+20, \e, \e\()_regs, \e\()_NW,           \e\()_DST, r0, \e\()_regs, swi 0x0c0000
.endm

@ Every Thumb store form with one effect, case ids n to n + 100.
.macro THUMB_FORMS e, n
    T_CASE \n+0,   \e, -,  \e\()_WT-8,  0,  \e\()_WV, -,  -,          str r1, [r0, #8]
    T_CASE \n+10,  \e, -,  \e\()_BT-3,  0,  \e\()_BV, -,  -,          strb r1, [r0, #3]
    T_CASE \n+20,  \e, -,  \e\()_HT-6,  0,  \e\()_HV, -,  -,          strh r1, [r0, #6]
    T_CASE \n+30,  \e, -,  \e\()_WT-16, 16, \e\()_WV, -,  -,          str r1, [r0, r2]
    T_CASE \n+40,  \e, -,  \e\()_BT-5,  5,  \e\()_BV, -,  -,          strb r1, [r0, r2]
    T_CASE \n+50,  \e, -,  \e\()_HT-10, 10, \e\()_HV, -,  -,          strh r1, [r0, r2]
    T_CASE \n+60,  \e, sp, \e\()_WT-8,  0,  \e\()_WV, -,  -,          str r1, [sp, #8]
    T_CASE \n+70,  \e, sp, \e\()_WT+4,  0,  \e\()_WV, r1, \e\()_WT,   push {r1}
    T_CASE \n+80,  \e, sp, \e\()_WT+8,  0,  \e\()_WV, r1, \e\()_WT,   push {r1, r2}
    T_CASE \n+90,  \e, -,  \e\()_WT,    0,  \e\()_WV, r0, \e\()_WT+4, stmia r0!, {r1}
    T_CASE \n+100, \e, -,  \e\()_WT,    0,  \e\()_WV, r0, \e\()_WT+8, stmia r0!, {r1, r2}
.endm

.macro THUMB_BIOS e, n
    T_CASE \n+0,  \e, -, \e\()_regs, \e\()_NH,           \e\()_DST, r0, \e\()_regs, swi 0x0b
    T_CASE \n+10, \e, -, \e\()_regs, \e\()_NW|CPU_WORDS, \e\()_DST, r0, \e\()_regs, swi 0x0b
    T_CASE \n+20, \e, -, \e\()_regs, \e\()_NW,           \e\()_DST, r0, \e\()_regs, swi 0x0c
.endm

    .text
    .arm
    .global main
    .type   main, %function
main:
    stmfd   sp!, {r4-r11, lr}

@ 1-9: the scenes the cases start from.
    bl      setup_irq
    ldr     r0, =0x04000200
    ldr     r3, [r0]
    CHECK   1, r3, irq_WOLD             @ timer 3's request pending, IE 0
    ldr     r3, [r0, #8]
    CHECK   2, r3, 1                    @ IME on
    ldr     r3, [r7]
    CHECK   3, r3, 0                    @ nothing taken
    bl      setup_ime
    ldr     r0, =0x04000200
    ldr     r3, [r0]
    CHECK   4, r3, irq_WOLD|IRQ_TIMER3
    ldr     r3, [r0, #8]
    CHECK   5, r3, 0
    bl      setup_tmr
    ldrh    r3, [r6]
    CHECK   6, r3, 0xfffb               @ reload and stopped counter

@ 1000-4270: ARM store forms.
    ARM_FORMS irq, 1000
    ARM_FORMS ime, 2000
    ARM_FORMS dma, 3000
    ARM_FORMS tmr, 4000

@ 5000-5110: ARM calls of the BIOS copies.
    ARM_BIOS irq, 5000
    ARM_BIOS ime, 5030
    ARM_BIOS dma, 5060
    ARM_BIOS tmr, 5090

@ 6000-6021: what a store must not do (ARM STRH, register offset).
    @ A request that is not pending: enabling it takes nothing.
    bl      setup_irq
    ldr     r0, =0x04000200 - 6
    mov     r2, #6
    mov     r1, #1                      @ vertical blank: never requested here
    strh    r1, [r0, r2]
    ldr     r3, [r7]
    CHECK   6000, r3, 0
    ldrh    r3, [r0, r2]
    CHECK   6001, r3, 1
    @ Channel 0 with the sound FIFO timing never runs and stays enabled.
    bl      setup_dma
    ldr     r0, =0x040000ba - 6
    mov     r2, #6
    ldr     r1, =0xb400
    strh    r1, [r0, r2]
    ldr     r3, [r6, #12]
    ldr     r4, [r7]
    CHECK   6010, r3, 0
    CHECK   6011, r4, 0
    ldrh    r3, [r0, r2]
    CHECK   6012, r3, 0xb400
    @ A second start of a running timer does not restart it; a stop holds it.
    bl      quiet
    ldr     r6, =0x04000104
    ldr     r0, =0x04000106 - 6
    mov     r2, #6
    mov     r1, #0x1000
    strh    r1, [r6]                    @ reload and counter 0x1000
    mov     r1, #0x80
    mov     r4, #0
    strh    r1, [r0, r2]                @ starts at 0x1000
    strh    r1, [r0, r2]                @ 0x1003, running: no restart
    ldrh    r3, [r6]                    @ 0x1006
    strh    r4, [r0, r2]                @ 0x1009, stopped
    ldrh    r4, [r6]
    CHECK   6020, r3, 0x1006
    CHECK   6021, r4, 0x1009

@ 7000-7999: Thumb.
    ldr     r3, =thumb_main
    mov     lr, pc
    bx      r3

@ 9000: every case took its interrupt once, and no other was taken.
    bl      quiet
    ldr     r0, =irq_total
    ldr     r3, [r0]
    CHECK   9000, r3, 4*28+4*3+4*11+4*3
    ldmfd   sp!, {r4-r11, lr}
    bx      lr
    .ltorg

@ Stops what the cases start: timers 1-3 stopped with reload 0, DMA 0 off,
@ IE 0 and every request acknowledged, IME on, the handler's record cleared.
@ Sets r7 = irq_count. Clobbers r0-r2.
    .type   quiet, %function
quiet:
    ldr     r0, =0x04000100
    mov     r1, #0
    str     r1, [r0, #4]
    str     r1, [r0, #8]
    str     r1, [r0, #12]
    ldr     r0, =0x040000b0
    str     r1, [r0, #8]
    ldr     r0, =0x04000200
    ldr     r2, =0xffff0000
    str     r2, [r0]
    mov     r2, #1
    str     r2, [r0, #8]
    ldr     r7, =irq_count
    str     r1, [r7]
    str     r1, [r7, #4]
    bx      lr

@ Timer 3's request pending while IE is 0: reload 0xffff overflows at every
@ cycle, and the timer is stopped again two steps later.
    .type   setup_irq, %function
setup_irq:
    stmfd   sp!, {lr}
    bl      quiet
    ldr     r0, =0x0400010c
    ldr     r1, =0x00c0ffff
    str     r1, [r0]
    mov     r1, #0
    strh    r1, [r0, #2]
    ldmfd   sp!, {lr}
    bx      lr

@ The same request pending and enabled in IE, with IME off.
    .type   setup_ime, %function
setup_ime:
    stmfd   sp!, {lr}
    bl      setup_irq
    ldr     r0, =0x04000200
    mov     r1, #0
    str     r1, [r0, #8]
    mov     r1, #IRQ_TIMER3
    strh    r1, [r0]
    ldmfd   sp!, {lr}
    bx      lr

@ DMA 0 from dma_src to dma_dst (cleared), count 4, its interrupt enabled.
@ Sets r6 = dma_dst.
    .type   setup_dma, %function
setup_dma:
    stmfd   sp!, {lr}
    bl      quiet
    ldr     r6, =dma_dst
    mov     r1, #0
    str     r1, [r6]
    str     r1, [r6, #4]
    str     r1, [r6, #8]
    str     r1, [r6, #12]
    ldr     r0, =0x040000b0
    ldr     r1, =dma_src
    str     r1, [r0]
    str     r6, [r0, #4]
    mov     r1, #4
    strh    r1, [r0, #8]
    ldr     r0, =0x04000200
    mov     r1, #IRQ_DMA0
    strh    r1, [r0]
    ldmfd   sp!, {lr}
    bx      lr

@ Timer 1 stopped with reload (and counter) 0xfffb, its interrupt enabled.
@ Sets r6 = TM1CNT_L.
    .type   setup_tmr, %function
setup_tmr:
    stmfd   sp!, {lr}
    bl      quiet
    ldr     r6, =0x04000104
    ldr     r1, =0xfffb
    strh    r1, [r6]
    ldr     r0, =0x04000200
    mov     r1, #IRQ_TIMER1
    strh    r1, [r0]
    ldmfd   sp!, {lr}
    bx      lr
    .ltorg

@ The interrupt handler, called by crt0's entry with r0 = 0x04000000: counts
@ the entry, notes the requests served, acknowledges them and clears IE, so
@ that each case's request is served exactly once.
    .global irq_service
    .type   irq_service, %function
irq_service:
    add     r1, r0, #0x200
    ldrh    r2, [r1]
    ldrh    r3, [r1, #2]
    and     r2, r2, r3
    strh    r2, [r1, #2]
    mov     r3, #0
    strh    r3, [r1]
    ldr     r1, =irq_count
    ldr     r3, [r1]
    add     r3, r3, #1
    str     r3, [r1]
    ldr     r3, [r1, #4]
    orr     r3, r3, r2
    str     r3, [r1, #4]
    ldr     r3, [r1, #8]
    add     r3, r3, #1
    str     r3, [r1, #8]
    bx      lr
    .ltorg

    .thumb
@ Thumb code calls the ARM set-up routines through here (bx r3; they return
@ with bx lr to the caller's state).
    .type   call_r3, %function
    .thumb_func
call_r3:
    bx      r3

    .global thumb_main
    .type   thumb_main, %function
    .thumb_func
thumb_main:
    push    {r4-r7, lr}

@ 7000-7710: Thumb store forms.
    THUMB_FORMS irq, 7000
    THUMB_FORMS ime, 7200
    THUMB_FORMS dma, 7400
    THUMB_FORMS tmr, 7600

@ 7800-7910: Thumb calls of the BIOS copies.
    THUMB_BIOS irq, 7800
    THUMB_BIOS ime, 7830
    THUMB_BIOS dma, 7860
    THUMB_BIOS tmr, 7890

@ 7950-7971: what a store must not do (Thumb STRH, register offset).
    ldr     r3, =setup_irq
    bl      call_r3
    ldr     r0, =0x04000200 - 6
    mov     r2, #6
    mov     r1, #1
    strh    r1, [r0, r2]
    ldr     r3, [r7]
    TCHECK  7950, r3, 0
    ldrh    r3, [r0, r2]
    TCHECK  7951, r3, 1
    ldr     r3, =setup_dma
    bl      call_r3
    ldr     r0, =0x040000ba - 6
    mov     r2, #6
    ldr     r1, =0xb400
    strh    r1, [r0, r2]
    ldr     r3, [r6, #12]
    ldr     r4, [r7]
    TCHECK  7960, r3, 0
    TCHECK  7961, r4, 0
    ldrh    r3, [r0, r2]
    TCHECK  7962, r3, 0xb400
    ldr     r3, =quiet
    bl      call_r3
    ldr     r6, =0x04000104
    ldr     r0, =0x04000106 - 6
    mov     r2, #6
    ldr     r1, =0x1000
    strh    r1, [r6]
    mov     r1, #0x80
    mov     r4, #0
    strh    r1, [r0, r2]
    strh    r1, [r0, r2]
    ldrh    r3, [r6]
    strh    r4, [r0, r2]
    ldrh    r4, [r6]
    TCHECK  7970, r3, 0x1006
    TCHECK  7971, r4, 0x1009

    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .ltorg

    .section .rodata
    .align  2
dma_src:
    .word   DMA_W0, 0x55667788, 0x99aabbcc, DMA_W3
@ What the BIOS copies write, from the register named by each DST on.
irq_regs:
    .word   IRQ_TIMER3, 0, 1, 0, 0, 0, 0, 0     @ IE/IF, WAITCNT, IME
ime_regs:
    .word   1, 0, 0, 0, 0, 0, 0, 0              @ IME
dma_regs:
    .word   dma_src, dma_dst, dma_WV, 0, 0, 0, 0, 0  @ DMA0SAD, DMA0DAD, DMA0CNT, DMA1...
tmr_regs:
    .word   tmr_WV, 0, 0, 0, 0, 0, 0, 0         @ TM1CNT, TM2CNT, TM3CNT, ...

    .bss
    .align  2
irq_count:                              @ entries since the case began
    .space  4
irq_seen:                               @ requests served since then
    .space  4
irq_total:                              @ entries in the whole run
    .space  4
dma_dst:
    .space  16
