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

// What one case does with the steps the timing step granted in advance,
// decided from the instruction's effects (decode_arm_effects,
// decode_thumb_effects). Only an I/O store, a BIOS call or the end of the
// function can end the grant's premise early, so:
struct grant_rule {
    bool drop_before = false;       // a BIOS call: what is left is given back before it
    bool drop_after_store = false;  // a store: given back when it cleared the quiet stretch
    bool resume = false;            // the successor is known only at run time, or the
                                    // instruction set may change: round the loop, with
                                    // the instruction-set test
    friend bool operator==(const grant_rule&, const grant_rule&) = default;
};

grant_rule grant_rule_for(const instruction& ins);

// The base name of a set's files: "set_6", or "set" for the unnamed set.
std::string set_file_base(const set_desc& s);

// Every file of the generated module, in a fixed order. Sets without
// functions get no files.
std::vector<output_file> emit(const image& img, const description& desc, const analysis& a);

// The generated function of one analysed function, as text.
std::string emit_function(const description& desc, const analysis& a, size_t index);

}  // namespace recomp
