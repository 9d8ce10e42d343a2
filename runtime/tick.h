// The timing step every guest instruction passes before it executes.
#pragma once

#include "machine.h"

bool tick(machine* m);
