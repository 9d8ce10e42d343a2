/* Set 8: the second set of routines that the game copies into internal work
   RAM, ARM and Thumb. Its copy blocks, and where its entries keep their data
   in this set's scratch area. */
#ifndef S08_H
#define S08_H

#include "replica.h"

#define S08 REPLICA_SCRATCH(8) /* 0x02008000 */

/* A copy block: cartridge words from `from` put at IWRAM `to`. */
struct s08_block {
    u32 from, to, bytes;
};

/* Displacement = cartridge address - IWRAM address. */
#define S08_BLOCK_0020 {0x08016c18u, 0x03000020u, 0x190u}  /* 0x05016bf8 */
#define S08_BLOCK_0E00 {0x080181c0u, 0x03000e00u, 0x694u}  /* 0x050173c0, without set 7's loader */
#define S08_BLOCK_2340 {0x080165bcu, 0x03002340u, 0x7ecu}  /* 0x0501427c: two routines */
#define S08_BLOCK_3540 {0x08016da8u, 0x03003540u, 0x11bcu} /* 0x05013868: mesh renderer, 0x03004600 */
#define S08_BLOCK_5830 {0x08017f64u, 0x03005830u, 0x8f0u}  /* 0x05012734: two routines */
#define S08_BLOCK_66E0 {0x08017e68u, 0x030066e0u, 0x358u}  /* 0x05011788: two routines */
#define S08_BLOCK_68A0 {0x08006270u, 0x030068a0u, 0x234u}  /* 0x04fff9d0: Thumb, two routines */
#define S08_BLOCK_6AA0 {0x080076f4u, 0x03006aa0u, 0xd28u}  /* 0x05000c54: ARM, then Thumb */

/* Copies a block into IWRAM with DMA 3, as the game's loader does. */
void s08_copy(const struct s08_block *b);

/* The Thumb copies work on the data of their cartridge routines' literal
   words, which name set 10's scratch area; the entries move every such
   literal word of a copy down by this much, into set 8's area. */
#define S08_MOVE 0x8000u
#define S08_MOVED(a) ((a) - S08_MOVE)

#endif
