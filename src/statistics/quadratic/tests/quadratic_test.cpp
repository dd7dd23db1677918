/*
 * Checks the quadratic solver twice, first as a plain function and then through its window. The
 * model tests pass coefficients straight to SolveQuadratic and compare status and texts. The
 * window tests type into a fresh frmQuad, whose solve() copies the result into three labels and
 * hands the reasons to the bindings, so they also cover clearing, key handling and messages.
 */
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <memory>

#include "core/settings.h"
#include "statistics/quadratic/quadratic_model.h"
#include "statistics/quadratic/quadratic_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::quad {
namespace {

// SolveQuadratic leaves its settings parameter unnamed and unread, so the choice of defaults
// cannot change a result.
QuadraticResult Solve(Quantity a, Quantity b, Quantity c) {
    return SolveQuadratic({a, b, c}, Settings::imperialDefaults());
}

TEST(QuadraticSolver, RealAndImaginaryRoots) {
    // The discriminant is 25 - 24 = 1, so the roots are (-5 + 1) / 2 = -2 and (-5 - 1) / 2 = -3.
    const QuadraticResult real = Solve(1, 5, 6);
    ASSERT_TRUE(real.solved());
    EXPECT_EQ(real.RootsCaption, "ROOTS ARE REAL");
    EXPECT_EQ(real.root1, "X = ( -5 + Sqr ( 1)) /  2 = -2");
    EXPECT_EQ(real.root2, "X = ( -5 - Sqr ( 1)) /  2 = -3");
    // Here 4 - 20 = -16: the text shows the absolute value 16 behind "i * " and ends without a
    // computed root.
    const QuadraticResult imaginary = Solve(1, 2, 5);
    ASSERT_TRUE(imaginary.solved());
    EXPECT_EQ(imaginary.RootsCaption, "ROOTS ARE IMAGINARY");
    EXPECT_EQ(imaginary.root1, "X = ( -2 + i * Sqr ( 16)) /  2");
    EXPECT_EQ(imaginary.root2, "X = ( -2 - i * Sqr ( 16)) /  2");
    // A discriminant of exactly 0 counts as real, since only a negative one is imaginary.
    const QuadraticResult equal = Solve(1, 2, 1);
    ASSERT_TRUE(equal.solved());
    EXPECT_EQ(equal.root1, "X = ( -2 + Sqr ( 0)) /  2 = -1");
    EXPECT_TRUE(Solve(2, 0, 0).solved());  // 0 typed is a value
}

TEST(QuadraticSolver, NoRootsWithoutTheCoefficients) {
    const Quantity blank;
    // In the last row A * C overflows to infinity, which ends as NoSolution without a note.
    const struct {
        Quantity a, b, c;
        SolveStatus status;
    } cases[] = {{0, 5, 6, SolveStatus::NoSolution},  // no quadratic, said at A
                 {blank, 5, 6, SolveStatus::NotEnoughInputs},
                 {1, blank, 6, SolveStatus::NotEnoughInputs},
                 {1, 5, blank, SolveStatus::NotEnoughInputs},
                 {1e200, 1e200, -1e200, SolveStatus::NoSolution}};
    for (const auto& c : cases) {
        const QuadraticResult r = Solve(c.a, c.b, c.c);
        EXPECT_EQ(r.status, c.status) << c.a.or0() << " " << c.b.or0() << " " << c.c.or0();
        EXPECT_TRUE(r.RootsCaption.isEmpty() && r.root1.isEmpty() && r.root2.isEmpty());
    }
}

class QuadraticWindowTest : public test::MolvaneTest {};

TEST_F(QuadraticWindowTest, TypedCoefficientsShowBothRoots) {
    auto w = test::OpenWindow<frmQuad>(900, 600);
    // Pending layout events must run first, or the positions compared below may not be final.
    QApplication::processEvents();
    // Editing starts on A, with the edit box over it.
    EXPECT_EQ(w->TextS->geometry().center(),
              w->Label(1)->mapTo(w->TextS->parentWidget(), w->Label(1)->rect().center()));
    test::TypeOver(*w, 1, QStringLiteral("1"));
    test::TypeOver(*w, 2, QStringLiteral("5"));
    test::TypeOver(*w, 3, QStringLiteral("6"));
    EXPECT_EQ(w->Label7->text(), "X = ( -5 + Sqr ( 1)) /  2 = -2");
    test::TypeOver(*w, 1, QString());
    EXPECT_TRUE(w->Label6->text().isEmpty());
    EXPECT_TRUE(w->Label8->text().isEmpty());
    // C ends the window's key walk, so Enter there wraps round to A.
    w->Label_Click(3);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), 1);
}

// An A of 0 is no quadratic, and coefficients whose roots cannot be shown give none:
// the reason stands at the input and on the message line.
TEST_F(QuadraticWindowTest, NoRootsSayWhy) {
    // With C = 6, an A of 1e308 overflows A * C; a B of 1e308 overflows B * B, while 1e13 squares
    // to a finite 1e26, too long to write plainly.
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {{1, "0", "Must not be 0"},
                 {1, "1e308", "Gives no possible result"},
                 {2, "1e308", "Gives no possible result"},
                 {2, "1e13", "Gives no possible result"}};
    for (const auto& c : cases) {
        auto w = test::OpenWindow<frmQuad>(900, 600);
        // Starting from a solved case proves that the old roots are cleared.
        test::TypeOver(*w, {{1, "1"}, {2, "5"}, {3, "6"}});
        ASSERT_FALSE(w->Label7->text().isEmpty());
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_TRUE(w->Label7->text().isEmpty()) << c.typed;
        // The model itself notes a zero A; for the other rows solve() puts the reason at the input
        // being edited.
        EXPECT_EQ(w->bindings().inputNote(c.input).toStdString(), c.reason) << c.typed;
        EXPECT_EQ(w->bindings().reasonOnShow(c.input),
                  QStringLiteral("%1: %2").arg(QChar(u'A' + c.input - 1)).arg(c.reason))
            << c.typed;
    }
    // An empty form waits for nothing; once a coefficient is typed, a blank one is
    // missing.
    auto w = test::OpenWindow<frmQuad>(900, 600);
    EXPECT_EQ(w->bindings().noteLineText(), "");
    test::TypeOver(*w, 1, QStringLiteral("1"));
    EXPECT_EQ(w->bindings().noteLineText(), "B: Missing; C: Missing");
    test::TypeOver(*w, 3, QStringLiteral("6"));
    EXPECT_EQ(w->bindings().noteLineText(), "B: Missing");
    // A typed 0 is a given B, so the case solves with discriminant 0 - 24 = -24.
    test::TypeOver(*w, 2, QStringLiteral("0"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(w->Label6->text(), "ROOTS ARE IMAGINARY");
}

}  // namespace
}  // namespace molvane::quad
