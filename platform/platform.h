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

// Makes sure descriptors 0-2 are open (a closed one gets /dev/null). Returns
// false when standard error was not usable, so the run counts as console-less.
bool platform_console_ready();
