/*
 * Checks the path and title made from a deck's file name, then loads decks from real files. A full
 * case is saved as a project deck and read into a new case, which must come back with the same
 * subtitle and wheel tables. The loaded case is then offered names that cannot be read as decks;
 * each gets its own status, and the card values must stay as they were.
 */
#include "smac/deck/deck_files.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include "smac/deck/deck_writer.h"
#include "smac/deck/tests/smac_cases.h"
#include "support/molvane_test.h"

namespace molvane::smac {
namespace {

using test::MolvaneTest;

// The .si5 ending is matched in either letter case and kept as typed. A different ending is not
// replaced: crash.dat becomes crash.dat.si5. An empty path stays empty and gets no ending.
TEST(DeckFilesTest, SaveGoesToTheChosenPathAsADeck) {
    const struct {
        const char *chosen, *saved;
    } cases[] = {
        {"/cases/crash.si5", "/cases/crash.si5"},
        {"/cases/crash.SI5", "/cases/crash.SI5"},
        {"/cases/mycase", "/cases/mycase.si5"},
        {"/cases/crash.dat", "/cases/crash.dat.si5"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DeckSavePath(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.saved));
}

TEST(DeckFilesTest, TitleIsTheBaseName) {
    EXPECT_EQ(DeckTitle(QStringLiteral("D:\\cases\\crash.si5")), "crash");
    // The title ends at the first dot of the file name, not the last; the dot in the folder b.c
    // does not count.
    EXPECT_EQ(DeckTitle(QStringLiteral("/a/b.c/two.parts.si5")), "two");
    EXPECT_EQ(DeckTitle(QStringLiteral("LastFile.si5")), "LastFile");
    EXPECT_EQ(DeckTitle(QString(150, QLatin1Char('x'))).size(), 99);
}

class DeckFileTest : public MolvaneTest {};

TEST_F(DeckFileTest, LoadReadsADeckAndRefusesAnythingElse) {
    const SmacCase original = cases::FullDefaultCase();
    ASSERT_TRUE(SaveCardDeck(path(QStringLiteral("lastfile.SI5")),
                             CardDeckLines(original, DeckForm::Project, cases::TestHeader())));
    EXPECT_TRUE(readFile(QStringLiteral("lastfile.SI5")).contains("\r\n"));

    SmacCase c = NewSmacCase();
    // A bare name is found in the program folder whatever its letter case.
    DeckLoadResult r = LoadCardDeck(LastDeckName, c);
    EXPECT_EQ(r.status, DeckLoadStatus::Read);
    EXPECT_EQ(c.CardValues[field::TF], 2.5);
    EXPECT_EQ(c.Subtitle, original.Subtitle);
    EXPECT_EQ(c.WheelTables, original.WheelTables);

    // Taken after the good load, so a refused load that clears or half fills the case shows up as
    // a difference.
    const SmacCase kept = c;
    writeFile(QStringLiteral("notes.si5"), "2000\r\n1\r\n2\r\n");
    r = LoadCardDeck(path(QStringLiteral("notes.si5")), c);
    EXPECT_EQ(r.status, DeckLoadStatus::NotADeck);
    // The user is told which file, not where the program keeps it.
    EXPECT_EQ(r.message, "\"notes.si5\" is not a SMAC card deck (.si5); nothing was read.");
    EXPECT_EQ(c.CardValues, kept.CardValues);

    writeFile(QStringLiteral("empty.si5"), "");
    r = LoadCardDeck(path(QStringLiteral("empty.si5")), c);
    EXPECT_EQ(r.status, DeckLoadStatus::Empty);
    EXPECT_EQ(r.message, "\"empty.si5\" is empty and was not opened.");
    EXPECT_EQ(LoadCardDeck(path(QStringLiteral("none.si5")), c).status, DeckLoadStatus::Missing);
    // Something exists under this name but it is a folder, hence Unreadable and not Missing.
    QDir(folder()).mkdir(QStringLiteral("folder.si5"));
    r = LoadCardDeck(path(QStringLiteral("folder.si5")), c);
    EXPECT_EQ(r.status, DeckLoadStatus::Unreadable);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(c.CardValues, kept.CardValues);
}

}  // namespace
}  // namespace molvane::smac
