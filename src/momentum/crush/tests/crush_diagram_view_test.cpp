#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/number_text.h"
#include "forms/picture_box.h"
#include "momentum/crush/crush_window.h"
#include "momentum/crush/vehicle_point_file.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::crush {
namespace {

// Two vehicles typed in full: front damage over 60 in, PDOF 0 and 10.
class CrushDiagramViewTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    std::unique_ptr<frmCrush> open(bool colmAngles) {
        auto w = test::OpenWindow<frmCrush>();
        typeVehicle(*w, 1, "300", "50", "0");
        typeVehicle(*w, 2, "200", "30", "10");
        if (colmAngles) {
            w->Command3_Click(4);  // "COLM Angles"
            test::TypeOver(*w, 23, QStringLiteral("90"));
            test::TypeOver(*w, 24, QStringLiteral("30"));
            test::TypeOver(*w, 25, QStringLiteral("60"));
            w->Command3_Click(5);  // "Enter"
        }
        return w;
    }
    static void typeVehicle(frmCrush& w, int v, const char* a, const char* b, const char* pdof) {
        w.Vehicle(v)->click();
        const std::pair<int, const char*> inputs[] = {{3, "3000"}, {4, "60"},   {7, a},    {8, b},
                                                      {12, "90"},  {13, "180"}, {14, "70"}};
        test::TypeOver(w, inputs);
        w.Surf(1)->click();
        test::TypeOver(w, 6, QString::fromLatin1(pdof));
        test::TypeOver(w, GridBase + 1, QStringLiteral("10"));
        test::TypeOver(w, GridBase + 2, QStringLiteral("12"));
    }
    static std::vector<QString> shownResults(frmCrush& w) {
        std::vector<QString> out;
        for (int i : {52, 53, 61, 62, 73, 74, 90, 91})
            if (QLabel* l = w.Out(i)) out.push_back(l->text());
        return out;
    }
};

// The window's first view is its inputs, also when the walk through its views comes
// back to it from a diagram: the way on leads back to the inputs, and a case typed
// then shows its results on the inputs, with no picture over them.
TEST_F(CrushDiagramViewTest, FirstViewComesBackFromEveryDiagramToTheInputs) {
    auto w = test::OpenWindow<frmCrush>();
    w->show();
    const std::vector<FormView> views = w->layoutViews();
    for (const FormView& v : views) {
        if (!v.name.startsWith(QLatin1String("diagram"))) continue;
        SCOPED_TRACE(v.name.toStdString());
        v.show();
        ASSERT_TRUE(w->Picture1->isVisible());
        views.front().show();
        EXPECT_FALSE(w->Picture1->isVisible());
        EXPECT_EQ(w->ViewNumber, 0);
        EXPECT_TRUE(w->Vehicle(1)->isChecked());
        test::TypeOver(*w, 3, QStringLiteral("3000"));
        test::TypeOver(*w, 6, QStringLiteral("10"));
        for (int f : {panel::VehicleData, panel::Measurements, panel::CentralCollision, panel::Results})
            EXPECT_TRUE(w->Frame(f)->isVisible()) << "panel " << f;
        EXPECT_FALSE(w->Picture1->isVisible());
    }
}

TEST_F(CrushDiagramViewTest, ViewsStepToTheInputsWithVehicleOneSelected) {
    for (bool colm : {false, true}) {
        auto w = open(colm);
        w->Command_Click(3);
        ASSERT_TRUE(w->Picture1->isVisible());
        EXPECT_EQ(w->ColmPageEnabled, colm ? 1 : 0);
        EXPECT_EQ(w->ViewNumber, 1);
        int views = 1;
        while (w->ViewNumber != 0 && views < 10) {
            if (w->ViewNumber == 4 + w->ColmPageEnabled) {
                // Esc on the last view.
                EXPECT_TRUE(w->Form_KeyPress(27));
            } else {
                w->Picture1_MouseDown(4, 0, 10, 10);
            }
            if (w->ViewNumber != 0) ++views;
        }
        EXPECT_EQ(views, colm ? 5 : 4) << colm;
        EXPECT_FALSE(w->Picture1->isVisible());
        EXPECT_EQ(w->CurrentVehicle, 1);
        EXPECT_TRUE(w->Vehicle(1)->isChecked());
        // Keys typed on the inputs pass on.
        EXPECT_FALSE(w->Form_KeyPress(27));
    }
}

TEST_F(CrushDiagramViewTest, ColmPageShowsItsTexts) {
    auto w = open(true);
    w->Command_Click(3);
    while (w->ViewNumber != 5 && w->ViewNumber != 0) w->StepGraphicView();
    ASSERT_EQ(w->ViewNumber, 5);
    EXPECT_TRUE(w->LastDiagram.colm.drawn);
    EXPECT_EQ(w->Label11(1)->text(), "DV1 = -DV1X / Cos(PDOF1)");
    EXPECT_TRUE(w->Label11(1)->isVisible());
    EXPECT_FALSE(w->Label5(0)->isVisible());
    // The page's speeds are the window's COLM solution.
    ASSERT_TRUE(w->LastResult.colm.v1);
    EXPECT_NEAR(w->LastDiagram.colm.v1, *w->LastResult.colm.v1, 1e-9);
}

