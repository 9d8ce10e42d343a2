/*
 * Turns the command line into an options record: option_number reads whole numbers strictly, and
 * options_parse walks argv once, matching each argument against three tables of flags, paths and
 * numbers whose entries reach options fields through member pointers. An argument that matches no
 * table and does not start with '-' becomes the ROM path, and only one ROM may be given. After the
 * loop the video range is checked. Every failure goes through fatal, and --headless clears
 * dialogs, so only failures that come after it on the line skip the message box.
 */
#include "options.h"

#include <cstdio>
#include <cstring>

#include "host/fatal.h"

const char help_text[] =
    "NURV PC - supply your own supported ROM\n"
    "nurv-pc ROM, or --rom FILE --save FILE --bindings FILE --reset-save\n"
    "--fullscreen --aspect-fit --no-vsync --no-focus-pause --mute\n"
    "Esc / controller Guide: PC menu; F11 / Alt+Enter: fullscreen\n"
    "F8: screenshot; hold Tab: 3x; hold grave: half speed\n"
    "Keyboard: X/Z A/B, Enter/Backspace Start/Select, arrows, S/A shoulders\n"
    "Controllers: south/east A/B, Options/Menu Start, Create/Back Select\n"
    "Review: --headless --benchmark --frames N --input-script FILE\n"
    "--stats FILE --frame-hashes FILE --frame-times FILE --audio-dump FILE --screenshot FILE\n"
    "--video FILE --video-start N --video-end N --snapshots DIR\n"
    "--interpreter --trace --coverage FILE --unknown-log FILE\n"
    "--ui-script FILE (frame action pairs for host review automation)";

namespace {

// The C locale's white space: space, and tab through carriage return (tab, line feed, vertical
// tab, form feed, carriage return).
bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

bool option_number(const char* text, int32_t* value) {
    const char* p = text;
    while (blank(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // The limit is checked after every digit, so the 64-bit magnitude can never overflow; the
    // negative limit is one larger, so "-2147483648" (214748364 * 10 + 8 = 0x80000000) is accepted
    // and "2147483648" is not.
    const uint64_t limit = negative ? 0x80000000ull : 0x7fffffffull;
    uint64_t magnitude = 0;
    const char* digits = p;
    while (*p >= '0' && *p <= '9') {
        magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
        if (magnitude > limit) return false;
        ++p;
    }
    // A sign with no digits after it, or no digits at all, as in "" or "-", is refused.
    if (p == digits) return false;
    while (blank(*p)) ++p;
    // Negation goes through int64_t so that a magnitude of 0x80000000 becomes INT32_MIN without a
    // signed overflow.
    if (*p != '\0') return false;
    *value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                      : static_cast<int32_t>(magnitude);
    return true;
}

namespace {

struct flag_option {
    const char* name;
    bool options::*field;
};

// Each flag only sets its member to true, so giving a flag twice changes nothing.
const flag_option flag_options[] = {
    {"--fullscreen", &options::fullscreen},     {"--aspect-fit", &options::aspect_fit},
    {"--no-vsync", &options::no_vsync},         {"--no-focus-pause", &options::no_focus_pause},
    {"--reset-save", &options::reset_save},     {"--mute", &options::mute},
    {"--headless", &options::headless},         {"--benchmark", &options::benchmark},
    {"--trace", &options::trace},               {"--interpreter", &options::interpreter},
};

struct path_option {
    const char* name;
    const char* options::*field;
};

// Each path option stores the argv pointer itself; a repeated option replaces the earlier value.
const path_option path_options[] = {
    {"--rom", &options::rom},
    {"--save", &options::save},
    {"--bindings", &options::bindings},
    {"--ui-script", &options::ui_script},
    {"--input-script", &options::input_script},
    {"--coverage", &options::coverage},
    {"--unknown-log", &options::unknown_log},
    {"--stats", &options::stats},
    {"--screenshot", &options::screenshot},
    {"--video", &options::video},
    {"--audio-dump", &options::audio_dump},
    {"--frame-times", &options::frame_times},
    {"--frame-hashes", &options::frame_hashes},
    {"--snapshots", &options::snapshots},
};

// Frame numbers and counts: 0 and up. The video's end frame may also be -1,
// which reads as 0xFFFFFFFF: no end.
struct number_option {
    const char* name;
    int32_t options::*field;
    bool minus_one;
};

const number_option number_options[] = {
    {"--video-start", &options::video_start, false},
    {"--video-end", &options::video_end, true},
    {"--frames", &options::frames, false},
    {"--auto-start", &options::auto_start, false},
};

}  // namespace

int options_parse(options* o, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Whether a next argument exists to take as a value. The value is taken whatever it looks
        // like, so "--rom --mute" takes "--mute" as the ROM path.
        bool has_value = i + 1 < argc;
        bool matched = false;
        // Parsing ends here at once: earlier options have already been applied, and later ones,
        // even invalid ones, are never looked at.
        if (std::strcmp(arg, "--help") == 0) {
            std::puts(help_text);
            return 0;
        }
        for (const flag_option& f : flag_options) {
            if (std::strcmp(arg, f.name) != 0) continue;
            o->*f.field = true;
            // From here on a failure shows no message box.
            if (f.field == &options::headless) dialogs = 0;
            matched = true;
            break;
        }
        for (const path_option& p : path_options) {
            // Once an earlier table has taken the argument, matched skips every remaining entry;
            // this loop and the number loop do not break.
            if (matched || std::strcmp(arg, p.name) != 0) continue;
            if (!has_value) {
                fatal("Missing value for %s (%s)", arg,
                      p.field == &options::snapshots ? "a folder" : "a file");
                return 2;
            }
            o->*p.field = argv[++i];
            // An explicit --rom counts as the ROM, so a later plain argument is refused, while a
            // second --rom simply overrides the first.
            if (p.field == &options::rom) o->rom_given = true;
            matched = true;
        }
        for (const number_option& n : number_options) {
            if (matched || std::strcmp(arg, n.name) != 0) continue;
            if (!has_value) {
                fatal("Missing value for %s (a whole number)", arg);
                return 2;
            }
            const char* text = argv[++i];
            int32_t value = 0;
            // With minus_one the floor drops to -1, so "--video-end -1" passes while "--frames -1"
            // fails against a floor of 0.
            if (!option_number(text, &value) || value < (n.minus_one ? -1 : 0)) {
                fatal("Invalid value for %s: \"%s\" (a whole number from 0 to 2147483647%s)",
                      n.name, text, n.minus_one ? ", or -1 for no end" : "");
                return 2;
            }
            o->*n.field = value;
            matched = true;
        }
        if (matched) continue;
        // Any unmatched argument that starts with '-', a lone "-" included, is refused rather than
        // taken as a ROM.
        if (arg[0] == '-') {
            fatal("Unknown option: %s", arg);
            return 2;
        }
        if (o->rom_given) {
            fatal("Unexpected argument %s: a ROM was already given (%s)", arg, o->rom);
            return 2;
        }
        o->rom = arg;
        o->rom_given = true;
    }
    // Frames are compared as unsigned: an end of -1 is no end.
    if (static_cast<uint32_t>(o->video_start) >= static_cast<uint32_t>(o->video_end)) {
        // Example: start 0 and end -1 compare as 0 against 0xFFFFFFFF and pass; start 10 and end
        // 10 hold no frame and fail.
        fatal("Invalid video range: --video-start %d is not below --video-end %d",
              o->video_start, o->video_end);
        return 2;
    }
    return -1;
}
