/*
 * Reads the two review scripts and writes the review outputs. A script_reader wraps the FILE with
 * a line count; read_unsigned and read_word each pull a single field, and the two script readers
 * loop over them, stopping at the first bad field and filling script_fault through script_failed.
 * During a run, menu_script_take hands out menu entries in file order as their frames arrive,
 * while input_script_mask ORs together every event that is active at a frame. The review_stream
 * functions write to files held open for the run and report the first failure only once;
 * frame_hash and capture read a 240 by 160 framebuffer of 32-bit pixels.
 */
#include "review.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

const char frame_times_header[] =
    "frame,interval_ms,work_ms,host_guest_ms,present_ms,capture_ms,audio_ms,pace_ms,"
    "audio_underruns,audio_underruns_delta,audio_backpressure_ms\n";

namespace {

// A small reader with the field rules of the formatted-input "%u", "%x" and
// "%Ns" conversions (white space, line ends included, skipped before each
// field), stricter about numbers: a negative one, which the conversion would
// wrap to a huge value, and one too large for 32 bits, which it would leave
// undefined, are refused. It counts lines so that a fault can be placed.
enum field_result { field_ok, field_mismatch, field_end, field_negative, field_too_large };

struct script_reader {
    FILE* f;
    uint32_t line;
};

// Consumes and returns the first non-blank character, or EOF; callers push it back themselves.
// Each line feed passed over bumps the count, so line names the line where the next field starts.
int skip_blanks(script_reader* r) {
    int c;
    do {
        c = std::fgetc(r->f);
        if (c == '\n') r->line += 1;
    } while (c == ' ' || (c >= '\t' && c <= '\r'));
    return c;
}

int digit_value(int c, unsigned base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    // Example: 'a' in base 10 gives 10, which is not below 10, so -1.
    return v >= 0 && static_cast<unsigned>(v) < base ? v : -1;
}

field_result read_unsigned(script_reader* r, unsigned base, uint32_t* out) {
    FILE* f = r->f;
    int c = skip_blanks(r);
    if (c == EOF) return field_end;
    bool negative = false;
    // The sign is consumed, but only a negative nonzero value is refused, so "-0" reads as 0.
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = std::fgetc(f);
    }
    bool digits = false;
    // In base 16 a leading "0x" or "0X" is allowed. The 0 already counts as a digit, so a bare
    // "0", or "0z", still reads as 0 and leaves the rest for the next field.
    if (base == 16 && c == '0') {
        digits = true;
        c = std::fgetc(f);
        if (c == 'x' || c == 'X') {
            int next = std::fgetc(f);
            if (digit_value(next, 16) < 0) {
                // "0x" without a hex digit reads as 0, as the conversion does.
                if (next != EOF) std::ungetc(next, f);
                *out = 0;
                return field_ok;
            }
            c = next;
        }
    }
    uint64_t value = 0;
    int d;
    while ((d = digit_value(c, base)) >= 0) {
        digits = true;
        value = value * base + static_cast<unsigned>(d);
        // Saturating at 2^32 keeps the 64-bit product from overflowing over any length of digits
        // while still marking the field as too large.
        if (value > 0xffffffffull) value = 0x100000000ull;  // too large, and stays so
        c = std::fgetc(f);
    }
    // The character that ended the number goes back to the stream, so the next field starts with
    // it.
    if (c != EOF) std::ungetc(c, f);
    if (!digits) return field_mismatch;
    // Negative is checked before too large, so "-99999999999" is reported as negative.
    if (negative && value != 0) return field_negative;
    if (value > 0xffffffffull) return field_too_large;
    *out = static_cast<uint32_t>(value);
    return field_ok;
}

// Reads a word of at most `width` characters into `out`; *longer is set when
// the word goes on beyond that (the rest is left unread).
field_result read_word(script_reader* r, char* out, size_t width, bool* longer) {
    int c = skip_blanks(r);
    *longer = false;
    if (c == EOF) return field_end;
    size_t n = 0;
    while (c != EOF && !(c == ' ' || (c >= '\t' && c <= '\r'))) {
        // When width is reached, the character at hand is pushed back unread. out must hold width
        // + 1 bytes for the terminator.
        if (n == width) {
            *longer = true;
            break;
        }
        out[n++] = static_cast<char>(c);
        c = std::fgetc(r->f);
    }
    if (c != EOF) std::ungetc(c, r->f);
    out[n] = '\0';
    return field_ok;
}

