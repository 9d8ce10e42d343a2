// Set descriptions: which generated functions exist and what is known about
// them (generated/README.md gives the format). Parsing checks the syntax and
// the keys; the facts themselves are checked against the analysis later.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace recomp {

// One KEY=VALUE of a function, set or build line, parsed by the key's type.
struct fact {
    std::string key;
    std::string text;  // the value as written
    std::string file;
    int line = 0;
    uint64_t number = 0;                                // counts, addresses, keys
    uint32_t first = 0, second = 0;                     // run FIRST-LAST, hole START+BYTES, jumptable SITE:N
                                                        // (same and like FIRST-LAST, with OTHER in
                                                        // number; lit WORD; pool and reread A-B;
                                                        // align and match OTHER)
    std::vector<uint32_t> addresses;                    // bl_direct, bl_plain, lit's loaders,
                                                        // pool's N, K and, if given, X, Y;
                                                        // reread's M and, if given, R;
                                                        // align's P and, if given, A;
                                                        // match's N
    std::vector<std::pair<std::string, uint32_t>> calls;  // callee, sites
    std::vector<std::string> names;                     // sets
    uint32_t immediates = 0;                            // like's /N
    std::string counted;                                // op's and within's census key
                                                        // (op ADDR and within A-B in first
                                                        // and second; within's N in number);
                                                        // group's KEY=VALUE
    std::vector<fact> inner;                            // group's fact (A-B in first and second)
};

struct function_desc {
    std::string name;  // fn_XXXXXXXX_I
    uint32_t first = 0;
    bool thumb = false;
    bool has_from = false;
    uint32_t from = 0;  // cartridge address of the copy of the first instruction
    std::string file;
    int line = 0;
    size_t set = 0;  // index into description::sets
    std::vector<fact> facts;

    bool in_ram() const { return first < 0x08000000u; }
    // The displacement from where the code runs to where the image holds it.
    uint32_t displacement() const { return has_from ? from - first : 0; }
};

struct set_desc {
    std::string name;  // "6"; empty for the functions before any set line
    std::string file;
    int line = 0;
    std::vector<fact> facts;
};

struct build_desc {
    bool present = false;
    std::string file;
    int line = 0;
    std::vector<fact> facts;
};

// Cartridge bytes that are never translated (literal pools, tables).
struct data_desc {
    uint32_t start = 0, bytes = 0;
    std::string file;
    int line = 0;
};

// A function in the cartridge image that another description holds (a set not
// described here yet). It is not a fact and nothing about it is checked: it
// begins a function, so no stretch of a described function runs over it, and
// a BL to its first instruction is a call, counted in the calls= and
// bl_direct facts as the build that describes it will make it.
struct extern_desc {
    std::string name;
    uint32_t first = 0;
    bool thumb = false;
    std::string file;
    int line = 0;
};

struct description {
    std::vector<function_desc> functions;  // in the order given
    std::vector<extern_desc> externs;
    std::vector<set_desc> sets;            // sets[0] is the unnamed set
    build_desc build;
    std::vector<data_desc> data;
};

// Parses a description file and the files it includes. Errors are lines of
// the form "FILE:LINE: message"; the result is usable only when none arose.
bool description_parse_file(const std::string& path, description& out,
                            std::vector<std::string>& errors);

// The same for text held in memory, named `name` in messages; includes are
// read relative to the directory of `name`.
bool description_parse_text(const std::string& name, const std::string& text, description& out,
                            std::vector<std::string>& errors);

// Whether `name` is a well-formed function name; fills the first PC and the
// instruction set.
bool function_name_parse(const std::string& name, uint32_t& first, bool& thumb);

// Every census key, for functions of one instruction set (the union for
// sets and the build), in the order reports list them.
const std::vector<std::string>& census_keys_arm();
const std::vector<std::string>& census_keys_thumb();
bool census_key_known(const std::string& key, int isa);  // isa: 0 ARM, 1 Thumb, 2 either

// Whether a census key is a largest value (ldr_pc.max_offset, jump.longest):
// set and build lines take the largest over their functions, not the sum.
bool census_key_is_maximum(const std::string& key);

// Whether a census key counts single instructions, each on its own: every
// key but the largest values and jump.targets (distinct places). These are
// the keys of op= and within=.
bool census_key_counts_instructions(const std::string& key);

// A sum of census keys, K1+K2+...: two or more keys of the instruction set
// (isa as for census_key_known; on set and build lines each key may be
// narrowed), each counting single instructions, none given twice; or the
// two keys hole.X and tail.X of one kind X (pad, words, table, other), narrowed
// alike. The fact states the sum of their counts, so an instruction that two
// of the keys count counts twice.
bool census_sum_known(const std::string& key, int isa);
// Whether every key of such a sum counts single instructions (the sums that
// within takes); the one other sum is hole.X+tail.X, untranslated bytes of
// one kind in both places.
bool census_sum_counts_instructions(const std::string& key);
std::vector<std::string> census_sum_parts(const std::string& key);

// A meet of census keys, K1&K2&...: two or more keys of the instruction set
// that count single instructions, none given twice, none narrowed (on set and
// build lines the whole may be, arm:K1&K2). The fact states how many
// instructions every one of the keys counts.
bool census_meet_known(const std::string& key, int isa);
// The keys of a sum or a meet, split at `joint`.
std::vector<std::string> census_parts(const std::string& key, char joint);

// An address or value as messages write it: 0x and at least eight lower-case
// hex digits.
std::string hex(uint64_t v);

// A decimal or 0x hexadecimal number of at most 32 bits.
bool parse_u32(const std::string& s, uint32_t& v);
// "A<sep>B" as two such numbers.
bool parse_pair(const std::string& s, char sep, uint32_t& a, uint32_t& b);

}  // namespace recomp
