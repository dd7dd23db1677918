// What a window shows is what its file holds, in every window the program registers
// that saves its case through a Save command of its own: the window's case saved
// through that command, or the window closed with AutoSave on, and the file then read
// in a fresh window (through that window's own Open, or by AutoLoad), shows in every
// input of the binding table what the first window showed: the same number, or not
// given where the input held a text that is no number; or the Save (the close) said
// why it wrote nothing. Where "12e" stands in an input, whatever its file holds, Save
// writes nothing and the close with AutoSave asks first.
//  - After each way the typing walk types a case (typing_ways_test.cpp: key by key,
//    pasted, in reverse order, on the number pad, over a first value, with a Backspace
//    in the middle), into a fresh window each time: saved, then closed.
//  - Over the typed case, each input of the binding table on show takes "12e", "12,5",
//    "1e400", "1e40", "-100" and "-5" in turn, typed key by key and pasted whole, and is
//    emptied, each left
//    with Enter as a user leaves a value before a click on Save: each saved; "12e"
//    typed key by key closed too, the window that read its last case going on with the
//    next texts.
//  - Then, view by view of the window's layoutViews(), each input of the binding table
//    that view brings on show and no input walked before showed (an input by its index
//    and its name: a grid's row on another page shows another wheel, so it is another
//    input) takes "12e", "-5" and is emptied, key by key, over the case typed with
//    that view shown: each saved and read in a fresh window brought to the same view
//    (the view shown before its Open; where the Open takes it back, the window paged on
//    with its "Next" command as a user pages, else the view shown again by its own
//    steps where they leave the case read as it was; a view whose steps type over the
//    case read is not compared), and the input typed over compared alone. These three texts alone, and no close, as the
//    texts that find what the other views hold: every text over every view's inputs costs the walk minutes.
//  - For the windows whose runs are given a file of their own (the simulation's engine
//    deck, the air brakes' finished segment), that file as well.
//  - Each input that takes a text (a text row, or one TextInputsNotYetRows names), in
//    the view where it first shows, takes "car.crs" and "A B" key by key, left with
//    Enter: it shows the words as typed and says nothing of them, and a fresh window
//    that reads the file Save wrote shows them (the typical case only).
// Each again over the window's second case (second_cases.h). A fresh window that reads
// the same bytes shows the same, so each content is read once.
//
// The walk reads the rows of the binding table, so an input bound later is walked with
// no change here. An input starts from the case as typed: the window of the input
// before where it shows that case again, else a fresh one with the case typed again,
// so one fault does not run on into the next steps.
//
// What fails today is listed in save_walk_known_faults.h; a listed line that passes
// fails the walk as well, so the list only shrinks. Behaviour by design the walk would
// flag stands in intended_behaviour.h.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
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
#include "core/typed_number.h"
#include "forms/bindings.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "intended_behaviour.h"
#include "registered_windows.h"
#include "save_walk_known_faults.h"
#include "second_cases.h"
#include "steering_inputs.h"
#include "support/checkout_paths.h"
#include "support/form_access.h"
#include "support/key_typing.h"
#include "trucks/air_brakes/air_brakes_window.h"

