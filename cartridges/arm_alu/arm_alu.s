@ ARM data processing: adder flags, immediate rotates, the barrel shifter, r15 as an operand, conditions, multiplies, status transfers.
    .include "kit.inc"
    .text
    .arm
    .global main
main:
    stmfd   sp!, {r4-r11, lr}

@ 1xx: the adder.
    ldr     r0, =0x7fffffff
    mov     r1, #1
    adds    r2, r0, r1
    CHECKF  100, FN|FV
    CHECK   101, r2, 0x80000000
    mvn     r0, #0
    adds    r2, r0, #1
    CHECKF  102, FZ|FC
    subs    r2, r0, r0
    CHECKF  103, FZ|FC
    mov     r0, #0
    subs    r2, r0, #1
    CHECKF  104, FN
    CHECK   105, r2, 0xffffffff
    mov     r0, #5
    rsbs    r2, r0, #3
    CHECKF  106, FN
    CHECK   107, r2, 0xfffffffe
    msr     cpsr_f, #FC
    mov     r0, #1
    mov     r1, #2
    adcs    r2, r0, r1
    CHECKF  108, 0
    CHECK   109, r2, 4
    msr     cpsr_f, #0
    mov     r0, #10
    mov     r1, #3
    sbcs    r2, r0, r1
    CHECKF  110, FC
    CHECK   111, r2, 6
    msr     cpsr_f, #FC
    mov     r0, #3
    mov     r1, #10
    rscs    r2, r0, r1
    CHECKF  112, FC
    CHECK   113, r2, 7
    mov     r0, #0x80000000
    cmp     r0, #1
    CHECKF  114, FC|FV
    mvn     r0, #0
    cmn     r0, #1
    CHECKF  115, FZ|FC
    msr     cpsr_f, #FN|FZ|FC|FV
    add     r2, r0, #1              @ no S: flags stay
    CHECKF  116, FN|FZ|FC|FV
    CHECK   117, r2, 0

@ 2xx: logical operations and the immediate rotate.
    msr     cpsr_f, #FC|FV
    mov     r0, #0xf0
    tst     r0, #0x0f
    CHECKF  200, FZ|FC|FV           @ C and V kept
    msr     cpsr_f, #0
    movs    r2, #0x80000000         @ nonzero rotate: C = bit 31
    CHECKF  201, FN|FC
    msr     cpsr_f, #FC
    movs    r2, #0x3f0              @ nonzero rotate, bit 31 clear: C = 0
    CHECKF  202, 0
    CHECK   203, r2, 0x3f0
    msr     cpsr_f, #FC
    movs    r2, #0xff               @ zero rotate: C kept
    CHECKF  204, FC
    msr     cpsr_f, #0
    mov     r0, #0
    adds    r2, r0, #0x80000000     @ arithmetic: C from the adder only
    CHECKF  205, FN
    msr     cpsr_f, #FV
    mov     r0, #0x80000000
    ands    r2, r0, r0
    CHECKF  206, FN|FV
    mov     r0, #0xff
    bic     r2, r0, #0x0f
    CHECK   207, r2, 0xf0
    eor     r2, r0, #0x3c
    CHECK   208, r2, 0xc3
    orr     r2, r0, #0xff00
    CHECK   209, r2, 0xffff
    mvn     r2, #0xff
    CHECK   210, r2, 0xffffff00
    msr     cpsr_f, #FC
    teq     r0, r0
    CHECKF  211, FZ|FC

@ 3xx: shifts by immediate.
    msr     cpsr_f, #FC
    ldr     r0, =0x12345678
    movs    r2, r0, lsl #0
    CHECKF  300, FC
    CHECK   301, r2, 0x12345678
    ldr     r0, =0x18000000
    movs    r2, r0, lsl #4
    CHECKF  302, FN|FC
    CHECK   303, r2, 0x80000000
    msr     cpsr_f, #0
    ldr     r0, =0x80000001
    movs    r2, r0, lsr #32
    CHECKF  304, FZ|FC
    mov     r0, #0x80000000
    movs    r2, r0, asr #32
    CHECKF  305, FN|FC
    CHECK   306, r2, 0xffffffff
    msr     cpsr_f, #FC
    mov     r0, #2
    movs    r2, r0, rrx
    CHECKF  307, FN
    CHECK   308, r2, 0x80000001
    msr     cpsr_f, #0
    mov     r0, #3
    movs    r2, r0, rrx
    CHECKF  309, FC
    CHECK   310, r2, 1
    mov     r0, #0x0f
    movs    r2, r0, ror #4
    CHECKF  311, FN|FC
    CHECK   312, r2, 0xf0000000
    msr     cpsr_f, #0
    mov     r0, #0x80000000
    mov     r1, #0
    adds    r2, r1, r0, lsl #1      @ shifter carry is not the adder's
    CHECKF  313, FZ
    mov     r0, #0x40
    mov     r1, #0x40
    sub     r2, r0, r1, lsr #3
    CHECK   314, r2, 0x38

