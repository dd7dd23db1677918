#include <QtCore/QCoreApplication>
#include <QtGui/QColor>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/anim_state.h"
#include "core/clock.h"
#include "core/colour.h"
#include "core/graphics_palette.h"
#include "forms/animation_runner.h"
#include "forms/control_colours.h"
#include "forms/picture_box.h"
#include "linear_momentum_window_fixture.h"
#include "momentum/linear/linear_momentum_animation.h"
#include "support/shown_texts.h"

namespace molvane::lm {
namespace {

class LmGraphicsWindowTest : public LmWindowTest {
protected:
    void SetUp() override {
        LmWindowTest::SetUp();
        currentClock() = clock;
    }
    // What a solve leaves, to compare before and after the pages.
    static std::vector<double> solvedValues(const frmLM& w) {
        std::vector<double> v{w.Result.impactSpeed[1].or0(), w.Result.impactSpeed[2].or0(), w.solved.PdofAngle1,
                              w.solved.RestitutionBySpeeds, double(w.solved.DiagramExitVehicle)};
        for (int k = 1; k <= ExitVehicleCount; ++k)
            v.insert(v.end(), {w.solved.PostImpactSpeeds[size_t(k)], w.solved.SolverExitAngles[size_t(k)],
                               w.solved.SolverExitWeights[size_t(k)], w.frame().ExitSpeeds()[size_t(k)]});
        return v;
    }
};

TEST_F(LmGraphicsWindowTest, GraphicsPageAlternatesWithThePlaneOfImpact) {
    auto w = open();
    typePlaneCase(*w);
    const auto before = solvedValues(*w);
    w->Command(cmd::Graphics)->click();
    ASSERT_TRUE(w->Picture1->isVisible());
    EXPECT_FALSE(w->Frame(panel::Unit(1))->isVisible());
    EXPECT_EQ(w->nav.marker, -1111);
    EXPECT_FALSE(w->LastVectorSum.strokes.empty());
    EXPECT_EQ(w->Label17(RoseFoot)->text().size(), 3);

    w->HandleGraphicsClick(cmd::RightClick);  // the plane of impact on top
    EXPECT_EQ(w->nav.marker, -1112);
    EXPECT_EQ(w->nav.PlaneOfImpactToggle, 1);
    w->HandleGraphicsClick(cmd::RightClick);  // the page again, now with the closing and separation lines
    EXPECT_EQ(w->nav.marker, -1111);
    w->HandleGraphicsClick(cmd::RightClick);
    EXPECT_EQ(w->nav.PlaneOfImpactToggle, 0);  // drawn twice: back to its first value
    EXPECT_EQ(solvedValues(*w), before);

    ASSERT_TRUE(w->Form_KeyPress(27));  // Esc: back to the inputs
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_TRUE(w->Frame(panel::Unit(1))->isVisible());
    EXPECT_EQ(w->nav.PlaneOfImpactToggle, 0);
}

// The heading labels stand at the ends of the axes through the impact point, the one
// of the vertical axis's foot beside the foot's tick: it stood at the centre, under the
// arrows ("090" in the left-hand heading system).
TEST_F(LmGraphicsWindowTest, HeadingLabelsStandAtTheEndsOfTheAxes) {
    auto w = open();
    typePlaneCase(*w);
    w->Command(cmd::Graphics)->click();
    ASSERT_TRUE(w->Picture1->isVisible());
    const double g = w->LastVectorSum.g, px = 1 / TwipsPerPixel;
    const auto at = [&](int label) { return w->Label17(label)->geometry(); };
    // The head's label stands just right of the vertical axis.
    const QPoint centre(at(RoseNorth).left() - 4, int(240 * g * px));
    const QRect picture(QPoint(), w->Picture1->size());
    EXPECT_EQ(w->Label17(RoseFoot)->text(), "090");
    for (int label : {RoseFoot, RoseEdge, RoseWest, RoseNorth}) {
        EXPECT_TRUE(picture.contains(at(label))) << label;
        EXPECT_FALSE(at(label).adjusted(-4, -4, 4, 4).contains(centre)) << label;
    }
    EXPECT_GT(at(RoseFoot).top(), centre.y() + picture.height() / 4);
    EXPECT_LT(at(RoseNorth).bottom(), centre.y() - picture.height() / 4);
    EXPECT_LT(at(RoseWest).right(), centre.x());
    EXPECT_GT(at(RoseEdge).left(), centre.x());
}

TEST_F(LmGraphicsWindowTest, VectorPagesRedrawWithTheOverlaySwitch) {
    auto w = open();
    typePlaneCase(*w);
    const auto before = solvedValues(*w);
    for (int page : {6, 7}) {
        w->Command(page)->click();
        ASSERT_TRUE(w->Picture1->isVisible()) << page;
        EXPECT_EQ(w->nav.marker, 0) << page;
        EXPECT_EQ(w->nav.VelocityVectorsMode, page == 7);
        EXPECT_FALSE(w->Label17(PlaneOfImpactCaption)->isVisible());
        ASSERT_TRUE(w->Form_KeyPress(32));  // Space: the same page with the plane of impact
        EXPECT_TRUE(w->nav.overlay);
        EXPECT_TRUE(w->Label17(PlaneOfImpactCaption)->isVisible());
        EXPECT_GT(w->LastVectorSum.planeLength, 0);
        w->HandleGraphicsClick(cmd::LeaveGraphics);
    }
    EXPECT_EQ(solvedValues(*w), before);
}

// A vector page drawn again by the right button solves the case again; the result
// panels that solve shows stay under the page, which covers the window whole until Esc
// brings the inputs back with their results.
TEST_F(LmGraphicsWindowTest, PageDrawnAgainKeepsThePanelsUnderIt) {
    auto w = open();
    typePlaneCase(*w);
    const auto besidePicture = [&w] {
        QStringList shown;
        for (QWidget* c : w->page()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c != w->Picture1 && !c->isWindow() && c->isVisible())
                shown << (qobject_cast<QGroupBox*>(c) ? qobject_cast<QGroupBox*>(c)->title() : c->objectName());
        return shown.join(QStringLiteral(", ")).toStdString();
    };
    for (int page : {cmd::VectorAnalysis, cmd::VelocityVectors, cmd::Graphics}) {
        w->Command(page)->click();
        ASSERT_TRUE(w->Picture1->isVisible()) << page;
        for (int click = 1; click <= 3; ++click) {
            QTest::mouseClick(w->Picture1, Qt::RightButton, {}, QPoint(20, 20));
            EXPECT_TRUE(w->Picture1->isVisible()) << page << ", click " << click;
            EXPECT_EQ(besidePicture(), "") << page << ", click " << click;
        }
        ASSERT_TRUE(w->Form_KeyPress(27));
        EXPECT_FALSE(w->Picture1->isVisible()) << page;
        for (int u : {1, 2}) EXPECT_TRUE(w->Frame(panel::Output(u))->isVisible()) << page << ", unit " << u;
        EXPECT_NEAR(ImpactSpeed(*w, 1), 54.641, 1e-3);
        EXPECT_NEAR(ImpactSpeed(*w, 2), 40.9807, 1e-3);
    }
}

TEST_F(LmGraphicsWindowTest, MomentumDiagramRunsPausesAndReruns) {
    auto w = open();
    typePlaneCase(*w);
    // A motion-analysis speed for unit 1: the diagram uses it, the solve keeps its own.
    w->data.MaSpeeds[1] = 20;
    w->data.MaDistances[1] = 0;  // no distance: no stamps, the diagram goes on
    w->Command(cmd::Animation)->click();
    ASSERT_TRUE(w->Frame(panel::Animation)->isVisible());
    EXPECT_EQ(w->EngagementChoice[1], 5);
    EXPECT_EQ(w->Label(in::Size1)->caption(), QStringLiteral("4"));
    w->Option10(1)->click();
    EXPECT_EQ(w->EngagementChoice[1], 1);
    const auto before = solvedValues(*w);
    w->Command(cmd::MomentumDiagram)->click();
    EXPECT_EQ(w->GraphicsPage, 15);
    ASSERT_TRUE(w->Picture1->isVisible());
    EXPECT_FALSE(w->Frame(panel::Animation)->isVisible());
    EXPECT_EQ(w->Animation->state(), AnimState::Running);
    w->HandleGraphicsClick(cmd::RightClick);
    EXPECT_EQ(w->Animation->state(), AnimState::Paused);
    w->HandleGraphicsClick(cmd::RightClick);
    EXPECT_EQ(w->Animation->state(), AnimState::Running);
    for (int i = 0; i < 1100 && w->Animation->state() != AnimState::Finished; ++i) {
        clock->advance(0.01);
        w->Animation->tick();
    }
    EXPECT_EQ(w->Animation->state(), AnimState::Finished);
    EXPECT_EQ(solvedValues(*w), before);
    w->HandleGraphicsClick(cmd::RightClick);  // after the end the right button runs it again
    EXPECT_EQ(w->Animation->state(), AnimState::Running);
    w->close();
    EXPECT_EQ(w->Animation->state(), AnimState::Finished);
}

TEST_F(LmGraphicsWindowTest, SettingsPanelReadsItsInputs) {
    auto w = open();
    typePlaneCase(*w);
    w->Command(cmd::Animation)->click();
    type(*w, {{in::Size1, "1"}, {in::Tilt, "60"}, {in::TimeFrame, "0"}});
    EXPECT_NEAR(w->graphics.vehicleScale[1], 1.0 / 3, 1e-12);
    EXPECT_NEAR(w->graphics.tiltCos, 0.5, 1e-12);
    EXPECT_EQ(w->graphics.timeFrame, 1);
    EXPECT_EQ(w->Label(in::TimeFrame)->caption(), QStringLiteral("1"));
    // The settings are typed fields of the case; a time frame of 0 is kept as 1.
    EXPECT_EQ(w->Case.size1, Quantity(1.0));
    EXPECT_EQ(w->Case.tilt, Quantity(60.0));
    EXPECT_EQ(w->Case.timeFrame, Quantity(1.0));
    type(*w, {{in::Rotate, "12.5"}});
    EXPECT_DOUBLE_EQ(w->graphics.rotation, 12.5);
    EXPECT_TRUE(test::ShownTexts(*w->Frame(panel::VehicleSize)).contains(QStringLiteral("Vehicle 1  Size (1-5)")));
    w->Command(cmd::CloseAnimation)->click();
    EXPECT_FALSE(w->Frame(panel::Animation)->isVisible());
    EXPECT_TRUE(w->Frame(panel::Commands)->isVisible());

    // A scale vehicle's file name typed into its label is the case's and survives the
    // panel; a scale vehicle disables the tilt and takes one size for both units.
    w->Command(cmd::Animation)->click();
    type(*w, {{in::Crs2, "truck.crs"}});
    EXPECT_EQ(w->data.CrsFileNames[2], QStringLiteral("truck.crs"));
    w->Command(cmd::CloseAnimation)->click();
    w->Command(cmd::Animation)->click();
    EXPECT_EQ(w->Label(in::Crs2)->caption(), QStringLiteral("truck.crs"));
    EXPECT_EQ(w->graphics.tiltCos, 1);
    EXPECT_FALSE(w->inputShown(in::Tilt));
    EXPECT_NEAR(w->graphics.vehicleScale[2], 1.0 / 3, 1e-12);
    // The one size input then names both vehicles.
    const QStringList sizeCaptions = test::ShownTexts(*w->Frame(panel::VehicleSize));
    EXPECT_TRUE(sizeCaptions.contains(QStringLiteral("Vehicles   Size (1-5)")))
        << sizeCaptions.join(u'|').toStdString();
    EXPECT_FALSE(sizeCaptions.contains(QStringLiteral("Vehicle 2  Size (1-5)")));
    EXPECT_FALSE(test::ShowsText(*w->Frame(panel::Animation), QStringLiteral("Tilt Z Axis")));
    type(*w, {{in::Crs1, "car.crs"}});
    w->Command(cmd::CloseAnimation)->click();
    EXPECT_EQ(w->data.CrsFileNames[1], QStringLiteral("car.crs"));
    EXPECT_EQ(w->data.CrsFileNames[2], QStringLiteral("truck.crs"));
}

// The result page beside the vector sum shows each unit's PDOF, impulse and delta-V as
// the output panels do, the system's momentum before and after, each unit's rows in
// its heading colour; the momentum pages add the tilt and the coordinate system.
TEST_F(LmGraphicsWindowTest, ResultPageShowsImpulsePdofDeltaVAndMomentumInTheUnitsColours) {
    auto w = open();
    typePlaneCase(*w);
    const auto panel = [&](int array, int unit) { return w->Data[size_t(array)](unit)->text().trimmed(); };
    for (int page : {cmd::VectorAnalysis, cmd::Graphics}) {
        w->Command(page)->click();
        ASSERT_TRUE(w->Picture3->isVisible()) << page;
        const QStringList shown = test::ShownTexts(*w->Picture3);
        const auto line = [&shown](const QString& start) {
            for (const QString& l : shown)
                if (l.startsWith(start)) return l;
            return QString();
        };
        for (int u : {1, 2}) {
            ASSERT_FALSE(panel(out::Pdof, u).isEmpty()) << u;
            EXPECT_EQ(line(QStringLiteral("PDOF : A%1").arg(u)),
                      QStringLiteral("PDOF : A%1  %2").arg(u).arg(panel(out::Pdof, u)));
        }
        // Impulse and delta-V: unit 1's rows come first.
        QStringList impulses, deltaVs;
        for (const QString& l : shown) {
            if (l.startsWith(QStringLiteral("Impulse"))) impulses << l.mid(7).trimmed();
            if (l.startsWith(QStringLiteral("Delta V"))) deltaVs << l.mid(7).trimmed();
        }
        EXPECT_EQ(impulses, QStringList({panel(out::Impulse, 1), panel(out::Impulse, 2)})) << page;
        EXPECT_EQ(deltaVs, QStringList({panel(out::DeltaV, 1), panel(out::DeltaV, 2)})) << page;
        // Pr and Pr' are the panel's momenta in the configured units.
        EXPECT_EQ(line(QStringLiteral("MOMENTUM (Pr)")),
                  QStringLiteral("MOMENTUM (Pr)  ") +
                      panel(out::Momentum, 1).replace(QStringLiteral("f/s*lbs"), QString()).trimmed() +
                      QStringLiteral("  f/s*lbs"));
        EXPECT_TRUE(line(QStringLiteral("MOMENTUM (Pr')")).endsWith(QStringLiteral("f/s*lbs")));
        EXPECT_EQ(!line(QStringLiteral("TILT ANGLE")).isEmpty(), page == cmd::Graphics);
        EXPECT_EQ(line(QStringLiteral("SYSTEM")), page == cmd::Graphics ? QStringLiteral("SYSTEM  LHCS/R") : QString());
        // The heading colours of the units.
        const QString html = w->Picture3->text();
        const auto colour = [&](int entry) { return ToQColor(graphicsPalette().GraphPalette[size_t(entry)]).name(); };
        for (const auto& [entry, text] :
             {std::pair{10, "VEHICLE  1"}, std::pair{9, "VEHICLE  2"}, std::pair{10, "PDOF : A1"},
              std::pair{9, "VEHICLE  4"}, std::pair{8, "MOMENTUM (Pr)"}})
            EXPECT_TRUE(html.contains(QStringLiteral("color:%1\">%2").arg(colour(entry), QString::fromLatin1(text))))
                << page << " " << text;
        w->HandleGraphicsClick(cmd::LeaveGraphics);
    }
}

TEST_F(LmGraphicsWindowTest, FragmentsHideTheMomentumPicturesWithoutError) {
    auto w = open();
    typePlaneCase(*w);
    w->Option1(3)->setChecked(true);
    w->refresh();
    w->Command(cmd::Graphics)->click();  // the vector pages do show fragment cases
    w->HandleGraphicsClick(cmd::RightClick);
    w->HandleGraphicsClick(cmd::LeaveGraphics);
    ASSERT_GT(w->solved.DiagramExitVehicle, 2);
    const auto before = solvedValues(*w);
    w->Command(cmd::MomentumDiagram)->click();
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_EQ(w->Animation->state(), AnimState::Finished);
    EXPECT_EQ(solvedValues(*w), before);
}

}  // namespace
}  // namespace molvane::lm

