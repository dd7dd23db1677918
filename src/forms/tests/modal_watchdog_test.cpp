/*
 * Opens two modal dialogs and expects each blocking exec() to return, with exactly one nonfatal
 * failure reported.
 */
#include <gtest/gtest-spi.h>

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include "support/molvane_test.h"

namespace molvane {
namespace {

void OpenMessageBox() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Really?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.exec();
}

void OpenFileDialog() {
    QFileDialog dialog(nullptr, QStringLiteral("Open Case"));
    // Makes Qt draw the dialog as its own widget instead of handing it to the platform.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.exec();
}

TEST(ModalDialogWatchdog, AnUnexpectedDialogFailsTheTestInsteadOfHanging) {
    EXPECT_NONFATAL_FAILURE(OpenMessageBox(), "unexpected modal dialog");
    // Matches the window title, so the failure must say which dialog opened.
    EXPECT_NONFATAL_FAILURE(OpenFileDialog(), "Open Case");
}

}  // namespace
}  // namespace molvane
