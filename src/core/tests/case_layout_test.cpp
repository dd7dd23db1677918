// Whose case a file is: the first values each layout declares as its own, whose
// marker another layout's file carries, and whether a layout's reading takes a file
// whole. The declarations live as long as the program, so each test names layouts of
// its own.

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <cmath>
#include <limits>

#include "core/case_file.h"
#include "core/joined_words.h"
#include "support/case_layouts.h"

using namespace molvane;

TEST(CaseLayouts, ARangeTakesItsEndsAndNothingBeyond) {
    DeclareCaseLayout(QStringLiteral("qra"), {{{1996, 2003}, {2011, 2011}}, {}});
    DeclareCaseLayout(QStringLiteral("qrb"), {{}, test::NumbersRead(3)});
    const struct {
        double marker;
        bool taken;
    } cases[] = {
        {1996, true},
        {2003, true},
        {2000.5, true},
        {2011, true},
        {std::nextafter(1996.0, 0.0), false},
        {std::nextafter(2003.0, 3000.0), false},
        {2010.999, false},
        {std::nextafter(2011.0, 3000.0), false},
        {-std::numeric_limits<double>::max(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(DeclaredLayoutTakes(QStringLiteral("QRA"), c.marker), c.taken) << c.marker;
    // A layout that declares no markers, or none at all, says nothing of any value.
    EXPECT_FALSE(DeclaredLayoutTakes(QStringLiteral("qrb"), 2000).has_value());
    EXPECT_FALSE(DeclaredLayoutTakes(QStringLiteral("qrz"), 2000).has_value());
    // Data in the first place: every value is one.
    DeclareCaseLayout(QStringLiteral("qrc"), {{AnyFirstValue}, {}});
    for (double v : {-1e300, -99.9999, 0.0, 2005.0, 1e300})
        EXPECT_EQ(DeclaredLayoutTakes(QStringLiteral("qrc"), v), true) << v;
}

TEST(CaseLayouts, TheLayoutsWritingAMarkerAreThoseDeclaringItAlone) {
    DeclareCaseLayout(QStringLiteral("qwa"), {{{2311, 2311}}, {}});
    DeclareCaseLayout(QStringLiteral("qwb"), {{{2300, 2400}}, {}});  // a range tells nothing
    DeclareCaseLayout(QStringLiteral("qwc"), {{{2311, 2311}, AnyFirstValue}, {}});
    DeclareCaseLayout(QStringLiteral("qwd"), {{{2312, 2312}}, {}});
    DeclareCaseLayout(QStringLiteral("qwe"), {{{2000, 2000}}, {}});
    DeclareCaseLayout(QStringLiteral("QWA"), {{{2399, 2399}}, {}});  // a second declaration is ignored
    EXPECT_EQ(LayoutsWriting(2311, QString()), QStringList({"qwa", "qwc"}));
    EXPECT_EQ(LayoutsWriting(2311, QStringLiteral("QWA")), QStringList({"qwc"}));
    EXPECT_EQ(LayoutsWriting(2311, QStringLiteral("qwc")), QStringList({"qwa"}));
    EXPECT_EQ(LayoutsWriting(2312, QString()), QStringList({"qwd"}));
    EXPECT_TRUE(LayoutsWriting(2399, QString()).isEmpty());
    EXPECT_TRUE(LayoutsWriting(2310.9999, QString()).isEmpty());
    // The marker most layouts write tells nothing, whoever declares it.
    EXPECT_TRUE(LayoutsWriting(DefaultFormatMarker, QString()).isEmpty());
}

// What a layout's reading makes of a file: whole, cut short where the layout takes no
// shorter file, longer, stopped at a value it cannot take, or refused by the reading.
TEST(CaseLayouts, TheReadingTellsAWholeCase) {
    DeclareCaseLayout(QStringLiteral("qfa"), {{}, test::NumbersRead(4)});
    DeclareCaseLayout(QStringLiteral("qfb"), {{}, test::NumbersRead(4, ShorterFiles::Taken)});
    DeclareCaseLayout(QStringLiteral("qfc"), {{}, [](CaseReader& r) {
                                                  r.passOverUnreadable();
                                                  return test::NumbersRead(4)(r);
                                              }});
    DeclareCaseLayout(QStringLiteral("qfd"), {{}, [](CaseReader& r) {
                                                  double marker = 0, count = 0;
                                                  r.read(marker);
                                                  r.read(count);
                                                  return count < 1 ? QStringLiteral("counts nothing") : QString();
                                              }});
    const struct {
        const char* ext;
        const char* file;
        CaseFit::Kind kind;
        bool shortened;
        int taken;
    } cases[] = {
        {"qfa", " 2000 \r\n 1 \r\n 2 \r\n 3 \r\n", CaseFit::Whole, false, 4},
        {"qfa", "2000,1,2,3", CaseFit::Whole, false, 4},
        {"qfa", " 2000 \r\n 1 \r\n 2 \r\n", CaseFit::EndsEarly, false, 3},
        {"qfb", " 2000 \r\n 1 \r\n 2 \r\n", CaseFit::Whole, true, 3},
        {"qfa", " 2000 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n", CaseFit::HoldsMore, false, 4},
        {"qfb", " 2000 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n", CaseFit::HoldsMore, false, 4},
        // A reading that stops at a text leaves the rest; one where it ends the file
        // is a case cut short, which only a layout taking shorter files takes, as a
        // shorter form; one that reads on past the text reads it wholly.
        {"qfa", " 2000 \r\n 1 \r\n True \r\n 3 \r\n", CaseFit::Unreadable, false, 2},
        {"qfa", " 2000 \r\n 1 \r\n 2 \r\n False \r\n", CaseFit::Unreadable, false, 3},
        {"qfb", " 2000 \r\n 1 \r\n 2 \r\n False \r\n", CaseFit::Whole, true, 3},
        {"qfc", " 2000 \r\n 1 \r\n 2 \r\n False \r\n", CaseFit::Whole, false, 3},
        {"qfd", " 2000 \r\n 0 \r\n", CaseFit::NotItsCase, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ext) + ": " + c.file);
        const CaseFit fit = FitOfCase(QString::fromLatin1(c.ext), CaseReader(QByteArray(c.file)));
        EXPECT_TRUE(fit.checked);
        EXPECT_EQ(fit.kind, c.kind);
        EXPECT_EQ(fit.shortened, c.shortened);
        EXPECT_EQ(fit.valuesTaken, c.taken);
    }
    EXPECT_EQ(FitOfCase(QStringLiteral("qfd"), CaseReader(QByteArray(" 2000 \r\n 0 \r\n"))).reason,
              QStringLiteral("counts nothing"));
    // A layout that declared no reading checks nothing.
    EXPECT_FALSE(FitOfCase(QStringLiteral("qfz"), CaseReader(QByteArray(" 2000 \r\n"))).checked);
}

TEST(JoinedInWords, JoinsAsASentenceDoes) {
    const struct {
        QStringList items;
        JoinedBy by;
        const char* said;
    } cases[] = {
        {{}, JoinedBy::And, ""},
        {{"a"}, JoinedBy::And, "a"},
        {{"a", "b"}, JoinedBy::And, "a and b"},
        {{"a", "b", "c"}, JoinedBy::And, "a, b and c"},
        {{"a", "b", "c"}, JoinedBy::Or, "a, b or c"},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinedInWords(c.items, c.by), QString::fromLatin1(c.said));
}