namespace molvane {
namespace {

using test::Quoted;
using test::SecondCase;
using test::TypedCase;

// The texts typed over each input, each key by key and pasted whole; the empty one is
// the input emptied (with Delete, so once).
const std::vector<QString>& Texts() {
    static const std::vector<QString> texts = {QStringLiteral("12e"),
                                               QStringLiteral("12,5"),
                                               QStringLiteral("1e400"),
                                               QStringLiteral("1e40"),
                                               QStringLiteral("-100"),
                                               QStringLiteral("-5"),
                                               QString()};
    return texts;
}
// The texts typed over the inputs that a window's other views bring on show.
const std::vector<QString>& ViewTexts() {
    static const std::vector<QString> texts = {QStringLiteral("12e"), QStringLiteral("-5"), QString()};
    return texts;
}
// The words typed into each input that takes a text: a file name, and words with a
// blank between.
const std::vector<QString>& Words() {
    static const std::vector<QString> words = {QStringLiteral("car.crs"), QStringLiteral("A B")};
    return words;
}
const QString WordsWay = QStringLiteral("words ");

// The inputs a window's design gives a text (a file name, a comment, a title, a name)
// whose row does not yet say it takes words (bindText): each is tried as a text row
// is. Once its row takes words its line goes, so the list only shrinks.
struct TextInputNotYetARow {
    const char* window;
    int index;
};
const std::vector<TextInputNotYetARow>& TextInputsNotYetRows() {
    static const std::vector<TextInputNotYetARow> inputs = {};
    return inputs;
}

const QString Pasted = QStringLiteral("pasted ");
const QString Emptied = QStringLiteral("emptied");
// The way a text is tried under, as the known faults name it.
QString WayOf(const QString& text) { return text.isEmpty() ? Emptied : text; }

// What the window saved shows of one input of its binding table.
struct ShownInput {
    QString name;
    QString caption;
    QString computed;       // the value the window computes with, as it shows it (null: none)
    bool noNumber = false;  // the input holds a text that is no number
    bool reason = false;    // the window says why it does not take the input's value
};
using ShownRows = std::map<int, ShownInput>;

// The window's own command whose button reads "Open … File" or "Save … File" (the
// case file's, not a table's ".CSV"), as a user finds it; null where there is none.
QAbstractButton* FileCommand(const Form& form, const QString& verb) {
    static const QRegularExpression csv(QStringLiteral(R"(\bCSV\b|Project)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QAbstractButton* found = nullptr;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        const QString text = b->text().simplified();
        if (!text.startsWith(verb + u' ', Qt::CaseInsensitive) || !text.endsWith(QLatin1String(" File")) ||
            text.contains(csv))
            continue;
        // Of two, the one that names the window's extension.
        if (!found || (!form.CaseExt.isEmpty() && text.contains(form.CaseExt, Qt::CaseInsensitive))) found = b;
    }
    return found;
}

// A window whose run is given a file of its own: the command that runs it, the file it
// is given and what the run needs that the case does not type.
struct RunFile {
    const char* window;
    const char* command;  // the button's text
    const char* file;     // in the program folder; empty: the file the run asks a name for
    const char* opens;    // a case of the checkout the window's Open reads first; empty: none
    TypedCase prepare;    // typed over the case first
};
const std::vector<RunFile>& RunFiles() {
    static const std::vector<RunFile> runs = {
        // The engine's deck, of a deck that runs.
        {"SI5", "smacMO Simulation", "INPUT.DAT", "src/smac/deck/tests/golden/project.si5", {}},
        // The finished segment of a stop run in segments, which needs a final speed.
        {"SCAM", "SegRun (Next)", "", "", {{6, QStringLiteral("30")}}},
    };
    return runs;
}

class SaveWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        test::CaseWalk::SetUp();
        paints = false;  // captions and files are compared, never pixels
        tag = QString::fromStdString(GetParam());
        module = currentModules()->byTag(tag);
    }

    // The rows of the binding table on show, as the window shows them; the inputs that
    // steer the window rather than hold its case are passed over.
    ShownRows shownRows() const {
        ShownRows out;
        for (const auto& [i, caption] : inputsOnShow()) {
            if (!form->bindings().inputField(i) || test::SteersTheWindow(tag, i)) continue;
            out[i] = {form->bindings().inputName(i), caption, test::ComputedWithText(*form, i),
                      form->bindings().holdsTextThatIsNoNumber(i), !form->bindings().reasonOnShow(i).isEmpty()};
        }
        return out;
    }

    // What a window that read a case shows in each of its inputs.
    using Captions = std::map<int, QString>;

    // What `reopened` shows other than `shown`, each fault named after `route`. An input
    // the window saved shows as it was, or as the value it computes with where it shows
    // a number; one that held a text that is no number, or whose value the window said
    // it does not take, shows it not given (no number) or the value computed with.
    static QStringList differences(const Captions& reopened, const ShownRows& shown, const QString& route) {
        QStringList out;
        for (const auto& [i, was] : shown) {
            const auto at = reopened.find(i);
            if (at == reopened.end()) {
                out << QStringLiteral("%1 %2 %3: no such input").arg(route).arg(i).arg(Quoted(was.name));
                continue;
            }
            const QString& now = at->second;
            // The value computed with stands for a number shown (one cut to its decimals,
            // one held to a limit with the reason), never for an input shown empty.
            const bool computed = !was.computed.isNull() && test::ShowTheSameValue(now, was.computed);
            bool same = test::ShowTheSameValue(now, was.caption) ||
                        (computed && ReadCompleteNumber(was.caption.trimmed()).isNumber());
            if (!same && (was.noNumber || was.reason)) {
                same = computed || !ReadCompleteNumber(now.trimmed()).isNumber();
            }
            if (!same)
                out << QStringLiteral("%1 %2 %3: %4 where the window saved showed %5%6")
                           .arg(route)
                           .arg(i)
                           .arg(Quoted(was.name), Quoted(now), Quoted(was.caption),
                                was.noNumber ? QStringLiteral(" (no number)") : QString());
        }
        return out;
    }

    // What the window open shows in each of its inputs.
    Captions captionsNow() const {
        Captions out;
        for (int i : form->Label.indices())
            if (const ValueLabel* l = form->Label(i)) out[i] = l->caption();
        return out;
    }

    // Whether the window open shows in each input the value `base` shows there.
    bool showsCase(const Captions& base) const {
        const Captions now = captionsNow();
        return std::all_of(base.begin(), base.end(), [&](const auto& b) {
            const auto at = now.find(b.first);
            return at != now.end() && test::ShowTheSameValue(at->second, b.second);
        });
    }