namespace molvane::lm {
namespace {

TEST_F(LmGraphicsWindowTest, PathAndOutlinePagesRedrawOnTheRightButton) {
    auto w = open();
    typePlaneCase(*w);
    w->data.MotionPaths[1] = {{20, 1, 0, 5}, {20, 2, 0, 10}, {20, 2, 0, 15}};
    w->data.MaPointCounts[1] = 3;
    w->data.MaFileNames[1] = QStringLiteral("unit1.spn");
    w->Command6_Click(3);
    ASSERT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->nav.marker, 3);
    EXPECT_EQ(w->nav.pathUnit, 1);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("unit1.spn"));
    // A second request while the first draws: one run, the newer one.
    const int runs = w->nav.pathRun;
    w->HandleGraphicsClick(cmd::RightClick);
    EXPECT_EQ(w->nav.pathRun, runs + 1);
    for (int i = 0; i < 20 && w->nav.pathUnit != 0; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(w->nav.pathUnit, 0);
    // A scale vehicle whose file cannot be read draws nothing and fails nothing.
    w->data.CrsFileNames[2] = QStringLiteral("missing.crs");
    w->Command6_Click(2);
    EXPECT_EQ(w->nav.marker, 2);
    w->HandleGraphicsClick(cmd::RightClick);
    EXPECT_EQ(w->nav.marker, 2);
    w->HandleGraphicsClick(cmd::LeaveGraphics);
    EXPECT_FALSE(w->Picture1->isVisible());
}

}  // namespace
}  // namespace molvane::lm

