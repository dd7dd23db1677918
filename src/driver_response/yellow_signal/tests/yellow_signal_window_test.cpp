// The yellow-signal window typed with real keys, its case files, and the green-signal
// and method pages.
#include "driver_response/yellow_signal/yellow_signal_window.h"

#include <QtWidgets/QLabel>
#include <algorithm>
#include <memory>
#include <utility>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "driver_response/information/information_windows.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::ysr {
namespace {

class YellowSignalWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    template <class W>
    static std::unique_ptr<W> open() {
        return test::OpenWindow<W>(1200, 760);
    }
    static void typeWorkedCase(frmYSR& w) {
        test::TypeIntoInput(w, InitialSpeed, QStringLiteral("44"));
        test::TypeIntoInput(w, Grade, QStringLiteral("0"));
        test::TypeIntoInput(w, StopLineDistance, QStringLiteral("200"));
        test::TypeIntoInput(w, Width, QStringLiteral("60"));
        test::TypeIntoInput(w, SightLineInput, QStringLiteral("300"));
    }
};

TEST_F(YellowSignalWindowTest, TypedCaseShowsTheResults) {
    auto w = open<frmYSR>();
    typeWorkedCase(*w);
    const char* shown[] = {"",     "1369 ms", "1.3697 s", "300  ft", "6.8181 s", ".2643 g", " 8.5126  f/s/s",
                           "47 %", "200  ft", "4.5454 s", "200  ft", "5.1687 s"};
    for (int i = 1; i <= OutputCount; ++i) EXPECT_EQ(w->Label4(i)->text(), QString::fromLatin1(shown[i])) << i;
    // The precision buttons cut the seconds until the next re-display.
    w->Option0(2)->click();
    EXPECT_EQ(w->Label4(2)->text(), "1.36 s");
    EXPECT_EQ(w->Label4(1)->text(), "1369 ms");
    w->refresh();
    EXPECT_EQ(w->Label4(2)->text(), "1.3697 s");

    // The grade is typed as a tangent and kept in percent, the adjustment in seconds.
    test::TypeOver(*w, Grade, QStringLiteral(".04"));
    EXPECT_DOUBLE_EQ(w->Case.in(Grade).or0(), 4);
    test::TypeIntoInput(*w, Adjustment, QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(w->Case.in(Adjustment).or0(), 0.25);
    EXPECT_EQ(w->Label4(1)->text(), "1619 ms");
    w->refresh();
    EXPECT_EQ(w->Label(Grade)->caption(), ".04");
    EXPECT_EQ(w->Label(Adjustment)->caption(), "250");

    // No speed: the results are emptied, not left from the last run.
    test::TypeOver(*w, InitialSpeed, QStringLiteral("0"));
    for (int i = 1; i <= OutputCount; ++i) EXPECT_TRUE(w->Label4(i)->text().isEmpty()) << i;
}

// The speed and the distances are sizes: "-1" in one, a speed of 0 or a value larger
// than any result can be shows no result, and the input says why.
TEST_F(YellowSignalWindowTest, ImpossibleInputShowsNoResultsAndSaysWhy) {
    auto w = open<frmYSR>();
    const struct {
        int input;
        const char* text;
        QString reason;
    } cases[] = {
        {InitialSpeed, "-1", rule::MustNotBeBelowZero()}, {StopLineDistance, "-1", rule::MustNotBeBelowZero()},
        {Width, "-1", rule::MustNotBeBelowZero()},        {SightLineInput, "-1", rule::MustNotBeBelowZero()},
        {InitialSpeed, "0", rule::MustBeAboveZero()},     {SightLineInput, "1e308", Bindings::NoPossibleResult()}};
    for (const auto& c : cases) {
        typeWorkedCase(*w);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        for (int i = DrtMsOutput; i <= OutputCount; ++i)
            EXPECT_TRUE(w->Label4(i)->text().isEmpty()) << c.input << " " << c.text << " " << i;
        EXPECT_EQ(w->Label(c.input)->toolTip(), c.reason) << c.input << " " << c.text;
    }
    typeWorkedCase(*w);
    EXPECT_FALSE(w->Label4(DrtOutput)->text().isEmpty());
}

// The grade is typed as a tangent, and its unit says so: 5 is a slope of 500 %, which
// the regression takes as it comes (its ranges are advice) while the message line says
// it lies outside the studies' range. Uphill it stops harder; downhill its average
// deceleration falls below 0, shown as such, and then there is no time to stop at
// all, never one below 0: the grade says both.
TEST_F(YellowSignalWindowTest, GradeOfATangentFarOutsideItsRangeGivesNoTimeBelowZero) {
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    auto w = open<frmYSR>();
    test::TypeIntoInput(
        *w, {{InitialSpeed, "45"}, {StopLineDistance, "150"}, {Width, "50"}, {SightLineInput, "500"}, {Grade, "5"}});
    EXPECT_DOUBLE_EQ(w->Case.in(Grade).or0(), 500);
    EXPECT_EQ(w->Label4(DecelerationOutput)->text(), "1.8126 g");
    EXPECT_EQ(w->Label4(ProbabilityOutput)->text(), "100 %");
    EXPECT_EQ(w->Label4(DeceleratingTimeOutput)->text(), "1.1307 s");
    EXPECT_EQ(w->bindings().inputNote(Grade), GradeOutsideTheStudies());
    EXPECT_EQ(w->bindings().noteLineText(), "Grade: " + GradeOutsideTheStudies());
    const QList<QLabel*> labels = w->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* l) {
        return l->isVisible() && l->text() == "Scene rise/run (.05 for 5 %)";
    }));

    test::TypeOver(*w, Grade, QStringLiteral("-5"));
    EXPECT_EQ(w->Label4(DecelerationOutput)->text(), "-.8271 g");
    EXPECT_EQ(w->Label4(ProbabilityOutput)->text(), "0 %");
    EXPECT_TRUE(w->Label4(DeceleratingTimeOutput)->text().isEmpty());
    EXPECT_EQ(w->Label4(ConstantSpeedTimeOutput)->text(), "2.2727 s");
    EXPECT_EQ(w->bindings().inputNote(Grade), NoDecelerationAboveZero() + "; " + GradeOutsideTheStudies());

    // Within the studies' range, its ends among them, nothing is said.
    for (const char* inRange : {"-.05", ".12", "-.12"}) {
        test::TypeOver(*w, Grade, QString::fromLatin1(inRange));
        EXPECT_FALSE(w->Label4(DeceleratingTimeOutput)->text().isEmpty()) << inRange;
        EXPECT_TRUE(w->bindings().inputNote(Grade).isEmpty()) << inRange;
    }
    test::TypeOver(*w, Grade, QStringLiteral("-.121"));
    EXPECT_EQ(w->bindings().inputNote(Grade), GradeOutsideTheStudies());
    EXPECT_FALSE(w->Label4(DeceleratingTimeOutput)->text().isEmpty());
}

