#include "driver_response/path_intrusion/path_intrusion_window.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "driver_response/common/tests/held_numbers.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::pia {
namespace {

class PathIntrusionWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    template <class W>
    static std::unique_ptr<W> open() {
        return test::OpenWindow<W>(1200, 760);
    }
    // The front window (0) or the side one (1).
    static std::unique_ptr<PathIntrusionWindow> openSide(int side) {
        if (side) return open<frmPathIS>();
        return open<frmPathIF>();
    }
    // The worked case typed with real keys: V 60, f .7, d 50, U 5, e 20 (the side
    // window types it; the front one computes it from the approach), S 150.
    static void typeWorkedCase(PathIntrusionWindow& w) {
        test::TypeIntoInput(w, PrimarySpeed, QStringLiteral("60"));
        test::TypeIntoInput(w, PrimaryDeceleration, QStringLiteral(".7"));
        test::TypeIntoInput(w, PrimaryDistance, QStringLiteral("50"));
        test::TypeIntoInput(w, IntruderSpeed, QStringLiteral("5"));
        if (w.variant == Variant::Side) {
            test::TypeIntoInput(w, IntruderDistance, QStringLiteral("20"));
        } else {
            test::TypeIntoInput(w, ApproachLinear, QStringLiteral("20"));
            w.Command1_Click(12);
        }
        test::TypeIntoInput(w, SightLineInput, QStringLiteral("150"));
    }
    static QStringList row(PathIntrusionWindow& w, int first) {
        QStringList r;
        for (int i = first; i < first + 4; ++i) r << w.Label4(i)->text();
        return r;
    }
};

TEST_F(PathIntrusionWindowTest, TypedCaseShowsTheDataToImpact) {
    for (int side = 0; side <= 1; ++side) {
        const std::unique_ptr<PathIntrusionWindow> w = openSide(side);
        typeWorkedCase(*w);
        EXPECT_EQ(w->Case.in(IntruderDistance).or0(), 20);
        EXPECT_EQ(row(*w, 57), (QStringList{"305.9446  ft", "26.5  ft", "5.3 s", "No"}));
        EXPECT_EQ(row(*w, 61), (QStringList{"227.9446  ft", "20  ft", "4 s", "No"}));
        EXPECT_EQ(w->Label4(5)->text(), "1465 ms");
        EXPECT_EQ(w->Label4(6)->text(), "1.4657 s");
        EXPECT_EQ(w->Label4(72)->text(), "Impact");
        EXPECT_EQ(w->Label4(53)->isVisibleTo(w.get()), side == 1);
        // The estimate of the defaults (1st Vehicle Maneuver, day, moving intruder).
        EXPECT_EQ(w->Label4(11)->text(), "1526 ms");
        EXPECT_EQ(w->Label4(13)->text(), "1498 ms");
    }
}

TEST_F(PathIntrusionWindowTest, LastLookFollowsTheSideChosen) {
    auto w = open<frmPathIS>();
    typeWorkedCase(*w);
    EXPECT_EQ(row(*w, 53), row(*w, 57));
    w->LastLook(2)->click();
    EXPECT_EQ(row(*w, 53), (QStringList{"365.9446  ft", "31.5  ft", "6.3 s", "No"}));
}

TEST_F(PathIntrusionWindowTest, ReDisplayNeverChangesWhatWasTyped) {
    auto w = open<frmPathIF>();
    test::TypeIntoInput(*w, PrimarySpeed, QStringLiteral("60.1234567"));
    w->refresh();
    w->refresh();
    EXPECT_DOUBLE_EQ(w->Case.in(PrimarySpeed).or0(), 60.1234567);
    EXPECT_EQ(w->Label(PrimarySpeed)->caption(), "60.1234");
}

TEST_F(PathIntrusionWindowTest, EccentricityIsHeldAndComputed) {
    auto w = open<frmPathIF>();
    test::TypeIntoInput(*w, EccentricityInput, QStringLiteral("75"));
    EXPECT_EQ(w->Case.in(EccentricityInput).or0(), 50);
    // The input shows the limit once the value is complete.
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Label(EccentricityInput)->caption(), "50");
    // The "Compute" link opens the computation at input 10.
    w->Label_Click(14);
    EXPECT_TRUE(w->Frame(0)->isVisibleTo(w.get()));
    EXPECT_EQ(w->editLabelIndex(), EccOffset);
    test::TypeIntoInput(*w, EccOffset, QStringLiteral("5"));
    test::TypeIntoInput(*w, EccLinear, QStringLiteral("10"));
    w->Command1_Click(4);
    EXPECT_EQ(w->Case.in(EccentricityInput).or0(), 26.5);
    EXPECT_FALSE(w->Frame(0)->isVisibleTo(w.get()));
}

