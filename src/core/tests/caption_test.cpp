/*
 * Runs one table of captions through CaptionBaseLength and SetCaptionFileName: the base ends where
 * the first three blanks in a row begin, and the file name replaces all that follows them.
 */
#include "core/caption.h"

#include <gtest/gtest.h>

using namespace molvane;

TEST(Caption, ReplacesWhatFollowsTheFirstThreeBlanks) {
    const struct {
        const char* caption;
        const char* file;
        int base;
        const char* result;
    } cases[] = {
        {"Time Distance Deceleration   /home/ann/old.tdd", "/home/ann/new.tdd", 26,
         "Time Distance Deceleration   /home/ann/new.tdd"},
        {"Time Distance Deceleration", "LastFile.tdd", 27, "Time Distance Deceleration   LastFile.tdd"},
        {"   /old/path.tdd", "/new.tdd", 0, "   /new.tdd"},
        {"Two  blanks only", "x.tdd", 17, "Two  blanks only   x.tdd"},
        {"Base     five blanks", "y.tdd", 4, "Base   y.tdd"},
        {"", "z.tdd", 1, "   z.tdd"},
    };
    for (const auto& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        // With no three blanks in a row the base is one more than the caption's length: 26
        // characters give 27, an empty caption 1.
        EXPECT_EQ(CaptionBaseLength(caption), c.base) << c.caption;
        EXPECT_EQ(SetCaptionFileName(caption, QString::fromUtf8(c.file)).toStdString(), c.result) << c.caption;
    }
}
