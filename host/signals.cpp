#include "signals.h"

#include <atomic>
#include <csignal>
#include <cstdint>

#include "platform/platform.h"

namespace {

// Where the program stands, as the handler sees it.
enum stage : int {
    stage_running,            // start-up and the frame loop
    stage_saving,             // shutdown's save write
    stage_saving_signalled,   // ... and a signal came during it
    stage_saved,              // the rest of shutdown
};

// Lock-free atomics are safe to use in a handler, which may also run on a
// thread other than the frame loop's.
std::atomic<int> current_stage{stage_running};
std::atomic<int> quit_signal{0};
std::atomic<int> late_signal{0};
std::atomic<int64_t> quit_time_ms{0};

// A request the frame loop has not answered in this time means it is held up.
constexpr int64_t held_up_ms = 2000;

// Ends the process the way the signal itself would have.
void end_now(int sig) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void on_signal(int sig) {
    int s = current_stage.load();
    for (;;) {
        switch (s) {
        case stage_running: {
            int none = 0;
            if (quit_signal.compare_exchange_strong(none, sig)) {
                quit_time_ms.store(platform_monotonic_ms());
                return;
            }
            if (platform_monotonic_ms() - quit_time_ms.load() >= held_up_ms) end_now(sig);
            return;
        }
        case stage_saving:
            late_signal.store(sig);
            if (current_stage.compare_exchange_strong(s, stage_saving_signalled)) return;
            continue;  // the save was written meanwhile: look again
        case stage_saving_signalled:
            return;
        default:
            end_now(sig);
            return;
        }
    }
}

void catch_signal(int sig) {
    if (std::signal(sig, on_signal) == SIG_IGN) std::signal(sig, SIG_IGN);
}

}  // namespace

void host_ignore_broken_pipe() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

void host_catch_signals() {
    catch_signal(SIGINT);
    catch_signal(SIGTERM);
#ifdef SIGHUP
    catch_signal(SIGHUP);
#endif
}

int host_quit_signal() { return quit_signal.load(); }

void host_save_begins() { current_stage.store(stage_saving); }

void host_save_written() {
    if (current_stage.exchange(stage_saved) == stage_saving_signalled) end_now(late_signal.load());
}

const char* host_signal_name(int sig) {
    switch (sig) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
#ifdef SIGHUP
    case SIGHUP:
        return "SIGHUP";
#endif
    default:
        return "a signal";
    }
}
