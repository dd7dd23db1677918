#include "support/molvane_test.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>

#include "core/file_chooser.h"
#include "core/handler_failure.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/program_context.h"
#include "core/program_services.h"
#include "core/prompter.h"

namespace molvane::test {

void MailboxRecorder::install(ProgramContext& c) {
    c.postMainCommand = [this](double code) { posted.push_back(code); };
}

int ScriptedPrompter::message(const MessageRequest& r) {
    shown.push_back(r);
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected message box: " << r.title.toStdString() << " / " << r.text.toStdString();
        return r.defaultAnswer ? r.defaultAnswer : answer::Ok;
    }
    const int a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedPrompter::input(const InputRequest& r) {
    asked.push_back(r);
    if (inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << r.prompt.toStdString();
        return std::nullopt;
    }
    // Built from its parts: GCC warns falsely (maybe-uninitialized) on a copy of the
    // optional itself.
    const bool has = inputs.front().has_value();
    const QString text = has ? *inputs.front() : QString();
    inputs.pop_front();
    if (!has) return std::nullopt;
    return text;
}

QString ScriptedFileChooser::choose(const FileRequest& r) {
    requests.push_back(r);
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << r.title.toStdString();
        return {};
    }
    const QString a = answers.front();
    answers.pop_front();
    return a;
}

bool RecordingLauncher::startDetached(const QString& p, const QStringList& a, const QString& w) {
    started.push_back({p, a, w});
    return succeed;
}

bool RecordingLauncher::openUrl(const QString& url) {
    urls.push_back(url);
    return succeed;
}

void InstallHandlerFailureCheck() {
    SetHandlerFailureHook([](const QString& description) {
        ADD_FAILURE() << "an exception reached the edge of a handler: " << description.toStdString();
    });
}

void InstallModalDialogWatchdog(int pollMilliseconds) {
    // The timer lives in the main thread, so it also fires inside the nested event
    // loop a modal dialog runs.
    auto* timer = new QTimer(qApp);
    timer->setInterval(pollMilliseconds);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        QString what = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) what += QStringLiteral(" / ") + box->text();
        ADD_FAILURE() << "unexpected modal dialog: " << modal->metaObject()->className() << " " << what.toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start();
}

std::shared_ptr<int> RegisterFactorWindowStandIn(ProgramServices& services) {
    auto made = std::make_shared<int>(0);
    // The registry keeps a default window only as a weak reference: the stand-ins are
    // children of an owner that goes with the registry's factory, so a context that
    // ends takes them along.
    auto owner = std::make_shared<QObject>();
    ModuleInfo adf;
    adf.tag = QStringLiteral("ADF");
    adf.extensions = {QStringLiteral("adf")};
    adf.create = [made, owner](const CaseOpening&) -> QObject* {
        ++*made;
        return new QObject(owner.get());
    };
    EXPECT_TRUE(services.modules->add(std::move(adf)));
    return made;
}

void MolvaneTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    previousCwd_ = QDir::currentPath();
    ProgramContext& c = *scope_;
    c.ProgramFolder = dir_.path();
    c.InstallFolder = dir_.path();
    c.prompter = prompter;
    c.fileChooser = chooser;
    c.launcher = launcher;
    c.clock = clock;
    QDir::setCurrent(dir_.path());
}

void MolvaneTest::TearDown() {
    // Computing is the program's, not a window's: whatever a test drove, no hold it
    // began may leave every window without its results.
    EXPECT_TRUE(context().ComputeReady) << "computing was left off";
    QDir::setCurrent(previousCwd_);
}

void MolvaneTest::writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray MolvaneTest::readFile(const QString& name) const {
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace molvane::test
