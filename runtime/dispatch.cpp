#include "dispatch.h"

void dispatch(machine*) {}
