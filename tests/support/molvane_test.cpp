#include "support/molvane_test.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace molvane::test {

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
    auto a = inputs.front();
    inputs.pop_front();
    return a;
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

void MolvaneTest::TearDown() { QDir::setCurrent(previousCwd_); }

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
