// An Open given what it cannot read changes nothing, in every window the program
// registers: each of the window's Open commands on show (its case file's, a table's
// ".CSV", any other "Open … File"), over the window's typical case, is given a case of
// another window (saved under the name the Open asks for) and an empty file. Nothing
// the window shows changes, its title included, and nothing is written in the folder.
//
// A window whose case file's first value carries a value of its own (an angle offset)
// is not given the other window's case at its case Open: nothing in that file tells it
// from one of its own (see CarriesAValue).
//
// What fails today is listed in open_walk_known_faults.h; a listed line that passes
// fails the walk as well, so the list only shrinks.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <map>
#include <string>

#include "case_walk.h"
#include "core/case_file.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "open_walk_known_faults.h"
#include "registered_windows.h"

namespace molvane {
namespace {

// Another window's case as it saves it: an inline-momentum case, or for that window a
// kinetic-energy one.
QByteArray OtherWindowsCase(const QString& tag) {
    if (tag == QLatin1String("VIM")) return " 2005 \r\n 1 \r\n 30 \r\n 3000 \r\n 40 \r\n 0 \r\n";
    return " 2015 \r\n 3000 \r\n 40 \r\n-99.9999 \r\n 3500 \r\n 20 \r\n 10 \r\n 0 \r\n";
}

// The windows whose case file's first value carries a value: any first value may be one
// of theirs.
bool CarriesAValue(const QString& tag) { return tag == QLatin1String("LMO") || tag == QLatin1String("PFL"); }

class OpenWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // The window's Open commands on show, by their texts.
    QStringList openCommands() const {
        QStringList out;
        for (const QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            const QString text = b->text().simplified();
            if (b->isVisibleTo(form) && b->isEnabled() && text.startsWith(QLatin1String("Open ")) &&
                text.endsWith(QLatin1String(" File")) && !out.contains(text))
                out << text;
        }
        return out;
    }
    QAbstractButton* command(const QString& text) const {
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (b->text().simplified() == text && b->isVisibleTo(form) && b->isEnabled()) return b;
        return nullptr;
    }
    // Every file in the folder with its bytes' digest: what a command wrote shows here.
    std::map<QString, QByteArray> filesNow() const {
        std::map<QString, QByteArray> out;
        QDirIterator it(folder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            out[f.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        return out;
    }
};

TEST_P(OpenWalk, AnOpenThatCannotReadChangesNothing) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* module = currentModules()->byTag(tag);
    ASSERT_NE(module, nullptr);
    if (!open(*module)) GTEST_SKIP() << GetParam() << " is no form";
    const QStringList commands = openCommands();
    if (commands.isEmpty()) GTEST_SKIP() << GetParam() << " has no Open command on show";
    std::map<std::string, std::string> found;
    for (const QString& text : commands) {
        const bool caseOpen = !form->CaseExt.isEmpty() && text.contains(form->CaseExt, Qt::CaseInsensitive);
        const QString ext = caseOpen ? form->CaseExt : QStringLiteral("csv");
        for (const bool empty : {false, true}) {
            if (!empty && caseOpen && CarriesAValue(tag)) continue;
            if (!window) break;
            QAbstractButton* button = command(text);
            if (!button) continue;
            const QString file = path(QStringLiteral("given.") + ext);
            writeFile(QStringLiteral("given.") + ext, empty ? QByteArray("") : OtherWindowsCase(tag));
            const test::ShownByName before = shownNow();
            const QString title = window->windowTitle();
            const auto filesBefore = filesNow();
            files->answers = {file};
            answers->sinceReset = 0;
            button->click();
            files->answers.clear();
            QApplication::processEvents();
            QStringList faults;
            if (!window) {
                faults << QStringLiteral("the window closed");
            } else {
                if (window->windowTitle() != title) faults << QStringLiteral("the title changed");
                const test::ShownByName after = shownNow();
                for (const auto& [name, was] : before) {
                    const auto now = after.find(name);
                    if (now == after.end() || now->second != was)
                        faults << QStringLiteral("%1 %2 became %3")
                                      .arg(name, test::Quoted(was),
                                           test::Quoted(now == after.end() ? QString() : now->second));
                }
            }
            if (filesNow() != filesBefore) faults << QStringLiteral("a file was written");
            if (faults.size() > 3) faults = faults.mid(0, 3) << QStringLiteral("...");
            if (!faults.isEmpty())
                found[(text + (empty ? QStringLiteral(", empty") : QStringLiteral(", another window's case")))
                          .toStdString()] = faults.join(QStringLiteral("; ")).replace(u'"', u'\'').toStdString();
            QFile::remove(file);
            // The next Open starts from the case as typed.
            if (!faults.isEmpty() && !open(*module)) break;
        }
    }
    for (const auto& [way, fault] : found) {
        const auto known = KnownOpenWalkFaults().find({GetParam(), way});
        if (known == KnownOpenWalkFaults().end())
            ADD_FAILURE() << "    {{\"" << GetParam() << "\", \"" << way << "\"}, \"" << fault << "\"},";
    }
    for (const auto& [key, fault] : KnownOpenWalkFaults())
        if (key.first == GetParam() && !found.count(key.second))
            ADD_FAILURE() << GetParam() << " \"" << key.second << "\" passes now; delete its line";
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, OpenWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

}  // namespace
}  // namespace molvane
