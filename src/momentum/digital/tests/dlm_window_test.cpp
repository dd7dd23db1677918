#include "momentum/digital/dlm_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <memory>
#include <utility>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/settings.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"
#include "momentum/digital/dlm_file.h"
#include "momentum/linear/linear_momentum_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"

namespace molvane::dlm {
namespace {

class DlmWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();  // f/s primary, 4 decimals
    }
    static std::unique_ptr<frmDigitalMomentum> open() {
        auto w = test::OpenWindow<frmDigitalMomentum>(1280, 900);
        QApplication::processEvents();
        return w;
    }
    // Types each text with real keys into its box and presses Enter, which takes it.
    static void enter(frmDigitalMomentum& w, std::initializer_list<std::pair<int, const char*>> boxes) {
        for (const auto& [i, text] : boxes) {
            QWidget* target = test::TypeIntoInput(w, i, QString::fromUtf8(text) + QStringLiteral("\r"));
            EXPECT_EQ(target, w.TextS) << "box " << i;
        }
    }
    static QString box(frmDigitalMomentum& w, int i) { return w.Label(i)->caption(); }
    static void analytical(frmDigitalMomentum& w) {
        if (!w.D.AnalyticalModeOn) w.Command1->click();
    }
};

TEST_F(DlmWindowTest, NewWindowShowsTheDefaultDiagramInCoordinateMode) {
    auto w = open();
    EXPECT_EQ(w->caption(), "360 Vozedev Arizevad");
    EXPECT_EQ(w->Command1->text(), "Coordinate  Mode");
    EXPECT_DOUBLE_EQ(w->D.AngleA1, 0);
    EXPECT_DOUBLE_EQ(w->D.AngleA2, 90);
    EXPECT_EQ(box(*w, 3), ".0000");
    EXPECT_EQ(box(*w, 6), "90.0000");
    EXPECT_EQ(box(*w, 13), "63.4349");
    EXPECT_EQ(box(*w, 16), "14.0362");
    EXPECT_EQ(box(*w, 17), "2000.0000");
    EXPECT_EQ(box(*w, 18), "3000.0000");
    EXPECT_EQ(w->D.ShowData, 1);
    EXPECT_EQ(w->D.GridHidden, 0);
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(w->Label25(k)->isVisible()) << k;
    EXPECT_FALSE(w->Command3->isEnabled());  // the swap is for analytical mode
}

