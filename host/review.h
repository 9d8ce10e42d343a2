// Review runs: scripted input and host commands, and the files that record
// what the guest produced and how the host spent its time.
#pragma once

#include <cstdint>
#include <cstdio>

#include "runtime/machine.h"

constexpr uint32_t menu_script_max = 256;
constexpr uint32_t input_script_max = 8192;

struct menu_entry {
    uint32_t frame;
    char word[32];
};

struct menu_script {
    menu_entry entries[menu_script_max];
    uint32_t count;
    uint32_t next;  // read position
};

struct input_event {
    uint32_t first;  // first frame held
    uint32_t end;    // first frame no longer held
    uint32_t mask;   // KEYINPUT bit order, 1 = pressed
};

struct input_script {
    input_event events[input_script_max];
    uint32_t count;
};

// Where a script was found invalid: the line (counted from 1) on which the
// faulty field or entry starts, and what is wrong with it.
struct script_fault {
    uint32_t line;
    char what[96];
};

// The words a menu script may use.
bool menu_script_word(const char* word);

// Both scripts are streams of fields separated by white space, line ends
// included. Numbers are unsigned decimal (the key mask hexadecimal, with or
// without "0x"), at most 32 bits; a sign '-' is refused.
//
// Reads "frame word" pairs, every word a menu-script word, at most 256.
// False at the first entry that is not, with `fault` (when given) filled in.
bool menu_script_read(menu_script* s, FILE* f, script_fault* fault = nullptr);
// Reads "first end mask" triples with first below end and mask at most
// 0x3FF, at most 8192. False at the first event that is not, with `fault`
// (when given) filled in.
bool input_script_read(input_script* s, FILE* f, script_fault* fault = nullptr);

// The menu-script entry due at `frames`, taken from the script; null if none.
const menu_entry* menu_script_take(menu_script* s, uint32_t frames);
// The OR of the masks of every event that holds at `frames`.
uint32_t input_script_mask(const input_script* s, uint32_t frames);

// One review stream held open for the run. A failed write is reported once.
struct review_stream {
    FILE* file;
    const char* path;
    bool failed;
};

bool review_open(review_stream* s, const char* path);
void review_write(review_stream* s, const void* data, size_t bytes);
void review_printf(review_stream* s, const char* format, ...) __attribute__((format(printf, 2, 3)));
void review_close(review_stream* s);

// The 32-bit FNV-1a hash of the picture, one whole pixel per step.
uint32_t frame_hash(const uint32_t* framebuffer);

// Writes the framebuffer as a binary PPM. A failure is reported on stderr
// with the path; false when the file was not written completely.
bool capture(const machine* m, const char* path);

extern const char frame_times_header[];
