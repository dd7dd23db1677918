// MOLVANE: the main window with its multiple-document area.

#include "core/program_context.h"
#include "forms/dialog_prompter.h"
#include "forms/open_save_dialog.h"
#include "platform/desktop_launcher.h"
#include "platform/report_output.h"
#include "shell/program_folder.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MOLVANE"));

    molvane::ProgramContext& ctx = molvane::ctx();
    ctx.InstallFolder = QCoreApplication::applicationDirPath();
    ctx.ProgramFolder = molvane::ResolveProgramFolder();
    if (ctx.ProgramFolder.isEmpty() || !QDir::setCurrent(ctx.ProgramFolder)) {
        QMessageBox::critical(nullptr, ctx.ProgramTitle,
                              QStringLiteral("The program folder cannot be created or entered."));
        return 1;
    }
    ctx.yieldEvents = [] { QCoreApplication::processEvents(); };
    ctx.launcher = std::make_shared<molvane::DesktopLauncher>();

    QMainWindow mainWindow;
    mainWindow.setWindowTitle(ctx.ProgramTitle);
    auto* mdi = new QMdiArea(&mainWindow);
    mainWindow.setCentralWidget(mdi);
    ctx.prompter = std::make_shared<molvane::DialogPrompter>(&mainWindow);
    ctx.fileChooser = std::make_shared<molvane::QtFileChooser>(&mainWindow);
    mainWindow.resize(1024, 720);
    mainWindow.show();
    // Start-up measurements end the program as soon as the main window is shown.
    if (qEnvironmentVariableIsSet("MOLVANE_EXIT_WHEN_SHOWN")) QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = app.exec();
    // Open report documents are finished while the application still exists.
    molvane::EndPdfDocument();
    molvane::EndReportDocument();
    ctx.reportSession.reset();
    return code;
}
