#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <memory>

#include "statistics/quadratic/quadratic_model.h"
#include "statistics/quadratic/quadratic_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane::quad {
namespace {

TEST(QuadraticSolver, RealAndImaginaryRoots) {
    const auto real = ReadCoefficients("1", "5", "6");
    ASSERT_TRUE(real);
    EXPECT_EQ(real->RootsCaption, "ROOTS ARE REAL");
    EXPECT_EQ(real->root1, "X = ( -5 + Sqr ( 1)) /  2 = -2");
    EXPECT_EQ(real->root2, "X = ( -5 - Sqr ( 1)) /  2 = -3");
    const auto imaginary = ReadCoefficients("1", "2", "5");
    ASSERT_TRUE(imaginary);
    EXPECT_EQ(imaginary->RootsCaption, "ROOTS ARE IMAGINARY");
    EXPECT_EQ(imaginary->root1, "X = ( -2 + i * Sqr ( 16)) /  2");
    EXPECT_EQ(imaginary->root2, "X = ( -2 - i * Sqr ( 16)) /  2");
    const auto equal = ReadCoefficients("1", "2", "1");
    ASSERT_TRUE(equal);
    EXPECT_EQ(equal->root1, "X = ( -2 + Sqr ( 0)) /  2 = -1");
    EXPECT_TRUE(ReadCoefficients("2", "0", "0"));  // 0 typed is a value
}

TEST(QuadraticSolver, NoRootsWithoutTheCoefficients) {
    const char* cases[][3] = {{"0", "5", "6"}, {"abc", "5", "6"}, {"", "5", "6"},
                              {"1", "", "6"},  {"1", "5", ""},    {"1e200", "1e200", "-1e200"}};
    for (const auto& c : cases) EXPECT_FALSE(ReadCoefficients(c[0], c[1], c[2])) << c[0] << " " << c[1] << " " << c[2];
}

class QuadraticWindowTest : public test::MolvaneTest {};

TEST_F(QuadraticWindowTest, TypedCoefficientsShowBothRoots) {
    auto w = std::make_unique<frmQuad>();
    w->resize(900, 600);
    w->load();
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
    w->Label_Click(3);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), 1);
}

}  // namespace
}  // namespace molvane::quad
