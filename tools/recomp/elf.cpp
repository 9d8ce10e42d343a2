/*
 * Builds a description text for an image from its ELF file. A bounds-checked reader parses the
 * section headers, program headers and symbol tables. The $a, $t and $d mapping symbols then split
 * the allocated sections into ARM, Thumb and data regions. Program headers map linked addresses to
 * image addresses, so code regions become image ranges and the gaps between them become data
 * lines. Code symbols, plus an entry wherever the instruction set changes, become function lines,
 * one per address and instruction set, each kept only when its first instruction decodes.
 */
#include "tools/recomp/elf.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "runtime/decode.h"
#include "tools/recomp/description.h"

namespace recomp {

namespace {

// ELF32 constants used here.
constexpr uint32_t sht_symtab = 2;
constexpr uint32_t shf_alloc = 2;
constexpr uint32_t shf_execinstr = 4;
constexpr uint32_t pt_load = 1;
constexpr uint32_t stt_notype = 0;
constexpr uint32_t stt_func = 2;
// Section indices from here up are reserved and name no section header.
constexpr uint32_t shn_loreserve = 0xff00;

struct section {
    uint32_t name, type, flags, addr, offset, size, link;
};

struct segment {
    uint32_t type, vaddr, paddr, filesz;
};

// value is the address, with bit 0 set for a Thumb function. The low 4 bits of info are the symbol
// type.
struct symbol {
    std::string name;
    uint32_t value, info, shndx;
};

// An out-of-range read gives 0 and clears ok, so the whole parse runs first and is checked once at
// the end.
struct reader {
    const std::vector<uint8_t>& b;
    bool ok = true;
    uint32_t u8(size_t at) {
        if (at >= b.size()) return ok = false, 0;
        return b[at];
    }
    uint32_t u16(size_t at) { return u8(at) | (u8(at + 1) << 8); }
    uint32_t u32(size_t at) { return u16(at) | (u16(at + 2) << 16); }
    // A string that runs to the end of the buffer without a terminating NUL clears ok.
    std::string str(size_t at) {
        std::string s;
        while (at < b.size() && b[at]) s += static_cast<char>(b[at++]);
        if (at >= b.size()) ok = false;
        return s;
    }
};

enum class kind { arm, thumb, data };

struct region {
    uint32_t start, end;  // where the code runs
    kind k;
};

// Addresses in these two ranges count as RAM, whose code may be linked at one address and stored
// at another.
bool in_ram(uint32_t a) {
    return (a >= 0x02000000u && a < 0x02040000u) || (a >= 0x03000000u && a < 0x03008000u);
}

}  // namespace

bool describe_elf(const std::string& elf_path, const image& img, std::string& text,
                  std::string& error) {
    std::ifstream f(elf_path, std::ios::binary);
    if (!f) {
        error = elf_path + ": " + std::strerror(errno);
        return false;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    reader r{bytes};
    // 52 bytes is the ELF32 header size. Byte 4 equal to 1 means 32-bit, byte 5 equal to 1 means
    // little-endian, and the halfword at 18 is the machine.
    if (bytes.size() < 52 || std::memcmp(bytes.data(), "\x7f" "ELF", 4) != 0 || bytes[4] != 1 ||
        bytes[5] != 1 || r.u16(18) != 40) {
        error = elf_path + ": not a little-endian 32-bit ARM ELF file";
        return false;
    }
    const uint32_t phoff = r.u32(28), shoff = r.u32(32);
    const uint32_t phentsize = r.u16(42), phnum = r.u16(44), shentsize = r.u16(46), shnum = r.u16(48);
    std::vector<section> sections;
    for (uint32_t i = 0; i < shnum; ++i) {
        // size_t arithmetic keeps the offset from wrapping at 32 bits. A table past the file end
        // only makes the reader fail.
        const size_t at = shoff + static_cast<size_t>(i) * shentsize;
        sections.push_back({r.u32(at), r.u32(at + 4), r.u32(at + 8), r.u32(at + 12), r.u32(at + 16),
                            r.u32(at + 20), r.u32(at + 24)});
    }
    std::vector<segment> segments;
    for (uint32_t i = 0; i < phnum; ++i) {
        const size_t at = phoff + static_cast<size_t>(i) * phentsize;
        segments.push_back({r.u32(at), r.u32(at + 8), r.u32(at + 12), r.u32(at + 16)});
    }
    std::vector<symbol> symbols;
    for (const section& s : sections) {
        if (s.type != sht_symtab || s.link >= sections.size()) continue;
        const section& strings = sections[s.link];
        // Entries are 16 bytes: name offset at 0, value at 4, info at 12 and section index at 14.
        // A partial entry at the end is ignored.
        for (uint32_t at = s.offset; at + 16 <= s.offset + s.size; at += 16)
            symbols.push_back({r.str(strings.offset + r.u32(at)), r.u32(at + 4), r.u8(at + 12), r.u16(at + 14)});
    }
    if (!r.ok) {
        error = elf_path + ": truncated ELF file";
        return false;
    }

    // Where the image holds bytes linked to run at `vma`, or 0.
    auto load_address = [&](uint32_t vma) -> uint32_t {
        // The first loadable segment whose file bytes cover vma gives paddr plus the offset, e.g.
        // vaddr 0x03000000, paddr 0x08010000 and vma 0x03000010 give 0x08010010. If the image has
        // no byte there the result is 0, which also means "not found".
        for (const segment& s : segments)
            if (s.type == pt_load && vma >= s.vaddr && vma - s.vaddr < s.filesz) {
                const uint32_t lma = s.paddr + (vma - s.vaddr);
                return img.holds(lma, 1) ? lma : 0;
            }
        return 0;
    };

    // Mapping symbols: each opens a region of its kind that runs to the next
    // mapping symbol of its section or the section's end.
    std::vector<region> regions;
    // Where code of one instruction set follows code of the other (interworking
    // veneers: bx pc, then the ARM branch), or opens a section: an entry that
    // no symbol may name.
    std::vector<symbol> switches;
    for (size_t i = 0; i < sections.size(); ++i) {
        const section& s = sections[i];
        if (!(s.flags & shf_alloc) || s.size == 0) continue;
        std::map<uint32_t, kind> marks;
        for (const symbol& sym : symbols) {
            // Takes $a, $t or $d alone or followed by a dot, as in "$t.12"; "$tx" is skipped.
            if (sym.shndx != i || sym.name.size() < 2 || sym.name[0] != '$') continue;
            if (sym.name.size() > 2 && sym.name[2] != '.') continue;
            const char c = sym.name[1];
            // Keyed by address, so a later mark at the same address replaces an earlier one.
            if (c == 'a') marks[sym.value] = kind::arm;
            else if (c == 't') marks[sym.value] = kind::thumb;
            else if (c == 'd') marks[sym.value] = kind::data;
        }
        // Starting from data makes the first code region of each section record a switch.
        kind previous = kind::data;
        for (auto it = marks.begin(); it != marks.end(); ++it) {
            auto next = std::next(it);
            const uint32_t end = next == marks.end() ? s.addr + s.size : next->first;
            // Data regions and marks at or past the region's end are dropped. A data mark still
            // ends the region before it.
            if (it->first >= end || it->second == kind::data) continue;
            regions.push_back({it->first, end, it->second});
            // The entry is ARM at the start or Thumb at start | 1, typed as a function so that the
            // candidate loop takes its instruction set from bit 0.
            if (it->second != previous)
                switches.push_back({it->second == kind::arm ? "$a" : "$t",
                                    it->first | (it->second == kind::thumb ? 1u : 0u),
                                    stt_func, static_cast<uint32_t>(i)});
            // Skipped regions never reach this line, so a $d between two $t regions adds no second
            // switch.
            previous = it->second;
        }
    }
    auto code_kind = [&](uint32_t vma) {
        for (const region& g : regions)
            if (vma >= g.start && vma < g.end) return g.k;
        return kind::data;
    };

    // Code in the image, by load address: everything else becomes data.
    std::vector<std::pair<uint32_t, uint32_t>> code;
    // A region whose start is not in the image adds no range, so its bytes end up in data lines.
    for (const region& g : regions) {
        const uint32_t lma = load_address(g.start);
        if (lma) code.emplace_back(lma, lma + (g.end - g.start));
    }
    std::sort(code.begin(), code.end());

    struct line_t {
        uint32_t first;
        bool thumb;
        std::string text;
    };
    std::vector<line_t> lines;
    std::set<std::pair<uint32_t, bool>> named;
    std::vector<std::string> left_out;
    // Named symbols first, so that a function's line carries its name.
    std::vector<symbol> candidates;
    for (const symbol& sym : symbols)
        if (!sym.name.empty() && sym.name[0] != '$') candidates.push_back(sym);
    // Switch entries follow the named symbols, so a named function at the same address and kind
    // keeps its name.
    candidates.insert(candidates.end(), switches.begin(), switches.end());
    for (const symbol& sym : candidates) {
        const uint32_t type = sym.info & 15;
        if (type != stt_func && type != stt_notype) continue;
        // Skips undefined (0), reserved and out-of-range section indices.
        if (sym.shndx == 0 || sym.shndx >= shn_loreserve || sym.shndx >= sections.size()) continue;
        if (!(sections[sym.shndx].flags & shf_execinstr)) continue;
        const uint32_t vma = sym.value & ~1u;
        kind k = code_kind(vma);
        if (k == kind::data) continue;
        // A function symbol's bit 0 overrides the mapping symbol's kind; a plain label keeps the
        // region's kind.
        if (type == stt_func) k = (sym.value & 1) ? kind::thumb : kind::arm;
        const bool thumb = k == kind::thumb;
        const uint32_t lma = load_address(vma);
        // Thumb code must be 2-byte aligned and ARM code 4-byte aligned.
        if (!lma || (vma & (thumb ? 1u : 3u))) continue;
        const bool ram = in_ram(vma);
        // Outside RAM, code must run where it is stored in the image.
        if (!ram && vma != lma) continue;
        if (!named.insert({vma, thumb}).second) continue;
        char name[16];
        // Names such as fn_08000100_0 take 13 characters plus the NUL.
        std::snprintf(name, sizeof name, "fn_%08x_%d", vma, thumb ? 1 : 0);
        // ARM also checks that four bytes are present before reading the word.
        const bool translatable = thumb ? decode_thumb(img.read16(lma)).form != thumb_form::unsupported
                                        : img.holds(lma, 4) &&
                                              decode_arm(img.read32(lma)).form != arm_form::unsupported;
        if (!translatable) {
            left_out.push_back(std::string(name) + " (" + sym.name + "): its first instruction cannot be translated");
            continue;
        }
        std::string t = std::string(name);
        if (ram) t += " from=" + hex(lma);
        lines.push_back({vma, thumb, t + "  # " + sym.name});
    }
    // Address order, with ARM before Thumb at the same address.
    std::sort(lines.begin(), lines.end(), [](const line_t& x, const line_t& y) {
        return x.first != y.first ? x.first < y.first : x.thumb < y.thumb;
    });

    text = "# Made by nurv-recomp from " + elf_path + ": every symbol of code is a function,\n"
           "# every byte that is not code is data.\n";
    for (const std::string& s : left_out) text += "# left out: " + s + "\n";
    // Walks the sorted code ranges from the cartridge base and writes each gap as data. max keeps
    // an overlap from moving at backwards, e.g. ranges 0x100-0x200 and 0x180-0x1c0 leave at on
    // 0x200.
    uint32_t at = cartridge_base;
    auto data = [&](uint32_t start, uint32_t end) {
        if (end > start) text += "data " + hex(start) + "+" + std::to_string(end - start) + "\n";
    };
    for (const auto& [start, end] : code) {
        data(at, start);
        at = std::max(at, end);
    }
    // The rest, up to the end of the image.
    data(at, cartridge_base + image_size);
    for (const line_t& l : lines) text += l.text + "\n";
    return true;
}

}  // namespace recomp
