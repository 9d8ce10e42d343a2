// Interrupt request evaluation and entry.
#pragma once

#include "machine.h"

void irq_check(machine* m);