// The approach's linear distance below 0 says so where it is typed; once "Compute"
// makes it the intruder's distance, no case forms and both inputs say why.
TEST_F(PathIntrusionWindowTest, ApproachLinearDistanceBelow0SaysSoWhereTyped) {
    auto w = open<frmPathIF>();
    // A vehicle without a speed or a factor never reaches the AOI: its rows read "NA",
    // and its speed says why once anything is typed (the new window says nothing).
    EXPECT_EQ(w->Label4(69)->text(), "NA");
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    test::TypeIntoInput(*w, IntruderSpeed, QStringLiteral("5"));
    EXPECT_EQ(w->bindings().inputNote(PrimarySpeed), rule::MustBeAboveZero());
    test::TypeIntoInput(*w, PrimarySpeed, QStringLiteral("60"));
    EXPECT_TRUE(w->bindings().inputNote(PrimarySpeed).isEmpty());
    test::TypeIntoInput(*w, ApproachLinear, QStringLiteral("-20"));
    EXPECT_EQ(w->bindings().inputNote(ApproachLinear), rule::MustNotBeBelowZero());
    EXPECT_FALSE(w->Label4(2)->text().isEmpty());
    w->Command1_Click(12);
    EXPECT_EQ(w->Case.in(IntruderDistance).or0(), -20);
    EXPECT_EQ(w->bindings().inputNote(IntruderDistance), rule::MustNotBeBelowZero());
    EXPECT_EQ(w->bindings().inputNote(ApproachLinear), rule::MustNotBeBelowZero());
    EXPECT_TRUE(w->Label4(2)->text().isEmpty());
    test::TypeIntoInput(*w, ApproachLinear, QStringLiteral("20"));
    w->Command1_Click(12);
    EXPECT_TRUE(w->bindings().inputNote(ApproachLinear).isEmpty());
    EXPECT_TRUE(w->bindings().inputNote(IntruderDistance).isEmpty());
    EXPECT_FALSE(w->Label4(2)->text().isEmpty());
}

