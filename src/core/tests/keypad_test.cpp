/*
 * Pins the keypad's index numbering through its two lookups: one writes a button's character into
 * the caller's string and reports whether it did, the other gives the button's caption.
 */
#include "core/keypad.h"

#include <gtest/gtest.h>

namespace molvane {

TEST(Keypad, EveryButtonTypesItsCharacterOrLeavesTheOutput) {
    struct Case {
        int index;
        bool sets;
        const char* out;
    };
    // Button 13 reports true with an empty string, so it clears the output; 14, 15 and the indexes
    // outside the pad report false and must leave "keep" standing.
    const Case cases[] = {{0, true, "0"},      {7, true, "7"},      {9, true, "9"},     {10, true, "+"},
                          {11, true, "-"},     {12, true, "."},     {13, true, ""},     {14, false, "keep"},
                          {15, false, "keep"}, {-1, false, "keep"}, {16, false, "keep"}};
    for (const Case& c : cases) {
        QString out = QStringLiteral("keep");
        EXPECT_EQ(KeypadChar(c.index, out), c.sets) << c.index;
        EXPECT_EQ(out, QString::fromLatin1(c.out)) << c.index;
    }
}

TEST(Keypad, Captions) {
    EXPECT_EQ(KeypadCaption(12), ".");
    EXPECT_EQ(KeypadCaption(13), "C");
    EXPECT_EQ(KeypadCaption(14), "^");
    EXPECT_EQ(KeypadCaption(15), "<");
    EXPECT_EQ(KeypadCaption(16), "");
}

}  // namespace molvane
