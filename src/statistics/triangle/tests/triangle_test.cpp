#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/show_format.h"
#include "forms/picture_box.h"
#include "statistics/triangle/triangle_file.h"
#include "statistics/triangle/triangle_model.h"
#include "statistics/triangle/triangle_window.h"
#include "support/form_access.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::tri {
namespace {

// A case from the six parts in input order; 0 leaves a part blank.
TriangleCase Parts(double A, double B, double C, double a, double b, double c) {
    TriangleCase t;
    const double v[] = {A, B, C, a, b, c};
    for (size_t k = 0; k < PartFields.size(); ++k)
        if (v[k] != 0) t.*PartFields[k] = v[k];
    return t;
}

// The text an output shows: blank for a blank result.
QString Shown(const Quantity& q, ShowFormat format) {
    return q.given() ? format(q.or0(), test::FpsWithMphSecondary()) : QString();
}

TEST(TriangleSolver, RightTriangleThreeFourFive) {
    const TriangleResult s = SolveTriangle(Parts(0, 0, 90, 3, 4, 0), test::FpsWithMphSecondary());
    ASSERT_EQ(s.status, TriangleStatus::Solved);
    EXPECT_EQ(Shown(s.sideC, SideShown), " 5");
    EXPECT_EQ(Shown(s.angleA, DegreesShown), "Deg:   36.8698");
    EXPECT_EQ(Shown(s.angleA, SineShown), "Sin:   .6");
    EXPECT_EQ(Shown(s.angleA, CosineShown), "Cos:   .8");
    EXPECT_EQ(Shown(s.angleA, TangentShown), "Tan:   .75");
    EXPECT_EQ(Shown(s.angleA, RadiansShown), "Rad:   .6435");
    EXPECT_EQ(Shown(s.angleB, DegreesShown), "Deg:   53.1301");
    EXPECT_EQ(Shown(s.angleC, DegreesShown), "Deg:   90");
    EXPECT_EQ(Shown(s.angleC, SineShown), "Sin:  1");
    EXPECT_EQ(Shown(s.angleC, CosineShown), "Cos:  0");
    EXPECT_EQ(Shown(s.angleC, TangentShown), "Tan:  Infinity");
    EXPECT_EQ(s.kind, "Right Scalene Triangle");
    const std::pair<QString, const char*> derived[] = {{Shown(s.height, DerivedShown), "2.4"},
                                                       {Shown(s.perimeter, DerivedShown), "12"},
                                                       {Shown(s.area, DerivedShown), "6"},
                                                       {Shown(s.C1, DerivedShown), "1.8"},
                                                       {Shown(s.C2, DerivedShown), "3.2"},
                                                       {Shown(s.inscribed, DerivedShown), "1"},
                                                       {Shown(s.circumscribed, DerivedShown), "2.5"},
                                                       {Shown(s.centroidX, SideShown), " 1"},
                                                       {Shown(s.centroidY, SideShown), " 1.3333"},
                                                       {Shown(s.angleSum, DegreesShown), "Deg:   180"}};
    for (const auto& [text, expected] : derived) EXPECT_EQ(text, expected);
}

TEST(TriangleSolver, CasesAndKinds) {
    const Settings st = test::FpsWithMphSecondary();
    const TriangleResult eq = SolveTriangle(Parts(0, 0, 0, 5, 5, 5), st);
    EXPECT_EQ(eq.kind, "Equilateral/Equiangular Triangle");
    EXPECT_EQ(Shown(eq.angleA, DegreesShown), "Deg:   60");
    const TriangleResult snapped = SolveTriangle(Parts(89.995, 0, 0, 0, 10, 10), st);
    EXPECT_EQ(snapped.kind, "Right Isosceles Triangle");
    EXPECT_EQ(Shown(snapped.angleA, DegreesShown), "Deg:   90");
    EXPECT_EQ(Shown(snapped.angleC1, DegreesShown), "Deg:   0");
    EXPECT_EQ(Shown(snapped.angleC1, SineShown), "Sin:  0");
    EXPECT_EQ(Shown(snapped.angleC1, TangentShown), "Tan:  0");
    const TriangleResult asa = SolveTriangle(Parts(30, 60, 0, 0, 0, 10), st);
    ASSERT_EQ(asa.status, TriangleStatus::Solved);
    EXPECT_NEAR(asa.parts.a, 5, 1e-12);
    // One positive root: solved at once.
    const TriangleResult one = SolveTriangle(Parts(30, 0, 0, 5, 3, 0), st);
    ASSERT_EQ(one.status, TriangleStatus::Solved);
    EXPECT_NEAR(one.parts.c, 7.3678, 1e-4);
}

TEST(TriangleSolver, AmbiguousCaseAsksForTheRoot) {
    const TriangleResult s = SolveTriangle(Parts(30, 0, 0, 3, 4, 0), test::FpsWithMphSecondary());
    ASSERT_EQ(s.status, TriangleStatus::ChooseRoot);
    EXPECT_NEAR(s.Root1, 5.7002, 1e-4);
    EXPECT_NEAR(s.Root2, 1.2280, 1e-4);
    EXPECT_TRUE(s.sideC.blank());
    const TriangleResult picked = SolveTriangle(Parts(30, 0, 0, 3, 4, 0), test::FpsWithMphSecondary(), s.Root2);
    ASSERT_EQ(picked.status, TriangleStatus::Solved);
    EXPECT_DOUBLE_EQ(picked.parts.c, s.Root2);
    EXPECT_DOUBLE_EQ(picked.sideC.or0(), s.Root2);
}

TEST(TriangleSolver, NoTriangleFromPartsThatAreNoSet) {
    const TriangleCase none[] = {
        Parts(120, 0, 0, 3, 5, 0),                              // negative discriminant
        Parts(120, 0, 0, 4.5, 5, 0),                            // no positive root
        Parts(100, 0, 0, 5, 5, 0),   Parts(0, 0, 0, 1, 2, 10),  // triangle inequality
        Parts(0, 0, 90, 5, 0, 4),                               // a leg not shorter than c
        Parts(100, 90, 0, 0, 0, 3),                             // no positive third angle
        Parts(30, 0, 0, -3, 4, 5),                              // a negative part
    };
    for (const auto& p : none) {
        const TriangleResult s = SolveTriangle(p, test::FpsWithMphSecondary());
        EXPECT_EQ(s.status, TriangleStatus::NoTriangle) << p.A.or0() << " " << p.a.or0() << " " << p.b.or0();
        EXPECT_TRUE(s.height.blank());
        EXPECT_TRUE(s.angleA.blank());
    }
}

TEST(TriangleSolver, InputCheck) {
    EXPECT_EQ(CheckInputs(Parts(30, 60, 90, 0, 0, 0)).message, QStringLiteral("ERROR - 3 Angles"));
    EXPECT_EQ(CheckInputs(Parts(30, 60, 0, 1, 1, 0)).message, QStringLiteral("ERROR - Too Many Inputs"));
    EXPECT_EQ(CheckInputs(Parts(30, 0, 0, 1, 1, 0)).state, InputState::Solve);
    EXPECT_FALSE(CheckInputs(Parts(30, 0, 0, 1, 0, 0)).message);
    // A given 0 is no part, as a blank one.
    TriangleCase zero = Parts(30, 0, 0, 1, 1, 0);
    zero.c = 0.0;
    EXPECT_EQ(CheckInputs(zero).state, InputState::Solve);
}

TEST(TriangleFile, LayoutAndReadBack) {
    CaseWriter w;
    TriangleCase c;
    c.C = 90.0;
    c.a = 3.0;
    c.b = 4.0;
    WriteTriangleFile(w, c);
    EXPECT_EQ(w.content(), QStringLiteral(" 2011 \r\n-99.9999      -99.9999       90            3            "
                                          " 4            -99.9999      "));
    CaseReader r(w.content());
    const TriangleFileRead f = ReadTriangleFile(r);
    EXPECT_EQ(f.marker, 2011);
    EXPECT_TRUE(f.parts.A.blank());
    EXPECT_EQ(f.parts.C, Quantity(90.0));
    EXPECT_EQ(f.parts.b, Quantity(4.0));
    CaseReader bad(QStringLiteral("x y\r\n1e999 abc"));
    EXPECT_EQ(ReadTriangleFile(bad).numbersRead, 0);
}

class TriangleWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithMphSecondary();
    }
    static std::unique_ptr<frmTriangle> open() { return test::OpenWindow<frmTriangle>(); }
};

