#include "irq.h"

void irq_check(machine*) {}
