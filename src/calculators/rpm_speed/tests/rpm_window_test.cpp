#include "calculators/rpm_speed/rpm_window.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QTextLayout>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <memory>

#include "calculators/common/tests/calculator_test_support.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane::rpm {
namespace {

class RpmWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = molvane::test::MphWithFpsSecondary();
    }
    static std::unique_ptr<frmRPM> open() { return molvane::test::OpenWindow<frmRPM>(1100, 700); }
    // The message line as it reads: the ratios' names carry a word joiner, which shows
    // nothing.
    static QString said(const frmRPM& w) { return w.bindings().noteLineText().remove(QChar(0x2060)); }
    static void worked(frmRPM& w) {
        calc::test::TypeCase(
            w, {{EngineRpm, "2000"}, {TransmissionRatio, "1"}, {DifferentialRatio, "3.08"}, {TireRadius, "13"}});
    }
};

TEST_F(RpmWindowTest, TypingComputesBothDirectionsAndTheTireSize) {
    auto w = open();
    EXPECT_TRUE(w->caption().startsWith(QStringLiteral("Speed from RPM")));
    worked(*w);
    EXPECT_EQ(w->Data(frmRPM::SpeedOutput)->text(), " 50.2271  M/H");
    EXPECT_EQ(w->LabelF(3)->text(), "73.6664 = (2000/(3.08)*26*Pi/12)/60");

    // The target speed typed gives the engine speed it needs.
    test::TypeIntoInput(*w, TargetSpeed, QStringLiteral("50"));
    EXPECT_EQ(w->Label(EngineRpm)->caption(), "1990.9548");
    EXPECT_EQ(w->Data(frmRPM::SpeedOutput)->text(), " 49.9999  M/H");
    EXPECT_EQ(w->LabelF(4)->text(), "RPM = 1990.9548");
    // Back on the engine speed: the target is given up and the speed direction runs.
    w->Label_Click(EngineRpm);
    EXPECT_TRUE(w->Label(TargetSpeed)->caption().isEmpty());
    EXPECT_TRUE(w->Case.targetSpeed.blank());
    EXPECT_EQ(w->Data(frmRPM::SpeedOutput)->text(), " 49.9999  M/H");

    test::TypeIntoInput(*w, TireWidth, QStringLiteral("255"));
    test::TypeIntoInput(*w, AspectRatio, QStringLiteral("60"));
    test::TypeIntoInput(*w, RimDiameter, QStringLiteral("15"));
    EXPECT_EQ(w->Label2(3)->text(), " 6.0236  in");
    EXPECT_EQ(w->Label2(4)->text(), " 13.5236  in");
    w->Label2_Click(4);
    EXPECT_DOUBLE_EQ(w->Case.tireRadius.or0(), 13.523622047244094);

    // A ratio of 0 empties every result and formula.
    test::TypeIntoInput(*w, TransmissionRatio, QStringLiteral("0"));
    EXPECT_TRUE(w->Data(frmRPM::SpeedOutput)->text().isEmpty());
    EXPECT_EQ(w->LabelF(1)->text(), "Basic Formula");
    EXPECT_TRUE(w->LabelF(3)->text().isEmpty());
}

