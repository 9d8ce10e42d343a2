// POSIX implementations of the platform services.
#include "platform.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

bool platform_sync_file(FILE* f) {
    if (std::fflush(f) != 0) return false;
    return ::fsync(fileno(f)) == 0;
}

// The folder part of a path, "." or "/" included. False (ENAMETOOLONG) when
// it does not fit.
static bool folder_of(const char* path, char* folder, size_t size) {
    const char* slash = std::strrchr(path, '/');
    const char* source = ".";
    size_t len = 1;
    if (slash == path) {
        source = "/";
    } else if (slash) {
        source = path;
        len = static_cast<size_t>(slash - path);
    }
    if (len >= size) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(folder, source, len);
    folder[len] = '\0';
    return true;
}

// Syncs the folder that holds `path`, so that a rename inside it is durable.
// Allocates nothing: the save flush runs during play.
static bool sync_parent_folder(const char* path) {
    char folder[PATH_MAX];
    if (!folder_of(path, folder, sizeof folder)) return false;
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
    if (error == platform_not_regular) return "Not a regular file";
    if (error == platform_read_only) return "Read-only file";
    return std::strerror(error);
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

static void fill_info(const struct stat& st, platform_file_info* info) {
    info->exists = true;
    info->regular = S_ISREG(st.st_mode);
    info->folder = S_ISDIR(st.st_mode);
    info->device = static_cast<uint64_t>(st.st_dev);
    info->inode = static_cast<uint64_t>(st.st_ino);
    info->size = static_cast<int64_t>(st.st_size);
    info->mtime_sec = static_cast<int64_t>(st.st_mtim.tv_sec);
    info->mtime_nsec = static_cast<int64_t>(st.st_mtim.tv_nsec);
    info->mode = static_cast<uint32_t>(st.st_mode & 07777);
    info->owner = static_cast<uint32_t>(st.st_uid);
    info->group = static_cast<uint32_t>(st.st_gid);
}

bool platform_file_info_of(const char* path, platform_file_info* info) {
    *info = platform_file_info{};
    struct stat st;
    if (::stat(path, &st) != 0) {
        if (errno == ENOENT) return true;  // nothing there (or a dangling link)
        return false;
    }
    fill_info(st, info);
    return true;
}

bool platform_same_file(const platform_file_info& a, const platform_file_info& b) {
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.mtime_sec == b.mtime_sec && a.mtime_nsec == b.mtime_nsec;
}

FILE* platform_open_regular(const char* path, platform_file_info* info) {
    FILE* f = platform_open_regular(path);
    if (!f) return nullptr;
    struct stat st;
    if (::fstat(fileno(f), &st) != 0) {
        int e = errno;
        std::fclose(f);
        errno = e;
        return nullptr;
    }
    *info = platform_file_info{};
    fill_info(st, info);
    return f;
}

int platform_lock_folder(const char* file, unsigned wait_ms) {
    char folder[PATH_MAX];
    if (!folder_of(file, folder, sizeof folder)) return -1;
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    // A flush holds the lock for a few milliseconds: poll for it.
    const unsigned step_ms = 2;
    int r;
    for (unsigned waited = 0;; waited += step_ms) {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
        if (r == 0 || (errno != EWOULDBLOCK && errno != EINTR) || waited >= wait_ms) break;
        struct timespec pause = {0, static_cast<long>(step_ms) * 1000000L};
        ::nanosleep(&pause, nullptr);
    }
    if (r != 0) {
        int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

void platform_unlock_folder(int lock) {
    if (lock < 0) return;
    int e = errno;
    ::close(lock);  // closing the only descriptor releases the lock
    errno = e;
}

// Gives the temporary file the owner and permission bits of the file it
// replaces, or makes it private when it replaces nothing.
static bool take_owner_and_mode(int fd, const platform_file_info* like) {
    if (!like) return ::fchmod(fd, 0600) == 0;
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    if (st.st_uid != like->owner || st.st_gid != like->group) {
        if (::fchown(fd, like->owner, like->group) != 0) {
            // Only the administrator can give a file away; an ordinary user
            // replacing a file of another owner keeps at least its bits. The
            // administrator must never leave the user a save it cannot read.
            if (errno != EPERM || ::geteuid() == 0) return false;
            // The group alone may still be allowed (one of the user's own).
            if (st.st_gid != like->group) (void)::fchown(fd, static_cast<uid_t>(-1), like->group);
        }
    }
    // After the owner: a change of owner may clear the set-id bits.
    return ::fchmod(fd, like->mode & 07777) == 0;
}

bool platform_write_replacing(const char* file, const void* data, size_t size,
                              const platform_file_info* like, platform_file_info* written) {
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
    if (ok) ok = take_owner_and_mode(fd, like);
    if (ok) ok = ::fsync(fd) == 0;
    struct stat st;
    if (ok && written) {
        ok = ::fstat(fd, &st) == 0;
        if (ok) {
            *written = platform_file_info{};
            fill_info(st, written);
        }
    }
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

bool platform_replace_contents(const char* path, const void* data, size_t size, char* target,
                               size_t target_size) {
    char file[PATH_MAX];
    bool resolved = platform_resolve_links(path, file, sizeof(file));
    if (target && target_size > 0)
        std::snprintf(target, target_size, "%s", resolved ? file : path);
    if (!resolved) return false;
    platform_file_info old;
    if (!platform_file_info_of(file, &old)) return false;
    return platform_write_replacing(file, data, size, old.regular ? &old : nullptr, nullptr);
}

// The names a file is moved or linked aside to: "<path>.<tag>-<time>.bak",
// then numbered. `place` makes the name; false from it means stop (errno).
template <typename Place>
static bool aside(const char* path, const char* tag, char* backup, size_t size, Place place) {
    long long now = static_cast<long long>(platform_time_seconds());
    // Several moves within one second must not collide: number the later ones.
    for (unsigned n = 0; n < 1000; ++n) {
        int len = n == 0 ? std::snprintf(backup, size, "%s.%s-%lld.bak", path, tag, now)
                         : std::snprintf(backup, size, "%s.%s-%lld-%u.bak", path, tag, now, n);
        if (len < 0 || static_cast<size_t>(len) >= size) {
            errno = ENAMETOOLONG;
            return false;
        }
        if (place(backup)) return true;
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

bool platform_keep_aside(const char* path, const char* tag, char* backup, size_t size) {
    bool linked = true;
    bool ok = aside(path, tag, backup, size, [&](const char* name) {
        if (linked) {
            // A second name leaves the file where it is: the save path never
            // stands empty, and the replace that follows drops only the old name.
            if (::link(path, name) == 0) return true;
            if (errno != EPERM && errno != ENOTSUP && errno != EMLINK && errno != EXDEV)
                return false;
            linked = false;  // no second names here: move the file instead
        }
        return platform_rename_noreplace(path, name);
    });
    if (ok && linked) sync_parent_folder(path);
    return ok;
}

static bool temporary_name(const char* name, const char* base, size_t base_len) {
    if (std::strncmp(name, base, base_len) != 0 || std::strncmp(name + base_len, ".tmp-", 5) != 0)
        return false;
    const char* x = name + base_len + 5;
    for (int i = 0; i < 6; ++i) {
        unsigned char c = static_cast<unsigned char>(x[i]);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return x[6] == '\0';
}

unsigned platform_remove_stale_temporaries(const char* file, int64_t unlocked_age) {
    char folder[PATH_MAX];
    if (!folder_of(file, folder, sizeof folder)) return 0;
    const char* slash = std::strrchr(file, '/');
    const char* base = slash ? slash + 1 : file;
    size_t base_len = std::strlen(base);
    int e = errno;
    int lock = platform_lock_folder(file, 0);
    bool locked = lock >= 0;
    if (!locked && errno == EWOULDBLOCK) {
        errno = e;
        return 0;  // a copy is flushing right now: its file is not debris
    }
    unsigned removed = 0;
    int dir_fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = dir_fd >= 0 ? ::fdopendir(dir_fd) : nullptr;
    if (!dir && dir_fd >= 0) ::close(dir_fd);
    int64_t now = platform_time_seconds();
    while (dir) {
        struct dirent* entry = ::readdir(dir);
        if (!entry) break;
        if (!temporary_name(entry->d_name, base, base_len)) continue;
        struct stat st;
        if (::fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode)) continue;
        if (!locked && now - static_cast<int64_t>(st.st_mtim.tv_sec) < unlocked_age) continue;
        if (::unlinkat(dir_fd, entry->d_name, 0) == 0) ++removed;
    }
    if (dir) ::closedir(dir);
    platform_unlock_folder(lock);
    errno = e;
    return removed;
}

path_kind platform_path_kind(const char* path) {
    struct stat st;
    if (::stat(path, &st) != 0) return errno == ENOENT ? path_kind::missing : path_kind::unknown;
    return S_ISREG(st.st_mode) ? path_kind::regular : path_kind::other;
}

bool platform_move_aside(const char* path, const char* tag, char* backup, size_t size) {
    return aside(path, tag, backup, size,
                 [path](const char* name) { return platform_rename_noreplace(path, name); });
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
