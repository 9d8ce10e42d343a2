@ Thumb data processing: shifts and add/subtract, 8-bit immediates, the sixteen ALU operations, hi-register ADD/CMP/MOV including r15.
    .include "kit.inc"
    .text
    .thumb
    .macro  TPOOL
    b       .Lp\@
    .ltorg
.Lp\@:
    .endm

    .global main
    .thumb_func
main:
    push    {r4-r7, lr}

@ Class 0: shift by immediate, add/subtract.
    TSETF   FC
    ldr     r1, =0x80000001
    lsl     r0, r1, #0              @ copies, C kept
    TCHECKF 1000, FN|FC
    TCHECK  1001, r0, 0x80000001
    TSETF   0
    lsr     r0, r1, #32
    TCHECKF 1002, FZ|FC
    asr     r0, r1, #32
    TCHECKF 1003, FN|FC
    TCHECK  1004, r0, 0xffffffff
    lsl     r0, r1, #1
    TCHECKF 1005, FC
    TCHECK  1006, r0, 2
    lsr     r0, r1, #1
    TCHECKF 1007, FC
    TCHECK  1008, r0, 0x40000000
    asr     r0, r1, #4
    TCHECKF 1009, FN
    TCHECK  1010, r0, 0xf8000000
    TSETF   FC|FV
    add     r0, r1, #0
    TCHECKF 1011, FN
    TCHECK  1012, r0, 0x80000001
    mov     r2, #5
    sub     r0, r2, r2
    TCHECKF 1013, FZ|FC
    mov     r3, #7
    add     r0, r2, r3
    TCHECK  1014, r0, 12
    sub     r0, r2, #7
    TCHECKF 1015, FN
    TCHECK  1016, r0, 0xfffffffe
    add     r0, r2, #7
    TCHECK  1017, r0, 12

    TPOOL

@ Class 1: 8-bit immediates.
    TSETF   FC|FV
    mov     r0, #0
    TCHECKF 1100, FZ|FC|FV
    mov     r0, #255
    TCHECKF 1101, FC|FV
    cmp     r0, #255
    TCHECKF 1102, FZ|FC
    add     r0, #1
    TCHECKF 1103, 0
    TCHECK  1104, r0, 256
    sub     r0, #255
    TCHECKF 1105, FC
    TCHECK  1106, r0, 1
    mov     r0, #0
    sub     r0, #1
    TCHECKF 1107, FN
    ldr     r0, =0x7fffffff
    add     r0, #1
    TCHECKF 1108, FN|FV

    TPOOL

@ Class 2: ALU operations.
    TSETF   FC|FV
    ldr     r0, =0xf0f0
    ldr     r1, =0xff00
    and     r0, r1
    TCHECKF 1200, FC|FV
    TCHECK  1201, r0, 0xf000
    ldr     r0, =0xf0f0
    eor     r0, r1
    TCHECK  1202, r0, 0x0ff0
    TSETF   FC
    ldr     r0, =0x80000000
    mov     r1, #0
    lsl     r0, r1
    TCHECKF 1203, FN|FC
    TSETF   0
    mov     r0, #1
    mov     r1, #32
    lsl     r0, r1
    TCHECKF 1204, FZ|FC
    TSETF   FC
    mov     r0, #1
    mov     r1, #33
    lsl     r0, r1
    TCHECKF 1205, FZ
    TPOOL
    ldr     r0, =0x80000000
    mov     r1, #32
    lsr     r0, r1
    TCHECKF 1206, FZ|FC
    ldr     r0, =0x80000000
    mov     r1, #40
    asr     r0, r1
    TCHECKF 1207, FN|FC
    TCHECK  1208, r0, 0xffffffff
    ldr     r0, =0x80000000
    ldr     r1, =0x101
    lsr     r0, r1
    TCHECKF 1209, 0
    TCHECK  1210, r0, 0x40000000
    TSETF   FC
    mov     r0, #1
    mov     r1, #2
    adc     r0, r1
    TCHECKF 1211, 0
    TCHECK  1212, r0, 4
    TSETF   0
    mov     r0, #10
    mov     r1, #3
    sbc     r0, r1
    TCHECKF 1213, FC
    TCHECK  1214, r0, 6
    ldr     r0, =0x80000001
    mov     r1, #32
    ror     r0, r1
    TCHECKF 1215, FN|FC
    TCHECK  1216, r0, 0x80000001
    TSETF   FC
    mov     r0, #2
    ldr     r1, =0x100
    ror     r0, r1
    TCHECKF 1217, FC
    TCHECK  1218, r0, 2
    TSETF   0
    mov     r0, #0x1f
    mov     r1, #4
    ror     r0, r1
    TCHECKF 1219, FN|FC
    TCHECK  1220, r0, 0xf0000001
    TSETF   FC|FV
    mov     r0, #0xf0
    mov     r1, #0x0f
    tst     r0, r1
    TCHECKF 1221, FZ|FC|FV
    TCHECK  1222, r0, 0xf0
    mov     r1, #0
    neg     r0, r1
    TCHECKF 1223, FZ|FC
    ldr     r1, =0x80000000
    neg     r0, r1
    TCHECKF 1224, FN|FV
    TCHECK  1225, r0, 0x80000000
    mov     r1, #1
    neg     r0, r1
    TCHECKF 1226, FN
    TCHECK  1227, r0, 0xffffffff
    mov     r0, #5
    mov     r1, #7
    cmp     r0, r1
    TCHECKF 1228, FN
    mvn     r0, r0                  @ r0 = ~5
    mov     r1, #6
    cmn     r0, r1
    TCHECKF 1229, FZ|FC
    mov     r0, #0xf0
    mov     r1, #0x0f
    orr     r0, r1
    TCHECK  1230, r0, 0xff
    TSETF   FC|FV
    mov     r0, #0
    mov     r1, #5
    mul     r0, r1
    TCHECKF 1231, FZ|FC|FV
    mov     r0, #7
    mov     r1, #3
    neg     r1, r1
    mul     r0, r1
    TCHECK  1232, r0, 0xffffffeb
    mov     r0, #0xff
    mov     r1, #0x0f
    bic     r0, r1
    TCHECK  1233, r0, 0xf0
    mov     r1, #0
    mvn     r0, r1
    TCHECKF 1234, FN
    TCHECK  1235, r0, 0xffffffff

    TPOOL

@ Class 3: hi registers.
    mov     r1, #100
    mov     r2, #23
    TSETF   FZ
    mov     r8, r1
    add     r8, r2
    mov     r0, r8
    TCHECKF 1300, FZ                @ no flags
    TCHECK  1301, r0, 123
    mov     r9, r0
    cmp     r8, r9
    TCHECKF 1302, FZ|FC
hpc1: mov   r0, pc
    TCHECK  1303, r0, hpc1 + 4
hpc2: mov   r8, pc
    mov     r0, r8
    TCHECK  1304, r0, hpc2 + 4
    mov     r1, #2
    mov     r5, #0
    add     pc, r1                  @ to PC + 4 + 2
    mov     r5, #1
    mov     r5, #2
    TCHECK  1305, r5, 0
    ldr     r0, =hmov1
    mov     r5, #0
    mov     pc, r0                  @ stays Thumb
    mov     r5, #1
hmov1: TCHECK 1306, r5, 0
    ldr     r0, =hmov2 + 1
    mov     pc, r0                  @ bit 0 set: stays Thumb, bit 0 cleared
    mov     r5, #1
hmov2: TCHECK 1307, r5, 0

    TPOOL

    pop     {r4-r7}
    pop     {r3}
    bx      r3

    .pool
