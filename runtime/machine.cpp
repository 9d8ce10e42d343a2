#include "machine.h"

void boot(machine* m, const char* save_path, FILE* unknown_log, uint8_t trace) {
    uint8_t* base = reinterpret_cast<uint8_t*>(m);
    std::memset(base, 0, offsetof(machine, banked_lr) + sizeof(m->banked_lr));
    std::memset(base + offsetof(machine, ewram), 0, sizeof(machine) - offsetof(machine, ewram));
    std::memset(m->eeprom, 0xff, sizeof(m->eeprom));
    m->save_path = save_path;
    m->unknown_log = unknown_log;
    m->trace = trace;

    if (save_path) {
        if (FILE* f = std::fopen(save_path, "rb")) {
            size_t n = std::fread(m->eeprom, 1, sizeof(m->eeprom), f);
            if (std::ferror(f)) std::fprintf(stderr, "Save read failed after %zu bytes\n", n);
            std::fclose(f);
        }
    }

    io_write16(m, reg_bg2pa, 0x0100);
    io_write16(m, reg_bg2pd, 0x0100);
    m->audio_hash = 0xcbf29ce484222325ull;
    m->regs[reg_pc] = 0x08000000;
    m->cpsr = 0x000000d3;
    io_write16(m, reg_keyinput, 0x03ff);
}
