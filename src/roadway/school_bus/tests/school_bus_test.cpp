#include <gtest/gtest.h>

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <algorithm>
#include <map>
#include <memory>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/run_constants.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/control_colours.h"
#include "forms/label_grid.h"
#include "forms/picture_box.h"
#include "roadway/common/arrow_head.h"
#include "roadway/school_bus/school_bus_drawing.h"
#include "roadway/school_bus/school_bus_window.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::sbs {
namespace {

TEST(SchoolBusStop, WorkedStopsOnTheLevelAndUphill) {
    const struct {
        double speed, grade;
        const char *rate, *factor, *time, *braking, *ssd, *rear, *front;
    } cases[] = {
        {66, 0, "Deceleration Rate:  11.2  f/s/s", "Deceleration Factor:  0.3478", "Time (Braking):   5.8928  seconds",
         "194.4642", "359.4642", "419.4642", "394.4642"},
        {66, 0.05, "Deceleration Rate:  12.794  f/s/s", "Deceleration Factor:  0.3973",
         "Time (Braking):   5.1586  seconds", "170.2358", "335.2358", "395.2358", "370.2358"},
        {88, 0, "Deceleration Rate:  11.2  f/s/s", "Deceleration Factor:  0.3478", "Time (Braking):   7.8571  seconds",
         "345.7142", "565.7142", "625.7142", "600.7142"},
    };
    const Settings s = test::FpsWithMphSecondary();
    for (const auto& c : cases) {
        const StopResult r = ComputeStopDistances({c.speed, c.grade}, s);
        ASSERT_TRUE(r.solved()) << c.speed << " " << c.grade;
        EXPECT_EQ(r.buttons[1], c.rate);
        EXPECT_EQ(r.buttons[2], c.factor);
        EXPECT_EQ(r.buttons[3], c.time);
        EXPECT_EQ(TrimmedNumberText(r.brakingDistance.or0(), s), c.braking);
        EXPECT_EQ(TrimmedNumberText(r.ssd.or0(), s), c.ssd);
        EXPECT_EQ(TrimmedNumberText(r.rearDistance.or0(), s), c.rear);
        EXPECT_EQ(TrimmedNumberText(r.frontDistance.or0(), s), c.front);
    }
    const StopResult r = ComputeStopDistances({66, 0}, s);
    EXPECT_EQ(TrimmedNumberText(r.reactionDistance.or0(), s), "165");
    EXPECT_EQ(r.formulae[1], "bkDist = V * (V / decRate) - decRate * (V / decRate) ^ 2 / 2");
    EXPECT_EQ(r.formulae[4], "165.0000 = 66.0000 * 2.5");
    EXPECT_EQ(r.formulae[8].left(20), "194.4642 = 66.0000 *");
    EXPECT_EQ(r.formulae[9], "SSD = 359.4642 = prDist (165) + bkDist (194.4642)");
    EXPECT_EQ(r.formulae[10], "SSD + 35 + 25 = 419.4642");
    EXPECT_EQ(r.formulae[12], "SSD + 25 + 10 = 394.4642");
    EXPECT_NEAR(r.brakingShare / r.reactionShare, 194.4642 / 165, 1e-9);
}

TEST(SchoolBusStop, NoStopIsShownWhereNoneCanBeComputed) {
    // A blank or negative speed, a downgrade too steep to stop on, a speed too large to
    // compute with and a grade or a result no number can write plainly (more than 15
    // integer digits): no distances, and a note on the input that is the cause.
    const struct {
        Quantity speed, grade;
        int noted;  // 0: the speed, 1: the grade
        const char* reason;
    } cases[] = {
        {Quantity(), 0, 0, "Missing"},
        {-20.0, 0, 0, "Must not be below 0"},
        {66.0, -0.4, 1, "Too steep downhill to stop"},
        {66.0, -0.3711, 1, "Too steep downhill to stop"},
        {66.0, -5, 1, "Too steep downhill to stop"},
        {1e200, 0, 0, "Out of range"},
        {1e14, 0, 0, "Out of range"},
        {66.0, 1e40, 1, "Out of range"},
        {66.0, -1e40, 1, "Out of range"},
        {66.0, 1e15, 1, "Out of range"},
    };
    for (const auto& c : cases) {
        const StopCase sc{c.speed, c.grade};
        const StopResult r = ComputeStopDistances(sc, test::FpsWithMphSecondary());
        EXPECT_FALSE(r.solved());
        EXPECT_TRUE(r.ssd.blank());
        EXPECT_TRUE(r.buttons[1].isEmpty());
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, c.noted == 0 ? &sc.speed : &sc.grade);
        EXPECT_EQ(r.notes[0].reason, c.reason);
    }
    // A steep grade the window can write is a steep climb, not a failure: the rate
    // there is g's.
    const StopResult climb = ComputeStopDistances({66, 1e14}, test::FpsWithMphSecondary());
    EXPECT_TRUE(climb.solved());
    EXPECT_NEAR(climb.decRate.or0(), 32.2, 1e-9);
    // Nothing typed: nothing is missing yet.
    EXPECT_TRUE(ComputeStopDistances({Quantity(), Quantity()}, test::FpsWithMphSecondary()).notes.empty());
}