// With the eccentricity computation open, Tab walks on from its two inputs to every
// other input on show, Sight Line among them, and Shift+Tab comes back: the keys are
// never held between the two.
TEST_F(PathIntrusionWindowTest, TabLeavesTheEccentricityInputs) {
    const auto walk = [](PathIntrusionWindow& w) {
        w.Label_Click(14);  // "Compute"
        ASSERT_TRUE(w.Frame(EccentricityPanel)->isVisibleTo(&w));
        ASSERT_EQ(w.editLabelIndex(), EccOffset);
        std::vector<int> reached;
        for (int k = 0; k < 40; ++k) {
            test::PressKey(test::FocusedControl(w), Qt::Key_Tab);
            reached.push_back(w.editLabelIndex());
        }
        for (int i : {SightLineInput, PrimarySpeed, EccLinear, EccOffset})
            EXPECT_NE(std::find(reached.begin(), reached.end(), i), reached.end()) << i;
        w.Label_Click(SightLineInput);
        test::PressKey(test::FocusedControl(w), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_NE(w.editLabelIndex(), SightLineInput);
        test::PressKey(test::FocusedControl(w), Qt::Key_Tab);
        EXPECT_EQ(w.editLabelIndex(), SightLineInput);
    };
    walk(*open<frmPathIF>());
    walk(*open<frmPathIS>());
}

// A value larger than any result can be (1e308) shows no result and no exponent, in
// both windows; the input says why and the worked case comes back.
TEST_F(PathIntrusionWindowTest, ValueBeyondAnyResultShowsNone) {
    // Each try in a fresh window, from the worked case.
    const auto check = [](auto open, std::initializer_list<int> inputs) {
        for (int input : inputs) {
            auto w = open();
            typeWorkedCase(*w);
            test::TypeOver(*w, input, QStringLiteral("1e308"), 0);  // pasted, one key
            for (int i : w->Label4.indices())
                EXPECT_FALSE(duver3::test::HoldsNumberNoLabelCanHold(w->Label4(i)->text()))
                    << input << " " << i << " " << w->Label4(i)->text().toStdString();
            EXPECT_TRUE(w->Label4(FirstImpactColumn)->text().isEmpty()) << input;
            EXPECT_EQ(w->Label(input)->toolTip(), Bindings::NoPossibleResult()) << input;
            // A speed or distance below 0 is no case either; the rows keep their captions.
            test::TypeOver(*w, input, QStringLiteral("-1"), 0);
            EXPECT_TRUE(w->Label4(FirstImpactColumn)->text().isEmpty()) << input;
            EXPECT_EQ(w->Label(input)->toolTip(), rule::MustNotBeBelowZero()) << input;
            EXPECT_TRUE(w->Label3(RangeCaption)->isVisibleTo(w.get())) << input;
            EXPECT_EQ(w->Label3(RangeCaption)->text(), "Range (+/-)");
            // The message line names the one input: the two speeds are told apart.
            EXPECT_TRUE(w->bindings().noteLineText().contains(w->bindings().inputName(input) + ": " +
                                                              rule::MustNotBeBelowZero()))
                << input << " " << w->bindings().noteLineText().toStdString();
        }
    };
    check([] { return open<frmPathIF>(); }, {PrimarySpeed, PrimaryDistance, IntruderSpeed});
    EXPECT_EQ(open<frmPathIF>()->bindings().inputName(PrimarySpeed), "Initial Speed (Primary Vehicle)");
    EXPECT_EQ(open<frmPathIS>()->bindings().inputName(IntruderSpeed), "Initial Speed (Intruder)");
    check([] { return open<frmPathIS>(); }, {PrimarySpeed, PrimaryDistance, IntruderSpeed, IntruderDistance});
}

// Inconsistent primary data met while the case is typed are said on the message line,
// at once and for as long as they stay, and no box asks anything: the Data To Impact
// is empty meanwhile and comes back with the data, in both windows.
TEST_F(PathIntrusionWindowTest, InconsistentPrimaryDataAreSaidOnTheMessageLine) {
    for (int side = 0; side <= 1; ++side) {
        SCOPED_TRACE(side ? "side" : "front");
        const std::unique_ptr<PathIntrusionWindow> w = openSide(side);
        typeWorkedCase(*w);
        test::TypeOver(*w, PrimaryDistance, QStringLiteral("100"));
        EXPECT_EQ(w->MessageLine->text(), "Data on Primary vehicle is inconsistent and needs attention");
        // The speed says what it takes to reach the distance.
        EXPECT_TRUE(w->bindings()
                        .reasonOnShow(PrimarySpeed)
                        .contains(QStringLiteral(": Stops short of the Distance: at least ")))
            << w->bindings().noteLineText().toStdString();
        test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
        for (int i = 53; i <= 72; ++i) EXPECT_FALSE(w->Label4(i)->isVisibleTo(w.get())) << i;
        EXPECT_FALSE(w->Label4(1)->text().isEmpty());
        // The range row keeps its caption beside its values, the study groups their
        // headings beside their figures.
        EXPECT_FALSE(w->Label4(3)->text().isEmpty());
        EXPECT_TRUE(w->Label3(RangeCaption)->isVisibleTo(w.get()));
        w->Command1_Click(PathIntrusionWindow::BackgroundCommand);
        EXPECT_FALSE(w->Label4(13)->text().isEmpty());
        for (int heading : {1, 3, 6, 7}) EXPECT_TRUE(w->Label3(heading)->isVisibleTo(w.get())) << heading;
        w->Command1_Click(PathIntrusionWindow::BackgroundCommand);
        // Other inputs and re-displays leave it said.
        test::TypeOver(*w, SightLineInput, QStringLiteral("200"));
        w->refresh();
        EXPECT_EQ(w->MessageLine->text(), "Data on Primary vehicle is inconsistent and needs attention");
        test::TypeOver(*w, PrimaryDistance, QStringLiteral("50"));
        EXPECT_EQ(w->MessageLine->text(), "");
        EXPECT_EQ(w->bindings().inputNote(PrimarySpeed), "");
        EXPECT_EQ(w->Label4(61)->text(), "227.9446  ft");
        EXPECT_TRUE(prompter->shown.empty());
    }
}

// Deceleration .7 and Distance 200 with the speed still 0: the data are inconsistent as
// the user moves on, and the keys typed next arrive in the inputs the walk reaches
// ("45" in Adjustments, "123" back up in Initial Speed), with no box between them.
TEST_F(PathIntrusionWindowTest, KeysTypedAfterInconsistentDataArriveInTheNextInput) {
    for (int side = 0; side <= 1; ++side) {
        SCOPED_TRACE(side ? "side" : "front");
        const std::unique_ptr<PathIntrusionWindow> w = openSide(side);
        test::TypeIntoInput(*w, PrimaryDeceleration, QStringLiteral(".7\r200"));
        EXPECT_EQ(w->Label(PrimaryDistance)->caption(), "200");
        EXPECT_EQ(w->MessageLine->text(), "Data on Primary vehicle is inconsistent and needs attention");
        test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
        ASSERT_EQ(w->editLabelIndex(), Adjustment);
        test::TypeKeys(test::FocusedControl(*w), QStringLiteral("45"));
        EXPECT_EQ(w->Label(Adjustment)->caption(), "45");
        EXPECT_DOUBLE_EQ(w->Case.in(Adjustment).or0(), 45);
        for (int k = 0; k < 3; ++k) test::PressKey(test::FocusedControl(*w), Qt::Key_Up);
        ASSERT_EQ(w->editLabelIndex(), PrimarySpeed);
        test::TypeKeys(test::FocusedControl(*w), QStringLiteral("123"));
        EXPECT_EQ(w->Label(PrimarySpeed)->caption(), "123");
        EXPECT_DOUBLE_EQ(w->Case.in(PrimarySpeed).or0(), 123);
        // 123 f/s brakes at .7 over 200 ft without stopping: consistent again.
        EXPECT_EQ(w->MessageLine->text(), "");
        EXPECT_TRUE(w->Label4(69)->isVisibleTo(w.get()));
        EXPECT_TRUE(prompter->shown.empty());
    }
}

// The intruder's acceleration changes its speed at the impact over the distance it
// covers to the AOI, alike in both windows; the front window takes that distance from
// its approach computation, and with none (the intruder starts at the AOI) the impact
// speed is its initial speed whatever the acceleration.
TEST_F(PathIntrusionWindowTest, IntruderAccelerationChangesItsImpactSpeedOverItsDistance) {
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    const struct {
        const char* accel;
        const char* impact;
    } cases[] = {{"-.2", "25.2891  M/H"}, {"0", "30  M/H"}, {".2", "34.0655  M/H"}};
    for (int side = 0; side <= 1; ++side) {
        const std::unique_ptr<PathIntrusionWindow> w = openSide(side);
        test::TypeIntoInput(*w, PrimarySpeed, QStringLiteral("45"));
        test::TypeIntoInput(*w, IntruderSpeed, QStringLiteral("30"));
        EXPECT_EQ(w->Label4(70)->text(), "30  M/H") << side;  // no distance to the AOI yet
        if (side) {
            test::TypeIntoInput(*w, IntruderDistance, QStringLiteral("43.5"));
        } else {
            test::TypeIntoInput(*w, ApproachLinear, QStringLiteral("43.5"));
            w->Command1_Click(12);
        }
        ASSERT_DOUBLE_EQ(w->Case.in(IntruderDistance).or0(), 43.5) << side;
        for (const auto& c : cases) {
            test::TypeOver(*w, IntruderAcceleration, QString::fromLatin1(c.accel));
            EXPECT_EQ(w->Label4(70)->text(), QString::fromLatin1(c.impact)) << side << " " << c.accel;
            EXPECT_TRUE(w->bindings().inputNote(IntruderAcceleration).isEmpty());
        }
        // Slowing harder it stops short of the AOI: no speed there, and the factor says why.
        test::TypeOver(*w, IntruderAcceleration, QStringLiteral("-1"));
        EXPECT_EQ(w->Label4(70)->text(), "NA") << side;
        EXPECT_EQ(w->bindings().inputNote(IntruderAcceleration), IntruderStopsShort()) << side;
    }
    EXPECT_TRUE(prompter->shown.empty());
}

// The case the window's views type in (what the layout walks show) is one the
// vehicle brings to the impact in metres and rates as in feet and factors: no view asks
// a question (an unscripted one fails the test) and the results show.
TEST_F(PathIntrusionWindowTest, ViewsShowResultsInEitherUnits) {
    Settings metric = Settings::imperialDefaults();
    for (auto [off, on] : {std::pair{opt::Imperial, opt::Metric}, std::pair{opt::AccelFactor, opt::AccelRate},
                           std::pair{opt::SpeedFps, opt::SpeedKph}, std::pair{opt::Speed2Mph, opt::Speed2Mps}}) {
        metric.set(off, 0);
        metric.set(on, 1);
    }
    metric.Gravity = GravityFor(metric);
    for (const bool side : {false, true}) {
        for (const bool inMetric : {false, true}) {
            SCOPED_TRACE(std::string(side ? "side" : "front") + (inMetric ? ", metric and rates" : ", feet"));
            currentSettings() = inMetric ? metric : Settings::imperialDefaults();
            const size_t asked = prompter->shown.size();
            std::unique_ptr<PathIntrusionWindow> w;
            if (side)
                w = open<frmPathIS>();
            else
                w = open<frmPathIF>();
            for (const FormView& v : w->layoutViews()) {
                v.show();
                if (v.name != QLatin1String("inputs and results")) continue;
                EXPECT_TRUE(w->Result.solved());
                EXPECT_EQ(w->MessageLine->text(), "");
                EXPECT_TRUE(w->Label4(61)->isVisibleTo(w.get()));
            }
            EXPECT_EQ(prompter->shown.size(), asked);
        }
    }
}

TEST_F(PathIntrusionWindowTest, ResearchChoicesWarnAndTheRangeFileFollowsTheGroups) {
    auto w = open<frmPathIF>();
    typeWorkedCase(*w);
    prompter->answers.push_back(answer::Ok);
    w->Option2(3)->click();
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.back().text, "Research Input - Use with caution.  Default = 5");
    EXPECT_EQ(w->Case.anticipation, 3);
    const size_t told = prompter->shown.size();
    w->Option2(5)->click();
    EXPECT_EQ(prompter->shown.size(), told);

    w->Check1(1)->click();
    w->Check1(3)->click();
    QStringList lines = QString::fromUtf8(readFile("PINF.RMC")).split("\r\n");
    EXPECT_EQ(lines[1], "Path Intrusion Front");
    EXPECT_EQ(lines[3], " 6 ");
    EXPECT_EQ(lines.size(), 4 + 6 + 1);
    w->Check1(2)->click();
    lines = QString::fromUtf8(readFile("PINF.RMC")).split("\r\n");
    EXPECT_EQ(lines.mid(0, 4), (QStringList{" 2000 ", "Path Intrusion Front", " .05 ", " 1 "}));
    EXPECT_EQ(w->Label4(1)->text(), "0 ms");
}

