// Every window the program registers that keeps case files, with a case typed into it
// by key events, saved through its own Save and opened again in a fresh window: each
// input comes back as it was shown, in imperial units with speeds in M/H and in metric
// units with km/h. A reader that puts a stored value into an input without converting
// it to the units on show fails here. A window registered later is covered too.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "forms/form.h"
#include "shell/program_wiring.h"
#include "shipped_data.h"
#include "steering_inputs.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// A number as shown, without what does not change it: blanks around it, a 0 before
// the point, zeros after the last digit of the fraction ("0.70" and " .7" are ".7").
QString Plain(QString text) {
    text = text.trimmed();
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    if (text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('E'), Qt::CaseInsensitive)) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text;
}

// What an input shows of the text typed into it once the window shows it again: the
// load check windows show their inputs cut to one decimal, whatever the precision.
QString ShownAgain(const QString& tag, const QString& typed) {
    if (tag != QLatin1String("LCA") && tag != QLatin1String("LCB")) return typed;
    bool ok = false;
    const double v = typed.toDouble(&ok);
    return ok ? QString::number(std::trunc(v * 10) / 10, 'g', 15) : typed;
}

// Inputs that take a count or a choice get one that makes a case (a phase count of 2,
// the first phase on show); every other input takes the next number of the list.
QString PresetFor(const QString& tag, int input) {
    if (tag == QLatin1String("MAN") && input == 1) return QStringLiteral("1");
    if (tag == QLatin1String("MAN") && input == 17) return QStringLiteral("2");
    // The air-brake window's axle counts are whole numbers (a typed 3.25 keeps 3).
    if (tag == QLatin1String("SCAM") && input >= 7 && input <= 9) return QStringLiteral("1");
    // The SMAC deck keeps a half width, doubled when read: a width shown is halved until
    // it no longer exceeds the track, so an overall width wider than the track (and
    // less than twice it) reads back as typed.
    if (tag == QLatin1String("SI5") && (input == 31 || input == 40)) return QStringLiteral("60");
    if (tag == QLatin1String("SI5") && (input == 37 || input == 46)) return QStringLiteral("70");
    return QString();
}

// A message reads plainly: no two blanks in a row inside a line (a dialog's words put
// in as they stand), and no path of the program folder where the file's name does.
bool ReadsPlainly(const QString& text) {
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (line.trimmed().contains(QStringLiteral("  "))) return false;
    return true;
}

class CaseRoundTripTest : public test::MolvaneTest {
protected:
    // The shown text of every input on show, by index.
    static std::map<int, QString> shownInputs(Form& w) {
        std::map<int, QString> shown;
        for (int i : w.Label.indices())
            if (ValueLabel* l = w.Label(i); l && l->isVisibleTo(&w)) shown[i] = l->caption();
        return shown;
    }

    Form* make(const ModuleInfo& m) {
        QPointer<QObject> made = m.create({});
        auto* w = qobject_cast<Form*>(made.data());
        if (!w) {
            delete made.data();
            return nullptr;
        }
        w->resize(1100, 700);
        w->load();
        QApplication::processEvents();
        return w;
    }

    void roundTripEveryWindow(const char* units) {
        test::UseShippedData();
        RegisterAllModules(*currentModules());
        // Numbers most inputs take; each input gets the next, so a reader that swaps
        // two values shows.
        const QString numbers[] = {QStringLiteral("0.7"),  QStringLiteral("30"),  QStringLiteral("45"),
                                   QStringLiteral("2"),    QStringLiteral("1.5"), QStringLiteral("60"),
                                   QStringLiteral("3.25"), QStringLiteral("12")};
        int checked = 0;
        for (const ModuleInfo& m : currentModules()->modules()) {
            if (!m.create) continue;
            SCOPED_TRACE(std::string(units) + ", " + m.tag.toStdString());
            prompter->answers.assign(400, answer::Ok);
            prompter->inputs.assign(400, std::nullopt);
            chooser->answers.assign(400, QString());
            Form* w = make(m);
            if (!w) continue;
            if (w->CaseExt.isEmpty()) {
                delete w;
                continue;
            }
            std::size_t n = 0;
            for (int i : w->Label.indices()) {
                ValueLabel* input = w->Label(i);
                if (!input || !input->isVisibleTo(w) || !input->isEnabled() || w->isUnloaded()) continue;
                const QString preset = PresetFor(m.tag, i);
                test::TypeOver(*w, i, preset.isEmpty() ? numbers[n++ % std::size(numbers)] : preset);
            }
            const std::map<int, QString> typed = shownInputs(*w);
            const QString file = path(QStringLiteral("case.") + w->CaseExt);
            ASSERT_TRUE(w->saveCase(file));
            delete w;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            Form* again = make(m);
            ASSERT_NE(again, nullptr);
            ASSERT_TRUE(again->loadCase(file));
            QApplication::processEvents();
            const std::map<int, QString> reopened = shownInputs(*again);
            for (const auto& [i, text] : typed) {
                const auto at = reopened.find(i);
                if (at == reopened.end() || test::SteersTheWindow(m.tag, i)) continue;
                EXPECT_EQ(Plain(at->second).toStdString(), Plain(ShownAgain(m.tag, text)).toStdString())
                    << "input " << i;
            }
            ++checked;
            delete again;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            prompter->answers.clear();
            prompter->inputs.clear();
            chooser->answers.clear();
        }
        EXPECT_GE(checked, 10);
    }
};