TEST_F(DlmWindowTest, TypedPositionIsTakenOnEnterAndEchoedAtThePrecision) {
    auto w = open();
    enter(*w, {{1, "12.34567"}});
    EXPECT_DOUBLE_EQ(w->D.V1PointX, 12.34567 * 50);
    EXPECT_EQ(box(*w, 1), "12.3456");
    // Typing alone takes nothing: the box waits for Enter or its caption.
    test::TypeIntoInput(*w, 2, QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(w->D.V1PointY, -40 * 50);
    w->Label5(2)->click();
    EXPECT_DOUBLE_EQ(w->D.V1PointY, 7 * 50);
}

TEST_F(DlmWindowTest, DepartureSpeedFromThePointsInTheDisplayUnits) {
    auto w = open();
    // V3 30 typed units (1500 diagram units) above C1.
    enter(*w, {{11, "40"}, {12, "0"}});
    EXPECT_DOUBLE_EQ(w->D.SpeedV3, 15);
    EXPECT_EQ(box(*w, 19), "15.0000");
    w->Option1(2)->click();  // M/H
    EXPECT_EQ(box(*w, 19), "10.2272");
    EXPECT_EQ(box(*w, 17), "2000.0000");
    w->Option1(3)->click();  // m/s: weights in kg
    EXPECT_EQ(box(*w, 17), "907.2000");
}

TEST_F(DlmWindowTest, DroppedLabelStoresItsPointAndStaysWhereItWasDropped) {
    auto w = open();
    w->D.view.OriginX = 5000;
    w->D.view.OriginY = 3000;
    w->D.view.OriginXMoved = w->D.view.OriginYMoved = true;
    w->RedrawMomentumDiagram();
    QLabel* label = w->Label25(1);
    PictureBox* pic = w->Picture1;
    const double twips = TwipsPerPixel;
    // Grabbed 100 twips right of and 40 below the label's corner, dropped at picture
    // point (5600, 3500): press, move and release, no system drag.
    const QPointF grab(100 / twips, 40 / twips);
    const QPointF dropPixel(pic->TwipsX(5600) / twips, pic->TwipsY(3500) / twips);
    // Positions in the label, as the label is where the pointer left it.
    const auto inLabel = [&](const QPointF& pixel) { return pixel - QPointF(label->pos()); };
    QMouseEvent press(QEvent::MouseButtonPress, grab, label->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent move(QEvent::MouseMove, inLabel(dropPixel), pic->mapToGlobal(dropPixel), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, inLabel(dropPixel), pic->mapToGlobal(dropPixel), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    EXPECT_EQ(w->DragOffsetX, 100);
    EXPECT_EQ(w->DragOffsetY, -40);
    EXPECT_NEAR(w->D.V1PointY, 500, 1e-6);
    EXPECT_NEAR(w->D.V1PointX, 540, 1e-6);
    EXPECT_DOUBLE_EQ(ReadNumber(box(*w, 1)), 10.8);
    EXPECT_DOUBLE_EQ(ReadNumber(box(*w, 2)), 10);
    EXPECT_NEAR(label->x() * twips, 5500, twips);
    EXPECT_NEAR(pic->UnitsY(label->y() * twips), 3540, twips);

    // In analytical mode the labels are hidden and a drop changes nothing.
    analytical(*w);
    w->Label25_MouseDown(1, 1, 0, 0);
    w->Picture1_DragDrop(100, 100);
    EXPECT_NEAR(w->D.V1PointY, 500, 1e-6);
}

TEST_F(DlmWindowTest, AnalyticalSolutionAlongTheApproachLine) {
    auto w = open();
    analytical(*w);
    EXPECT_EQ(box(*w, 19), "See ToolTip");
    EXPECT_TRUE(w->Command3->isEnabled());
    enter(*w, {{3, "0"}, {6, "90"}, {13, "0"}, {16, "45"}, {17, "2000"}, {19, "50"}, {20, "0"}});
    EXPECT_EQ(w->Text2(5)->text(), ".0000  f/s");    // V2 impact
    EXPECT_EQ(w->Text2(3)->text(), "50.0000  f/s");  // V1 impact
    EXPECT_EQ(w->Text2(4)->text(), ".0000  f/s");    // delta-V 1
    EXPECT_EQ(w->PdofBox(25)->text(), ".0000");
    EXPECT_EQ(w->PdofBox(26)->text(), "-180.0000");
    // Positions are not taken in analytical mode (their boxes are disabled; Enter after
    // the program wrote one only redraws).
    EXPECT_FALSE(w->Label(1)->isEnabled());
    w->Label5_Click(1);
    EXPECT_DOUBLE_EQ(w->D.V1PointX, 500);
    EXPECT_EQ(box(*w, 1), "10.0000");
}

TEST_F(DlmWindowTest, BoxesKeepTheirTypedNumberUntilEnterTakesIt) {
    auto w = open();
    analytical(*w);
    const double before = w->D.VehicleWeight[1];
    test::TypeIntoInput(*w, box::W1, QStringLiteral("3000.56789"));
    EXPECT_EQ(w->Case.w1, Quantity(3000.56789));
    EXPECT_EQ(w->Case.shown[box::W1], "3000.56789");
    EXPECT_DOUBLE_EQ(w->D.VehicleWeight[1], before);  // not taken yet
    test::TypeKeys(w->TextS, QStringLiteral("\r"));
    EXPECT_DOUBLE_EQ(w->D.VehicleWeight[1], 3000.56789);
    EXPECT_EQ(box(*w, box::W1), "3000.5678");
    // Text that holds no number stands as typed with its reason, its field blank, and
    // Enter takes nothing from it (see ATextThatIsNoNumberStandsAsTyped). "12e" has no
    // value of its own while it is typed either: the 12 before it is never taken.
    test::TypeIntoInput(*w, box::A3, QStringLiteral("12e"));
    EXPECT_TRUE(w->bindings().holdsNumberStillBeingTyped(box::A3));
    const double a3 = w->D.AngleA3;
    test::TypeKeys(w->TextS, QStringLiteral("\r"));
    EXPECT_TRUE(w->Case.a3.blank());
    EXPECT_DOUBLE_EQ(w->D.AngleA3, a3);
    EXPECT_EQ(box(*w, box::A3), "12e");
    EXPECT_EQ(w->bindings().inputNote(box::A3), "Not a number");
    // The DeltaV inputs are fields too: the longitudinal delta-V in the primary unit.
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    test::TypeIntoInput(*w, box::S3, QStringLiteral("X"));
    ASSERT_TRUE(w->Frame(panel::DeltaV)->isVisible());
    test::TypeOver(*w, box::DeltaVLongitudinal, QStringLiteral("15"));
    EXPECT_NEAR(w->Case.deltaVLongitudinal.or0(), 22, 1e-12);
}

// A text that holds no number in a box ("12e", "abc", "12,5", "1e400" in V1 X) stands
// as typed once Enter takes it, with its reason, holds no value and gives no results;
// the case saved through the window's Save opens in a fresh window with the same text
// and reason, and a number typed over it gives results again. The box turned into
// ".0000" holding 0, the reason still beside it, and a reopened "12e" read as 12. In
// both unit systems.
TEST_F(DlmWindowTest, ATextThatIsNoNumberStandsAsTyped) {
    for (const Settings& units : {Settings::imperialDefaults(), test::MetricKphWithMps()}) {
        currentSettings() = units;
        for (const char* typed : {"12e", "abc", "12,5", "1e400"}) {
            SCOPED_TRACE(std::string(typed) + (units.on(opt::Metric) ? ", metric" : ", US"));
            auto w = open();
            ASSERT_FALSE(w->Text2(result::ImpactV1)->text().isEmpty());
            const double x = w->D.V1PointX;
            const auto noValue = [&](frmDigitalMomentum& window) {
                EXPECT_EQ(box(window, box::V1X), typed);
                EXPECT_TRUE(window.Case.v1x.blank());
                EXPECT_DOUBLE_EQ(window.D.V1PointX, x);
                EXPECT_FALSE(window.bindings().reasonOnShow(box::V1X).isEmpty());
                EXPECT_EQ(window.Text2(result::ImpactV1)->text(), "");
                EXPECT_EQ(window.PdofBox(box::PdofA1)->text(), "");
            };
            enter(*w, {{box::V1X, typed}});
            noValue(*w);
            chooser->answers.push_back(path(QStringLiteral("typed.dlm")));
            w->Command2(8)->click();
            EXPECT_EQ(readFile(QStringLiteral("typed.dlm")).split('\n').value(5).trimmed(), typed);
            w->close();
            auto again = open();
            chooser->answers.push_back(path(QStringLiteral("typed.dlm")));
            again->Command2(7)->click();
            noValue(*again);
            enter(*again, {{box::V1X, "10"}});
            EXPECT_FALSE(again->Text2(result::ImpactV1)->text().isEmpty());
            EXPECT_TRUE(again->bindings().reasonOnShow(box::V1X).isEmpty());
            again->close();
        }
    }
}

// A box that holds no number gives the diagram nothing to draw from: the point or vector
// it names is not drawn, neither at the value before the edit, and the drawing comes back
// as a number is taken there. The diagram kept drawing the point the box held before.
TEST_F(DlmWindowTest, ABoxThatHoldsNoNumberDrawsNothingOfItsOwnUntilANumberIsTaken) {
    auto w = open();
    PictureBox* pic = w->Picture1;
    // The picture around a point of the diagram, a few marks wide.
    const auto around = [&](const DiagramPoint& at) {
        const PicturePoint p = w->D.view.ToPicture(at);
        const QPoint c(int(pic->TwipsX(p.x) / TwipsPerPixel), int(pic->TwipsY(p.y) / TwipsPerPixel));
        return pic->Render().copy(QRect(c - QPoint(12, 12), QSize(25, 25)));
    };
    const DiagramPoint v1 = w->D.V1(), v2 = w->D.V2();
    const QImage whole = pic->Render(), atV1 = around(v1), atV2 = around(v2);
    const QString typed = box(*w, box::V1X);
    enter(*w, {{box::V1X, "abc"}});
    EXPECT_FALSE(w->Label25(1)->isVisible());
    EXPECT_NE(around(v1), atV1);  // V1's mark, vector and footprint are gone
    EXPECT_EQ(around(v2), atV2);  // vehicle 2 is drawn as it was
    for (int k = 2; k <= 6; ++k) EXPECT_TRUE(w->Label25(k)->isVisible()) << k;
    enter(*w, {{box::V1X, typed.toUtf8().constData()}});
    EXPECT_TRUE(w->Label25(1)->isVisible());
    EXPECT_EQ(pic->Render(), whole);

    // Analytical mode: a heading or departure speed that holds no number draws no vector
    // (the drawing files keep what is drawn); the approach vectors need the results.
    analytical(*w);
    enter(*w, {{3, "0"}, {6, "90"}, {13, "20"}, {16, "60"}, {19, "30"}, {20, "20"}});
    const auto records = [&] {
        QStringList names;
        const QList<QByteArray> lines = readFile(QStringLiteral("DLMs2CAD.asc")).split('\n');
        for (qsizetype i = 2; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty()) names << QString::fromLatin1(lines[i].trimmed()).section(' ', -1);
        return names;
    };
    const QStringList all = records();
    ASSERT_EQ(all, QStringList({"V1(1)", "V2(1)", "V3(1)", "V3(1)", "V4(1)", "V4(1)"}));
    for (const auto& [typedInto, kept] : {std::pair{13, "20"}, std::pair{19, "30"}}) {
        SCOPED_TRACE(typedInto);
        enter(*w, {{typedInto, "12,5"}});
        EXPECT_EQ(records(), QStringList({"V4(1)", "V4(1)"}));
        enter(*w, {{typedInto, kept}});
        EXPECT_EQ(records(), all);
    }
}

// A value typed waits for Enter (or its caption): until then the results on show are
// those of the value before, and they read so, greyed, with the message line naming
// the box. They showed as the new weight's without a word.
TEST_F(DlmWindowTest, ResultsThatWaitForEnterSaySo) {
    currentSettings() = test::MphWithFpsSecondary();
    auto w = open();
    ASSERT_EQ(box(*w, box::W1), "2000.0000");
    EXPECT_EQ(w->Text2(result::ImpactV1)->text(), "23.8636  M/H");
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    QWidget* edit = test::TypeIntoInput(*w, box::W1, QStringLiteral("80000"));
    ASSERT_EQ(edit, w->TextS);
    EXPECT_EQ(w->Text2(result::ImpactV1)->text(), "23.8636  M/H");
    EXPECT_EQ(w->Text2(result::ImpactV2)->text(), "7.9545  M/H");
    EXPECT_FALSE(w->Text2(result::ImpactV1)->isEnabled());
    EXPECT_FALSE(w->PdofBox(box::PdofA1)->isEnabled());
    EXPECT_EQ(w->bindings().noteLineText(),
              "Waiting for Enter: V1 Weight; the results on show are of the value before");
    // A redraw of the window's own (it was resized, or its page scrolled) keeps what
    // waits: the box, its value and the word that it waits.
    w->resize(w->width() + 40, w->height());
    w->refresh();
    EXPECT_EQ(box(*w, box::W1), "80000");
    EXPECT_EQ(w->Text2(result::ImpactV1)->text(), "23.8636  M/H");
    EXPECT_FALSE(w->Text2(result::ImpactV1)->isEnabled());
    EXPECT_EQ(w->bindings().noteLineText(),
              "Waiting for Enter: V1 Weight; the results on show are of the value before");
    // A second box typed waits too. A click on a caption takes its box; the other box
    // goes on waiting with what was typed there.
    ASSERT_EQ(box(*w, box::W2), "3000.0000");
    test::TypeIntoInput(*w, box::W2, QStringLiteral("4000"));
    EXPECT_EQ(w->bindings().noteLineText(),
              "Waiting for Enter: V1 Weight and V2 Weight; the results on show are of the values before");
    w->Label5(box::W1)->click();
    EXPECT_EQ(box(*w, box::W2), "4000");
    EXPECT_EQ(w->Text2(result::ImpactV1)->text(), "3.9204  M/H");
    EXPECT_EQ(w->Text2(result::ImpactV2)->text(), "185.2272  M/H");
    EXPECT_FALSE(w->Text2(result::ImpactV1)->isEnabled());
    EXPECT_EQ(w->bindings().noteLineText(),
              "Waiting for Enter: V2 Weight; the results on show are of the value before");
    // Its caption takes it too: nothing waits, and the results are those of both.
    w->Label5(box::W2)->click();
    EXPECT_EQ(box(*w, box::W2), "4000.0000");
    EXPECT_TRUE(w->Text2(result::ImpactV1)->isEnabled());
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
}

TEST_F(DlmWindowTest, DeltaVModeComputesBothDepartureSpeeds) {
    auto w = open();
    analytical(*w);
    enter(*w, {{6, "90"}, {13, "20"}, {16, "60"}, {17, "3000"}, {18, "2000"}});
    QWidget* target = test::TypeIntoInput(*w, 19, QStringLiteral("x"));
    EXPECT_EQ(target, w->TextS);
    ASSERT_TRUE(w->Frame(10)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), 23);  // editing moved to "DeltaV (X)"
    test::TypeOver(*w, 23, QStringLiteral("20"));
    test::TypeOver(*w, 24, QStringLiteral("30"));
    test::TypeOver(*w, 25, QStringLiteral("-10"));
    w->Command(3)->click();
    EXPECT_FALSE(w->Frame(10)->isVisible());
    EXPECT_EQ(box(*w, 19), "38.1675");
    EXPECT_EQ(box(*w, 20), "67.8309");
    EXPECT_DOUBLE_EQ(w->D.SpeedV3, 38.1675);
    // "Execute" with an empty "DeltaV (X)" only hides the panel.
    test::TypeIntoInput(*w, 19, QStringLiteral("X"));
    test::TypeOver(*w, 23, QString());
    w->Command(3)->click();
    EXPECT_FALSE(w->Frame(10)->isVisible());
    EXPECT_DOUBLE_EQ(w->D.SpeedV3, 38.1675);
}

TEST_F(DlmWindowTest, SwapTurnsTheVehiclesAndTwiceGivesThemBack) {
    auto w = open();
    analytical(*w);
    enter(*w, {{3, "0"}, {6, "90"}, {13, "20"}, {16, "60"}, {17, "3000"}, {18, "2000"}, {19, "30"}, {20, "40"}});
    w->Command3->click();
    const std::pair<int, double> swapped[] = {{3, 0},     {6, 270},   {13, 330}, {16, 290},
                                              {17, 2000}, {18, 3000}, {19, 40},  {20, 30}};
    for (const auto& [i, v] : swapped) EXPECT_DOUBLE_EQ(ReadNumber(box(*w, i)), v) << "box " << i;
    const PicturePoint c1 = w->D.view.ToPicture(w->D.C1()), c2 = w->D.view.ToPicture(w->D.C2());
    EXPECT_NEAR(c1.x, w->Picture1->Width() / 2, 1e-6);
    EXPECT_NEAR(c1.y, w->Picture1->Height() / 2, 1e-6);
    EXPECT_EQ(c1, c2);
    w->Command3->click();
    const std::pair<int, double> back[] = {{3, 0},     {6, 90},    {13, 20}, {16, 60},
                                           {17, 3000}, {18, 2000}, {19, 30}, {20, 40}};
    for (const auto& [i, v] : back) EXPECT_DOUBLE_EQ(ReadNumber(box(*w, i)), v) << "box " << i;
}

TEST_F(DlmWindowTest, BadInputEmptiesTheBoxesItCannotFillAndNeverBreaksANumber) {
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> boxes;
        bool analyticalMode;
    } cases[] = {
        {"weight 0", {{17, "0"}}, true},
        {"weight 2 of 0", {{18, "0"}}, true},
        {"equal approach headings", {{3, "0"}, {6, "0"}}, true},
        {"letters", {{3, "abc"}, {17, "lb"}}, true},
        {"huge", {{19, "1e308"}, {17, "1e308"}}, true},
        {"coincident points", {{1, "0"}, {2, "0"}, {7, "0"}, {8, "0"}, {11, "0"}, {12, "0"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = open();
        if (c.analyticalMode) {
            analytical(*w);
            enter(*w, {{19, "30"}, {20, "20"}, {13, "20"}, {16, "60"}});
        }
        for (const auto& [i, text] : c.boxes) test::TypeIntoInput(*w, i, QString::fromUtf8(text) + "\r");
        for (QLabel* out : w->findChildren<QLabel*>()) {
            const QString t = out->text().toLower();
            EXPECT_FALSE(t.contains("nan") || t.contains("inf")) << out->text().toStdString();
        }
        for (int i = 1; i <= 20; ++i) {
            const QString t = box(*w, i).toLower();
            EXPECT_FALSE(t.contains("nan") || t.contains("inf")) << i << " " << t.toStdString();
        }
    }
    // A weight of 0: no results (never an older figure), and the weight says why.
    auto w = open();
    analytical(*w);
    enter(*w, {{19, "30"}, {20, "20"}, {13, "20"}, {16, "60"}});
    EXPECT_FALSE(w->Text2(4)->text().isEmpty());
    enter(*w, {{17, "0"}});
    EXPECT_TRUE(w->Text2(4)->text().isEmpty());
    EXPECT_TRUE(w->Text2(6)->text().isEmpty());
    EXPECT_TRUE(w->Text2(3)->text().isEmpty());  // V1 impact cannot be formed
    EXPECT_EQ(w->PdofBox(25)->text(), "");
    EXPECT_EQ(w->PdofBox(26)->text(), "");
    EXPECT_EQ(w->bindings().inputNote(17), "Must be above 0");
}

TEST_F(DlmWindowTest, CoordinateBeyondAnyCaseShowsNoResultAndSaysWhy) {
    // A coordinate of 1e308 showed "V1 Impact = -7264543545285130000.0000 f/s".
    auto w = open();
    ASSERT_FALSE(w->Text2(3)->text().isEmpty());
    enter(*w, {{box::V1X, "1e308"}});
    for (int i : {3, 4, 5, 6}) EXPECT_EQ(w->Text2(i)->text(), "") << i;
    for (int b : {box::PdofA1, box::PdofA2}) EXPECT_EQ(w->PdofBox(b)->text(), "") << b;
    for (int b : {box::S3, box::S4}) EXPECT_EQ(box(*w, b), "") << b;
    EXPECT_EQ(w->bindings().inputNote(box::V1X), "Gives no possible result");
    // Typed back, the case solves again and the reason is gone.
    enter(*w, {{box::V1X, "10"}});
    EXPECT_FALSE(w->Text2(3)->text().isEmpty());
    EXPECT_EQ(w->bindings().inputNote(box::V1X), "");
}

TEST_F(DlmWindowTest, WeightBeyondAnyCaseKeepsItsTextAndSaysWhy) {
    // A weight of 1e308 filled its box with 309 digits and blanked the speeds without
    // a word.
    for (int weight : {box::W1, box::W2}) {
        SCOPED_TRACE(weight);
        auto w = open();
        analytical(*w);
        enter(*w, {{13, "20"}, {16, "60"}, {19, "30"}, {20, "20"}});
        ASSERT_FALSE(w->Text2(3)->text().isEmpty());
        enter(*w, {{weight, "1e308"}});
        EXPECT_EQ(box(*w, weight), "1e308");
        for (int i : {3, 4, 5, 6}) EXPECT_EQ(w->Text2(i)->text(), "") << i;
        EXPECT_EQ(w->bindings().inputNote(weight), "Gives no possible result");
        enter(*w, {{weight, "3000"}});
        EXPECT_EQ(box(*w, weight), "3000.0000");
        EXPECT_FALSE(w->Text2(3)->text().isEmpty());
        EXPECT_EQ(w->bindings().inputNote(weight), "");
    }
}

TEST_F(DlmWindowTest, ImpactSpeedBelowZeroIsShownWithItsSign) {
    // Vehicle 2 leaves backwards faster than vehicle 1 came: the momentum along V1's
    // line gives V1 = 20 - 40 cos 10 = -19.3923 f/s, a result like any other.
    auto w = open();
    analytical(*w);
    enter(*w, {{3, "0"}, {6, "90"}, {13, "0"}, {16, "170"}, {17, "3000"}, {18, "3000"}, {19, "20"}, {20, "40"}});
    EXPECT_EQ(w->Text2(3)->text(), "-19.3923  f/s");
    EXPECT_EQ(w->Text2(4)->text(), "39.3923  f/s");  // delta-V 1, a size
    EXPECT_EQ(w->bindings().inputNote(20), "");
    // A departure speed typed below 0 is none.
    enter(*w, {{19, "-20"}});
    EXPECT_EQ(w->Text2(3)->text(), "");
    EXPECT_EQ(w->bindings().inputNote(19), "Must not be below 0");
}

TEST_F(DlmWindowTest, KeysWalkTheBoxesDownEachColumn) {
    // Coordinate mode: vehicle 1's column (V1, V3, W1) before vehicle 2's; its angle
    // and speed boxes are the redraw's, so the keys pass over them, in a new window as
    // after a mode switch. Enter takes the box and walks on as Tab and Down do.
    auto w = open();
    w->Label_Click(box::V1X);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), box::V1Y);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), box::V3X);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), box::V3Y);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->editLabelIndex(), box::V3X);
    // The analytical mode walks its angles and speeds, and no point.
    w->Command1->click();
    w->Label_Click(box::A1);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), box::A3);
    w->Command1->click();
    // A box typed into and left with Enter keeps what was taken.
    test::TypeIntoInput(*w, box::V1X, QStringLiteral("12\r"));
    EXPECT_EQ(box(*w, box::V1X), "12.0000");
    EXPECT_EQ(w->editLabelIndex(), box::V1Y);
}