    // A fresh window as the menu opens it, in the view that shows its inputs: it reads
    // its last case when `autoLoad` says so, else nothing.
    bool openFresh(bool autoLoad) {
        handoverFlags().AutoLoadOn = autoLoad;
        const bool made = openUntyped(*module);
        handoverFlags().AutoLoadOn = false;
        if (made) writeTheSameFillers();
        return made;
    }

    // The air-brake file holds fillers its reader skips, each the next value of a
    // random generator, so two saves of one case differ; with a fixed filler one case
    // saves the same bytes each time, as every other window's does, and each content
    // is read once.
    void writeTheSameFillers() {
        if (auto* brakes = qobject_cast<abk::frmScam5*>(form)) brakes->Filler = [] { return 0.5; };
    }

    // A fresh window with the case typed into it key by key.
    bool openTyped(const TypedCase& typed) {
        if (!openFresh(false)) return false;
        for (const auto& [i, text] : typed) {
            answers->sinceReset = 0;
            test::TypeOver(*form, i, text);
            if (!window) return false;
        }
        return true;
    }

    void closeWindow() {
        if (window) window->close();
        if (window) delete window.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form = nullptr;
    }

    static QByteArray bytesOf(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What the user reads of the window's own messages and the questions asked, to tell
    // whether a command said something.
    QString saidNow() const {
        QString said = QString::number(answers->shown.size());
        if (form)
            for (const QLabel* l : form->bindings().messageLabels()) said += u'|' + l->text();
        return said;
    }

    // What a fresh window shows once its own Open has read a file holding `bytes`; null
    // when no window could read it. A window reading the same bytes shows the same, so
    // each content is read once. The window open stays as it is.
    //
    // With `view` (an index of the window's layoutViews()), the fresh window is brought
    // to that view before its Open, as a user on that view opens the file; where the
    // Open takes it out of the view (the inputs of `inView` no longer show under their
    // names), it is paged on with its "Next" command; where that does not bring the
    // view back, the view is shown again by its own steps, and read where those steps
    // leave the case read as it was (the window saves the same bytes before and after
    // them; later reads in that view show it after the Open alone); else nothing is
    // read (null, and no fault).
    std::optional<Captions> readBack(const QByteArray& bytes, QStringList& faults, int view = -1,
                                     const ShownRows* inView = nullptr) {
        const auto key = std::make_pair(view, bytes);
        if (const auto known = readBack_.find(key); known != readBack_.end()) return known->second;
        if (unread_.count(key)) return std::nullopt;
        const QString file = path(QStringLiteral("read.") + module->extensions.value(0, QStringLiteral("case")));
        {
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
                faults << QStringLiteral("the file could not be copied to be read");
                return std::nullopt;
            }
        }
        const QPointer<QWidget> saver = window;
        Form* const saverForm = form;
        std::optional<Captions> out;
        // A window of its own beside the one saved, which stays as it is.
        handoverFlags().AutoLoadOn = false;
        window = make(*module);
        form = qobject_cast<Form*>(window.data());
        if (form) {
            writeTheSameFillers();
            showInputs();
            // A view the walk has seen the Open leave, and no page bring back, is shown
            // by its own steps after the Open alone: an Open that replaces the case and
            // leaves the view shows nothing of what was on show before it, and showing
            // a large view twice for each of its cells (the wheel table's hundreds)
            // would double the walk's time.
            const bool shownAfter = view >= 0 && inView && viewsShownAfterTheOpen_.count(view);
            if (view >= 0 && !shownAfter) showView(view);
            files->answers = {file};
            answers->sinceReset = 0;
            if (QAbstractButton* open = FileCommand(*form, QStringLiteral("Open")))
                open->click();
            else
                faults << QStringLiteral("no Open command");
            files->answers.clear();
            bool shown = window && (view < 0 || !inView || (!shownAfter && (showsInputs(*inView) || pageTo(*inView))));
            if (window && !shown) {
                viewsShownAfterTheOpen_.insert(view);
                shown = showAgain(view, *inView);
            }
            if (shown) out = captionsNow();
        } else {
            faults << QStringLiteral("no window to open the file in");
        }
        closeWindow();
        window = saver;
        form = saver ? saverForm : nullptr;
        if (out)
            readBack_[key] = *out;
        else
            unread_.insert(key);
        return out;
    }

    // Shows view `view` again by its own steps in the window open, which read a case:
    // whether each input of `rows` shows under its name after them, and the steps left
    // the case read as it was (the window saves the same bytes before and after them;
    // steps that type over the case, or a file that differs at each write, read none).
    bool showAgain(int view, const ShownRows& rows) {
        // Both under one name: a file may name itself.
        QStringList ignored;
        const QString file = path(QStringLiteral("view.") + module->extensions.value(0));
        const QByteArray read = saveThroughCommand(ignored, file);
        if (read.isNull() || !showView(view)) return false;
        const QByteArray shown = saveThroughCommand(ignored, file);
        QFile::remove(file);
        return window && read == shown && showsInputs(rows);
    }