TEST_F(PathIntrusionWindowTest, CaseFilesRoundTripAndOthersAreRefused) {
    auto w = open<frmPathIS>();
    typeWorkedCase(*w);
    test::TypeIntoInput(*w, Description, QStringLiteral("Elm St, night"));
    w->LastLook(2)->click();
    ASSERT_TRUE(w->saveCase(path("case.pin")));
    const QByteArray saved = readFile("case.pin");
    EXPECT_TRUE(saved.startsWith("DUVER3 PIN File\r\nElm St, night\r\n"));

    auto other = open<frmPathIS>();
    ASSERT_TRUE(other->loadCase(path("case.pin")));
    EXPECT_EQ(other->Case.description, "Elm St, night");
    EXPECT_EQ(other->Case.lastLookSide, 2);
    EXPECT_EQ(other->Label(IntruderDistance)->caption(), "20");
    EXPECT_EQ(row(*other, 53), (QStringList{"365.9446  ft", "31.5  ft", "6.3 s", "No"}));
    ASSERT_TRUE(other->saveCase(path("again.pin")));
    EXPECT_EQ(readFile("again.pin"), saved);

    // A front case or a text is no side case: refused by name, the case kept.
    writeFile("front.pia", "DUVER3 PIA File\r\nx\r\n");
    writeFile("notes.pin", "hello\r\n");
    for (const char* name : {"front.pia", "notes.pin"}) {
        prompter->answers.push_back(answer::Ok);
        EXPECT_FALSE(other->loadCase(path(QString::fromLatin1(name))));
        EXPECT_TRUE(prompter->shown.back().text.contains(QString::fromLatin1(name)));
        EXPECT_EQ(other->Case.description, "Elm St, night");
    }
}