// In coordinate mode the angle and speed boxes are what the redraw derives from the
// points, in a new window as after a mode switch: keys typed at them reach none, so
// no text stands there that the case file's reader would derive again. A new window
// took "12,5" into "V1 Angle", which reopened as ".0000", derived from the points.
TEST_F(DlmWindowTest, TheDerivedAnglesOfANewWindowTakeNoKeysAndReopenAsShown) {
    for (const int derived : {box::A1, box::A2, box::A3, box::A4, box::S3, box::S4}) {
        SCOPED_TRACE(derived);
        auto w = open();
        EXPECT_FALSE(w->Label(derived)->isEnabled());
        test::TypeIntoInput(*w, derived, QStringLiteral("12,5\r"));
        EXPECT_NE(w->editLabelIndex(), derived);
        EXPECT_NE(box(*w, derived), "12,5");
        chooser->answers.push_back(path(QStringLiteral("derived.dlm")));
        w->Command2(8)->click();
        auto again = open();
        chooser->answers.push_back(path(QStringLiteral("derived.dlm")));
        again->Command2(7)->click();
        for (int i = FirstValueBox; i <= LastValueBox; ++i) {
            EXPECT_EQ(box(*again, i), box(*w, i)) << "box " << i;
            EXPECT_EQ(again->Label(i)->isEnabled(), w->Label(i)->isEnabled()) << "box " << i;
        }
    }
}