    // The window on show saved through its Save command under `file`: the bytes written
    // (null where it wrote nothing); `faults` takes a Save that wrote nothing and said
    // nothing.
    QByteArray saveThroughCommand(QStringList& faults, const QString& file) {
        QAbstractButton* save = FileCommand(*form, QStringLiteral("Save"));
        if (!save) {
            faults << QStringLiteral("no Save command");
            return {};
        }
        QFile::remove(file);
        const QString before = saidNow();
        files->answers = {file};
        answers->sinceReset = 0;
        save->click();
        files->answers.clear();
        if (!window) {
            faults << QStringLiteral("the window closed at Save");
            return {};
        }
        if (!QFileInfo(file).isFile()) {
            if (saidNow() == before) faults << QStringLiteral("Save wrote nothing and said nothing");
            return {};
        }
        QByteArray bytes = bytesOf(file);
        if (bytes.isNull()) bytes = QByteArray("");  // an empty file is a file written
        return bytes;
    }

    // What a fresh window shows, once it has read `bytes`, other than `shown` (see
    // differences).
    QStringList readAndCompare(const QByteArray& bytes, const ShownRows& shown, int view = -1) {
        QStringList faults;
        if (const std::optional<Captions> read = readBack(bytes, faults, view, &shown))
            faults << differences(*read, shown, QStringLiteral("saved"));
        return faults;
    }

    // The window on show saved through its Save command, the file read by a fresh
    // window's Open and compared with the window, which stays open. What went wrong,
    // else nothing.
    // With `view`, the fresh window is brought to that view of the window's (readBack).
    // With `only`, that input alone is compared. With `refusing`, an input that holds a
    // text that is no number: Save must write nothing.
    QStringList saveAndReopen(int view = -1, int only = -1, int refusing = -1) {
        ShownRows shown = shownRows();
        if (only >= 0) std::erase_if(shown, [&](const auto& r) { return r.first != only; });
        QStringList faults;
        const QByteArray bytes = saveThroughCommand(faults, savedFile());
        if (refusing >= 0 && !bytes.isNull())
            faults << QStringLiteral("Save wrote the file while %1 holds %2, no number")
                          .arg(Quoted(form->bindings().inputName(refusing)), Quoted(form->Label(refusing)->caption()));
        if (!bytes.isNull()) faults << readAndCompare(bytes, shown, view);
        return faults;
    }

    // Shows view `view` of the window open (an index of its layoutViews()); false where
    // the window has no such view or closed.
    bool showView(int view) {
        const std::vector<FormView> views = form->layoutViews();
        if (view < 0 || size_t(view) >= views.size()) return false;
        answers->sinceReset = 0;
        views[size_t(view)].show();
        QApplication::processEvents();
        return bool(window);
    }

    // Pages on through the window open as a user does, with its "Next" command on show
    // (a page turned changes no value of the case), until each input of `rows` shows
    // under its name; false where the pages end first.
    bool pageTo(const ShownRows& rows) {
        for (int turned = 0; turned < 20 && window; ++turned) {
            QAbstractButton* next = nullptr;
            for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(form) && b->isEnabled() && b->text().startsWith(QLatin1String("Next"))) next = b;
            if (!next) return false;
            answers->sinceReset = 0;
            next->click();
            if (window && showsInputs(rows)) return true;
        }
        return false;
    }

    // Whether each input of `rows` is on show in the window open under its name.
    bool showsInputs(const ShownRows& rows) const {
        return std::all_of(rows.begin(), rows.end(), [&](const auto& r) {
            const ValueLabel* l = form->Label(r.first);
            return l && l->isVisibleTo(form) && form->bindings().inputName(r.first) == r.second.name;
        });
    }