@ 4xx: shifts by register (low byte of Rs).
    msr     cpsr_f, #FC
    mov     r0, #0x80000000
    mov     r1, #0
    movs    r2, r0, lsl r1
    CHECKF  400, FN|FC
    movs    r2, r0, lsr r1
    CHECKF  401, FN|FC
    CHECK   402, r2, 0x80000000
    mov     r0, #2
    movs    r2, r0, ror r1          @ by 0: no RRX
    CHECKF  403, FC
    CHECK   404, r2, 2
    msr     cpsr_f, #0
    mov     r0, #1
    mov     r1, #32
    movs    r2, r0, lsl r1
    CHECKF  405, FZ|FC
    msr     cpsr_f, #FC
    mov     r1, #33
    movs    r2, r0, lsl r1
    CHECKF  406, FZ
    mov     r0, #0x80000000
    mov     r1, #32
    movs    r2, r0, lsr r1
    CHECKF  407, FZ|FC
    mov     r1, #33
    movs    r2, r0, lsr r1
    CHECKF  408, FZ
    mov     r1, #200
    movs    r2, r0, asr r1
    CHECKF  409, FN|FC
    CHECK   410, r2, 0xffffffff
    mov     r0, #0x40000000
    mov     r1, #40
    movs    r2, r0, asr r1
    CHECKF  411, FZ
    ldr     r0, =0x80000001
    mov     r1, #32
    movs    r2, r0, ror r1
    CHECKF  412, FN|FC
    CHECK   413, r2, 0x80000001
    msr     cpsr_f, #0
    mov     r0, #0x1f
    mov     r1, #36
    movs    r2, r0, ror r1
    CHECKF  414, FN|FC
    CHECK   415, r2, 0xf0000001
    mov     r0, #0x10
    ldr     r1, =0x104
    mov     r2, r0, lsl r1
    CHECK   416, r2, 0x100
    msr     cpsr_f, #FC
    mov     r1, #0x100
    movs    r2, r0, lsl r1
    CHECKF  417, FC
    CHECK   418, r2, 0x10
    mov     r0, #7
    mov     r1, #3
    mov     r3, #1
    add     r2, r1, r0, lsl r3
    CHECK   419, r2, 17

@ 5xx: r15 as an operand.
    mov     r0, #0
    mov     r1, #0
pc1: add    r2, pc, #0
    CHECK   500, r2, pc1 + 8
pc2: mov    r2, pc
    CHECK   501, r2, pc2 + 8
pc3: .word  0xe1a0211f              @ mov r2, pc, lsl r1: a register shift reads PC + 12
    CHECK   502, r2, pc3 + 12
pc4: .word  0xe08f2110              @ add r2, pc, r0, lsl r1: Rn stays PC + 8
    CHECK   503, r2, pc4 + 8
    mov     r5, #0
    add     pc, pc, #0              @ skips the next instruction
    mov     r5, #1
    CHECK   504, r5, 0
    ldr     r0, =pc5
    mov     r5, #0
    mov     pc, r0
    mov     r5, #1
pc5: CHECK  505, r5, 0
    mov     r0, #1
    b       pc6
    .balign 256
pc6: .word   0xe1a02f10              @ mov r2, r0, lsl pc: amount = low byte of PC + 8
    CHECK   506, r2, 0x100

