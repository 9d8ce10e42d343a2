@ A small cartridge at fixed addresses for the test of translating an image
@ that differs from its description (test_facts.py): facts.txt states facts
@ that hold for this image as built, and patch.py makes the two images that
@ differ from it in one instruction each. No start-up code: the run begins
@ at 0x08000000 in ARM state.
    .syntax unified
    .text
    .arm

_start:
    b       main

@ 0x08000100: eight frames of step, each result stored in work RAM, then
@ finish, whose result is stored too; then it idles.
    .org    0x100
main:
    ldr     sp, =0x03007f00
    mov     r4, #0                  @ accumulator
    mov     r5, #0                  @ frame
    ldr     r6, =0x02000000         @ results
    ldr     r7, =0x04000006         @ VCOUNT
1:  mov     r0, r4
    mov     r1, r5
    bl      step
    mov     r4, r0
    str     r4, [r6, r5, lsl #2]
2:  ldrh    r0, [r7]                @ wait for the vertical blank (line 160)
    cmp     r0, #160
    bne     2b
3:  ldrh    r0, [r7]                @ and for its end
    cmp     r0, #160
    beq     3b
    add     r5, r5, #1
    cmp     r5, #8
    blt     1b
    bl      finish
    str     r0, [r6, #0x40]
4:  b       4b
    .pool

@ 0x08000200: step(acc, i): acc + i when i > 3, else acc ^ (i << 2).
@ patch.py turns the addgt at 0x08000204 into addlt.
    .org    0x200
step:
    cmp     r1, #3
    addgt   r0, r0, r1
    eorle   r0, r0, r1, lsl #2
    bx      lr

@ 0x08000280: finish() = 0x5a. patch.py puts a word that neither the
@ translator nor the CPU can run (a coprocessor operation) at its first PC.
    .org    0x280
finish:
    mov     r0, #0x5a
    bx      lr
