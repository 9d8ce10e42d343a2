// The demo cartridge's real line states, for timing the renderer on them: the
// demo ROM runs through the runtime library (interpreted), and the video state
// as it stands when each visible line is drawn is recorded, line by line, for
// a stretch of consecutive frames.
//
// The states are kept as changes: the video memories (I/O, palette, video RAM,
// sprite attributes) as the 64-byte blocks in which a line's state differs
// from the one before, and the BG2 reference point and line number. Replaying
// them in order, from the last state round to the first again, brings a
// record to each line's state in turn for the price of a few small copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/machine.h"

namespace demo_lines {

// io, palette, vram and oam lie one after the other in the record: the block
// that the renderer reads, compared and copied as one.
constexpr size_t block_offset = offsetof(machine, io);
constexpr size_t block_size = sizeof(machine::io) + sizeof(machine::palette) + sizeof(machine::vram) +
                              sizeof(machine::oam);
static_assert(offsetof(machine, oam) + sizeof(machine::oam) == block_offset + block_size,
              "the video memories are one block");
constexpr size_t chunk = 64;
static_assert(block_size % chunk == 0);

struct line_state {
    uint32_t first_change;  // index into changes of the line's first changed block
    uint32_t change_count;
    int32_t affine_x, affine_y;  // BG2 reference point
    uint32_t line;
};

struct capture {
    // The last line's block: replaying starts from it, and line 0's changes
    // lead from it back to the first line.
    std::vector<uint8_t> start;
    std::vector<uint32_t> change_offsets;  // byte offset within the block
    std::vector<uint8_t> change_bytes;     // chunk bytes per change
    std::vector<line_state> lines;
    std::vector<uint32_t> rows;  // the row each line drew in the run, 240 pixels per line
};

// Boots the image, runs it until frame counter first_frame, and records the
// next frames * 160 visible lines. False with a reason when the image cannot
// be read or the run stops.
bool record(const char* image, uint32_t first_frame, uint32_t frames, capture& out, std::string& error);

// A zeroed record on the heap holding the capture's start block.
machine* new_replay_machine(const capture& c);
void delete_replay_machine(machine* m);

// Brings m from line i - 1's state (the last line's for i = 0) to line i's.
inline void apply(machine* m, const capture& c, size_t i) {
    const line_state& l = c.lines[i];
    uint8_t* block = reinterpret_cast<uint8_t*>(m) + block_offset;
    const uint32_t* offsets = c.change_offsets.data() + l.first_change;
    const uint8_t* bytes = c.change_bytes.data() + static_cast<size_t>(l.first_change) * chunk;
    for (uint32_t k = 0; k < l.change_count; ++k) __builtin_memcpy(block + offsets[k], bytes + k * chunk, chunk);
    m->affine_x[0] = l.affine_x;
    m->affine_y[0] = l.affine_y;
    m->line = l.line;
}

}  // namespace demo_lines
