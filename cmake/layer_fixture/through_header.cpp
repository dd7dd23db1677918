// A model that reaches a widget through another header.
#include "window_part.h"
