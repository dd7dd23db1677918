// The "Copy" option beside a speed result: the number without its unit goes to the
// clipboard in its shortest form, the result is marked until the next reset, and an
// empty result empties the clipboard but is marked all the same.

#include "forms/copy_option.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

#include "support/molvane_test.h"

namespace molvane {
namespace {

class CopyOptionTest : public test::MolvaneTest {};

TEST_F(CopyOptionTest, CopiesTheNumberAndMarksTheResultUntilReset) {
    QWidget window;
    auto* result = new QLabel(&window);
    CopyOption copy(result, &window);
    QClipboard* clip = QGuiApplication::clipboard();
    const struct {
        const char* shown;
        const char* copied;
    } cases[] = {{" 25.1234  M/H", "25.1234"}, {"-3.5  f/s", "-3.5"}, {" .5  f/s", ".5"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        clip->setText(QStringLiteral("old"));
        result->setText(QString::fromLatin1(c.shown));
        copy.button()->click();  // the user's click
        EXPECT_TRUE(copy.button()->isChecked());
        EXPECT_TRUE(copy.marked());
        EXPECT_EQ(clip->text(), QString::fromLatin1(c.copied));
        EXPECT_FALSE(result->styleSheet().isEmpty());  // dark red
        copy.reset();
        EXPECT_FALSE(copy.button()->isChecked());
        EXPECT_FALSE(copy.marked());
        EXPECT_TRUE(result->styleSheet().isEmpty());
        EXPECT_EQ(clip->text(), QString::fromLatin1(c.copied));  // a reset keeps the clipboard
    }
}

}  // namespace
}  // namespace molvane
