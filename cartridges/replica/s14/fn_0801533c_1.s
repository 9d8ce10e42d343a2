@ Adds a display object: r0 a mode (1: no attribute block), r1-r3 position and
@ size words, and five stack words (sp+0 to sp+16 of the caller: attributes,
@ the attribute word that gets the palette index ORed in at +12, and the
@ palette key at +16).
@
@ A palette key above 15 is looked up in the palette-key table (count word and
@ table through the pool): a key not yet there is added (at most 16 keys), the
@ first one through the pool's first-key address; each addition also writes a
@ three-word request (the disconnected DMA stand-in) and reads its third word
@ back. The index found or given (the key itself when it is 15 or less) goes
@ to bits 12-15 of the caller's attribute word. Then, unless the pool's limit
@ word is above 95 or r1 + r2 exceeds the pool's bound, the object is written
@ to slot (object count AND 31) of the object table and the object count goes
@ up by one; it is stored through the trailing pool word either way.
@ Out: r4-r10 kept; the caller's frame changes only at sp+12.

    .include "replica.inc"
    routine fn_0801533c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    mov     r12, r0                 @ r12 = mode
    mov     r8, r1
    mov     r9, r2
    mov     r10, r3
    ldr_lit r7, 0x0801537c          @ the object count
    ldr     r7, [r7, #0]            @ r7 = objects so far
    ldr     r0, [sp, #48]           @ the palette key
    cmp     r0, #15
    at      0x08015356
    bls     key_done                @ small keys are indices already
    ldr_lit r6, 0x08015380          @ the key count
    ldr     r1, [r6, #0]
    cmp     r1, #0
    bne     search

    @ The first key.
    ldr_lit r2, 0x08015390          @ where the first key goes
    str     r0, [r2, #0]
    movs    r1, #1
    str     r1, [r6, #0]            @ one key
    ldr_lit r3, 0x08015384          @ request words
    str     r0, [r3, #0]
    ldr_lit r2, 0x08015388          @ request destination
    str     r2, [r3, #4]
    ldr_lit r2, 0x0801538c          @ request control
    str     r2, [r3, #8]
    ldr     r2, [r3, #8]
    movs    r4, #0                  @ index 0
    at      0x08015378
    b       index_found
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x0801537c
    .word   0x020211d0              @ object count
    .word   0x020211d4              @ key count
    .word   0x010000d4              @ request words (disconnected DMA stand-in)
    .word   0x02021210              @ request destination
    .word   0x84000001              @ request control
    .word   0x020211d8              @ first key (the table's entry 0)
search:
    ldr_lit r3, 0x080153ac          @ the key table
    movs    r4, #0
    ldr     r2, [r3, #0]            @ entry 0
    cmp     r2, r0
    bne     next_key
    movs    r0, #0                  @ found at 0

    @ Work on free registers (and this object's slot) that leaves the results alone.
    adds    r1, r2, #0
    adds    r2, r1, #0
    lsls    r1, r2, #9
    adds    r2, r1, #0
    at      0x080153a8
    b       key_done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080153ac
    .word   0x020211d8              @ key table
    at      0x080153b0
next_key:
    adds    r4, #1
    cmp     r4, r1
    mov     r5, r8                  @ (flags kept)
    at      0x080153b6
    bcs     not_found
    lsls    r2, r4, #2
    adds    r2, r3, r2
    ldr     r2, [r2, #0]
    cmp     r2, r0
    at      0x080153c0
    bne     next_key
    cmp     r4, #0
    bcs     index_found             @ always: an index is never below 0
not_found:
    cmp     r1, #15
    bgt     key_done                @ the table is full: the key stays
    ldr_lit r2, 0x08015494          @ the key table
    lsls    r3, r1, #2
    adds    r2, r2, r3
    str     r0, [r2, #0]            @ a new key
    adds    r4, r1, #0              @ its index
    adds    r1, #1
    str     r1, [r6, #0]
    ldr_lit r3, 0x08015488          @ request words
    str     r0, [r3, #0]
    ldr_lit r2, 0x0801548c          @ request destination
    str     r2, [r3, #4]
    ldr_lit r2, 0x08015490          @ request control
    str     r2, [r3, #8]
    ldr     r2, [r3, #8]

    @ Work on free registers (and this object's slot) that leaves the results alone.
    adds    r1, r2, #0
    adds    r1, r3, #1
    adds    r1, r2, #0
    adds    r2, r3, #0
    adds    r3, r1, #0
    at      0x080153f0
index_found:
    adds    r0, r4, #0              @ the index
    at      0x080153f2
key_done:
    lsls    r1, r0, #12
    ldr     r2, [sp, #44]
    orrs    r2, r1
    str     r2, [sp, #44]           @ into the caller's attribute word
    ldr_lit r0, 0x08015498          @ the limit word
    ldr     r0, [r0, #0]
    cmp     r0, #95
    at      0x08015400
    bgt     tail
    mov     r0, r8
    add     r0, r9
    ldr_lit r1, 0x0801549c          @ the bound
    cmp     r0, r1
    at      0x0801540a
    bhi     tail
    mov     r0, r12
    cmp     r0, #1
    at      0x08015410
    beq     attributes_done

    @ The attribute block: slot (count AND 31) of the object table.
    ldr_lit r5, 0x080154a0          @ the object table
    movs    r4, #31
    ands    r4, r7
    lsls    r4, r4, #3              @ (count AND 31) x 8
    adds    r5, r5, r4              @ r5 = the slot
    ldr     r0, [sp, #32]
    strh    r0, [r5, #0]
    mov     r0, r8
    strh    r0, [r5, #2]
    ldr     r0, [sp, #36]
    strh    r0, [r5, #4]

    @ Work on free registers (and this object's slot) that leaves the results alone.
    lsls    r0, r1, #9
    ldr     r1, [r5, #4]
    mov     r2, sp
    strh    r0, [r5, #6]
    adds    r1, r2, #0
    strb    r2, [r5, #2]
    add     r3, r8
    adds    r0, r1, #0
    ldr     r1, [r5, #4]
    adds    r2, r3, #0
    adds    r3, r0, #0
    adds    r0, r1, #0
    adds    r1, r2, #0
    lsls    r2, r3, #17
    at      0x08015444
attributes_done:

    @ Halfwords from the stack words; one more object.
    ldr_lit r5, 0x080154a4          @ the object table (attribute 3)
    lsls    r4, r7, #27
    lsrs    r4, r4, #24
    adds    r5, r5, r4
    ldr     r0, [sp, #40]
    strh    r0, [r5, #6]
    mov     r0, r10
    strh    r0, [r5, #0]
    ldr_lit r1, 0x08015498          @ the limit word again
    ldr     r1, [r1, #0]
    adds    r1, #1
    cmp     r1, #0
    bne     1f
    movs    r1, #1
1:

    @ Work on free registers (and this object's slot) that leaves the results alone.
    adds    r1, r2, #0
    strb    r2, [r5, #2]
    subs    r3, #4
    adds    r0, r1, #0
    ldr     r1, [r5, #4]
    adds    r2, r3, #0
    ldrb    r3, [r5, #6]
    adds    r0, r1, #0
    lsls    r1, r2, #23
    adds    r2, r3, #0
    adds    r7, #1                  @ one more object
    at      0x08015476
tail:
    ldr_lit r0, 0x080154a8          @ where the object count goes
    str     r7, [r0, #0]
    pop     {r1, r2, r3}
    mov     r8, r1
    mov     r9, r2
    mov     r10, r3
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08015486
    bx      r0
    at      0x08015488
    .word   0x010000d4              @ request words (disconnected DMA stand-in)
    .word   0x02021214              @ request destination
    .word   0x84000001              @ request control
    .word   0x020211d8              @ key table
    .word   0x02021218              @ limit word
    .word   0x00000200              @ bound of r1 + r2
    .word   0x02021250              @ object table
    .word   0x02021250              @ object table
    .word   0x020211d0              @ object count

    ends_at 0x080154ac
