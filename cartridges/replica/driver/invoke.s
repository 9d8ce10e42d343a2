@ replica_invoke: calls a routine the way the game's Thumb code does, by a BL
@ to a call veneer or an interworking stub, with r0-r12 loaded from a
@ register image, and stores r0-r12 back into the image afterwards.
@
@ void replica_invoke(struct replica_regs *regs, u32 via)
@
@ The driver's r4-r11 and sp are saved around the call; the routine runs on
@ the driver's stack, just below the saved registers. sp as the routine left
@ it is kept in replica_returned_sp for the driver's check, and then put back.

    .syntax unified
    .thumb
    .text

    .global replica_invoke
    .type   replica_invoke, %function
    .thumb_func
replica_invoke:
    push    {r4-r7, lr}
    mov     r4, r8
    mov     r5, r9
    mov     r6, r10
    mov     r7, r11
    push    {r4-r7}
    ldr     r2, =replica_image
    str     r0, [r2]
    ldr     r2, =replica_call_sp
    mov     r3, sp
    str     r3, [r2]
    cmp     r1, #17                 @ REPLICA_VIA_COUNT
    blo     1f
    b       done
1:
    lsls    r1, r1, #2
    ldr     r2, =sites
    ldr     r2, [r2, r1]
    bx      r2

@ One call site per way in; each loads the registers last and comes back to
@ `finish` with the routine's registers.
    .macro  site veneer
    .thumb_func
site_\veneer:
    bl      load_regs
    bl      \veneer
    b       finish
    .endm

    site    fn_08018de0_1
    site    fn_08018de4_1
    site    fn_08018de8_1
    site    fn_08018dec_1
    site    fn_08018df0_1
    site    fn_08018df4_1
    site    fn_08018df8_1
    site    fn_08018dfc_1
    site    fn_08018e00_1
    site    fn_08018e04_1
    site    fn_08018e08_1
    site    fn_08018e0c_1
    site    fn_08018e10_1
    site    fn_08018e18_1
    site    fn_08018e7c_1
    site    fn_08018e84_1

@ bx sp: sp must hold the address to jump to, so it holds a trampoline that
@ puts sp back and goes on to the target. No interrupt may come while sp is
@ borrowed; the driver keeps IME clear around this call.
    .thumb_func
site_sp:
    ldr     r0, =sp_trampoline
    mov     sp, r0
    bl      load_regs
    bl      fn_08018e14_1
    b       finish

    .thumb_func
sp_trampoline:
    ldr     r3, =replica_call_sp
    ldr     r3, [r3]
    mov     sp, r3
    ldr     r3, =replica_call_target
    ldr     r3, [r3]
    bx      r3

@ r0-r12 from the image; uses no stack.
    .thumb_func
load_regs:
    ldr     r0, =replica_image
    ldr     r0, [r0]
    ldr     r1, [r0, #32]
    mov     r8, r1
    ldr     r1, [r0, #36]
    mov     r9, r1
    ldr     r1, [r0, #40]
    mov     r10, r1
    ldr     r1, [r0, #44]
    mov     r11, r1
    ldr     r1, [r0, #48]
    mov     r12, r1
    ldr     r7, [r0, #28]
    ldr     r6, [r0, #24]
    ldr     r5, [r0, #20]
    ldr     r4, [r0, #16]
    ldr     r3, [r0, #12]
    ldr     r2, [r0, #8]
    ldr     r1, [r0, #4]
    ldr     r0, [r0, #0]
    bx      lr

@ r0-r12 into the image, sp noted and put back.
finish:
    mov     lr, r0
    ldr     r0, =replica_returned_sp
    str     r1, [r0, #4]            @ scratch: r1 first, to free a register
    mov     r1, sp
    str     r1, [r0]
    ldr     r1, =replica_call_sp
    ldr     r1, [r1]
    mov     sp, r1
    ldr     r1, [r0, #4]
    ldr     r0, =replica_image
    ldr     r0, [r0]
    str     r1, [r0, #4]
    str     r2, [r0, #8]
    str     r3, [r0, #12]
    str     r4, [r0, #16]
    str     r5, [r0, #20]
    str     r6, [r0, #24]
    str     r7, [r0, #28]
    mov     r1, r8
    str     r1, [r0, #32]
    mov     r1, r9
    str     r1, [r0, #36]
    mov     r1, r10
    str     r1, [r0, #40]
    mov     r1, r11
    str     r1, [r0, #44]
    mov     r1, r12
    str     r1, [r0, #48]
    mov     r1, lr
    str     r1, [r0, #0]
done:
    pop     {r4-r7}
    mov     r8, r4
    mov     r9, r5
    mov     r10, r6
    mov     r11, r7
    pop     {r4-r7}
    pop     {r0}
    bx      r0

    .balign 4
sites:
    .word   site_fn_08018de0_1, site_fn_08018de4_1, site_fn_08018de8_1, site_fn_08018dec_1
    .word   site_fn_08018df0_1, site_fn_08018df4_1, site_fn_08018df8_1, site_fn_08018dfc_1
    .word   site_fn_08018e00_1, site_fn_08018e04_1, site_fn_08018e08_1, site_fn_08018e0c_1
    .word   site_fn_08018e10_1, site_sp, site_fn_08018e18_1, site_fn_08018e7c_1
    .word   site_fn_08018e84_1
    .pool

    .bss
    .balign 4
replica_image:
    .space  4
    .global replica_call_sp, replica_call_target, replica_returned_sp
replica_call_sp:
    .space  4
replica_call_target:
    .space  4
replica_returned_sp:
    .space  8                       @ sp, then one word of scratch
