// The timing step every guest instruction passes before it executes.
//
// Translated and interpreted code both call tick before each instruction, so
// guest time, interrupts, coverage and the trace are the same on either path.
#pragma once

#include "coverage/coverage.h"
#include "hw_time.h"
#include "irq.h"
#include "machine.h"

// Writes the trace line of the step being admitted (out of line: tracing is
// a review aid, not the common path).
void tick_trace(machine* m);

// The whole step, out of line: tick's way when anything but the common case
// holds.
bool tick_slow(machine* m);

// Admits the instruction at the PC and charges it as one step, or refuses it
// (false: the caller must not execute it now). It refuses when the slice's
// budget is spent, when the machine has stopped, when a pending interrupt has
// just been entered, in which case the PC stands at the handler and the
// refused instruction resumes after the interrupt returns, and while the CPU
// is halted: a halt takes effect at once, wherever the BIOS call that began
// it was made, and only the slice loop lets time pass until a request ends it.
//
// The common case: budget left, not stopped, not halted, no enabled
// interrupt request pending (or one pending while a handler runs, when
// irq_check changes nothing: a handler is never interrupted, and the request
// waits for the handler to acknowledge it or return), no coverage and no
// trace, and hardware time quiet for the next 3 cycles. Then the step is what
// tick_slow does in that case: one budget unit, one instruction and 3 cycles
// (tick_charge), the clocks and timers left to catch up later.
inline bool tick_common_case(machine* m) {
    // budget, then the flag bytes stopped, irq_active, halted and trace.
    uint64_t control;
    std::memcpy(&control, &m->budget, sizeof control);
    const uint32_t requests = io_read32(m, reg_ie);  // IE, and IF in the high half
    const bool in_handler = ((control >> 40) & 0xff) == 1;  // irq_active set
    return static_cast<int32_t>(control) > 0 && !((control >> 32) & 0xffff00ffu) &&
           (!(requests & (requests >> 16) & 0xffff) || in_handler) && !m->coverage &&
           m->cycles + 3 < m->quiet_end;
}

// Whether anything could run at all: budget left, the machine not stopped
// and the CPU not halted. One test on the word that holds the budget and the
// flag bytes: with the stopped and halted bytes clear, the masked word is
// the budget itself, which must lie in 1 .. INT32_MAX; either flag byte puts
// it far above that.
inline bool tick_may_start(const machine* m) {
    uint64_t control;
    std::memcpy(&control, &m->budget, sizeof control);
    return (control & 0x00ff00ffffffffffu) - 1 < 0x7fffffffu;
}

inline void tick_charge(machine* m) {
    m->budget -= 1;
    m->instructions += 1;
    m->cycles += 3;
}

// The interpreter calls it before every instruction; one shared copy serves
// every call site.
[[gnu::noinline]] inline bool tick(machine* m) {
    if (tick_common_case(m)) [[likely]] {
        tick_charge(m);
        return true;
    }
    return tick_slow(m);
}

// Steps granted in advance, for generated code. Where tick would take its
// common case, nothing but an I/O store, a BIOS call or a change of the
// instruction flow can end that case earlier than the budget, the quiet
// stretch or an interrupt request that is already pending would: no
// flag, no request and no hardware event can arise between instructions
// otherwise, and every I/O store clears the quiet stretch. So tick_grant, on
// the common case, admits the instruction and grants the steps that follow
// it in the same way, as many as are known to take the common case too:
// while the budget lasts and the quiet stretch holds, at most 256.
//
// The grant is paid for at once: the budget, `instructions` and
// `compiled_steps` move by all of its steps when it is made, and each step
// then moves only the cycle count, which the hardware reads. Nothing looks
// at the other three while generated code runs (the slice loop, the
// dispatcher and the statistics read them between calls). A generated
// function keeps its grant in a local (step_grant below) and passes
// tick_run before every instruction. It drops the grant, giving back the
// steps not used, after a store that cleared the quiet stretch and at a BIOS
// call; a change of the instruction flow ends nothing the grant relies on,
// so the grant goes on across branches through registers, and is lent to a
// function it calls and handed back to its caller when it returns. The
// dispatcher gives back what is left once the outermost function returns.
// Time, budget and counts move exactly as with tick (and compiled_steps as
// if counted step by step).
// Returns 0 when the instruction is refused, else 1 + the steps granted.
uint32_t tick_grant(machine* m);

// Gives back `left` steps of a grant that were charged and not run.
inline void grant_refund(machine* m, uint32_t left) {
    m->budget += static_cast<int32_t>(left);
    m->instructions -= left;
    m->compiled_steps -= left;
}

// Gives back the steps of a grant that generated code handed back to the
// dispatcher.
inline void grant_return(machine* m) {
    if (m->grant_left != 0) {
        grant_refund(m, m->grant_left);
        m->grant_left = 0;
    }
}

// The steps of a grant that a generated function has not used yet. It takes
// over what its caller lent it, and hands what is left back when it returns.
class step_grant {
public:
    explicit step_grant(machine* m) : m_(m) { take_back(); }
    step_grant(const step_grant&) = delete;
    step_grant& operator=(const step_grant&) = delete;
    ~step_grant() { lend(); }

    uint32_t left() const { return left_; }

    // Whether generated code may go on to the case at the PC (the loop head's
    // test, also after a call has returned): steps are granted, or the timing
    // step could admit one. A live grant needs no more: nothing stops the
    // machine, halts the CPU or enters an interrupt while it lasts, since a
    // BIOS call drops it first and tick makes none while either flag is set.
    // Without one, the budget must be left and neither flag set, so a callee
    // that halted, stopped or spent the budget sends every caller back too.
    [[gnu::always_inline]] bool may_run() const { return left_ != 0 || tick_may_start(m_); }

    void drop() {
        if (left_ != 0) {
            grant_refund(m_, left_);
            left_ = 0;
        }
    }

    // Around a call: the callee takes over what is left, and gives back
    // what it has not used.
    void lend() {
        m_->grant_left = left_;
        m_->grant_end = end_;
        left_ = 0;
    }
    void take_back() {
        left_ = m_->grant_left;
        end_ = m_->grant_end;
        m_->grant_left = 0;
    }

    // Admits the next instruction (tick's answer), from the grant while it
    // lasts.
    [[gnu::always_inline]] bool run() {
        if (left_ != 0) [[likely]] {
            // Written from the grant's end rather than added to: each step's
            // count is then independent of the last one's store.
            left_ -= 1;
            m_->cycles = end_ - 3 * uint64_t{left_};
            return true;
        }
        const uint32_t n = tick_grant(m_);
        if (n == 0) return false;
        left_ = n - 1;
        end_ = m_->cycles + 3 * uint64_t{left_};
        return true;
    }

private:
    machine* m_;
    uint32_t left_ = 0;
    uint64_t end_ = 0;  // the cycle count once every granted step has run
};

inline bool tick_run(machine*, step_grant& granted) { return granted.run(); }

static_assert(offsetof(machine, stopped) == offsetof(machine, budget) + 4 &&
              offsetof(machine, trace) == offsetof(machine, budget) + 7,
              "tick reads the budget and the flags after it as one word");
