// MOLVANE: the entry procedure. Fixes the program's folders and services, creates the
// main window, runs its first start-up pass while it loads and shows it; the window's
// timer runs the second pass about a second later.

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "core/file_io.h"
#include "core/program_context.h"
#include "forms/dialog_prompter.h"
#include "forms/open_save_dialog.h"
#include "forms/scroll_bar_style.h"
#include "platform/desktop_launcher.h"
#include "platform/report_output.h"
#include "shell/main_window.h"
#include "shell/program_folder.h"
#include "shell/program_wiring.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    // A save beyond the user's file-size limit then fails with a message instead of
    // ending the program.
    molvane::IgnoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MOLVANE"));
    QApplication::setStyle(new molvane::ClearScrollBarStyle);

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
    ctx.CommandLineFile = molvane::CommandLineFileFromArguments(QCoreApplication::arguments());

    molvane::frmMain mainWindow;
    ctx.prompter = std::make_shared<molvane::DialogPrompter>(&mainWindow);
    ctx.fileChooser = std::make_shared<molvane::QtFileChooser>(&mainWindow);
    // Start-up measurements end the program as soon as the main window is shown,
    // before the second pass could open a window or reach the network.
    const bool exitWhenShown = qEnvironmentVariableIsSet("MOLVANE_EXIT_WHEN_SHOWN");

    molvane::ProgramWiring wiring(mainWindow);

    mainWindow.MDIForm_Load();            // the first pass, before the window is visible
    if (mainWindow.isEnding()) return 1;  // a fatal end of the first pass
    mainWindow.show();
    if (exitWhenShown) {
        mainWindow.Timer1->stop();
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    }
    const int code = app.exec();
    // Open report documents are finished while the application still exists (the exit
    // has done so already after its confirmation; nothing is left open then).
    molvane::EndPdfDocument();
    molvane::EndReportDocument();
    ctx.reportSession.reset();
    return code;
}
