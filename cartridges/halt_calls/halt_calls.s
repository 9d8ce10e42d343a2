@ A wait for an interrupt inside a called routine holds every caller too.
@
@ Each routine below calls itself with BL (ARM, and the Thumb BL pair) or
@ reaches itself again through a chain of two more routines, each called
@ with BL; the second activation then waits through the BIOS: Halt (0x02),
@ IntrWait (0x04) or VBlankIntrWait (0x05), with only the vertical blank
@ interrupt enabled. The instructions right after the SWI belong to the
@ first activation as well, which is still running underneath. They read
@ what the interrupt did: the handler has run once (irq_count 1) and the
@ display has reached line 160 (VCOUNT), where the vertical blank begins.
@ Nothing may run while the CPU waits, and the interrupt is taken before the
@ instruction after the SWI.
@
@ Every case starts at line 200, after that frame's vertical blank
@ interrupt, with the counters cleared; a routine reaches its SWI within a
@ hundred instructions (a quarter of a line), so the next request is the
@ vertical blank of the next frame, at line 160.
@
@ Two more cases enable a timer request that is already pending inside the
@ second activation of a self-calling routine: the interrupt is taken before
@ the next instruction, which reads irq_count 1 and timer 3 served.
@
@ Check ids: case id + 0 irq_count read after the SWI, + 1 VCOUNT read after
@ it (timer cases: the requests served), + 2 the depth counter back at 0
@ (every activation returned), + 3 irq_count once the routine has returned.
    .include "kit.inc"

    .equ    IRQ_VBLANK, 0x0001
    .equ    IRQ_TIMER3, 0x0040
    .equ    REG_DISPSTAT, 0x04000004
    .equ    REG_VCOUNT, 0x04000006
    .equ    REG_TM3CNT, 0x0400010c
    .equ    REG_IE, 0x04000200
    .equ    REG_IME, 0x04000208
    .equ    SYNC_LINE, 200

@ ARM: the depth counter goes up by one on entry; depth 1 calls on (\call),
@ depth 2 waits through BIOS service \svc and records what it reads right
@ after the SWI in seen. Both leave through the join, which counts the depth
@ down again: the join is also the first activation's return point.
.macro A_WAITER name, svc, call
    .type   \name, %function
\name:
    stmfd   sp!, {r4-r6, lr}
    ldr     r4, =depth
    ldr     r3, [r4]
    add     r3, r3, #1
    str     r3, [r4]
    cmp     r3, #2
    beq     1f
    bl      \call
2:  ldr     r3, [r4]
    sub     r3, r3, #1
    str     r3, [r4]
    ldmfd   sp!, {r4-r6, lr}
    bx      lr
1:  ldr     r5, =irq_count
    ldr     r6, =REG_VCOUNT
    mov     r0, #1                      @ IntrWait: wait for a new request
    mov     r1, #IRQ_VBLANK             @ of these kinds
    swi     \svc << 16
    ldr     r2, [r5]
    ldrh    r3, [r6]
    ldr     r5, =seen
    stmia   r5, {r2, r3}
    b       2b
    .ltorg
.endm

@ ARM: a link of a chain, a routine that only calls the next one.
.macro A_LINK name, call
    .type   \name, %function
\name:
    stmfd   sp!, {lr}
    bl      \call
    ldmfd   sp!, {lr}
    bx      lr
.endm

@ Thumb: the same shapes.
.macro T_WAITER name, svc, call
    .type   \name, %function
    .thumb_func
\name:
    push    {r4-r6, lr}
    ldr     r4, =depth
    ldr     r3, [r4]
    add     r3, #1
    str     r3, [r4]
    cmp     r3, #2
    beq     1f
    bl      \call
2:  ldr     r3, [r4]
    sub     r3, #1
    str     r3, [r4]
    pop     {r4-r6}
    pop     {r3}
    bx      r3
1:  ldr     r5, =irq_count
    ldr     r6, =REG_VCOUNT
    mov     r0, #1
    mov     r1, #IRQ_VBLANK
    swi     \svc
    ldr     r2, [r5]
    ldrh    r3, [r6]
    ldr     r5, =seen
    stmia   r5!, {r2, r3}
    b       2b
    .ltorg
.endm

.macro T_LINK name, call
    .type   \name, %function
    .thumb_func
