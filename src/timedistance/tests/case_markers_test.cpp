// Files whose first value another layout writes, opened in the recorded-speed and
// two-unit windows: each opens the forms its reader reads as its own, and refuses what
// is no whole case of it without a change on show.

#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "forms/form.h"
#include "support/case_layouts.h"
#include "support/command_button.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"
#include "timedistance/recorded_speed/recorded_speed_window.h"
#include "timedistance/two_unit/two_unit_window.h"

namespace molvane {
namespace {

// A layout that writes 2005, as the kinetic energy's does: seventy-eight numbers.
[[maybe_unused]] const bool Declared =
    DeclareCaseLayout(QStringLiteral("zke"), {{{2005, 2005}}, test::NumbersRead(78)});

class CaseMarkersTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        handoverFlags().AutoLoadOn = false;
        handoverFlags().AutoSaveOn = false;
    }
    // Opens `bytes` as `name` through the window's Open command; the message said, if any.
    QString open(Form& w, const QString& command, const QString& name, const QByteArray& bytes) {
        writeFile(name, bytes);
        return test::OpenByCommand(w, command, path(name), *prompter, *chooser);
    }
};

// The older form ("2000 or less": V1 and V2, the time of phase i i seconds) and the form
// with times (above 2000), whoever else writes that first value.
TEST_F(CaseMarkersTest, RecordedSpeedOpensEveryFormItsReaderReads) {
    const struct {
        const char* bytes;
        int phases;
        double secondTime;
    } files[] = {
        {" 1996 \r\n 2 \r\n 20 \r\n 15 \r\n 15 \r\n 10 \r\n", 2, 2},
        {" 2000 \r\n 2 \r\n 20 \r\n 15 \r\n 15 \r\n 10 \r\n 0 \r\n 1 \r\n", 2, 2},
        {" 2005 \r\n 2 \r\n 20 \r\n 15 \r\n 3 \r\n 15 \r\n 10 \r\n 5 \r\n", 2, 5},
        {" 2003 \r\n 2 \r\n 20 \r\n 15 \r\n 3 \r\n 15 \r\n 10 \r\n 5 \r\n 0 \r\n 0 \r\n", 2, 5},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.bytes);
        auto w = test::OpenWindow<edm::frmTDEDM>(1300, 800);
        EXPECT_TRUE(open(*w, QStringLiteral("Open .EDM File"), QStringLiteral("phases.edm"), f.bytes).isEmpty());
        EXPECT_EQ(w->Case.PhaseCount, f.phases);
        EXPECT_DOUBLE_EQ(w->Case.Phases[2].timeAtV2.or0(), f.secondTime);
    }
    // Phases cut short would leave the phases the file does not reach as they were.
    auto w = test::OpenWindow<edm::frmTDEDM>(1300, 800);
    open(*w, QStringLiteral("Open .EDM File"), QStringLiteral("phases.edm"), files[2].bytes);
    const QStringList shown = test::ShownTexts(*w);
    const QString said = open(*w, QStringLiteral("Open .EDM File"), QStringLiteral("cut.edm"),
                              " 2003 \r\n 3 \r\n 20 \r\n 15 \r\n 3 \r\n 15 \r\n");
    EXPECT_TRUE(said.startsWith(QStringLiteral("\"cut.edm\" ends before a case"))) << said.toStdString();
    EXPECT_EQ(w->Case.PhaseCount, 2);
    EXPECT_EQ(test::ShownTexts(*w), shown);
}

// A two-unit file reads any first value (another than 2000 puts the window under the
// hand-over rules); another window's case, or three numbers, are no two-unit case: they
// are refused, saying so, and the title and the case stay.
TEST_F(CaseMarkersTest, TwoUnitsOpenAnyMarkerAndRefuseWhatIsNoCaseOfThem) {
    auto first = test::OpenWindow<tdmv::frmTDMV>();
    ASSERT_TRUE(first->saveCase(path("own.tdm")));
    const QByteArray own = readFile("own.tdm");
    ASSERT_TRUE(own.startsWith(" 2000 \r\n"));
    auto w = test::OpenWindow<tdmv::frmTDMV>();
    EXPECT_TRUE(
        open(*w, QStringLiteral("Open .TDM File"), QStringLiteral("marked.tdm"), " 2005 \r\n" + own.mid(8)).isEmpty());
    EXPECT_TRUE(w->caption().endsWith(QStringLiteral("marked.tdm")));
    const QString title = w->caption();
    const QStringList shown = test::ShownTexts(*w);
    const QByteArray others[] = {
        " 2000 \r\n 2  .7  60  0  1.5  100  16  6  2  .7  60  0  1.5  100  16  6  90 \r\n",
        "1 2 3\r\n",
    };
    for (const QByteArray& bytes : others) {
        SCOPED_TRACE(bytes.toStdString());
        const QString said = open(*w, QStringLiteral("Open .TDM File"), QStringLiteral("given.tdm"), bytes);
        EXPECT_TRUE(said.contains(QStringLiteral("was not opened"))) << said.toStdString();
        EXPECT_EQ(w->caption(), title);
        EXPECT_EQ(test::ShownTexts(*w), shown);
    }
}

}  // namespace
}  // namespace molvane
