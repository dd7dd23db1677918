#pragma once
// The classic key codes window handlers dispatch on (13 Enter, 38 Up, 112 F1, ...),
// and the shift mask (1 Shift, 2 Ctrl, 4 Alt).

#include <Qt>

namespace molvane {

namespace key {
inline constexpr int Back = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18, Escape = 27;
inline constexpr int Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
inline constexpr int F1 = 112, F9 = 120, F10 = 121, F12 = 123;
}  // namespace key

namespace shiftmask {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

// The classic code of a Qt key, 0 for a key that has none.
int ClassicKeyCode(int qtKey);
// The shift mask of Qt modifiers.
int ClassicShift(Qt::KeyboardModifiers modifiers);

// Whether a Qt key is Tab or Shift+Tab (Backtab), which walk the inputs.
inline bool IsTabKey(int qtKey) { return qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab; }

}  // namespace molvane
