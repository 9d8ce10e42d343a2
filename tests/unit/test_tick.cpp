// The timing step: the order of its refusals, what an admitted step charges,
// and the trace log.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cpu_fixture.h"
#include "runtime/tick.h"

namespace {

using cpu_test::iwram;

class tick_step : public cpu_test::cpu {
protected:
    void SetUp() override {
        arm_state(iwram + 0x100);
        m->budget = 96;
    }
    // An enabled vertical-blank request with the handler at `handler`.
    void raise_interrupt(uint32_t handler = iwram + 0x400) {
        io_write16(m, reg_ie, irq_vblank);
        io_write16(m, reg_if, irq_vblank);
        m->io[reg_ime] = 1;
        put32(irq_hook_address, handler);
    }
};

TEST_F(tick_step, AdmittedStepCharges) {
    EXPECT_TRUE(tick(m));
    EXPECT_EQ(m->budget, 95);
    EXPECT_EQ(m->instructions, 1u);
    EXPECT_EQ(m->cycles, 3u);
    EXPECT_EQ(m->regs[reg_pc], iwram + 0x100) << "tick does not execute anything";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(tick(m));
    EXPECT_EQ(m->cycles, 15u);
    EXPECT_EQ(m->instructions, 5u);
    EXPECT_EQ(m->budget, 91);
}

TEST_F(tick_step, SpentBudgetRefusesBeforeTheInterruptCheck) {
    raise_interrupt();
    m->halted = 1;  // irq_check would clear it
    for (int32_t budget : {0, -1, -50}) {
        m->budget = budget;
        EXPECT_FALSE(tick(m));
        EXPECT_EQ(m->budget, budget);
        EXPECT_EQ(m->irq_active, 0);
        EXPECT_EQ(m->halted, 1);
        EXPECT_EQ(m->instructions, 0u);
        EXPECT_EQ(m->cycles, 0u);
    }
}

TEST_F(tick_step, StoppedRefusesBeforeTheInterruptCheck) {
    raise_interrupt();
    m->stopped = 1;
    EXPECT_FALSE(tick(m));
    EXPECT_EQ(m->budget, 96);
    EXPECT_EQ(m->irq_active, 0);
    EXPECT_EQ(m->regs[reg_pc], iwram + 0x100);
    EXPECT_EQ(m->instructions, 0u);
}

TEST_F(tick_step, EnteredInterruptRefusesTheStep) {
    raise_interrupt();
    set_flags(true, false, true, false);
    EXPECT_FALSE(tick(m));
    EXPECT_EQ(m->regs[reg_pc], iwram + 0x400);
    EXPECT_EQ(m->cpsr & 0xFF, 0x92u);
    EXPECT_EQ(m->irq_saved[reg_pc], iwram + 0x100);
    EXPECT_EQ(m->budget, 96);
    EXPECT_EQ(m->instructions, 0u);
    EXPECT_EQ(m->cycles, 0u);
    // The handler's first instruction is admitted: no second entry.
    EXPECT_TRUE(tick(m));
    EXPECT_EQ(m->budget, 95);
}

TEST_F(tick_step, PendingButMaskedInterruptAdmitsTheStep) {
    raise_interrupt();
    m->io[reg_ime] = 0;
    m->halted = 1;
    EXPECT_TRUE(tick(m));
    EXPECT_EQ(m->halted, 0) << "an enabled request ends a halt even when not taken";
    EXPECT_EQ(m->regs[reg_pc], iwram + 0x100);
    m->io[reg_ime] = 1;
    m->cpsr |= cpsr_i;
    EXPECT_TRUE(tick(m));
    EXPECT_EQ(m->irq_active, 0);
}

// A halted CPU runs nothing, whichever way the step is asked for: the
// interpreter's tick, the whole step, or a grant for generated code (which
// the loop head asks before it goes on after a call). A request that ends
// the halt is seen first, as the slice loop's interrupt check sees it.
TEST(tick_halted, HaltedCpuRunsNothing) {
    enum way { common_case, whole_step, granted_way };
    for (way how : {common_case, whole_step, granted_way}) {
        SCOPED_TRACE(how == granted_way ? "granted steps" : how == common_case ? "tick" : "whole step");
        cpu_test::machine_ptr owner = cpu_test::make_machine();
        machine* m = owner.get();
        m->cpsr = 0x1f;
        m->regs[reg_pc] = iwram + 0x100;
        m->budget = 96;
        wr32(m, irq_hook_address, iwram + 0x400);
        m->io[reg_ime] = 1;
        m->halted = 1;
        step_grant granted(m);
        auto ask = [&] {
            return how == granted_way ? tick_run(m, granted) : how == common_case ? tick(m) : tick_slow(m);
        };
        EXPECT_FALSE(ask());
        EXPECT_EQ(m->halted, 1);
        EXPECT_EQ(m->budget, 96);
        EXPECT_EQ(m->instructions, 0u);
        EXPECT_EQ(m->compiled_steps, 0u);
        EXPECT_EQ(m->cycles, 0u);
        EXPECT_EQ(granted.left(), 0u);
        EXPECT_EQ(m->regs[reg_pc], iwram + 0x100);
        // The vertical blank's request arrives: it ends the halt and is taken.
        io_write16(m, reg_ie, irq_vblank);
        io_write16(m, reg_if, irq_vblank);
        EXPECT_FALSE(ask());
        EXPECT_EQ(m->halted, 0);
        EXPECT_EQ(m->irq_active, 1);
        EXPECT_EQ(m->regs[reg_pc], iwram + 0x400);
        EXPECT_EQ(m->instructions, 0u);
        // The handler's first instruction runs (a grant is paid for at once).
        EXPECT_TRUE(ask());
        EXPECT_EQ(m->instructions - granted.left(), 1u);
        EXPECT_EQ(m->cycles, 3u);
        granted.drop();
    }
}

// The loop head's test: generated code goes on while steps are granted, and
// otherwise only with budget left on a machine that is neither stopped nor
// halted; an interrupt handler's flag and the trace flag do not matter.
TEST_F(tick_step, LoopHeadGoesOnOnlyWhenAStepCouldRun) {
    const int32_t budgets[] = {96, 1, 0x7fffffff, 0, -1, -96, INT32_MIN};
    for (int32_t budget : budgets)
        for (int flags = 0; flags < 16; ++flags) {
            m->budget = budget;
            m->stopped = flags & 1;
            m->halted = (flags >> 1) & 1;
            m->irq_active = (flags >> 2) & 1;
            m->trace = (flags >> 3) & 1;
            const bool want = budget > 0 && !m->stopped && !m->halted;
            step_grant granted(m);
            EXPECT_EQ(granted.may_run(), want) << budget << " flags " << flags;
            EXPECT_EQ(tick_may_start(m), want) << budget << " flags " << flags;
        }
    // A live grant goes on by itself, whatever the budget says: its steps
    // are paid for, and nothing can have stopped or halted the machine while
    // it lasts.
    m->budget = 96;
    m->stopped = m->halted = m->irq_active = m->trace = 0;
    step_grant granted(m);
    for (int i = 0; i < 8 && granted.left() == 0; ++i) ASSERT_TRUE(tick_run(m, granted));
    ASSERT_GT(granted.left(), 0u);
    const int32_t budget = m->budget;
    m->budget = 0;
    EXPECT_TRUE(granted.may_run());
    m->budget = budget;
    granted.drop();
}

// tick (the interpreter's way through the timing step, with its common case)
// and steps granted in advance (generated code's way) both take the course
// of the whole step, tick_slow, step by step: the same admissions and
// refusals, budget, counts and cycles, the same line events, timer overflows
// and interrupt entries, whatever the budget and wherever the quiet stretch
// ends.
TEST(tick_grant_course, MatchesTickStepByStep) {
    struct scenario {
        const char* what;
        int32_t budget;
        bool timer;      // timer 0 counts every cycle from 0xff00 and interrupts
        bool pending;    // an enabled request already pending, masked by IME
        uint32_t steps;
        uint32_t store_at = 0;  // before this step, a request raised and enabled by stores
        bool in_handler = false;  // a handler runs with an enabled request pending
        uint32_t halt_at = 0;     // before this step, a BIOS call halts the CPU
    };
    const scenario cases[] = {
        {"budget shorter than the quiet stretch", 7, false, false, 12},
        {"several lines, so every line event ends a grant", 100000, false, false, 3000},
        {"timer overflow interrupts inside the grant", 100000, true, false, 400},
        {"a pending masked request: nothing is granted", 300, false, true, 200},
        {"an I/O store inside a grant raises a request", 100000, false, false, 400, 150},
        {"a request pending while a handler runs: nothing is taken", 100000, false, false, 600, 0, true},
        {"the same with a halt in the middle: the next step ends it", 100000, false, false, 600, 0, true, 301},
        {"a handler with timer interrupts and a store", 100000, true, false, 900, 450, true},
    };
    for (const scenario& c : cases) {
        struct course {
            std::vector<int> admitted;
            std::vector<uint64_t> cycles;
            std::vector<uint32_t> pcs;
            // budget, instructions, compiled steps
            std::vector<std::tuple<int32_t, uint64_t, uint64_t>> counts;
            uint32_t longest_grant = 0;
        };
        enum way { whole_step, common_case, granted_way };
        auto run = [&](way how) {
            cpu_test::machine_ptr owner = cpu_test::make_machine();
            machine* m = owner.get();
            m->cpsr = 0x1f;
            m->regs[reg_pc] = iwram + 0x100;
            m->budget = c.budget;
            wr32(m, irq_hook_address, iwram + 0x400);
            m->io[reg_ime] = 1;
            if (c.timer) {
                io_write16(m, reg_ie, irq_timer0);
                wr16(m, 0x04000100, 0xff00);
                wr16(m, 0x04000102, 0xc0);  // enabled, interrupt, every cycle
            }
            if (c.pending) {
                io_write16(m, reg_ie, irq_vblank);
                io_write16(m, reg_if, irq_vblank);
                m->io[reg_ime] = 0;
            }
            if (c.in_handler) {
                io_write16(m, reg_ie, static_cast<uint16_t>(io_read16(m, reg_ie) | irq_vblank));
                io_write16(m, reg_if, irq_vblank);
                m->irq_active = 1;
            }
            course out;
            step_grant granted(m);
            for (uint32_t i = 0; i < c.steps; ++i) {
                if (c.store_at && i == c.store_at) {
                    // What a store instruction does, and generated code after it.
                    wr16(m, 0x04000202, 0);  // IF: acknowledges nothing
                    m->io[reg_if] = irq_hblank;
                    wr16(m, 0x04000200, irq_hblank);  // IE
                    if (m->quiet_end == 0) granted.drop();
                }
                if (c.halt_at && i == c.halt_at) {
                    granted.drop();  // as generated code does before a BIOS call
                    m->halted = 1;
                }
                const bool ok = how == granted_way ? tick_run(m, granted) : how == common_case ? tick(m) : tick_slow(m);
                out.admitted.push_back(ok | m->halted << 1);
                out.cycles.push_back(m->cycles);
                out.pcs.push_back(m->regs[reg_pc]);
                // The grant is paid for in advance: with what is left given
                // back, the counts are tick's at every step.
                out.counts.push_back({m->budget + static_cast<int32_t>(granted.left()),
                                      m->instructions - granted.left(), m->compiled_steps - granted.left()});
                out.longest_grant = std::max(out.longest_grant, granted.left());
                // What a grant may not outlast.
                EXPECT_GE(m->budget, 0) << c.what;
                if (granted.left()) {
                    EXPECT_LT(m->cycles + 3 * granted.left(), m->quiet_end) << c.what;
                }
                if (!ok) {
                    granted.drop();
                    if (m->budget <= 0) break;
                    // An interrupt was entered: its handler returns at once.
                    m->regs[reg_pc] = iwram + 0x100;
                    m->cpsr = 0x1f;
                    m->irq_active = 0;
                    io_write16(m, reg_if, 0);
                }
            }
            granted.drop();
            out.admitted.push_back(static_cast<int>(m->budget));
            out.cycles.push_back(m->instructions);
            // tick counts no compiled steps; a grant counts every step it admits.
            out.cycles.push_back(how == granted_way ? m->compiled_steps : m->instructions);
            return out;
        };
        const course a = run(whole_step);
        for (way how : {common_case, granted_way}) {
            const course b = run(how);
            SCOPED_TRACE(how == common_case ? "tick" : "granted steps");
            EXPECT_EQ(a.admitted, b.admitted) << c.what;
            EXPECT_EQ(a.cycles, b.cycles) << c.what;
            EXPECT_EQ(a.pcs, b.pcs) << c.what;
            ASSERT_EQ(a.counts.size(), b.counts.size()) << c.what;
            for (size_t i = 0; i < a.counts.size(); ++i) {
                EXPECT_EQ(std::get<0>(a.counts[i]), std::get<0>(b.counts[i])) << c.what << " step " << i;
                EXPECT_EQ(std::get<1>(a.counts[i]), std::get<1>(b.counts[i])) << c.what << " step " << i;
                // Every admitted step is a compiled one on the granted way.
                if (how == granted_way) {
                    EXPECT_EQ(std::get<1>(b.counts[i]), std::get<2>(b.counts[i])) << c.what << " step " << i;
                }
            }
            // A pending request that no step can take stops no grant.
            if (how == granted_way && c.in_handler) {
                EXPECT_GT(b.longest_grant, 50u) << c.what;
            }
        }
    }
}

// ---------------------------------------------------------------- trace log

// Runs `body` in a fresh process inside a new temporary working directory;
// the body returns an empty string on success or what went wrong.
template <typename F>
void in_fresh_process(F body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            char dir[] = "/tmp/nurv-trace-XXXXXX";
            if (!mkdtemp(dir) || chdir(dir) != 0) std::_Exit(3);
            std::string failure = body();
            std::fflush(nullptr);
            unlink("build/trace.log");
            unlink("stderr.txt");
            rmdir("build");
            if (chdir("/tmp") == 0) rmdir(dir);
            if (!failure.empty()) {
                std::fprintf(stdout, "%s\n", failure.c_str());
                std::fflush(stdout);
                std::_Exit(1);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

std::string read_file(const char* path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(tick_trace_log, LinesHoldPcCpsrAndR0ToR14BeforeTheStep) {
    in_fresh_process([]() -> std::string {
        mkdir("build", 0755);
        auto owner = cpu_test::make_machine();
        machine* m = owner.get();
        m->budget = 10;
        m->trace = 1;
        for (uint32_t r = 0; r < 15; ++r) m->regs[r] = 0x11111111u * (r % 15) + r;
        m->regs[reg_pc] = 0x08000abc;
        m->cpsr = 0x6000001f;
        if (!tick(m)) return "first step refused";
        m->regs[reg_pc] = 0x03000002;
        m->cpsr = 0x8000003f;  // a Thumb step
        m->regs[0] = 0xdeadbeef;
        if (!tick(m)) return "second step refused";
        m->trace = 0;
        if (!tick(m)) return "third step refused";
        std::fflush(nullptr);
        const std::string want =
            "08000abc 6000001f 00000000 11111112 22222224 33333336 44444448 5555555a "
            "6666666c 7777777e 88888890 999999a2 aaaaaab4 bbbbbbc6 ccccccd8 ddddddea "
            "eeeeeefc\n"
            "03000002 8000003f deadbeef 11111112 22222224 33333336 44444448 5555555a "
            "6666666c 7777777e 88888890 999999a2 aaaaaab4 bbbbbbc6 ccccccd8 ddddddea "
            "eeeeeefc\n";
        std::string got = read_file("build/trace.log");
        if (got != want) return "trace was:\n" + got;
        if (m->instructions != 3 || m->cycles != 9) return "steps not charged";
        return "";
    });
}

TEST(tick_trace_log, TraceFileIsTruncatedOnceAndKeptAcrossBoot) {
    in_fresh_process([]() -> std::string {
        mkdir("build", 0755);
        {
            std::ofstream old("build/trace.log");
            old << "left by an earlier run\n";
        }
        auto owner = cpu_test::make_machine();
        machine* m = owner.get();
        m->budget = 10;
        m->trace = 1;
        tick(m);
        boot(m, nullptr, nullptr, 1);
        m->budget = 10;
        tick(m);
        std::fflush(nullptr);
        std::string got = read_file("build/trace.log");
        std::string line = "08000000 000000d3" + std::string(15 * 9, ' ') + "\n";
        for (size_t i = 0; i < 15; ++i) line.replace(17 + 9 * i, 9, " 00000000");
        if (got != line + line) return "trace was:\n" + got;
        return "";
    });
}

TEST(tick_trace_log, UnopenableFileDropsLinesSilentlyAndIsRetried) {
    in_fresh_process([]() -> std::string {
        if (!std::freopen("stderr.txt", "w", stderr)) return "cannot capture stderr";
        auto owner = cpu_test::make_machine();
        machine* m = owner.get();
        m->budget = 10;
        m->trace = 1;
        // No "build" folder: the lines are dropped, but the steps still count
        // and advance time.
        m->regs[reg_pc] = 0x08000010;
        if (!tick(m) || !tick(m)) return "step refused";
        if (m->instructions != 2 || m->cycles != 6) return "steps not charged";
        // An untraced step does not try to open the file.
        mkdir("build", 0755);
        m->trace = 0;
        if (!tick(m)) return "step refused";
        struct stat st;
        if (stat("build/trace.log", &st) == 0) return "an untraced step opened the log";
        // The folder made during the run gets the log from the next traced step.
        m->trace = 1;
        m->regs[reg_pc] = 0x08000020;
        if (!tick(m)) return "step refused";
        std::fflush(nullptr);
        std::string got = read_file("build/trace.log");
        if (got.size() != 17 * 9 || got.compare(0, 9, "08000020 ") != 0)
            return "trace was:\n" + got;
        std::string err = read_file("stderr.txt");
        if (!err.empty()) return "stderr was:\n" + err;
        return "";
    });
}

}  // namespace
