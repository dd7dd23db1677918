#include <gtest/gtest.h>

#include <QtCore/QSize>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/picture_box.h"
#include "roadway/work_zone/work_zone_figures.h"
#include "roadway/work_zone/work_zone_window.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::wkz {
namespace {

// A speed typed in M/H, as the window stores it.
double TypedMph(double mph) {
    double v = mph;
    InSpeed(v, test::MphWithMphSecondary());
    return v;
}

TEST(WorkZoneTapers, TaperLengthsBySpeed) {
    const struct {
        double mph, width, taper, half, third, spacing;
    } cases[] = {
        {45, 12, 540, 270, 180, 180},
        {30, 12, 180, 90, 60, 120},
        {40, 12, 320, 160, 320.0 / 3, 160},  // exactly 40 takes S^2 x W / 60
        {42, 10, 420, 210, 140, 168},
    };
    for (const auto& c : cases) {
        const TaperResult r = ComputeTapers({TypedMph(c.mph), c.width});
        ASSERT_TRUE(r.solved()) << c.mph;
        EXPECT_NEAR(r.taper.or0(), c.taper, 1e-9) << c.mph;
        EXPECT_NEAR(r.half.or0(), c.half, 1e-9);
        EXPECT_NEAR(r.third.or0(), c.third, 1e-9);
        EXPECT_NEAR(r.spacing.or0(), c.spacing, 1e-9);
    }
    // The typed 40 M/H lies a last bit above 40 once converted.
    EXPECT_GT(TypedMph(40) * 15 / 22, 40.0);
    EXPECT_TRUE(ProductFormula(40.000001));
    EXPECT_FALSE(ProductFormula(40));
}

TEST(WorkZoneTapers, NothingShownForInputsThatGiveNoTaper) {
    // The note stands at the input that is the cause (0: the speed, 1: the width).
    const struct {
        Quantity speed, width;
        int noted;
        const char* reason;
    } cases[] = {{Quantity(), 12.0, 0, "Missing"},
                 {0.0, 12.0, 0, "Must be above 0"},
                 {66.0, -3.0, 1, "Must be above 0"},
                 {1e308, 12.0, 0, "Out of range"},
                 {66.0, 1e308, 1, "Out of range"}};
    for (const auto& c : cases) {
        const ZoneCase z{c.speed, c.width};
        const TaperResult r = ComputeTapers(z);
        EXPECT_FALSE(r.solved());
        EXPECT_TRUE(r.taper.blank());
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, c.noted == 0 ? &z.speed : &z.offsetWidth);
        EXPECT_EQ(r.notes[0].reason, c.reason);
    }
}

class WorkZoneTest : public test::MolvaneTest {
protected:
    LabelColours labelColours() {
        const auto& qb = graphicsPalette().QbColorTable;
        return {qb[1], qb[4], qb[11], Rgb{}, graphicsPalette().GraphPalette[1]};
    }
    FigureColours figureColours() {
        return {graphicsPalette().QbColorTable, GraphPaletteFor(false, graphicsPalette().QbColorTable), 1};
    }
    static std::unique_ptr<frmWorkZone> open() { return test::LoadedWindow<frmWorkZone>(); }
};

// Under the figure the panels stand as low as their contents, with the number pad's
// room beside the commands: no panel ends in a blank band, on a laptop's, a desktop's
// or a high-density screen, for each figure chosen with the mouse, the inputs of 6C-2
// typed, and the number pad on or off.
TEST_F(WorkZoneTest, PanelsUnderTheFigureLeaveNoEmptyBand) {
    test::OnLayoutScreens([] {
        auto w = test::LoadedWindow<frmWorkZone>();
        test::ShowInWorkArea(w.get());
        for (int figure : {Figure6C1, Figure6C2, Figure6C3}) {
            QTest::mouseClick(w->Option1(figure), Qt::LeftButton);
            if (figure == Figure6C2) {
                test::TypeIntoInput(*w, Speed, QStringLiteral("45"));
                test::TypeIntoInput(*w, OffsetWidth, QStringLiteral("12"));
            }
            for (const bool pad : {false, true}) {
                if (figure == Figure6C2 && w->checkNP()->isChecked() != pad)
                    QTest::mouseClick(w->checkNP(), Qt::LeftButton);
                const QString view = QStringLiteral("figure 6C-%1%2").arg(figure).arg(pad ? ", number pad" : "");
                test::ExpectLayoutFits(w.get(), view);
                const QStringList bands = test::KeptRoomBands(w.get());
                EXPECT_TRUE(bands.isEmpty()) << view.toStdString() << ": " << bands.join(u'\n').toStdString();
            }
        }
    });
}

