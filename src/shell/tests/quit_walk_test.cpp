// A quit keeps what its questions say, in every window the program registers that
// keeps a case file: the program started as main() starts it, two windows of the
// module open, the second with its case typed and saved as its last case, then "12e"
// typed over the value of each input of its binding table on show, and the quit asked
// from the main window with AutoSave on, OK answered to its question. Whatever the
// file holds, the window asks whether to go back to the input:
//  - Yes: the program runs on, both windows stay open, the edit box is on an input
//    that holds no number, and every last case holds the bytes it held before, byte
//    for byte;
//  - then the quit asked again and No answered: the program ends, and every last case
//    still holds those bytes, the other window's close with it included: No keeps the
//    case last saved, as the question says.
//
// What fails today is listed in quit_walk_known_faults.h; a listed line that passes
// fails the walk as well, so the list only shrinks.

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "case_walk.h"
#include "core/case_file.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "forms/bindings.h"
#include "forms/form.h"
#include "quit_walk_known_faults.h"
#include "registered_windows.h"
#include "started_program.h"
#include "steering_inputs.h"
#include "support/key_typing.h"

namespace molvane {
namespace {

QByteArray BytesOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class QuitWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        // No question at the closes that clear up.
        handoverFlags().AutoSaveOn = false;
        test::CaseWalk::TearDown();
    }

    // Whether the question of a window's close was asked since `from`.
    bool windowAsked(std::size_t from) const {
        return std::any_of(answers->shown.begin() + qsizetype(from), answers->shown.end(),
                           [](const auto& r) { return test::NoToTheCloseQuestion::IsCloseQuestion(r); });
    }
};

TEST_P(QuitWalk, AQuitStoppedAtTheWindowKeepsEverything) {
    const QString tag = QString::fromStdString(GetParam());
    test::StartedProgram program;
    program.window.Timer1->stop();
    ctx().OnlineCheckDone = true;
    const ModuleInfo* module = currentModules()->byTag(tag);
    ASSERT_NE(module, nullptr);
    // The other window comes first, so its question (none) is asked before the refusal.
    const QPointer<QWidget> other = make(*module);
    window = make(*module);
    form = qobject_cast<Form*>(window.data());
    if (!form || form->lastCaseNames().isEmpty()) GTEST_SKIP() << GetParam() << " keeps no case file";
    showInputs();
    typeCase(*module, form);
    form->saveCase(QStringLiteral("LastFile"));
    std::map<QString, QByteArray> lasts;
    for (const QString& name : form->lastCaseNames()) lasts[name] = BytesOf(CaseFilePath(name));

    bool typed = false;
    for (const auto& [i, caption] : inputsOnShow())
        if (window && form->bindings().inputField(i) && !test::SteersTheWindow(tag, i)) {
            typeOverAndEnter(i, QStringLiteral("12e"));
            typed = true;
        }
    ASSERT_TRUE(window) << GetParam() << ": the window closed as the text was typed";
    if (!typed) GTEST_SKIP() << GetParam() << " shows no input of its binding table";

    const std::size_t asked = answers->shown.size();
    handoverFlags().AutoSaveOn = true;
    answers->sinceReset = 0;
    const bool quit = program.window.close();

    QStringList faults;
    if (!windowAsked(asked)) faults << QStringLiteral("the quit asked nothing");
    if (quit || program.window.isEnding()) faults << QStringLiteral("the program ended");
    if (!window || window->isHidden()) faults << QStringLiteral("the window closed");
    if (!other || other->isHidden()) faults << QStringLiteral("the other window closed");
    if (window) {
        const int at = form->editLabelIndex();
        if (at < 0 || !form->bindings().holdsTextThatIsNoNumber(at) || !form->TextS || !form->TextS->isVisibleTo(form))
            faults << QStringLiteral("the edit box is not on an input that holds no number");
    }
    for (const auto& [name, bytes] : lasts)
        if (BytesOf(CaseFilePath(name)) != bytes) faults << QStringLiteral("%1 changed").arg(name);

    // No at the window's question: the quit goes on, and the case last saved stays.
    if (window && !program.window.isEnding()) {
        currentPrompter() = std::make_shared<test::NoToTheCloseQuestion>(answers);
        answers->sinceReset = 0;
        program.window.close();
        currentPrompter() = answers;
        if (window && window->isVisible()) faults << QStringLiteral("No kept the window open");
        for (const auto& [name, bytes] : lasts)
            if (BytesOf(CaseFilePath(name)) != bytes) faults << QStringLiteral("%1 changed after No").arg(name);
    }

    const QString found = faults.join(QStringLiteral("; "));
    const auto known = KnownQuitWalkFaults().find(GetParam());
    if (known == KnownQuitWalkFaults().end())
        EXPECT_TRUE(found.isEmpty()) << "    {\"" << GetParam() << "\", \"" << found.toStdString() << "\"},";
    else
        EXPECT_EQ(found.toStdString(), known->second)
            << GetParam() << (found.isEmpty() ? ": passes now; delete its line" : ": fails otherwise now");
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, QuitWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

}  // namespace
}  // namespace molvane
