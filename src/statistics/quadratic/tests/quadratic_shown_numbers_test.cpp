// What the quadratic window shows for what a user types: each case is typed into a
// fresh window with real keys, and the three lines it then shows (the kind of roots
// and both root formulae) must read as the case's row gives them.
#include <QtWidgets/QLabel>
#include <vector>

#include "statistics/quadratic/quadratic_window.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/typing_steps.h"

namespace molvane::quad {
namespace {

struct ShownCase {
    test::Steps typed;  // 1 A, 2 B, 3 C; "\b" empties
    const char* shown;  // kind of roots | root 1 | root 2
};

class QuadraticShownNumbersTest : public test::MolvaneTest {};

TEST_F(QuadraticShownNumbersTest, TypedCoefficientsShowTheseRoots) {
    const ShownCase cases[] = {
        {{{1, "1"}, {2, "5"}, {3, "6"}},
         "ROOTS ARE REAL|X = ( -5 + Sqr ( 1)) /  2 = -2|X = ( -5 - Sqr ( 1)) /  2 = -3"},
        {{{1, "1"}, {2, "2"}, {3, "5"}},
         "ROOTS ARE IMAGINARY|X = ( -2 + i * Sqr ( 16)) /  2|X = ( -2 - i * Sqr ( 16)) /  2"},
        {{{1, "2"}, {2, "0"}, {3, "0"}},
         "ROOTS ARE REAL|X = (  0 + Sqr ( 0)) /  4 =  0|X = (  0 - Sqr ( 0)) /  4 =  0"},
        {{{1, ".5"}, {2, "-3.25"}, {3, "1.125"}},
         "ROOTS ARE REAL|X = (  3.25 + Sqr ( 8.3125)) /  1 =  6.1331406486677|X = (  3.25 - Sqr ( 8.3125)) /  1 =  "
         ".366859351332301"},
        {{{1, "3"}, {2, "1"}, {3, "7"}},
         "ROOTS ARE IMAGINARY|X = ( -1 + i * Sqr ( 83)) /  6|X = ( -1 - i * Sqr ( 83)) /  6"},
        {{{1, "0"}, {2, "5"}, {3, "6"}}, "||"},
        {{{1, "1"}, {2, "5"}}, "||"},
        {{{1, "1"}, {2, "5"}, {3, "6"}, {3, "\b"}}, "||"},
        {{{1, "1"}, {2, "5"}, {3, "6"}, {1, "\b"}}, "||"},
        {{{1, "abc"}, {2, "5"}, {3, "6"}}, "||"},
        // Text that is no number is no coefficient (the window says "Not a number");
        // it once counted as a B of 0.
        {{{1, "1"}, {2, "abc"}, {3, "6"}}, "||"},
        {{{1, "1"}, {2, "-"}, {3, "-4"}},
         "ROOTS ARE REAL|X = (  0 + Sqr ( 16)) /  2 =  2|X = (  0 - Sqr ( 16)) /  2 = -2"},
        {{{1, "1e200"}, {2, "1e200"}, {3, "-1e200"}}, "||"},
        {{{1, "1"}, {2, "1e155"}, {3, "1"}}, "||"},
        // A root of 14 digits is written whole, as every number of its line.
        {{{1, "1e-13"}, {2, "-1"}, {3, "0"}},
         "ROOTS ARE REAL|X = (  1 + Sqr ( 1)) /  2E-13 =  10000000000000|X = (  1 - Sqr ( 1)) /  2E-13 =  0"},
        {{{1, "-1"}, {2, "1.5"}, {3, "2.125"}},
         "ROOTS ARE REAL|X = ( -1.5 + Sqr ( 10.75)) / -2 = -.8893596310755|X = ( -1.5 - Sqr ( 10.75)) / -2 =  "
         "2.3893596310755"},
    };
    for (const ShownCase& k : cases) {
        auto w = test::OpenWindow<frmQuad>(900, 600);
        const QString typed = test::TypeSteps(*w, k.typed);
        const QString shown = QStringList{w->Label6->text(), w->Label7->text(), w->Label8->text()}.join(u'|');
        EXPECT_EQ(shown.toStdString(), std::string(k.shown)) << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::quad
