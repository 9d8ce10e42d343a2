#include "tick.h"

bool tick(machine*) { return false; }