// A target speed that is no number ("12e" once complete, a word) gives no engine speed,
// and the window's own Save writes nothing while it stands, naming it: the file on disk
// keeps the case saved before. Emptied, the target gives the engine speed typed before
// it back.
TEST_F(RpmWindowTest, ATargetSpeedThatIsNoNumberIsNeverSaved) {
    for (const bool metric : {false, true}) {
        currentSettings() = metric ? test::MetricKphWithMps() : molvane::test::MphWithFpsSecondary();
        for (const char* text : {"12e", "abc"}) {
            for (const bool enter : {false, true}) {
                SCOPED_TRACE(std::string(metric ? "metric, " : "M/H, ") + text + (enter ? ", Enter" : ", Save"));
                auto w = open();
                w->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
                worked(*w);
                const QString speed = w->Data(frmRPM::SpeedOutput)->text();
                test::TypeIntoInput(*w, TargetSpeed, QStringLiteral("12"));
                EXPECT_FALSE(w->Label(EngineRpm)->caption().isEmpty());
                test::TypeOver(*w, TargetSpeed, QString::fromLatin1(text));
                if (enter) test::PressKey(w->TextS, Qt::Key_Return);
                // The click on Save completes the text as the user leaves it, and says
                // before it asks for a name that nothing is saved.
                const QString file = path(QStringLiteral("case.rpm"));
                prompter->answers.push_back(answer::Ok);
                QTest::mouseClick(w->Command(frmRPM::SaveButton), Qt::LeftButton);
                ASSERT_EQ(prompter->shown.size(), 1u);
                EXPECT_TRUE(prompter->shown[0].text.startsWith(
                    QStringLiteral("Nothing was saved: \"Target Speed\" holds no number")));
                prompter->shown.clear();
                EXPECT_FALSE(QFileInfo::exists(file));
                EXPECT_EQ(w->Label(TargetSpeed)->caption(), text);
                EXPECT_EQ(w->Label(EngineRpm)->caption(), "");
                EXPECT_EQ(w->Data(frmRPM::SpeedOutput)->text(), "");
                EXPECT_EQ(w->bindings().noteLineText(), "Target Speed: Not a number");

                test::TypeOver(*w, TargetSpeed, QString());
                EXPECT_EQ(w->Data(frmRPM::SpeedOutput)->text(), speed);
                test::PressKey(w->TextS, Qt::Key_Return);
                EXPECT_EQ(w->Label(EngineRpm)->caption(), "2000");
            }
        }
    }
}

// Moving onto the empty target speed changes nothing on show: the engine speed stands
// in its input as the output shows it, and a Save from there, clicked or run from the
// target speed, writes it. A target typed and emptied again gives it back at once.
TEST_F(RpmWindowTest, MovingOntoTheTargetSpeedLeavesTheEngineSpeedOnShow) {
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "Save clicked" : "Save run from the target speed");
        auto w = open();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        worked(*w);
        const QString speed = w->Data(frmRPM::SpeedOutput)->text();
        test::TypeIntoInput(*w, RimDiameter, QStringLiteral("15\r"));
        ASSERT_EQ(w->editLabelIndex(), TargetSpeed);
        EXPECT_EQ(w->Label(EngineRpm)->caption(), "2000");
        EXPECT_EQ(w->Data(frmRPM::SpeedOutput)->text(), speed);
        const QString file = path(QStringLiteral("case.rpm"));
        chooser->answers.push_back(file);
        if (mouse)
            QTest::mouseClick(w->Command(frmRPM::SaveButton), Qt::LeftButton);
        else
            w->Command(frmRPM::SaveButton)->click();
        EXPECT_EQ(w->Label(EngineRpm)->caption(), "2000");

        auto v = open();
        chooser->answers.push_back(file);
        v->Command_Click(frmRPM::OpenButton);
        EXPECT_EQ(v->Label(EngineRpm)->caption(), "2000");
        EXPECT_EQ(v->Label(RimDiameter)->caption(), "15");
    }
    auto w = open();
    worked(*w);
    const QString speed = w->Data(frmRPM::SpeedOutput)->text();
    w->Label_Click(TargetSpeed);
    EXPECT_EQ(w->Label(EngineRpm)->caption(), "2000");
    test::TypeOver(*w, TargetSpeed, QStringLiteral("60"));
    EXPECT_NE(w->Label(EngineRpm)->caption(), "2000");
    test::TypeOver(*w, TargetSpeed, QString());
    EXPECT_EQ(w->Label(EngineRpm)->caption(), "2000");
    EXPECT_EQ(w->Data(frmRPM::SpeedOutput)->text(), speed);
}

