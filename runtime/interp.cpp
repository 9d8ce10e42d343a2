#include "interp.h"

void fallback(machine*) {}