TEST_F(DlmWindowTest, CaseFileRoundTripInBothModesKeepsSpeedsUnderAnotherUnit) {
    auto w = open();
    analytical(*w);
    w->Option1(2)->click();  // M/H
    enter(*w, {{3, "10"}, {6, "100"}, {13, "30"}, {16, "80"}, {17, "2500"}, {19, "30"}, {20, "15"}});
    const double v3 = w->D.SpeedV3, w1 = w->D.VehicleWeight[1];
    ASSERT_TRUE(w->SaveDlmFile(path("case.dlm")));
    EXPECT_TRUE(w->D.AutoSaveArmed);
    EXPECT_TRUE(w->caption().endsWith(path("case.dlm")));

    auto again = open();  // starts in f/s
    again->OpenDlmFile(path("case.dlm"));
    EXPECT_TRUE(again->D.AnalyticalModeOn);
    EXPECT_TRUE(again->Option1(2)->isChecked());
    EXPECT_NEAR(again->D.SpeedV3, v3, 1e-3);
    EXPECT_DOUBLE_EQ(again->D.VehicleWeight[1], w1);
    EXPECT_DOUBLE_EQ(again->D.AngleA2, 100);

    // Coordinate mode: the points come back.
    auto coordinate = open();
    enter(*coordinate, {{11, "22"}, {12, "-8"}});
    ASSERT_TRUE(coordinate->SaveDlmFile(path("points.dlm")));
    auto reopened = open();
    reopened->OpenDlmFile(path("points.dlm"));
    EXPECT_FALSE(reopened->D.AnalyticalModeOn);
    EXPECT_DOUBLE_EQ(reopened->D.V3PointX, 22 * 50);
    EXPECT_DOUBLE_EQ(reopened->D.V3PointY, -8 * 50);
}

