// "Open .DLM File" given what holds no diagram (a page of words, a picture, three
// numbers, another window's case written with the marker most windows write): it says
// so and changes nothing, the mode, the boxes, the title and the drawing files included.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <memory>

#include "core/current_settings.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "momentum/digital/dlm_window.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/shown_texts.h"

namespace molvane::dlm {
namespace {

class DlmOpenTest : public test::MolvaneTest {
protected:
    // Every file of the program folder with its bytes.
    QStringList folderNow() const {
        QStringList out;
        for (const QFileInfo& file : QDir(folder()).entryInfoList(QDir::Files))
            out << file.fileName() + QString::fromLatin1(readFile(file.fileName()).toHex());
        return out;
    }
};

TEST_F(DlmOpenTest, WhatHoldsNoDiagramIsRefusedAndChangesNothing) {
    currentSettings() = Settings::imperialDefaults();
    const QByteArray files[] = {
        "Dear reader,\r\nthis page holds words.\r\n",
        QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        "1 2 3\r\n",
        " 2000 \r\n 2  .7  60  0  1.5  100  16  6  2  .7  60  0  1.5  100  16  6  90 \r\n",
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        auto w = test::OpenWindow<frmDigitalMomentum>(1280, 900);
        QApplication::processEvents();
        writeFile("given.dlm", bytes);
        const bool analytical = w->D.AnalyticalModeOn;
        const QStringList shown = test::ShownTexts(*w), before = folderNow();
        const QString title = w->caption();
        prompter->shown.clear();
        prompter->answers = {answer::Ok};
        chooser->answers = {path("given.dlm")};
        w->Command2(7)->click();  // "Open .DLM File"
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("\"given.dlm\"")));
        EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("was not opened")))
            << prompter->shown[0].text.toStdString();
        EXPECT_EQ(w->D.AnalyticalModeOn, analytical);
        EXPECT_EQ(test::ShownTexts(*w), shown);
        EXPECT_EQ(w->caption(), title);
        EXPECT_EQ(folderNow(), before);
    }
}

}  // namespace
}  // namespace molvane::dlm
