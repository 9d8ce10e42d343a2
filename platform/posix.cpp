// POSIX implementations of the platform services.
#include "platform.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

bool platform_sync_file(FILE* f) {
    if (std::fflush(f) != 0) return false;
    return ::fsync(fileno(f)) == 0;
}

static bool sync_parent_folder(const char* path) {
    std::string folder(path);
    size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos)
        folder = ".";
    else if (slash == 0)
        folder = "/";
    else
        folder.resize(slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool platform_replace_file(const char* from, const char* to) {
    if (std::rename(from, to) != 0) return false;
    return sync_parent_folder(to);
}

bool platform_rename_noreplace(const char* from, const char* to) {
    // A hard link fails with EEXIST when the target exists; removing the old
    // name then completes the move. Folders cannot be linked: check and rename.
    if (::link(from, to) == 0) {
        ::unlink(from);
        return true;
    }
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK) return false;
    struct stat st;
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from, to) == 0;
}

FILE* platform_create_exclusive(const char* path) {
    int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        int e = errno;
        ::close(fd);
        errno = e;
    }
    return f;
}

double platform_cpu_seconds() {
    struct rusage ru;
    if (::getrusage(RUSAGE_SELF, &ru) != 0) return 0.0;
    uint64_t us = static_cast<uint64_t>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000000u +
                  static_cast<uint64_t>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec);
    return static_cast<double>(us) / 1e6;
}

int64_t platform_time_seconds() { return static_cast<int64_t>(std::time(nullptr)); }

bool platform_console_ready() {
    bool stderr_ok = ::fcntl(2, F_GETFD) != -1;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        int null_fd = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null_fd >= 0 && null_fd != fd) {
            ::dup2(null_fd, fd);
            ::close(null_fd);
        }
    }
    return stderr_ok;
}
