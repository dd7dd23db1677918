#include "momentum/linear/linear_momentum_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "core/program_context.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane::lm {
namespace {

using test::TypeIntoInput;

// Left-hand radial angles, f/s primary and secondary speeds, four decimals.
Settings FpsSettings() {
    Settings s = Settings::imperialDefaults();
    s.set(opt::Speed2Mph, 0);
    s.set(opt::Speed2Fps);
    return s;
}

class LinearMomentumWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        context().settings = FpsSettings();
    }
    static std::unique_ptr<frmLM> open() {
        auto w = std::make_unique<frmLM>();
        w->resize(1200, 760);
        w->load();
        return w;
    }
    static void type(frmLM& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        for (const auto& [index, text] : inputs) {
            QWidget* target = TypeIntoInput(w, index, QString::fromUtf8(text));
            ASSERT_EQ(target, w.TextS) << "input " << index;
        }
    }
    QStringList lines(const QString& name) const {
        return QString::fromUtf8(readFile(name)).split(QStringLiteral("\r\n"));
    }
};

TEST_F(LinearMomentumWindowTest, FirstApproachAngleTurnsTheFrameAndTheCaseKeepsIt) {
    auto w = open();
    type(*w, {{in::A1, "30"}, {in::A2, "90"}});
    EXPECT_DOUBLE_EQ(w->data.OffsetAngle, 150);
    EXPECT_DOUBLE_EQ(w->data.ApproachAngles[1], 180);
    EXPECT_DOUBLE_EQ(w->data.ApproachAngles[2], 240);

    type(*w, {{in::A3, "40"}, {in::Weight1, "3000"}, {in::Speed1, "20"}, {in::A4, "80"}, {in::Weight2, "4000"}});
    ASSERT_TRUE(w->saveCase(QStringLiteral("case.lmo")));
    const QStringList first = lines(QStringLiteral("case.lmo"));
    ASSERT_GE(first.size(), 58);
    EXPECT_EQ(first[0], QStringLiteral(" 2150 "));
    EXPECT_EQ(first[1], QStringLiteral(" 180 "));
    EXPECT_EQ(first[2], QStringLiteral(" 240 "));

    // Loaded into a new window and saved again, the file is the same byte for byte.
    auto again = open();
    ASSERT_TRUE(again->loadCase(QStringLiteral("case.lmo")));
    again->refresh();
    EXPECT_EQ(again->Label(in::A1)->caption(), QStringLiteral("30.0000"));
    EXPECT_EQ(again->Label(in::A2)->caption(), QStringLiteral("90.0000"));
    ASSERT_TRUE(again->saveCase(QStringLiteral("again.lmo")));
    EXPECT_EQ(readFile(QStringLiteral("again.lmo")), readFile(QStringLiteral("case.lmo")));
}

TEST_F(LinearMomentumWindowTest, FragmentSelectorsChooseTheExitVehicleTheInputsEdit) {
    auto w = open();
    w->Option1(3)->setChecked(true);
    w->Option2(2)->setChecked(true);
    w->refresh();
    EXPECT_TRUE(w->Option3(3)->isChecked());  // each unit shows its last fragment
    EXPECT_TRUE(w->Option4(2)->isChecked());
    EXPECT_TRUE(w->Option3(4)->isHidden());
    w->Option3(2)->setChecked(true);
    EXPECT_EQ(w->data.ExitVehicleIndex[1], 3);
    EXPECT_EQ(w->Label8(1)->text(), QStringLiteral("Angle (5)"));
    type(*w, {{in::Weight1, "1500"}});
    EXPECT_EQ(w->data.ExitWeights()[3], 1500);
    EXPECT_EQ(w->data.ExitTexts[Weight][3], QStringLiteral(" 1500"));
    EXPECT_TRUE(w->data.ExitTexts[Weight][1].isEmpty());
    type(*w, {{in::Weight2, "900"}});
    EXPECT_EQ(w->data.ExitWeights()[4], 900);
}

TEST_F(LinearMomentumWindowTest, SwitchTextsChangeTheInputModes) {
    auto w = open();
    // "0" in unit 1's speed: friction and distance only, editing on "Mu".
    type(*w, {{in::Speed1, "0"}});
    EXPECT_FALSE(w->inputShown(in::Speed1));
    EXPECT_TRUE(w->Label(in::Speed1)->isBlank());
    EXPECT_EQ(w->editLabelIndex(), in::Mu1);
    EXPECT_EQ(w->Label000(1)->text(), QStringLiteral("Enter 0 to Return to Speed Input"));
    type(*w, {{in::Distance1, "50"}});
    // "0" in "Mu" returns to the speed input and empties the drag inputs.
    type(*w, {{in::Mu1, "0"}});
    EXPECT_TRUE(w->inputShown(in::Speed1));
    EXPECT_FALSE(w->inputShown(in::Distance1));
    EXPECT_TRUE(w->Label(in::Distance1)->isBlank());
    EXPECT_EQ(w->editLabelIndex(), in::Speed1);
    // "x" in unit 1's speed opens the delta-V inputs; "X" in "DeltaV (X)" leaves them.
    type(*w, {{in::Speed1, "x"}});
    EXPECT_FALSE(w->Frame(11)->isHidden());
    EXPECT_FALSE(w->inputShown(in::Speed2));
    EXPECT_EQ(w->editLabelIndex(), in::DeltaV);
    type(*w, {{in::DeltaV, "X"}});
    EXPECT_TRUE(w->Frame(11)->isHidden());
    EXPECT_TRUE(w->inputShown(in::Speed1));
    EXPECT_TRUE(w->inputShown(in::Speed2));
    // "X" in unit 2's speed switches nothing.
    type(*w, {{in::Speed2, "X"}});
    EXPECT_TRUE(w->Frame(11)->isHidden());
}

}  // namespace
}  // namespace molvane::lm