TEST_F(PathIntrusionWindowTest, FrontLoadRecomputesTheApproach) {
    auto w = open<frmPathIF>();
    test::TypeIntoInput(*w, ApproachOffset, QStringLiteral("3"));
    test::TypeIntoInput(*w, ApproachLinear, QStringLiteral("4"));
    w->Command1_Click(12);
    EXPECT_EQ(w->Link(15)->text(), "73.7397 degrees");
    EXPECT_NEAR(w->Case.in(IntruderDistance).or0(), 5.3625, 1e-4);
    ASSERT_TRUE(w->saveCase(path("a.pia")));
    EXPECT_EQ(QString::fromUtf8(readFile("a.pia")).split("\r\n").size() - 1, 28);
    auto other = open<frmPathIF>();
    ASSERT_TRUE(other->loadCase(path("a.pia")));
    EXPECT_NEAR(other->Case.in(IntruderDistance).or0(), 5.3625, 1e-4);
}

TEST_F(PathIntrusionWindowTest, SightLineGoesToTheSightLineInput) {
    auto w = open<frmPathIF>();
    w->Command1_Click(6);
    test::TypeIntoInput(*w, HeadlightHeight, QStringLiteral("24"));
    EXPECT_EQ(w->SightResult->text(), " 243.64  ft");
    EXPECT_EQ(w->Formula->text(), "Level Surface Sight Line Distance = (258.19 + 229.09) / 2 = ");
    EXPECT_EQ(w->LabelX[8]->text(), "229");
    EXPECT_TRUE(w->LabelX[8]->styleSheet().contains("bold"));
    EXPECT_EQ(w->Case.threshold, 0.3);
    w->Command1_Click(8);
    EXPECT_DOUBLE_EQ(w->Case.in(SightLineInput).or0(), 243.64);
    EXPECT_FALSE(w->Frame(3)->isVisibleTo(w.get()));
    // Height 0: no row beats 0, so none is marked.
    w->Command1_Click(6);
    test::TypeOver(*w, HeadlightHeight, QStringLiteral("0"));
    EXPECT_EQ(w->SightResult->text(), " 129.09  ft");
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(w->LabelX[size_t(k)]->styleSheet().contains("bold")) << k;
}

