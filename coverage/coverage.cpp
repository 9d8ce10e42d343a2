#include "coverage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "coverage_state.h"
#include "runtime/crc32.h"

namespace {

// Guest addresses whose top byte is 0x08-0x0C are the cartridge and its mirrors.
bool in_cartridge(uint32_t address) {
    uint32_t top = address >> 24;
    return top >= 0x08 && top <= 0x0c;
}

uint32_t pc_with_thumb(const machine* m) {
    return m->regs[reg_pc] | ((m->cpsr & cpsr_t) ? 1u : 0u);
}

// Inserts one tuple into the open-addressed table. The slot a tuple lands in
// is its place in the coverage file, so hash and probe order are fixed.
void record(machine* m, uint32_t kind, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    coverage_state* s = m->coverage;
    if (!s) return;
    // Slots are never emptied, so a table that has lost a tuple is full for
    // good: every later insertion either finds its tuple or loses it, and
    // neither changes the table or the (already set) flag. Stop here rather
    // than walking all slots again for every new tuple.
    if (s->overflow) return;
    uint32_t h = (a * 0x9E3779B1u ^ b * 0x85EBCA77u ^ c * 0xC2B2AE3Du ^ d ^ kind) &
                 (coverage_table_slots - 1);
    for (uint32_t n = 0; n < coverage_table_slots; ++n) {
        coverage_tuple& t = s->tuples[(h + n) & (coverage_table_slots - 1)];
        if (!t.used) {
            t.a = a;
            t.b = b;
            t.c = c;
            t.d = d;
            t.kind = kind;
            t.used = 1;
            return;
        }
        if (t.kind == kind && t.a == a && t.b == b && t.c == c && t.d == d) return;
    }
    s->overflow = 1;
}

// The executed-map byte of a PC in cartridge or work RAM, or null elsewhere.
uint8_t* executed_byte(coverage_state* s, uint32_t pc) {
    uint32_t top = pc >> 24;
    if (top >= 0x08 && top <= 0x0c) return &s->rom_executed[pc & (coverage_rom_size - 1)];
    if (top == 0x02) return &s->ewram_executed[pc & (coverage_ewram_size - 1)];
    if (top == 0x03) return &s->iwram_executed[pc & (coverage_iwram_size - 1)];
    return nullptr;
}

void release(machine* m) {
    std::free(m->coverage->tuples);
    std::free(m->coverage);
    m->coverage = nullptr;
}

// The length walks of the BIOS compressed streams. Positions are offsets in
// the cartridge image; every read stays below its end, whatever the data
// says. Each returns the position just past the last byte the stream used,
// or 0 for a stream that the BIOS could not decompress consistently (0 can
// never be a real end: a stream starts with a 4-byte header).
constexpr uint32_t image_end = coverage_rom_size;

uint32_t lz77_end(const uint8_t* rom, uint32_t h, uint32_t size) {
    uint32_t pos = h + 4;
    uint32_t out = 0;
    for (;;) {
        if (pos == image_end) return 0;
        uint32_t flag = rom[pos++];
        for (int bit = 7; bit >= 0; --bit) {
            if (flag & (1u << bit)) {
                if (pos + 2 > image_end) return 0;
                uint32_t b0 = rom[pos];
                uint32_t b1 = rom[pos + 1];
                // A back-reference copies from output already produced.
                if (out < (((b0 & 0x0f) << 8) | b1) + 1) return 0;
                out += (b0 >> 4) + 3;
                if (out > size) return 0;
                pos += 2;
            } else {
                if (pos == image_end) return 0;
                pos += 1;
                out += 1;
            }
            if (out >= size) return pos;
        }
    }
}

uint32_t run_length_end(const uint8_t* rom, uint32_t h, uint32_t size) {
    uint32_t pos = h + 4;
    uint32_t out = 0;
    for (;;) {
        uint32_t flag = rom[pos];
        if (flag & 0x80) {
            out += (flag & 0x7f) + 3;  // one byte repeated
            if (out > size) return 0;
            pos += 2;
        } else {
            uint32_t n = (flag & 0x7f) + 1;  // n bytes copied as they are
            out += n;
            if (out > size) return 0;
            pos += 1 + n;
        }
        if (pos > image_end) return 0;
        if (out >= size) return pos;
        if (pos == image_end) return 0;
    }
}

uint32_t huffman_end(const uint8_t* rom, uint32_t h, uint32_t size, bool four_bit) {
    uint32_t t = rom[h + 4];
    uint32_t start = h + 4 + 2 * t + 2;  // the bit stream follows the tree
    if (start > image_end) return 0;
    uint32_t need = four_bit ? 2 * size : size;  // two 4-bit symbols per output byte
    uint32_t root = h + 5;
    uint32_t node = root;
    uint32_t pos = start;
    uint32_t word = 0;
    uint32_t held = 0;
    uint32_t out = 0;
    for (;;) {
        if (held == 0) {
            if (pos + 4 > image_end) return 0;
            word = load32(rom + pos);
            pos += 4;
            held = 32;
        }
        uint32_t bit = word >> 31;
        word <<= 1;
        --held;
        uint32_t v = rom[node];
        uint32_t child = (node & ~1u) + 2 * (v & 0x3f) + 2 + bit;
        if (!(child > h + 4 && child < start)) return 0;
        bool leaf = bit ? (v & 0x40) : (v & 0x80);
        if (leaf) {
            if (four_bit && rom[child] > 15) return 0;
            ++out;
            node = root;
        } else {
            node = child;
        }
        if (out >= need) return pos;
    }
}

}  // namespace

