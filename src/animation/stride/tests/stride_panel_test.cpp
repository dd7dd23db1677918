#include "animation/stride/stride_panel.h"

#include <gtest/gtest.h>

#include "animation/stride/stride_model.h"
#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/units.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"

namespace molvane::zs {
namespace {

class StridePanelTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    QString feet(double v) { return FmtLengthFt(v, currentSettings()).text.trimmed(); }
    QString primary(double v) { return FmtSpeedPrimary(v, currentSettings()).text.trimmed(); }
    QString secondary(double v) { return FmtSpeedSecondary(v, currentSettings()).text.trimmed(); }

    static constexpr PanelColours Colours{Rgb{1, 0, 0}, Rgb{2, 0, 0}, Rgb{3, 0, 0}, Rgb{4, 0, 0}};

    // Vehicle 1 decelerates from 60 to 20 ft/s, vehicle 2 at 30 ft/s, vehicle 3 at 40.
    static StrideCase ThreeVehicles() {
        StrideCase c;
        c.VehicleCount = 3;
        c.PhaseMode[1] = PhaseDeceleration;
        c.PhaseInitialSpeed[1] = 60;
        c.PhaseFinalSpeed[1] = 20;
        c.PhaseMode[2] = PhaseConstantVelocity;
        c.VehicleSpeed[2] = 30;
        c.VehicleSpeed[3] = 40;
        c.StartDistance = {0, 200, 120, 90, 0};
        return c;
    }
};

TEST_F(StridePanelTest, FirstPageShowsPhasesDistancesAndTurns) {
    StrideCase c = ThreeVehicles();
    ReadoutPanel p;
    PanelVehicleLabels(p, c, false, currentSettings(), Colours);
    EXPECT_EQ(p.caption[25], "# 1");
    EXPECT_EQ(p.caption[2], "Deceleration");
    EXPECT_EQ(p.caption[26], "# 2");
    EXPECT_EQ(p.caption[4], "Constant Speed");
    EXPECT_EQ(p.headingColour[1], Colours.column1);
    EXPECT_EQ(p.headingColour[2], Colours.column2);
    EXPECT_EQ(p.caption[9], "Dist 1");
    EXPECT_EQ(p.caption[13], "Dist (X)");
    EXPECT_EQ(p.caption[11], "Speed I");
    EXPECT_EQ(p.value[6], secondary(60));
    EXPECT_EQ(p.value[12], primary(20));
    EXPECT_EQ(p.value[14], secondary(30));  // constant speed: both speeds the same
    EXPECT_EQ(p.value[16], secondary(30));

    RunState r;
    r.clock.elapsed = 1.5;
    r.distance[1] = 50;
    r.units[1].speed = 45;
    ShowReadouts(p, c, r, false, currentSettings());
    EXPECT_EQ(p.value[9], feet(150));  // remaining to the reference point
    EXPECT_EQ(p.value[5], feet(50));
    EXPECT_EQ(p.value[11], primary(45));

    // Vehicle 1's swerve: its captions change once and the lateral offset replaces
    // the remaining distance; vehicle 2's heading of 300 shows as -60.
    c.TurnType1 = TurnSwerve;
    c.TurnSets = 1;
    c.Vehicle2Swerve = true;
    r.turn1.started = true;
    r.turn1.shownLateral = 3.5;
    r.turn1.arcRadius = 80;
    r.turn1.finalHeading = 12;
    r.turn2.started = true;
    r.turn2.finalHeading = 300;
    ShowReadouts(p, c, r, false, currentSettings());
    EXPECT_EQ(p.caption[13], "D (Lat)");
    EXPECT_EQ(p.caption[10], "Radius");
    EXPECT_EQ(p.caption[14], "Angle");
    EXPECT_EQ(p.caption[21], "D (Lat)");
    EXPECT_EQ(p.value[9], feet(3.5));
    EXPECT_EQ(p.value[6], feet(80));
    EXPECT_TRUE(p.value[18].startsWith("-60")) << p.value[18].toStdString();

    // With two turn sets the radius and heading are not written.
    c.TurnSets = 2;
    PanelVehicleLabels(p, c, false, currentSettings(), Colours);
    ShowReadouts(p, c, r, false, currentSettings());
    EXPECT_EQ(p.caption[10], "Speed 1");
    EXPECT_EQ(p.value[6], secondary(60));
}

TEST_F(StridePanelTest, SecondPageShowsVehiclesThreeAndFour) {
    StrideCase c = ThreeVehicles();
    ReadoutPanel p;
    PanelVehicleLabels(p, c, false, currentSettings(), Colours);
    RunState r;
    r.distance = {0, 10, 20, 30, 0};
    r.units[2].speed = 30;
    PanelVehicleLabels(p, c, true, currentSettings(), Colours);
    ShowReadouts(p, c, r, true, currentSettings());
    // Column 1: vehicle 3 at its constant speed.
    EXPECT_EQ(p.caption[25], "# 3");
    EXPECT_EQ(p.caption[2], "Constant Speed");
    EXPECT_EQ(p.headingColour[1], Colours.vehicle3);
    for (int i : {6, 7, 8}) EXPECT_EQ(p.value[size_t(i)], secondary(40)) << i;
    for (int i : {10, 11, 12}) EXPECT_EQ(p.value[size_t(i)], primary(40)) << i;
    EXPECT_EQ(p.value[5], feet(30));
    EXPECT_EQ(p.value[9], feet(60));
    // Column 2 with three vehicles: vehicle 2 goes on.
    EXPECT_EQ(p.caption[26], "# 2");
    EXPECT_EQ(p.headingColour[2], Colours.column2);
    EXPECT_EQ(p.value[13], feet(20));
    EXPECT_EQ(p.value[17], feet(100));

    // A fourth vehicle takes column 2.
    c.VehicleCount = 4;
    c.VehicleSpeed[4] = 25;
    c.StartDistance[4] = 70;
    r.distance[4] = 5;
    PanelVehicleLabels(p, c, true, currentSettings(), Colours);
    ShowReadouts(p, c, r, true, currentSettings());
    EXPECT_EQ(p.caption[26], "# 4");
    EXPECT_EQ(p.caption[4], "Constant Speed");
    EXPECT_EQ(p.headingColour[2], Colours.vehicle4);
    EXPECT_EQ(p.value[13], feet(5));
    EXPECT_EQ(p.value[17], feet(65));
    EXPECT_EQ(p.value[20], primary(25));
}

TEST_F(StridePanelTest, PanelTextFitsTheStripAndLeavesTheFont) {
    ReadoutPanel p;
    p.value[13] = QStringLiteral("123456.7890  ft");
    p.caption[26] = QStringLiteral("# 2");
    DrawingRecorder r;  // 800 x 600 pixels
    r.Scale(0, 0, 640, 480);
    const SurfaceFont before = r.Font();
    DrawReadoutPanel(r, p, 590);
    EXPECT_EQ(r.Font(), before);
    const auto texts = r.Of(Primitive::Shape::Text);
    ASSERT_FALSE(texts.empty());
    const double twipsPerUnit = 800.0 * TwipsPerPixel / 640;
    for (const Primitive& t : texts) {
        const double right = t.x1 + t.text.size() * DrawingRecorder::CharWidthTwips(t.font);
        EXPECT_LE(right, 640 * twipsPerUnit + 1e-6) << t.text.toStdString();
        EXPECT_GE(t.x1, 590 * twipsPerUnit - 1e-6);
        EXPECT_LE(DrawingRecorder::LineHeightTwips(t.font), 10 * 600.0 * TwipsPerPixel / 480 + 1e-6);
    }
}

TEST_F(StridePanelTest, ReadoutsTellWhatTheyShow) {
    StrideCase c;
    c.VehicleCount = 2;
    ReadoutPanel p;
    PanelVehicleLabels(p, c, false, currentSettings());
    // Lines of a vehicle column are two grid units of ten apart; column 1's first line
    // (its distance) starts at y = 102, column 2's at y = 292.
    struct Row {
        double y;
        const char* tip;
    };
    // The fixed column's four lines start at y = 2, 22, 42 and 62; the headings of
    // column 1 stand between y = 82 and 102.
    for (const Row& r :
         {Row{105, "Traveled"}, Row{125, "Initial (Secondary)"}, Row{145, "Instantaneous (Secondary)"},
          Row{165, "Final (Secondary)"}, Row{185, "From Central Reference Point"}, Row{205, "Initial (Primary)"},
          Row{245, "Final (Primary)"}, Row{295, "Traveled"}, Row{315, "Initial (Secondary)"},
          Row{375, "From Central Reference Point"}, Row{435, "Final (Primary)"}, Row{5, "Distance Between Marks"},
          Row{20, "Distance Between Marks"}, Row{30, "Time"}, Row{50, "Selected Increment"}, Row{70, ""}, Row{90, ""}})
        EXPECT_EQ(PanelTipAt(p, 600, r.y, PanelLeft), QString::fromLatin1(r.tip)) << r.y;
    EXPECT_EQ(PanelTipAt(p, 500, 125, PanelLeft), "");  // over the scene
    EXPECT_EQ(PanelTipAt(p, 500, 30, PanelLeft), "");
    // A turn's caption in a read-out's place has no tip of that read-out.
    p.caption[18] = "Radius";
    EXPECT_EQ(PanelTipAt(p, 600, 315, PanelLeft), "");
    p.caption[21] = "D (Lat)";
    EXPECT_EQ(PanelTipAt(p, 600, 375, PanelLeft), "");
}

}  // namespace
}  // namespace molvane::zs