bool script_failed(script_fault* fault, uint32_t line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Always returns false so that a reader can fail in one return statement; with a null fault
// nothing is recorded. vsnprintf cuts what to 95 characters and its terminator.
bool script_failed(script_fault* fault, uint32_t line, const char* format, ...) {
    if (!fault) return false;
    fault->line = line;
    va_list args;
    va_start(args, format);
    std::vsnprintf(fault->what, sizeof fault->what, format, args);
    va_end(args);
    return false;
}

// A number field that did not read: why, in words.
bool field_failed(script_fault* fault, uint32_t line, field_result r, const char* field) {
    switch (r) {
    case field_end:
        return script_failed(fault, line, "%s missing at the end of the file", field);
    case field_negative:
        return script_failed(fault, line, "%s is negative", field);
    case field_too_large:
        return script_failed(fault, line, "%s is too large", field);
    default:
        return script_failed(fault, line, "%s is not a number", field);
    }
}

// Editors may start a UTF-8 file with a byte-order mark: it is skipped. False
// when the file starts with only part of one, which no script can begin with.
bool skip_byte_order_mark(FILE* f) {
    int c = std::fgetc(f);
    if (c != 0xEF) {
        if (c != EOF) std::ungetc(c, f);
        return true;
    }
    return std::fgetc(f) == 0xBB && std::fgetc(f) == 0xBF;
}

const char* const menu_words[] = {"pause",  "resume", "fullscreen", "screenshot", "up",
                                  "down",   "accept", "cancel",     "quit"};

}  // namespace

bool menu_script_word(const char* word) {
    for (const char* w : menu_words)
        if (std::strcmp(word, w) == 0) return true;
    return false;
}

bool menu_script_read(menu_script* s, FILE* f, script_fault* fault) {
    // Count restarts at zero, so after a failure the entries before the bad one stay in place and
    // count covers them.
    s->count = 0;
    s->next = 0;
    script_reader r{f, 1};
    if (!skip_byte_order_mark(f)) return field_failed(fault, 1, field_mismatch, "frame");
    for (;;) {
        menu_entry e;
        field_result got = read_unsigned(&r, 10, &e.frame);
        // Taken right after the frame is read, so faults in the entry point at the line where it
        // began. The unknown-action fault uses r.line instead, where the word was read.
        const uint32_t line = r.line;
        if (got == field_end) return true;
        if (got != field_ok) return field_failed(fault, line, got, "frame");
        bool longer = false;
        // sizeof e.word - 1 leaves room for the terminator: words of up to 31 characters are read,
        // and a longer one is cut and shown with "..." in the fault.
        if (read_word(&r, e.word, sizeof e.word - 1, &longer) != field_ok)
            return script_failed(fault, line, "frame %u has no action", e.frame);
        if (longer || !menu_script_word(e.word))
            return script_failed(fault, r.line, "unknown action \"%s%s\"", e.word,
                                 longer ? "..." : "");
        // Checked only after a complete, valid entry, so a file of exactly 256 entries reads and
        // the 257th fails.
        if (s->count >= menu_script_max)
            return script_failed(fault, line, "more than %u entries", menu_script_max);
        s->entries[s->count++] = e;
    }
}

bool input_script_read(input_script* s, FILE* f, script_fault* fault) {
    s->count = 0;
    script_reader r{f, 1};
    if (!skip_byte_order_mark(f)) return field_failed(fault, 1, field_mismatch, "first frame");
    for (;;) {
        input_event e;
        field_result got = read_unsigned(&r, 10, &e.first);
        const uint32_t line = r.line;
        if (got == field_end) return true;
        if (got != field_ok) return field_failed(fault, line, got, "first frame");
        got = read_unsigned(&r, 10, &e.end);
        // A field missing at the end of the file is placed on the entry's line; any other fault
        // goes on the line where that field was read.
        if (got != field_ok) return field_failed(fault, got == field_end ? line : r.line, got,
                                                 "end frame");
        got = read_unsigned(&r, 16, &e.mask);
        if (got != field_ok) return field_failed(fault, got == field_end ? line : r.line, got,
                                                 "key mask");
        // Example: "100 100 1" holds for no frame and is refused; "100 101 1" holds for frame 100
        // only.
        if (e.first >= e.end)
            return script_failed(fault, line, "first frame %u is not below end frame %u",
                                 e.first, e.end);
        // Only the low ten bits may be set.
        if (e.mask > 0x3ff)
            return script_failed(fault, r.line, "key mask %x is above 3ff", e.mask);
        if (s->count >= input_script_max)
            return script_failed(fault, line, "more than %u events", input_script_max);
        s->events[s->count++] = e;
    }
}

