/*
 * Maps a pad button's index to its caption and, separately, to the text it types; both functions
 * check the index themselves.
 */
#include "core/keypad.h"

namespace molvane {

QString KeypadCaption(int index) {
    // The position is the button index, so the order must follow the keypad constants: "+" stands
    // at 10, which is keypad::Plus.
    static const char* const kCaptions[keypad::Count] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                         "8", "9", "+", "-", ".", "C", "^", "<"};
    if (index < 0 || index >= keypad::Count) return {};
    return QString::fromLatin1(kCaptions[index]);
}

bool KeypadChar(int index, QString& out) {
    if (index >= 0 && index <= 9) {
        out = QString(QChar(u'0' + index));
        return true;
    }
    switch (index) {
        case keypad::Plus:
            out = QStringLiteral("+");
            return true;
        case keypad::Minus:
            out = QStringLiteral("-");
            return true;
        case keypad::Point:
            out = QStringLiteral(".");
            return true;
        case keypad::Clear:
            // Clear succeeds with an empty text, so callers must tell it from an untyped button by
            // the return value.
            out.clear();
            return true;
        default:
            return false;
    }
}

}  // namespace molvane
