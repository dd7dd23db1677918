#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <memory>

#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/settings.h"
#include "forms/picture_box.h"
#include "roadway/aashto_va/alignment_model.h"
#include "roadway/aashto_va/alignment_profile.h"
#include "roadway/aashto_va/alignment_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::ava {
namespace {

TEST(AlignmentModel, RailLimitAndApproachVerdict) {
    const struct { double typed, limited; } rails[] = {{7, 6}, {-8, -6}, {6, 6}, {-6.5, -6}, {5.99, 5.99}, {0, 0}};
    for (const auto& k : rails) EXPECT_EQ(LimitedRightRail(k.typed), k.limited) << k.typed;
    const struct {
        double left, right;
        bool complies;
    } approaches[] = {{3, -3, true}, {3.01, 0, false}, {0, 3.5, false}, {-3.5, 0, false}, {7.62 / 2.54, 0, true}};
    for (const auto& k : approaches) {
        AlignmentCase c;
        c.leftApproach = k.left;
        c.rightApproach = k.right;
        const AlignmentResult r = CheckAlignment(c);
        EXPECT_EQ(r.complies(), k.complies) << k.left << " " << k.right;
        EXPECT_EQ(r.verdict(), k.complies ? "In Compliance" : "Not In Compliance");
    }
}

TEST(AlignmentProfile, RightHalfRisesWithTheRailAndFailingApproachIsAlarmColoured) {
    GraphColours palette{};
    for (int i = 0; i < 19; ++i) palette[size_t(i)] = Rgb{std::uint8_t(i), 0, 0};
    const auto draw = [&](double rail, double left) {
        DrawingRecorder rec(11775, 5355);  // one design unit a twip
        AlignmentCase c;
        c.rightRail = rail;
        c.leftApproach = left;
        DrawAlignmentProfile(rec, CheckAlignment(c), palette, 1);
        return rec.primitives();
    };
    const auto lineFrom = [](const std::vector<Primitive>& rec, double x1, double x2) {
        for (const Primitive& p : rec)
            if (p.shape == Primitive::Shape::Line)
                if (std::abs(p.x1 - x1) < 1e-6 && std::abs(p.x2 - x2) < 1e-6) return p;
        return Primitive{};
    };
    const std::vector<Primitive> up = draw(6, 3.01);
    EXPECT_NEAR(lineFrom(up, 5790, 10780).y1, 3150 - 540, 1e-6);  // right level line 540 higher
    EXPECT_NEAR(lineFrom(up, 5790, 5790).y2, 3485, 1e-6);         // the centre line still ends at 3485
    EXPECT_EQ(lineFrom(up, 4085, 890).colour, palette[10]);       // the failing left approach
    EXPECT_EQ(lineFrom(up, 7515, 10780).colour, palette[11]);
    const std::vector<Primitive> down = draw(-6, 3);
    EXPECT_NEAR(lineFrom(down, 5790, 5790).y2, 3485 + 540, 1e-6);
    EXPECT_EQ(lineFrom(down, 4085, 890).colour, palette[9]);
    bool verdict = false;
    for (const Primitive& p : down) verdict |= p.shape == Primitive::Shape::Text && p.text == "In Compliance";
    EXPECT_TRUE(verdict);
}

class AlignmentWindowTest : public test::MolvaneTest {
protected:
    static std::unique_ptr<frmAASHTOva> open() { return test::OpenWindow<frmAASHTOva>(900, 600); }
};

TEST_F(AlignmentWindowTest, TypedRailIsHeldToSixInchesAndTheProfileShowsTheVerdict) {
    auto w = open();
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));  // the profile from the start
    test::TypeIntoInput(*w, RightRail, QStringLiteral("7"));
    EXPECT_EQ(w->Data(1)->text(), " 6  in");  // held to the limit at once, and said so
    EXPECT_EQ(w->bindings().reasonOnShow(RightRail), "Right Rail Elevation Change: Held to its limit, 6 in used");
    EXPECT_EQ(w->TextS->text(), "7");                          // what is typed stays under the caret
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);  // and the input shows the limit when left
    EXPECT_EQ(w->Label(RightRail)->caption(), "6");
    EXPECT_EQ(w->bindings().noteLineText(), "");  // the note goes with the value beyond the limit
    // Any size beyond the limit is held to it the same way, with its sign.
    test::TypeOver(*w, RightRail, QStringLiteral("1e308"));
    EXPECT_EQ(w->Data(1)->text(), " 6  in");
    EXPECT_EQ(w->bindings().noteLineText(), "Right Rail Elevation Change: Held to its limit, 6 in used");
    test::TypeOver(*w, RightRail, QStringLiteral("-1e308"));
    EXPECT_EQ(w->bindings().noteLineText(), "Right Rail Elevation Change: Held to its limit, -6 in used");
    test::TypeOver(*w, RightRail, QStringLiteral("5"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    test::TypeOver(*w, RightRail, QStringLiteral("-8"));
    w->Label_Click(LeftApproach);
    EXPECT_EQ(w->Label(RightRail)->caption(), "-6");
    EXPECT_EQ(w->Case.rightRail.or0(), -6);
    // While another input is typed the rail stays at its limit and the typed text stays.
    test::TypeIntoInput(*w, RightApproach, QStringLiteral("3.5"));
    EXPECT_EQ(w->TextS->text(), "3.5");
    EXPECT_EQ(w->Data(3)->text(), " 0  in");  // a blank input shows 0
    w->Command_Click(0);
    EXPECT_FALSE(w->Result.complies());
    test::TypeOver(*w, RightApproach, QStringLiteral("3"));
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));  // the profile follows the keystrokes
    EXPECT_TRUE(w->Result.complies());
    // Esc puts the profile away (its room stays), Space brings it back.
    EXPECT_TRUE(w->Form_KeyPress(27));
    EXPECT_FALSE(w->Picture1->isVisibleTo(w.get()));
    test::TypeOver(*w, RightApproach, QStringLiteral("4"));
    EXPECT_FALSE(w->Picture1->isVisibleTo(w.get()));
    w->Command_Click(0);
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Result.complies());
    // Enter walks 1, 2, 3 and round.
    w->Label_Click(LeftApproach);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), RightRail);
}

