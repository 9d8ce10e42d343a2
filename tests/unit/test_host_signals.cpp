// Signals: SIGINT, SIGTERM and SIGHUP ask the run to end in order; during
// shutdown's save write they wait for it, after it they end the process at
// once; a pipe without a reader never ends it. The handlers are process-wide,
// so every case runs in a process of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "host/signals.h"

namespace {

class HostSignals : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Ends the child with status 0 when `ok`, else 1 (the parent expects 0).
[[noreturn]] void child_done(bool ok) { std::_Exit(ok ? 0 : 1); }

TEST_F(HostSignals, TheFirstSignalAsksForAnOrderlyEndAndASoonSecondOneWaits) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(host_signal_name(sig));
        EXPECT_EXIT(
            {
                host_catch_signals();
                bool ok = host_quit_signal() == 0;
                std::raise(sig);
                ok = ok && host_quit_signal() == sig;
                // A closed terminal and a log-out often send two at once: the
                // second must not cut the orderly end short.
                std::raise(SIGTERM);
                ok = ok && host_quit_signal() == sig;
                child_done(ok);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(HostSignals, ASignalDuringTheSaveWriteEndsTheProcessOnceTheSaveIsWritten) {
    EXPECT_EXIT(
        {
            host_catch_signals();
            std::raise(SIGTERM);  // the request that ended the run
            host_save_begins();
            std::raise(SIGINT);  // waits for the save
            host_save_written();
            child_done(false);  // not reached: SIGINT ends the process here
        },
        ::testing::KilledBySignal(SIGINT), "");
}

TEST_F(HostSignals, AfterTheSaveAnySignalEndsTheProcessAtOnce) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(host_signal_name(sig));
        EXPECT_EXIT(
            {
                host_catch_signals();
                host_save_begins();
                host_save_written();  // no signal came: shutdown goes on
                std::raise(sig);
                child_done(false);
            },
            ::testing::KilledBySignal(sig), "");
    }
}

TEST_F(HostSignals, ASignalIgnoredFromTheStartStaysIgnored) {
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            host_catch_signals();
            std::raise(SIGHUP);
            bool ok = host_quit_signal() == 0;
            host_save_begins();
            host_save_written();
            std::raise(SIGHUP);  // also after the save
            child_done(ok);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(HostSignals, AWriteToAPipeWithoutAReaderFailsInsteadOfEndingTheProcess) {
    EXPECT_EXIT(
        {
            host_ignore_broken_pipe();
            int fds[2];
            if (::pipe(fds) != 0) child_done(false);
            ::close(fds[0]);
            const bool failed = ::write(fds[1], "x", 1) == -1 && errno == EPIPE;
            child_done(failed);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
