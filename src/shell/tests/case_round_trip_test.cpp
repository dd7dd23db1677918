// Every window the program registers that keeps case files, with a case typed into it
// by key events, saved through its own Save and opened again in a fresh window: each
// input comes back as it was shown, in imperial units with speeds in M/H and in metric
// units with km/h. A reader that puts a stored value into an input without converting
// it to the units on show fails here. A window registered later is covered too.

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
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

// Inputs that steer the window rather than hold the case, so no file keeps them: a
// command typed into an input, the phase or frame on show, a run's end.
bool SteersTheWindow(const QString& tag, int input) {
    static const std::map<QString, std::set<int>> steering = {
        {QStringLiteral("TD3"), {9}},                   // "Re Do from Event"
        {QStringLiteral("TDS"), {9}},                   // "Re Do from Surface"
        {QStringLiteral("EDM"), {0, 1, 5, 6, 7}},       // phases on show; the time, distance or speed to mark
        {QStringLiteral("MAN"), {1, 21, 22}},           // the phase on show; the animation's key frame and time
        {QStringLiteral("KER"), {0}},                   // the phase on show
        {QStringLiteral("CAA"), {15}},                  // "Run to:"
        {QStringLiteral("COE"), {1}},                   // the first approach angle sets the frame (shown as 180)
        {QStringLiteral("FLV"), {6, 7}},                // the time or distance the position is asked at
        {QStringLiteral("PGM"), {17, 18, 19, 20, 45}},  // the point being entered; the file keeps the table's
        // The load on show and the load count: a working copy that "DO" stores.
        {QStringLiteral("LCA"), {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
        {QStringLiteral("LCB"), {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
        {QStringLiteral("RPM"), {5}},  // the target speed: a re-display computes from the engine speed it gave
    };
    const auto at = steering.find(tag);
    return at != steering.end() && at->second.count(input) > 0;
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
                if (at == reopened.end() || SteersTheWindow(m.tag, i)) continue;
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
            EXPECT_TRUE(text.contains(other.owner->title)) << text.toStdString();
        }
        EXPECT_EQ(w->caption(), caption);
        EXPECT_EQ(shownInputs(*w), shown);
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace molvane
