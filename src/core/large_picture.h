#pragma once
// The large graph picture the drawings and their controls were laid out on, in twips;
// a drawing or a control scales from it to the picture it is given.

namespace molvane {

inline constexpr double LargePictureWidth = 11715, LargePictureHeight = 7515;

}  // namespace molvane
