#pragma once
// Freehand marking is part of the window toolkit now; this name stays so code that
// still includes it from here builds unchanged.
#include "forms/freehand_marking.h"
