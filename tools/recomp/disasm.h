// Short mnemonics of decoded instructions, for the comments of generated
// code. They name what the decoder found; nothing depends on their text.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/decode.h"

namespace recomp {

std::string disasm_arm(uint32_t pc, const arm_decoded& d);
std::string disasm_thumb(uint32_t pc, const thumb_decoded& d);

}  // namespace recomp
