// Case files of every time-distance window, through the Open and Save commands as the
// user runs them: a file that is no case file of the window is refused by name and
// the case on show stays; an older, shorter file still loads; a save that fails
// leaves the caption on the file shown before.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "forms/form.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"
#include "timedistance/register.h"

namespace molvane {
namespace {

// One row of test data for a window. The tag must be one that registration puts in the registry,
// or openTyped returns null and the test stops.
struct WindowCase {
    const char* tag;
    std::vector<std::pair<int, const char*>> typed;  // a case typed before the file is opened
    int shortIndex;                                  // the input an older, shorter file sets
    const char* shortFileValue;
    const char* shortShown;
};

// Built on the first call and kept for the whole run, so references to its rows stay valid. In
// each row the typed value of the short-file input differs from the value the file sets (".7"
// against ".45" for TDD), so a load that did nothing could not pass.
const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> w = {
        {"TDD", {{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}}, 1, ".45", ".45"},
        {"TDA", {{1, ".3"}, {7, "10"}, {6, "2"}}, 1, ".45", ".45"},
        {"ADF", {{1, "30"}, {3, "50"}}, 1, "44", "44"},
    };
    return w;
}

class CaseFilesTest : public test::MolvaneTest {
protected:
    // The windows must be registered before openTyped looks one up by tag.
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        RegisterTimeDistanceModules(*currentModules());
    }
    // A window that is already gone has a null QPointer and is not deleted twice. No event loop
    // runs here, so pending deleteLater() calls are carried out by hand before the base fixture is
    // torn down.
    void TearDown() override {
        for (QPointer<QObject>& w : opened)
            if (w) delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MolvaneTest::TearDown();
    }
    // The fixture keeps ownership: the object is recorded before the cast, so TearDown deletes it
    // even when it is no Form. Callers must check for null and must not delete the result.
    Form* openTyped(const WindowCase& c) {
        const ModuleInfo* m = currentModules()->byTag(QString::fromLatin1(c.tag));
        if (!m) return nullptr;
        QObject* o = m->create({});
        opened.push_back(o);
        auto* form = qobject_cast<Form*>(o);
        if (!form) return nullptr;
        form->resize(1100, 700);
        test::TypeOver(*form, c.typed);
        return form;
    }
    // Captions of all labels in index order, so comparing two snapshots shows a change in any one
    // of them.
    static QStringList captionsOf(const Form& w) {
        QStringList out;
        for (int i : w.Label.indices()) out << w.Label(i)->caption();
        return out;
    }
    std::vector<QPointer<QObject>> opened;
};

TEST_F(CaseFilesTest, AFileThatIsNoCaseFileIsRefusedByNameAndTheCaseStays) {
    // The head of a picture file: binary, with no number where a case file has one.
    static constexpr char kPngHead[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    // The picture head contains zero bytes, so its length is passed explicitly: 20 bytes without
    // the terminator, where a plain C string would end after 8. The letter does hold numbers, but
    // only after its words.
    const std::pair<const char*, QByteArray> notCases[] = {
        {"notes", QByteArray("Dear reader,\r\nthis is a letter, not a case.\r\n12 34 56\r\n")},
        {"picture", QByteArray(kPngHead, sizeof kPngHead - 1) + QByteArray(200, '\x7f')},
        {"empty", QByteArray()},
    };
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.tag);
        Form* w = openTyped(c);
        ASSERT_NE(w, nullptr);
        const QStringList before = captionsOf(*w);
        const QString caption = w->caption();
        for (const auto& [name, bytes] : notCases) {
            SCOPED_TRACE(name);
            const QString file = QString::fromLatin1(name) + "." + w->CaseExt;
            writeFile(file, bytes);
            // Both answers are queued first, because the command asks for them while it runs.
            chooser->answers.push_back(path(file));
            prompter->answers.push_back(answer::Ok);
            // The list of messages grows over all files and windows of this test, so one new
            // message is counted from here.
            const size_t asked = prompter->shown.size();
            w->openCaseCommand();
            ASSERT_EQ(prompter->shown.size(), asked + 1);
            EXPECT_TRUE(prompter->shown.back().text.contains(file)) << prompter->shown.back().text.toStdString();
            EXPECT_EQ(captionsOf(*w), before);
            EXPECT_EQ(w->caption(), caption);
            EXPECT_EQ(readFile(file), bytes) << "the refused file is left as it was";
        }
    }
}

TEST_F(CaseFilesTest, AnOlderShorterFileStillLoads) {
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.tag);
        Form* w = openTyped(c);
        ASSERT_NE(w, nullptr);
        const QString file = QStringLiteral("older.") + w->CaseExt;
        // For TDD the file reads " 2000 \r\n .45 ": two numbers and nothing for the remaining
        // inputs.
        writeFile(file, QByteArray(" 2000 \r\n ") + c.shortFileValue + " ");
        chooser->answers.push_back(path(file));
        w->openCaseCommand();
        // Nothing clears this list between windows, so it also proves that the earlier ones loaded
        // without a message.
        EXPECT_TRUE(prompter->shown.empty());
        EXPECT_EQ(w->Label(c.shortIndex)->caption(), QString::fromLatin1(c.shortShown));
        EXPECT_TRUE(w->caption().endsWith(file)) << w->caption().toStdString();
    }
}

TEST_F(CaseFilesTest, AFailedSaveLeavesTheCaptionOnTheFileShownBefore) {
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.tag);
        Form* w = openTyped(c);
        ASSERT_NE(w, nullptr);
        const QString good = path(QStringLiteral("kept.") + w->CaseExt);
        chooser->answers.push_back(good);
        w->saveCaseCommand();
        ASSERT_TRUE(w->caption().endsWith(good)) << w->caption().toStdString();

        // The folder is never created, so the file cannot be written.
        const QString bad = path(QStringLiteral("no/such/folder/lost.") + w->CaseExt);
        chooser->answers.push_back(bad);
        prompter->answers.push_back(answer::Ok);
        w->saveCaseCommand();
        // Counts both saves: the good one must have been silent, and the failed one speaks once.
        // The list is cleared below so the next window starts from zero.
        EXPECT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(w->caption().endsWith(good)) << w->caption().toStdString();
        EXPECT_FALSE(QFileInfo::exists(bad));
        prompter->shown.clear();
    }
}

}  // namespace
}  // namespace molvane
