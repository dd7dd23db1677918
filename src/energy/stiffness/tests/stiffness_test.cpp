#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "energy/stiffness/stiffness_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::abg {
namespace {

StiffnessCase TestCase() {
    StiffnessCase c;
    c.testSpeed = 44;
    c.noDamageSpeed = 22.0 / 3;  // 5 M/H
    c.averageCrush = 20;
    c.testWeight = 3000;
    c.damageWidth = 60;
    return c;
}

TEST(StiffnessModelTest, CoefficientsOfTheWorkedTest) {
    const Settings s = test::FpsWithMphSecondary();
    const StiffnessResult r = ComputeCoefficients(TestCase(), s);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(r.b0.or0(), 88, 1e-4);
    EXPECT_NEAR(r.b1.or0(), 22, 1e-5);
    EXPECT_EQ(ForcePerLengthText(r.a.or0(), s), "250.5175  lbf/in");
    EXPECT_EQ(ForcePerAreaText(r.b.or0(), s), "62.6293  lbf/in^2");
    EXPECT_EQ(ForceText(r.g.or0(), s), "501.0351  lbf");
    EXPECT_EQ(ForcePerAreaText(r.kv.or0(), s), "90.1863  lbf/in^2");
    // With the metric g every coefficient follows it, Kv too.
    Settings metric = s;
    metric.Gravity = 9.81 / 0.3048;
    const StiffnessResult m = ComputeCoefficients(TestCase(), metric);
    EXPECT_NEAR(m.a.or0() / r.a.or0(), 386.4 / (9.81 / 0.3048 * 12), 1e-12);
    EXPECT_NEAR(m.kv.or0() / r.kv.or0(), 386.4 / (9.81 / 0.3048 * 12), 1e-12);
}

TEST(StiffnessModelTest, MissingOrDegenerateTestValuesGiveNoCoefficient) {
    const Settings s = test::FpsWithMphSecondary();
    const struct {
        const char* what;
        Quantity StiffnessCase::*field;
        Quantity value;
        bool solved, a, b, g, kv;
    } rows[] = {
        {"blank weight", &StiffnessCase::testWeight, {}, false, false, false, false, false},
        {"negative width", &StiffnessCase::damageWidth, -60, false, false, false, false, false},
        {"crush 0", &StiffnessCase::averageCrush, 0, false, false, false, false, false},
        {"width 0", &StiffnessCase::damageWidth, 0, false, false, false, false, false},
        {"test speed = no-damage speed", &StiffnessCase::testSpeed, 22.0 / 3, true, true, true, false, true},
        {"no-damage speed above the test speed", &StiffnessCase::noDamageSpeed, 50, false, false, false, false, false},
        {"test speed beyond any number", &StiffnessCase::testSpeed, 1e308, false, false, false, false, false},
        {"weight beyond any number", &StiffnessCase::testWeight, 1e308, false, false, false, false, false},
    };
    for (const auto& r : rows) {
        StiffnessCase c = TestCase();
        c.*r.field = r.value;
        const StiffnessResult res = ComputeCoefficients(c, s);
        SCOPED_TRACE(r.what);
        EXPECT_EQ(res.status == SolveStatus::Solved, r.solved);
        EXPECT_EQ(res.a.given(), r.a);
        EXPECT_EQ(res.b.given(), r.b);
        EXPECT_EQ(res.g.given(), r.g);
        EXPECT_EQ(res.kv.given(), r.kv);
        // A value without meaning is named at its input.
        if (r.value.given() && (r.value.or0() <= 0 || r.field == &StiffnessCase::noDamageSpeed)) {
            ASSERT_EQ(res.notes.size(), 1u);
            EXPECT_EQ(res.notes[0].field, &(c.*r.field));
        }
    }
}

TEST(StiffnessModelTest, CountsAreWholeNumbersFromTwoToTwenty) {
    const struct {
        double typed;
        int count;
        bool changed;
    } rows[] = {{6, 6, false},  {1, 2, true},  {25, 20, true}, {2.4, 2, true},
                {7.5, 8, true}, {-3, 2, true}, {20, 20, false}};
    for (const auto& r : rows) {
        const CountTaken t = TakeMeasurementCount(r.typed);
        EXPECT_EQ(t.count, r.count) << r.typed;
        EXPECT_EQ(t.changed, r.changed) << r.typed;
    }
}

class StiffnessWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithMphSecondary();
    }
    static void typeCase(frmABG& w) {
        // The speeds typed in M/H: 30 and 5 M/H are 44 and 7.3333... ft/s.
        Settings& s = currentSettings();
        s.set(opt::SpeedFps, 0);
        s.set(opt::SpeedMph);
        const std::pair<int, const char*> typed[] = {
            {TestSpeed, "30"}, {NoDamageSpeed, "5"}, {AverageCrush, "20"}, {TestWeight, "3000"}, {DamageWidth, "60"}};
        test::TypeIntoInput(w, typed);
        s.set(opt::SpeedMph, 0);
        s.set(opt::SpeedFps);
    }
};

