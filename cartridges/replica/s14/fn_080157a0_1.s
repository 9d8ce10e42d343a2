@ Character code to glyph class, with a 224-entry guest jump table.
@
@ The low byte of r0 is the code. Codes 0xf0-0xff, 0xe0-0xef and 0x80-0x9f
@ leave early with a class computed from the code; any other code from 32 up
@ indexes the table (code - 32) whose words lead to one of the 46 two-
@ instruction blocks at 0x08015b70-0x08015c24, each setting the class 0-45;
@ codes below 32 get class 0. Every path ends at 0x08015c26, which returns the
@ class in r0. Table entries alternate bit 0 (the jump ignores it).

    .include "replica.inc"
    routine fn_080157a0_1
    .p2align 2                      @ literal loads need a word-aligned section
    movs    r1, #255
    ands    r0, r1                  @ the code
    movs    r2, #0                  @ class 0 unless found

    @ The codes 0xf0-0xff: class 2 x (215 - low nibble) (400-430, even).
    adds    r1, r0, #0
    subs    r1, #240
    cmp     r1, #15
    bhi     range_1
    movs    r2, #215
    subs    r2, r2, r1
    lsls    r2, r2, #1

    @ The class is kept in r1 as well (the tail returns r2).
    adds    r1, r2, #0
    b       tail
range_1:

    @ The codes 0xe0-0xef: class 2 x (195 - low nibble) + 1 (361-391, odd).
    adds    r1, r0, #0
    subs    r1, #224
    cmp     r1, #15
    bhi     range_2
    movs    r2, #195
    subs    r2, r2, r1
    lsls    r2, r2, #1
    adds    r2, #1
    b       tail
range_2:

    @ The codes 0x80-0x9f: class 162 - 2 x (code - 0x80) (even, 100-162).
    adds    r1, r0, #0
    subs    r1, #128
    cmp     r1, #31
    bhi     range_3
    lsls    r1, r1, #1
    movs    r2, #162
    subs    r2, r2, r1
    b       tail
range_3:

    @ Codes 32-255 through the table; the rest keep class 0.
    subs    r0, #32
    cmp     r0, #223
    at      0x080157de
    bls     in_table
    b       tail