// A verdict is of values typed: an empty form and an input holding text that is no
// number draw the profile with no verdict.
TEST_F(AlignmentWindowTest, NoVerdictForAnEmptyFormOrTextThatIsNoNumber) {
    auto w = open();
    const auto verdictDrawn = [&] {
        DrawingRecorder rec(11775, 5355);
        DrawAlignmentProfile(rec, w->Result, GraphColours{}, 1);
        for (const Primitive& p : rec.primitives())
            if (p.shape == Primitive::Shape::Text && p.text.contains(QStringLiteral("Compliance"))) return true;
        return false;
    };
    EXPECT_FALSE(verdictDrawn());
    test::TypeIntoInput(*w, RightApproach, QStringLiteral("2"));
    EXPECT_TRUE(verdictDrawn());
    test::TypeOver(*w, LeftApproach, QStringLiteral("12,5"));
    EXPECT_FALSE(verdictDrawn());
    EXPECT_FALSE(w->bindings().reasonOnShow(LeftApproach).isEmpty());
    test::TypeOver(*w, LeftApproach, QStringLiteral("1"));
    EXPECT_TRUE(verdictDrawn());
}

TEST_F(AlignmentWindowTest, MetricInputsAndCaseFiles) {
    currentSettings().set(opt::Imperial, 0);
    currentSettings().set(opt::Metric);
    auto w = open();
    test::TypeIntoInput(*w, RightRail, QStringLiteral("20"));
    EXPECT_EQ(w->bindings().noteLineText(), "Right Rail Elevation Change: Held to its limit, 15.24 cm used");
    w->refresh();
    EXPECT_EQ(w->Label(RightRail)->caption(), "15.24");
    test::TypeIntoInput(*w, LeftApproach, QStringLiteral("7.62"));
    EXPECT_TRUE(w->Result.complies());
    ASSERT_TRUE(w->saveCase(path("x.ava")));
    const QByteArray saved = readFile("x.ava");
    EXPECT_TRUE(saved.startsWith(" 2000 \r\n 6            -99.9999       3"));
    EXPECT_FALSE(saved.endsWith('\n'));

    writeFile("y.ava", " 2000 \r\n 3  -99.9999  1.25 ");
    auto other = open();
    ASSERT_TRUE(other->loadCase(path("y.ava")));
    other->refresh();
    EXPECT_EQ(other->Label(1)->caption(), "7.62");
    EXPECT_EQ(other->Label(2)->caption(), "");
    EXPECT_EQ(other->Label(3)->caption(), "3.175");
    ASSERT_TRUE(other->saveCase(path("z.ava")));
    auto third = open();
    ASSERT_TRUE(third->loadCase(path("z.ava")));
    ASSERT_TRUE(third->saveCase(path("z2.ava")));
    EXPECT_EQ(readFile("z2.ava"), readFile("z.ava"));
    // A short file fills what it reaches; a missing one changes nothing.
    writeFile("short.ava", " 2000 \r\n 1 ");
    ASSERT_TRUE(other->loadCase(path("short.ava")));
    other->refresh();
    EXPECT_EQ(other->Label(1)->caption(), "2.54");
    EXPECT_EQ(other->Label(3)->caption(), "3.175");
    EXPECT_FALSE(other->loadCase(path("none.ava")));
    EXPECT_EQ(other->Label(1)->caption(), "2.54");
}

}  // namespace
}  // namespace molvane::ava
