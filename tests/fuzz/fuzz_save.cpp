// The save file at start-up: whatever the file holds, `boot` loads a file of
// up to 8192 bytes into the start of the image (the rest erased) and leaves it
// where it is, and sets a longer file aside whole (never cut, never loaded in
// part).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>

#include "fuzz_support.h"
#include "runtime/machine.h"

namespace {

machine* record() {
    static machine* m = static_cast<machine*>(::operator new(sizeof(machine)));
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    machine* m = record();
    std::string path = fuzz_support::write_file("nurv.sav", data, size);
    boot(m, path.c_str(), nullptr, 0);
    if (size <= sizeof m->eeprom) {
        if (std::memcmp(m->eeprom, data, size) != 0) std::abort();
        for (size_t i = size; i < sizeof m->eeprom; ++i)
            if (m->eeprom[i] != 0xff) std::abort();
        if (!m->save_path) std::abort();
        if (std::filesystem::file_size(path) != size) std::abort();
    } else {
        for (uint8_t byte : m->eeprom)
            if (byte != 0xff) std::abort();
        // The file is kept whole under another name.
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(fuzz_support::scratch_folder())) {
            if (entry.path().filename() == "nurv.sav") std::abort();
            if (entry.file_size() == size) kept = true;
        }
        if (!kept) std::abort();
    }
    fuzz_support::empty_scratch_folder();
    return 0;
}
