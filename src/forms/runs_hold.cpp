/*
 * Counts standing holds; the first stamps its start, the last its end.
 */
#include "forms/runs_hold.h"

#include "platform/process.h"

namespace molvane {

RunsHold::RunsHold() {
    if (holds_++ == 0) since_ = HighResSeconds();
}

RunsHold::~RunsHold() {
    if (--holds_ == 0) released_ = HighResSeconds();
}

}  // namespace molvane
