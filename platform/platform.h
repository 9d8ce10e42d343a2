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

// The text of an error number: the system's own, or "Not a regular file".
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

// Replaces the contents of the file that `path` leads to (links followed, so a
// link keeps pointing at the new contents) with `size` bytes of `data`, in one
// step: the bytes go to a temporary file of a unique name beside that file,
// are synced, take the permission bits of the file they replace (a new file is
// for its owner only), and the temporary file is moved into place durably
// (platform_replace_file). On failure the temporary file is removed, the old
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