bool coverage_start(machine* m) {
    auto* s = static_cast<coverage_state*>(std::calloc(1, sizeof(coverage_state)));
    if (!s) return false;
    m->coverage = s;
    s->tuples = static_cast<coverage_tuple*>(std::calloc(coverage_table_slots, sizeof(coverage_tuple)));
    if (!s->tuples) {
        std::free(s);
        m->coverage = nullptr;
        return false;
    }
    return true;
}

void coverage_pc(machine* m) {
    if (!m->coverage) return;
    uint32_t pc = m->regs[reg_pc];
    uint32_t thumb = (m->cpsr & cpsr_t) ? 1 : 0;

    // The first instructions of three routines of the supported game, whose
    // arguments are worth knowing on every call.
    if (pc == 0x0801251Cu) record(m, coverage_kind_probe, pc, m->regs[0], m->regs[2], m->regs[1]);
    if (pc == 0x0800D51Cu) record(m, coverage_kind_probe + 1, pc, m->regs[0], 0, 0);
    if (pc == 0x08012600u) record(m, coverage_kind_probe + 2, pc, m->regs[0], m->frames, 0);

    if (uint8_t* seen = executed_byte(m->coverage, pc)) {
        uint8_t bit = thumb ? coverage_ran_thumb : coverage_ran_arm;
        if (*seen & bit) return;
        *seen |= bit;
    }
    record(m, coverage_kind_pc, pc, thumb, 0, 0);
}

void coverage_branch(machine* m, uint32_t target, uint32_t thumb) {
    thumb = thumb ? 1 : 0;
    // A jump into ARM state lands on a word boundary, into Thumb on a halfword.
    uint32_t landing = (target & (thumb ? ~1u : ~3u)) | thumb;
    record(m, coverage_kind_branch, pc_with_thumb(m), landing, 0, 0);
}

void coverage_read(machine* m, uint32_t address) {
    if (!m->coverage || !in_cartridge(address)) return;
    m->coverage->read[address & (coverage_rom_size - 1)] = 1;
}

void coverage_transfer(machine* m, uint32_t kind, uint32_t source, uint32_t destination,
                       uint32_t length) {
    record(m, kind, pc_with_thumb(m), source, length, destination);
}

