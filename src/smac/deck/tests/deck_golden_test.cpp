// The two deck forms against files kept beside this test: a project deck of every card
// a two-vehicle case can carry, and the engine input of the intersection collision.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "smac/deck/deck_files.h"
#include "smac/deck/deck_reader.h"
#include "smac/deck/tests/smac_cases.h"
#include "support/checkout_paths.h"
#include "support/molvane_test.h"

namespace molvane::smac {
namespace {

// Files as text, so a difference shows as lines.
std::string Golden(const char* name) {
    QFile f(QDir(molvane::test::SourcePath(QStringLiteral("src/smac/deck/tests/golden")))
                .filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll().toStdString();
}

class DeckGoldenTest : public test::MolvaneTest {
protected:
    std::string written(const SmacCase& c, DeckForm form) {
        const QString file = path(QStringLiteral("deck.si5"));
        EXPECT_TRUE(SaveCardDeck(file, CardDeckLines(c, form, cases::TestHeader())).ok);
        return readFile(QStringLiteral("deck.si5")).toStdString();
    }
};

TEST_F(DeckGoldenTest, ProjectDeck) {
    EXPECT_EQ(written(cases::FullDefaultCase(), DeckForm::Project), Golden("project.si5"));
}

TEST_F(DeckGoldenTest, MetricProjectDeck) {
    SmacCase c = cases::FullDefaultCase();
    ChangeDeckUnits(c, DeckUnitSystem::Metric);
    EXPECT_EQ(written(c, DeckForm::Project), Golden("project_metric.si5"));
}

TEST_F(DeckGoldenTest, EngineInputOfTheIntersectionCase) {
    EXPECT_EQ(written(cases::IntersectionCase(), DeckForm::Engine), Golden("intersection_input.dat"));
}

TEST_F(DeckGoldenTest, AProjectDeckRoundTripsByteForByte) {
    for (const char* name : {"project.si5", "project_metric.si5"}) {
        const std::string golden = Golden(name);
        SmacCase c = NewSmacCase();
        ASSERT_TRUE(ReadCardDeck(QString::fromStdString(golden), c)) << name;
        EXPECT_EQ(written(c, DeckForm::Project), golden) << name;
    }
}

}  // namespace
}  // namespace molvane::smac
