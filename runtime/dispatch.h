// The dispatcher: interrupt return, generated code, or the interpreter.
#pragma once

#include "machine.h"

void dispatch(machine* m);