TEST_F(WorkZoneTest, Figure6C2LabelsNameTheLengths) {
    const TaperResult r = ComputeTapers({66, 12});
    const auto labels = ComponentLabels(Figure6C2, r, Settings::imperialDefaults(), labelColours());
    ASSERT_EQ(labels.size(), 17u);
    const auto label = [&](int i) {
        for (const ComponentLabel& l : labels)
            if (l.index == i) return l;
        return ComponentLabel{};
    };
    EXPECT_EQ(label(1).caption, "| <---------- 1 ----------> |");
    EXPECT_EQ(label(1).tip, "Merging Taper (L):  [L = 540  ft]");
    EXPECT_EQ(label(1).colour, graphicsPalette().QbColorTable[4]);
    EXPECT_EQ(label(7).caption, "| < 7> |");
    EXPECT_EQ(label(7).tip, "Sholder Taper (1/3 L):  [L / 3 = 180  ft]");
    EXPECT_EQ(label(6).tip, "Channeling Devices 4S ft (S = Speed in M/H):  [S * 4 = 180  ft]");
    EXPECT_EQ(label(4).colour, graphicsPalette().QbColorTable[11]);
    EXPECT_EQ(label(0).caption, "[540  ft]");
    EXPECT_EQ(label(12).caption, "[270  ft]");

    Settings metric = Settings::imperialDefaults();
    metric.set(opt::Imperial, 0);
    metric.set(opt::Metric);
    EXPECT_EQ(ComponentLabels(Figure6C2, r, metric, labelColours())[0].tip, "Merging Taper (L):  [L = 164.592  m]");

    // Without lengths: the names alone, blue, and no value labels.
    const auto bare =
        ComponentLabels(Figure6C2, ComputeTapers({0.0, 12}), Settings::imperialDefaults(), labelColours());
    ASSERT_EQ(bare.size(), 11u);
    EXPECT_EQ(bare[0].tip, "Merging Taper (L)");
    EXPECT_EQ(bare[0].colour, graphicsPalette().QbColorTable[1]);

    EXPECT_EQ(ComponentLabels(Figure6C1, r, {}, labelColours()).size(), 11u);
    const auto c3 = ComponentLabels(Figure6C3, r, {}, labelColours());
    ASSERT_EQ(c3.size(), 5u);
    EXPECT_EQ(c3[3].caption, "<----------- 4 ----------> |");
    EXPECT_EQ(c3[4].caption, "<-- 5 <-|");
}

// A value label stands beside the hatched work space, never over it, however long
// its length text: L / 3 of 40 M/H at four decimals.
TEST_F(WorkZoneTest, AValueLabelStopsShortOfTheWorkSpace) {
    const auto labels =
        ComponentLabels(Figure6C2, ComputeTapers({40.0 * 22 / 15, 12}), Settings::imperialDefaults(), labelColours());
    for (const QSize size : {QSize(640, 480), QSize(960, 720)}) {
        DrawingRecorder rec(size.width() * 15.0, size.height() * 15.0);
        const std::vector<PlacedLabel> placed = DrawComponentLabels(rec, Figure6C2, labels);
        const auto third =
            std::find_if(placed.begin(), placed.end(), [](const PlacedLabel& p) { return p.index == 14; });
        ASSERT_NE(third, placed.end());
        EXPECT_LE(third->right, 102.0 * rec.Width() / 640) << size.width();
    }
    const auto it = std::find_if(labels.begin(), labels.end(), [](const ComponentLabel& l) { return l.index == 14; });
    ASSERT_NE(it, labels.end());
    EXPECT_EQ(it->caption, "[106.6666  ft]");
}

TEST_F(WorkZoneTest, FiguresDependOnThePictureSizeAlone) {
    const FigureColours colours = figureColours();
    const auto draw = [&](Figure f, double w, double h) {
        DrawingRecorder rec(w, h);
        DrawFigure(rec, f, colours);
        return rec.primitives();
    };
    for (Figure f : {Figure6C1, Figure6C2, Figure6C3}) {
        const auto a = draw(f, 11745, 6075), b = draw(f, 11745, 6075);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_TRUE(a[i].x1 == b[i].x1 && a[i].y2 == b[i].y2 && a[i].colour == b[i].colour);
    }
    // 6C-2's arcs: radius 90 height units, centred in layout units of its own picture.
    const auto arcs = [&](double w, double h) {
        std::vector<Primitive> out;
        for (const Primitive& p : draw(Figure6C2, w, h))
            if (p.shape == Primitive::Shape::Circle) out.push_back(p);
        return out;
    };
    const auto small = arcs(6400, 4800), wide = arcs(12800, 4800);
    ASSERT_EQ(small.size(), 4u);
    EXPECT_NEAR(small[0].x1, 2720, 1e-6);
    EXPECT_NEAR(small[0].rx, 900, 1e-6);
    EXPECT_NEAR(wide[0].x1, 5440, 1e-6);
    EXPECT_NEAR(wide[0].rx, 900, 1e-6);

    // 6C-1: four lane dashes, four signs a side (two strokes each), 4 + 19 + 24 + 7 devices.
    const auto fig1 = draw(Figure6C1, 6400, 4800);
    int orange = 0;
    for (const Primitive& p : fig1)
        if (p.shape == Primitive::Shape::Box && p.filledBox && p.colour == Rgb{192, 64, 0}) ++orange;
    EXPECT_EQ(orange, 54);
    // 6C-3 keeps its proportions: a wider picture shows the curve at the same size.
    const auto curve = [&](double w) {
        for (const Primitive& p : draw(Figure6C3, w, 4800))
            if (p.shape == Primitive::Shape::Circle) return p;
        return Primitive{};
    };
    EXPECT_NEAR(curve(6400).x1, curve(12800).x1, 1e-6);
    EXPECT_NEAR(curve(6400).rx, 1200, 1e-6);
}