const menu_entry* menu_script_take(menu_script* s, uint32_t frames) {
    // One entry per call, in file order. An entry whose frame has passed is still due on a later
    // call, and an entry listed after a later frame waits behind it.
    if (s->next >= s->count || frames < s->entries[s->next].frame) return nullptr;
    return &s->entries[s->next++];
}

uint32_t input_script_mask(const input_script* s, uint32_t frames) {
    uint32_t mask = 0;
    // Every event is scanned on each call, so overlapping events combine their masks.
    for (uint32_t i = 0; i < s->count; ++i)
        if (s->events[i].first <= frames && frames < s->events[i].end) mask |= s->events[i].mask;
    return mask;
}

bool review_open(review_stream* s, const char* path) {
    s->path = path;
    s->failed = false;
    // Binary mode writes the bytes unchanged. A failed open leaves file null, which makes every
    // later write and close do nothing.
    s->file = std::fopen(path, "wb");
    return s->file != nullptr;
}

namespace {

void review_failed(review_stream* s) {
    // Only the first failure prints; errno still holds the cause from the call that just failed.
    if (s->failed) return;
    s->failed = true;
    std::fprintf(stderr, "Capture output %s: %s\n", s->path, std::strerror(errno));
}

}  // namespace

void review_write(review_stream* s, const void* data, size_t bytes) {
    if (!s->file || bytes == 0) return;
    if (std::fwrite(data, 1, bytes, s->file) != bytes) review_failed(s);
}

void review_printf(review_stream* s, const char* format, ...) {
    if (!s->file) return;
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(s->file, format, args);
    va_end(args);
    if (n < 0) review_failed(s);
}

void review_close(review_stream* s) {
    if (!s->file) return;
    // fclose flushes buffered data, so a late write failure shows up here; file is cleared either
    // way, so a second close does nothing.
    if (std::fclose(s->file) != 0) review_failed(s);
    s->file = nullptr;
}

uint32_t frame_hash(const uint32_t* framebuffer) {
    uint32_t h = 0x811c9dc5u;
    // Reads exactly 240 * 160 pixels, so framebuffer must hold at least that many.
    for (uint32_t i = 0; i < 240 * 160; ++i) h = (h ^ framebuffer[i]) * 16777619u;
    return h;
}

bool capture(const machine* m, const char* path) {
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::perror(path);
        return false;
    }
    // 115200 bytes kept off the stack and shared by every call.
    static uint8_t rgb[240 * 160 * 3];
    for (uint32_t i = 0; i < 240 * 160; ++i) {
        uint32_t p = m->framebuffer[i];
        // Bits 16 to 23, 8 to 15 and 0 to 7 of each pixel become the red, green and blue bytes;
        // the top byte is dropped.
        rgb[3 * i] = static_cast<uint8_t>(p >> 16);
        rgb[3 * i + 1] = static_cast<uint8_t>(p >> 8);
        rgb[3 * i + 2] = static_cast<uint8_t>(p);
    }
    bool ok = std::fputs("P6\n240 160\n255\n", f) >= 0;
    // The pixels are written even if the header failed; ok keeps both results.
    ok = std::fwrite(rgb, 1, sizeof rgb, f) == sizeof rgb && ok;
    // errno is saved before fclose can change it, so a write failure reports its own cause; when
    // only fclose failed, its errno is reported.
    int e = errno;
    if (std::fclose(f) != 0 || !ok) {
        errno = ok ? errno : e;
        std::fprintf(stderr, "%s: %s\n", path, std::strerror(errno));
        return false;
    }
    return true;
}