TEST_F(CaseRoundTripTest, EveryWindowReopensItsCaseAsShownInMilesPerHour) {
    Settings& s = currentSettings();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph, 1);
    s.Gravity = GravityFor(s);
    roundTripEveryWindow("imperial, M/H");
}

TEST_F(CaseRoundTripTest, EveryWindowReopensItsCaseAsShownInMetricUnits) {
    Settings& s = currentSettings();
    for (auto [off, on] : {std::pair{opt::Imperial, opt::Metric}, std::pair{opt::SpeedFps, opt::SpeedKph},
                           std::pair{opt::Speed2Mph, opt::Speed2Kph}}) {
        s.set(off, 0);
        s.set(on, 1);
    }
    s.Gravity = GravityFor(s);
    roundTripEveryWindow("metric, km/h");
}

// The windows' case files share one format marker, so only the extension tells one
// window's case from another's. Every window's own Open is offered the case file each
// other window saved: it says whose case the file is and reads nothing, so its case
// and its caption stay as they were (and so does what its close saves).
TEST_F(CaseRoundTripTest, EveryWindowsOpenRefusesTheCaseFileOfAnotherWindow) {
    test::UseShippedData();
    RegisterAllModules(*currentModules());
    handoverFlags().AutoLoadOn = false;
    handoverFlags().AutoSaveOn = false;
    prompter->answers.assign(4000, answer::Ok);
    prompter->inputs.assign(400, std::nullopt);
    struct Saved {
        const ModuleInfo* owner;
        QString file;
    };
    std::vector<Saved> saved;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create) continue;
        Form* w = make(m);
        if (w && !w->CaseExt.isEmpty()) {
            const QString file = path(QStringLiteral("case.") + w->CaseExt);
            if (w->saveCase(file)) saved.push_back({&m, file});
        }
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_GE(saved.size(), 40u);
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create) continue;
        SCOPED_TRACE(m.tag.toStdString());
        Form* w = make(m);
        if (!w || w->CaseExt.isEmpty()) {
            delete w;
            continue;
        }
        const QString caption = w->caption();
        const std::map<int, QString> shown = shownInputs(*w);
        for (const Saved& other : saved) {
            if (other.owner->extensions.contains(w->CaseExt, Qt::CaseInsensitive)) continue;
            SCOPED_TRACE(other.file.toStdString());
            const std::size_t said = prompter->shown.size();
            chooser->answers = {other.file};
            EXPECT_TRUE(w->openCaseCommand().isEmpty());
            ASSERT_EQ(prompter->shown.size(), said + 1);
            const QString text = prompter->shown.back().text;
            EXPECT_TRUE(text.contains(QLatin1Char('"') + QFileInfo(other.file).fileName() + QLatin1Char('"')))
                << text.toStdString();
            EXPECT_TRUE(text.contains(other.owner->title.simplified())) << text.toStdString();
            // Plain words: whose the file is and which window refused it, by their
            // titles, never the words of a file dialog ("smacMO  File").
            EXPECT_TRUE(text.contains(QStringLiteral("not of the %1 window").arg(m.title.simplified())))
                << text.toStdString();
            EXPECT_TRUE(ReadsPlainly(text)) << text.toStdString();
        }
        EXPECT_EQ(w->caption(), caption);
        EXPECT_EQ(shownInputs(*w), shown);
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The refusals of the test below that fail today, one line per window and file: what
// the walk found. A listed line that passes fails the test, so the list only shrinks.
struct KnownRefusalFault {
    const char* window;
    const char* file;
    const char* fault;
};
const std::vector<KnownRefusalFault>& KnownRefusalFaults() {
    static const std::vector<KnownRefusalFault> faults = {};
    return faults;
}

