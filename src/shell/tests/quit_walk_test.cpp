// A quit the user stops keeps everything, in every window the program registers that
// keeps a case file: the program started as main() starts it, two windows of the
// module open, the second with its case typed and saved as its last case, then a text
// that holds no number typed into each input of its binding table on show, and the
// quit asked from the main window with AutoSave on, OK answered to its question. Where
// the window asks whether to go back to the input, Yes is answered: the program runs
// on, both windows stay open, the edit box is on an input that holds no number, and
// every last case holds the bytes it held before, byte for byte. A window that asks
// nothing (its file holds every input without a number as not given) lets the quit
// go on.
//
// What fails today is listed in quit_walk_known_faults.h; a listed line that passes
// fails the walk as well, so the list only shrinks.

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <map>
#include <string>

#include "case_walk.h"
#include "core/case_file.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/program_context.h"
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
        return std::any_of(answers->shown.begin() + qsizetype(from), answers->shown.end(), [](const auto& r) {
            return r.buttons == MsgButtons::YesNo && r.text.endsWith(QLatin1String("Go back to the input?"));
        });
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
    if (!form || form->CaseExt.isEmpty()) GTEST_SKIP() << GetParam() << " keeps no case file";
    showInputs();
    typeCase(*module, form);
    form->saveCase(QStringLiteral("LastFile"));
    std::map<QString, QByteArray> lasts;
    for (const QString& name : form->lastCaseNames()) lasts[name] = BytesOf(CaseFilePath(name));

    for (const auto& [i, caption] : inputsOnShow())
        if (window && form->bindings().inputField(i) && !test::SteersTheWindow(tag, i))
            typeOverAndEnter(i, QStringLiteral("abc"));
    ASSERT_TRUE(window) << GetParam() << ": the window closed as the text was typed";

    const std::size_t asked = answers->shown.size();
    handoverFlags().AutoSaveOn = true;
    answers->sinceReset = 0;
    const bool quit = program.window.close();
    if (!windowAsked(asked)) return;  // nothing to go back to: the quit goes on

    QStringList faults;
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
