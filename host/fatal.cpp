/*
 * Reports start-up failures on stderr and, when `dialogs` is set, also in an error message box
 * with the same text.
 */
#include "fatal.h"

#include <cstdarg>
#include <cstdio>

#include <SDL.h>

uint8_t dialogs = 0;
uint8_t no_console = 0;

void fatal(const char* format, ...) {
    char message[1024];
    va_list args;
    va_start(args, format);
    // A message longer than 1023 bytes is cut to fit; stderr and the box then show the same
    // shortened text.
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", message);
    if (dialogs) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "NURV", message, nullptr);
}
