#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane {}  // namespace molvane
