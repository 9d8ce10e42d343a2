/*
 * Drives a test cartridge through the runtime the way the host does, then checks what it left
 * behind. run_cartridge zero-fills a heap machine record, copies the ROM image in, boots it and
 * repeats run_slice until one of four things happens: the result block in external work RAM reads
 * done, the machine stops, a slice makes no progress, or the frame bound is reached.
 * all_checks_passed and stopped_as_announced turn the returned run record into gtest assertions.
 * pixel_mismatches and state_differences compare a finished record against expected pixels or
 * against a second run.
 */
#include "tests/cart/harness.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "runtime/dispatch.h"
#include "runtime/hw_time.h"
#include "runtime/interp.h"
#include "runtime/irq.h"

namespace cart {

std::string image_path(const char* name) {
    return std::string(NURV_CART_DIR) + "/" + name + ".gba";
}

void run_slice(machine* m, mode how) {
    m->trace = 0;
    m->budget = 96;
    // irq_check runs before the first pass as well as after each pass.
    irq_check(m);
    // Every pass spends budget, enters or leaves an interrupt; a pass that
    // does none of these (a runtime that makes no progress) would spin for
    // ever, so the passes are bounded well above what a slice can take.
    for (int passes = 0; m->budget > 0 && !m->stopped; ++passes) {
        // The limit is 96 * 8 = 768 passes. Going past it sets stopped without counting an
        // unsupported operation, which run_cartridge then reads as a stall (stopped with
        // unsupported 0).
        if (passes > 96 * 8) {
            m->stopped = 1;
            return;
        }
        // A halted CPU executes nothing: each pass advances the hardware by 3 and takes one from
        // the budget, so a slice spent fully halted ends after 96 passes.
        if (m->halted) {
            hardware_advance(m, 3);
            m->budget -= 1;
        } else if (how == mode::interpreter &&
                   !(m->irq_active && m->regs[reg_pc] == irq_return_address)) {
            // In interpreter mode every step goes through fallback. The one exception is an active
            // interrupt whose PC stands at irq_return_address, which still goes to dispatch, so
            // the dispatcher only ends interrupts.
            fallback(m);
        } else {
            dispatch(m);
        }
        irq_check(m);
    }
}

run run_cartridge(const std::string& image, mode how, uint32_t max_frames) {
    run r;
    // The record is allocated with raw operator new and zero-filled with memset rather than
    // constructed; machine_deleter releases it with the matching operator delete.
    r.m.reset(static_cast<machine*>(::operator new(sizeof(machine))));
    std::memset(r.m.get(), 0, sizeof(machine));
    FILE* f = std::fopen(image.c_str(), "rb");
    // A missing file or short read returns with loaded false and the machine never booted; both
    // assertion helpers report that before anything else.
    if (!f) return r;
    size_t n = std::fread(r.m->rom, 1, sizeof(r.m->rom), f);
    std::fclose(f);
    // The image must fill the whole rom array; a smaller file gives n below sizeof and is
    // rejected.
    if (n != sizeof(r.m->rom)) return r;
    r.loaded = true;

    machine* m = r.m.get();
    boot(m, nullptr, nullptr, 0);
    uint32_t last_frame = 0;
    while (!m->stopped && m->frames < max_frames) {
        // The counters are taken before the slice, so a slice that changes neither and does not
        // stop is flagged as stalled instead of looping.
        const uint64_t steps = m->instructions;
        const uint64_t cycles = m->cycles;
        run_slice(m, how);
        ++r.slices;
        if (m->frames != last_frame) {
            last_frame = m->frames;
            // sample_count is cleared once per frame change, after the slice that ended the frame.
            m->sample_count = 0;
        }
        if (m->instructions == steps && m->cycles == cycles && !m->stopped) {
            r.stalled = true;
            break;
        }
        if (m->stopped && m->unsupported == 0) {
            r.stalled = true;  // the pass bound in run_slice gave up
            break;
        }
        // The result block is read after every slice, so state done ends the run even when frames
        // remain.
        if (read_result(m).state == state_done) {
            r.done = true;
            break;
        }
    }
    return r;
}

result read_result(const machine* m) {
    result r;
    // The address is masked to an ewram offset: 0x0203ff00 & 0x3ffff = 0x3ff00.
    std::memcpy(&r, m->ewram + (result_address & 0x3ffff), sizeof r);
    return r;
}

std::string describe(const result& r) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "magic %08x state %u, %u checks, %u failed; first failing check %u: got 0x%08x, "
                  "want 0x%08x; last check reached %u",
                  r.magic, r.state, r.checks, r.failures, r.first_id, r.got, r.want, r.last_id);
    return text;
}

