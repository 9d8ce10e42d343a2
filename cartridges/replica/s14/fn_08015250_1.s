@ Chooses a source by r0 (1-5, else the first pool word) and a line count v
@ (the pool's count word AND 63 when non-zero, else the word that the second
@ pool points to; at most 55), then makes two calls of the chunk routine at
@ 0x080160c4 on one of two paths (the pool's path word), r0 = 3 and 32 in the
@ stack word before each; the second call is skipped when v is above 54. The
@ first call copies v bytes (r1 as it came) to the path's destination D; the
@ second copies from the chosen source: on path 1 the rest of the area from D
@ to the pool's end word E, E - D - v bytes to D + v; on path 2 v lines of 16
@ bytes to D plus v rounded up to a multiple of 4.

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

    @ The second call: the rest of the area from D to its end E, after the
    @ first call's v bytes: E - D - v bytes from the chosen source to D + v.
    ldr_lit r1, 0x080152f4          @ E, the area's end
    ldr_lit r2, 0x080152f0          @ D, destination, path 1
    adds    r0, r1, #0              @ E, kept in r0
    adds    r1, r2, #0
    subs    r3, r0, r1              @ the area's size
    subs    r1, r3, r4              @ less v: the rest
    subs    r2, r0, r1              @ it starts at E less the rest, D + v
    adds    r3, r1, #0
    adds    r0, r5, #0              @ the chosen source, by r0
    adds    r1, r0, #0
    cmp     r4, #157
    movs    r0, #31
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
    .word   0x02021300              @ E: the end of path 1's area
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

    @ The second call: v lines of 16 bytes from the chosen source, to D
    @ (kept in r6) plus v rounded up to a whole word.
    adds    r0, r4, #0
    adds    r0, #3
    lsrs    r0, r0, #2
    lsls    r0, r0, #2              @ v rounded up to a whole word
    adds    r0, r6, r0              @ past the first call's bytes
    adds    r2, r0, #0
    adds    r0, r4, #0
    lsls    r0, r0, #2              @ v x 4 words
    lsls    r0, r0, #2              @ in bytes
    adds    r3, r0, #0
    adds    r0, r5, #0              @ the chosen source, by r0
    adds    r1, r0, #0
    movs    r0, #199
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
