/*
 * Checks the PDOF case file format from both sides: one test writes a case, inspects the raw text
 * and reads it back, the other feeds hand-written texts to the reader. Both go through Read, which
 * starts a new CaseReader on the given text. The status tells a complete case from one cut short
 * and from text that is no case at all.
 */
#include "momentum/pdof/pdof_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"
#include "momentum/pdof/pdof_model.h"

namespace molvane::pdof {
namespace {

PdofRead Read(const QString& text) {
    CaseReader r(text);
    return ReadPdofFile(r);
}

TEST(PdofFileTest, RoundTripKeepsTheOffsetFractionBlanksAndOptions) {
    PdofFile f;
    // The first line of the file carries the offset added to 2000: 2000 + (-12.5) is written as
    // 1987.5, so the fraction has to survive.
    f.offset = -12.5;
    f.values[A1] = 180;
    f.values[A2] = 40;
    f.values[V1] = 44;
    f.values[W1] = 3000;
    f.cgTrack = {false, true, false};
    CaseWriter w;
    WritePdofFile(w, f);
    // Written lines end in CRLF, while the texts in the next test use a bare line feed; the reader
    // must take both.
    const QStringList lines = w.content().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0].trimmed(), "1987.5");
    EXPECT_EQ(lines[3].indexOf(QStringLiteral("-99.9999")), 14);  // A3 blank in the second zone
    EXPECT_EQ(lines.size(), 17);
    const PdofRead r = Read(w.content());
    ASSERT_EQ(r.status, PdofReadStatus::Complete);
    EXPECT_DOUBLE_EQ(r.file.offset, -12.5);
    // Inputs never assigned above are compared too, so a blank must come back as a blank and not
    // as a number.
    EXPECT_EQ(r.file.values, f.values);
    EXPECT_EQ(r.file.cgTrack, f.cgTrack);
    EXPECT_TRUE(r.file.omni);
}

TEST(PdofFileTest, HandOverLayoutsAndDamagedFiles) {
    struct Case {
        const char* name;
        const char* text;
        PdofReadStatus status;
    } cases[] = {
        // The crush window: one item a line, "true" in lower case, two blanks after.
        {"crush", "2000\nFalse\ntrue\n180\n30\n3000\n44\n30\n270\n60\n4000\n29.3\n25\n-99.9999\n-99.9999\n",
         PdofReadStatus::Complete},
        // The vector window ends right after the ten values.
        {"vector", "2000\nFalse\nTrue\n0\n30\n3000\n44\n30\n90\n60\n4000\n29.3\n25\n", PdofReadStatus::Complete},
        {"short", "2000\nFalse\nTrue\n180\n30\n", PdofReadStatus::Short},
        {"letters", "2000\nFalse\nTrue\n180\nabc\n3000\n44\n30\n270\n60\n4000\n29.3\n25\n", PdofReadStatus::Short},
        {"no marker", "hello\n", PdofReadStatus::NotACase},
        {"marker too large", "1e308\nFalse\nTrue\n", PdofReadStatus::NotACase},
        {"empty", "", PdofReadStatus::NotACase},
    };
    // Once the marker is accepted, a missing or non-numeric value gives Short; NotACase is for a
    // first line that cannot be a marker.
    for (const Case& c : cases) EXPECT_EQ(Read(QString::fromLatin1(c.text)).status, c.status) << c.name;
    // Index 0 must stay the crush entry. Its sixth value, 270, is A2: the first vehicle's five
    // values come before the second's.
    const PdofRead crush = Read(QString::fromLatin1(cases[0].text));
    EXPECT_TRUE(crush.file.omni);
    EXPECT_FALSE(crush.file.lite);
    EXPECT_EQ(crush.file.values[A2], 270);
    // The text ends before the option lines, which leaves all three options off.
    EXPECT_EQ(crush.file.cgTrack, (std::array<bool, 3>{}));
    // Only "True" exactly selects a CG-track option.
    const PdofRead lower =
        Read(QStringLiteral("2000\nFalse\nTrue\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"
                            "False\nFalse\nFalse\nFalse\nFalse\nFalse\nFalse\nFalse\ntrue\nTrue\nFalse\n"));
    // The last three lines are the options: "true" leaves the first off, "True" sets the second.
    EXPECT_EQ(lower.file.cgTrack, (std::array<bool, 3>{false, true, false}));
}

}  // namespace
}  // namespace molvane::pdof