\name:
    push    {lr}
    bl      \call
    pop     {r3}
    bx      r3
.endm

@ One case from main (ARM): wait for the start line, run the routine (ARM
@ by BL, Thumb through a register), check what it saw.
.macro CASE id, routine, thumb, want_seen
    bl      sync
    .if     \thumb
    ldr     r3, =\routine
    mov     lr, pc
    bx      r3
    .else
    bl      \routine
    .endif
    bl      results
    CHECK   \id, r0, 1
    CHECK   \id+1, r1, \want_seen
    CHECK   \id+2, r2, 0
    CHECK   \id+3, r3, 1
.endm

    .text
    .arm
    .global main
    .type   main, %function
main:
    stmfd   sp!, {r4-r11, lr}
    @ The vertical blank interrupt, and nothing else, from here on.
    ldr     r0, =REG_DISPSTAT
    mov     r1, #8
    strh    r1, [r0]
    ldr     r0, =REG_IE
    mov     r1, #IRQ_VBLANK
    strh    r1, [r0]
    ldr     r0, =REG_IME
    mov     r1, #1
    str     r1, [r0]

@ 100-223: ARM, a self-call, then a chain of three routines; Halt,
@ IntrWait, VBlankIntrWait.
    CASE    100, a_self_2, 0, 160
    CASE    110, a_self_4, 0, 160
    CASE    120, a_self_5, 0, 160
    CASE    200, a_chain_2, 0, 160
    CASE    210, a_chain_4, 0, 160
    CASE    220, a_chain_5, 0, 160

@ 300-423: the same in Thumb code.
    CASE    300, t_self_2, 1, 160
    CASE    310, t_self_4, 1, 160
    CASE    320, t_self_5, 1, 160
    CASE    400, t_chain_2, 1, 160
    CASE    410, t_chain_4, 1, 160
    CASE    420, t_chain_5, 1, 160

@ 500-513: an interrupt entered inside the second activation, ARM and Thumb.
    bl      sync
    bl      pend_timer
    bl      a_enter
    bl      results
    CHECK   500, r0, 1
    CHECK   501, r1, IRQ_TIMER3
    CHECK   502, r2, 0
    CHECK   503, r3, 1
    bl      sync
    bl      pend_timer
    ldr     r3, =t_enter
    mov     lr, pc
    bx      r3
    bl      results
    CHECK   510, r0, 1
    CHECK   511, r1, IRQ_TIMER3
    CHECK   512, r2, 0
    CHECK   513, r3, 1

    ldmfd   sp!, {r4-r11, lr}
    bx      lr
    .ltorg

@ Waits for line SYNC_LINE, then acknowledges every request, enables the
@ vertical blank alone and clears the records. Clobbers r0-r2.
    .type   sync, %function
sync:
    ldr     r0, =REG_VCOUNT
