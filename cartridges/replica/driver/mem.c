/* The two memory routines that the compiler may call for structure copies
   and clears in freestanding code. */
#include "hw.h"

typedef __SIZE_TYPE__ size_t;

void *memcpy(void *dst, const void *src, size_t n) {
    u8 *d = dst;
    const u8 *s = src;
    while (n--) *d++ = *s++;
    return dst;
}

void *memset(void *dst, int value, size_t n) {
    u8 *d = dst;
    while (n--) *d++ = (u8)value;
    return dst;
}
