// The core library stays free of widgets: every computation in it can be tested and
// reused without a window system.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include "support/checkout_paths.h"

TEST(Layering, CoreIncludesNoGuiOrWidgetHeaders) {
    const QString coreDir = molvane::test::SourcePath(QStringLiteral("src/core"));
    ASSERT_TRUE(QDir(coreDir).exists()) << coreDir.toStdString();
    // The name must follow the opening bracket or quote directly, and the closing \b ends it at a
    // word boundary: "<QtGui/QColor>" matches at the slash after QtGui.
    const QRegularExpression forbidden(QStringLiteral(
        R"(#\s*include\s*[<"](QtWidgets|QtGui|QtPrintSupport|QtNetwork|Q(Widget|Application|Painter|Image|Pixmap|Color|Label|Dialog|MessageBox))\b)"));
    QDirIterator it(coreDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        // Tests are skipped before the count, so only library sources are held to the rule and
        // counted.
        if (file.contains(QStringLiteral("/tests/"))) continue;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        ++files;
        EXPECT_FALSE(forbidden.match(text).hasMatch()) << file.toStdString() << " includes a GUI header";
    }
    // Without a file read, the loop would pass with nothing checked; the count makes an empty walk
    // fail.
    EXPECT_GT(files, 0);
}