1:  ldrh    r1, [r0]
    cmp     r1, #SYNC_LINE
    bne     1b
    ldr     r0, =REG_IE
    ldr     r1, =0xffff0000 | IRQ_VBLANK  @ IE, and IF: every request acknowledged
    str     r1, [r0]
    mov     r1, #0
    ldr     r0, =irq_count
    str     r1, [r0]
    str     r1, [r0, #4]
    ldr     r0, =depth
    str     r1, [r0]
    mvn     r1, #0
    ldr     r0, =seen
    str     r1, [r0]
    str     r1, [r0, #4]
    bx      lr
    .ltorg

@ r0, r1 = what the routine saw (irq_count and VCOUNT after the SWI, or
@ irq_count and the requests served after the store), r2 = depth,
@ r3 = irq_count now.
    .type   results, %function
results:
    ldr     r3, =seen
    ldmia   r3, {r0, r1}
    ldr     r3, =depth
    ldr     r2, [r3]
    ldr     r3, =irq_count
    ldr     r3, [r3]
    bx      lr
    .ltorg

@ Timer 3's request pending but not enabled: reload 0xffff overflows at
@ every cycle, and the timer is stopped again. Clobbers r0, r1.
    .type   pend_timer, %function
pend_timer:
    ldr     r0, =REG_TM3CNT
    ldr     r1, =0x00c0ffff
    str     r1, [r0]
    mov     r1, #0
    strh    r1, [r0, #2]
    bx      lr
    .ltorg

    A_WAITER a_self_2, 0x02, a_self_2
    A_WAITER a_self_4, 0x04, a_self_4
    A_WAITER a_self_5, 0x05, a_self_5
    A_WAITER a_chain_2, 0x02, a_link1_2
    A_LINK   a_link1_2, a_link2_2
    A_LINK   a_link2_2, a_chain_2
    A_WAITER a_chain_4, 0x04, a_link1_4
    A_LINK   a_link1_4, a_link2_4
    A_LINK   a_link2_4, a_chain_4
    A_WAITER a_chain_5, 0x05, a_link1_5
    A_LINK   a_link1_5, a_link2_5
    A_LINK   a_link2_5, a_chain_5

@ The second activation enables the pending timer request; what it reads
@ right after the store goes to seen (irq_count, the requests served).
    .type   a_enter, %function
a_enter:
    stmfd   sp!, {r4-r6, lr}
    ldr     r4, =depth
    ldr     r3, [r4]
    add     r3, r3, #1
    str     r3, [r4]
    cmp     r3, #2
    beq     1f
    bl      a_enter
2:  ldr     r3, [r4]
    sub     r3, r3, #1
    str     r3, [r4]
    ldmfd   sp!, {r4-r6, lr}
    bx      lr
1:  ldr     r5, =irq_count
    ldr     r6, =REG_IE
    mov     r1, #IRQ_VBLANK | IRQ_TIMER3
    strh    r1, [r6]
    ldr     r2, [r5]
    ldr     r3, [r5, #4]
    ldr     r5, =seen
    stmia   r5, {r2, r3}
    b       2b
    .ltorg

@ The interrupt handler, called by crt0's entry with r0 = 0x04000000:
@ acknowledges the enabled requests, counts the entry, notes the requests
@ served and sets them in the BIOS's wait flags, as IntrWait expects.
    .global irq_service
    .type   irq_service, %function
irq_service:
    add     r1, r0, #0x200
    ldrh    r2, [r1]
    ldrh    r3, [r1, #2]
    and     r2, r2, r3
    strh    r2, [r1, #2]
    ldr     r1, =irq_count
    ldr     r3, [r1]
    add     r3, r3, #1
    str     r3, [r1]
    ldr     r3, [r1, #4]
    orr     r3, r3, r2
    str     r3, [r1, #4]
    ldr     r1, =0x03007ff8
    ldrh    r3, [r1]
    orr     r3, r3, r2
    strh    r3, [r1]
    bx      lr
    .ltorg

    .thumb
    T_WAITER t_self_2, 0x02, t_self_2
    T_WAITER t_self_4, 0x04, t_self_4
    T_WAITER t_self_5, 0x05, t_self_5
    T_WAITER t_chain_2, 0x02, t_link1_2
    T_LINK   t_link1_2, t_link2_2
    T_LINK   t_link2_2, t_chain_2
    T_WAITER t_chain_4, 0x04, t_link1_4
    T_LINK   t_link1_4, t_link2_4
    T_LINK   t_link2_4, t_chain_4
    T_WAITER t_chain_5, 0x05, t_link1_5
    T_LINK   t_link1_5, t_link2_5
    T_LINK   t_link2_5, t_chain_5

    .type   t_enter, %function
    .thumb_func
t_enter:
    push    {r4-r6, lr}
    ldr     r4, =depth
    ldr     r3, [r4]
    add     r3, #1
    str     r3, [r4]
    cmp     r3, #2
    beq     1f
    bl      t_enter
2:  ldr     r3, [r4]
    sub     r3, #1
    str     r3, [r4]
    pop     {r4-r6}
    pop     {r3}
    bx      r3
1:  ldr     r5, =irq_count
    ldr     r6, =REG_IE
    mov     r1, #IRQ_VBLANK | IRQ_TIMER3
    strh    r1, [r6]
    ldr     r2, [r5]
    ldr     r3, [r5, #4]
    ldr     r5, =seen
    stmia   r5!, {r2, r3}
    b       2b
    .ltorg

    .bss
    .align  2
irq_count:                              @ handler entries since the case began
    .space  4
irq_seen:                               @ requests served since then
    .space  4
depth:                                  @ activations of the routine running
    .space  4
seen:                                   @ what the second activation read
    .space  8
