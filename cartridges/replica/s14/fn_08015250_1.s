@ Chooses a source by r0 (1-5, else the first pool word) and a line count v
@ (the pool's count word AND 63 when non-zero, else the word that the second
@ pool points to; at most 55), then makes two calls of the chunk routine at
@ 0x080160c4 on one of two paths (the pool's path word), r0 = 3 and 32 in the
@ stack word before each; the second call is skipped when v is above 54. The
@ calls copy v and then v x 15 bytes to the pool's destinations; r1 of the second
@ is the chosen source.

    .include "replica.inc"
    routine fn_08015250_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, lr}
    sub     sp, #4
    ldr_lit r5, 0x08015284          @ the source for any other r0
    cmp     r0, #5
    bne     1f
    ldr_lit r5, 0x08015288          @ the source for r0 = 5
1:
    cmp     r0, #4
    bne     1f
    ldr_lit r5, 0x0801528c          @ the source for r0 = 4
1:
    cmp     r0, #3
    bne     1f
    ldr_lit r5, 0x08015290          @ the source for r0 = 3
1:
    cmp     r0, #2
    bne     1f
    ldr_lit r5, 0x08015294          @ the source for r0 = 2
1:
    cmp     r0, #1
    bne     1f
    ldr_lit r5, 0x08015298          @ the source for r0 = 1
1:
    ldr_lit r0, 0x0801529c          @ the count word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    at      0x0801527a
    beq     second_count
    movs    r4, #63
    ands    r4, r0
    at      0x08015280
    b       limit
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015284
    .word   0x08015284              @ source 0: this pool
    .word   0x08015288              @ source 1: this pool
    .word   0x0801528c              @ source 2: this pool
    .word   0x08015290              @ source 3: this pool
    .word   0x08015294              @ source 4: this pool
    .word   0x08015298              @ source 5: this pool
    .word   0x02021190              @ count word
second_count:
    ldr_lit r4, 0x080152e8          @ the second count word
    ldr     r4, [r4, #0]
limit:
    cmp     r4, #55
    ble     limited
    movs    r4, #55
limited:
    ldr_lit r0, 0x080152ec          @ the path word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    at      0x080152b0
    bne     second_path

    @ Path 1: a first call of v bytes (r1 as it came), then v x 15
    @ bytes from the chosen source.
    ldr_lit r2, 0x080152f0          @ destination, path 1
    adds    r3, r4, #0              @ v bytes
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    at      0x080152bc
    bl      0x080160c4              @ copy in chunks
    cmp     r4, #54
    bgt     done

    @ The second call's arguments: v x 15 bytes in r3, the destination in
    @ r2, the chosen source in r1. On the way r1 takes the word at 0x080152f4
    @ and v, r3 the chosen source and 31, r2 the chosen source.
    ldr_lit r1, 0x080152f4          @ the first source, noted
    adds    r1, r4, #0
    cmp     r4, #157
    adds    r3, r5, #0
    movs    r0, #31
    adds    r1, r4, #0
    adds    r2, r3, #0
    adds    r3, r0, #0
    lsls    r3, r4, #4
    subs    r3, r3, r4              @ v x 15 bytes
    ldr_lit r2, 0x080152f0          @ destination, path 1
    adds    r1, r5, #0              @ the chosen source
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    bl      0x080160c4              @ copy in chunks
    at      0x080152e6
    b       done
    at      0x080152e8
    .word   0x02021194              @ second count word
    .word   0x02021198              @ path word
    .word   0x020211a0              @ destination, path 1
    .word   0x020211a4              @ (the first source, noted)
second_path:

    @ Path 2: a first call of v bytes (r1 as it came), then v x 15
    @ bytes from the chosen source.
    ldr_lit r2, 0x08015338          @ destination, path 2
    adds    r6, r2, #0              @ kept for the second call
    adds    r3, r4, #0              @ v bytes
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    at      0x08015304
    bl      0x080160c4              @ copy in chunks
    cmp     r4, #54
    bgt     done

    @ The second call's arguments: v x 15 bytes in r3, the destination kept
    @ in r6 in r2, the chosen source in r1. On the way r3 takes v, 199 and
    @ the destination shifted left by 26, r0 and r1 the destination, r2 199
    @ less the destination.
    adds    r3, r4, #0
    movs    r0, #199
    adds    r1, r6, #0
    cmp     r6, #73
    adds    r3, r0, #0
    adds    r0, r1, #0
    adds    r1, r6, #0
    subs    r2, r3, r0
    lsls    r3, r0, #26
    lsls    r3, r4, #4
    subs    r3, r3, r4              @ v x 15 bytes
    adds    r2, r6, #0              @ destination, path 2
    adds    r1, r5, #0              @ the chosen source
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    bl      0x080160c4              @ copy in chunks
done:
    add     sp, #4
    pop     {r4, r5, r6}
    pop     {r0}
    at      0x08015336
    bx      r0
    at      0x08015338
    .word   0x020211b0              @ destination, path 2

    ends_at 0x0801533c