TEST_F(StiffnessWindowTest, TypedTestShowsTheCoefficients) {
    auto w = test::OpenWindow<frmABG>();
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    typeCase(*w);
    EXPECT_EQ(w->Label2(AOutput)->text(), "250.5175  lbf/in");
    EXPECT_EQ(w->Label2(BOutput)->text(), "62.6293  lbf/in^2");
    EXPECT_EQ(w->Label2(GOutput)->text(), "501.0351  lbf");
    EXPECT_EQ(w->Label2(KvOutput)->text(), "90.1863  lbf/in^2");
    // A blank weight empties all four; typing it again brings them back.
    test::TypeIntoInput(*w, TestWeight, QStringLiteral("\b\b\b\b"));
    for (int i = AOutput; i <= KvOutput; ++i) EXPECT_EQ(w->Label2(i)->text(), "") << i;
    test::TypeIntoInput(*w, TestWeight, QStringLiteral("3000"));
    EXPECT_EQ(w->Label2(AOutput)->text(), "250.5175  lbf/in");
    // Damage begins above the speed without it: a larger one is said at its input.
    test::TypeOver(*w, NoDamageSpeed, QStringLiteral("50"));
    EXPECT_EQ(w->Label2(AOutput)->text(), "");
    EXPECT_EQ(w->bindings().inputNote(NoDamageSpeed), "Must not be above Crush Energy Equivalent Speed");
    test::TypeOver(*w, NoDamageSpeed, QStringLiteral("7.333333"));
    EXPECT_EQ(w->bindings().inputNote(NoDamageSpeed), "");
    EXPECT_EQ(w->Label2(BOutput)->text(), "62.6294  lbf/in^2");
    // Enter walks 1 to 5 (the averaging inputs are hidden) and round; Up from 1 to 5.
    w->Label_Click(DamageWidth);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), TestSpeed);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), DamageWidth);
}

TEST_F(StiffnessWindowTest, SixMeasurementsAverageFifteen) {
    auto w = test::OpenWindow<frmABG>();
    typeCase(*w);
    test::TypeIntoInput(*w, AverageCrush, QStringLiteral("0"));
    // "0" waits for the input to be left: it may be the start of "0.5".
    EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
    test::PressKey(w->TextS, Qt::Key_Return);
    ASSERT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
    // "0" is no crush, of 0 or of the crush typed before it: no coefficients show
    // while the average is being computed.
    EXPECT_EQ(w->Label2(AOutput)->text(), "");
    EXPECT_EQ(w->editLabelIndex(), MeasurementCount);
    EXPECT_EQ(w->Label(MeasurementCount)->caption(), "6");
    // A measurement typed "12,5" is none, not 12: accepting it takes nothing, and the
    // message line says why.
    test::TypeIntoInput(*w, Measurement, QStringLiteral("12,5"));
    w->Command_Click(3);
    EXPECT_EQ(w->LabelC(1)->text(), "");
    EXPECT_TRUE(w->bindings().reasonOnShow(Measurement).contains(QStringLiteral("comma")))
        << w->bindings().noteLineText().toStdString();
    test::TypeOver(*w, Measurement, QString());
    for (const char* v : {"10", "12", "14", "16", "18", "20"}) {
        test::TypeIntoInput(*w, Measurement, QString::fromLatin1(v));
        w->Command_Click(3);
    }
    EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Frame(4)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label(AverageCrush)->caption(), "15.0000");
    EXPECT_EQ(w->Case.averageCrush, Quantity(15));
    EXPECT_EQ(w->LabelC(1)->text(), "C1 = 10");
    // The case with its measurements round-trips.
    ASSERT_TRUE(w->saveCase(QStringLiteral("test.abg")));
    auto back = test::OpenWindow<frmABG>();
    ASSERT_TRUE(back->loadCase(QStringLiteral("test.abg")));
    back->refresh();
    EXPECT_EQ(back->LabelC(6)->text(), "C-6 = 20");
    EXPECT_EQ(back->Label2(AOutput)->text(), w->Label2(AOutput)->text());
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(back->Case.measurements[k], w->Case.measurements[k]);
}