TEST_F(RpmWindowTest, BlanksAreMissingOnceTypingBeginsAndAWordLeavesTheTireSizeAlone) {
    auto w = open();
    EXPECT_EQ(w->bindings().noteLineText(), "");  // nothing typed, nothing missing yet
    test::TypeIntoInput(*w, EngineRpm, QStringLiteral("2000"));
    EXPECT_EQ(said(*w), "Tran Gr Ratio (?:1): Missing; Diff Gr Ratio (?:1): Missing; Tire Radius: Missing");
    test::TypeIntoInput(*w, TransmissionRatio, QStringLiteral("0"));
    EXPECT_EQ(said(*w), "Tran Gr Ratio (?:1): Must not be 0; Diff Gr Ratio (?:1): Missing; Tire Radius: Missing");
    // The target direction says the same of its blanks.
    test::TypeIntoInput(*w, TargetSpeed, QStringLiteral("50"));
    EXPECT_EQ(said(*w), "Tran Gr Ratio (?:1): Must not be 0; Diff Gr Ratio (?:1): Missing; Tire Radius: Missing");

    // The tire size needs its own three inputs alone: a word in a gear ratio, or no
    // ratio at all, leaves its height and radius on show.
    w = open();
    calc::test::TypeCase(*w, {{TireWidth, "255"}, {AspectRatio, "60"}, {RimDiameter, "15"}});
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(w->Label2(4)->text(), " 13.5236  in");
    worked(*w);
    test::TypeOver(*w, TransmissionRatio, QStringLiteral("abc"));
    EXPECT_TRUE(w->Data(frmRPM::SpeedOutput)->text().isEmpty());
    EXPECT_TRUE(said(*w).startsWith(QStringLiteral("Tran Gr Ratio (?:1): Not a number"))) << said(*w).toStdString();
    EXPECT_EQ(w->Label2(3)->text(), " 6.0236  in");
    EXPECT_EQ(w->Label2(4)->text(), " 13.5236  in");
    // A word in the tire size itself leaves none, and a size beyond any tire says so.
    test::TypeOver(*w, TransmissionRatio, QStringLiteral("1"));
    test::TypeOver(*w, AspectRatio, QStringLiteral("x"));
    EXPECT_TRUE(w->Label2(4)->text().isEmpty());
    test::TypeOver(*w, AspectRatio, QStringLiteral("60"));
    test::TypeOver(*w, TireWidth, QStringLiteral("1e308"));
    EXPECT_TRUE(w->Label2(4)->text().isEmpty());
    EXPECT_EQ(w->bindings().noteLineText(), "Width (mm): Out of range");
}

TEST_F(RpmWindowTest, TheRatiosCaptionsStayWholeWhereTheMessageLineWraps) {
    auto w = open();
    test::TypeIntoInput(*w, EngineRpm, QStringLiteral("2000"));
    ASSERT_NE(w->bindings().noteLine(), nullptr);
    const QString text = w->bindings().noteLine()->text();
    // However narrow the line, no row of it begins inside "(?:1)".
    for (int width = 60; width <= 400; width += 5) {
        QTextLayout layout(text, w->bindings().noteLine()->font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const QString row = text.mid(line.textStart(), line.textLength());
            EXPECT_FALSE(row.startsWith(QStringLiteral("1)"))) << width << ": " << row.toStdString();
        }
        layout.endLayout();
    }
}

TEST_F(RpmWindowTest, TabWalksTheInputColumnAsItStands) {
    // Down the column: the tire size under Tire Radius, the target speed at the bottom;
    // round at either end. Typing on from Tire Radius fills the Width, never the target.
    auto w = open();
    worked(*w);
    w->Label_Click(EngineRpm);
    const int down[] = {TransmissionRatio, DifferentialRatio, TireRadius,  TireWidth,
                        AspectRatio,       RimDiameter,       TargetSpeed, EngineRpm};
    for (int expected : down) {
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), expected);
    }
    for (int expected : {TargetSpeed, RimDiameter}) {
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(w->editLabelIndex(), expected);
    }
    const QString rpm = w->Label(EngineRpm)->caption();
    w->Label_Click(TireRadius);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("255"));
    EXPECT_EQ(w->Label(TireWidth)->caption(), "255");
    EXPECT_TRUE(w->Case.targetSpeed.blank());
    EXPECT_EQ(w->Label(EngineRpm)->caption(), rpm);
    // Enter and Down walk as Tab does.
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), AspectRatio);
}