TEST_F(DlmWindowTest, DamagedOrMissingCaseFileKeepsAUsableWindow) {
    const QByteArray damaged[] = {"-3\r\nTrue\r\n", "garbage\r\n\x01\x02\r\n1e999\r\nnan\r\n",
                                  " 1\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n1e308\r\n-1e308\r\nX\r\n"};
    int n = 0;
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(n);
        const QString name = QStringLiteral("bad%1.dlm").arg(n++);
        writeFile(name, bytes);
        auto w = open();
        prompter->answers.push_back(answer::Ok);  // it says why the file is no diagram
        w->OpenDlmFile(path(name));
        EXPECT_TRUE(w->D.RedrawEnabled);
        for (int i = 1; i <= 20; ++i) {
            const QString t = box(*w, i).toLower();
            EXPECT_FALSE(t.contains("nan") || t.contains("inf")) << i;
        }
        EXPECT_EQ(readFile(name), bytes);  // never written over
    }
    auto w = open();
    const QString before = box(*w, 1);
    w->Command2(0)->click();  // "Lastfile.DLM" with no such file
    EXPECT_EQ(box(*w, 1), before);
    EXPECT_TRUE(w->caption().endsWith("Lastfile.dlm"));
    EXPECT_FALSE(w->D.AutoSaveArmed);
}

