@ ARM r15 as an operand (PC + 8, PC + 12 with a register shift), every condition, multiplies, status transfers with banked registers and exception returns.
    .include "kit.inc"
    .text
    .arm
    .global main
main:
    stmfd   sp!, {r4-r11, lr}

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