// "0.0" is a crush of 0, typed key by key or pasted whole: it runs the computation,
// which has no coefficient for it and says so at the crush (its "0" opened the
// averaging and sent the rest of the keys to the count).
// An Open refused while the averaging runs leaves it running: the average crush still
// reads the "0" that asked for it and the entry stays at its measurement.
TEST_F(StiffnessWindowTest, ARefusedOpenLeavesTheAveragingAsItWas) {
    auto w = test::OpenWindow<frmABG>();
    typeCase(*w);
    test::TypeIntoInput(*w, AverageCrush, QStringLiteral("0"));
    test::PressKey(w->TextS, Qt::Key_Return);
    ASSERT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
    for (const char* name : {"empty.abg", "picture.abg"}) {
        writeFile(QString::fromLatin1(name), name[0] == 'e' ? QByteArray() : QByteArray("GIF89a"));
        prompter->shown.clear();
        prompter->answers.push_back(answer::Ok);
        chooser->answers.push_back(path(QString::fromLatin1(name)));
        w->Command(0)->click();
        ASSERT_EQ(prompter->shown.size(), 1u) << name;
        EXPECT_EQ(w->Label(AverageCrush)->caption(), "0") << name;
        EXPECT_TRUE(w->Frame(2)->isVisibleTo(w.get())) << name;
        EXPECT_EQ(w->Label(MeasurementCount)->caption(), "6") << name;
    }
}

TEST_F(StiffnessWindowTest, ACrushTypedAsZeroPointZeroIsACrushOfZero) {
    for (const int pasteAbove : {40, 1}) {
        SCOPED_TRACE(pasteAbove == 1 ? "pasted" : "key by key");
        auto w = test::OpenWindow<frmABG>();
        typeCase(*w);
        test::TypeOver(*w, AverageCrush, QStringLiteral("0.0"), pasteAbove);
        EXPECT_EQ(w->Label(AverageCrush)->caption(), "0.0");
        EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
        EXPECT_EQ(w->Case.averageCrush, Quantity(0));
        for (int i = AOutput; i <= KvOutput; ++i) EXPECT_EQ(w->Label2(i)->text(), "") << i;
        EXPECT_EQ(w->bindings().noteLineText(),
                  w->bindings().inputName(AverageCrush) + QStringLiteral(": Must be above 0"));
        // Left with Enter it stays a crush of 0.
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
        EXPECT_EQ(w->editLabelIndex(), TestWeight);
    }
}

// While the averaging runs the keys walk on to its count and measurement and round to
// the first input; going back from the first goes to the damage width, not to them.
TEST_F(StiffnessWindowTest, WhileAveragingUpFromTheFirstInputGoesToTheDamageWidth) {
    auto w = test::OpenWindow<frmABG>();
    typeCase(*w);
    test::TypeIntoInput(*w, AverageCrush, QStringLiteral("0"));
    test::PressKey(w->TextS, Qt::Key_Tab);
    ASSERT_EQ(w->editLabelIndex(), MeasurementCount);
    test::PressKey(w->TextS, Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), Measurement);
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), TestSpeed);
    for (auto [key, mods] : {std::pair{Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}}) {
        w->Label_Click(TestSpeed);
        test::PressKey(w->TextS, key, mods);
        EXPECT_EQ(w->editLabelIndex(), DamageWidth) << key;
    }
}