TEST(SchoolBusStop, AVehicleAtAStandstillStopsInNoDistance) {
    const StopResult r = ComputeStopDistances({0.0, 0}, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.notes.empty());
    EXPECT_EQ(r.buttons[1], "Deceleration Rate:  11.2  f/s/s");
    EXPECT_EQ(r.buttons[3], "Time (Braking):   0  seconds");
    EXPECT_EQ(r.ssd.or0(), 0);
    EXPECT_EQ(r.rearDistance.or0(), 60);
    EXPECT_EQ(r.frontDistance.or0(), 35);
    EXPECT_EQ(r.brakingShare, 0);
    EXPECT_EQ(r.reactionShare, 0);
}

TEST(SchoolBusTable, RowsFromTheCutFactor) {
    const Settings s = test::MphWithFpsSecondary();
    const double level = GradeFactorOf(0, s);
    const DistanceTable t = BuildDistanceTable(level, 66, s, QStringLiteral("J. Doe"), QStringLiteral("12-15-2026"));
    ASSERT_EQ(t.rows.size(), 15u);
    const auto row = [&](int mph) {
        QStringList cells;
        for (int k = 1; k <= 9; ++k) cells << t.rows[size_t(mph / 5 - 3)][size_t(k)];
        return cells.join(u',');
    };
    EXPECT_EQ(row(45), "45,8.3932,165,194.4788,359.4788,419.4788,420,394.4788,395");
    EXPECT_EQ(row(15), "15,4.4644,55,21.6087,76.6087,136.6087,140,111.6087,115");
    EXPECT_EQ(row(85), "85,13.6317,311.6666,693.8814,1005.548,1065.548,1070,1040.548,1045");
    EXPECT_EQ(t.speedText, "45  M/H");
    EXPECT_EQ(t.rateText, " 11.2  f/s/s");
    EXPECT_EQ(t.factorText, ".3478");
    EXPECT_EQ(t.heads[1], "Speed1 (M/H)");
    EXPECT_EQ(t.heads[7], "Dist1++ (ft)");
    EXPECT_EQ(t.userName, "J. Doe");

    const DistanceTable up = BuildDistanceTable(GradeFactorOf(0.05, s), 66, s, {}, {});
    EXPECT_EQ(up.factorText, ".3973");
    EXPECT_EQ(up.rows[6][4], "170.2485");
    EXPECT_EQ(up.rows[6][5], "335.2485");
    EXPECT_EQ(up.rows[6][7], "400");
    EXPECT_EQ(up.rows[6][9], "375");

    // Metric lengths: the raised distance is raised in feet, then shown in metres.
    Settings metric = s;
    metric.set(opt::Imperial, 0);
    metric.set(opt::Metric);
    const DistanceTable m = BuildDistanceTable(level, 66, metric, {}, {});
    EXPECT_EQ(m.rows[6][7], "128.016");
    EXPECT_EQ(m.heads[3], "prDist (m)");
}

TEST(SchoolBusTable, AFactorCutToZeroGivesEmptyRowsAndANote) {
    // Just above 0 before the cut, 0 after it: no division by it.
    const DistanceTable t = BuildDistanceTable(0.00004, 66, test::MphWithFpsSecondary(), {}, {});
    EXPECT_TRUE(t.rows.empty());
    EXPECT_FALSE(t.note.isEmpty());
    EXPECT_EQ(t.heads[5], "SSD (ft)");
    EXPECT_TRUE(BuildDistanceTable(-0.2, 66, test::MphWithFpsSecondary(), {}, {}).rows.empty());
}

TEST(SchoolBusTable, RaisedToTheNextFiveFeet) {
    for (auto [in, out] : {std::pair{419.4788, 420.0}, {420.0, 425.0}, {421.2, 425.0}, {0.5, 5.0}, {-3.0, 5.0}})
        EXPECT_EQ(RaisedToNextFive(in), out) << in;
}