TEST_F(TriangleWindowTest, TypedTrianglesRootsAndMessages) {
    auto w = open();
    test::TypeOver(*w, 4, QStringLiteral("3"));
    test::TypeOver(*w, 5, QStringLiteral("4"));
    test::TypeOver(*w, 3, QStringLiteral("90"));
    EXPECT_EQ(w->LabelA(20)->text(), " 5");
    EXPECT_EQ(w->LabelA(9)->text(), "Deg:   36.8698");
    EXPECT_EQ(w->Frame(2)->title(), "Right Scalene Triangle");
    EXPECT_FALSE(w->GenericShown);

    // Ambiguous: the root buttons carry the roots at full precision.
    test::TypeOver(*w, 3, QString());
    test::TypeOver(*w, 1, QStringLiteral("30"));
    ASSERT_TRUE(w->rootChoicePending()) << w->Label(1)->caption().toStdString();
    EXPECT_TRUE(w->Command(1)->text().startsWith(QStringLiteral("5.70016"))) << w->Command(1)->text().toStdString();
    EXPECT_GT(w->Command(1)->text().size(), 10);
    EXPECT_TRUE(w->Command(2)->text().startsWith(QStringLiteral("1.228")));
    EXPECT_TRUE(w->LabelA(20)->text().isEmpty());
    w->Command_Click(2);
    EXPECT_FALSE(w->rootChoicePending());
    EXPECT_TRUE(w->LabelA(20)->text().startsWith(QStringLiteral(" 1.228")));

    // a 3, b 5, A 120: the message on the message line, and no result of the case
    // before; no message box ever interrupts the typing.
    test::TypeOver(*w, 5, QStringLiteral("5"));
    test::TypeOver(*w, 1, QStringLiteral("120"), 0);
    EXPECT_EQ(w->Label21->text(), "DATA ENTRY ERROR - NO TRIANGLE POSSIBLE");
    EXPECT_TRUE(w->LabelA(1)->text().isEmpty());
    EXPECT_TRUE(w->LabelA(20)->text().isEmpty());
    EXPECT_TRUE(prompter->shown.empty());
}