    // The window on show closed with AutoSave on, and its last case read by a fresh
    // window's AutoLoad: what that window shows other than the one closed, where the
    // last case holds other bytes than the file Save wrote last (the same bytes show
    // the same). The window that read the last case stays open; none where nothing
    // could be read. With `refusing`, an input that holds a text that is no number:
    // the close must ask first (and Yes, the default, goes back to the input). What
    // went wrong, else nothing.
    QStringList closeAndAutoLoad(int refusing = -1) {
        QStringList faults;
        const ShownRows shown = shownRows();
        const QString refused = refusing >= 0 ? QStringLiteral("%1 holds %2, no number")
                                                    .arg(Quoted(form->bindings().inputName(refusing)),
                                                         Quoted(form->Label(refusing)->caption()))
                                              : QString();
        QStringList lasts;
        for (const QString& name : form->lastCaseNames()) {
            lasts << CaseFilePath(name);
            QFile::remove(lasts.back());
        }
        const qsizetype said = qsizetype(answers->shown.size());
        handoverFlags().AutoSaveOn = true;
        answers->sinceReset = 0;
        if (window) window->close();
        handoverFlags().AutoSaveOn = false;
        if (window && window->isVisible()) {
            // The close was refused: it says why, and the window holds its case.
            if (qsizetype(answers->shown.size()) == said) faults << QStringLiteral("the close stopped without a word");
            closeWindow();
            return faults;
        }
        closeWindow();
        // A window that keeps no last case has nothing to ask.
        if (!refused.isEmpty() && !lasts.isEmpty())
            faults << QStringLiteral("the close with AutoSave asked nothing while %1").arg(refused);
        const bool autoSaved =
            std::any_of(lasts.begin(), lasts.end(), [](const QString& l) { return QFileInfo(l).isFile(); });
        if (!autoSaved) {
            if (!lasts.isEmpty() && qsizetype(answers->shown.size()) == said)
                faults << QStringLiteral("the close with AutoSave wrote nothing and said nothing");
            return faults;
        }
        if (!openFresh(true)) return faults << QStringLiteral("no window to read the last case");
        const bool sameAsSaved =
            lasts.size() == 1 && QFileInfo(savedFile()).isFile() && bytesOf(lasts.front()) == bytesOf(savedFile());
        if (!sameAsSaved) faults << differences(captionsNow(), shown, QStringLiteral("autosaved"));
        return faults;
    }

    // The file the window's Save is given.
    QString savedFile() const {
        return path(QStringLiteral("walk.") + module->extensions.value(0, QStringLiteral("case")));
    }