TEST_F(StiffnessWindowTest, CountsAreBoundedAndCancelRestoresTheAverage) {
    auto w = test::OpenWindow<frmABG>();
    typeCase(*w);
    test::TypeIntoInput(*w, AverageCrush, QStringLiteral("0"));
    test::PressKey(w->TextS, Qt::Key_Tab);
    // The count stands as typed and the averaging takes a whole number from 2 to 20:
    // "12" typed key by key is 12 (its "1" held to 2 on the way), 25 is held to 20, 1
    // to 2 and 2.5 taken as 2, each said until a count it takes as typed stands.
    const QString count = w->bindings().inputName(MeasurementCount) + QStringLiteral(": ");
    const struct {
        const char* typed;
        double used;
        const char* said;
    } counts[] = {{"12\r", 12, ""},
                  {"25\r", 20, "Held to its limit, 20 used"},
                  {"1\r", 2, "Held to its limit, 2 used"},
                  {"7.5\r", 8, "A whole number, 8 used"},
                  {"12", 12, ""},
                  {"2.5", 2, "A whole number, 2 used"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.typed);
        test::TypeIntoInput(*w, MeasurementCount, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->Label(MeasurementCount)->caption(), QString::fromLatin1(c.typed).remove(u'\r'));
        EXPECT_EQ(w->Case.count, Quantity(c.used));
        EXPECT_EQ(w->bindings().noteLineText(), *c.said ? count + QString::fromLatin1(c.said) : QString());
        EXPECT_EQ(w->Label106(EntryPrompt)->text(), "Enter C1");
    }
    for (const char* v : {"10", "20"}) {
        test::TypeIntoInput(*w, Measurement, QString::fromLatin1(v));
        w->Command_Click(3);
    }
    EXPECT_EQ(w->Case.count, Quantity(2));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(w->Case.averageCrush, Quantity(15));
    // A second averaging cancelled after one measurement puts 15 back.
    test::TypeIntoInput(*w, AverageCrush, QStringLiteral("0\r"));
    EXPECT_EQ(w->Label(MeasurementCount)->caption(), "6");
    test::TypeIntoInput(*w, MeasurementCount, QStringLiteral("25"));
    test::TypeIntoInput(*w, Measurement, QStringLiteral("40"));
    w->Command_Click(3);
    w->Command_Click(4);
    EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    // The next averaging proposes 6 again, and says nothing of the 25 typed before.
    test::TypeIntoInput(*w, AverageCrush, QStringLiteral("0\r"));
    EXPECT_EQ(w->Label(MeasurementCount)->caption(), "6");
    EXPECT_EQ(w->Case.count, Quantity(6));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    w->Command_Click(4);
    EXPECT_EQ(w->Case.averageCrush, Quantity(15));
    EXPECT_EQ(w->Label(AverageCrush)->caption(), "15");
}

// C1 1e99 made an average crush of 101 digits that widened the window, and A and B of
// 0: a measurement no case can be is refused as it is typed, with its reason, and so
// is a test value typed so.
TEST_F(StiffnessWindowTest, AMeasurementBeyondAnyCaseIsRefusedWithItsReason) {
    auto w = test::OpenWindow<frmABG>();
    typeCase(*w);
    test::TypeIntoInput(*w, AverageCrush, QStringLiteral("0\r"));
    test::TypeIntoInput(*w, MeasurementCount, QStringLiteral("2\r"));
    test::TypeIntoInput(*w, Measurement, QStringLiteral("1e99"));
    const QString refused = w->bindings().inputName(Measurement) + QStringLiteral(": Gives no possible result");
    EXPECT_EQ(w->bindings().noteLineText(), refused);
    w->Command_Click(AcceptCommand);
    EXPECT_EQ(w->LabelC(1)->text(), "");
    EXPECT_EQ(w->Label106(EntryPrompt)->text(), "Enter C1");
    EXPECT_EQ(w->bindings().noteLineText(), refused);
    // "12e" holds no value while it is typed; the click on ACCEPT ENTRY completes it as
    // no number, and no measurement is taken of it.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    test::TypeOver(*w, Measurement, QStringLiteral("12e"));
    QTest::mouseClick(w->Command(AcceptCommand), Qt::LeftButton);
    EXPECT_EQ(w->LabelC(1)->text(), "");
    EXPECT_EQ(w->Label106(EntryPrompt)->text(), "Enter C1");
    EXPECT_EQ(w->bindings().noteLineText(), w->bindings().inputName(Measurement) + QStringLiteral(": Not a number"));
    test::TypeOver(*w, Measurement, QStringLiteral("10"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    w->Command_Click(AcceptCommand);
    test::TypeOver(*w, Measurement, QStringLiteral("20"));
    w->Command_Click(AcceptCommand);
    EXPECT_EQ(w->Label(AverageCrush)->caption(), "15.0000");
    EXPECT_EQ(w->Label2(AOutput)->text(), "334.0234  lbf/in");

    for (const int i : {AverageCrush, TestWeight}) {
        SCOPED_TRACE(i);
        test::TypeOver(*w, i, QStringLiteral("1e99"));
        for (int o = AOutput; o <= KvOutput; ++o) EXPECT_EQ(w->Label2(o)->text(), "") << o;
        EXPECT_EQ(w->bindings().noteLineText(),
                  w->bindings().inputName(i) + QStringLiteral(": Gives no possible result"));
        test::TypeOver(*w, i, i == AverageCrush ? QStringLiteral("15") : QStringLiteral("3000"));
        EXPECT_EQ(w->Label2(AOutput)->text(), "334.0234  lbf/in");
    }
    for (int i = TestSpeed; i <= Measurement; ++i) EXPECT_TRUE(IsPlainNumberText(w->Label(i)->caption())) << i;
}

// "0" then a click on the weight started the averaging and sent the weight's keys to
// the count: the averaging starts, and the keys go where the user clicked. A "0"
// pasted with blanks around it asks for the averaging as a typed one does.
TEST_F(StiffnessWindowTest, AZeroLeftByAClickStartsTheAveragingAndTheKeysGoWhereClicked) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "M/H");
        Settings s = metric ? test::MetricKphWithMps() : test::MphWithFpsSecondary();
        if (metric) {
            s.set(opt::Pounds, 0);
            s.set(opt::Kilograms);
        }
        currentSettings() = s;
        auto w = test::OpenWindow<frmABG>();
        test::TypeIntoInput(*w, TestSpeed, QStringLiteral("12.5"));
        test::TypeIntoInput(*w, AverageCrush, QStringLiteral("0"));
        test::TypeIntoInput(*w, TestWeight, QStringLiteral("3750"));
        EXPECT_TRUE(w->Frame(AveragePanel)->isVisibleTo(w.get()));
        EXPECT_EQ(w->editLabelIndex(), TestWeight);
        EXPECT_EQ(w->Label(MeasurementCount)->caption(), "6");
        EXPECT_EQ(w->Label(TestWeight)->caption(), "3750");
        ASSERT_TRUE(w->saveCase(QStringLiteral("clicked.abg")));
        auto back = test::OpenWindow<frmABG>();
        ASSERT_TRUE(back->loadCase(QStringLiteral("clicked.abg")));
        back->refresh();
        EXPECT_EQ(back->Label(TestWeight)->caption(), "3750");
        EXPECT_EQ(back->Label(TestSpeed)->caption(), "12.5");
    }
    currentSettings() = test::FpsWithMphSecondary();
    for (const char* zero : {"0", " 0", "0 "}) {
        for (const int pasteAbove : {40, 1}) {
            SCOPED_TRACE(std::string("'") + zero + (pasteAbove == 1 ? "' pasted" : "' typed"));
            auto w = test::OpenWindow<frmABG>();
            typeCase(*w);
            test::TypeOver(*w, AverageCrush, QString::fromLatin1(zero), pasteAbove);
            test::PressKey(w->TextS, Qt::Key_Return);
            EXPECT_TRUE(w->Frame(AveragePanel)->isVisibleTo(w.get()));
            EXPECT_EQ(w->editLabelIndex(), MeasurementCount);
            EXPECT_EQ(w->bindings().noteLineText(), "");
        }
    }
}