TEST_F(PathIntrusionWindowTest, MetricUsersTypeLuxAndCentimetres) {
    Settings s = Settings::imperialDefaults();
    s.set(opt::Imperial, 0);
    s.set(opt::Metric);
    currentSettings() = s;
    auto w = open<frmPathIS>();
    w->Command1_Click(6);
    test::TypeIntoInput(*w, Threshold, QStringLiteral("3.3"));
    EXPECT_DOUBLE_EQ(ThresholdKept(w->Case), 0.3);
    EXPECT_EQ(w->ThresholdHeading->text(), "Illumination Threshold (3.3 lux)");
    test::TypeIntoInput(*w, HeadlightHeight, QStringLiteral("60.96"));
    EXPECT_NEAR(w->Case.headlightHeight.or0(), 24, 1e-9);
    EXPECT_EQ(w->SightResult->text(), " 74.26  m");
    w->Command1_Click(8);
    // The sight line reaches the model in feet whatever unit shows it.
    EXPECT_DOUBLE_EQ(w->Case.in(SightLineInput).or0(), 243.64);
}

// The imperial settings, or the metric ones (lux and centimetres).
Settings TwilightUnits(bool metric) {
    Settings s = Settings::imperialDefaults();
    if (metric) {
        s.set(opt::Imperial, 0);
        s.set(opt::Metric);
    }
    return s;
}

// Line `n` (from 1) of a saved case.
QString LineOf(const QByteArray& file, int n) {
    return QString::fromUtf8(file).split(QStringLiteral("\r\n")).value(n - 1);
}

// A threshold typed into "Other" that holds no number is no threshold: no sight line,
// the reason at the input, and Save writes nothing while it stands. Emptied, Save writes
// the case's "none chosen" (0), which a fresh window opens as not given, not the default
// the sight line would have stored.
TEST_F(PathIntrusionWindowTest, AThresholdThatHoldsNoNumberIsNeverSaved) {
    for (bool metric : {false, true})
        for (int side : {0, 1})
            for (const char* text : {"12e\r", "1e400", "12,5"}) {
                SCOPED_TRACE(std::string(text) + (metric ? " metric" : " imperial") + (side ? " side" : " front"));
                currentSettings() = TwilightUnits(metric);
                auto w = openSide(side);
                w->Command1_Click(TwilightCommand);
                test::TypeIntoInput(*w, HeadlightHeight, QStringLiteral("24"));
                const QString formed = w->SightResult->text();
                ASSERT_FALSE(formed.isEmpty());
                test::TypeIntoInput(*w, Threshold, QString::fromLatin1(text));
                EXPECT_TRUE(w->bindings().reasonOnShow(Threshold).contains(QStringLiteral("Illumination Threshold: ") +
                                                                           (text[2] == ',' ? "Not a number" : "")))
                    << w->bindings().noteLineText().toStdString();
                EXPECT_FALSE(w->bindings().inputNote(Threshold).isEmpty());
                EXPECT_EQ(w->SightResult->text(), "");
                EXPECT_EQ(w->LabelX[8]->text(), "");
                EXPECT_EQ(w->ThresholdHeading->text(), "Illumination Threshold");
                EXPECT_FALSE(w->Command1(ReturnWithSightLineCommand)->isEnabled());
                const QString file = path(side ? QStringLiteral("t.pin") : QStringLiteral("t.pia"));
                QFile::remove(file);
                prompter->shown.clear();
                prompter->answers = {answer::Ok};
                w->Command1_Click(duver3::Duver3Form::SaveCommand);
                ASSERT_EQ(prompter->shown.size(), 1u);
                EXPECT_TRUE(
                    prompter->shown.back().text.startsWith("Nothing was saved: \"Illumination Threshold\" holds no"));
                EXPECT_FALSE(QFile::exists(file));
                prompter->shown.clear();
                test::TypeOver(*w, Threshold, QString());
                chooser->answers = {file};
                w->Command1_Click(duver3::Duver3Form::SaveCommand);
                const int thresholdLine = side ? 26 : 27;
                EXPECT_EQ(LineOf(readFile(QFileInfo(file).fileName()), thresholdLine), " 0 ");
                auto again = openSide(side);
                chooser->answers = {file};
                again->Command1_Click(duver3::Duver3Form::OpenCommand);
                EXPECT_EQ(again->Case.threshold, 0.0);
                EXPECT_EQ(again->Label(Threshold)->caption(), "Other");
                EXPECT_EQ(again->bindings().inputNote(Threshold), "");
                // Not given reads as the default once the sight line is formed.
                again->Command1_Click(TwilightCommand);
                EXPECT_EQ(again->Case.threshold, 0.3);
                EXPECT_EQ(again->SightResult->text(), formed);
            }
}

