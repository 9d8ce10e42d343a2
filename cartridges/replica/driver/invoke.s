@ replica_invoke: calls a routine the way the game's Thumb code does, by a BL
@ to a call veneer or an interworking stub, with r0-r12 loaded from a
@ register image, and stores r0-r12 back into the image afterwards.
@
@ void replica_invoke(struct replica_regs *regs, u32 via)
@
@ The driver's r4-r11 and sp are saved around the call; the routine runs on
@ the driver's stack, below the saved registers and a guard area of
@ GUARD_ABOVE bytes directly above the sp it is entered with. sp as the
@ routine left it is kept in replica_returned_sp for the driver's check, and
@ then put back.
@
@ The guard: a routine entered from here has no stack arguments, so nothing
@ may write above its entry sp. Before the call the guard area and the
@ GUARD_BELOW bytes below the entry sp (where the routine's frames go) are
@ filled with STACK_PATTERN, so a routine that reads a frame slot it never
@ wrote sees the pattern, whatever ran before; after the call the guard area
@ must still hold the pattern, or replica_stack_violation counts the call.

    .syntax unified
    .thumb
    .text

    .equ    GUARD_ABOVE, 512
    .equ    GUARD_BELOW, 2048
    .equ    STACK_FLOOR, 0x0203e380    @ the mesh renderer's ring ends below
    .equ    STACK_PATTERN, 0xa5a5a5a5  @ as an address: nothing is there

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
    sub     sp, #GUARD_ABOVE / 2
    sub     sp, #GUARD_ABOVE / 2
    @ The routine's address, for the guard's report.
    ldr     r2, =replica_call_target
    ldr     r2, [r2]
    cmp     r1, #12                 @ REPLICA_VIA_R12
    bhi     2f
    lsls    r3, r1, #2
    ldr     r2, [r0, r3]
2:
    ldr     r3, =replica_guard_target
    str     r2, [r3]
    @ The pattern from min(sp - GUARD_BELOW, STACK_FLOOR) up to the top of
    @ the guard area, 16 bytes at a time.
    add     r7, sp, #GUARD_ABOVE    @ r7: the top of the guard area
    ldr     r6, =STACK_FLOOR
    subs    r6, r7, r6              @ the most that may be filled
    ldr     r2, =GUARD_ABOVE + GUARD_BELOW
    cmp     r6, r2
    bls     3f
    movs    r6, r2
3:
    lsrs    r6, r6, #4
    lsls    r6, r6, #4
    subs    r6, r7, r6              @ r6: where the fill starts
    movs    r4, r0
    movs    r5, r1
    ldr     r0, =STACK_PATTERN
    movs    r1, r0
    movs    r2, r0
    movs    r3, r0
4:
    stmia   r6!, {r0-r3}
    cmp     r6, r7
    blo     4b
    movs    r0, r4
    movs    r1, r5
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
    @ The guard area must hold the pattern still.
    mov     r6, sp
    add     r7, sp, #GUARD_ABOVE
    ldr     r4, =STACK_PATTERN
    movs    r5, #0                  @ the bits that differ
5:
    ldmia   r6!, {r0-r3}
    eors    r0, r4
    eors    r1, r4
    eors    r2, r4
    eors    r3, r4
    orrs    r5, r0
    orrs    r5, r1
    orrs    r5, r2
    orrs    r5, r3
    cmp     r6, r7
    blo     5b
    cmp     r5, #0
    beq     done
    ldr     r0, =replica_guard_target
    ldr     r0, [r0]
    bl      replica_stack_violation
done:
    add     sp, #GUARD_ABOVE / 2
    add     sp, #GUARD_ABOVE / 2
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
replica_guard_target:
    .space  4                       @ the routine being called
