// The lane-change window typed with real keys: the worked case, the eccentricity
// computation, the panels and the case files.
#include "driver_response/lane_change/lane_change_window.h"

#include <QtWidgets/QLabel>
#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "driver_response/common/tests/held_numbers.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::vcl {
namespace {

class LaneChangeWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    static std::unique_ptr<frmVCL> open() { return test::OpenWindow<frmVCL>(1200, 760); }
    static void typeWorkedCase(frmVCL& w) {
        test::TypeIntoInput(w, InitialSpeed, QStringLiteral("44"));
        test::TypeIntoInput(w, Deceleration, QStringLiteral(".7"));
        test::TypeIntoInput(w, Distance, QStringLiteral("30"));
        test::TypeIntoInput(w, SightLineInput, QStringLiteral("300"));
    }
};

TEST_F(LaneChangeWindowTest, TypedCaseShowsTheResponseAndTheDataToImpact) {
    auto w = open();
    EXPECT_EQ(w->Label4(9)->text(), "757 ms");
    typeWorkedCase(*w);
    EXPECT_EQ(w->Label4(10)->text(), ".7575 s");
    EXPECT_EQ(w->Label4(2)->text(), ".756 s");
    EXPECT_EQ(w->Label4(13)->text(), "63.3336  ft");
    EXPECT_EQ(w->Label4(14)->text(), "1.6378 s");
    EXPECT_EQ(w->Label4(16)->text(), ".8803 s");
    EXPECT_TRUE(w->Label4(1)->styleSheet().contains("192,0,0"));
    w->Option10(1)->click();
    EXPECT_EQ(w->Label4(9)->text(), "771 ms");
    EXPECT_TRUE(w->Label4(21)->styleSheet().contains("192,0,0"));
    EXPECT_TRUE(w->Label4(1)->styleSheet().isEmpty());
}

// A value larger than any result can be (1e308) shows no result, never a number of
// eighty digits or an exponent; the input says why and the case comes back.
TEST_F(LaneChangeWindowTest, ValueBeyondAnyResultShowsNone) {
    auto w = open();
    for (int input : {InitialSpeed, Distance, SightLineInput}) {
        typeWorkedCase(*w);
        test::TypeOver(*w, input, QStringLiteral("1e308"));
        for (int i : w->Label4.indices())
            EXPECT_FALSE(duver3::test::HoldsNumberNoLabelCanHold(w->Label4(i)->text()))
                << input << " " << i << " " << w->Label4(i)->text().toStdString();
        EXPECT_TRUE(w->Label4(13)->text().isEmpty()) << input;
        EXPECT_EQ(w->Label(input)->toolTip(), Bindings::NoPossibleResult()) << input;
    }
    // A speed or distance below 0 is no case either.
    for (int input : {InitialSpeed, Distance, SightLineInput}) {
        typeWorkedCase(*w);
        test::TypeOver(*w, input, QStringLiteral("-1"));
        for (int i : w->Label4.indices()) EXPECT_TRUE(w->Label4(i)->text().isEmpty()) << input << " " << i;
        EXPECT_EQ(w->Label(input)->toolTip(), rule::MustNotBeBelowZero()) << input;
    }
    typeWorkedCase(*w);
    EXPECT_EQ(w->Label4(13)->text(), "63.3336  ft");
}

// The Data To Impact panel stays empty when the vehicle stops before the intrusion
// point, or has neither a speed nor a factor to reach it; the input says why and the
// response times stay.
TEST_F(LaneChangeWindowTest, EmptyDataToImpactSaysWhy) {
    auto w = open();
    const struct {
        int input;
        const char* text;
        int noted;
        QString reason;
    } cases[] = {{Distance, "300", Distance, StopsShortOfTheIntrusion()},
                 {InitialSpeed, "0", InitialSpeed, rule::MustBeAboveZero()}};
    for (const auto& c : cases) {
        typeWorkedCase(*w);
        if (c.input == InitialSpeed) test::TypeOver(*w, Deceleration, QStringLiteral("0"));
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        for (int i = 11; i <= 20; ++i) EXPECT_TRUE(w->Label4(i)->text().isEmpty()) << c.text << " " << i;
        EXPECT_FALSE(w->Label4(9)->text().isEmpty());
        EXPECT_EQ(w->bindings().inputNote(c.noted), c.reason) << c.text;
    }
    typeWorkedCase(*w);
    EXPECT_TRUE(w->bindings().inputNote(Distance).isEmpty());
    EXPECT_EQ(w->Label4(13)->text(), "63.3336  ft");
}