    // The file the window's run is given, where it has one, opened in a fresh window
    // and compared with what the window showed; the window then closes. What went
    // wrong, else nothing.
    QStringList runAndReopen(const RunFile& run) {
        if (*run.opens) {
            const QString copy = path(QFileInfo(QLatin1String(run.opens)).fileName());
            QFile::remove(copy);
            if (!QFile::copy(test::SourcePath(QLatin1String(run.opens)), copy))
                return {QStringLiteral("%1 could not be copied").arg(QLatin1String(run.opens))};
            files->answers = {copy};
            answers->sinceReset = 0;
            if (QAbstractButton* open = FileCommand(*form, QStringLiteral("Open"))) open->click();
            files->answers.clear();
        }
        for (const auto& [i, text] : run.prepare)
            if (window) test::TypeOver(*form, i, text);
        if (!window) return {QStringLiteral("the window closed")};
        const ShownRows shown = shownRows();
        QAbstractButton* command = nullptr;
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String(run.command) && b->isEnabled()) command = b;
        if (!command) return {};
        const QString file = QLatin1String(run.file).isEmpty()
                                 ? path(QStringLiteral("run.") + module->extensions.value(0))
                                 : QDir(folder()).filePath(QLatin1String(run.file));
        QFile::remove(file);
        files->answers = {file};
        answers->sinceReset = 0;
        command->click();
        files->answers.clear();
        closeWindow();
        // A run that did not start (it said why) is given no file.
        if (!QFileInfo(file).isFile()) return {};
        if (!openFresh(false)) return {QStringLiteral("no window to open the run's file in")};
        QStringList faults;
        if (!form->loadCase(file)) faults << QStringLiteral("the run's file could not be read again");
        QApplication::processEvents();
        faults << differences(captionsNow(), shown, QStringLiteral("given to the run"));
        closeWindow();
        return faults;
    }

    // The case typed each way of the typing walk, into a fresh window each time, saved,
    // closed and reopened: what each shows other than what it was saved with, under
    // the way's name after `prefix`.
    void walkWays(const TypedCase& typed, const QString& prefix, std::map<QString, QStringList>& faults) {
        std::vector<QString> ways = {test::KeyByKey};
        ways.insert(ways.end(), test::OtherWays().begin(), test::OtherWays().end());
        for (const QString& way : ways) {
            if (!openFresh(false)) return;
            if (way == test::OnThePad && !form->hasNumberPad()) continue;
            QStringList& list = faults[prefix + way];
            list = typeCaseWay(way, typed);
            if (list.isEmpty()) list << saveAndReopen();
            if (form) list << closeAndAutoLoad();
            closeWindow();
        }
    }

    // Each text typed over each input of the binding table on show, over the case
    // `typed`: saved through Save and read again, each fault under the text's name (and
    // "pasted ") after `prefix`; "12e" typed key by key is closed with AutoSave and read
    // again by AutoLoad too, the window reading it going on with the next texts. The
    // inputs are those on show once the case is typed; then, view by view of the
    // window's, the inputs a view brings on show that none walked before showed (an
    // input by its index and its name: a grid's row that shows another wheel on another
    // page is another input), over the case typed with that view shown, each fault
    // after the view's name.
    void walkTexts(const TypedCase& typed, const QString& prefix, std::map<QString, QStringList>& faults) {
        for (const QString& text : Texts()) {
            faults[prefix + WayOf(text)];
            if (!text.isEmpty()) faults[prefix + Pasted + text];
        }
        if (!openTyped(typed)) return;
        std::set<std::pair<int, QString>> walked;
        const std::vector<int> first = rowsNotWalked(walked);
        const size_t views = form->layoutViews().size();
        walkInputs(typed, -1, first, Texts(), prefix, QString(), faults);
        for (size_t view = 0; view < views; ++view) {
            if (!form && !openTyped(typed)) return;
            const QString name = form->layoutViews()[view].name;
            if (!showView(int(view))) {
                closeWindow();
                continue;
            }
            const std::vector<int> rows = rowsNotWalked(walked);
            if (!rows.empty())
                walkInputs(typed, int(view), rows, ViewTexts(), prefix, name + QStringLiteral(": "), faults);
            closeWindow();
        }
        closeWindow();
    }

    // The inputs of the binding table on show that `walked` does not hold, now added to
    // it.
    std::vector<int> rowsNotWalked(std::set<std::pair<int, QString>>& walked) const {
        std::vector<int> rows;
        for (const auto& [i, caption] : inputsOnShow())
            if (form->bindings().inputField(i) && walked.emplace(i, form->bindings().inputName(i)).second)
                rows.push_back(i);
        return rows;
    }

    // The window open with the case typed, in view `view` (none: as it opens).
    bool openInView(const TypedCase& typed, int view) { return openTyped(typed) && (view < 0 || showView(view)); }

    // Each of `texts` typed over each of `rows` in the window open, as walkTexts says;
    // the window open shows the case typed in view `view` (none: as it opens), and each
    // input starts from it. Each fault under the way's name after `prefix`, led by
    // `lead`.
    void walkInputs(const TypedCase& typed, int view, const std::vector<int>& rows, const std::vector<QString>& texts,
                    const QString& prefix, const QString& lead, std::map<QString, QStringList>& faults) {
        std::map<int, QString> back;
        for (int i : rows) back[i] = form->Label(i)->caption();
        for (const auto& [i, text] : typed)
            if (back.count(i)) back[i] = text;
        const Captions base = captionsNow();
        const auto editable = [&](int input) {
            form->Label_Click(input);
            return form->editLabelIndex() == input && form->Label(input)->isVisibleTo(form);
        };
        for (int input : rows) {
            // Each input starts from the case as typed: the window of the input before
            // where it shows that case again, else a fresh one.
            if (!form || !showsCase(base)) {
                closeWindow();
                if (!openInView(typed, view)) return;
            }
            // An input the case hid or took from editing is left alone.
            if (!editable(input)) continue;
            for (const QString& text : texts)
                for (const bool pasted : {false, true}) {
                    // The inputs of other views take each text key by key only.
                    if (pasted && (text.isEmpty() || view >= 0)) continue;
                    if (!form && !openInView(typed, view)) return;
                    if (!editable(input)) continue;
                    typeOverAndEnter(input, back[input]);
                    if (pasted)
                        test::TypeOver(*form, input, text, 0);
                    else
                        typeOver(input, text);
                    if (window && form->editLabelIndex() == input && form->TextS)
                        test::PressKey(form->TextS, Qt::Key_Return);
                    QStringList& list = faults[prefix + (pasted ? Pasted : QString()) + WayOf(text)];
                    if (!window) {
                        list << QStringLiteral("%1%2: the window closed").arg(lead).arg(input);
                        return;
                    }
                    // A text that holds no number has no place in a file, whatever the
                    // file holds for the input (but where it keeps the text as typed, or
                    // nothing of the input): Save refuses, and the close asks.
                    const bool refuses = text == Texts().front() && !test::SavesWithTextIn(*form, input) &&
                                         (form->bindings().holdsTextThatIsNoNumber(input) ||
                                          form->Label(input)->caption().trimmed() == text);
                    // In another view, the input typed over is compared alone: the other
                    // inputs of a view are menus' settings the case file may not keep.
                    QStringList found = saveAndReopen(view, view < 0 ? -1 : input, refuses ? input : -1);
                    // The close with AutoSave is walked in the view the window opens in.
                    if (view < 0 && !pasted && text == Texts().front()) {
                        const QStringList closed = closeAndAutoLoad(refuses ? input : -1);
                        found << closed;
                        // A case read back otherwise is no case to go on from.
                        if (!closed.isEmpty()) closeWindow();
                    }
                    for (const QString& f : found) list << QStringLiteral("%1%2: %3").arg(lead).arg(input).arg(f);
                }
            if (form && editable(input)) typeOverAndEnter(input, back[input]);
        }
        closeWindow();
    }

    // The run's file after the case typed, where the window's run is given one.
    void walkRun(const TypedCase& typed, const QString& prefix, std::map<QString, QStringList>& faults) {
        for (const RunFile& run : RunFiles()) {
            if (tag != QLatin1String(run.window)) continue;
            QStringList& list = faults[prefix + QStringLiteral("run")];
            if (!openTyped(typed)) return;
            list = runAndReopen(run);
        }
    }

    // The walk over one case.
    void walkCase(const TypedCase& typed, const QString& prefix) {
        std::map<QString, QStringList> faults;
        walkWays(typed, prefix, faults);
        walkTexts(typed, prefix, faults);
        walkRun(typed, prefix, faults);
        compareWithKnown(faults);
    }

    // Faults found against the known ones, for each way tried (every way a test tries
    // has its list, empty when it passed): each list names only what changed.
    void compareWithKnown(const std::map<QString, QStringList>& faults) const {
        QStringList found, fixed;
        for (const auto& [way, all] : faults) {
            // Behaviour by design, as intended_behaviour.h quotes it, is no fault.
            QStringList list;
            for (const QString& f : all)
                if (!test::IntendedFinding("save walk", GetParam(), way.toStdString(), QString(f).replace(u'"', u'\'')))
                    list << f;
            const bool isKnown = std::any_of(
                KnownSaveWalkFaults().begin(), KnownSaveWalkFaults().end(),
                [&](const auto& k) { return tag == QLatin1String(k.window) && way == QLatin1String(k.way); });
            if (!list.isEmpty() && !isKnown)
                found << QStringLiteral("{\"%1\", \"%2\", \"%3\"},")
                             .arg(tag, way, list.join(QStringLiteral("; ")).replace(u'"', u'\''));
            if (list.isEmpty() && isKnown) fixed << QStringLiteral("{\"%1\", \"%2\", ...}").arg(tag, way);
        }
        EXPECT_TRUE(found.isEmpty()) << GetParam() << ": " << found.size()
                                     << " ways fail that save_walk_known_faults.h does not list:\n"
                                     << found.join(u'\n').toStdString();
        EXPECT_TRUE(fixed.isEmpty()) << GetParam() << ": " << fixed.size()
                                     << " ways listed in save_walk_known_faults.h pass now; delete their lines:\n"
                                     << fixed.join(u'\n').toStdString();
    }

    // Whether input `i` of the window open takes a text: its row says so, or its design
    // gives it one (TextInputsNotYetRows).
    bool takesText(int i) const {
        return form->bindings().takesWords(i) ||
               std::any_of(
                   TextInputsNotYetRows().begin(), TextInputsNotYetRows().end(),
                   [&](const TextInputNotYetARow& t) { return tag == QLatin1String(t.window) && t.index == i; });
    }

    // Each word of Words() typed key by key into each input that takes a text, in the
    // view where it first shows (none: as the window opens, then each view of its
    // layoutViews()), over the case `typed`, and left with Enter: the input shows the
    // words, says nothing of them, and Save writes a file that a fresh window brought to
    // that view shows them in. Each fault under "words " and the text.
    void walkWords(const TypedCase& typed, std::map<QString, QStringList>& faults) {
        for (const QString& words : Words()) faults[WordsWay + words];
        if (!openTyped(typed)) return;
        // A window without an input that takes a text has nothing to walk.
        const std::vector<int> indices = form->Label.indices();
        if (std::none_of(indices.begin(), indices.end(), [&](int i) { return takesText(i); })) return closeWindow();
        const size_t views = form->layoutViews().size();
        std::set<int> walked;
        for (int view = -1; view < int(views); ++view) {
            if (!form && !openTyped(typed)) return;
            if (view >= 0 && !showView(view)) {
                closeWindow();
                continue;
            }
            const QString lead = view < 0 ? QString() : form->layoutViews()[size_t(view)].name + QStringLiteral(": ");
            std::vector<int> inputs;
            for (int i : form->Label.indices())
                if (const ValueLabel* l = form->Label(i);
                    l && l->isVisibleTo(form) && l->isEnabled() && takesText(i) && walked.insert(i).second)
                    inputs.push_back(i);
            for (int input : inputs)
                for (const QString& words : Words()) {
                    if (!form && !openInView(typed, view)) return;
                    for (const QString& f : wordsThroughSave(input, words, view))
                        faults[WordsWay + words] << QStringLiteral("%1%2: %3").arg(lead).arg(input).arg(f);
                }
            closeWindow();
        }
    }

    // `words` typed into input `input` of the window open, in view `view`, saved and
    // read again: what went wrong, else nothing.
    QStringList wordsThroughSave(int input, const QString& words, int view) {
        const QString name = Quoted(form->bindings().inputName(input));
        form->Label_Click(input);
        if (form->editLabelIndex() != input) return {QStringLiteral("a click on %1 edits another input").arg(name)};
        typeOverAndEnter(input, words);
        if (!window) return {QStringLiteral("the window closed")};
        QStringList faults;
        const QString shown = form->Label(input)->caption();
        if (shown != words) faults << QStringLiteral("%1 shows %2").arg(name, Quoted(shown));
        if (const QString said = form->bindings().inputNote(input); !said.isEmpty())
            faults << QStringLiteral("%1 says %2").arg(name, Quoted(said));
        const QByteArray bytes = saveThroughCommand(faults, savedFile());
        if (bytes.isNull()) return faults;
        ShownRows rows;
        rows[input] = {form->bindings().inputName(input), shown, {}, false, false};
        if (const std::optional<Captions> read = readBack(bytes, faults, view, &rows)) {
            const auto at = read->find(input);
            const QString again = at == read->end() ? QString() : at->second;
            if (again != words)
                faults << QStringLiteral("saved %1: %2 where the window saved showed %3")
                              .arg(name, Quoted(again), Quoted(words));
        }
        return faults;
    }

    // Whether the window saves its case through a Save command of its own.
    bool savesItsCase() {
        if (!openFresh(false)) return false;
        const bool saves = FileCommand(*form, QStringLiteral("Save")) && FileCommand(*form, QStringLiteral("Open"));
        closeWindow();
        return saves;
    }

    QString tag;
    const ModuleInfo* module = nullptr;
    // What a fresh window showed of each content read, in each view.
    std::map<std::pair<int, QByteArray>, Captions> readBack_;
    std::set<std::pair<int, QByteArray>> unread_;  // the same, where the window could not show it
    std::set<int> viewsShownAfterTheOpen_;         // see readBack
};

