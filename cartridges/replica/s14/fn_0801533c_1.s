@ Adds a display object: r0 a mode (1: no attribute block), r1-r3 x, width
@ and y, and five stack words (sp+0 to sp+16 of the caller: attributes 0 to
@ 2, the attribute word that gets the palette bank ORed in at +12, and the
@ palette key at +16).
@
@ A palette key above 15 is looked up in the palette-key table (count word and
@ table through the pool): a key not yet there is added (at most 16 keys), the
@ first one through the pool's first-key address; each addition also writes a
@ three-word request (the key as its entry holds it, the new key's palette
@ bank, 32 bytes a bank past bank 0, and a control word) and reads its third
@ word back. The index found or given (the key itself when it is 15 or less)
@ goes to bits 12-15 of the caller's attribute word. Then, unless the pool's
@ limit word is above 95 or x + width exceeds the pool's bound, the object is
@ written and the object count goes up by one; the count is stored through
@ the trailing pool word either way. Written: unless the mode is 1, slot
@ (object count AND 15) of the object table (16 bytes a slot) gets attributes
@ 0 and 1 and x at +0, +2 and +4, the limit word as drawing order at byte +12
@ and one more at byte +13 (times the slot was written); then that slot, or
@ for mode 1 the plain-object record, gets attribute 2, y and the attribute
@ word as stored in the caller's frame at +6, +8 and +10.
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
    str     r0, [r3, #0]            @ source: the key
    ldr_lit r2, 0x08015388          @ palette bank 0
    str     r2, [r3, #4]            @ destination: the first key's bank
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
    .word   0x02021230              @ request words
    .word   0x05000200              @ palette bank 0 (a value of the request only)
    .word   0x84000008              @ request control: eight words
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
    adds    r2, r2, r3              @ r2 = the new key's entry
    str     r0, [r2, #0]            @ a new key
    adds    r1, #1
    str     r1, [r6, #0]            @ one key more
    ldr     r4, [r6, #0]
    subs    r4, #1                  @ its index: the count before
    ldr_lit r3, 0x08015488          @ request words
    ldr     r1, [r2, #0]            @ source: the key as its entry holds it
    str     r1, [r3, #0]
    adds    r1, r4, #0
    lsls    r1, r1, #5              @ 32 bytes a palette bank
    ldr_lit r2, 0x0801548c          @ palette bank 0
    adds    r2, r2, r1
    str     r2, [r3, #4]            @ destination: the new key's bank
    ldr_lit r2, 0x08015490          @ request control
    str     r2, [r3, #8]
    ldr     r2, [r3, #8]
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

    @ The attribute block: slot (object count AND 15) of the object table.
    @ Each field is worked out in r0 and kept in r1, r3 or r6 until stored.
    ldr_lit r5, 0x080154a0          @ the object table
    movs    r4, #15
    adds    r3, r7, #0              @ the object count
    ands    r4, r3
    lsls    r4, r4, #4              @ 16 bytes a slot
    adds    r5, r5, r4              @ r5 = the slot
    ldr     r0, [sp, #32]
    adds    r1, r0, #0              @ attribute 0
    ldr     r0, [sp, #36]
    adds    r3, r0, #0              @ attribute 1
    mov     r0, r8
    adds    r6, r0, #0              @ x
    strh    r1, [r5, #0]
    strh    r3, [r5, #2]
    strh    r6, [r5, #4]
    ldr_lit r0, 0x08015498          @ the limit word again: the drawing order
    ldr     r0, [r0, #0]
    adds    r1, r0, #0
    strb    r1, [r5, #12]
    ldrb    r0, [r5, #13]
    adds    r0, #1
    adds    r3, r0, #0
    strb    r3, [r5, #13]           @ times this slot was written
    adds    r0, r5, #0
    movs    r4, r0                  @ r4 = where the fields below go
    at      0x08015444
attributes_done:
    @ Both ways: the fields taken from the stack words go to the slot, or
    @ for mode 1 (no attribute block) to the plain-object record. As above,
    @ each value is worked out in r0 and kept in another register.
    mov     r0, r12
    movs    r1, r0                  @ the mode
    cmp     r1, #1
    bne     1f
    ldr_lit r4, 0x080154a4          @ the plain-object record
1:
    adds    r0, r4, #0
    adds    r2, r0, #0              @ r2 = where the fields go
    ldr     r0, [sp, #40]
    adds    r1, r0, #0              @ attribute 2
    mov     r0, r10
    adds    r6, r0, #0              @ y
    movs    r0, #44
    add     r0, sp
    adds    r5, r0, #0              @ r5 = the attribute word in the caller's frame
    ldr     r0, [r5, #0]
    adds    r3, r0, #0              @ the attribute word as stored, palette bank included
    adds    r0, r1, #0
    strh    r0, [r2, #6]
    adds    r0, r6, #0
    strh    r0, [r2, #8]
    adds    r0, r3, #0
    strh    r0, [r2, #10]
    adds    r0, r7, #0
    adds    r0, #1
    movs    r7, r0                  @ one more object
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
    .word   0x02021230              @ request words
    .word   0x05000200              @ palette bank 0 (a value of the request only)
    .word   0x84000008              @ request control: eight words
    .word   0x020211d8              @ key table
    .word   0x02021218              @ limit word
    .word   0x00000200              @ bound of x + width
    .word   0x02021250              @ object table: 16 slots of 16 bytes
    .word   0x02021240              @ plain-object record (mode 1)
    .word   0x020211d0              @ object count

    ends_at 0x080154ac
