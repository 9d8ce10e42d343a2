@ Pointer call: calls the code address held in a guest word (its pointer
@ word, whose address is the literal word) through the bx r0 call veneer,
@ then returns to its caller through the word it pushed from lr.
@
@ The veneer's bx leaves this routine's cases, so the called code runs under
@ the dispatcher and returns to the pop at 0x08005f16 later. The pointer
@ words are the driver's (s10_pointer_words, initialised data); they hold the
@ bx lr veneer at 0x08018e18 unless an entry or a test points them elsewhere.

    .include "replica.inc"
    .section .replica.fn_08005f0c_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08005f0c_1

    push    {lr}
    ldr_lit r0, 0x08005f1c       @ address of the pointer word
    ldr     r0, [r0, #0]            @ the code address
    bl      0x08018de0              @ bx r0 veneer
    pop     {r0}                    @ the caller's return address
    bx      r0
    .hword  0                       @ alignment halfword
    .word   s10_pointer_words + 2 * 4

    ends_at 0x08005f20