TEST_F(RpmWindowTest, ImpossibleInputsShowNoResultsAndSayWhy) {
    calc::test::ExpectEachRefused<frmRPM>(
        {
            {EngineRpm, "\b\b\b\b-2000", "Engine RPM: Must not be below 0"},
            {TransmissionRatio, "\b\b\b\b-3.08", "Tran Gr Ratio (?:1): Must be above 0"},
            {TireRadius, "\b\b-13", "Tire Radius: Must be above 0"},
            {TireWidth, "-255", "Width (mm): Must be above 0"},
            {TargetSpeed, "-50", "Target Speed: Must be above 0"},
            {TireRadius, "\b\bx", "Tire Radius: Not a number"},
        },
        [] {
            auto w = open();
            worked(*w);
            return w;
        },
        [](frmRPM& w) { return !w.Data(frmRPM::SpeedOutput)->text().isEmpty(); },
        [](frmRPM& w, const calc::test::Refusal& c) {
            for (int d = frmRPM::RpmOutput; d <= frmRPM::AlternateSpeedSecondaryOutput; ++d)
                EXPECT_TRUE(w.Data(d)->text().isEmpty()) << d;
            EXPECT_TRUE(w.LabelF(3)->text().isEmpty());
            EXPECT_EQ(said(w), QString::fromLatin1(c.note));
        });
}

TEST_F(RpmWindowTest, ClearLeavesNothingToComputeFrom) {
    auto w = open();
    worked(*w);
    w->Command_Click(1);
    EXPECT_TRUE(w->Case.engineRpm.blank());
    EXPECT_TRUE(w->Case.transmission.blank());
    EXPECT_TRUE(w->Data(frmRPM::SpeedOutput)->text().isEmpty());
    // Typing one value again computes nothing from the cleared ones.
    test::TypeIntoInput(*w, TireRadius, QStringLiteral("13"));
    EXPECT_TRUE(w->Data(frmRPM::SpeedOutput)->text().isEmpty());
}

TEST_F(RpmWindowTest, AutoFillTablesAndThePageCountAfterAFailure) {
    auto w = open();
    worked(*w);
    w->Command_Click(4);
    EXPECT_TRUE(w->Frame(0)->isVisible());
    // The design captions read as 100 and 200 and are shown so.
    w->Command_Click(10);
    EXPECT_EQ(w->Label(RangePercent)->caption(), "100");
    EXPECT_EQ(w->Label(IntervalPercent)->caption(), "200");
    test::TypeIntoInput(*w, RangePercent, QStringLiteral("5"));
    test::TypeIntoInput(*w, IntervalPercent, QStringLiteral("15"));
    w->Command_Click(10);
    EXPECT_EQ(w->Label(IntervalPercent)->caption(), "10");  // held to twice the range
    test::TypeIntoInput(*w, IntervalPercent, QStringLiteral("1"));
    w->Command_Click(10);
    EXPECT_EQ(w->Label(RowCell(RpmRow))->caption(), "1900");
    EXPECT_EQ(w->Label(RowCell(RpmRow) + 1)->caption(), "2100");
    EXPECT_EQ(w->Label(RowCell(RpmRow) + 2)->caption(), "20");
    EXPECT_DOUBLE_EQ(w->Case.cells[RpmRow].maximum.or0(), 2100);

    // 1900 to 2100 by 20: eleven rows on one page.
    w->Command_Click(5);
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_EQ(w->table->cell(11, 0), "2100.0000");
    EXPECT_EQ(w->tables->pageCount, 1);
    w->tables->returnFromTables();

    // Forty rows make three pages; an unusable range afterwards leaves no count behind.
    test::TypeIntoInput(*w, RowCell(RpmRow), QStringLiteral("1000"));
    test::TypeIntoInput(*w, RowCell(RpmRow) + 1, QStringLiteral("4900"));
    test::TypeIntoInput(*w, RowCell(RpmRow) + 2, QStringLiteral("100"));
    w->Command_Click(5);
    EXPECT_EQ(w->tables->pageCount, 3);
    w->tables->returnFromTables();
    test::TypeIntoInput(*w, RowCell(RpmRow) + 2, QStringLiteral("0"));
    prompter->answers.push_back(1);
    w->Command_Click(5);
    EXPECT_EQ(w->tables->pageCount, 1);
    EXPECT_FALSE(w->Frame(5)->isVisible());
}

