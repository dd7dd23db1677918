// The eccentricity computation of the DUVER3 case windows, typed with real keys: an
// offset of 3 and a linear distance of 100 give 1.7 degrees; an offset of -3 (or 0)
// computes nothing, so the eccentricity keeps its value, and the offset says why on
// the message line until it is typed again. The path, lane-change and following
// windows share the command, so each is walked through the same cases.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <functional>
#include <memory>

#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "driver_response/following/following_window.h"
#include "driver_response/lane_change/lane_change_window.h"
#include "driver_response/path_intrusion/path_intrusion_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane {
namespace {

using duver3::Duver3Form;

// A window and the numbers of its eccentricity inputs and "Compute" link.
struct EccentricityWindow {
    const char* name;
    std::function<std::unique_ptr<Duver3Form>()> open;
    int link, offset, linear, eccentricity;
};

template <class W>
std::unique_ptr<Duver3Form> Open() {
    return test::OpenWindow<W>(1200, 760);
}

// The "Compute" button of the window's eccentricity panel.
QPushButton* ComputeButton(Duver3Form& w) {
    for (QPushButton* b : w.Frame(0)->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Compute")) return b;
    return nullptr;
}

using EccentricityCommandTest = test::MolvaneTest;

TEST_F(EccentricityCommandTest, DistanceNotAbove0IsRefusedWithAReasonInEveryWindow) {
    currentSettings() = Settings::imperialDefaults();
    const EccentricityWindow windows[] = {
        {"following", Open<vfl::frmVehF>, vfl::EccLink, vfl::EccOffset, vfl::EccLinear, vfl::EccentricityInput},
        {"lane change", Open<vcl::frmVCL>, vcl::EccLink, vcl::EccOffset, vcl::EccLinear, vcl::EccentricityInput},
        {"path (front)", Open<pia::frmPathIF>, 14, pia::EccOffset, pia::EccLinear, pia::EccentricityInput},
        {"path (side)", Open<pia::frmPathIS>, 12, pia::EccOffset, pia::EccLinear, pia::EccentricityInput},
    };
    const struct {
        const char *offset, *eccentricity;
        bool refused;
    } cases[] = {{"3", "1.7", false}, {"-3", "1.7", true}, {"0", "1.7", true}, {"5", "2.8", false}};
    for (const EccentricityWindow& e : windows) {
        SCOPED_TRACE(e.name);
        std::unique_ptr<Duver3Form> w = e.open();
        test::TypeIntoInput(*w, e.eccentricity, QStringLiteral("10"));
        for (const auto& c : cases) {
            w->Label_Click(e.link);
            ASSERT_TRUE(w->Frame(0)->isVisibleTo(w.get()));
            test::TypeIntoInput(*w, e.offset, QString::fromLatin1(c.offset));
            test::TypeIntoInput(*w, e.linear, QStringLiteral("100"));
            QPushButton* compute = ComputeButton(*w);
            ASSERT_NE(compute, nullptr);
            compute->click();
            EXPECT_FALSE(w->Frame(0)->isVisibleTo(w.get()));
            EXPECT_EQ(w->Label(e.eccentricity)->caption(), QString::fromLatin1(c.eccentricity)) << c.offset;
            EXPECT_EQ(w->editLabelIndex(), e.eccentricity);
            EXPECT_EQ(w->bindings().inputNote(e.offset), c.refused ? rule::MustBeAboveZero() : QString()) << c.offset;
            if (c.refused) {
                EXPECT_TRUE(w->bindings().reasonOnShow(e.offset).contains(rule::MustBeAboveZero()))
                    << w->bindings().noteLineText().toStdString();
            }
            EXPECT_TRUE(w->bindings().inputNote(e.linear).isEmpty());
        }
    }
}

}  // namespace
}  // namespace molvane
