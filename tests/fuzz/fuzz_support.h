// Helpers shared by the fuzz targets.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fuzz_support {

// A private folder for the files a target must hand over by path, made once
// per process and emptied after every input.
inline const std::string& scratch_folder() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "nurv-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return path;
}

inline void empty_scratch_folder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scratch_folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

// Writes `size` bytes to a file of the scratch folder and returns its path.
inline std::string write_file(const char* name, const uint8_t* data, size_t size) {
    std::string path = scratch_folder() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    if (std::fclose(f) != 0) std::abort();
    return path;
}

}  // namespace fuzz_support
