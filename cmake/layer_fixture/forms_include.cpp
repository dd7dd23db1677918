// A model that includes the window toolkit.
#include "forms/form.h"
