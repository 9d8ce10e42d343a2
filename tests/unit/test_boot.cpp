// Power-on state of the machine record.
#include <gtest/gtest.h>

#include <memory>

#include "machine_fixture.h"
#include "runtime/bus.h"
#include "runtime/machine.h"

namespace {

using test_support::new_machine;

TEST(Boot, ResetValuesAndClearedState) {
    auto m = new_machine(0xa5);
    // The last argument ends up in m->trace, and any coverage pointer is reset to nullptr.
    boot(m.get(), nullptr, nullptr, 1);
    EXPECT_EQ(m->regs[15], 0x08000000u);
    EXPECT_EQ(m->cpsr, 0xd3u);
    EXPECT_EQ(m->coverage, nullptr);
    // The ROM was filled with 0xa5 before boot, so this shows that boot does not clear the
    // cartridge image.
    EXPECT_EQ(m->rom[12345], 0xa5);  // the cartridge image survives
    EXPECT_EQ(rd16(m.get(), 0x04000020), 0x0100u);  // BG2PA
    EXPECT_EQ(rd16(m.get(), 0x04000026), 0x0100u);  // BG2PD
    EXPECT_EQ(rd16(m.get(), 0x04000030), 0u);       // BG3PA
    EXPECT_EQ(rd16(m.get(), 0x04000036), 0u);       // BG3PD
    EXPECT_EQ(rd16(m.get(), 0x04000130), 0x03ffu);  // KEYINPUT
    EXPECT_EQ(m->audio_hash, 0xcbf29ce484222325ull);
    EXPECT_EQ(m->trace, 1);
    EXPECT_EQ(m->budget, 0);
    EXPECT_EQ(m->banked_sp[0x12], 0u);
    EXPECT_EQ(m->save_writes, 0u);
    EXPECT_EQ(m->eeprom[0], 0xff);
    EXPECT_EQ(m->eeprom[8191], 0xff);
    EXPECT_EQ(m->ewram[0], 0);
}

// Every byte of the record but the cartridge image is either cleared or one
// of the few reset values; the expected record is built field by field.
TEST(Boot, EveryOtherByteIsCleared) {
    // With only one fill, a reset value that happens to equal the fill would pass unnoticed, for
    // example the 0xff EEPROM bytes. A second, different fill catches a byte that boot leaves
    // untouched in either case.
    const uint8_t fills[] = {0xff, 0x5a};
    for (uint8_t fill : fills) {
        SCOPED_TRACE(fill);
        auto m = new_machine(fill);
        FILE* log = stderr;
        const char* save = nullptr;
        boot(m.get(), save, log, 0);

        // The expected record starts from a zero-filled machine, and only the reset values are
        // set. I/O halfwords are stored low byte first, so io[0x20] and io[0x21] hold 0x0100.
        auto expect = new_machine(0);
        std::memset(expect->eeprom, 0xff, sizeof(expect->eeprom));
        expect->io[0x20] = 0x00;
        expect->io[0x21] = 0x01;
        expect->io[0x26] = 0x00;
        expect->io[0x27] = 0x01;
        expect->io[0x130] = 0xff;
        expect->io[0x131] = 0x03;
        expect->audio_hash = 0xcbf29ce484222325ull;
        expect->regs[15] = 0x08000000;
        expect->cpsr = 0xd3;
        // boot keeps the log and save-path pointers exactly as passed.
        expect->unknown_log = log;
        expect->save_path = save;

        // Every byte of the record is compared, padding included, so boot must zero the padding as
        // well as the named fields.
        const uint8_t* a = reinterpret_cast<const uint8_t*>(m.get());
        const uint8_t* b = reinterpret_cast<const uint8_t*>(expect.get());
        size_t rom_start = offsetof(machine, rom), rom_end = rom_start + sizeof(machine::rom);
        for (size_t i = 0; i < sizeof(machine); ++i) {
            // The loop jumps from the first ROM byte straight past the image. The image is then
            // checked on its own against the fill, because boot must leave it untouched.
            if (i == rom_start) i = rom_end;
            ASSERT_EQ(a[i], b[i]) << "record byte " << i;
        }
        for (size_t i = 0; i < sizeof(m->rom); ++i) ASSERT_EQ(m->rom[i], fill);
    }
}

TEST(Boot, SaveResetReturnsToPowerOn) {
    auto m = new_machine(0);
    // i >> 7 gives a pattern that changes every 128 bytes, so any rewrite of the image shows up in
    // the final loop.
    for (size_t i = 0; i < sizeof(m->rom); ++i) m->rom[i] = static_cast<uint8_t>(i >> 7);
    boot(m.get(), nullptr, stderr, 1);
    // A run leaves its marks everywhere.
    static int logger_stand_in;
    m->coverage = reinterpret_cast<coverage_state*>(&logger_stand_in);
    m->frames = 600;
    m->cycles = 123456789;
    m->instructions = m->compiled_steps = 55;
    m->save_writes = 3;
    m->regs[15] = 0x03001234;
    m->cpsr = 0x3f;
    m->stopped = m->halted = m->irq_active = 1;
    m->ee_dirty = 1;
    m->eeprom[17] = 0;
    m->dma_active = 1;
    m->fifo_count[1] = 9;
    io_write16(m.get(), reg_keyinput, 0x0001);
    io_write16(m.get(), reg_bg3pa, 0x0200);
    m->ewram[100] = 7;

    // m->unknown_log is read before boot runs, so boot receives the stderr stored by the first
    // boot; the check below confirms it is kept. A trace argument of 0 must overwrite the earlier
    // 1.
    boot(m.get(), nullptr, m->unknown_log, 0);
    EXPECT_EQ(m->coverage, nullptr);
    EXPECT_EQ(m->frames, 0u);
    EXPECT_EQ(m->cycles, 0u);
    EXPECT_EQ(m->instructions, 0u);
    EXPECT_EQ(m->compiled_steps, 0u);
    EXPECT_EQ(m->save_writes, 0u);
    EXPECT_EQ(m->regs[15], 0x08000000u);
    EXPECT_EQ(m->cpsr, 0xd3u);
    EXPECT_EQ(m->stopped + m->halted + m->irq_active + m->ee_dirty + m->dma_active, 0);
    EXPECT_EQ(m->eeprom[17], 0xff);
    EXPECT_EQ(m->fifo_count[1], 0u);
    EXPECT_EQ(rd16(m.get(), 0x04000130), 0x03ffu);
    EXPECT_EQ(rd16(m.get(), 0x04000030), 0u);
    EXPECT_EQ(m->ewram[100], 0);
    EXPECT_EQ(m->unknown_log, stderr);
    EXPECT_EQ(m->trace, 0);
    for (size_t i = 0; i < sizeof(m->rom); ++i) ASSERT_EQ(m->rom[i], static_cast<uint8_t>(i >> 7));
}

}  // namespace
