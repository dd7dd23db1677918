#pragma once
#include "core/file_io.h"
// The pure half of the main window's start-up: the checks and texts of the first
// pass, the main window's size rule, the command-line file and the companion tool.
// The window (main_window.cpp) runs them in order and shows what they return.

#include <QtCore/QDateTime>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace molvane {

class Launcher;

// The companion tool that gives the program folder's read-only files their owner
// write permission back; installed next to MOLVANE.
inline constexpr auto CompanionProgramName = "roclear";

// Starts the companion tool, when it is installed in installFolder and holds more
// than 9 bytes, detached, in programFolder, with an empty argument list (no shell).
// True when it was started.
bool StartCompanionProgram(Launcher& launcher, const QString& installFolder, const QString& programFolder);

// Whether the program can write in the folder: a small file is saved there through
// the one save routine and removed again. Not ok, with the system's reason ("No space
// left on device", "Permission denied"), when it could not be saved.
SaveResult ProgramFolderWriteTest(const QString& folder);

// Title and text of the message for a program folder the program cannot write in,
// after the write test's result: a full disk is named as such, any other failure
// asks for write permission and gives the system's reason.
QString FolderWriteTitle();
QString FolderWriteMessage(const QString& folder, const SaveResult& test);

// The smallest screen the main window is laid out for, in pixels.
inline constexpr int MinScreenWidth = 800, MinScreenHeight = 600;
bool ScreenSizeAcceptable(QSize pixels);
// The message for a smaller screen: "Screen resolution is currently set to  640 x 480."
// (the width with a leading blank).
QString ScreenSizeMessage(const QString& programTitle, QSize pixels);

// The warning for the one platform the program does not run well on; empty for any other.
QString OsWarningMessage(const QString& programTitle, const QString& platform);

// The case file named on the command line: the first argument after the program's
// own name, as given (never upper-cased), without the quotes a file association may
// put around it; empty when there is none.
QString CommandLineFileFromArguments(const QStringList& arguments);

// The message for a command-line file that does not exist (or is empty).

// The main window's size in twips from the primary screen's size in twips: 0.775 of
// the screen high (less 425 twips without toolbar and 270 more without status bar),
// 0.9 of the screen wide on a wide screen (height / width below 0.65, compared in
// single precision), else 0.975.
struct MainWindowTwips {
    double width = 0, height = 0;
};
MainWindowTwips MainWindowSize(double screenWidthTwips, double screenHeightTwips, bool toolbarHidden,
                               bool statusBarHidden);

// What the View toggles take off or give back to the main window's height, in twips.
inline constexpr int ToolbarToggleTwips = 410;
inline constexpr int StatusBarToggleTwips = 270;

// The text of the exit confirmation: "Molvane will now close: 14:05:09  12-15-2026".
QString ExitConfirmationText(const QString& programTitle, const QDateTime& now);
// The question asked when the main window is closed during the start-up online check.
QString TerminateNowText(const QString& programTitle);

}  // namespace molvane