void coverage_bios_source(machine* m, uint32_t service) {
    if (!m->coverage || service < 0x11 || service > 0x15) return;
    uint32_t source = m->regs[0];
    if (!in_cartridge(source)) return;
    uint32_t h = source & (coverage_rom_size - 1);
    if (h > image_end - 5) return;  // the header and one byte of data must fit

    const uint8_t* rom = m->rom;
    uint32_t type = rom[h];
    uint32_t size = rom[h + 1] | rom[h + 2] << 8 | rom[h + 3] << 16;
    if (size < 1 || size > coverage_rom_size) return;

    uint32_t end = 0;
    if (service == 0x11 || service == 0x12) {
        if (type == 0x10) end = lz77_end(rom, h, size);
    } else if (service == 0x14 || service == 0x15) {
        if (type == 0x30) end = run_length_end(rom, h, size);
    } else if (type == 0x24 || type == 0x28) {
        end = huffman_end(rom, h, size, type == 0x24);
    }
    if (end == 0) return;
    record(m, service, pc_with_thumb(m), source, end - h, m->regs[1]);
}

bool coverage_finish(machine* m, const char* path, int* error) {
    coverage_state* s = m->coverage;
    if (error) *error = 0;
    if (!s) return true;
    FILE* f = std::fopen(path, "w");
    if (!f) {
        if (error) *error = errno;
        release(m);
        return false;
    }

    std::fprintf(f, "{\"rom_crc32\":\"%08x\",", crc32(m->rom, sizeof(m->rom)));
    std::fprintf(f, "\"version\":1,\"overflow\":%s,\"pcs\":[", s->overflow ? "true" : "false");

    const coverage_tuple* table = s->tuples;
    const char* sep = "";
    for (uint32_t i = 0; i < coverage_table_slots; ++i) {
        const coverage_tuple& t = table[i];
        if (!t.used || t.kind != coverage_kind_pc) continue;
        std::fprintf(f, "%s[%u,%u]", sep, t.a, t.b);
        sep = ",";
    }
    std::fputs("],\"branches\":[", f);
    sep = "";
    for (uint32_t i = 0; i < coverage_table_slots; ++i) {
        const coverage_tuple& t = table[i];
        if (!t.used || t.kind != coverage_kind_branch) continue;
        std::fprintf(f, "%s[%u,%u]", sep, t.a, t.b);
        sep = ",";
    }
    std::fputs("],\"entries\":[", f);
    sep = "";
    for (uint32_t i = 0; i < coverage_table_slots; ++i) {
        const coverage_tuple& t = table[i];
        if (!t.used || t.kind < coverage_kind_probe) continue;
        std::fprintf(f, "%s[%u,%u,%u,%u]", sep, t.a, t.b, t.d, t.c);
        sep = ",";
    }
    std::fputs("],\"transfers\":[", f);
    sep = "";
    for (uint32_t i = 0; i < coverage_table_slots; ++i) {
        const coverage_tuple& t = table[i];
        if (!t.used || t.kind < coverage_kind_dma || t.kind >= coverage_kind_probe) continue;
        std::fprintf(f, "%s[%u,%u,%u,%u,%u]", sep, t.kind, t.a, t.b, t.d, t.c);
        sep = ",";
    }
    std::fputs("],\"reads\":[", f);
    sep = "";
    const uint8_t* read = s->read;
    for (uint32_t i = 0; i < coverage_rom_size;) {
        if (!read[i]) {
            ++i;
            continue;
        }
        uint32_t first = i;
        while (i < coverage_rom_size && read[i]) ++i;
        std::fprintf(f, "%s[%u,%u]", sep, first, i - first);
        sep = ",";
    }
    std::fputs("]}\n", f);

    bool ok = !std::ferror(f);
    int write_error = ok ? 0 : errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        write_error = errno;
    }
    if (!ok && error) *error = write_error != 0 ? write_error : EIO;
    bool overflow = s->overflow;
    release(m);
    return ok && !overflow;
}
