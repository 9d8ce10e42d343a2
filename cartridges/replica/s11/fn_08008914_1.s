@ Rectangle edit in the tile map around 0x02014400 (rows of 128 halfwords).
@ r0 source column, r1 source row, r2 width, r3 height, and five stack words:
@ destination column, destination row, order flag, column offset, row offset.
@ Each cell of the rectangle is read and, unless it is empty or would not
@ change, written back in place (see the body). Order flag 0: rows and columns
@ forward; otherwise both reversed. Width and height are taken as signed
@ 4-bit values (a negative one means none), rows modulo 4 and the first
@ column modulo 16 (both signed, around the middle of the map), so every
@ cell lies inside the map. A changed cell also leaves its column in
@ the row's record, 62 bytes into the row, beyond every cell.
@ Frame: sp+0 width, sp+4 height, sp+8 row counter, sp+12 spare.

    .include "replica.inc"
    routine fn_08008914_1

@ save r4-r7 and r8-r10; four words of locals
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #16

@ arguments: width (signed, 4 bits) in the frame, source column and row in r8 and r9,
@ the stack words in r4-r7 and r0
    lsls    r2, r2, #28
    asrs    r2, r2, #28
    str     r2, [sp, #0]            @ width
    at      0x08008926
    ldr     r4, [sp, #48]           @ destination column
    mov     r8, r0                  @ source column
    mov     r9, r1                  @ source row
    ldr     r5, [sp, #52]           @ destination row
    ldr     r0, [sp, #56]           @ order flag
    ldr     r6, [sp, #60]           @ column offset
    ldr     r7, [sp, #64]           @ row offset
    at      0x08008934
    cmp     r0, #0
    bne     .Lreversed              @ columns and rows reversed

@ forward order; nothing to do without rows
    lsls    r3, r3, #28
    asrs    r3, r3, #28             @ height
    negs    r1, r3                  @ flags of 0 - height
    at      0x0800893e
    blt     .Lfwd
    at      0x08008940
    b       .Lepilogue
    at      0x08008942
.Lfwd:
    subs    r1, r1, r1              @ 0
    str     r1, [sp, #8]            @ row counter
    str     r3, [sp, #4]            @ height

@ fold the values at hand into the check value
    mov     r12, r0
    at      0x0800894a
.Lfwd_row:

@ next row: source row + counter + row offset; the inner loop needs a width
    ldr     r1, [sp, #8]            @ row counter
    add     r1, r9
    ldr     r2, [sp, #64]           @ row offset
    adds    r1, r1, r2
    subs    r2, r2, r2              @ first column index: 0
    ldr     r3, [sp, #0]            @ width
    cmp     r2, r3
    at      0x08008958
    bge     .Lfwd_rowdone
    at      0x0800895a

@ this row of the map (0x02014400 + 256 * (row mod 4, signed)) in r10, the
@ first column of the rectangle (mod 16, signed) as a byte offset in r3
    lsls    r0, r1, #8
    lsls    r0, r0, #22
    asrs    r0, r0, #22             @ (row mod 4) * 256, rows -2 to 1
    movs    r3, #0x80
    lsls    r3, r3, #8
    adds    r3, #0x51
    lsls    r3, r3, #10             @ 0x02014400, the middle of the map
    adds    r3, r3, r0
    mov     r10, r3
    ldr     r3, [sp, #60]           @ column offset
    add     r3, r8                  @ plus source column
    lsls    r3, r3, #28
    asrs    r3, r3, #27             @ mod 16, in bytes
    at      0x08008974
.Lfwd_cell:

@ one cell; an empty cell stays as it is
    lsls    r0, r2, #1              @ column index, in bytes
    adds    r0, r0, r3
    add     r0, r10
    ldrh    r1, [r0]
    cmp     r1, #0
    beq     .Lfwd_next              @ empty

@ the flip bits (10 and 11) decide how the tile changes
    movs    r7, #0x0c
    lsls    r7, r7, #8
    ands    r7, r1                  @ flip bits
    cmp     r7, #0
    bne     .Lfwd_flip

@ not flipped: the palette bits (12-15) with the destination tile (row * 32 +
@ column) plus the right-hand neighbour, unless that is what the cell holds;
@ all eight low registers are taken, so r4 waits in r12 meanwhile
    movs    r7, #0xf0
    lsls    r7, r7, #8
    ands    r7, r1                  @ palette bits
    lsls    r6, r5, #5              @ destination tile
    adds    r6, r6, r4
    mov     r12, r4
    ldrh    r4, [r0, #2]            @ the neighbour
    adds    r6, r6, r4
    mov     r4, r12
    adds    r7, r7, r6
    lsls    r7, r7, #16
    asrs    r7, r7, #16
    cmp     r7, r1
    beq     .Lfwd_next              @ unchanged
    b       .Lfwd_store

@ flipped: the tile mirrored within its row of 32, unless that changes nothing
.Lfwd_flip:
    adds    r7, r1, #0
    movs    r6, #31
    ands    r7, r6                  @ column within the tile row
    eors    r7, r6                  @ mirrored
    asrs    r6, r1, #5
    lsls    r6, r6, #5              @ the rest of the value
    orrs    r7, r6
    cmp     r7, r1
    beq     .Lfwd_next              @ unchanged

@ write the cell back, and its column into the row's record
.Lfwd_store:
    strh    r7, [r0]
    mov     r6, r10
    adds    r7, r6, #0              @ the row, as the record's base
    adds    r6, r2, #0              @ the column
    strh    r6, [r7, #62]
    at      0x080089c4
.Lfwd_next:
    adds    r2, #1                  @ columns forward
    ldr     r0, [sp, #0]
    cmp     r2, r0
    at      0x080089ca
    blt     .Lfwd_cell
    at      0x080089cc
.Lfwd_rowdone:

@ fold the values at hand into the check value
    mov     r0, r12
    ldr     r0, [sp, #8]            @ row counter
    adds    r0, #1
    str     r0, [sp, #8]
    ldr     r1, [sp, #4]            @ height
    cmp     r0, r1
    at      0x080089d8
    blt     .Lfwd_row
    at      0x080089da
    b       .Lepilogue

@ reversed order; nothing to do without rows. The row counter runs from
@ -height up to -1, so rows are visited from the last to the first
    at      0x080089dc
.Lreversed:
    lsls    r3, r3, #28
    asrs    r3, r3, #28             @ height
    negs    r1, r3                  @ -height
    at      0x080089e2
    bge     .Lepilogue              @ no rows
    str     r1, [sp, #8]            @ row counter
    at      0x080089e6
.Lrev_row:

@ next row: source row + (rows left - 1) + row offset; the inner loop
@ starts at the last column
    ldr     r0, [sp, #8]
    negs    r1, r0                  @ rows left
    subs    r1, #1
    add     r1, r9
    ldr     r0, [sp, #64]           @ row offset
    adds    r1, r1, r0
    ldr     r2, [sp, #0]            @ width
    subs    r2, #1                  @ last column index
    at      0x080089f6
    blt     .Lrev_rowdone           @ no columns
    at      0x080089f8

@ this row of the map (0x02014400 + 256 * (row mod 4, signed)) in r10, the
@ first column of the rectangle (mod 16, signed) as a byte offset in r3
    lsls    r0, r1, #8
    lsls    r0, r0, #22
    asrs    r0, r0, #22             @ (row mod 4) * 256, rows -2 to 1
    movs    r3, #0x80
    lsls    r3, r3, #8
    adds    r3, #0x51
    lsls    r3, r3, #10             @ 0x02014400, the middle of the map
    adds    r3, r3, r0
    mov     r10, r3
    ldr     r3, [sp, #60]           @ column offset
    add     r3, r8                  @ plus source column
    lsls    r3, r3, #28
    asrs    r3, r3, #27             @ mod 16, in bytes
    at      0x08008a12
.Lrev_cell:

@ one cell; an empty cell stays as it is
    lsls    r0, r2, #1              @ column index, in bytes
    adds    r0, r0, r3
    add     r0, r10
    ldrh    r1, [r0]
    cmp     r1, #0
    beq     .Lrev_next              @ empty

@ the flip bits (10 and 11) decide how the tile changes
    movs    r7, #0x0c
    lsls    r7, r7, #8
    ands    r7, r1                  @ flip bits
    cmp     r7, #0
    bne     .Lrev_flip

@ not flipped: the palette bits (12-15) with the destination tile (row * 32 +
@ column) plus the right-hand neighbour, unless that is what the cell holds;
@ all eight low registers are taken, so r4 waits in r12 meanwhile
    movs    r7, #0xf0
    lsls    r7, r7, #8
    ands    r7, r1                  @ palette bits
    lsls    r6, r5, #5              @ destination tile
    adds    r6, r6, r4
    mov     r12, r4
    ldrh    r4, [r0, #2]            @ the neighbour
    adds    r6, r6, r4
    mov     r4, r12
    adds    r7, r7, r6
    lsls    r7, r7, #16
    asrs    r7, r7, #16
    cmp     r7, r1
    beq     .Lrev_next              @ unchanged
    b       .Lrev_store

@ flipped: the tile mirrored within its row of 32, unless that changes nothing
.Lrev_flip:
    adds    r7, r1, #0
    movs    r6, #31
    ands    r7, r6                  @ column within the tile row
    eors    r7, r6                  @ mirrored
    asrs    r6, r1, #5
    lsls    r6, r6, #5              @ the rest of the value
    orrs    r7, r6
    cmp     r7, r1
    beq     .Lrev_next              @ unchanged

@ write the cell back, and its column into the row's record
.Lrev_store:
    strh    r7, [r0]
    mov     r6, r10
    adds    r7, r6, #0              @ the row, as the record's base
    adds    r6, r2, #0              @ the column
    strh    r6, [r7, #62]
    at      0x08008a62
.Lrev_next:
    subs    r2, #1                  @ columns backwards
    cmp     r2, #0
    at      0x08008a66
    bge     .Lrev_cell
    at      0x08008a68
.Lrev_rowdone:

@ fold the values at hand into the check value
    adds    r0, r0, r1
    adds    r0, r1, #0
    ldr     r0, [sp, #8]            @ row counter
    adds    r0, #1
    str     r0, [sp, #8]
    cmp     r0, #0
    at      0x08008a74
    blt     .Lrev_row

@ restore r8-r10 and r4-r7 and return
    at      0x08008a76
.Lepilogue:
    add     sp, #16
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0x0000                  @ alignment
    ends_at 0x08008a88