class SchoolBusWindowTest : public test::MolvaneTest {
protected:
    static std::unique_ptr<frmSchoolBus> open() { return test::LoadedWindow<frmSchoolBus>(); }
};

TEST_F(SchoolBusWindowTest, DiagramBarsOnlyForAComputedStop) {
    const StandardColours qb = graphicsPalette().QbColorTable;
    const GraphColours palette = GraphPaletteFor(false, qb);
    const auto filledBoxes = [&](const StopResult& r, double width) {
        DrawingRecorder rec(width, DesignHeight);
        DrawStopDiagram(rec, r, test::FpsWithMphSecondary(), qb, palette);
        std::vector<Primitive> boxes;
        for (const Primitive& p : rec.Of(Primitive::Shape::Box))
            if (p.filledBox) boxes.push_back(p);
        return boxes;
    };
    const StopResult solved = ComputeStopDistances({66, 0}, test::FpsWithMphSecondary());
    const auto bars = filledBoxes(solved, DesignWidth);
    ASSERT_EQ(bars.size(), 10u);  // two buses and eight bars
    // The upper row: braking and reaction divide the room right of the clear bar.
    const Primitive& braking = bars[4];
    const Primitive& reaction = bars[5];
    EXPECT_NEAR(braking.x1, 2655, 1e-6);
    EXPECT_NEAR(reaction.x2, DesignWidth, 1e-6);
    EXPECT_NEAR((braking.x2 - braking.x1) / (reaction.x2 - reaction.x1), 194.4642 / 165, 1e-9);
    // The stop that cannot be computed draws the road and the buses alone.
    EXPECT_EQ(filledBoxes(ComputeStopDistances({Quantity(), 0}, test::FpsWithMphSecondary()), DesignWidth).size(), 2u);
    EXPECT_EQ(filledBoxes(ComputeStopDistances({66.0, -1}, test::FpsWithMphSecondary()), DesignWidth).size(), 2u);
    // The formula lines of a row stand side by side without meeting.
    DrawingRecorder rec(DesignWidth, DesignHeight);
    DrawStopDiagram(rec, solved, test::FpsWithMphSecondary(), qb, palette);
    std::map<double, std::vector<std::pair<double, double>>> rows;
    for (const Primitive& p : rec.Of(Primitive::Shape::Text))
        if (p.text.contains(u'=')) rows[p.y1].push_back({p.x1, p.x1 + rec.TextWidth(p.text)});
    ASSERT_EQ(rows.size(), 4u);
    for (auto& [y, spans] : rows) {
        ASSERT_EQ(spans.size(), 3u) << y;
        std::sort(spans.begin(), spans.end());
        EXPECT_LT(spans[0].second, spans[1].first) << y;
        EXPECT_LT(spans[1].second, spans[2].first) << y;
    }
    // A wider picture stretches the rows.
    EXPECT_NEAR(filledBoxes(solved, 2 * DesignWidth)[5].x2, 2 * DesignWidth, 1e-6);
}

// The formula lines under each road keep clear of the picture's left and right edges:
// in the diagram as the window draws it, at its opening size and wider, the columns at
// either edge of the formula rows hold nothing but the background.
TEST_F(SchoolBusWindowTest, FormulaLinesStandClearOfThePicturesEdges) {
    auto w = open();
    test::TypeIntoInput(*w, Speed, QStringLiteral("45"));
    test::TypeIntoInput(*w, Grade, QStringLiteral(".05"));
    for (const int wider : {0, 300}) {
        if (wider) w->resize(w->width() + wider, w->height());
        test::SettleLayouts();
        const QImage shown = w->Picture1->Render();
        const QRgb back = ToQColor(w->Picture1->BackColor()).rgb();
        const double pixelsPerDesignTwip = shown.height() / DesignHeight;
        int marked = 0;
        for (const double top : {2520.0, 5460.0}) {
            for (int y = int(top * pixelsPerDesignTwip); y < int((top + 480) * pixelsPerDesignTwip); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    if (shown.pixel(x, y) == back) continue;
                    ++marked;
                    EXPECT_TRUE(x >= 3 && x < shown.width() - 3)
                        << "a mark at " << x << "," << y << " of a picture " << shown.width() << " wide";
                }
            }
        }
        EXPECT_GT(marked, 0);  // the formula lines are there
    }
}

