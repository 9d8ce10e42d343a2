@ The smallest cartridge: counts in r4 and writes the count to work RAM for ever.
    .text
    .thumb
    .global main
    .thumb_func
main:
    ldr     r1, =0x02000000
    mov     r4, #0
1:  add     r4, #1
    str     r4, [r1]
    b       1b
    .pool