in_table:
    lsls    r0, r0, #2
    ldr_lit r1, 0x080157ec          @ the jump table
    adds    r0, r0, r1
    ldr     r0, [r0, #0]
    at      0x080157ea
    mov     pc, r0
    at      0x080157ec
    .word   0x080157f0              @ the jump table
    @ The jump table: entry i leads to the block of class i mod 46.
    .word   0x08015b70
    .word   0x08015b75
    .word   0x08015b78
    .word   0x08015b7d
    .word   0x08015b80
    .word   0x08015b85
    .word   0x08015b88
    .word   0x08015b8d
    .word   0x08015b90
    .word   0x08015b95
    .word   0x08015b98
    .word   0x08015b9d
    .word   0x08015ba0
    .word   0x08015ba5
    .word   0x08015ba8
    .word   0x08015bad
    .word   0x08015bb0
    .word   0x08015bb5
    .word   0x08015bb8
    .word   0x08015bbd
    .word   0x08015bc0
    .word   0x08015bc5
    .word   0x08015bc8
    .word   0x08015bcd
    .word   0x08015bd0
    .word   0x08015bd5
    .word   0x08015bd8
    .word   0x08015bdd
    .word   0x08015be0
    .word   0x08015be5
    .word   0x08015be8
    .word   0x08015bed
    .word   0x08015bf0
    .word   0x08015bf5
    .word   0x08015bf8
    .word   0x08015bfd
    .word   0x08015c00
    .word   0x08015c05
    .word   0x08015c08
    .word   0x08015c0d
    .word   0x08015c10
    .word   0x08015c15
    .word   0x08015c18
    .word   0x08015c1d
    .word   0x08015c20
    .word   0x08015c25
    .word   0x08015b70
    .word   0x08015b75
    .word   0x08015b78
    .word   0x08015b7d
    .word   0x08015b80
    .word   0x08015b85
    .word   0x08015b88
    .word   0x08015b8d
    .word   0x08015b90
    .word   0x08015b95
    .word   0x08015b98
    .word   0x08015b9d
    .word   0x08015ba0
    .word   0x08015ba5
    .word   0x08015ba8
    .word   0x08015bad
    .word   0x08015bb0
    .word   0x08015bb5
    .word   0x08015bb8
    .word   0x08015bbd
    .word   0x08015bc0
    .word   0x08015bc5
    .word   0x08015bc8
    .word   0x08015bcd
    .word   0x08015bd0
    .word   0x08015bd5
    .word   0x08015bd8
    .word   0x08015bdd
    .word   0x08015be0
    .word   0x08015be5
    .word   0x08015be8
    .word   0x08015bed
    .word   0x08015bf0
    .word   0x08015bf5
    .word   0x08015bf8
    .word   0x08015bfd
    .word   0x08015c00
    .word   0x08015c05
    .word   0x08015c08
    .word   0x08015c0d
    .word   0x08015c10
    .word   0x08015c15
    .word   0x08015c18
    .word   0x08015c1d
    .word   0x08015c20
    .word   0x08015c25
    .word   0x08015b70
    .word   0x08015b75
    .word   0x08015b78
    .word   0x08015b7d
    .word   0x08015b80
    .word   0x08015b85
    .word   0x08015b88
    .word   0x08015b8d
    .word   0x08015b90
    .word   0x08015b95
    .word   0x08015b98
    .word   0x08015b9d
    .word   0x08015ba0
    .word   0x08015ba5
    .word   0x08015ba8
    .word   0x08015bad
    .word   0x08015bb0
    .word   0x08015bb5
    .word   0x08015bb8
    .word   0x08015bbd
    .word   0x08015bc0
    .word   0x08015bc5
    .word   0x08015bc8
    .word   0x08015bcd
    .word   0x08015bd0
    .word   0x08015bd5
    .word   0x08015bd8
    .word   0x08015bdd
    .word   0x08015be0
    .word   0x08015be5
    .word   0x08015be8
    .word   0x08015bed
    .word   0x08015bf0
    .word   0x08015bf5
    .word   0x08015bf8
    .word   0x08015bfd
    .word   0x08015c00
    .word   0x08015c05
    .word   0x08015c08
    .word   0x08015c0d
    .word   0x08015c10
    .word   0x08015c15
    .word   0x08015c18
    .word   0x08015c1d
    .word   0x08015c20
    .word   0x08015c25
    .word   0x08015b70
    .word   0x08015b75
    .word   0x08015b78
    .word   0x08015b7d
    .word   0x08015b80
    .word   0x08015b85
    .word   0x08015b88
    .word   0x08015b8d
    .word   0x08015b90
    .word   0x08015b95
    .word   0x08015b98
    .word   0x08015b9d
    .word   0x08015ba0
    .word   0x08015ba5
    .word   0x08015ba8
    .word   0x08015bad
    .word   0x08015bb0
    .word   0x08015bb5
    .word   0x08015bb8
    .word   0x08015bbd
    .word   0x08015bc0
    .word   0x08015bc5
    .word   0x08015bc8
    .word   0x08015bcd
    .word   0x08015bd0
    .word   0x08015bd5
    .word   0x08015bd8
    .word   0x08015bdd
    .word   0x08015be0
    .word   0x08015be5
    .word   0x08015be8
    .word   0x08015bed
    .word   0x08015bf0
    .word   0x08015bf5
    .word   0x08015bf8
    .word   0x08015bfd
    .word   0x08015c00
    .word   0x08015c05
    .word   0x08015c08
    .word   0x08015c0d
    .word   0x08015c10
    .word   0x08015c15
    .word   0x08015c18
    .word   0x08015c1d
    .word   0x08015c20
    .word   0x08015c25
    .word   0x08015b70
    .word   0x08015b75
    .word   0x08015b78
    .word   0x08015b7d
    .word   0x08015b80
    .word   0x08015b85
    .word   0x08015b88
    .word   0x08015b8d
    .word   0x08015b90
    .word   0x08015b95
    .word   0x08015b98
    .word   0x08015b9d
    .word   0x08015ba0
    .word   0x08015ba5
    .word   0x08015ba8
    .word   0x08015bad
    .word   0x08015bb0
    .word   0x08015bb5
    .word   0x08015bb8
    .word   0x08015bbd
    .word   0x08015bc0
    .word   0x08015bc5
    .word   0x08015bc8
    .word   0x08015bcd
    .word   0x08015bd0
    .word   0x08015bd5
    .word   0x08015bd8
    .word   0x08015bdd
    .word   0x08015be0
    .word   0x08015be5
    .word   0x08015be8
    .word   0x08015bed
    .word   0x08015bf0
    .word   0x08015bf5
    .word   0x08015bf8
    .word   0x08015bfd
    .word   0x08015c00
    .word   0x08015c05
    .word   0x08015c08
    .word   0x08015c0d
    at      0x08015b70
class_0:
    movs    r2, #0
    b       tail
class_1:
    movs    r2, #1
    b       tail
class_2:
    movs    r2, #2
    b       tail
class_3:
    movs    r2, #3
    b       tail
class_4:
    movs    r2, #4
    b       tail
class_5:
    movs    r2, #5
    b       tail
class_6:
    movs    r2, #6
    b       tail
class_7:
    movs    r2, #7
    b       tail
class_8:
    movs    r2, #8
    b       tail
class_9:
    movs    r2, #9
    b       tail
class_10:
    movs    r2, #10
    b       tail
class_11:
    movs    r2, #11
    b       tail
class_12:
    movs    r2, #12
    b       tail
class_13:
    movs    r2, #13
    b       tail
class_14:
    movs    r2, #14
    b       tail
class_15:
    movs    r2, #15
    b       tail
class_16:
    movs    r2, #16
    b       tail
class_17:
    movs    r2, #17
    b       tail
class_18:
    movs    r2, #18
    b       tail
class_19:
    movs    r2, #19
    b       tail
class_20:
    movs    r2, #20
    b       tail
class_21:
    movs    r2, #21
    b       tail
class_22:
    movs    r2, #22
    b       tail
class_23:
    movs    r2, #23
    b       tail
class_24:
    movs    r2, #24
    b       tail
class_25:
    movs    r2, #25
    b       tail
class_26:
    movs    r2, #26
    b       tail
class_27:
    movs    r2, #27
    b       tail
class_28:
    movs    r2, #28
    b       tail
class_29:
    movs    r2, #29
    b       tail
class_30:
    movs    r2, #30
    b       tail
class_31:
    movs    r2, #31
    b       tail
class_32:
    movs    r2, #32
    b       tail
class_33:
    movs    r2, #33
    b       tail
class_34:
    movs    r2, #34
    b       tail
class_35:
    movs    r2, #35
    b       tail
class_36:
    movs    r2, #36
    b       tail
class_37:
    movs    r2, #37
    b       tail
class_38:
    movs    r2, #38
    b       tail
class_39:
    movs    r2, #39
    b       tail
class_40:
    movs    r2, #40
    b       tail
class_41:
    movs    r2, #41
    b       tail
class_42:
    movs    r2, #42
    b       tail
class_43:
    movs    r2, #43
    b       tail
class_44:
    movs    r2, #44
    b       tail
class_45:
    movs    r2, #45
    at      0x08015c26
tail:
    adds    r0, r2, #0              @ the class
    at      0x08015c28
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08015c2c
