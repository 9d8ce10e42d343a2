// The few operating-system services the program needs beyond standard C++
// and SDL. POSIX implementations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Flushes a stdio stream and forces its data to the disk.
bool platform_sync_file(FILE* f);

// Moves `from` onto `to` in one step, replacing an existing `to`, and makes the
// move durable (the containing folder is synced). False with errno set on failure.
bool platform_replace_file(const char* from, const char* to);

// Moves `from` to `to` only when `to` does not exist. False with errno set
// (EEXIST when it does) on failure.
bool platform_rename_noreplace(const char* from, const char* to);

// The error number for a path that exists but is neither a regular file nor a
// folder (a pipe, a device, a socket). It lies outside the system's own numbers;
// platform_error_text gives its text.
constexpr int platform_not_regular = 0x10000;

// The error number for a save file without write permission for its owner:
// the player made it read-only, and it is not replaced.
constexpr int platform_read_only = 0x10001;

// The text of an error number: the system's own, "Not a regular file" or
// "Read-only file".
const char* platform_error_text(int error);

// Opens `path` (links followed) for reading as a binary stream, only when it is
// a regular file: a folder fails with EISDIR, anything else that is not a
// regular file with platform_not_regular. A pipe or device is never opened, so
// this never blocks. `size`, when given, receives the file's size. Null with
// errno set on failure.
FILE* platform_open_regular(const char* path, long long* size = nullptr);

// Follows the symbolic links that `path` names, one after the other, to the
// file they lead to, which need not exist yet (a dangling link leads to the
// file it would create), and writes that path into `out` (`size` bytes). A path
// that is not a link is copied as it is. False with errno set (ELOOP,
// ENAMETOOLONG). Allocates nothing.
bool platform_resolve_links(const char* path, char* out, size_t size);

// What the save flush knows of a file: whether something is there, what it
// is, its identity (device, inode, size, modification time) and its owner
// and permission bits. Links are followed.
struct platform_file_info {
    bool exists;
    bool regular;
    bool folder;
    uint64_t device;
    uint64_t inode;
    int64_t size;
    int64_t mtime_sec;
    int64_t mtime_nsec;
    uint32_t mode;  // permission bits
    uint32_t owner;
    uint32_t group;
};

// Examines `path` (links followed). A missing file (or a dangling link) is
// not a failure: `exists` is then false. False with errno set when the path
// cannot be examined.
bool platform_file_info_of(const char* path, platform_file_info* info);

// Whether two examined files are the same file unchanged: the same device and
// inode, the same size and the same modification time.
bool platform_same_file(const platform_file_info& a, const platform_file_info& b);

// platform_open_regular that also tells what it opened (from the open file,
// not from the path, so it is what was read).
FILE* platform_open_regular(const char* path, platform_file_info* info);

// Takes an exclusive lock on the folder that holds `file` (a path to the file
// itself, links already followed), so that copies of the program flushing the
// same save take turns. A lock held elsewhere is waited for up to `wait_ms`
// milliseconds (a copy stopped in the middle of a flush must not stall the
// others for ever). Returns the lock (>= 0), or -1 with errno set:
// EWOULDBLOCK when still held elsewhere, anything else when the folder cannot
// be locked at all.
int platform_lock_folder(const char* file, unsigned wait_ms);
void platform_unlock_folder(int lock);

// Writes `size` bytes of `data` over the regular file `file` (links already
// followed) in one step: the bytes go to a temporary file "<file>.tmp-XXXXXX"
// beside it, are synced, take the owner, group and permission bits of `like`
// (the file replaced; null: a new file, for its owner only), and the
// temporary file is moved into place durably. A process that is not the
// administrator keeps the bits when the system refuses it the owner; the
// administrator never hands over a file with another owner. On failure the
// temporary file is removed, the old file is as it was, and errno says why.
// `written`, when given, receives what the new file is.
bool platform_write_replacing(const char* file, const void* data, size_t size,
                              const platform_file_info* like, platform_file_info* written);

// Gives the file `path` a second name "<path>.<tag>-<unix time>.bak" (or
// "...-<n>.bak" when that is taken) without touching the file or replacing
// anything, so that the next replace of `path` keeps it; where the file
// system has no second names, moves it there instead. The name chosen goes
// to `backup` (`size` bytes). False with errno set when nothing was kept.
bool platform_keep_aside(const char* path, const char* tag, char* backup, size_t size);

// Removes the temporary files that a flush of `file` (links already
// followed) left behind when it was killed: the regular files named exactly
// "<file>.tmp-XXXXXX" (six letters or digits), never links. A flush holds the
// folder lock for as long as its temporary file exists, so under that lock
// every such file is left over; when another copy holds the lock nothing is
// removed, and where the folder cannot be locked only files untouched for
// `unlocked_age` seconds are. Returns how many were removed.
unsigned platform_remove_stale_temporaries(const char* file, int64_t unlocked_age);

// Replaces the contents of the file that `path` leads to (links followed, so a
// link keeps pointing at the new contents) with `size` bytes of `data`, in one
// step (platform_write_replacing, keeping the owner and permission bits of
// the file replaced). On failure the temporary file is removed, the old
// file is as it was, and errno says why. `target` (`target_size` bytes, may be
// null) receives the path of the file written or meant to be. Allocates nothing.
bool platform_replace_contents(const char* path, const void* data, size_t size, char* target,
                               size_t target_size);

// What a path names, following symbolic links. `unknown` means the path could
// not be examined (errno tells why); a dangling link counts as missing.
enum class path_kind { missing, regular, other, unknown };
path_kind platform_path_kind(const char* path);

// Moves `path` aside to "<path>.<tag>-<unix time>.bak" (or, when that name is
// taken, "<path>.<tag>-<unix time>-<n>.bak") without replacing anything, and
// writes the name it chose into `backup` (`size` bytes). False with errno set
// when nothing was moved. Allocates nothing.
bool platform_move_aside(const char* path, const char* tag, char* backup, size_t size);

// Creates `path` only when it does not exist yet, owner read/write only (0600),
// and returns a binary write stream, or null with errno set.
FILE* platform_create_exclusive(const char* path);

// Total CPU time (user + kernel) the process has used, in seconds; 0.0 when unknown.
double platform_cpu_seconds();

// Wall-clock seconds since the epoch.
int64_t platform_time_seconds();

// Milliseconds on a clock that never goes back (its start is arbitrary). Safe
// to call from a signal handler.
int64_t platform_monotonic_ms();

// Makes sure descriptors 0-2 are open (a closed one gets /dev/null). Returns
// false when standard error was not usable, so the run counts as console-less.
bool platform_console_ready();