TEST_F(LaneChangeWindowTest, EccentricityComputedClampedAndWalked) {
    auto w = open();
    w->Label_Click(EccLink);
    EXPECT_TRUE(w->Frame(0)->isVisibleTo(w.get()));
    EXPECT_EQ(w->editLabelIndex(), EccOffset);
    test::TypeIntoInput(*w, EccOffset, QStringLiteral("5"));
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), EccLinear);
    test::TypeIntoInput(*w, EccLinear, QStringLiteral("10"));
    // The walk goes on from the panel to the other inputs on show, Sight Line among
    // them, and comes round to the panel again: it is never held between the two.
    bool sightLine = false;
    for (int k = 0; k < 30 && w->editLabelIndex() != EccOffset; ++k) {
        test::PressKey(w->TextS, Qt::Key_Tab);
        sightLine = sightLine || w->editLabelIndex() == SightLineInput;
        if (k == 0) {
            EXPECT_NE(w->editLabelIndex(), EccOffset);
        }
    }
    EXPECT_TRUE(sightLine);
    EXPECT_EQ(w->editLabelIndex(), EccOffset);
    w->Command1_Click(4);
    EXPECT_FALSE(w->Frame(0)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label(EccentricityInput)->caption(), "26.5");
    EXPECT_DOUBLE_EQ(w->Case.in(EccentricityInput).or0(), 26.5);
    test::TypeOver(*w, EccentricityInput, QStringLiteral("75"));
    EXPECT_EQ(w->Case.in(EccentricityInput).or0(), 50);
}

TEST_F(LaneChangeWindowTest, PanelsAndResearchWarnings) {
    auto w = open();
    w->Command1_Click(5);
    EXPECT_TRUE(w->Frame1->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Frame7->isVisibleTo(w.get()));
    w->Command1_Click(1);
    EXPECT_EQ(w->Command1(1)->text(), "Results");
    EXPECT_TRUE(w->Frame4->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame5->isVisibleTo(w.get()));
    w->Command1_Click(1);
    EXPECT_EQ(w->Command1(1)->text(), "Studies");
    EXPECT_TRUE(w->Frame1->isVisibleTo(w.get()));

    prompter->answers.push_back(answer::Ok);
    w->Option2(1)->click();
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.back().text, "Research Input - Use with caution.  Default = 5");
    EXPECT_EQ(w->Label4(9)->text(), "757 ms");  // anticipation weighs nothing
}

TEST_F(LaneChangeWindowTest, CaseFilesRoundTrip) {
    auto w = open();
    typeWorkedCase(*w);
    test::TypeIntoInput(*w, Description, QStringLiteral("I-5, lane 2"));
    w->Option9(2)->click();
    ASSERT_TRUE(w->saveCase(path("case.vcl")));
    const QByteArray saved = readFile("case.vcl");
    EXPECT_EQ(QString::fromUtf8(saved).split("\r\n").size() - 1, 20);
    EXPECT_TRUE(saved.startsWith("DUVER3 VCL File\r\nI-5, lane 2\r\n"));

    auto other = open();
    ASSERT_TRUE(other->loadCase(path("case.vcl")));
    EXPECT_TRUE(other->Option9(2)->isChecked());
    EXPECT_EQ(other->Label4(9)->text(), w->Label4(9)->text());
    ASSERT_TRUE(other->saveCase(path("again.vcl")));
    EXPECT_EQ(readFile("again.vcl"), saved);

    // After a switch to metres at one decimal, a stored 30 ft shows 9.1 and stays 30 ft.
    currentSettings().CfgOpt[opt::Metric] = 1;
    currentSettings().CfgOpt[opt::Imperial] = 0;
    currentSettings().DecimalPlaces = 1;
    other->refresh();
    EXPECT_EQ(other->Label(Distance)->caption(), "9.1");
    EXPECT_DOUBLE_EQ(other->Case.in(Distance).or0(), 30);
}

}  // namespace
}  // namespace molvane::vcl