// "Open .DLM File" given an empty file or another window's case (its first value is
// that window's marker, where a diagram's is its mode) says so naming the file and
// changes nothing: what is on show, the caption, the files in the folder (the drawing
// files a redraw writes included), the save on close.
TEST_F(DlmWindowTest, AnEmptyFileOrAnotherWindowsCaseIsRefusedAndChangesNothing) {
    // The marker as the inline-momentum layout declares it.
    DeclareCaseMarkers(QStringLiteral("vim"), {{2015, 2015}});
    const struct {
        const char* why;
        QByteArray bytes;
        const char* said;
    } files[] = {
        {"empty", "", "\"given.dlm\" is empty and was not opened."},
        {"inline momentum's case", " 2015 \r\n 3000 \r\n 40 \r\n-99.9999 \r\n 3500 \r\n 20 \r\n 10 \r\n 0 \r\n",
         "\"given.dlm\" begins with the marker of a case of "}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.why);
        auto w = open();
        analytical(*w);
        enter(*w, {{3, "10"}, {6, "100"}, {17, "2500"}, {18, "3000"}});
        writeFile("given.dlm", f.bytes);
        const QStringList shown = test::ShownTexts(*w);
        const QString caption = w->caption();
        QStringList before;
        for (const QFileInfo& file : QDir(folder()).entryInfoList(QDir::Files))
            before << file.fileName() + QString::fromLatin1(readFile(file.fileName()).toHex());
        prompter->shown.clear();
        prompter->answers.push_back(answer::Ok);
        chooser->answers.push_back(path("given.dlm"));
        w->Command2(7)->click();
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.startsWith(QString::fromLatin1(f.said)))
            << prompter->shown[0].text.toStdString();
        EXPECT_EQ(test::ShownTexts(*w), shown);
        EXPECT_EQ(w->caption(), caption);
        QStringList after;
        for (const QFileInfo& file : QDir(folder()).entryInfoList(QDir::Files))
            after << file.fileName() + QString::fromLatin1(readFile(file.fileName()).toHex());
        EXPECT_EQ(after, before);
        EXPECT_FALSE(w->D.AutoSaveArmed);
    }
}

TEST_F(DlmWindowTest, LastFileIsSavedOnCloseOnlyAfterAnOpenOrSave) {
    handoverFlags().AutoSaveOn = true;
    {
        auto w = open();
        w->close();
    }
    EXPECT_FALSE(QFile::exists(path("LastFile.dlm")));
    CaseWriter diagram;
    WriteDlmFile(diagram, DlmFile{});
    writeFile("other.dlm", diagram.bytes());
    {
        auto w = open();
        w->OpenDlmFile(path("other.dlm"));
        w->close();
    }
    EXPECT_TRUE(QFile::exists(path("LastFile.dlm")));
    {
        // "Lastfile.DLM" opens the last case without arming the save on close.
        auto w = open();
        w->Command2(0)->click();
        EXPECT_TRUE(w->caption().endsWith("Lastfile.dlm"));
        EXPECT_FALSE(w->D.AutoSaveArmed);
    }
    QFile::remove(path("LastFile.dlm"));
    handoverFlags().AutoSaveOn = false;
    {
        auto w = open();
        w->OpenDlmFile(path("other.dlm"));
        w->close();
    }
    EXPECT_FALSE(QFile::exists(path("LastFile.dlm")));
}

