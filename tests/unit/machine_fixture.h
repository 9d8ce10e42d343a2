// Shared helpers for tests that need a machine record or a scratch folder.
#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "runtime/machine.h"

namespace test_support {

struct machine_deleter {
    void operator()(machine* m) const { ::operator delete(m); }
};
using machine_ptr = std::unique_ptr<machine, machine_deleter>;

// The record embeds the 4 MiB cartridge image, so it always lives on the heap.
// `fill` stands in for whatever a previous run left behind.
inline machine_ptr new_machine(uint8_t fill = 0) {
    auto* m = static_cast<machine*>(::operator new(sizeof(machine)));
    std::memset(m, fill, sizeof(machine));
    return machine_ptr(m);
}

// A booted record with no save file and no logs.
inline machine_ptr booted_machine() {
    auto m = new_machine();
    boot(m.get(), nullptr, nullptr, 0);
    return m;
}

// A private folder under the system's temporary folder, removed with all its
// contents when the object goes away.
class temp_folder {
public:
    temp_folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nurv-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~temp_folder() {
        if (path_.empty()) return;
        std::error_code ec;
        // Restore permissions a test may have taken away, then remove. Each
        // entry is opened up before the walk descends into it.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_symlink(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(path_, ec);
    }
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Makes a call that would wait for ever (an open of a pipe that has no
// writer) fail instead: a signal without restart interrupts it, so the test
// sees EINTR rather than hanging the whole test run.
class hang_guard {
public:
    explicit hang_guard(unsigned seconds) {
        struct sigaction sa {};
        sa.sa_handler = [](int) {};
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;  // no SA_RESTART
        sigaction(SIGALRM, &sa, &old_);
        alarm(seconds);
    }
    ~hang_guard() {
        alarm(0);
        sigaction(SIGALRM, &old_, nullptr);
    }
    hang_guard(const hang_guard&) = delete;
    hang_guard& operator=(const hang_guard&) = delete;

private:
    struct sigaction old_ {};
};

}  // namespace test_support
