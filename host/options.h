// The command line: options, their defaults and the help text.
#pragma once

#include <cstdint>

struct options {
    bool fullscreen;
    bool aspect_fit;
    bool no_vsync;
    bool no_focus_pause;
    bool reset_save;
    bool mute;
    bool headless;
    bool benchmark;
    bool trace;
    bool interpreter;
    bool rom_given;  // by --rom or a plain argument
    // Paths are the argument strings themselves; null when absent.
    const char* rom;
    const char* save;
    const char* bindings;
    const char* ui_script;
    const char* input_script;
    const char* coverage;
    const char* unknown_log;
    const char* stats;
    const char* screenshot;
    const char* video;
    const char* audio_dump;
    const char* frame_times;
    const char* frame_hashes;
    const char* snapshots;
    // Numbers are signed 32-bit; compared with frame counts as unsigned.
    int32_t video_start;
    int32_t video_end;
    int32_t frames;
    int32_t auto_start;
};

extern const char help_text[];

// Reads a whole decimal number: optional blanks and sign, then digits, then
// optional blanks, and nothing else; it must fit in 32 bits signed. False for
// anything else (an empty text, "abc", "10abc", "1.5", "99999999999"), where
// the standard library's atoi would guess a value.
bool option_number(const char* text, int32_t* value);

// Parses the arguments into `o` (which starts from the defaults). Returns -1
// to go on, or the exit status when the program must end now: 0 after the
// help text, 2 after an unknown option, an option without its value, a second
// ROM path, a number option whose value is not a whole number in its range,
// or a video range that holds no frame (each reported through fatal).
int options_parse(options* o, int argc, char** argv);
