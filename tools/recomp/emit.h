// C++ emission: one source and one header per set of generated functions,
// and the source with entries, generated_dispatch and the build constants.
#pragma once

#include <string>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"
#include "tools/recomp/image.h"

namespace recomp {

struct output_file {
    std::string name;  // file name inside the output directory
    std::string text;
};

// The base name of a set's files: "set_6", or "set" for the unnamed set.
std::string set_file_base(const set_desc& s);

// Every file of the generated module, in a fixed order. Sets without
// functions get no files.
std::vector<output_file> emit(const image& img, const description& desc, const analysis& a);

// The generated function of one analysed function, as text.
std::string emit_function(const description& desc, const analysis& a, size_t index);

}  // namespace recomp