TEST_F(CrushDiagramViewTest, ViewingTheDiagramLeavesTheResultsAlone) {
    auto w = open(false);
    const std::vector<QString> before = shownResults(*w);
    const auto arm1 = w->LastResult.vehicles[1].momentArm, arm2 = w->LastResult.vehicles[2].momentArm;
    const auto f1 = w->LastResult.vehicles[1].peakForce;
    w->Command_Click(3);
    w->StepGraphicView();
    w->StepGraphicView();
    ASSERT_EQ(w->ViewNumber, 3);
    w->StepGraphicView();
    ASSERT_EQ(w->ViewNumber, 4);
    EXPECT_FALSE(w->LastDiagram.strokes.empty());
    w->StepGraphicView();
    ASSERT_EQ(w->ViewNumber, 0);
    EXPECT_EQ(w->LastResult.vehicles[1].momentArm, arm1);
    EXPECT_EQ(w->LastResult.vehicles[2].momentArm, arm2);
    EXPECT_EQ(w->LastResult.vehicles[1].peakForce, f1);
    EXPECT_EQ(shownResults(*w), before);
}

TEST_F(CrushDiagramViewTest, SingleVehicleViewsWriteTheirPointFiles) {
    auto w = open(false);
    currentSettings().CfgOpt[0] = 3;
    w->Command_Click(3);
    // The records' two decimals leave the precision setting alone.
    EXPECT_EQ(currentSettings().CfgOpt[0], 3);
    const QByteArray first = readFile(QStringLiteral("Vehicle1.asc"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.endsWith("\r\n"));
    // A redraw replaces the file: one copy of the records.
    EXPECT_TRUE(w->Form_KeyPress(32));
    EXPECT_EQ(readFile(QStringLiteral("Vehicle1.asc")), first);
    EXPECT_EQ(VehiclePointFileText(w->LastDiagram.records).toLatin1(), first);
    w->StepGraphicView();
    EXPECT_FALSE(readFile(QStringLiteral("Vehicle2.asc")).isEmpty());
    // Without the table-file setting nothing is written.
    QFile::remove(path(QStringLiteral("Vehicle1.asc")));
    computeFlags().OutputFilesOn = false;
    w->Command_Click(3);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Vehicle1.asc"))));
}

TEST_F(CrushDiagramViewTest, SliderZoomsAndEmptyVehicleSkipsTheVehicleViews) {
    auto w = open(false);
    w->Command_Click(3);
    // The vehicle fills the picture; the slider's zoom enlarges it from there.
    const double fitted = w->LastDiagram.diagramScale;
    EXPECT_GT(fitted, w->LastDiagram.baseScale / 2.5);
    w->Slider1->setValue(3);
    EXPECT_DOUBLE_EQ(w->ZoomFactor, 6);
    EXPECT_NEAR(w->LastDiagram.diagramScale, fitted * 6, 1e-9);
    w->Slider1->setValue(0);
    EXPECT_DOUBLE_EQ(w->ZoomFactor, 1);
    // A left-button drag sketches on the overlay; a redraw removes it.
    w->Picture1_MouseDown(1, 0, 100, 100);
    w->Picture1_MouseMove(1, 0, 400, 400);
    w->Picture1_MouseDown(2, 0, 0, 0);
    EXPECT_EQ(w->ViewNumber, 1);

    auto empty = test::OpenWindow<frmCrush>();
    empty->Command_Click(3);
    EXPECT_EQ(empty->ViewNumber, 0);
    EXPECT_FALSE(empty->Picture1->isVisible());
}

TEST_F(CrushDiagramViewTest, GraphicsWithNothingToDrawSaysWhatItLacks) {
    // "Graphics" on an empty case came straight back to the inputs without a word. The
    // reason is said once, by the weight's caption in the unit in force.
    for (const bool kilograms : {false, true}) {
        currentSettings().set(opt::Pounds, kilograms ? 0 : 1);
        currentSettings().set(opt::Kilograms, kilograms ? 1 : 0);
        auto w = test::OpenWindow<frmCrush>();
        w->Command(cmd::Graphics)->click();
        EXPECT_FALSE(w->Picture1->isVisible());
        const QString caption = kilograms ? QStringLiteral("Weight (kg)") : QStringLiteral("Weight (lb)");
        EXPECT_EQ(w->bindings().noteLineText(), caption + QStringLiteral(": ") + NothingToDrawNote());
        EXPECT_EQ(w->bindings().reasonOnShow(in::Weight), w->bindings().noteLineText());
        for (int i : {in::Length, in::Width}) EXPECT_EQ(w->bindings().inputNote(i), QString()) << i;
    }
    currentSettings() = Settings::imperialDefaults();
    auto w = test::OpenWindow<frmCrush>();
    w->Command(cmd::Graphics)->click();
    ASSERT_EQ(w->bindings().inputNote(in::Weight), NothingToDrawNote());
    // A weight gives the vehicle something to be drawn from: the reason goes, the
    // diagram shows.
    test::TypeOver(*w, in::Weight, QStringLiteral("3000"));
    EXPECT_EQ(w->bindings().inputNote(in::Weight), QString());
    w->Command(cmd::Graphics)->click();
    EXPECT_TRUE(w->Picture1->isVisible());
}

}  // namespace
}  // namespace molvane::crush

