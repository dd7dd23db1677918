#pragma once
// The headless test fixture: a fresh program context per test, a temporary program
// folder that is also the current folder, and scripted stand-ins for every question
// and outside launch. An unexpected question fails the test instead of blocking it.

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <deque>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/file_chooser.h"
#include "core/launcher.h"
#include "core/mailbox.h"
#include "core/prompter.h"
#include "core/scoped_program_context.h"

namespace molvane {
struct ProgramServices;
}

namespace molvane::test {

class ScriptedPrompter final : public Prompter {
public:
    // Answers given in order; a question with no scripted answer fails the test.
    std::deque<int> answers;
    std::deque<std::optional<QString>> inputs;
    std::vector<MessageRequest> shown;  // every message asked, in order
    std::vector<InputRequest> asked;

    int message(const MessageRequest& r) override;
    std::optional<QString> input(const InputRequest& r) override;
};

class ScriptedFileChooser final : public FileChooser {
public:
    std::deque<QString> answers;  // "" stands for Cancel
    std::vector<FileRequest> requests;
    QString choose(const FileRequest& r) override;
};

class RecordingLauncher final : public Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    std::vector<Start> started;
    std::vector<QString> urls;
    bool succeed = true;
    bool startDetached(const QString& p, const QStringList& a, const QString& w) override;
    bool openUrl(const QString& url) override;
};

class FakeClock final : public Clock {
public:
    double seconds = 0;
    QDateTime time = QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9));
    double monotonicSeconds() const override { return seconds; }
    QDateTime now() const override { return time; }
    void advance(double s) {
        seconds += s;
        time = time.addMSecs(qint64(s * 1000));
    }
};

// Stands in for the main window's command mailbox where no main window is made:
// installed as programServices().postMainCommand, it keeps every code posted in order; the last
// one is the code waiting (mailbox::None withdraws it).
struct MailboxRecorder {
    std::vector<double> posted;
    double pending() const { return posted.empty() ? mailbox::None : posted.back(); }
    void install(ProgramContext& c);
};

// Fails the running test when a real modal dialog (a QDialog, QMessageBox, file
// dialog, ...) opens, and closes it, so the test ends instead of waiting for a user.
// Installed once by the shared test main; every question of the program is meant to
// go through the scripted stand-ins above.
void InstallModalDialogWatchdog(int pollMilliseconds = 50);

// Makes an exception stopped at a handler's edge fail the running test instead of
// asking the user. Installed once by the shared test main; a test of the program's
// own report may replace the hook and call this again to put it back.
void InstallHandlerFailureCheck();

// The factor window stand-in: the registry's default "ADF" window becomes a plain
// object, and the test plays the user's transfer through the shared protocol. The
// counter says how many stand-ins the registry made.
std::shared_ptr<int> RegisterFactorWindowStandIn(ProgramServices& services);

class MolvaneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ProgramContext& context() { return *scope_; }
    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Writes bytes to a file in the program folder.
    void writeFile(const QString& name, const QByteArray& bytes);
    QByteArray readFile(const QString& name) const;

    std::shared_ptr<ScriptedPrompter> prompter = std::make_shared<ScriptedPrompter>();
    std::shared_ptr<ScriptedFileChooser> chooser = std::make_shared<ScriptedFileChooser>();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();

private:
    ScopedProgramContext scope_;
    QTemporaryDir dir_;
    QString previousCwd_;
};

}  // namespace molvane::test