// What is typed on the twilight page stays as typed, in one place: the threshold typed
// into "Other" is in force until an option is chosen (and stays typed there), an empty
// height stays empty and forms the sight line of a lamp at 0, and the file holds the
// threshold in force, which a fresh window opens with "Other" left as it was.
TEST_F(PathIntrusionWindowTest, TheTwilightPageKeepsWhatIsTypedAndTheSightLineReadsIt) {
    auto w = open<frmPathIF>();
    w->Command1_Click(TwilightCommand);
    test::TypeIntoInput(*w, HeadlightHeight, QStringLiteral("24"));
    test::TypeIntoInput(*w, Threshold, QStringLiteral(".2"));
    EXPECT_EQ(w->Case.thresholdOther, 0.2);
    EXPECT_EQ(w->ThresholdHeading->text(), "Illumination Threshold (.2 fc)");
    const QString typedOther = w->SightResult->text();
    w->Thresholds(1)->click();
    EXPECT_EQ(ThresholdKept(w->Case), 0.25);
    EXPECT_EQ(w->Label(Threshold)->caption(), ".2");
    EXPECT_EQ(w->Case.thresholdOther, 0.2);
    EXPECT_NE(w->SightResult->text(), typedOther);
    test::TypeOver(*w, Threshold, QStringLiteral(".2"));
    EXPECT_EQ(w->SightResult->text(), typedOther);
    w->Thresholds(3)->click();

    test::TypeOver(*w, HeadlightHeight, QStringLiteral("0"));
    const QString atZero = w->SightResult->text();
    // Emptied, the height is the 0 the sight line and the file take, and says so where
    // it stands until it shows it: saved, it opens as that 0.
    test::TypeOver(*w, HeadlightHeight, QString());
    EXPECT_EQ(w->Case.headlightHeight, Quantity(0.0));
    EXPECT_EQ(w->SightResult->text(), atZero);
    EXPECT_EQ(w->bindings().inputNote(HeadlightHeight), "Not given, 0 used");
    EXPECT_TRUE(w->bindings().reasonOnShow(HeadlightHeight).startsWith("Headlight Height"))
        << w->bindings().reasonOnShow(HeadlightHeight).toStdString();
    chooser->answers = {path("empty.pia")};
    w->Command1_Click(duver3::Duver3Form::SaveCommand);
    {
        auto reopened = open<frmPathIF>();
        chooser->answers = {path("empty.pia")};
        reopened->Command1_Click(duver3::Duver3Form::OpenCommand);
        reopened->Command1_Click(TwilightCommand);
        EXPECT_EQ(reopened->Label(HeadlightHeight)->caption(), "0");
        EXPECT_EQ(reopened->bindings().inputNote(HeadlightHeight), "");
        EXPECT_EQ(reopened->SightResult->text(), atZero);
    }
    // A new window shows the 0 it takes.
    EXPECT_EQ(open<frmPathIF>()->Label(HeadlightHeight)->caption(), "0");

    test::TypeOver(*w, HeadlightHeight, QStringLiteral("24"));
    chooser->answers = {path("t.pia")};
    w->Command1_Click(duver3::Duver3Form::SaveCommand);
    EXPECT_EQ(LineOf(readFile("t.pia"), 27), " .15 ");
    auto again = open<frmPathIF>();
    chooser->answers = {path("t.pia")};
    again->Command1_Click(duver3::Duver3Form::OpenCommand);
    again->Command1_Click(TwilightCommand);
    EXPECT_EQ(ThresholdKept(again->Case), 0.15);
    EXPECT_EQ(again->Label(Threshold)->caption(), "Other");
    EXPECT_EQ(again->Label(HeadlightHeight)->caption(), "24");
    EXPECT_EQ(again->SightResult->text(), w->SightResult->text());
}