TEST_F(DlmWindowTest, VectorHandOverIsReadOnceByTheDefaultWindow) {
    ModuleRegistry& reg = *currentModules();
    RegisterModule<frmDigitalMomentum>(reg);
    QByteArray bytes = " 0\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n";
    const char* values[] = {"0", "0", "0",  "0", "0", "120", "0",    "0",    "0",  "0",
                            "0", "0", "25", "0", "0", "70",  "3000", "2500", "33", "22"};
    for (const char* v : values) bytes += QByteArray(v) + "\r\n";
    bytes += "None\r\nNone\r\nNone\r\nNone\r\n";
    writeFile("VectorTransfer.csv", bytes);
    handoverFlags().VectorToDlm = true;
    auto* w = qobject_cast<frmDigitalMomentum*>(
        reg.openDefault(QStringLiteral("DLM"), OpeningWith(QStringLiteral("VectorTransfer.csv"))));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->D.AnalyticalModeOn);
    EXPECT_DOUBLE_EQ(w->D.AngleA2, 120);
    EXPECT_DOUBLE_EQ(w->D.SpeedV3, 33);
    EXPECT_FALSE(handoverFlags().VectorToDlm);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_NE(w->Label4(slot)->toolTip(), "None");
    // A second hand-over to the open window does not read the file again.
    writeFile("VectorTransfer.csv", QByteArray(bytes).replace("120", "150"));
    handoverFlags().VectorToDlm = true;
    reg.byTag(QStringLiteral("DLM"))->receive(w, OpeningWith(QStringLiteral("VectorTransfer.csv")));
    EXPECT_DOUBLE_EQ(w->D.AngleA2, 120);
    EXPECT_FALSE(handoverFlags().VectorToDlm);
    w->close();
}

TEST_F(DlmWindowTest, TransferWritesTheLinearMomentumFileAndTheReceiverTakesItOnce) {
    ModuleRegistry& reg = *currentModules();
    RegisterModule<lm::frmLM>(reg);
    auto w = open();
    analytical(*w);
    enter(*w, {{3, "12.34567"}, {6, "90"}, {13, "20"}, {16, "60"}, {19, "44"}, {20, "10"}});
    w->Check1(3)->click();
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(w->Check1(k)->isChecked()) << k;
    const QList<QByteArray> lines = readFile("360DLMTransfer.csv").split('\n');
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[0].trimmed(), "Vozedev Arizevad");
    EXPECT_EQ(lines[1].trimmed(), "12.34567");  // every digit goes over
    EXPECT_DOUBLE_EQ(lines[5].trimmed().toDouble(), 30);
    for (int i = 10; i <= 13; ++i) EXPECT_EQ(lines[i].trimmed(), "None") << i;
    EXPECT_TRUE(reg.defaultWindow(QStringLiteral("LMO")));
    EXPECT_FALSE(handoverFlags().TransferToLM);  // taken by the receiver's load
    if (QObject* lmWindow = reg.defaultWindow(QStringLiteral("LMO"))) qobject_cast<QWidget*>(lmWindow)->close();
}

// "Transfer" as the user meets it: a redraw of the diagram is still pending when the
// hand-over lets events run (it clears the transfer flag), and the linear momentum
// window, new the first time and already open the second, shows the handed values.
TEST_F(DlmWindowTest, TransferShowsTheValuesInTheLinearMomentumWindowTwiceInARow) {
    ModuleRegistry& reg = *currentModules();
    RegisterModule<lm::frmLM>(reg);
    programServices().yieldEvents = [] { QCoreApplication::processEvents(); };
    auto w = open();
    analytical(*w);
    enter(*w, {{3, "0"}, {6, "90"}, {13, "20"}, {16, "60"}, {17, "3000"}, {18, "2500"}, {19, "44"}, {20, "22"}});
    frmDigitalMomentum* dlm = w.get();
    for (const char* speed : {"44", "33"}) {
        enter(*w, {{19, speed}});
        QMetaObject::invokeMethod(
            dlm, [dlm] { dlm->RedrawMomentumDiagram(); }, Qt::QueuedConnection);
        w->Check1(3)->click();
        auto* lmWindow = qobject_cast<QWidget*>(reg.defaultWindow(QStringLiteral("LMO")));
        ASSERT_TRUE(lmWindow) << speed;
        const QStringList shown = test::ShownTexts(*lmWindow);
        for (double value : {QString::fromLatin1(speed).toDouble(), 22.0, 3000.0, 2500.0})
            EXPECT_TRUE(test::ShowsNumber(shown, value))
                << speed << ": " << value << " in " << shown.join(u'|').toStdString();
        EXPECT_FALSE(handoverFlags().TransferToLM);
    }
    programServices().yieldEvents = [] {};
    if (QObject* lmWindow = reg.defaultWindow(QStringLiteral("LMO"))) qobject_cast<QWidget*>(lmWindow)->close();
}

TEST_F(DlmWindowTest, CadFilesHoldTheVectorRecordsOfTheMode) {
    auto w = open();
    // The names of the records, in file order, after the header and the empty line.
    const auto recordNames = [&](const char* name) {
        const QList<QByteArray> lines = readFile(QString::fromLatin1(name)).split('\n');
        QStringList names;
        EXPECT_GE(lines.size(), 2);
        if (lines.size() < 2) return names;
        EXPECT_TRUE(lines[0].startsWith("Vozedev Arizevad:  "));
        EXPECT_EQ(lines[1].trimmed(), "");
        for (int i = 2; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty()) names << QString::fromLatin1(lines[i].trimmed()).section(' ', -1);
        return names;
    };
    // Coordinate mode writes no vector records.
    EXPECT_TRUE(recordNames("DLMs2CAD.asc").isEmpty());
    EXPECT_TRUE(recordNames("DLMd2CAD.asc").isEmpty());
    analytical(*w);
    enter(*w, {{3, "0"}, {6, "90"}, {13, "20"}, {16, "60"}, {19, "30"}, {20, "20"}});
    // The approach tails, then each departure tip followed by its impact point; the
    // second file only the tails.
    EXPECT_EQ(recordNames("DLMs2CAD.asc"), QStringList({"V1(1)", "V2(1)", "V3(1)", "V3(1)", "V4(1)", "V4(1)"}));
    EXPECT_EQ(recordNames("DLMd2CAD.asc"), QStringList({"V1(1)", "V2(1)"}));
    // A vector whose speed cannot be formed (equal approach headings) writes nothing.
    enter(*w, {{6, "0"}});
    EXPECT_EQ(recordNames("DLMs2CAD.asc"), QStringList({"V3(1)", "V3(1)", "V4(1)", "V4(1)"}));
}