namespace molvane::crush {
namespace {

TEST_F(CrushDiagramViewTest, CentroidMovesByHandOnTheVehicleView) {
    auto w = open(false);
    w->Command_Click(3);
    ASSERT_EQ(w->ViewNumber, 1);
    ASSERT_TRUE(w->Check6->isVisible());
    EXPECT_FALSE(w->Command5(0)->isVisible());
    const auto codOf = [&w] {
        for (const PointRecord& r : w->LastDiagram.records)
            if (r.name == "CoD") return std::make_pair(r.x.text, r.y.text);
        return std::make_pair(QString(), QString());
    };
    const auto before = codOf();
    ASSERT_FALSE(before.first.isEmpty());
    w->Check6->setChecked(true);
    ASSERT_TRUE(w->Command5(0)->isVisible());
    EXPECT_TRUE(w->Slider1->isVisible());
    w->Command5(0)->click();
    EXPECT_EQ(w->ViewNumber, 1);
    EXPECT_DOUBLE_EQ(w->V[1].codOffsets[1], 0.5);
    EXPECT_FALSE(w->V[1].codComputed);
    const auto after = codOf();
    EXPECT_EQ(after.first, before.first);
    EXPECT_NEAR(Val(after.second) - Val(before.second), 0.5, 0.011);
    EXPECT_EQ(w->Command5(0)->palette().color(QPalette::Button), QColor(255, 255, 128));
    EXPECT_EQ(w->Command5(1)->palette().color(QPalette::Button), QColor(192, 255, 192));
    // Reset brings back the computed centroid and unticks itself.
    w->Check1(6)->click();
    EXPECT_FALSE(w->Check1(6)->isChecked());
    EXPECT_TRUE(w->V[1].codComputed);
    EXPECT_EQ(codOf(), before);
    // The next view drops the box.
    w->StepGraphicView();
    EXPECT_FALSE(w->Check6->isChecked());
    EXPECT_FALSE(w->Command5(0)->isVisible());
}

}  // namespace
}  // namespace molvane::crush

namespace molvane::crush {
namespace {

TEST_F(CrushDiagramViewTest, KeysOnThePicture) {
    auto w = open(false);
    w->Command_Click(3);
    ASSERT_EQ(w->ViewNumber, 1);
    test::PressKey(w->Picture1, Qt::Key_Down);
    EXPECT_FALSE(w->TextS->isVisible());
    test::PressKey(w->Picture1, Qt::Key_Space);
    EXPECT_EQ(w->ViewNumber, 1);
    test::PressKey(w->Picture1, Qt::Key_Escape);
    EXPECT_EQ(w->ViewNumber, 2);
}

}  // namespace
}  // namespace molvane::crush

namespace molvane::crush {
namespace {

// The diagram says how to go on: "Next View" on the picture steps through the views as
// a middle click does and, on the last, is "Back to Inputs". Each vehicle view fills
// much of the picture with every mark inside it; the COLM page keeps its vectors below
// its texts.
TEST_F(CrushDiagramViewTest, ViewsFillThePictureAndSayHowToGoOn) {
    auto w = open(true);
    w->Command_Click(3);
    PictureBox* pic = w->Picture1;
    std::vector<int> seen;
    while (w->ViewNumber != 0 && seen.size() < 8) {
        const int view = w->ViewNumber;
        SCOPED_TRACE(view);
        seen.push_back(view);
        ASSERT_TRUE(w->NextView->isVisible());
        EXPECT_TRUE(pic->rect().contains(w->NextView->geometry()));
        EXPECT_EQ(w->NextView->text(), view == 5 ? "Back to Inputs" : "Next View");
        double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
        for (const DiagramStroke& k : w->LastDiagram.strokes)
            for (const auto& [x, y] : {std::pair{k.x1, k.y1}, std::pair{k.x2, k.y2}}) {
                if (k.kind != DiagramStroke::Kind::Line && &x != &k.x1) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        EXPECT_GE(left, 0);
        EXPECT_LE(right, pic->Width());
        EXPECT_GE(top, 0);
        EXPECT_LE(bottom, pic->Height());
        if (view <= 4) {
            EXPECT_TRUE(right - left > pic->Width() / 2 || bottom - top > pic->Height() / 2)
                << right - left << " x " << bottom - top << " in " << pic->Width() << " x " << pic->Height();
        } else {
            int textBottom = 0;
            for (int i = 1; i <= 39; ++i)
                if (w->Label11(i)->isVisible()) textBottom = std::max(textBottom, w->Label11(i)->geometry().bottom());
            EXPECT_GE(top, textBottom * pic->Width() / pic->width());
        }
        QTest::mouseClick(w->NextView, Qt::LeftButton);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(pic->isVisible());
}

}  // namespace
}  // namespace molvane::crush