TEST_F(RpmWindowTest, TheMenuTakesTheFormulaPanelsPlaceAndCancelGivesTheInputsBack) {
    auto w = open();
    worked(*w);
    w->Command_Click(frmRPM::FormulaeButton);
    ASSERT_TRUE(w->FrameF->isVisible());
    w->Command_Click(frmRPM::MenuButton);
    EXPECT_TRUE(w->Frame(frmRPM::MenuPanel)->isVisible());
    EXPECT_FALSE(w->FrameF->isVisible());
    EXPECT_FALSE(w->Command(frmRPM::MenuButton)->isEnabled());
    EXPECT_EQ(w->editLabelIndex(), FirstCell);

    // AutoFill fills the cells into the case, "Clear Table" empties both.
    w->Command_Click(frmRPM::AutoFillButton);
    EXPECT_FALSE(w->Label(FirstCell)->caption().isEmpty());
    EXPECT_TRUE(w->Case.cells[RpmRow].minimum.given());
    w->Command_Click(frmRPM::ClearTableButton);
    EXPECT_TRUE(w->Label(FirstCell)->caption().isEmpty());
    EXPECT_TRUE(w->Case.cells[RpmRow].minimum.blank());

    w->Command_Click(frmRPM::CancelButton);
    EXPECT_FALSE(w->Frame(frmRPM::MenuPanel)->isVisible());
    EXPECT_TRUE(w->Frame(frmRPM::CommandPanel)->isVisible());
    EXPECT_TRUE(w->Command(frmRPM::MenuButton)->isEnabled());
    EXPECT_EQ(w->editLabelIndex(), EngineRpm);
}

TEST_F(RpmWindowTest, FiniteDifferenceAfterAutoFillAsksNothing) {
    auto w = open();
    worked(*w);
    w->Command_Click(4);
    test::TypeIntoInput(*w, RangePercent, QStringLiteral("5"));
    test::TypeIntoInput(*w, IntervalPercent, QStringLiteral("1"));
    w->Command_Click(10);
    w->Command_Click(8);
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->table->cell(1, 2), "2100");
    EXPECT_EQ(w->table->cell(2, 2), "1900");
    EXPECT_EQ(w->table->cell(16, 4), "Square Root:");
}

TEST_F(RpmWindowTest, CaseFilesKeepFullPrecisionAndAMissingFileKeepsTheCase) {
    auto w = open();
    worked(*w);
    test::TypeIntoInput(*w, EngineRpm, QStringLiteral("2000.123456"));
    // A blank range and interval reopen as 5 and 1; a case that holds its own reopens as saved.
    w->Case.rangePercent = 10;
    w->Case.intervalPercent = 2;
    ASSERT_TRUE(w->saveCase(path("a.rpm")));
    const QByteArray saved = readFile("a.rpm");
    auto v = open();
    ASSERT_TRUE(v->loadCase(path("a.rpm")));
    v->refresh();
    EXPECT_DOUBLE_EQ(v->Case.engineRpm.or0(), 2000.123456);
    EXPECT_EQ(v->Label(EngineRpm)->caption(), "2000.1234");
    ASSERT_TRUE(v->saveCase(path("b.rpm")));
    EXPECT_EQ(readFile("b.rpm").toStdString(), saved.toStdString());  // byte for byte

    prompter->answers.push_back(1);
    EXPECT_FALSE(v->loadCase(path("missing.rpm")));
    writeFile("bad.rpm", "not a case");
    prompter->answers.push_back(1);
    EXPECT_FALSE(v->loadCase(path("bad.rpm")));
    EXPECT_DOUBLE_EQ(v->Case.engineRpm.or0(), 2000.123456);
}

TEST_F(RpmWindowTest, ModuleInfoNamesTheWindow) {
    const ModuleInfo m = frmRPM::moduleInfo();
    EXPECT_EQ(m.formName, "frmRPM");
    EXPECT_EQ(m.extensions, QStringList{QStringLiteral("rpm")});
    EXPECT_EQ(m.helpAnchor, "#Module35");
    EXPECT_EQ(m.helpPdf, "morpm.pdf");
}

}  // namespace
}  // namespace molvane::rpm