TEST(ArrowHead, NotchedDartPointingAlongItsAngle) {
    DrawingRecorder rec;
    roadway::DrawArrowHead(rec, 75, 205, 270, 2, Rgb{});
    const auto lines = rec.Of(Primitive::Shape::Line);
    ASSERT_EQ(lines.size(), 4u);
    // Pointing right: the barbs end 15 x 2 x sin 70 degrees left of the tip and
    // 15 x 2 x cos 70 degrees above and below it; the notch 10 x 2 left of it.
    EXPECT_NEAR(lines[0].x2, 75 - 30 * std::sin(70 * M_PI / 180), 1e-9);
    EXPECT_NEAR(std::abs(lines[0].y2 - 205), 30 * std::cos(70 * M_PI / 180), 1e-9);
    EXPECT_NEAR(lines[1].y2 + lines[0].y2, 2 * 205, 1e-9);
    EXPECT_NEAR(lines[2].x2, 55, 1e-9);
    EXPECT_NEAR(lines[2].y2, 205, 1e-9);
}

TEST_F(SchoolBusWindowTest, TypingComputesAndDrawsEveryKey) {
    auto w = open();
    EXPECT_EQ(w->caption().left(15), "School Bus Stop");
    // The diagram shows the roads and buses from the start; the result buttons wait for
    // a speed.
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_FALSE(w->Command2(1)->isVisible());
    EXPECT_EQ(w->Label2(Speed)->text(), "Roadway Speed (f/s):");
    test::TypeIntoInput(*w, Speed, QStringLiteral("66"));
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->Command2(3)->text(), "Time (Braking):   5.8928  seconds");
    test::TypeIntoInput(*w, Grade, QStringLiteral(".05"));
    EXPECT_EQ(w->Command2(1)->text(), "Deceleration Rate:  12.794  f/s/s");
    EXPECT_EQ(w->Result.formulae[9], "SSD = 335.2358 = prDist (165) + bkDist (170.2358)");

    // A downgrade too steep to stop on: no result buttons, a note, the road alone.
    test::TypeOver(*w, Grade, QStringLiteral("-1"));
    EXPECT_FALSE(w->Command2(1)->isVisible());
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->bindings().noteLineText(), "Grade: Too steep downhill to stop");
    test::TypeOver(*w, Grade, QStringLiteral("abc"));
    EXPECT_TRUE(w->bindings().noteLineText().contains(QStringLiteral("Not a number")));
    // A grade beyond what the window can write says so, and has no table to show: "Table"
    // goes to the grade without a question. One it can write climbs at g's.
    test::TypeOver(*w, Grade, QStringLiteral("1e40"));
    EXPECT_FALSE(w->Command2(1)->isVisible());
    EXPECT_EQ(w->bindings().reasonOnShow(Grade), "Grade: Out of range");
    w->Command(TableCommand)->click();
    EXPECT_EQ(w->editLabelIndex(), Grade);
    EXPECT_TRUE(prompter->shown.empty());
    test::TypeOver(*w, Grade, QStringLiteral("1e14"));
    EXPECT_EQ(w->Command2(1)->text(), "Deceleration Rate:  32.2  f/s/s");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    // The grade's unit stands beside it; a vehicle at a standstill stops in no time.
    const auto units = w->Frame(1)->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(units.begin(), units.end(),
                            [](const QLabel* l) { return l->isVisible() && l->text() == "rise/run (.05 for 5 %)"; }));
    test::TypeOver(*w, Grade, QStringLiteral("0"));
    test::TypeOver(*w, Speed, QStringLiteral("0"));
    EXPECT_TRUE(w->Command2(3)->isVisible());
    EXPECT_EQ(w->Command2(3)->text(), "Time (Braking):   0  seconds");
    EXPECT_EQ(w->bindings().noteLineText(), "");

    // Enter walks from the grade to the speed; Esc and Space do nothing over the diagram.
    w->Label_Click(Grade);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), Speed);
    EXPECT_TRUE(w->Form_KeyPress(27));
    EXPECT_TRUE(w->Form_KeyPress(32));
}

