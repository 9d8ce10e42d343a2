// Start-up failure reports.
#pragma once

#include <cstdint>

// Set when fatal also shows its message in a message box.
extern uint8_t dialogs;
// Set when no console could be found; stderr then goes to "last-run.log".
extern uint8_t no_console;

// Writes the message and a newline to stderr and, with `dialogs`, shows it in
// an error message box. The caller ends the program.
void fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));
