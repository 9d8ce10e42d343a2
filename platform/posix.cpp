// POSIX implementations of the platform services.
#include "platform.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

bool platform_sync_file(FILE* f) {
    if (std::fflush(f) != 0) return false;
    return ::fsync(fileno(f)) == 0;
}

// Syncs the folder that holds `path`, so that a rename inside it is durable.
// Allocates nothing: the save flush runs during play.
static bool sync_parent_folder(const char* path) {
    char folder[PATH_MAX];
    const char* slash = std::strrchr(path, '/');
    if (!slash) {
        std::strcpy(folder, ".");
    } else if (slash == path) {
        std::strcpy(folder, "/");
    } else {
        size_t len = static_cast<size_t>(slash - path);
        if (len >= sizeof(folder)) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::memcpy(folder, path, len);
        folder[len] = '\0';
    }
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a folder at all; the rename has happened
    // and there is nothing more to make durable, so that is not a failure.
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    int e = errno;
    ::close(fd);
    errno = e;
    return ok;
}

bool platform_replace_file(const char* from, const char* to) {
    if (std::rename(from, to) != 0) return false;
    return sync_parent_folder(to);
}

bool platform_rename_noreplace(const char* from, const char* to) {
    // The kernel can refuse to replace in the rename itself; file systems that
    // lack the flag answer EINVAL and get the link-based fallback below.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    // A hard link fails with EEXIST when the target exists; removing the old
    // name then completes the move. Folders cannot be linked: check and rename.
    if (::link(from, to) == 0) {
        if (::unlink(from) == 0) return true;
        int e = errno;
        ::unlink(to);  // the file is still at its old name: undo the second name
        errno = e;
        return false;
    }
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK) return false;
    struct stat st;
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from, to) == 0;
}

path_kind platform_path_kind(const char* path) {
    struct stat st;
    if (::stat(path, &st) != 0) return errno == ENOENT ? path_kind::missing : path_kind::unknown;
    return S_ISREG(st.st_mode) ? path_kind::regular : path_kind::other;
}

bool platform_move_aside(const char* path, const char* tag, char* backup, size_t size) {
    long long now = static_cast<long long>(platform_time_seconds());
    // Two moves within one second must not collide: number the later ones.
    for (unsigned n = 0; n < 100; ++n) {
        int len = n == 0 ? std::snprintf(backup, size, "%s.%s-%lld.bak", path, tag, now)
                         : std::snprintf(backup, size, "%s.%s-%lld-%u.bak", path, tag, now, n);
        if (len < 0 || static_cast<size_t>(len) >= size) {
            errno = ENAMETOOLONG;
            return false;
        }
        if (platform_rename_noreplace(path, backup)) return true;
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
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