TEST_P(SaveWalk, WhatTheWindowShowsIsWhatItsFileHolds) {
    ASSERT_NE(module, nullptr);
    if (!savesItsCase()) GTEST_SKIP() << GetParam() << " saves no case through a command of its own";
    ASSERT_TRUE(open(*module)) << GetParam() << " is no form: list it with the windows left out";
    const TypedCase typed = walkedCase();
    ASSERT_FALSE(typed.empty()) << GetParam() << ": no case typed";
    closeWindow();
    walkCase(typed, QString());
}

TEST_P(SaveWalk, TheSecondCaseIsWhatItsFileHolds) {
    ASSERT_NE(module, nullptr);
    if (!savesItsCase()) GTEST_SKIP() << GetParam() << " saves no case through a command of its own";
    const auto second = test::SecondInputs().find(tag);
    ASSERT_NE(second, test::SecondInputs().end()) << GetParam() << ": no second case in second_cases.h";
    walkCase(second->second, SecondCase);
}

// Words typed into an input that takes a text stand as typed, say nothing and come back
// through Save in a fresh window.
TEST_P(SaveWalk, ATextInputKeepsItsWordsThroughSave) {
    ASSERT_NE(module, nullptr);
    if (!savesItsCase()) GTEST_SKIP() << GetParam() << " saves no case through a command of its own";
    ASSERT_TRUE(open(*module)) << GetParam() << " is no form: list it with the windows left out";
    const TypedCase typed = walkedCase();
    // A listed input whose row takes words now is walked as a text row: its line goes.
    for (const TextInputNotYetARow& t : TextInputsNotYetRows()) {
        if (tag != QLatin1String(t.window)) continue;
        EXPECT_FALSE(form->bindings().takesWords(t.index))
            << t.window << " " << t.index << " is a text row now: delete its line from TextInputsNotYetRows";
    }
    closeWindow();
    std::map<QString, QStringList> faults;
    walkWords(typed, faults);
    compareWithKnown(faults);
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, SaveWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

// Every known fault names a window the walk walks and a way it tries.
TEST(SaveWalkKnownFaults, NameWalkedWindowsAndWays) {
    const std::vector<std::string> walked = test::WalkedWindowTags();
    for (const KnownSaveWalkFault& k : KnownSaveWalkFaults()) {
        EXPECT_NE(std::find(walked.begin(), walked.end(), k.window), walked.end())
            << k.window << ": no such window is walked";
        QString way = QString::fromLatin1(k.way);
        if (way.startsWith(SecondCase)) way = way.mid(SecondCase.size());
        const QString text = way.startsWith(Pasted) ? way.mid(Pasted.size()) : way;
        const bool tried =
            way == test::KeyByKey || way == QLatin1String("run") ||
            std::any_of(Words().begin(), Words().end(), [&](const QString& w) { return way == WordsWay + w; }) ||
            std::find(test::OtherWays().begin(), test::OtherWays().end(), way) != test::OtherWays().end() ||
            std::any_of(Texts().begin(), Texts().end(), [&](const QString& t) { return WayOf(t) == text; });
        EXPECT_TRUE(tried) << k.window << " \"" << k.way << "\": no such way is tried";
    }
}

}  // namespace
}  // namespace molvane