// Sides 30 and 40, then c typed as "50": after the "5" the parts make no triangle, which
// the message line says while the "0" still reaches the input; "50" then solves and
// the message goes.
// Over a 3-4 right triangle, a part no triangle can have, one too large to show, a
// fourth part and a word give no triangle, and the reason stands at the input or on
// the message line.
TEST_F(TriangleWindowTest, ImpossiblePartsShowNoTriangleAndSayWhy) {
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {AngleAInput, "-1", "Must not be below 0"},
        {AngleCInput, "0", "Counts as not given"},
        {AngleCInput, "1e308", "Must be below 180"},
        {AngleCInput, "180", "Must be below 180"},
        {SideAInput, "-1", "Must not be below 0"},
        {SideBInput, "0", "Counts as not given"},
        {SideAInput, "1e308", "Forms no triangle with the other parts"},
        {SideCInput, "5", "Too many values given: Decrease by 1"},
        {SideCInput, "abc", "Not a number"},
    };
    for (const auto& c : cases) {
        auto w = open();
        test::TypeOver(*w, {{SideAInput, "3"}, {SideBInput, "4"}, {AngleCInput, "90"}});
        ASSERT_FALSE(w->LabelA(HeightOutput)->text().isEmpty());
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->LabelA(HeightOutput)->text(), "") << c.typed;
        EXPECT_TRUE(w->bindings().reasonOnShow(c.input).contains(QString::fromLatin1(c.reason)))
            << c.input << " " << c.typed << ": " << w->bindings().reasonOnShow(c.input).toStdString();
    }
}