// A threshold typed not above 0 takes the default and says so while it is in force; a
// headlight height below 0 forms no sight line, says why, and is saved as typed, so
// the case opened again says why again.
TEST_F(PathIntrusionWindowTest, TwilightInputsBelowZeroSayWhatTheyGive) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        currentSettings() = TwilightUnits(metric);
        auto w = open<frmPathIF>();
        w->Command1_Click(TwilightCommand);
        test::TypeIntoInput(*w, HeadlightHeight, QStringLiteral("24"));
        const QString formed = w->SightResult->text();
        const QString used = metric ? QStringLiteral("3.3 lux") : QStringLiteral(".3 fc");
        for (const char* threshold : {"-100", "0"}) {
            test::TypeOver(*w, Threshold, QString::fromLatin1(threshold));
            EXPECT_EQ(w->bindings().reasonOnShow(Threshold), "Illumination Threshold: Not above 0, " + used + " used");
            EXPECT_EQ(w->ThresholdHeading->text(), "Illumination Threshold (" + used + ")");
            EXPECT_EQ(w->SightResult->text(), formed);
        }
        // A threshold chosen is the one in force: the reason goes.
        w->Thresholds(1)->click();
        EXPECT_EQ(w->bindings().inputNote(Threshold), "");
        EXPECT_EQ(w->bindings().noteLineText(), "");

        test::TypeOver(*w, HeadlightHeight, QStringLiteral("-100"));
        EXPECT_EQ(w->bindings().reasonOnShow(HeadlightHeight), "Headlight Height: Must not be below 0");
        EXPECT_EQ(w->SightResult->text(), "");
        EXPECT_EQ(w->Formula->text(), "");
        EXPECT_EQ(w->LabelFT[8]->text(), "");
        EXPECT_FALSE(w->Command1(ReturnWithSightLineCommand)->isEnabled());
        chooser->answers = {path("h.pia")};
        w->Command1_Click(duver3::Duver3Form::SaveCommand);
        auto again = open<frmPathIF>();
        chooser->answers = {path("h.pia")};
        again->Command1_Click(duver3::Duver3Form::OpenCommand);
        EXPECT_EQ(again->Label(HeadlightHeight)->caption(), "-100");
        EXPECT_EQ(again->bindings().reasonOnShow(HeadlightHeight), "Headlight Height: Must not be below 0");
        // 0 is a lamp on the road: it forms a sight line.
        test::TypeOver(*w, HeadlightHeight, QStringLiteral("0"));
        EXPECT_EQ(w->bindings().inputNote(HeadlightHeight), "");
        EXPECT_FALSE(w->SightResult->text().isEmpty());
        EXPECT_TRUE(w->Command1(ReturnWithSightLineCommand)->isEnabled());
    }
}

// The file holds the headlight height as a number alone: "12e" typed over 60 is refused
// by Save, naming the input, and the file stays; a close with AutoSave asks, and Yes
// brings the twilight page back with the edit box on the height.
TEST_F(PathIntrusionWindowTest, AHeadlightHeightThatHoldsNoNumberIsNeitherSavedNorLost) {
    handoverFlags().AutoSaveOn = true;
    for (int side : {0, 1}) {
        SCOPED_TRACE(side ? "side" : "front");
        const QString name = side ? QStringLiteral("h.pin") : QStringLiteral("h.pia");
        auto w = openSide(side);
        w->Command1_Click(TwilightCommand);
        test::TypeIntoInput(*w, HeadlightHeight, QStringLiteral("60\r"));
        chooser->answers = {path(name)};
        w->Command1_Click(duver3::Duver3Form::SaveCommand);
        const QByteArray saved = readFile(name);
        ASSERT_EQ(LineOf(saved, side ? 27 : 28), " 60 ");
        test::TypeIntoInput(*w, HeadlightHeight, QStringLiteral("12e\r"));
        EXPECT_EQ(w->bindings().reasonOnShow(HeadlightHeight), "Headlight Height: Not a number");

        prompter->answers.push_back(answer::Ok);
        w->Command1_Click(duver3::Duver3Form::SaveCommand);
        ASSERT_FALSE(prompter->shown.empty());
        EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"Headlight Height\" holds no number"))
            << prompter->shown.back().text.toStdString();
        EXPECT_EQ(readFile(name), saved);

        // Yes goes back to the input, on its page; No closes keeping the case last saved.
        w->Command1_Click(ReturnCommand);
        prompter->answers.push_back(answer::Yes);
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(prompter->shown.back().text.endsWith("Go back to the input?"));
        EXPECT_TRUE(w->Label(HeadlightHeight)->isVisibleTo(w.get()));
        EXPECT_EQ(w->Label(HeadlightHeight)->caption(), "12e");
        prompter->answers.push_back(answer::No);
        EXPECT_TRUE(w->close());
        EXPECT_FALSE(QFileInfo::exists(path(side ? "LastFile.pin" : "LastFile.pia")));
    }
    handoverFlags().AutoSaveOn = false;
}

TEST_F(PathIntrusionWindowTest, ResourcesAndPickUps) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = open<frmPathIF>();
    w->Command1_Click(0);
    ASSERT_EQ(launcher->urls.size(), 1u);
    w->activate();
    w->Option14(IntruderAcceleration)->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    EXPECT_EQ(w->editLabelIndex(), IntruderAcceleration);
    ASSERT_TRUE(TransferAdf(0.5).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Case.in(IntruderAcceleration).or0(), 0.5);
    EXPECT_FALSE(w->Option14(IntruderAcceleration)->isChecked());
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
    EXPECT_EQ(frmPathIS::moduleInfo().helpPdf, "d3pin.pdf");
    EXPECT_EQ(frmPathIF::moduleInfo().helpAnchor, "#Module61");
}

}  // namespace
}  // namespace molvane::pia
