@ Guarded two-word copy: when the word at F is non-zero, copies two words
@ and clears F; then clears the two words at Z in any case.

    .include "replica.inc"
    .section .replica.fn_080075dc_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_080075dc_1

    ldr_lit r2, 0x08007604          @ F
    ldr     r0, [r2, #0]
    cmp     r0, #0
    beq     2f
    ldr_lit r1, 0x08007608          @ first copy: destination
    ldr_lit r0, 0x0800760c          @ first copy: source
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]
    ldr_lit r1, 0x08007610          @ second copy: destination
    ldr_lit r0, 0x08007614          @ second copy: source
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]
    movs    r0, #0
    str     r0, [r2, #0]            @ F := 0
    at      0x080075f8
2:  ldr_lit r1, 0x08007618          @ Z
    movs    r0, #0
    str     r0, [r1, #0]
    str     r0, [r1, #4]
    bx      lr
    .hword  0                       @ alignment halfword
    .word   0x02013010              @ F
    .word   0x02013014              @ first destination
    .word   0x02013018              @ first source
    .word   0x0201301c              @ second destination
    .word   0x02013020              @ second source
    .word   0x02013024              @ Z (two words)

    ends_at 0x0800761c