namespace molvane::lm {
namespace {

// A radio button or push button clicked where the user clicks it: on its indicator
// or caption, so a button that is hidden or disabled takes no click.
void ClickAsUser(QAbstractButton* b) {
    ASSERT_TRUE(b->isVisible()) << b->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton, {}, qobject_cast<QRadioButton*>(b) ? QPoint(6, b->height() / 2) : QPoint());
}

// Back from the graphics the window shows what its last solve showed: a case with no
// result gets its inputs and commands back, without result panels.
TEST_F(LmGraphicsWindowTest, LeavingTheGraphicsShowsNoResultPanelsWithoutAResult) {
    auto w = open();
    typePlaneCase(*w);
    type(*w, {{in::Weight1, "0"}});
    ASSERT_NE(w->solved.status, SolveStatus::Solved);
    ASSERT_FALSE(w->Frame(panel::Output(1))->isVisible());
    for (int page : {cmd::VectorAnalysis, cmd::VelocityVectors, cmd::Graphics, cmd::Animation}) {
        ClickAsUser(w->Command(page));
        if (page == cmd::Animation)
            ClickAsUser(w->Command(cmd::CloseAnimation));  // "Cancel" of the settings
        else
            QTest::keyClick(w.get(), Qt::Key_Escape);
        EXPECT_FALSE(w->Picture1->isVisible()) << page;
        EXPECT_TRUE(w->Frame(panel::Unit(1))->isVisible()) << page;
        EXPECT_TRUE(w->Frame(panel::Commands)->isVisible()) << page;
        for (int u : {1, 2}) EXPECT_FALSE(w->Frame(panel::Output(u))->isVisible()) << page << ", unit " << u;
    }
    // Typed back to a case that solves, the panels return with its results.
    type(*w, {{in::Weight1, "3000"}});
    EXPECT_TRUE(w->Frame(panel::Output(1))->isVisible());
}

// Fragments chosen while the animation settings are open: "Execute" has no diagram
// to run and brings the inputs back with their commands (where "Animation" and
// "Velocity Vectors" then wait for a case of one exit vehicle a unit).
TEST_F(LmGraphicsWindowTest, ExecuteOnAFragmentedCaseBringsTheInputsBack) {
    auto w = open();
    typePlaneCase(*w);
    ClickAsUser(w->Command(cmd::Animation));
    ClickAsUser(w->Option1(2));  // two fragments for unit 1, the second on show
    ClickAsUser(w->Option3(2));
    ASSERT_GT(w->solved.DiagramExitVehicle, 2);
    ClickAsUser(w->Command(cmd::MomentumDiagram));  // "Execute"
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_FALSE(w->Frame(panel::Animation)->isVisible());
    EXPECT_TRUE(w->Frame(panel::Unit(1))->isVisible());
    ASSERT_TRUE(w->Frame(panel::Commands)->isVisible());
    EXPECT_EQ(w->Animation->state(), AnimState::Finished);
    EXPECT_FALSE(w->Command(cmd::Animation)->isEnabled());
    EXPECT_FALSE(w->Command(cmd::VelocityVectors)->isEnabled());
    EXPECT_TRUE(w->Command(cmd::VectorAnalysis)->isEnabled());
    // One fragment again: both come back.
    ClickAsUser(w->Option1(1));
    ClickAsUser(w->Option3(1));
    EXPECT_TRUE(w->Command(cmd::Animation)->isEnabled());
    EXPECT_TRUE(w->Command(cmd::VelocityVectors)->isEnabled());
}

}  // namespace
}  // namespace molvane::lm
