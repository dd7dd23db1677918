// A model that includes the platform layer.
#include "platform/process.h"