::testing::AssertionResult all_checks_passed(const run& r, uint32_t last_id) {
    if (!r.loaded) return ::testing::AssertionFailure() << "cartridge image not found";
    const result res = read_result(r.m.get());
    const machine* m = r.m.get();
    auto fail = [&]() {
        char text[160];
        std::snprintf(text, sizeof text, "; pc %08x cpsr %08x, %u frames, %llu instructions, unsupported %u",
                      m->regs[reg_pc], m->cpsr, m->frames, (unsigned long long)m->instructions,
                      m->unsupported);
        return ::testing::AssertionFailure() << describe(res) << text;
    };
    // Checks run in a fixed order: stall, missing magic, failed checks, stop, timeout, skipped
    // checks. A failure needs no suffix because describe already shows the first failing check.
    // For example, last_id 419 with a block that reached 418 fails as checks skipped.
    if (r.stalled) return fail() << " -- the runtime made no progress";
    if (res.magic != result_magic) return fail() << " -- no result block";
    if (res.failures != 0) return fail();
    if (m->stopped) return fail() << " -- the run stopped";
    if (!r.done) return fail() << " -- did not finish in time";
    if (res.checks == 0 || res.last_id != last_id) return fail() << " -- checks skipped";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult stopped_as_announced(const run& r) {
    if (!r.loaded) return ::testing::AssertionFailure() << "cartridge image not found";
    const result res = read_result(r.m.get());
    const machine* m = r.m.get();
    auto fail = [&]() {
        char text[160];
        std::snprintf(text, sizeof text, "; pc %08x (want %08x), aux 1 %08x, stopped %d, unsupported %u",
                      m->regs[reg_pc], res.aux[0], res.aux[1], m->stopped, m->unsupported);
        return ::testing::AssertionFailure() << describe(res) << text;
    };
    if (r.stalled) return fail() << " -- the runtime made no progress";
    // Exactly one unsupported operation must be counted; a stop from the pass bound has zero and
    // fails here.
    if (!m->stopped || m->unsupported != 1) return fail() << " -- not stopped by one unsupported operation";
    if (res.checks != 1 || res.failures != 0) return fail() << " -- the checks before the stop";
    // aux[0] must be non-zero, so a cartridge that never wrote its announced PC fails even if the
    // PC happens to be 0.
    if (res.aux[0] == 0 || m->regs[reg_pc] != res.aux[0]) return fail() << " -- stopped elsewhere";
    if (res.aux[1] != 0) return fail() << " -- execution went on";
    return ::testing::AssertionSuccess();
}

std::string pixel_mismatches(const machine* m, const pixel* table, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        const pixel& p = table[i];
        // The framebuffer is indexed row-major by screen_width with no range check, so every table
        // entry must be on screen.
        const uint32_t got = m->framebuffer[p.y * screen_width + p.x];
        if (got != p.argb) {
            char line[160];
            std::snprintf(line, sizeof line, "(%d, %d) %s: got %08x, want %08x\n", p.x, p.y, p.what, got,
                          p.argb);
            out += line;
        }
    }
    return out;
}

namespace {

// One member of machine, given by its byte offset and size, which NURV_FIELD fills from offsetof
// and sizeof.
struct field {
    const char* name;
    size_t offset;
    size_t size;
};

#define NURV_FIELD(f) field{#f, offsetof(machine, f), sizeof(machine::f)}

// Every field of the record but the ones allowed to differ between the
// dispatcher and the interpreter alone (compiled_steps, fallback_steps,
// unknown_targets) and the host hooks.
const field compared[] = {
    NURV_FIELD(regs),           NURV_FIELD(cpsr),           NURV_FIELD(spsr),
    NURV_FIELD(banked_sp),      NURV_FIELD(banked_lr),      NURV_FIELD(ewram),
    NURV_FIELD(iwram),          NURV_FIELD(io),             NURV_FIELD(palette),
    NURV_FIELD(vram),           NURV_FIELD(oam),            NURV_FIELD(eeprom),
    NURV_FIELD(ee_count),       NURV_FIELD(ee_expect),      NURV_FIELD(ee_read_pos),
    NURV_FIELD(ee_read_block),  NURV_FIELD(ee_bits),        NURV_FIELD(ee_dirty),
    NURV_FIELD(cycles),         NURV_FIELD(instructions),   NURV_FIELD(line_cycle),
    NURV_FIELD(frames),         NURV_FIELD(line),           NURV_FIELD(budget),
    NURV_FIELD(stopped),        NURV_FIELD(irq_active),     NURV_FIELD(halted),
    NURV_FIELD(irq_saved),      NURV_FIELD(irq_saved_cpsr), NURV_FIELD(unsupported),
    NURV_FIELD(timer_reload),   NURV_FIELD(timer_counter),  NURV_FIELD(timer_prescale),
    NURV_FIELD(dma_source),     NURV_FIELD(dma_dest),       NURV_FIELD(dma_active),
    NURV_FIELD(affine_x),       NURV_FIELD(affine_y),       NURV_FIELD(framebuffer),
    NURV_FIELD(fifo),           NURV_FIELD(fifo_count),     NURV_FIELD(fifo_read),
    NURV_FIELD(fifo_sample),    NURV_FIELD(psg_phase),      NURV_FIELD(noise_lfsr),
    NURV_FIELD(psg_on),         NURV_FIELD(psg_length),     NURV_FIELD(psg_volume),
    NURV_FIELD(psg_env_tick),   NURV_FIELD(audio_samples),  NURV_FIELD(samples),
    NURV_FIELD(sample_count),   NURV_FIELD(sample_cycles),  NURV_FIELD(audio_hash),
    NURV_FIELD(save_writes),
};

#undef NURV_FIELD

}  // namespace

std::string state_differences(const machine* a, const machine* b) {
    std::string out;
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    for (const field& f : compared) {
        // Each listed field is compared byte for byte. The result is the differing names in table
        // order, joined by ", ", and is empty when the records match.
        if (std::memcmp(pa + f.offset, pb + f.offset, f.size) != 0) {
            if (!out.empty()) out += ", ";
            out += f.name;
        }
    }
    return out;
}

}  // namespace cart