TEST_F(YellowSignalWindowTest, StudiesTwiceAndTheKeyWalk) {
    auto w = open<frmYSR>();
    w->Command1_Click(1);
    EXPECT_EQ(w->Command1(1)->text(), "Results");
    EXPECT_TRUE(w->Frame4->isVisibleTo(w.get()));
    w->Command1_Click(1);
    EXPECT_EQ(w->Command1(1)->text(), "Studies");
    EXPECT_TRUE(w->Frame1->isVisibleTo(w.get()));
    w->Label_Click(SightLineInput);
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), Description);
}

TEST_F(YellowSignalWindowTest, CaseFilesRoundTripAndOthersAreRefused) {
    auto w = open<frmYSR>();
    typeWorkedCase(*w);
    test::TypeIntoInput(*w, Grade, QStringLiteral(".02"));
    test::TypeIntoInput(*w, Description, QStringLiteral("Main, 5th"));
    ASSERT_TRUE(w->saveCase(path("case.ysr")));
    const QByteArray saved = readFile("case.ysr");
    EXPECT_TRUE(saved.startsWith("DUVER3 YSR File\r\nMain, 5th\r\n 44 \r\n 2 \r\n"));
    EXPECT_EQ(QString::fromUtf8(saved).split("\r\n").size() - 1, 8);

    auto other = open<frmYSR>();
    ASSERT_TRUE(other->loadCase(path("case.ysr")));
    EXPECT_EQ(other->Label(Grade)->caption(), ".02");
    EXPECT_EQ(other->Label4(1)->text(), "1369 ms");
    ASSERT_TRUE(other->saveCase(path("again.ysr")));
    EXPECT_EQ(readFile("again.ysr"), saved);

    writeFile("lane.ysr", "DUVER3 VCL File\r\nx\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->loadCase(path("lane.ysr")));
    EXPECT_EQ(other->Case.description, "Main, 5th");
}

TEST_F(YellowSignalWindowTest, GreenSignalPageStudiesTwice) {
    auto w = open<duver3::frmGSR>();
    EXPECT_TRUE(w->PageFrame->isVisibleTo(w.get()));
    w->Command1_Click(1);
    EXPECT_EQ(w->Command1(1)->text(), "Form");
    EXPECT_TRUE(w->StudiesFrame->isVisibleTo(w.get()));
    w->Command1_Click(1);
    EXPECT_EQ(w->Command1(1)->text(), "Studies");
    EXPECT_TRUE(w->PageFrame->isVisibleTo(w.get()));
    EXPECT_FALSE(w->StudiesFrame->isVisibleTo(w.get()));
    w->Command1_Click(0);
    EXPECT_EQ(launcher->urls.size(), 1u);
}

TEST_F(YellowSignalWindowTest, MethodPageHidesOnAClickOfTheChecklist) {
    auto w = open<duver3::frmDuver3>();
    w->show();
    EXPECT_TRUE(w->isVisible());
    w->Picture1_Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->HelpPdf, "d3mnl.pdf");
}

}  // namespace
}  // namespace molvane::ysr