TEST_F(WorkZoneTest, LegendArrowKeepsItsSizeAndTheFlaggerComesWith6C3) {
    DrawingRecorder symbols(735, 855), spaces(855, 855);
    DrawLegend(symbols, spaces, false, Rgb{240, 240, 240});
    const auto lines = symbols.Of(Primitive::Shape::Line);
    ASSERT_EQ(lines.size(), 5u);                                     // the shaft and the four lines of its head
    EXPECT_NEAR(lines[3].x2, 470 * float(735.0) / 640 - 210, 1e-3);  // the notch 10 x 21 twips behind the tip
    const size_t without = spaces.primitives().size();
    DrawingRecorder symbols2(735, 855), spaces2(855, 855);
    DrawLegend(symbols2, spaces2, true, Rgb{240, 240, 240});
    EXPECT_EQ(spaces2.Of(Primitive::Shape::Circle).size(), 1u);
    EXPECT_GT(spaces2.primitives().size(), without);
}

TEST_F(WorkZoneTest, WindowFiguresInputsAndComponents) {
    currentSettings() = test::MphWithMphSecondary();
    auto w = open();
    EXPECT_EQ(w->Selected, Figure6C1);
    EXPECT_FALSE(w->Label(Speed)->isVisible());
    EXPECT_FALSE(w->Label2(0)->isVisible());
    EXPECT_TRUE(w->Placed.empty());

    w->Option1_Click(2);
    EXPECT_TRUE(w->Label(Speed)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), Speed);
    EXPECT_EQ(w->Label3(2)->text(), "(M/H)");
    test::TypeIntoInput(*w, Speed, QStringLiteral("40"));
    test::TypeIntoInput(*w, OffsetWidth, QStringLiteral("12"));
    EXPECT_NEAR(w->Result.taper.or0(), 320, 1e-9);
    test::TypeOver(*w, Speed, QStringLiteral("45"));
    EXPECT_NEAR(w->Result.taper.or0(), 540, 1e-9);
    // Enter walks from the offset width back to the speed, Up from the speed to it.
    w->Label_Click(OffsetWidth);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), Speed);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), OffsetWidth);

    w->Command_Click(4);
    EXPECT_EQ(w->Command(4)->text(), "Graphics Components (-)");
    ASSERT_EQ(w->Placed.size(), 17u);
    // The labels of one line stand side by side, none over the next (9, 10 and 11
    // below the road among them).
    for (const PlacedLabel& a : w->Placed)
        for (const PlacedLabel& b : w->Placed) {
            if (a.index != b.index && a.top == b.top && a.left < b.left) {
                EXPECT_LE(a.right, b.left) << a.index << " runs into " << b.index;
            }
        }
    const PlacedLabel& one = [&]() -> const PlacedLabel& {
        for (const PlacedLabel& p : w->Placed)
            if (p.index == 1) return p;
        return w->Placed.front();
    }();
    EXPECT_EQ(w->ComponentTip(one.right - 1, one.top + 1), "Merging Taper (L):  [L = 540  ft]");
    w->Command_Click(2);  // Reset keeps the labels
    EXPECT_EQ(w->Placed.size(), 17u);
    w->Command_Click(4);
    EXPECT_TRUE(w->Placed.empty());
    EXPECT_EQ(w->Command(4)->text(), "Graphics Components (+)");

    // A text that is no number: the lengths go, the note says why.
    test::TypeOver(*w, OffsetWidth, QStringLiteral("x"));
    EXPECT_TRUE(w->Result.taper.blank());
    EXPECT_FALSE(w->bindings().noteLineText().isEmpty());

    w->Option1_Click(3);
    EXPECT_FALSE(w->Label(Speed)->isVisible());
    EXPECT_TRUE(w->Label2(0)->isVisible());
    w->Command_Click(4);
    EXPECT_EQ(w->Placed.size(), 5u);
    w->refresh();  // a resize hides the labels again
    EXPECT_TRUE(w->Placed.empty());
    EXPECT_EQ(w->Command(4)->text(), "Graphics Components (+)");
}

}  // namespace
}  // namespace molvane::wkz