TEST_F(TriangleWindowTest, NoTriangleHalfwayThroughANumberLosesNoKey) {
    auto w = open();
    test::TypeOver(*w, 4, QStringLiteral("30"));
    test::TypeOver(*w, 5, QStringLiteral("40"));
    test::TypeIntoInput(*w, 6, QStringLiteral("5"));
    EXPECT_EQ(w->Label21->text(), "DATA ENTRY ERROR - NO TRIANGLE POSSIBLE");
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("0"));
    EXPECT_EQ(w->Label(6)->caption(), "50");
    EXPECT_EQ(w->Frame(2)->title(), "Right Scalene Triangle");
    EXPECT_TRUE(w->Label21->text().isEmpty());
    // Taking a part away leaves no word about a triangle that is no longer asked for.
    test::TypeIntoInput(*w, 6, QStringLiteral("\b\b5"));
    EXPECT_EQ(w->Label21->text(), "DATA ENTRY ERROR - NO TRIANGLE POSSIBLE");
    test::TypeOver(*w, 6, QString());
    EXPECT_TRUE(w->Label21->text().isEmpty());
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(TriangleWindowTest, TriangleFileRoundTrip) {
    auto w = open();
    test::TypeOver(*w, 4, QStringLiteral("3"));
    test::TypeOver(*w, 5, QStringLiteral("4"));
    test::TypeOver(*w, 3, QStringLiteral("90"));
    chooser->answers.push_back(path(QStringLiteral("t.tri")));
    w->Command1_Click(1);
    EXPECT_TRUE(readFile(QStringLiteral("t.tri")).startsWith(" 2011 \r\n-99.9999 "));
    auto back = open();
    chooser->answers.push_back(path(QStringLiteral("t.tri")));
    back->Command1_Click(0);
    EXPECT_TRUE(back->Label(1)->caption().isEmpty());
    EXPECT_EQ(back->Label(3)->caption(), "90");
    EXPECT_EQ(back->Label(4)->caption(), "3");
    EXPECT_TRUE(back->Case.A.blank());
    EXPECT_EQ(back->LabelA(20)->text(), " 5");
    // Up from the first input goes to the last.
    back->Label_Click(1);
    back->Form_KeyDown(38, 0);
    EXPECT_EQ(back->editLabelIndex(), 6);
}

// The lowest row of `image` drawn in another colour than its top-left corner (the
// back colour); -1 when none is.
int LowestDrawnRow(const QImage& image) {
    const QRgb back = image.pixel(0, 0);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != back) return y;
    return -1;
}

// A root picked holds for its solve: Tab on to another part checks the parts again and
// the still ambiguous parts ask anew. The inputs wait for the root, but the edit box
// stays on the part Tab moved to, and what is typed there changes it and checks again.
TEST_F(TriangleWindowTest, TabFromAChosenRootAsksAgainAndTheBoxStillTypes) {
    auto w = open();
    test::TypeOver(*w, {{4, "7"}, {5, "10"}, {1, "40"}});
    ASSERT_TRUE(w->rootChoicePending());
    w->Command(1)->click();
    ASSERT_FALSE(w->rootChoicePending());
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    EXPECT_TRUE(w->rootChoicePending());
    EXPECT_EQ(w->editLabelIndex(), 2);
    EXPECT_FALSE(w->Label(2)->isEnabled());
    ASSERT_EQ(test::FocusedControl(*w), w->TextS);
    test::TypeKeys(w->TextS, QStringLiteral("60"));
    EXPECT_EQ(w->Label(2)->caption(), "60");
    EXPECT_FALSE(w->rootChoicePending());
    EXPECT_EQ(w->Label21->text(), "ERROR - Too Many Inputs");
    EXPECT_TRUE(w->Label(2)->isEnabled());
}

// In the document area of a 1366x768 screen, the ambiguous case and the root chosen
// with the mouse: the solved triangle's panels fit where the root choice stood, so
// the window needs no scrolling, and the triangle is drawn to the picture's size
// once the window has grown to show them (its base 28 units above the bottom).
TEST_F(TriangleWindowTest, ARootChosenShowsTheWholeTriangleInAWindowThatFitsItsScreen) {
    test::DocumentArea area;
    auto* w = area.open<frmTriangle>();
    test::SettleLayouts();
    test::TypeIntoInput(*w, 4, QStringLiteral("3"));
    test::TypeIntoInput(*w, 5, QStringLiteral("4"));
    test::TypeIntoInput(*w, 1, QStringLiteral("30"));
    ASSERT_TRUE(w->rootChoicePending());
    test::SettleLayouts();
    QTest::mouseClick(w->Command(frmTriangle::FirstRoot), Qt::LeftButton);
    test::SettleLayouts();
    ASSERT_FALSE(w->rootChoicePending());
    ASSERT_FALSE(w->GenericShown);
    const QScrollArea* page = w->findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->verticalScrollBar()->maximum(), 0) << "the solved triangle's window scrolls";
    const QImage shown = w->Picture1->Render();
    const int margin = int(28 * std::min(shown.width(), shown.height()) / 480.0);
    EXPECT_NEAR(LowestDrawnRow(shown), shown.height() - margin, 4) << shown.height();
}