TEST_F(DlmWindowTest, RedrawAskedForDuringARedrawRunsOnceAfterIt) {
    auto w = open();
    int asked = 0, nestedAt = -1;
    frmDigitalMomentum* win = w.get();
    programServices().yieldEvents = [&] {
        // An event let through in the middle of the redraw asks for two more.
        if (asked < 2) {
            ++asked;
            nestedAt = win->RedrawCount;
            win->RedrawMomentumDiagram();
            win->RedrawMomentumDiagram();
            EXPECT_EQ(win->RedrawCount, nestedAt);  // not run inside the running one
        }
    };
    const int before = w->RedrawCount;
    w->RedrawMomentumDiagram();
    programServices().yieldEvents = [] {};
    // The first redraw, then the queued one: asked four times while the first ran,
    // run once after it.
    EXPECT_EQ(w->RedrawCount, before + 2);
    const QByteArray screen = readFile("DLMs2CAD.asc");
    EXPECT_EQ(screen.count("Vozedev Arizevad:"), 1);
}

TEST_F(DlmWindowTest, ViewControlsPanGridHideDataAndMomentaryBoxes) {
    auto w = open();
    const double ox = w->D.view.OriginX, oy = w->D.view.OriginY;
    w->Command6(3)->click();  // ">"
    EXPECT_DOUBLE_EQ(w->D.view.OriginX, ox + 250);
    EXPECT_TRUE(w->D.view.OriginXMoved);
    w->Command6(0)->click();  // "v"
    EXPECT_DOUBLE_EQ(w->D.view.OriginY, oy - 250);
    w->Check1(1)->click();  // "Center"
    EXPECT_FALSE(w->Check1(1)->isChecked());
    EXPECT_DOUBLE_EQ(w->D.view.OriginX, std::trunc(w->Picture1->Width() / 2));
    EXPECT_FALSE(w->D.view.OriginXMoved);
    w->Command6(8)->click();
    EXPECT_EQ(w->D.GridHidden, 1);
    w->Check1(2)->click();
    EXPECT_EQ(w->D.ShowData, 0);
    EXPECT_FALSE(w->Check1(2)->isChecked());
    EXPECT_EQ(w->Check1(2)->text(), "View Data");
    EXPECT_FALSE(w->Label(1)->isVisible());
    w->Check1(2)->click();
    EXPECT_EQ(w->D.ShowData, 1);
    EXPECT_TRUE(w->Label(1)->isVisible());
    w->Slider1->setValue(-10);
    EXPECT_DOUBLE_EQ(w->ZoomFactor(), 0.5);
}

TEST_F(DlmWindowTest, ZoomedOutLabelsHangFromTheirPoints) {
    auto w = open();
    w->D.V1PointY = 1000;  // horizontal
    w->D.V1PointX = 500;   // vertical
    w->Slider1->setValue(-10);
    ASSERT_DOUBLE_EQ(w->ZoomFactor(), 0.5);
    const double twips = TwipsPerPixel;
    QLabel* label = w->Label25(1);
    EXPECT_NEAR(label->x() * twips - w->D.view.OriginX, 500, twips);
    EXPECT_NEAR(w->Picture1->UnitsY(label->y() * twips) - w->D.view.OriginY, 250, twips);
    EXPECT_DOUBLE_EQ(ReadNumber(box(*w, 2)), 20);  // the boxes show the stored point / 50
}

TEST_F(DlmWindowTest, PrecisionButtonsRewriteEveryBoxAndKeepTheMode) {
    auto w = open();
    w->Option2(2)->click();
    EXPECT_EQ(w->Places, 2);
    EXPECT_EQ(currentSettings().CfgOpt[0], 2);
    EXPECT_FALSE(w->D.AnalyticalModeOn);
    EXPECT_EQ(box(*w, 13), "63.43");
    EXPECT_EQ(box(*w, 1), "10.00");
    // In analytical mode the positions are read back, the mode stays analytical and the
    // departure speeds start again from the motion-analysis files (none: 0).
    analytical(*w);
    enter(*w, {{19, "30"}});
    EXPECT_DOUBLE_EQ(w->D.SpeedV3, 30);
    w->Option2(3)->click();
    EXPECT_TRUE(w->D.AnalyticalModeOn);
    EXPECT_EQ(w->Command1->text(), "Analytical  <->  DeltaV  Mode");
    EXPECT_DOUBLE_EQ(w->D.SpeedV3, 0);
    EXPECT_DOUBLE_EQ(w->D.V1PointX, 500);
    EXPECT_EQ(box(*w, 17), "2000.000");
}

TEST_F(DlmWindowTest, FreehandMarksLastUntilARightClickRedraws) {
    auto w = open();
    w->D.AfterLoad = false;  // the centring on the first movement is not under test here
    PictureBox* pic = w->Picture1;
    QTest::mousePress(pic, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 120), pic->mapToGlobal(QPointF(140, 120)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pic, &move);
    EXPECT_FALSE(pic->AutoRedraw());  // the mark went to the transient layer
    const int before = w->RedrawCount;
    QTest::mousePress(pic, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(w->RedrawCount, before + 1);
    EXPECT_TRUE(pic->AutoRedraw());  // the diagram is drawn to the kept image again
    EXPECT_TRUE(pic->toolTip().isEmpty());
}

}  // namespace
}  // namespace molvane::dlm
