// POSIX implementations of the platform services.
#include "platform.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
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

const char* platform_error_text(int error) {
    return error == platform_not_regular ? "Not a regular file" : std::strerror(error);
}

static int not_regular_error(mode_t mode) { return S_ISDIR(mode) ? EISDIR : platform_not_regular; }

FILE* platform_open_regular(const char* path, long long* size) {
    // Opening a pipe for reading waits for a writer, and opening a device can
    // do anything: look first, and open only what is a regular file.
    struct stat st;
    if (::stat(path, &st) != 0) return nullptr;
    if (!S_ISREG(st.st_mode)) {
        errno = not_regular_error(st.st_mode);
        return nullptr;
    }
    // The path may name something else by the time it is opened: the open
    // must not wait either, and what it opened is checked again.
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    int error = 0;
    int flags = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = not_regular_error(st.st_mode);
    else if ((flags = ::fcntl(fd, F_GETFL)) == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        error = errno;  // reads of the stream are plain blocking reads again
    if (error != 0) {
        ::close(fd);
        errno = error;
        return nullptr;
    }
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    if (size) *size = static_cast<long long>(st.st_size);
    return f;
}

bool platform_resolve_links(const char* path, char* out, size_t size) {
    char current[PATH_MAX];
    char link[PATH_MAX];
    size_t length = std::strlen(path);
    if (length >= sizeof(current)) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(current, path, length + 1);
    // The same bound on a chain of links as the system's own path lookup.
    for (int hops = 0; hops <= 40; ++hops) {
        ssize_t n = ::readlink(current, link, sizeof(link));
        if (n < 0) {
            // Not a link, or nothing there yet: this is the file itself. Any
            // other reason (a folder that cannot be searched) shows again, with
            // its own error, when the file is used.
            length = std::strlen(current);
            if (length >= size) {
                errno = ENAMETOOLONG;
                return false;
            }
            std::memcpy(out, current, length + 1);
            return true;
        }
        if (static_cast<size_t>(n) >= sizeof(link)) {
            errno = ENAMETOOLONG;
            return false;
        }
        link[n] = '\0';
        // A relative link is relative to the folder that holds it. The text is
        // joined, not simplified: ".." after a linked folder must mean what
        // the system makes of it.
        size_t keep = 0;
        if (link[0] != '/') {
            const char* slash = std::strrchr(current, '/');
            keep = slash ? static_cast<size_t>(slash - current) + 1 : 0;
        }
        if (keep + static_cast<size_t>(n) >= sizeof(current)) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::memcpy(current + keep, link, static_cast<size_t>(n) + 1);
    }
    errno = ELOOP;
    return false;
}

static bool write_all(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool platform_replace_contents(const char* path, const void* data, size_t size, char* target,
                               size_t target_size) {
    char file[PATH_MAX];
    bool resolved = platform_resolve_links(path, file, sizeof(file));
    if (target && target_size > 0)
        std::snprintf(target, target_size, "%s", resolved ? file : path);
    if (!resolved) return false;

    // Every writer gets a name of its own: two copies of the program flushing
    // at once must never write into the same temporary file.
    char temporary[PATH_MAX + 16];
    int n = std::snprintf(temporary, sizeof(temporary), "%s.tmp-XXXXXX", file);
    if (n < 0 || static_cast<size_t>(n) >= sizeof(temporary)) {
        errno = ENAMETOOLONG;
        return false;
    }
    int fd = ::mkostemp(temporary, O_CLOEXEC);
    if (fd < 0) return false;

    bool ok = write_all(fd, data, size);
    struct stat st;
    if (ok && ::stat(file, &st) == 0 && S_ISREG(st.st_mode))
        ok = ::fchmod(fd, st.st_mode & 0777) == 0;
    if (ok) ok = ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary, file) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        // Nothing of a failed write stays behind. (Only before the rename is
        // the name still ours; the folder sync below never removes anything.)
        ::unlink(temporary);
        errno = error;
        return false;
    }
    return sync_parent_folder(file);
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

int64_t platform_monotonic_ms() {
    struct timespec ts;
    if (::clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return 0;
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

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
