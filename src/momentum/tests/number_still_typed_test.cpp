// A number whose exponent is still to be typed ("12e") stands in the edit box with no
// value of its own: while it stands, every momentum window that computes as keys are
// typed shows what it shows for a word typed there ("abc"), the reasons aside, never
// the results of the number before it ("12"). Once left with Enter it is no number and
// says so; typed on to a whole number it gives that number's results.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/current_settings.h"
#include "forms/value_label.h"
#include "momentum/crush/crush_window.h"
#include "momentum/inline/inline_momentum_window.h"
#include "momentum/linear/linear_momentum_window.h"
#include "momentum/lowspeed/low_speed_window.h"
#include "momentum/pdof/pdof_window.h"
#include "momentum/rotation/amo_window.h"
#include "momentum/rotation/rot_window.h"
#include "momentum/vector/vector_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane {
namespace {

using Typed = std::vector<std::pair<int, const char*>>;

// What the window shows beside its inputs and message lines: each label's and button's
// text, empty where it is not on show.
QStringList ShownBesideInputs(const Form& w) {
    const std::vector<QLabel*> lines = w.bindings().messageLabels();
    QStringList out;
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (qobject_cast<ValueLabel*>(l) || std::find(lines.begin(), lines.end(), l) != lines.end()) continue;
        out << (l->isVisibleTo(&w) ? l->text() : QString());
    }
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) out << (b->isVisibleTo(&w) ? b->text() : QString());
    return out;
}

struct Window {
    const char* tag;
    std::function<std::unique_ptr<Form>()> open;
    Typed typed;
    int input;  // the input "12e" is typed into, which takes 12 in the typed case
};

template <class W>
std::function<std::unique_ptr<Form>()> Opens(std::function<void(W&)> first = {}) {
    return [first] {
        std::unique_ptr<W> w = test::OpenWindow<W>(1300, 850);
        if (first) first(*w);
        return std::unique_ptr<Form>(std::move(w));
    };
}

class NumberStillTypedTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
};

TEST_F(NumberStillTypedTest, ShowsNoResultsOfTheNumberBeforeIt) {
    const std::vector<Window> windows = {
        {"inline momentum", Opens<vim::frmVIM>(), {{1, "20"}, {2, "3000"}, {3, "3000"}, {4, ".1"}, {5, "30"}}, 1},
        {"rotation factor",
         Opens<rot::frmROT>([](rot::frmROT& w) { w.Option1(2)->click(); }),
         {{1, "0"},
          {2, "90"},
          {3, "0"},
          {5, "0"},
          {6, "0"},
          {7, "0"},
          {8, "0"},
          {9, "0"},
          {10, "0"},
          {11, "0"},
          {12, "0"},
          {13, "25"},
          {14, "25"},
          {15, "25"},
          {16, "25"}},
         2},
        {"angular momentum",
         Opens<amo::frmANGmo>([](amo::frmANGmo& w) { w.Option1(1)->click(); }),
         {{amo::Length, "15"},
          {amo::CenterToCg, "1"},
          {amo::Width, "6"},
          {amo::Weight1, "3220"},
          {amo::Wheelbase, "9"},
          {amo::WeightA, "1400"},
          {amo::Friction, ".7"},
          {amo::RotationAngle, "90"},
          {amo::Dcom, "4.5"},
          {amo::MomentArm, "3"},
          {amo::Weight2, "3864"},
          {amo::ApproachAngle, "0"},
          {amo::DepartureAngle, "30"},
          {amo::SpeedV4, "20"}},
         amo::Width},
        {"low speed", Opens<lsc::frmLSC>(), {{1, ".25"}, {2, ".12"}, {3, ".2"}, {4, "3500"}, {5, "3000"}, {7, "6"}}, 7},
        {"vector",
         Opens<vec::frmVector>(),
         {{vec::Pdof1, "30"},
          {vec::DV1Lng, "20"},
          {vec::Angle2, "120"},
          {vec::Angle3, "20"},
          {vec::Angle4, "60"},
          {vec::Weight1, "3000"},
          {vec::Weight2, "3500"}},
         vec::DV1Lng},
        {"linear momentum",
         Opens<lm::frmLM>(),
         {{1, "180"}, {10, "270"}, {2, "30"}, {3, "3000"}, {4, "40"}, {11, "60"}, {12, "4000"}, {13, "30"}},
         4},
        {"crush",
         Opens<crush::frmCrush>(),
         {{3, "3000"}, {4, "60"}, {6, "10"}, {7, "300"}, {8, "50"}, {101, "10"}, {102, "12"}},
         101},
        {"PDOF triangle",
         Opens<pdof::frmPDOF>(),
         {{9, "3000"},
          {10, "4000"},
          {1, "0"},
          {2, "90"},
          {3, "20"},
          {4, "60"},
          {5, "44"},
          {6, "29.3"},
          {7, "30"},
          {8, "25"}},
         7},
    };
    for (const Window& k : windows) {
        SCOPED_TRACE(k.tag);
        std::unique_ptr<Form> w = k.open();
        test::TypeIntoInput(*w, k.typed);
        test::TypeOver(*w, k.input, QStringLiteral("12"));
        const QStringList ofTwelve = ShownBesideInputs(*w);
        test::TypeOver(*w, k.input, QStringLiteral("abc"));
        const QStringList ofWord = ShownBesideInputs(*w);
        EXPECT_NE(ofWord, ofTwelve);  // 12 has results a word has not
        test::TypeOver(*w, k.input, QStringLiteral("12e"));
        EXPECT_EQ(ShownBesideInputs(*w), ofWord);
        EXPECT_EQ(w->bindings().inputNote(k.input), "");  // nothing said while it is typed
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->Label(k.input)->caption(), "12e");
        EXPECT_EQ(ShownBesideInputs(*w), ofWord);
        EXPECT_TRUE(w->bindings().reasonOnShow(k.input).contains("Not a number"));
        test::TypeOver(*w, k.input, QStringLiteral("12e0"));
        EXPECT_EQ(ShownBesideInputs(*w), ofTwelve);
    }
}

}  // namespace
}  // namespace molvane
