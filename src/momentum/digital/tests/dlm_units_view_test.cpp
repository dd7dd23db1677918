/*
 * Checks the texts the digital momentum window puts in its boxes and the geometry of its diagram,
 * without opening a window. The unit tests go from stored ft/s and pounds to display text and
 * back, with the values that have no text. The view tests set the slider and origin of a
 * DiagramView and compare the points it maps between diagram, picture and second file.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/settings.h"
#include "momentum/digital/dlm_units.h"
#include "momentum/digital/dlm_view.h"
#include "momentum/digital/tests/dlm_test_support.h"

namespace molvane::dlm {
namespace {

using dlm_tests::Four;

TEST(DlmUnitsTest, SpeedAndWeightBoxesInEachDisplayUnit) {
    EXPECT_EQ(SpeedBoxText(88.0, DisplayUnit::Mph, Four), "60.0000");  // a hair under 60, cut
    // 88 ft/s is about 52.13857 knots; the text is cut at the fourth decimal, where rounding would
    // give 52.1386.
    EXPECT_EQ(SpeedBoxText(88.0, DisplayUnit::NMH, Four), "52.1385");
    EXPECT_EQ(SpeedBoxText(100.0, DisplayUnit::Kph, Four), "109.7280");
    EXPECT_EQ(SpeedBoxText(100.0, DisplayUnit::Mps, Four), "30.4800");
    EXPECT_EQ(SpeedResultText(88.0, DisplayUnit::Mph, Four), "60.0000  M/H");
    EXPECT_EQ(SpeedResultText(88.0, DisplayUnit::NMH, Four), "52.1385 NM/H");
    EXPECT_EQ(SpeedResultText(0.5, DisplayUnit::Fps, Four), ".5000  f/s");
    // The metric speed units also turn weights into kilograms, at 0.4536 kg per pound.
    for (DisplayUnit u : {DisplayUnit::Mps, DisplayUnit::Kph})
        EXPECT_EQ(WeightBoxText(1000.0, u, Four), "453.6000") << DisplayUnitCaption(u).toStdString();
    for (DisplayUnit u : {DisplayUnit::NMH, DisplayUnit::Fps, DisplayUnit::Mph})
        EXPECT_EQ(WeightBoxText(1000.0, u, Four), "1000.0000") << DisplayUnitCaption(u).toStdString();
    for (int i = 0; i < DisplayUnitCount; ++i) {
        // The dereference needs a unit for each index below DisplayUnitCount; an index past the
        // end gives an empty optional, as checked below.
        const DisplayUnit u = *DisplayUnitFromIndex(i);
        EXPECT_NEAR(SpeedFromDisplayUnit(SpeedToDisplayUnit(88, u), u), 88, 1e-12);
        EXPECT_NEAR(WeightFromDisplayUnit(WeightToDisplayUnit(3000, u), u), 3000, 1e-9);
    }
    EXPECT_FALSE(DisplayUnitFromIndex(5).has_value());
}

TEST(DlmUnitsTest, ValuesThatCannotBeShownGiveEmptyBoxes) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ResultText(std::nullopt, Four), "");
    EXPECT_EQ(ResultText(inf, Four), "");
    EXPECT_EQ(SpeedResultText(std::nullopt, DisplayUnit::Mph, Four), "");
    EXPECT_EQ(SpeedBoxText(inf, DisplayUnit::Kph, Four), "");
    EXPECT_EQ(EchoText(std::numeric_limits<double>::quiet_NaN(), Four), "");
    // A variable is needed here because AngleBoxText writes back to its argument.
    double pdof = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(AngleBoxText(pdof, Four), "");
}

TEST(DlmUnitsTest, NumberTextsReadLenientlyAndEchoShortest) {
    // Spaces inside the number are skipped and reading stops at the first letter. A text with no
    // number, or one too large for a double, reads as 0.
    EXPECT_EQ(ReadNumber(u" 1 2.5abc"), 12.5);
    EXPECT_EQ(ReadNumber(u"See ToolTip"), 0);
    EXPECT_EQ(ReadNumber(u"1e999"), 0);
    EXPECT_EQ(EchoText(10, Four), "10");
    EXPECT_EQ(EchoText(12.34567, Four), "12.3456");
    EXPECT_EQ(EchoText(0.5, Four), ".5");
    EXPECT_EQ(EchoText(-40, Four), "-40");
    double pdof = 12.98765;
    EXPECT_EQ(AngleBoxText(pdof, Four), "12.9876");
    // The angle itself is cut to what its box shows, so later use of it matches the display.
    EXPECT_DOUBLE_EQ(pdof, 12.9876);
}

TEST(DlmUnitsTest, PresetFromThePrimarySpeedUnit) {
    Settings s;
    EXPECT_EQ(DisplayUnitFromSettings(s), DisplayUnit::Fps);
    s.set(opt::SpeedKnots);
    EXPECT_EQ(DisplayUnitFromSettings(s), DisplayUnit::NMH);
    s.set(opt::SpeedMph);
    EXPECT_EQ(DisplayUnitFromSettings(s), DisplayUnit::Mph);  // a later button wins
}

TEST(DlmViewTest, ZoomLevelsAndGridSteps) {
    struct Case {
        int level;
        // The grid step is 500 times the zoom. A negative level is the reciprocal of its positive
        // one (15 gives 10, -15 gives 0.1), and levels beyond 15 either way are held at the end.
        double zoom, grid;
    } cases[] = {{0, 1, 500},    {1, 1.1, 550},   {11, 2.5, 1250},          {15, 10, 5000},
                 {-15, 0.1, 50}, {-10, 0.5, 250}, {-1, 1 / 1.1, 500 / 1.1}, {99, 10, 5000},
                 {-99, 0.1, 50}};
    for (const Case& c : cases) {
        DiagramView v;
        v.SliderValue = std::int16_t(c.level);
        EXPECT_DOUBLE_EQ(v.ZoomFactor(), c.zoom) << c.level;
        EXPECT_DOUBLE_EQ(v.GridStep(), c.grid) << c.level;
    }
}

TEST(DlmViewTest, PictureAndSecondFileFrames) {
    DiagramView v;
    v.OriginX = 5000, v.OriginY = 3000;
    // A label grabbed 100 across and 40 down inside it, dropped at (5600, 3500).
    const DiagramPoint dropped = v.FromPicture({5600 - 100, 3500 + 40});
    // DiagramPoint puts the vertical first: X = 3540 - 3000 = 540 and Y = 5500 - 5000 = 500, while
    // PicturePoint puts the horizontal first.
    EXPECT_EQ(dropped, (DiagramPoint{540, 500}));
    EXPECT_DOUBLE_EQ(dropped.X / v.DiagramScale, 10.8);
    EXPECT_DOUBLE_EQ(dropped.Y / v.DiagramScale, 10);
    EXPECT_EQ(v.ToPicture(dropped), (PicturePoint{5500, 3540}));
    v.SliderValue = -10;  // zoom 0.5
    // Zoom scales the distance from the origin: 5000 + 1000 * 0.5 = 5500 across, 3000 + 500 * 0.5
    // = 3250 up.
    EXPECT_EQ(v.ToPicture({500, 1000}), (PicturePoint{5500, 3250}));
    v.SliderValue = 10;  // zoom 2
    EXPECT_EQ(v.FromPicture({5500, 3540}), (DiagramPoint{270, 250}));
    // Second file: (h / 62.5 + OriginX / 25, v / 62.5 + OriginY / 25), whatever the zoom.
    EXPECT_EQ(v.ToSecondFile({125, 625}), (PicturePoint{210, 122}));
    EXPECT_DOUBLE_EQ(v.VehicleInches(60), 600);

    v.OriginXMoved = true;
    // A reset centres just the axis that was not moved by hand: X stays at 5000, Y becomes 8000 /
    // 2.
    v.ResetOrigin(12000, 8000);
    EXPECT_EQ(v.OriginX, 5000);
    EXPECT_EQ(v.OriginY, 4000);
}

}  // namespace
}  // namespace molvane::dlm
