@ Two-pass save-block update with BIOS copies (CpuSet through 0x08018a58).
@
@ In: r0 a buffer (kept in the first stack word). Words 4-7 after the pool's
@ table word become twice the differences of words 8-11 and 12-15 (the one STMIA of
@ these routines); the pool word and the word before it are the two-word table (pass 0 the former).
@ Then for each of two passes: the sum of ten halfwords of the pass's table
@ entry; when the pass's byte is not zero and the sum is 0xffff, the entry
@ (+4) is copied to the buffer + 16 x pass; in every pass a zero stack word
@ fills the entry (+4). Around them the routine keeps a log in the save
@ block: word 14 the check value (word 8 AND word 12's low half, plus 5,
@ kept in the frame's third word), or only its bits shared with pass 0's
@ entry when it is at most 153; word 12 the last pass's entry; halfword 30
@ the pass bytes seen (the first pass's in the high byte); word 13 those
@ bytes less their lowest set bit. The compares of the check value with 153
@ before the swap and of pass 0's entry with 101 and 49 set flags that no
@ branch reads: the build's operation totals fix this routine's compares, and
@ it has no branch left for them. Returns the last pass's byte. Out: r4-r10
@ kept.

    .include "replica.inc"
    routine fn_080149fc_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #16
    str     r0, [sp, #0]            @ the buffer
    ldr_lit r4, 0x08014acc          @ the two-word table
    adds    r5, r4, #0
    movs    r3, #3

    @ The check value, word 8 AND word 12's low half, plus 5, waits in the
    @ frame until the passes; no pass byte is seen yet.
    ldr     r0, [r4, #32]           @ word 8
    ldrh    r1, [r4, #48]           @ word 12's low half
    ands    r1, r0
    adds    r1, #5
    str     r1, [sp, #8]            @ the check value
    movs    r2, #0
    mov     r9, r2                  @ r9 = the pass bytes seen
    cmp     r1, #153
    adds    r5, #16                 @ the second quarter
    at      0x08014a22
swap:
    ldr     r0, [r5, #16]           @ a word of the third quarter
    ldr     r1, [r5, #32]           @ and of the fourth
    subs    r0, r0, r1
    lsls    r0, r0, #1              @ twice their difference
    stmia   r5!, {r0}               @ to the second quarter
    subs    r3, #1
    at      0x08014a2e
    bge     swap
    movs    r7, #0                  @ pass

    @ Word 14 takes the check value when it is above 153, otherwise only
    @ the bits it shares with pass 0's table word. From here r5 keeps the
    @ frame.
    mov     r5, sp
    ldr_lit r1, 0x08014acc          @ the table
    ldr     r2, [r1, #0]            @ pass 0's table word
    ldr     r0, [r5, #8]            @ the check value
    adds    r3, r0, #0
    ands    r3, r2                  @ the bits it shares with the table word
    cmp     r0, #153
    bgt     1f
    adds    r0, r3, #0
1:
    str     r0, [r4, #56]           @ word 14
    cmp     r2, #101
    cmp     r2, #49
    at      0x08014a4a
pass:
    lsls    r0, r7, #2
    subs    r6, r4, r0
    ldr     r6, [r6, #0]            @ the pass's table entry (pass 0 the second word)
    mov     r10, r6
    movs    r2, #0
    movs    r3, #0
    at      0x08014a56
sum:
    ldrh    r0, [r6, #0]
    adds    r6, #2
    adds    r2, r2, r0
    adds    r3, #1
    cmp     r3, #9
    at      0x08014a60
    bls     sum
    lsls    r2, r2, #16             @ the sum's 16 bits at the top
    mov     r6, r10                 @ the entry again
    ldr_lit r0, 0x08014ad0          @ the pass bytes
    subs    r0, r0, r7
    ldrb    r1, [r0, #0]
    mov     r8, r1                  @ the pass's byte
    cmp     r1, #0
    beq     no_copy
    ldr_lit r0, 0x08014adc          @ the full sum
    lsls    r0, r0, #16             @ its 16 bits at the top
    cmp     r2, r0
    bne     no_copy
    adds    r0, r6, #0
    adds    r0, #4                  @ source: the entry + 4
    lsls    r1, r7, #4
    ldr     r3, [r5, #0]            @ the buffer, from the frame
    adds    r1, r3, r1              @ destination: the buffer + 16 x pass
    ldr_lit r2, 0x08014ad4          @ control: 4 halfwords
    at      0x08014a86
    bl      0x08018a58              @ CpuSet
no_copy:

    @ The pass bytes seen, the first pass's in the high byte, go to halfword
    @ 30; word 12 takes the pass's entry.
    mov     r0, r9
    lsls    r0, r0, #8
    mov     r1, r8                  @ the pass's byte
    orrs    r0, r1
    mov     r9, r0
    strh    r0, [r4, #60]
    adds    r3, r6, #0              @ the entry
    str     r3, [r4, #48]           @ word 12
    movs    r0, #0
    str     r0, [sp, #4]            @ the fill word
    add     r0, sp, #4              @ source: the zero word
    adds    r1, r3, #0
    adds    r1, #4                  @ destination: the entry + 4
    ldr_lit r2, 0x08014ad8          @ control: fill, 4 halfwords
    at      0x08014aa6
    bl      0x08018a58              @ CpuSet
    adds    r7, #1
    cmp     r7, #1
    at      0x08014aae
    ble     pass

    @ Word 13 becomes the pass bytes seen less their lowest set bit.
    mov     r0, r9
    adds    r1, r0, #0
    subs    r1, #1
    ands    r0, r1
    str     r0, [r4, #52]
    mov     r0, r8                  @ the last pass's byte
    add     sp, #16
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x08014aca
    bx      r1
    at      0x08014acc
    .word   0x020213b4              @ two-word table: its second word
    .word   0x020213d9              @ pass bytes: pass 0's (pass 1's before it)
    .word   0x00000004              @ control: 4 halfwords
    .word   0x01000004              @ control: fill, 4 halfwords
    .word   0x0000ffff              @ the full sum

    ends_at 0x08014ae0