@ 6xx: every condition for eight flag states, and the never condition.
    .macro  CONDMASK
    mov     r2, #0
    orreq   r2, r2, #1 << 0
    orrne   r2, r2, #1 << 1
    orrcs   r2, r2, #1 << 2
    orrcc   r2, r2, #1 << 3
    orrmi   r2, r2, #1 << 4
    orrpl   r2, r2, #1 << 5
    orrvs   r2, r2, #1 << 6
    orrvc   r2, r2, #1 << 7
    orrhi   r2, r2, #1 << 8
    orrls   r2, r2, #1 << 9
    orrge   r2, r2, #1 << 10
    orrlt   r2, r2, #1 << 11
    orrgt   r2, r2, #1 << 12
    orrle   r2, r2, #1 << 13
    orral   r2, r2, #1 << 14
    .endm
    msr     cpsr_f, #0
    CONDMASK
    CHECK   600, r2, 0x56aa
    msr     cpsr_f, #FZ
    CONDMASK
    CHECK   601, r2, 0x66a9
    msr     cpsr_f, #FC
    CONDMASK
    CHECK   602, r2, 0x55a6
    msr     cpsr_f, #FC|FZ
    CONDMASK
    CHECK   603, r2, 0x66a5
    msr     cpsr_f, #FN|FV
    CONDMASK
    CHECK   604, r2, 0x565a
    msr     cpsr_f, #FN
    CONDMASK
    CHECK   605, r2, 0x6a9a
    msr     cpsr_f, #FV
    CONDMASK
    CHECK   606, r2, 0x6a6a
    msr     cpsr_f, #FN|FZ|FC|FV
    CONDMASK
    CHECK   607, r2, 0x6655
    mov     r2, #5
    .word   0xf3a02001              @ mov r2, #1 under the never condition
    CHECK   608, r2, 5

@ 7xx: multiplies.
    msr     cpsr_f, #FC|FV
    mov     r0, #0
    mov     r1, #5
    muls    r2, r0, r1
    CHECKF  700, FZ|FC|FV
    mov     r0, #3
    mov     r1, #4
    mov     r4, #5
    mla     r2, r0, r1, r4
    CHECK   701, r2, 17
    mvn     r0, #0
    mov     r1, #1
    smulls  r2, r3, r0, r1
    CHECKF  702, FN|FC|FV
    CHECK   703, r2, 0xffffffff
    CHECK   704, r3, 0xffffffff
    umull   r2, r3, r0, r1
    CHECK   705, r2, 0xffffffff
    CHECK   706, r3, 0
    mov     r2, #1
    mov     r3, #0
    umlal   r2, r3, r0, r1
    CHECK   707, r2, 0
    CHECK   708, r3, 1
    ldr     r0, =0x12345678
    ldr     r1, =0x9abcdef0
    umull   r2, r3, r0, r1
    CHECK   709, r2, 0x242d2080
    CHECK   710, r3, 0x0b00ea4e
    smull   r2, r3, r0, r1
    CHECK   711, r2, 0x242d2080
    CHECK   712, r3, 0xf8cc93d6
    mov     r2, #0
    mov     r3, #0
    mvn     r0, #1                  @ -2
    mov     r1, #3
    smlal   r2, r3, r0, r1
    CHECK   713, r2, 0xfffffffa
    CHECK   714, r3, 0xffffffff

@ 8xx: status transfers and banked registers.
    mov     r0, #0x50000000
    msr     cpsr_f, r0
    mrs     r1, cpsr
    CHECK   800, r1, 0x5000001f
    mov     r4, sp
    mov     r5, lr
    msr     cpsr_c, #0xd2           @ IRQ mode: its own sp and lr
    mov     r6, sp
    CHECK   801, r6, 0x03007fa0
    ldr     r0, =0x90000092
    msr     spsr_fsxc, r0
    mrs     r1, spsr
    CHECK   802, r1, 0x90000092
    adr     lr, ret1
    movs    pc, lr                  @ the whole status word from the saved one
ret1: mrs   r1, cpsr
    CHECK   803, r1, 0x90000092     @ F cleared with the flags
    ldr     r0, =0x000000b2         @ Thumb, IRQ mode
    msr     spsr_fsxc, r0
    ldr     lr, =ret2 + 1
    movs    pc, lr                  @ restores T: continues in Thumb state
    b       ret3
    .thumb
    .align  2
ret2: bx    pc                      @ back to ARM at the next word
    nop
    .arm
ret3: mrs   r1, cpsr
    CHECK   808, r1, 0x00000092
    msr     cpsr_c, #0x1f           @ back to system mode
    sub     r6, sp, r4
    CHECK   804, r6, 0
    sub     r6, lr, r5
    CHECK   805, r6, 0
    msr     cpsr_fc, #0x1f          @ same mode: nothing swapped
    sub     r6, sp, r4
    CHECK   806, r6, 0
    msr     cpsr_f, #FZ             @ flags only
    mrs     r1, cpsr
    CHECK   807, r1, 0x4000001f

    ldmfd   sp!, {r4-r11, lr}
    bx      lr
    .pool
