// An Open given what it cannot read changes nothing, in every window the program
// registers and in every view of its layoutViews(): each of the window's Open commands
// on show in a view (its case file's, a table's ".CSV", any other "Open … File"), over
// the window's typical case, is given a case of another window whose marker names it,
// two cases of other windows that begin with the marker most windows share, an empty
// file, a picture, a page of words and "1 2 3" (each saved under the name the Open asks
// for), and is answered with Esc in the chooser as well. After each, nothing the window
// shows has changed: no input's text, no output's, no panel shown or hidden, no page,
// no picture, not its title; no file in the program folder is written or changed; and
// the window then closed with AutoSave writes the last case it wrote before (the lines
// a window fills with fresh values at each write aside). A file the window may read as
// its case (see RefusedWay) either is read, its name in the title and its case the one
// the close writes, or changes nothing.
//
// A view is walked as the user reaches it: the window opened with its case typed, then
// each view up to it shown in turn, as the layout walk shows them. The tries go on in
// one window while each changes nothing; one that changes something ends its window,
// so that one fault does not run on into the next.
//
// A window whose case file's first value carries a value of its own (an angle offset)
// is not given the other window's case at its case Open: nothing in that file tells it
// from one of its own (see CarriesAValue).
//
// What fails today is listed in open_walk_known_faults.h; a listed line that passes
// fails the walk as well, so the list only shrinks. Behaviour by design the walk would
// flag stands in intended_behaviour.h.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "case_walk.h"
#include "core/case_file.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/runs_hold.h"
#include "forms/value_label.h"
#include "intended_behaviour.h"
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

// The start of a small picture file, as a user picks one by mistake.
QByteArray Picture() {
    QByteArray bmp("BM");
    bmp += QByteArray::fromHex(
        "3a000000000000003600000028000000010000000100000001001800000000000400000000000000"
        "00000000000000000000000000ff0000");
    return bmp;
}

// The ways an Open is refused: what the file given holds, by the way's name. Esc in the
// chooser gives it no file at all. A file a window may read as its case (one that
// begins with the marker most windows' cases share, where nothing in it tells whose it
// is; one with fewer values than the window's layout, which loads the values present)
// either shows as the case read, its name in the title, or changes nothing.
struct RefusedWay {
    QString name;
    std::optional<QByteArray> bytes;  // none: Esc
    bool mayBeRead = false;
};
std::vector<RefusedWay> RefusedWays(const QString& tag, const std::vector<QByteArray>& commonMarkerCases) {
    std::vector<RefusedWay> ways = {{QStringLiteral("another window's case"), OtherWindowsCase(tag)}};
    const QStringList common = {QStringLiteral("a case with the common marker"),
                                QStringLiteral("another case with the common marker")};
    for (size_t k = 0; k < commonMarkerCases.size() && k < size_t(common.size()); ++k)
        if (!commonMarkerCases[k].isEmpty()) ways.push_back({common[qsizetype(k)], commonMarkerCases[k], true});
    ways.insert(ways.end(),
                {{QStringLiteral("empty"), QByteArray("")},
                 {QStringLiteral("a picture"), Picture()},
                 {QStringLiteral("a page of words"),
                  QByteArray("Notes from the scene\r\nThe car came to rest by the kerb, facing north.\r\n")},
                 {QStringLiteral("1 2 3"), QByteArray("1 2 3\r\n"), true},
                 {QStringLiteral("Esc"), std::nullopt}});
    return ways;
}
const QString AnotherWindowsCase = QStringLiteral("another window's case");

// The extension a command's text names ("Open .CSV File": csv); empty: none.
QString ExtensionNamed(const QString& command) {
    static const QRegularExpression ext(QStringLiteral(R"(\.([A-Za-z0-9]{2,4})\b)"));
    return ext.match(command).captured(1).toLower();
}

// The windows whose case file's first value carries a value: any first value may be one
// of theirs.
bool CarriesAValue(const QString& tag) { return tag == QLatin1String("LMO") || tag == QLatin1String("PFL"); }

class OpenWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        test::CaseWalk::SetUp();
        paints = false;  // captions and files are compared, never pixels
        tag = QString::fromStdString(GetParam());
        module = currentModules()->byTag(tag);
    }

    // A fresh window with the case typed, brought to view `view` as the user reaches it:
    // every view before it shown in turn. False where it is no form, or it closed.
    bool openInView(size_t view) {
        if (!open(*module)) return false;
        const std::vector<FormView> views = form->layoutViews();
        for (size_t k = 0; k <= view && k < views.size() && window; ++k) {
            answers->sinceReset = 0;
            views[k].show();
            QApplication::processEvents();
        }
        return bool(window);
    }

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

    // Every file in the folder with its bytes: what a command wrote shows here.
    std::map<QString, QByteArray> filesNow() const {
        std::map<QString, QByteArray> out;
        QDirIterator it(folder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            out[QDir(folder()).relativeFilePath(f.fileName())] =
                f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        return out;
    }

    // Everything on show as the user reads it: every label and button (empty: not on
    // show), every input's text, what each picture draws and each bar's fill (as
    // shownNow reads them), the panels on show, the page each stack of pages shows, and
    // the title; with, for a control hidden with its panel, that panel.
    struct Reading {
        test::ShownByName shown;
        std::map<QString, QString> hiddenWith;
    };
    Reading everythingOnShow() const {
        test::SettleLayouts();
        Reading out;
        std::map<QString, int> seen;
        std::map<const QWidget*, QString> panels;
        // A control by its name, else a panel by its caption, else by its kind; the
        // second of a name with its number.
        const auto nameOf = [&](const QWidget* w, const QString& prefix = {}) {
            QString name = w->objectName();
            if (const auto* g = qobject_cast<const QGroupBox*>(w); g && name.isEmpty()) name = g->title().simplified();
            if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
            const int nth = seen[prefix + name]++;
            if (nth > 0) name += QStringLiteral("#%1").arg(nth);
            return prefix + name;
        };
        for (const QGroupBox* g : form->findChildren<QGroupBox*>())
            out.shown[panels[g] = nameOf(g, QStringLiteral("panel "))] =
                g->isVisibleTo(form) ? QStringLiteral("on show") : QStringLiteral("hidden");
        // The outermost panel a hidden control's hiding comes from.
        const auto hidingPanel = [&](const QWidget* w) {
            QString hiding;
            for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
                if (p->isHidden() && panels.count(p)) hiding = panels.at(p);
            return hiding;
        };
        const auto put = [&](const QWidget* w, const QString& text) {
            const QString name = nameOf(w);
            out.shown[name] = text;
            if (!w->isVisibleTo(form)) out.hiddenWith[name] = hidingPanel(w);
        };
        for (QWidget* c : test::ReadControls(*form)) {
            if (!c->isVisibleTo(form))
                put(c, QString());
            else if (const auto* l = qobject_cast<const QLabel*>(c))
                put(c, l->text());
            else
                put(c, static_cast<const QAbstractButton*>(c)->text());
        }
        for (int i : form->Label.indices())
            if (const ValueLabel* l = form->Label(i)) {
                const QString name = QStringLiteral("input %1").arg(i);
                out.shown[name] = l->isVisibleTo(form) ? l->caption() : QString();
                if (!l->isVisibleTo(form)) out.hiddenWith[name] = hidingPanel(l);
            }
        for (PictureBox* p : form->findChildren<PictureBox*>()) put(p, test::DrawnOn(*form, p));
        for (const QProgressBar* b : form->findChildren<QProgressBar*>()) put(b, test::FilledOf(*form, b));
        for (const QStackedWidget* st : form->findChildren<QStackedWidget*>())
            out.shown[nameOf(st, QStringLiteral("panel "))] = QStringLiteral("page %1").arg(st->currentIndex());
        for (const QTabWidget* t : form->findChildren<QTabWidget*>())
            out.shown[nameOf(t, QStringLiteral("panel "))] = QStringLiteral("tab %1").arg(t->currentIndex());
        out.shown[QStringLiteral("the title")] = window->windowTitle();
        return out;
    }

    // The window open closed with AutoSave on: its last cases as written, by name (an
    // empty text: none written). The window is gone after it.
    std::map<QString, QByteArray> closeAndReadLastCases() {
        std::map<QString, QByteArray> out;
        const QStringList names = form->lastCaseNames();
        for (const QString& name : names) QFile::remove(CaseFilePath(name));
        handoverFlags().AutoSaveOn = true;
        answers->sinceReset = 0;
        window->close();
        handoverFlags().AutoSaveOn = false;
        if (window) delete window.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form = nullptr;
        for (const QString& name : names) {
            QFile f(CaseFilePath(name));
            out[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        return out;
    }

    // What two readings of the window differ in, each by itself: the title, then each
    // control by its name; a control hidden with a panel that was on show goes with
    // that panel.
    QStringList differences(const Reading& before, const Reading& after) const {
        QStringList out;
        const QString title = QStringLiteral("the title");
        // A title names a file by its path in the program folder: by its name here.
        const auto titleOf = [&](const Reading& r) {
            return QString(r.shown.at(title)).replace(QDir(folder()).absolutePath() + u'/', QString());
        };
        if (titleOf(before) != titleOf(after))
            out << QStringLiteral("the title %1 became %2")
                       .arg(test::Quoted(titleOf(before)), test::Quoted(titleOf(after).right(37)));
        for (const auto& [name, was] : before.shown) {
            if (name == title) continue;
            const auto now = after.shown.find(name);
            const QString is = now == after.shown.end() ? QString() : now->second;
            if (is == was) continue;
            if (const auto with = after.hiddenWith.find(name);
                with != after.hiddenWith.end() && !with->second.isEmpty() && before.shown.count(with->second) &&
                before.shown.at(with->second) == QLatin1String("on show"))
                continue;
            out << QStringLiteral("%1 %2 became %3").arg(name, test::Quoted(was), test::Quoted(is));
        }
        return out;
    }

    // What the window given nothing writes as it closes: its last cases by name, with
    // the lines that differ from one such window to the next (a file that fills its
    // spare places with fresh values each time it is written) left out of the
    // comparison.
    struct LastCases {
        std::map<QString, QList<QByteArray>> lines;
        std::map<QString, std::set<qsizetype>> varying;
    };
    // `first`: what the first such window wrote; a second is opened in `view`.
    LastCases lastCasesInView(size_t view, const std::map<QString, QByteArray>& first) {
        LastCases out;
        std::map<QString, QByteArray> second;
        if (openInView(view)) second = closeAndReadLastCases();
        for (const auto& [name, bytes] : first) {
            out.lines[name] = bytes.split('\n');
            const QList<QByteArray> again = second.count(name) ? second.at(name).split('\n') : QList<QByteArray>();
            for (qsizetype k = 0; k < out.lines[name].size(); ++k)
                if (k >= again.size() || again[k] != out.lines[name][k]) out.varying[name].insert(k);
        }
        return out;
    }

    // What the last cases written differ in from those the window given nothing writes.
    static QStringList lastCaseDifferences(const std::map<QString, QByteArray>& written, const LastCases& expected) {
        QStringList out;
        for (const auto& [name, was] : expected.lines) {
            const QList<QByteArray> is = written.count(name) ? written.at(name).split('\n') : QList<QByteArray>();
            const std::set<qsizetype>& varying =
                expected.varying.count(name) ? expected.varying.at(name) : std::set<qsizetype>();
            qsizetype line = 0;
            while (line < was.size() && line < is.size() && (was[line] == is[line] || varying.count(line))) ++line;
            if (line == was.size() && line == is.size()) continue;
            out << QStringLiteral(
                       "the close wrote %1 of %2 lines where the case on show writes %3 (line %4 %5, not %6)")
                       .arg(name)
                       .arg(is.size())
                       .arg(was.size())
                       .arg(line + 1)
                       .arg(test::Quoted(QString::fromLatin1(is.value(line))),
                            test::Quoted(QString::fromLatin1(was.value(line))));
        }
        return out;
    }

    // What a click on command `text` answered with `way`'s file (or Esc) does in the
    // window open: what it changed on show or in the folder. A file read as the
    // window's case (`read`: the title names it) is the case the window shows and
    // writes now; the window then closes, and it is a fault where the case it writes is
    // still the one typed. Null: the command is not on show.
    struct Clicked {
        QStringList faults;
        bool read = false;
    };
    std::optional<Clicked> clickOpen(const QString& text, const RefusedWay& way, const QString& ext,
                                     const LastCases& lastCases) {
        QAbstractButton* button = command(text);
        if (!button) return std::nullopt;
        const QString file = path(QStringLiteral("given.") + ext);
        if (way.bytes) writeFile(QStringLiteral("given.") + ext, *way.bytes);
        // A run in progress (a solve in slices) goes on as the events of the click run:
        // held, what it shows changes only by what the Open does.
        const RunsHold runsWait;
        const Reading before = everythingOnShow();
        const auto filesBefore = filesNow();
        if (way.bytes) files->answers = {file};
        answers->sinceReset = 0;
        button->click();
        files->answers.clear();
        QApplication::processEvents();
        Clicked out;
        if (!window) {
            out.faults << QStringLiteral("the window closed");
            QFile::remove(file);
            return out;
        }
        const Reading after = everythingOnShow();
        if (way.mayBeRead && window->windowTitle().contains(QStringLiteral("given.") + ext)) {
            out.read = true;
            QFile::remove(file);
            if (lastCaseDifferences(closeAndReadLastCases(), lastCases).isEmpty())
                out.faults << QStringLiteral("the title names the file, yet the case is the one typed")
                           << QStringList(differences(before, after).mid(1));
            return out;
        }
        out.faults << differences(before, after);
        if (filesNow() != filesBefore) out.faults << QStringLiteral("a file was written");
        QFile::remove(file);
        return out;
    }

    // The window closed after the clicks that changed nothing on show: what its last
    // cases hold other than the case typed.
    QStringList closeAndCompare(const LastCases& lastCases) {
        return window ? lastCaseDifferences(closeAndReadLastCases(), lastCases) : QStringList();
    }

    // Each of `ways` given to command `text` in view `view`, each fault under its way's
    // name. The ways go on in one window while each changes nothing on show, and its
    // close then writes the case typed; where it writes another, each of those ways is
    // tried again in a window of its own, to tell which. A way that changes what is on
    // show ends its window, its close's faults its own.
    void walkCommand(size_t view, const QString& text, const std::vector<RefusedWay>& ways, const QString& ext,
                     const LastCases& lastCases, std::map<QString, QStringList>& found) {
        std::vector<const RefusedWay*> unchanged;
        // The ways that changed nothing on show, given in turn to a window of their own.
        const auto replay = [&](const std::vector<const RefusedWay*>& these) {
            if (!openInView(view)) return false;
            for (const RefusedWay* way : these)
                if (window) clickOpen(text, *way, ext, lastCases);
            return bool(window);
        };
        // The window of the ways that changed nothing on show closed, and each way that
        // wrote another case than the one typed found.
        const auto settle = [&] {
            if (unchanged.empty() || !window) return;
            const QStringList closed = closeAndCompare(lastCases);
            if (!closed.isEmpty() && unchanged.size() == 1) found[unchanged.front()->name] = closed;
            if (!closed.isEmpty() && unchanged.size() > 1)
                for (const RefusedWay* way : unchanged)
                    if (replay({way})) found[way->name] = closeAndCompare(lastCases);
            unchanged.clear();
        };
        for (const RefusedWay& way : ways) {
            if (!window && !openInView(view)) break;
            const std::optional<Clicked> c = clickOpen(text, way, ext, lastCases);
            if (!c) break;
            if (!c->read && c->faults.isEmpty()) {
                unchanged.push_back(&way);
                continue;
            }
            found[way.name] = c->faults;
            if (!c->read) found[way.name] << closeAndCompare(lastCases);
            closeStrayWindows();
            window = nullptr;
            form = nullptr;
            // The ways before it changed nothing on show: their close is still to see.
            if (!unchanged.empty() && !replay(unchanged)) unchanged.clear();
        }
        settle();
        if (window) closeAndCompare(lastCases);
    }

    // Cases of other windows that begin with the marker most windows' cases share, as
    // each saves it as its last case with its typical case typed: a crossing case (for
    // that window, a two-unit one) and a motion-analysis case (none for that window).
    std::vector<QByteArray> commonMarkerCases() {
        std::vector<QByteArray> out;
        for (const QString& other : {tag == QLatin1String("CAA") ? QStringLiteral("TDM") : QStringLiteral("CAA"),
                                     tag == QLatin1String("MAN") ? QString() : QStringLiteral("MAN")}) {
            const ModuleInfo* m = other.isEmpty() ? nullptr : currentModules()->byTag(other);
            QByteArray bytes;
            if (m && open(*m))
                for (const auto& [name, written] : closeAndReadLastCases()) bytes = written;
            closeStrayWindows();
            window = nullptr;
            form = nullptr;
            out.push_back(bytes);
        }
        return out;
    }

    // Every window's whole case as it writes it as its last case with its typical case
    // typed, the first of its last cases where it keeps more than one (a window that
    // writes none by itself, through its Save): made once for the walks of one run.
    struct LayoutCase {
        QString tag, ext;
        QByteArray bytes;
    };
    const std::vector<LayoutCase>& everyLayoutsCase() {
        static std::vector<LayoutCase> cases;
        static bool made = false;
        if (std::exchange(made, true)) return cases;
        for (const std::string& t : test::WalkedWindowTags()) {
            const ModuleInfo* m = currentModules()->byTag(QString::fromStdString(t));
            if (!m || !open(*m)) continue;
            LayoutCase c{m->tag, form->caseLayoutExt(), {}};
            if (!c.ext.isEmpty()) {
                for (const auto& [name, written] : closeAndReadLastCases())
                    if (c.bytes.isEmpty()) c.bytes = written;
                if (c.bytes.isEmpty() && open(*m)) c.bytes = savedThroughItsSave(c.ext);
            }
            closeStrayWindows();
            window = nullptr;
            form = nullptr;
            if (!c.bytes.isEmpty()) cases.push_back(c);
        }
        return cases;
    }
    // The case on show saved through the window's "Save .<ext> File"; empty without one.
    QByteArray savedThroughItsSave(const QString& ext) {
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            const QString text = b->text().simplified();
            if (!b->isVisibleTo(form) || !text.startsWith(QLatin1String("Save ")) ||
                !text.contains(QLatin1Char('.') + ext, Qt::CaseInsensitive))
                continue;
            const QString name = path(QStringLiteral("saved.") + ext);
            files->answers = {name};
            answers->sinceReset = 0;
            b->click();
            files->answers.clear();
            QFile f(name);
            const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            QFile::remove(name);
            return bytes;
        }
        return {};
    }

    QString tag;
    const ModuleInfo* module = nullptr;
};

TEST_P(OpenWalk, AnOpenThatCannotReadChangesNothingInAnyView) {
    ASSERT_NE(module, nullptr);
    const std::vector<QByteArray> common = commonMarkerCases();
    ASSERT_FALSE(common.front().isEmpty()) << "no case with the common marker to give";
    if (!open(*module)) GTEST_SKIP() << GetParam() << " is no form";
    const std::vector<FormView> views = form->layoutViews();
    std::map<std::string, std::string> found;
    bool anyCommand = false;
    for (size_t view = 0; view < views.size(); ++view) {
        if (!openInView(view)) continue;
        const QString viewName = views[view].name;
        const QStringList commands = openCommands();
        const QString caseExt = form->CaseExt;
        const std::map<QString, QByteArray> written = closeAndReadLastCases();
        if (commands.isEmpty()) continue;
        anyCommand = true;
        const LastCases lastCases = lastCasesInView(view, written);
        for (const QString& text : commands) {
            const bool caseOpen = !caseExt.isEmpty() && text.contains(caseExt, Qt::CaseInsensitive);
            const QString named = ExtensionNamed(text);
            const QString ext = caseOpen ? caseExt : named.isEmpty() ? QStringLiteral("csv") : named;
            std::vector<RefusedWay> ways = RefusedWays(tag, common);
            if (caseOpen && CarriesAValue(tag))
                std::erase_if(ways, [](const RefusedWay& w) { return w.name == AnotherWindowsCase; });
            std::map<QString, QStringList> byWay;
            walkCommand(view, text, ways, ext, lastCases, byWay);
            for (const auto& [way, all] : byWay) {
                const std::string where =
                    (viewName + QStringLiteral(": ") + text + QStringLiteral(", ") + way).toStdString();
                // Behaviour by design, as intended_behaviour.h quotes it, is no fault.
                QStringList faults;
                for (const QString& f : all)
                    if (!test::IntendedFinding("open walk", GetParam(), where, QString(f).replace(u'"', u'\'')))
                        faults << f;
                if (faults.size() > 3) faults = faults.mid(0, 3) << QStringLiteral("...");
                if (!faults.isEmpty())
                    found[where] = faults.join(QStringLiteral("; ")).replace(u'"', u'\'').toStdString();
            }
        }
    }
    if (!anyCommand) GTEST_SKIP() << GetParam() << " has no Open command on show";
    for (const auto& [way, fault] : found) {
        const auto known = KnownOpenWalkFaults().find({GetParam(), way});
        if (known == KnownOpenWalkFaults().end())
            ADD_FAILURE() << "    {{\"" << GetParam() << "\", \"" << way << "\"}, \"" << fault << "\"},";
    }
    for (const auto& [key, fault] : KnownOpenWalkFaults())
        if (key.first == GetParam() && !found.count(key.second))
            ADD_FAILURE() << GetParam() << " \"" << key.second << "\" passes now; delete its line";
}

// The window's case Open, in the first view that shows it, given its own file cut short
// and lengthened, and the whole case of every other window as that window writes it with
// its typical case typed (saved under the name the Open asks for, so that the extension
// tells nothing): each is refused with its reason (the cut "ends before" a case or holds
// its "format number" alone, the lengthened "holds more", or either is another window's
// case by its length or marker; another window's case that begins with a marker of its
// own, or the one most windows share, names that window by its tag) and changes nothing
// on show, or is read as the window's case where its layout reads it so: its own file cut
// where the layout takes shorter files, or another's that no marker tells. A window whose first
// value carries a value (see CarriesAValue) may read another's case as its own, and so may
// a window whose layout and the other's each read the other's whole case wholly, their
// marker shared (nothing tells those files apart but their extensions). The tries
// go on in one window while each is refused, what it shows compared after each by its
// title and inputs and wholly, with the folder and its close, once they are done.
TEST_P(OpenWalk, EveryOtherCaseAndItsOwnFileCutOrLengthenedIsRefusedWithItsReason) {
    ASSERT_NE(module, nullptr);
    const std::vector<LayoutCase>& cases = everyLayoutsCase();
    if (!open(*module)) GTEST_SKIP() << GetParam() << " is no form";
    const QString ext = form->caseLayoutExt();
    if (ext.isEmpty()) GTEST_SKIP() << GetParam() << " keeps no case files";
    const std::vector<FormView> views = form->layoutViews();
    std::optional<size_t> view;
    QString command;
    for (size_t v = 0; v < views.size() && !view; ++v) {
        if (!openInView(v)) continue;
        for (const QString& text : openCommands())
            if (text.contains(QLatin1Char('.') + ext, Qt::CaseInsensitive)) {
                view = v;
                command = text;
                break;
            }
    }
    if (!view) GTEST_SKIP() << GetParam() << " shows no Open of its case file";
    QByteArray own;
    for (const LayoutCase& c : cases)
        if (c.tag == tag) own = c.bytes;
    ASSERT_FALSE(own.isEmpty()) << "no case of its own to cut";

    struct Try {
        QString way;
        QByteArray bytes;
        QStringList saidOneOf;  // what the refusal says, in one of these words
        bool shorter = false;   // a cut file, which a layout taking shorter files reads
        bool marked = true;     // it begins with a marker that tells whose it is
        // Two layouts that each read the other's whole case wholly, with the marker they
        // share: nothing in either file tells whose it is but its extension, which the
        // Open checks before it reads (the file is given under this window's own).
        bool twin = false;
    };
    std::vector<Try> tries;
    QList<QByteArray> lines = own.split('\n');
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
    // Where its own file changed in length is another window's whole case, or begins with
    // the marker of another's, the refusal may name that window instead.
    const QStringList namesAnother = {QStringLiteral("is a whole case of"),
                                      QStringLiteral("begins with the marker of")};
    tries.push_back({QStringLiteral("its own file cut short"), lines.mid(0, (lines.size() + 1) / 2).join('\n') + '\n',
                     QStringList{QStringLiteral("ends before"), QStringLiteral("format number")} + namesAnother, true});
    tries.push_back({QStringLiteral("its own file lengthened"), own + " 1 \r\n 2 \r\n",
                     QStringList{QStringLiteral("holds more")} + namesAnother});
    for (const LayoutCase& c : cases) {
        if (c.tag == tag || c.ext.compare(ext, Qt::CaseInsensitive) == 0) continue;
        // The window is named where the file's first value is a marker of its cases: one
        // it declares as its own, or the one most windows share. A file that begins with
        // a text, or a value its layout carries there, has no marker to tell it by: any
        // reason of the refusal is its own.
        CaseReader first(c.bytes);
        double marker = 0;
        const bool marked = first.read(marker) &&
                            (LayoutsWriting(marker, QString()).contains(c.ext) ||
                             (marker == DefaultFormatMarker && DeclaredLayoutTakes(c.ext, marker).value_or(true)));
        const auto wholly = [](const QString& layout, const QByteArray& bytes) {
            const CaseFit fit = FitOfCase(layout, CaseReader(bytes));
            return fit.checked && fit.kind == CaseFit::Whole && !fit.shortened;
        };
        tries.push_back({QStringLiteral("the case of %1").arg(c.tag), c.bytes,
                         marked ? QStringList{QLatin1Char('(') + c.tag + u')'} : QStringList{QString()}, false, marked,
                         marker == DefaultFormatMarker && wholly(ext, c.bytes) && wholly(c.ext, own)});
    }

    std::map<std::string, std::string> found;
    const auto finding = [&](const Try& t, const QString& what) {
        const std::string where =
            (views[*view].name + QStringLiteral(": ") + command + QStringLiteral(", ") + t.way).toStdString();
        if (!test::IntendedFinding("open walk", GetParam(), where, QString(what).replace(u'"', u'\'')))
            found[where] = QString(what).replace(u'"', u'\'').toStdString();
    };
    const QString given = QStringLiteral("given.") + ext;
    // What a try must leave as it was, read cheaply: the title and the inputs' texts.
    const auto glance = [&] {
        QStringList out{window->windowTitle()};
        for (int i : form->Label.indices())
            if (const ValueLabel* l = form->Label(i)) out << l->caption();
        return out;
    };
    std::optional<Reading> before;
    std::map<QString, QByteArray> filesBefore;
    QStringList glancedBefore;
    // The tries since the window opened, all refused: what shows and what the close writes
    // is checked once they are done.
    const auto settle = [&](const Try* last) {
        if (!window || !before) return;
        QStringList changed = differences(*before, everythingOnShow());
        QFile::remove(path(given));
        if (filesNow() != filesBefore) changed << QStringLiteral("a file was written");
        if (!changed.isEmpty() && last)
            finding(*last, QStringLiteral("after the tries up to it, ") + changed.join("; "));
        before.reset();
    };
    const auto fresh = [&] {
        if (!openInView(*view)) return false;
        QFile::remove(path(given));
        before = everythingOnShow();
        filesBefore = filesNow();
        glancedBefore = glance();
        return true;
    };
    const Try* lastRefused = nullptr;
    for (const Try& t : tries) {
        if (!window && !fresh()) break;
        if (!before && !fresh()) break;
        writeFile(given, t.bytes);
        answers->shown.clear();
        const QString said = [&] {
            QAbstractButton* b = this->command(command);
            if (!b) return QString();
            files->answers = {path(given)};
            answers->sinceReset = 0;
            b->click();
            files->answers.clear();
            QApplication::processEvents();
            return answers->shown.empty() ? QString() : answers->shown.back().text;
        }();
        if (!window) {
            finding(t, QStringLiteral("the window closed"));
            before.reset();
            continue;
        }
        if (window->windowTitle().contains(given)) {
            // Read as the window's case: a shorter file its layout takes (its own cut), a
            // file without a marker to tell it by that its layout reads, or any where its
            // first value carries a value and tells nothing.
            const CaseFit fit = FitOfCase(ext, CaseReader(t.bytes));
            const bool mayRead =
                t.shorter ? fit.shortened : CarriesAValue(tag) || t.twin || (!t.marked && fit.kind == CaseFit::Whole);
            if (!mayRead) finding(t, QStringLiteral("read as its case"));
            settle(nullptr);
            closeStrayWindows();
            window = nullptr;
            form = nullptr;
            continue;
        }
        if (said.isEmpty())
            finding(t, QStringLiteral("refused without a word"));
        else if (std::none_of(t.saidOneOf.begin(), t.saidOneOf.end(),
                              [&](const QString& w) { return said.contains(w); }))
            finding(t, QStringLiteral("said: ") + said.left(160).simplified());
        if (glance() != glancedBefore) {
            finding(t, QStringLiteral("what shows changed"));
            before.reset();
            closeStrayWindows();
            window = nullptr;
            form = nullptr;
            continue;
        }
        lastRefused = &t;
    }
    settle(lastRefused);
    if (window) closeStrayWindows();
    for (const auto& [way, fault] : found) {
        const auto known = KnownOtherCaseFaults().find({GetParam(), way});
        if (known == KnownOtherCaseFaults().end())
            ADD_FAILURE() << "    {{\"" << GetParam() << "\", \"" << way << "\"}, \"" << fault << "\"},";
    }
    for (const auto& [key, fault] : KnownOtherCaseFaults())
        if (key.first == GetParam() && !found.count(key.second))
            ADD_FAILURE() << GetParam() << " \"" << key.second << "\" passes now; delete its line";
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, OpenWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

}  // namespace
}  // namespace molvane
