/* The save: one 64-bit block of the 8 KiB serial EEPROM.

   The chip talks one bit per halfword through the serial port: a command is
   a stream of halfwords whose bit 0 carries the bits, sent with one DMA on
   channel 3 (the DMA's unit count tells the chip how long the command is),
   and an answer is collected with another DMA from the port. The 8 KiB chip
   takes 14 address bits, so a read command is 17 bits (1, 1, address, 0) and
   a write command 81 bits (1, 0, address, 64 data bits, 0). A read answers
   with 4 dummy bits followed by the 64 data bits, most significant bit of
   byte 0 first.

   Block 0 holds "DEMO", then the counter as a little-endian halfword, then
   its complement, so that an erased chip (all ones) or a damaged block reads
   as a count of 0. */
#include "demo.h"

#define SAVE_BLOCK 0
#define ADDRESS_BITS 14

static u16 stream[81];
static u16 answer[68];

static void send(const u16 *bits, u32 count)
{
    REG_DMA_CNT_H(3) = 0;
    REG_DMA_SAD(3) = (u32)bits;
    REG_DMA_DAD(3) = MEM_EEPROM;
    REG_DMA_CNT_L(3) = (u16)count;
    REG_DMA_CNT_H(3) = DMA_ENABLE;
}

static u32 put_address(u32 pos, u32 block)
{
    for (u32 i = 0; i < ADDRESS_BITS; ++i)
        stream[pos++] = (u16)((block >> (ADDRESS_BITS - 1 - i)) & 1);
    return pos;
}

static void read_block(u32 block, u8 out[8])
{
    u32 pos = 0;
    stream[pos++] = 1;
    stream[pos++] = 1;
    pos = put_address(pos, block);
    stream[pos++] = 0;
    send(stream, pos);

    REG_DMA_CNT_H(3) = 0;
    REG_DMA_SAD(3) = MEM_EEPROM;
    REG_DMA_DAD(3) = (u32)answer;
    REG_DMA_CNT_L(3) = 68;
    REG_DMA_CNT_H(3) = DMA_ENABLE;

    for (u32 i = 0; i < 8; ++i) {
        u32 byte = 0;
        for (u32 b = 0; b < 8; ++b)
            byte = (byte << 1) | (answer[4 + 8 * i + b] & 1);
        out[i] = (u8)byte;
    }
}

static void write_block(u32 block, const u8 data[8])
{
    u32 pos = 0;
    stream[pos++] = 1;
    stream[pos++] = 0;
    pos = put_address(pos, block);
    for (u32 i = 0; i < 8; ++i)
        for (u32 b = 0; b < 8; ++b)
            stream[pos++] = (u16)((data[i] >> (7 - b)) & 1);
    stream[pos++] = 0;
    send(stream, pos);

    /* The chip reports 0 while it programs the block and 1 when it is done;
       give up after a while rather than hang on a missing chip. */
    volatile u16 *port = (volatile u16 *)MEM_EEPROM;
    for (u32 tries = 0; tries < 10000; ++tries)
        if (*port & 1)
            break;
}

u32 save_load(void)
{
    u8 b[8];
    read_block(SAVE_BLOCK, b);
    if (b[0] != 'D' || b[1] != 'E' || b[2] != 'M' || b[3] != 'O')
        return 0;
    u32 count = b[4] | (u32)b[5] << 8;
    u32 check = b[6] | (u32)b[7] << 8;
    if ((count ^ check) != 0xFFFF)
        return 0;
    return count;
}

void save_store(u32 count)
{
    u8 b[8] = {'D', 'E', 'M', 'O', (u8)count, (u8)(count >> 8), (u8)~count, (u8)(~count >> 8)};
    write_block(SAVE_BLOCK, b);
}
