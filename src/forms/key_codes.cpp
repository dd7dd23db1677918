#include "forms/key_codes.h"

namespace molvane {

namespace {

struct KeyMap {
    int qt;
    int code;
};

constexpr KeyMap kKeys[] = {
    {Qt::Key_Backspace, key::Back},  {Qt::Key_Tab, key::Tab},       {Qt::Key_Backtab, key::Tab},
    {Qt::Key_Return, key::Enter},    {Qt::Key_Enter, key::Enter},   {Qt::Key_Shift, key::Shift},
    {Qt::Key_Control, key::Control}, {Qt::Key_Alt, key::Alt},       {Qt::Key_Escape, key::Escape},
    {Qt::Key_Space, key::Space},     {Qt::Key_PageUp, key::PageUp}, {Qt::Key_PageDown, key::PageDown},
    {Qt::Key_End, key::End},         {Qt::Key_Home, key::Home},     {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},           {Qt::Key_Right, key::Right},   {Qt::Key_Down, key::Down},
    {Qt::Key_Insert, key::Insert},   {Qt::Key_Delete, key::Delete},
};

}  // namespace

int ClassicKeyCode(int qtKey) {
    for (const KeyMap& m : kKeys)
        if (m.qt == qtKey) return m.code;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::F1 + (qtKey - Qt::Key_F1);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;  // same codes, 48-57
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // same codes, 65-90
    return 0;
}

int ClassicShift(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= shiftmask::Shift;
    if (modifiers & Qt::ControlModifier) mask |= shiftmask::Ctrl;
    if (modifiers & Qt::AltModifier) mask |= shiftmask::Alt;
    return mask;
}

}  // namespace molvane