// The number pad shown and hidden again leaves no empty band: it stands under the
// inputs, where the window has room for it.
TEST_F(StiffnessWindowTest, TheNumberPadMakesTheWindowNoTaller) {
    auto w = test::LoadedWindow<frmABG>();
    w->settleLayout();
    QApplication::processEvents();
    const int opened = w->height();
    w->checkNP()->click();
    w->settleLayout();
    QApplication::processEvents();
    ASSERT_TRUE(w->frameNP()->isVisibleTo(w.get()));
    EXPECT_EQ(w->height(), opened);
}

// The measurements panel holds the measurements taken, no empty rows below them.
TEST_F(StiffnessWindowTest, TheMeasurementsPanelIsAsTallAsItsMeasurements) {
    auto w = test::OpenWindow<frmABG>();
    typeCase(*w);
    test::TypeIntoInput(*w, AverageCrush, QStringLiteral("0\r"));
    test::TypeIntoInput(*w, MeasurementCount, QStringLiteral("2\r"));
    for (const char* v : {"10", "20"}) {
        test::TypeOver(*w, Measurement, QString::fromLatin1(v));
        w->Command_Click(AcceptCommand);
    }
    w->settleLayout();
    const QGroupBox* panel = w->Frame(MeasurementsPanel);
    ASSERT_TRUE(panel->isVisibleTo(w.get()));
    const int line = panel->fontMetrics().height();
    EXPECT_LE(panel->height() - w->LabelC(2)->geometry().bottom(), 2 * line);
    w->refresh();
    w->settleLayout();
    EXPECT_EQ(w->LabelC(2)->text(), "C-2 = 20");
    EXPECT_FALSE(w->LabelC(3)->isVisibleTo(w.get()));
    EXPECT_LE(panel->height() - w->LabelC(2)->geometry().bottom(), 2 * line);
}

}  // namespace
}  // namespace molvane::abg
