#include "bench/demo_lines.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "runtime/dispatch.h"
#include "runtime/hw_time.h"
#include "runtime/interp.h"
#include "runtime/irq.h"

namespace demo_lines {

namespace {

// A slice as the host's interpreter-only mode runs it, with a budget of our
// choosing: every budget unit is 3 cycles of guest time, whether an
// instruction, an interrupt return or a halted unit.
void run_units(machine* m, int32_t units) {
    m->budget = units;
    irq_check(m);
    while (m->budget > 0 && !m->stopped) {
        if (m->halted) {
            hardware_advance(m, 3);
            m->budget -= 1;
        } else if (m->irq_active && m->regs[reg_pc] == irq_return_address) {
            dispatch(m);
        } else {
            fallback(m);
        }
        irq_check(m);
    }
}

// Runs until the next step would start the horizontal blank of a visible
// line, that is until the line is about to be drawn.
bool run_to_next_drawing(machine* m) {
    for (;;) {
        if (m->stopped) return false;
        hardware_sync(m);
        const uint32_t frames = m->frames;
        if (m->line < visible_lines && m->line_cycle < hblank_cycle) {
            uint32_t to_hblank = hblank_cycle - m->line_cycle;
            if (to_hblank <= 3) return true;
            // Fewer units than reach the horizontal blank.
            run_units(m, static_cast<int32_t>((to_hblank - 1) / 3));
        } else {
            // The next visible horizontal blank is more than a line away.
            run_units(m, 96);
        }
        if (m->frames != frames) m->sample_count = 0;  // as the host does at every frame's end
    }
}

void add_changes(capture& c, line_state& l, const uint8_t* from, const uint8_t* to) {
    l.first_change = static_cast<uint32_t>(c.change_offsets.size());
    l.change_count = 0;
    for (size_t off = 0; off < block_size; off += chunk) {
        if (std::memcmp(from + off, to + off, chunk) == 0) continue;
        c.change_offsets.push_back(static_cast<uint32_t>(off));
        c.change_bytes.insert(c.change_bytes.end(), to + off, to + off + chunk);
        l.change_count += 1;
    }
}

}  // namespace

machine* new_replay_machine(const capture& c) {
    machine* m = static_cast<machine*>(::operator new(sizeof(machine)));
    std::memset(m, 0, sizeof(machine));
    std::memcpy(reinterpret_cast<uint8_t*>(m) + block_offset, c.start.data(), block_size);
    return m;
}

void delete_replay_machine(machine* m) { ::operator delete(m); }

bool record(const char* image, uint32_t first_frame, uint32_t frames, capture& out, std::string& error) {
    out = capture{};
    machine* m = static_cast<machine*>(::operator new(sizeof(machine)));
    std::memset(m, 0, sizeof(machine));
    struct owner {
        machine* m;
        ~owner() { ::operator delete(m); }
    } own{m};

    FILE* f = std::fopen(image, "rb");
    if (!f) {
        error = std::string("cannot open ") + image;
        return false;
    }
    size_t n = std::fread(m->rom, 1, sizeof m->rom, f);
    std::fclose(f);
    if (n != sizeof m->rom) {
        error = std::string("not a 4 MiB image: ") + image;
        return false;
    }
    boot(m, nullptr, nullptr, 0);

    // To the first line of frame first_frame.
    do {
        if (!run_to_next_drawing(m)) break;
        if (m->frames >= first_frame && m->line == 0) break;
        run_units(m, 1);
    } while (true);

    const uint8_t* live = reinterpret_cast<const uint8_t*>(m) + block_offset;
    std::vector<uint8_t> first(live, live + block_size), previous = first;
    const uint32_t count = frames * visible_lines;
    for (uint32_t i = 0; i < count; ++i) {
        if (!run_to_next_drawing(m)) {
            error = "the demo stopped";
            return false;
        }
        line_state l{};
        if (i > 0) add_changes(out, l, previous.data(), live);
        l.affine_x = m->affine_x[0];
        l.affine_y = m->affine_y[0];
        l.line = m->line;
        out.lines.push_back(l);
        std::memcpy(previous.data(), live, block_size);
        if (i == 0) first = previous;

        // The step that draws the line.
        const uint32_t line = m->line;
        run_units(m, 1);
        const uint32_t* row = m->framebuffer + line * screen_width;
        out.rows.insert(out.rows.end(), row, row + screen_width);
    }
    // Round from the last line to the first.
    out.start = previous;
    line_state& l0 = out.lines[0];
    line_state wrap{};
    add_changes(out, wrap, previous.data(), first.data());
    l0.first_change = wrap.first_change;
    l0.change_count = wrap.change_count;
    return true;
}

}  // namespace demo_lines
