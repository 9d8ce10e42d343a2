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
// field), without their undefined behaviour on numbers too large to hold: a
// magnitude beyond 32 bits saturates at 0xFFFFFFFF.
enum field_result { field_ok, field_mismatch, field_end };

int skip_blanks(FILE* f) {
    int c;
    do c = std::fgetc(f);
    while (c == ' ' || (c >= '\t' && c <= '\r'));
    return c;
}

int digit_value(int c, unsigned base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v >= 0 && static_cast<unsigned>(v) < base ? v : -1;
}

field_result read_unsigned(FILE* f, unsigned base, uint32_t* out) {
    int c = skip_blanks(f);
    if (c == EOF) return field_end;
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = std::fgetc(f);
    }
    bool digits = false;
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
        if (value > 0xffffffffull) value = 0x100000000ull;  // saturated
        c = std::fgetc(f);
    }
    if (c != EOF) std::ungetc(c, f);
    if (!digits) return field_mismatch;
    if (value > 0xffffffffull)
        *out = 0xffffffffu;
    else
        *out = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return field_ok;
}

field_result read_word(FILE* f, char* out, size_t width) {
    int c = skip_blanks(f);
    if (c == EOF) return field_end;
    size_t n = 0;
    while (c != EOF && !(c == ' ' || (c >= '\t' && c <= '\r'))) {
        out[n++] = static_cast<char>(c);
        if (n == width) break;
        c = std::fgetc(f);
    }
    if (n < width && c != EOF) std::ungetc(c, f);
    out[n] = '\0';
    return field_ok;
}

}  // namespace

void menu_script_read(menu_script* s, FILE* f) {
    s->count = 0;
    s->next = 0;
    while (s->count < menu_script_max) {
        menu_entry& e = s->entries[s->count];
        if (read_unsigned(f, 10, &e.frame) != field_ok) return;
        if (read_word(f, e.word, sizeof e.word - 1) != field_ok) return;
        s->count += 1;
    }
}

bool input_script_read(input_script* s, FILE* f) {
    s->count = 0;
    for (;;) {
        input_event e;
        field_result r = read_unsigned(f, 10, &e.first);
        if (r == field_end) return true;
        if (r != field_ok) return false;
        if (read_unsigned(f, 10, &e.end) != field_ok) return false;
        if (read_unsigned(f, 16, &e.mask) != field_ok) return false;
        if (e.first >= e.end || e.mask > 0x3ff || s->count >= input_script_max) return false;
        s->events[s->count++] = e;
    }
}

const menu_entry* menu_script_take(menu_script* s, uint32_t frames) {
    if (s->next >= s->count || frames < s->entries[s->next].frame) return nullptr;
    return &s->entries[s->next++];
}

uint32_t input_script_mask(const input_script* s, uint32_t frames) {
    uint32_t mask = 0;
    for (uint32_t i = 0; i < s->count; ++i)
        if (s->events[i].first <= frames && frames < s->events[i].end) mask |= s->events[i].mask;
    return mask;
}

bool review_open(review_stream* s, const char* path) {
    s->path = path;
    s->failed = false;
    s->file = std::fopen(path, "wb");
    return s->file != nullptr;
}

namespace {

void review_failed(review_stream* s) {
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
    if (std::fclose(s->file) != 0) review_failed(s);
    s->file = nullptr;
}

uint32_t frame_hash(const uint32_t* framebuffer) {
    uint32_t h = 0x811c9dc5u;
    for (uint32_t i = 0; i < 240 * 160; ++i) h = (h ^ framebuffer[i]) * 16777619u;
    return h;
}

void capture(const machine* m, const char* path) {
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::perror(path);
        return;
    }
    static uint8_t rgb[240 * 160 * 3];
    for (uint32_t i = 0; i < 240 * 160; ++i) {
        uint32_t p = m->framebuffer[i];
        rgb[3 * i] = static_cast<uint8_t>(p >> 16);
        rgb[3 * i + 1] = static_cast<uint8_t>(p >> 8);
        rgb[3 * i + 2] = static_cast<uint8_t>(p);
    }
    bool ok = std::fputs("P6\n240 160\n255\n", f) >= 0;
    ok = std::fwrite(rgb, 1, sizeof rgb, f) == sizeof rgb && ok;
    int e = errno;
    if (std::fclose(f) != 0 || !ok) {
        errno = ok ? errno : e;
        std::fprintf(stderr, "%s: %s\n", path, std::strerror(errno));
    }
}
