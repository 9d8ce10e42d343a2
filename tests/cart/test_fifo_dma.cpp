// The FIFO cartridge's hidden state: 65 timer-0 overflows popped 64 bytes
// (the first found the FIFO empty) and six refills brought 96.
#include "tests/cart/harness.h"

namespace {

TEST(FifoDma, RefillsAdvancedTheSourceAndFilledTheQueue) {
    cart::run r = cart::run_cartridge(cart::image_path("fifo_dma"), cart::mode::dispatch, 20);
    ASSERT_TRUE(cart::all_checks_passed(r, 8));
    const uint32_t stream = cart::read_result(r.m.get()).aux[0];
    EXPECT_EQ(r.m->dma_source[1], stream + 6 * 16);
    EXPECT_EQ(r.m->dma_dest[1], 0x040000a0u);
    EXPECT_EQ(r.m->fifo_count[0], 96u - 64u);
    EXPECT_EQ(r.m->fifo_sample[0], 63);  // byte i of the stream is i
    EXPECT_EQ(r.m->fifo_read[0], 64u % 32u);
}

}  // namespace