// A solved triangle opened in the document area of a 1366x768 screen stands whole:
// where the two columns are taller than the area, the panels flow into more across
// the room beside them, and nothing scrolls.
TEST_F(TriangleWindowTest, ASolvedTriangleOpensWholeInTheDocumentAreaOfALaptopScreen) {
    // The case file the window is opened with.
    {
        auto typed = open();
        test::TypeOver(*typed, {{3, "90"}, {4, "3"}, {5, "4"}});
        ASSERT_TRUE(test::WriteCaseFile(*typed, QStringLiteral("right.tri")));
    }
    QMdiArea area;
    test::ShowLaptopDocumentArea(area);
    auto* w = test::OpenInAreaWith<frmTriangle>(area, QStringLiteral("right.tri"));
    test::SettleLayouts();
    ASSERT_EQ(w->Label(5)->caption(), "4");
    const QScrollArea* page = w->findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->verticalScrollBar()->maximum(), 0) << "the solved triangle's window scrolls";
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
}

// As a triangle comes and goes (a part typed as "4x", then as "4"), no panel moves:
// the base choice, shown only with a triangle, keeps its room without one.
TEST_F(TriangleWindowTest, NoPanelMovesAsTheTriangleComesAndGoes) {
    test::DocumentArea area;
    auto* w = area.open<frmTriangle>();
    test::TypeIntoInput(*w, {{3, "90"}, {4, "3"}, {5, "4"}});
    test::SettleLayouts();
    ASSERT_TRUE(w->Option1(frmTriangle::BaseA)->isVisible());
    const auto places = [w] {
        QList<QRect> at;
        for (int f = frmTriangle::InputPanel; f <= frmTriangle::SplitAnglePanel; ++f) at << w->Frame(f)->geometry();
        at << w->Picture1->geometry();
        return at;
    };
    const QList<QRect> solved = places();
    test::TypeIntoInput(*w, 5, QStringLiteral("4x"));
    test::SettleLayouts();
    ASSERT_FALSE(w->Option1(frmTriangle::BaseA)->isVisible());
    EXPECT_EQ(places(), solved);
    test::TypeIntoInput(*w, 5, QStringLiteral("4"));
    test::SettleLayouts();
    EXPECT_EQ(places(), solved);
}

// As the ambiguous case shows its root choice in place of the data panel, and as a
// root is chosen, no panel moves: the choice stands where the data panel stood, in its
// width, so the inputs, the triangle's panel, the angles and the picture stay where
// they stood, in the window as it opens and maximised, where its panels flow into more
// columns.
TEST_F(TriangleWindowTest, NoPanelMovesAsTheRootChoiceComesAndGoes) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "as it opens");
        test::DocumentArea area;
        auto* w = area.open<frmTriangle>();
        if (maximised) area.subWindow()->showMaximized();
        test::SettleLayouts();
        const auto places = [w] {
            QList<QRect> at;
            for (int f : {frmTriangle::InputPanel, frmTriangle::TrianglePanel, frmTriangle::AnglePanel,
                          frmTriangle::SplitAnglePanel})
                at << w->Frame(f)->geometry();
            at << w->Picture1->geometry();
            return at;
        };
        test::TypeIntoInput(*w, {{4, "3"}, {5, "4"}});
        test::SettleLayouts();
        const QList<QRect> before = places();
        test::TypeIntoInput(*w, 1, QStringLiteral("30"));
        test::SettleLayouts();
        ASSERT_TRUE(w->rootChoicePending());
        EXPECT_EQ(places(), before);
        QTest::mouseClick(w->Command(frmTriangle::FirstRoot), Qt::LeftButton);
        test::SettleLayouts();
        ASSERT_FALSE(w->rootChoicePending());
        EXPECT_EQ(places(), before);
    }
}

}  // namespace
}  // namespace molvane::tri
