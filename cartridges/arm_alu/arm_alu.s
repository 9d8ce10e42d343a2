@ ARM data processing: adder flags, logical operations, immediate rotates and the barrel shifter by immediate and by register.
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

    ldmfd   sp!, {r4-r11, lr}
    bx      lr
    .pool
