/* Compiled C at -O2 -mthumb: literal pools, jump-table switches in Thumb and ARM, push/pop, recursion, libgcc division and 64-bit helpers, function pointers, and long calls into ARM code in internal RAM and back. */
#include "hw.h"

#define IWRAM_ARM __attribute__((section(".iwram"), target("arm"), noinline))
#define LONG_CALL __attribute__((long_call))

static u32 acc;

/* Dense enough for a Thumb jump table. */
__attribute__((noinline)) static void step(u32 k, u32 x) {
    switch (k) {
    case 0: acc += x; break;
    case 1: acc -= x; break;
    case 2: acc ^= x; break;
    case 3: acc *= x; break;
    case 4: acc <<= (x & 7); break;
    case 5: acc >>= (x & 7); break;
    case 6: acc |= x; break;
    case 7: acc &= ~x; break;
    case 8: acc = (acc << 16) | (acc >> 16); break;
    case 9: acc += x * 7; break;
    default: acc = 0xbad; break;
    }
}

LONG_CALL u32 rom_square(u32 x);
LONG_CALL u32 arm_mix(u32 a, u32 b);
LONG_CALL u32 arm_switch(u32 k, u32 x);

/* Thumb code in ROM, reached from internal RAM through a long call. */
__attribute__((noinline)) u32 rom_square(u32 x) { return x * x; }

/* ARM code in internal RAM: a 64-bit multiply and a call back into ROM. */
IWRAM_ARM u32 arm_mix(u32 a, u32 b) {
    u64 p = (u64)a * b;
    return (u32)(p >> 32) ^ (u32)p ^ rom_square(b);
}

/* ARM jump table (LDR PC from a table beside the code). */
IWRAM_ARM u32 arm_switch(u32 k, u32 x) {
    switch (k) {
    case 0: return x + 0x100;
    case 1: return x ^ 0x5555;
    case 2: return x << 3;
    case 3: return x - 77;
    case 4: return ~x;
    case 5: return x * 10;
    case 6: return x >> 2;
    case 7: return rom_square(x);
    default: return 0xdead;
    }
}

/* ARM code in ROM, called from Thumb through the linker's veneer. */
__attribute__((target("arm"), noinline)) u32 arm_rotate(u32 x, u32 n) { return (x >> n) | (x << (32 - n)); }

__attribute__((noinline)) static u32 fib(u32 n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static u32 crc32_bitwise(const u8 *p, u32 n) {
    u32 crc = 0xffffffff;
    while (n--) {
        crc ^= *p++;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320 & -(crc & 1));
    }
    return ~crc;
}

static u32 table[256];
static u32 crc32_table(const u8 *p, u32 n) {
    for (u32 i = 0; i < 256; ++i) {
        u32 c = i;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320 & -(c & 1));
        table[i] = c;
    }
    u32 crc = 0xffffffff;
    while (n--) crc = table[(crc ^ *p++) & 0xff] ^ (crc >> 8);
    return ~crc;
}

static u32 add3(u32 x) { return x + 3; }
static u32 dbl(u32 x) { return x * 2; }
static u32 neg(u32 x) { return -x; }
static u32 (*const ops[])(u32) = {add3, dbl, neg, add3};

static volatile u32 vol_a = 1000000, vol_b = 7;
static volatile s32 vol_c = -100, vol_d = 7;
static volatile u64 vol_e = 0x123456789abcdef0ull;
static volatile u32 vol_f = 0x12345;

int main(void) {
    static const u8 ks[] = {0, 3, 2, 9, 4, 1, 8, 6, 5, 7, 2, 10, 0};
    static const u32 xs[] = {5, 7, 0x1234, 3, 0x13, 2, 0, 0x80000000, 0x22, 0xf0, 0xffff, 9, 1};
    acc = 1;
    for (u32 i = 0; i < sizeof ks; ++i) step(ks[i], xs[i]);
    check(1, acc, 0xbae);
    acc = 1;
    for (u32 i = 0; i < 11; ++i) step(ks[i], xs[i]);
    check(2, acc, 0x24657fff);

    /* product 0x0b00ea4e_242d2080; 0x9abcdef0 squared, low word 0xf2a52100 */
    check(10, arm_mix(0x12345678, 0x9abcdef0), 0x0b00ea4e ^ 0x242d2080 ^ 0xf2a52100);
    u32 sw = 0;
    for (u32 k = 0; k < 9; ++k) sw += arm_switch(k, 40 + k);
    /* 0x128 + 0x557c + 0x150 + 0xffffffde + 0xffffffd3 + 0x1c2 + 0xb + 0x8a1 + 0xdead */
    check(11, sw, 0x140c0);
    check(12, arm_rotate(0x12345678, 8), 0x78123456);

    check(20, fib(15), 610);
    static const u8 digits[] = "123456789";
    check(21, crc32_bitwise(digits, 9), 0xcbf43926);
    check(22, crc32_table(digits, 9), 0xcbf43926);

    u32 a = vol_a, b = vol_b;
    check(30, a / b, 142857);
    check(31, a % b, 1);
    s32 c = vol_c, d = vol_d;
    check(32, (u32)(c / d), (u32)-14);
    check(33, (u32)(c % d), (u32)-2);
    check(34, 0xffffffffu / (b - 4), 0x55555555);
    u64 e = vol_e;
    u64 q = e / vol_f;
    check(35, (u32)q, 0x05b00205);
    check(36, (u32)(q >> 32), 0x1000);
    u64 m = (u64)a * 0xffffffffu;
    check(37, (u32)m, 0xfff0bdc0);
    check(38, (u32)(m >> 32), 0x000f423f);
    check(39, (u32)(e >> 36), 0x01234567);

    u32 v = 5;
    for (u32 i = 0; i < 4; ++i) v = ops[i](v);
    check(40, v, (u32)-13);

    u32 arr[10] = {5, 3, 9, 1, 7, 2, 8, 6, 4, 0};
    for (u32 i = 0; i < 10; ++i)
        for (u32 j = 0; j + 1 < 10 - i; ++j)
            if (arr[j] > arr[j + 1]) {
                u32 t = arr[j];
                arr[j] = arr[j + 1];
                arr[j + 1] = t;
            }
    u32 weighted = 0;
    for (u32 i = 0; i < 10; ++i) weighted += i * arr[i];
    check(50, weighted, 285);
    return 0;
}
