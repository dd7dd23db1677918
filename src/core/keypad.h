#pragma once
// The character a number-pad button types into the input being edited.

#include <QtCore/QString>

namespace molvane {

// Buttons of the on-screen number pad, by index.
namespace keypad {
inline constexpr int Plus = 10, Minus = 11, Point = 12, Clear = 13, Up = 14, Enter = 15;
inline constexpr int Count = 16;
}  // namespace keypad

// The caption of pad button `index` ("0".."9", "+", "-", ".", "C", "^", "<"); empty
// for an index outside the pad.
QString KeypadCaption(int index);

// Sets `out` to what button `index` types: 0 to 9 the digit, 10 "+", 11 "-", 12 ".",
// 13 the empty text. Any other index (the "^" and "<" buttons, or one outside the
// pad) leaves `out` as it was. Returns whether `out` was set.
bool KeypadChar(int index, QString& out);

}  // namespace molvane
