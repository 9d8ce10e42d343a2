@ Fill in chunks through DMA-style request words: the chunk loop of the routine
@ at 0x080160c4 with a fixed source, the stack word that holds r1.
@
@ In: r1 the fill value, r2 destination, r3 byte count (r0 not read). Each
@ chunk writes the stack word's address, the destination and 0x85000000 |
@ chunk / 4 (fixed source, 32-bit units) to the request words and reads the
@ control word back once; there is no wait. The request words are the block
@ that the other request routines write (not the copy routine's: see there),
@ where the words land and no memory is filled.
@
@ The limit word is 0xfffff000: callers pass whatever r3 holds (a stack
@ address, or 0x85000000 left by an earlier call of this routine, up to a
@ million 0x800-byte passes), and all of these make one pass. Only a count
@ above it (a negative count of -4095 to -1) starts with 0x800-byte chunks,
@ one or (above 0xfffff800) two, and the rest goes in one last chunk.

    .include "replica.inc"
    routine fn_08016210_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    sub     sp, #4                  @ the fill value
    adds    r7, r1, #0              @ r7 = value
    adds    r5, r2, #0              @ r5 = destination
    adds    r6, r3, #0              @ r6 = count
    movs    r4, #0                  @ r4 = done
    cmp     r4, r6
    at      0x0801621e
    bcs     exit
    ldr_lit r0, 0x0801625c          @ largest chunk
    mov     r12, r0
    movs    r3, #133
    lsls    r3, r3, #24             @ enable, fixed source, 32-bit units
    at      0x08016228
chunk:
    subs    r2, r6, r4
    cmp     r2, r12
    bls     request
    movs    r2, #128
    lsls    r2, r2, #4              @ 0x800
request:
    str     r7, [sp, #0]
    ldr_lit r1, 0x08016260          @ the request words
    mov     r0, sp
    str     r0, [r1, #0]
    str     r5, [r1, #4]
    adds    r0, r2, #0
    cmp     r0, #0
    at      0x08016240
    bge     quarter
    adds    r0, #3
quarter:
    asrs    r0, r0, #2
    orrs    r0, r3
    str     r0, [r1, #8]
    ldr     r0, [r1, #8]
    adds    r4, r4, r2
    adds    r5, r5, r2
    cmp     r4, r6
    at      0x08016252
    bcc     chunk
exit:
    add     sp, #4
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x0801625a
    bx      r0
    at      0x0801625c
    .word   0xfffff000              @ limit: only the top 4 KiB exceed it
    .word   0x02022800              @ the request words

    ends_at 0x08016264
