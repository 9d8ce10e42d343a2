// The one-instruction interpreter.
#pragma once

#include "machine.h"

void fallback(machine* m);
