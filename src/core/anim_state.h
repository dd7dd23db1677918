#pragma once
// The state of an animated graph (the window in front's), apart from the program
// context so an animation's header does not bring the whole context with it.

#include <cstdint>

namespace molvane {

enum class AnimState : std::int16_t { Running = 0, Paused = 1, Finished = 3 };

}  // namespace molvane