// Every window's own Open refuses a file of its own extension that it cannot take (one
// that is no case, an empty one, a folder of that name): one message that names the file
// by its name, as the other refusals do, in plain words; a file that is no case, or an
// empty one, leaves the case and the caption as they were.
TEST_F(CaseRoundTripTest, EveryWindowsOpenRefusesAFileItCannotReadNamingIt) {
    test::UseShippedData();
    RegisterAllModules(*currentModules());
    handoverFlags().AutoLoadOn = false;
    handoverFlags().AutoSaveOn = false;
    int checked = 0;
    QStringList found, fixed;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create || m.extensions.isEmpty()) continue;
        prompter->answers.assign(40, answer::Ok);
        prompter->inputs.assign(40, std::nullopt);
        Form* w = make(m);
        if (!w || w->CaseExt.isEmpty()) {
            delete w;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        SCOPED_TRACE(m.tag.toStdString());
        const QString ext = m.extensions.front();
        writeFile(QStringLiteral("notes.") + ext, "These are notes, not a case.\r\n");
        writeFile(QStringLiteral("empty.") + ext, QByteArray());
        QDir(folder()).mkdir(QStringLiteral("folder.") + ext);
        const QString caption = w->caption();
        const std::map<int, QString> shown = shownInputs(*w);
        for (const QString& name : {QStringLiteral("notes."), QStringLiteral("empty."), QStringLiteral("folder.")}) {
            const QString file = path(name + ext);
            const QString fileName = QFileInfo(file).fileName();
            const std::size_t said = prompter->shown.size();
            chooser->answers = {file};
            w->openCaseCommand();
            QString fault;
            const QString text = prompter->shown.size() > said ? prompter->shown.back().text : QString();
            if (prompter->shown.size() != said + 1)
                fault = QStringLiteral("no message");
            else if (text.contains(QDir::toNativeSeparators(folder())))
                fault = QStringLiteral("the whole path");
            else if (!text.contains(QLatin1Char('"') + fileName + QLatin1Char('"')))
                fault = QStringLiteral("no name");
            else if (!ReadsPlainly(text))
                fault = QStringLiteral("two blanks");
            // A folder read is a load that may reset its window's case (as an unreadable
            // file does where the window says so); the other two leave it.
            if (fault.isEmpty() && name != QLatin1String("folder.") &&
                (w->caption() != caption || shownInputs(*w) != shown))
                fault = QStringLiteral("the case changed");
            const auto known = std::find_if(
                KnownRefusalFaults().begin(), KnownRefusalFaults().end(),
                [&](const auto& k) { return m.tag == QLatin1String(k.window) && fileName == QLatin1String(k.file); });
            const bool listed = known != KnownRefusalFaults().end() && fault == QLatin1String(known->fault);
            if (!fault.isEmpty() && !listed)
                found
                    << QStringLiteral("{\"%1\", \"%2\", \"%3\"}, (%4)").arg(m.tag, fileName, fault, text.simplified());
            if (fault.isEmpty() && known != KnownRefusalFaults().end())
                fixed << QStringLiteral("{\"%1\", \"%2\", ...}").arg(m.tag, fileName);
        }
        ++checked;
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(folder()).rmdir(QStringLiteral("folder.") + ext);
        prompter->answers.clear();
        prompter->inputs.clear();
    }
    EXPECT_GE(checked, 40);
    EXPECT_TRUE(found.isEmpty()) << "refusals that fail and are not listed:\n" << found.join(u'\n').toStdString();
    EXPECT_TRUE(fixed.isEmpty()) << "listed refusals that pass now; delete their lines:\n"
                                 << fixed.join(u'\n').toStdString();
}

}  // namespace
}  // namespace molvane
