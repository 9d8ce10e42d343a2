// Power-on state of the machine record.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/bus.h"
#include "runtime/machine.h"

namespace {

std::unique_ptr<machine> new_machine() {
    return std::unique_ptr<machine>(static_cast<machine*>(::operator new(sizeof(machine))));
}

TEST(Boot, ResetValuesAndClearedState) {
    auto m = new_machine();
    std::memset(m.get(), 0xa5, sizeof(machine));
    boot(m.get(), nullptr, nullptr, 1);
    EXPECT_EQ(m->regs[15], 0x08000000u);
    EXPECT_EQ(m->cpsr, 0xd3u);
    EXPECT_EQ(m->coverage, nullptr);
    EXPECT_EQ(m->rom[12345], 0xa5);  // the cartridge image survives
    EXPECT_EQ(rd16(m.get(), 0x04000020), 0x0100u);  // BG2PA
    EXPECT_EQ(rd16(m.get(), 0x04000026), 0x0100u);  // BG2PD
    EXPECT_EQ(rd16(m.get(), 0x04000030), 0u);       // BG3PA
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

}  // namespace