// Each result button shows its caption whole, in the bold font its tint gives it,
// whatever the units and decimal places make of the caption of a bus's case, and a
// shorter caption afterwards gives back no room. A result of many digits (a speed no
// road has) keeps the button's room: its caption ends in an ellipsis, whole in the hint.
TEST_F(SchoolBusWindowTest, ResultButtonsShowTheirCaptionsWhole) {
    Settings metric = Settings::imperialDefaults();
    for (auto [off, on] : {std::pair{opt::Imperial, opt::Metric}, std::pair{opt::AccelFactor, opt::AccelRate},
                           std::pair{opt::SpeedFps, opt::SpeedKph}}) {
        metric.set(off, 0);
        metric.set(on, 1);
    }
    Settings manyPlaces = test::FpsWithMphSecondary();
    manyPlaces.DecimalPlaces = 10;
    const struct {
        const char* name;
        Settings settings;
    } cases[] = {{"f/s, 4 places", test::FpsWithMphSecondary()},
                 {"M/H", test::MphWithFpsSecondary()},
                 {"metric and rates", metric},
                 {"10 places", manyPlaces}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        currentSettings() = c.settings;
        auto w = open();
        test::TypeIntoInput(*w, Speed, QStringLiteral("45"));
        test::TypeIntoInput(*w, Grade, QStringLiteral(".05"));
        test::SettleLayouts();
        std::vector<int> widths;
        for (int i = 1; i <= 3; ++i) {
            QPushButton* b = w->Command2(i);
            ASSERT_TRUE(b->isVisible()) << i;
            EXPECT_TRUE(b->font().bold()) << i;
            widths.push_back(b->width());
        }
        const QStringList offences = test::LayoutOffences(w.get(), QRect());
        EXPECT_TRUE(offences.isEmpty()) << offences.join(QLatin1Char('\n')).toStdString();
        test::TypeOver(*w, Speed, QStringLiteral("5"));
        test::SettleLayouts();
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(w->Command2(i)->width(), widths[size_t(i - 1)]) << i;
        // As fast as a case still gives results: the time has many digits.
        test::TypeOver(*w, Speed, QStringLiteral("1234567"));
        test::SettleLayouts();
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(w->Command2(i)->width(), widths[size_t(i - 1)]) << i;
        QPushButton* time = w->Command2(3);
        const QString whole = w->Result.buttons[3];
        ASSERT_TRUE(time->isVisible());
        if (time->text() != whole) {
            EXPECT_TRUE(time->text().endsWith(QChar(0x2026))) << time->text().toStdString();
            EXPECT_EQ(time->toolTip(), whole + QStringLiteral("\nTime (Braking only)"));
        }
        if (std::string(c.name) == "10 places") {
            EXPECT_NE(time->text(), whole);
        }
        const QStringList cut = test::LayoutOffences(w.get(), QRect());
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(SchoolBusWindowTest, TablePageNeedsAComputationAndKeepsTheFactor) {
    currentSettings() = test::MphWithFpsSecondary();
    runConstants().UserName = QStringLiteral("Examiner");
    auto w = open();
    prompter->answers = {answer::Ok};
    w->Command_Click(5);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "Enter Speed");
    EXPECT_EQ(w->editLabelIndex(), Speed);
    EXPECT_NE(w->Pages->currentWidget(), w->Frame(8));

    test::TypeIntoInput(*w, Speed, QStringLiteral("45"));
    const double factor = w->Result.gradeFactor.or0();
    w->Command_Click(5);
    EXPECT_EQ(w->Pages->currentWidget(), w->Frame(8));
    EXPECT_EQ(w->TDD0(0)->text(), "Examiner");
    EXPECT_EQ(w->TDD0(2)->text(), "45  M/H");
    EXPECT_EQ(w->TDD0(6)->text(), ".3478");
    EXPECT_EQ(w->TableGrid->cell(6, 6), "420");
    EXPECT_EQ(w->TableGrid->heading(6)->toolTip(), "SSD + School Bus + Clear raised to next 5 foot increment level");
    // Building the table leaves the computed factor and the results as they were.
    EXPECT_EQ(w->Result.gradeFactor.or0(), factor);
    EXPECT_EQ(w->Command2(2)->text(), "Deceleration Factor:  0.3478");
    w->CommandTA_Click(1);
    EXPECT_EQ(w->Pages->currentWidget(), w->Picture1);

    // "SD / SDD / Signs": the two criteria boxes in turn.
    prompter->answers = {answer::Ok, answer::Ok};
    w->Command_Click(4);
    ASSERT_EQ(prompter->shown.size(), 3u);
    EXPECT_EQ(prompter->shown[1].title, "Available Sight Distance (SD)");
    EXPECT_EQ(prompter->shown[2].title, "Requirements for Signs (SD <> SSD)");
}

}  // namespace
}  // namespace molvane::sbs
