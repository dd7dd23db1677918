// The charts the program uses: read from the install folder at the first lookup, a
// user's chart of the same name in the program folder taken only when it passes the
// checker, a refused one named to the user with the rule it breaks.
#include "trucks/pushrod/pushrod_charts.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "core/program_context.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/scoped_program_context.h"
#include "core/truck_charts.h"
#include "support/checkout_paths.h"
#include "support/molvane_test.h"
#include "trucks/pushrod/pushrod_chart_model.h"

namespace molvane::test {
namespace {

using pushrod::Chart;

// Every test here runs against the charts of the checkout's data folder, and the helpers build
// edited copies of them in memory, so the shipped files themselves are never written.
class PushrodChartsTest : public MolvaneTest {
protected:
    // The base fixture goes first and the install folder is set after it, still ahead of any
    // lookup: the charts are read once, so a folder set later would go unnoticed.
    void SetUp() override {
        MolvaneTest::SetUp();
        programPaths().InstallFolder = molvane::test::PushrodDataFolder();
    }

    static QByteArray shipped(Chart which) {
        QFile f(QDir(molvane::test::PushrodDataFolder()).filePath(QString::fromLatin1(pushrod::ChartFileName(which))));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // The shipped file with one line's text replaced.
    static QByteArray withLine(Chart which, const QByteArray& line, const QByteArray& replacement) {
        QByteArray text = shipped(which);
        // The newline in front ties the match to the start of a line, so "9,0.5," cannot match
        // inside another row; at + 1 then steps over that newline and leaves it in place.
        const qsizetype at = text.indexOf("\n" + line);
        EXPECT_GE(at, 0) << line.constData();
        text.replace(at + 1, line.size(), replacement);
        return text;
    }

    // Gives the first line that begins with the head, without its line end, so that the result can
    // be handed to withLine as the text to look for.
    static QByteArray lineOf(Chart which, const QByteArray& head) {
        const QByteArray text = shipped(which);
        const qsizetype at = text.indexOf("\n" + head);
        return text.mid(at + 1, text.indexOf('\n', at + 1) - at - 1);
    }
};

TEST_F(PushrodChartsTest, ReadsTheShippedChartsAtFirstUse) {
    EXPECT_FALSE(truckCharts().pushrodCharts);  // nothing read before a lookup
    EXPECT_EQ(PushrodForce(Chart::New, QStringLiteral("36"), 0.5, 10), 353.5);
    EXPECT_EQ(PushrodForce(Chart::Old, QStringLiteral("9"), 0.5, 5), 25);
    EXPECT_TRUE(PushrodCharts().refusals.isEmpty());
    EXPECT_TRUE(prompter->shown.empty());
    // "14" and "28" have no table: the 0 comes with a sign.
    for (const char* type : {"14", "28"})
        for (Chart c : {Chart::Old, Chart::New}) {
            EXPECT_EQ(PushrodForce(c, QString::fromLatin1(type), 1.0, 60), 0);
            // A force of 0 alone does not say that a type is absent; this second query does.
            EXPECT_FALSE(PushrodChartHoldsType(c, QString::fromLatin1(type)));
        }
    EXPECT_FALSE(PushrodChartHoldsType(Chart::Old, QStringLiteral("18")));
    EXPECT_TRUE(PushrodChartHoldsType(Chart::New, QStringLiteral("18")));
}

TEST_F(PushrodChartsTest, AUsersChartThatPassesReplacesTheShippedOne) {
    // New "30LS", last band, 110 psi one pound up: still every rule kept.
    const QByteArray line = lineOf(Chart::New, "30LS,3,");
    QList<QByteArray> fields = line.split(',');
    // The last field of the row is the force at 110 psi, the pressure looked up below.
    const int was = fields.last().toInt();
    fields.last() = QByteArray::number(was + 1);
    // The name is written in lower case, so the user's chart has to be found whatever the case of
    // its letters.
    writeFile(QString::fromLatin1(pushrod::ChartFileName(Chart::New)).toLower(),
              withLine(Chart::New, line, fields.join(',')));
    EXPECT_EQ(PushrodForce(Chart::New, QStringLiteral("30LS"), 3.0, 110), was + 1);
    // Replacing one chart leaves the other alone: the old chart's lookup still gives its own
    // table's entry, last band and 110 psi column.
    EXPECT_EQ(PushrodForce(Chart::Old, QStringLiteral("30LS"), 3.0, 110),
              PushrodCharts().oldChart.find("30LS")->bands[17][10]);
    EXPECT_TRUE(PushrodCharts().newSource.startsWith(folder()));
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PushrodChartsTest, AUsersChartThatFailsIsRefusedByNameAndTheShippedOneStays) {
    struct Case {
        Chart chart;
        QByteArray text;  // empty: a folder of the chart's name
        QString said;
    };
    const QByteArray nine = lineOf(Chart::Old, "9,0.5,");
    // One case for each way to fail: a well-formed row with one force changed from 25 to 26, a
    // text that breaks off at its first line, and a folder where a file is expected.
    const Case cases[] = {
        {Chart::Old, withLine(Chart::Old, nine, QByteArray(nine).replace("9,0.5,25,", "9,0.5,26,")),
         QStringLiteral("published entries")},
        {Chart::New, QByteArray("9,0.5,1,2\n"), QStringLiteral("line 1")},
        {Chart::Old, QByteArray(), QStringLiteral("PushrodChartOld.txt")},
    };
    for (const Case& c : cases) {
        // A context keeps the charts it has read, so each case needs its own; the install folder
        // set in SetUp belongs to the outer context and is set again here.
        ScopedProgramContext fresh;
        fresh->InstallFolder = molvane::test::PushrodDataFolder();
        QTemporaryDir dir;
        fresh->ProgramFolder = dir.path();
        fresh->prompter = prompter;
        const QString name = QString::fromLatin1(pushrod::ChartFileName(c.chart));
        if (c.text.isEmpty()) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        } else {
            // The file lives only in this block, so it is flushed and closed before the first
            // lookup reads it.
            QFile f(QDir(dir.path()).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        // The message comes up during the first lookup, so its answer has to be queued beforehand.
        prompter->answers.push_back(answer::Ok);
        prompter->shown.clear();
        // The first case's file says 26 here, so 25 shows that the shipped chart is in use.
        EXPECT_EQ(PushrodForce(Chart::Old, QStringLiteral("9"), 0.5, 10), 25);
        EXPECT_EQ(PushrodForce(Chart::New, QStringLiteral("9"), 0.5, 10), 25);
        // An assertion that stops the test, since the next lines index the first message.
        ASSERT_EQ(prompter->shown.size(), 1u) << c.said.toStdString();
        EXPECT_TRUE(prompter->shown[0].text.contains(c.said)) << prompter->shown[0].text.toStdString();
        EXPECT_TRUE(prompter->shown[0].text.contains(name)) << prompter->shown[0].text.toStdString();
        // The second case's text holds type 9 alone, so finding this type means the whole shipped
        // chart took over.
        EXPECT_TRUE(PushrodCharts().chart(c.chart).find("30DD3"));
        // Read once: no second message on later lookups.
        EXPECT_EQ(PushrodForce(c.chart, QStringLiteral("30"), 0.5, 10), c.chart == Chart::Old ? 180 : 249);
        EXPECT_EQ(prompter->shown.size(), 1u);
    }
}

TEST_F(PushrodChartsTest, MissingShippedChartsGiveNoForceAndSaySo) {
    // This folder holds no charts, and nothing has been looked up yet, so the change still takes
    // effect.
    programPaths().InstallFolder = folder();
    prompter->answers.push_back(answer::Ok);
    EXPECT_EQ(PushrodForce(Chart::Old, QStringLiteral("9"), 0.5, 10), 0);
    EXPECT_FALSE(PushrodChartHoldsType(Chart::New, QStringLiteral("9")));
    // Both charts are named in a single message, although the two lookups above asked for
    // different ones.
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("PushrodChartOld.txt")));
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("PushrodChartNew.txt")));
}

}  // namespace
}  // namespace molvane::test
