// The generated module of a build without translated code: every instruction
// runs in the interpreter.
#include "generated/generated.h"

const uint32_t recompiled_rom_crc = 0;
const uint32_t recompiled_function_count = 0;

bool generated_dispatch(machine*) { return false; }
