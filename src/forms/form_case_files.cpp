// The window's case files: opening one (the last case, a handed case, a file the user
// chooses), saving one, and the last case kept when a file cannot be read or the
// case on show cannot be saved.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/caption.h"
#include "core/case_file.h"
#include "core/case_opening.h"
#include "core/case_owners.h"
#include "core/compute_flags.h"
#include "core/file_io.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/joined_words.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/typed_number.h"
#include "forms/form.h"
#include "forms/open_save_dialog.h"
#include "forms/runs_hold.h"
#include "forms/value_label.h"

namespace molvane {

void Form::setOpening(const CaseOpening& opening) { *opening_ = opening; }

const QString& Form::openingCase() const { return opening_->fileName; }

void Form::setCaptionFileName(const QString& path) {
    caseFileName_ = path;
    setCaption(SetCaptionFileName(caption(), path));
}

void Form::caseLoaded() {
    const std::vector<int> group = inputGroup(-1);
    if (!group.empty()) Label_Click(group.front());
}

namespace {

QString SameFileKey(const QString& name);

// Those of the layouts `exts` that read the file (a reader at its start) wholly as their
// case, not as a shorter form of it.
QStringList WholeCasesOf(const CaseReader& file, const QStringList& exts) {
    QStringList whole;
    for (const QString& ext : exts) {
        const CaseFit fit = FitOfCase(ext, file);
        if (fit.checked && fit.kind == CaseFit::Whole && !fit.shortened && fit.valuesTaken > 1) whole << ext;
    }
    return whole;
}

// The window a case file is of, in plain words: "the SMAC window" (its title as the
// registry knows it), not the words of its file dialog ("smacMO  File").
QString CaseWindowWords(const QString& ext, const QString& dialogTitle) {
    const ModuleInfo* m = currentModules() && !ext.isEmpty() ? currentModules()->byExtension(ext) : nullptr;
    QString title = (m ? m->title : dialogTitle).simplified();
    // The dialog's words up to "File" ("CRUSH File [Selected Vehicle Only]").
    if (const qsizetype file = title.indexOf(QLatin1String(" File")); !m && file > 0) title.truncate(file);
    return title.isEmpty() ? QStringLiteral("this window") : QStringLiteral("the %1 window").arg(title);
}

// What an Open says of a file the layout's reading does not take wholly as its case:
// why, and whose marker its first value is where another layout declares it.
QString NotWholeCase(const QString& name, const CaseFit& fit, const QStringList& markerOwners,
                     const QString& thisWindow) {
    const QString file = QFileInfo(name).fileName();
    QString why;
    switch (fit.kind) {
        case CaseFit::EndsEarly:
            why = QStringLiteral("\"%1\" ends before a case of %2 does, and was not opened.").arg(file, thisWindow);
            break;
        case CaseFit::HoldsMore:
            why = QStringLiteral("\"%1\" holds more than a case of %2, and was not opened.").arg(file, thisWindow);
            break;
        case CaseFit::Unreadable:
            why = QStringLiteral(
                      "\"%1\" holds a value where a case of %2 holds none of its kind (a text where a "
                      "number stands), and was not opened.")
                      .arg(file, thisWindow);
            break;
        case CaseFit::NotItsCase:
        case CaseFit::Whole:
            why =
                QStringLiteral("\"%1\" %2: it is no case of %3 and was not opened.").arg(file, fit.reason, thisWindow);
            break;
    }
    if (markerOwners.isEmpty()) return why;
    return why + QStringLiteral(
                     "\r\rIts first value is the marker of a case of %1: Files > Open opens a case in "
                     "its own window.")
                     .arg(CaseOwnersInWords(markerOwners));
}

}  // namespace

struct Form::CaseFileCheck {
    bool notCase = false, heldNothing = false;
    std::optional<double> unmarked;  // a first value no layout takes, this one's declared
    QStringList otherWindows, markerOwners;
    bool sharedMarker = false;  // otherWindows write the marker this layout writes too
    CaseFit fit;
    bool takesFile() const;
};

QStringList Form::windowsWhoseCaseThisIs(CaseReader probe, const QString& ext) const {
    const CaseReader file = probe;
    double marker = 0;
    if (ext.isEmpty() || !probe.read(marker)) return {};
    if (marker == DefaultFormatMarker) return wholeCasesOfTheSharedMarker(file, ext);
    const QStringList others = LayoutsWriting(marker, ext);
    if (others.isEmpty()) return {};
    // A layout that declares nothing writes the marker that tells nothing, and takes no
    // value another layout declares as its own.
    if (!DeclaredLayoutTakes(ext, marker).value_or(false)) return others;
    // One that takes it too (an older form, a value the first place carries, a marker
    // two layouts write) still leaves the file to a layout whose marker it carries and
    // that reads it whole, where this one does not write that marker or reads the file
    // only as a shorter form of its own: it is that layout's case, never this one's
    // values in this one's order. A shorter form gives way to a whole case, and two
    // shorter forms to the layout whose marker the file carries.
    const CaseFit mine = FitOfCase(ext, file);
    const bool mineShort = mine.kind != CaseFit::Whole || mine.shortened;
    if (LayoutsWriting(marker, QString()).contains(ext, Qt::CaseInsensitive) && !mineShort) return {};
    // A layout that reads every marker as an older form of its own tells its cases by its
    // reading: what it reads wholly is its own.
    if (!mineShort && LayoutReadsEveryMarker(ext)) return {};
    QStringList whole;
    for (const QString& other : others) {
        const CaseFit fit = FitOfCase(other, file);
        if (fit.checked && fit.kind == CaseFit::Whole && fit.valuesTaken > 1 && (!fit.shortened || mineShort))
            whole << other;
    }
    return whole;
}

QStringList Form::wholeCasesOfTheSharedMarker(const CaseReader& file, const QString& ext) const {
    // The marker most layouts write tells nothing, and a file handed over by the program
    // may be a shorter form of this layout's case that some other layout happens to read
    // whole: it arrives. A file the user names is another window's case where this layout
    // does not read it wholly and another reads it so.
    if (handedByProgram_) return {};
    // A layout that takes no such first value reads none of these files as its own.
    if (DeclaredLayoutTakes(ext, DefaultFormatMarker) != false) {
        const CaseFit mine = FitOfCase(ext, file);
        if (!mine.checked || (mine.kind == CaseFit::Whole && !mine.shortened)) return {};
    }
    return WholeCasesOf(file, LayoutsTakingTheDefaultMarker(ext));
}

QString Form::windowsWhoseWholeCaseIs(const QString& name) const {
    QStringList whole;
    LoadCaseFile(CaseFilePath(name), [&](CaseReader& r) {
        CaseReader probe = r;
        double marker = 0;
        if (!probe.read(marker)) return;
        whole = WholeCasesOf(r, marker == DefaultFormatMarker ? LayoutsTakingTheDefaultMarker(QString())
                                                              : LayoutsWriting(marker, QString()));
    });
    return whole.isEmpty() ? QString() : CaseOwnersInWords(whole);
}

Form::CaseFileCheck Form::checkCaseFile(CaseReader r, const QString& ext) const {
    CaseFileCheck c;
    // A case file begins with its format number. A file without one (a text, a picture,
    // another program's file) is no case of this window: the case on show stays as it
    // is.
    // A case another window's marker says is its own is read by that window, not as
    // this one's values in this one's order: nothing on show changes. Its refusal names
    // that window, also where this layout begins otherwise (a heading line).
    c.otherWindows = windowsWhoseCaseThisIs(r, ext);
    CaseReader rest = r;
    double marker = 0;
    rest.read(marker);
    c.sharedMarker = marker == DefaultFormatMarker;
    if (!isCaseFile(r)) {
        c.notCase = true;
        return c;
    }
    if (!c.otherWindows.isEmpty()) return c;
    // A layout that says which first values it takes takes no other.
    if (DeclaredLayoutTakes(ext, marker) == false) {
        c.unmarked = marker;
        return c;
    }
    // A format number and nothing after it holds no case: the case on show stays.
    if (rest.atEnd()) {
        c.heldNothing = true;
        return c;
    }
    // The layout's own reading tells, before anything changes, whether the file is
    // wholly a case of it: one that ends before the case does, holds more, or is refused
    // by the reading itself replaces nothing.
    c.fit = FitOfCase(ext, r);
    // Where the first value is another layout's marker and none this one writes, the
    // refusal says whose it is.
    if (c.fit.kind != CaseFit::Whole && !LayoutsWriting(marker, QString()).contains(ext, Qt::CaseInsensitive))
        c.markerOwners = LayoutsWriting(marker, ext);
    else if (c.fit.checked && c.fit.valuesTaken <= 1)
        c.heldNothing = true;
    return c;
}

bool Form::CaseFileCheck::takesFile() const {
    return !notCase && !heldNothing && !unmarked && otherWindows.isEmpty() && fit.kind == CaseFit::Whole;
}

QString Form::refusalOf(const QString& name, const CaseFileCheck& c, const QString& ext) const {
    const QString file = QFileInfo(name).fileName(), thisWindow = CaseWindowWords(ext, CaseDialogTitle);
    if (c.notCase && FileLength(name) == 0) return EmptyFileRefusal(name);
    if (c.notCase && c.otherWindows.isEmpty())
        return QStringLiteral("\"%1\" is no case of %2 and was not opened.").arg(file, thisWindow);
    if (!c.otherWindows.isEmpty() && c.sharedMarker)
        return QStringLiteral(
                   "\"%1\" is a whole case of %2, not one of %3, and was not opened.\r\r"
                   "Files > Open opens a case in its own window.")
            .arg(file, CaseOwnersInWords(c.otherWindows), thisWindow);
    if (!c.otherWindows.isEmpty()) return MarkerOfOtherCasesRefusal(name, c.otherWindows, thisWindow);
    if (c.unmarked)
        return QStringLiteral("\"%1\" begins with %2, which is no marker of a case of %3, and was not opened.")
            .arg(file, NumberText(*c.unmarked).trimmed(), thisWindow);
    if (c.fit.kind != CaseFit::Whole) return NotWholeCase(name, c.fit, c.markerOwners, thisWindow);
    if (c.heldNothing) return QStringLiteral("Nothing but its format number could be read from \"%1\".").arg(file);
    return {};
}

QString Form::refusalOfCaseFile(const QString& name, const QString& ext) const {
    CaseFileCheck check;
    QString refusal;
    if (!LoadCaseFile(
            CaseFilePath(name), [&](CaseReader& r) { check = checkCaseFile(r, ext); }, &refusal))
        return refusal.isEmpty() ? refusal : NamedByFile(refusal, CaseFilePath(name));
    return refusalOf(name, check, ext);
}

bool Form::loadCase(const QString& name) {
    // What the caption named before the load: a last case kept aside is no file the
    // window shows any more.
    const QString captionBefore = caption(), fileBefore = caseFileName_;
    std::optional<ComputeHold> hold;
    loadTouchedCase_ = false;
    auto start = [&] {
        loadTouchedCase_ = true;
        setCaptionFileName(name);
        resetCase();
        // The input handlers must not recompute while the labels are being filled.
        if (!hold) hold.emplace();
        if (TextS) TextS->hide();
    };
    QString refusal;
    CaseFileCheck check;
    const auto read = [&](CaseReader& r) {
        check = checkCaseFile(r, caseLayoutExt());
        if (!check.takesFile()) return;
        start();
        bindings_.clearTypingNotes();
        readCase(r);
        // A format number and not one value after it: the file held no case.
        check.heldNothing = r.valuesTaken() <= 1;
        // A window that keeps a typed case shows what was read, in the units in force.
        bindings_.showTypedFields(true);
    };
    const bool opened = LoadCaseFile(CaseFilePath(name), read, &refusal);
    if (opened)
        refusal = refusalOf(name, check, caseLayoutExt());
    else if (!refusal.isEmpty())
        refusal = NamedByFile(refusal, CaseFilePath(name));
    if (!opened && clearsCaseOnUnreadableFile()) start();
    hold.reset();
    const bool loaded = opened && check.takesFile();
    if (loaded) caseLoaded();
    if (!check.otherWindows.isEmpty()) {
        // Another window's case stays as it is on disk: a close saves nothing over it
        // where it is this window's last case.
        const QString key = SameFileKey(name);
        const QStringList lasts = lastCaseNames();
        if (std::any_of(lasts.begin(), lasts.end(), [&](const QString& l) { return SameFileKey(l) == key; })) {
            heldLastCases_ << key;
            refusal += QStringLiteral("\r\rClosing this window leaves it as it is.");
        }
    } else if (!refusal.isEmpty()) {
        bool keptAside = false;
        refusal += keepUnreadableLastCase(name, keptAside);
        // A file that held nothing is no file the window holds: its caption goes on
        // naming what it named before.
        if (keptAside || (opened && check.heldNothing)) {
            caseFileName_ = fileBefore;
            setCaption(captionBefore);
        }
    }
    if (!refusal.isEmpty() && currentPrompter())
        currentPrompter()->message({programTitle(), refusal, MsgIcon::Error, MsgButtons::Ok, 0});
    return loaded;
}

bool Form::isCaseFile(CaseReader probe) const {
    double marker = 0;
    return probe.read(marker);
}

std::vector<int> Form::inputsTheFileCannotHold() const {
    std::vector<int> out;
    for (int i : Label.indices())
        // A number whose exponent is still to be typed ("12e") is none either: the
        // Save or close that ends its editing finds it so.
        if (bindings_.holdsTextWithoutAValue(i) && !savesWithTextIn(i)) out.push_back(i);
    return out;
}

QString Form::namesOf(const std::vector<int>& inputs) const {
    QStringList names;
    for (int i : inputs) names << QStringLiteral("\"%1\"").arg(bindings_.inputName(i));
    return JoinedInWords(names);
}

QString Form::whatTheFileCannotHold(const std::vector<int>& inputs) const {
    // Each input by what stands in it: a text that is no number, or a number the input
    // refuses for a reason of its own (below its lowest, too large for its field), which
    // that reason names.
    std::vector<int> noNumber;
    QStringList clauses;
    for (int i : inputs) {
        const QString text = Label(i) ? Label(i)->caption().trimmed() : QString();
        const QString reason = bindings_.inputNote(i);
        // A number too large to hold ("1e400") is none.
        const TypedNumber read = ReadCompleteNumber(text);
        if (!read.isNumber() || !std::isfinite(read.value) || reason.isEmpty() || reason == rule::TooLargeNotTaken()) {
            noNumber.push_back(i);
            continue;
        }
        clauses << QStringLiteral("\"%1\" holds %2, a number it does not take (%3)")
                       .arg(bindings_.inputName(i), text, reason);
    }
    if (!noNumber.empty())
        clauses.prepend(namesOf(noNumber) +
                        (noNumber.size() > 1 ? QStringLiteral(" hold no number") : QStringLiteral(" holds no number")));
    return JoinedInWords(clauses);
}

bool Form::refusesSaveOfWhatTheFileCannotHold() const {
    // A text that holds no number has no place in a case file: neither a number the user
    // never typed nor the blank of an input left empty is written in its place (the
    // case would reopen other than it was shown), and the file stays.
    const std::vector<int> unsaved = inputsTheFileCannotHold();
    if (unsaved.empty()) return false;
    if (currentPrompter())
        currentPrompter()->message({programTitle(),
                                    QStringLiteral("Nothing was saved: %1, and the case file has no place for an "
                                                   "input that holds no value.\r\rType a number the input takes, "
                                                   "or empty it, and save again.")
                                        .arg(whatTheFileCannotHold(unsaved)),
                                    MsgIcon::Error, MsgButtons::Ok, 0});
    return true;
}

bool Form::saveCase(const QString& name) {
    const bool last = name == QLatin1String("LastFile");
    const QString target = last ? LastFileName(CaseExt) : name;
    if (refusesSaveOfWhatTheFileCannotHold()) return false;
    // On a failure the caption stays on the file it showed: the case was not written here.
    if (!writeCaseFile(CaseFilePath(target))) return false;
    if (!last) setCaptionFileName(target);
    return true;
}

bool Form::writeCaseFile(const QString& path) {
    const SaveResult r = SaveCaseFile(path, [this](CaseWriter& w) { writeCase(w); });
    if (!r.ok && currentPrompter())
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
    return r.ok;
}

QStringList Form::lastCaseNames() const {
    return CaseExt.isEmpty() ? QStringList() : QStringList{LastFileName(CaseExt)};
}

namespace {

// The one file a name stands for, however it was spelt ("LastFile.Si5", a full path).
QString SameFileKey(const QString& name) {
    const QFileInfo file(CaseFilePath(name));
    return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

}  // namespace

QString Form::keepUnreadableLastCase(const QString& name, bool& keptAside) {
    keptAside = false;
    // Only a file the close would save over, and only a file: a pipe or a folder of
    // that name holds no case to lose.
    const QFileInfo file(CaseFilePath(name));
    if (!file.isFile()) return {};
    const QStringList lasts = lastCaseNames();
    const QString key = SameFileKey(name);
    if (std::none_of(lasts.begin(), lasts.end(), [&](const QString& l) { return SameFileKey(l) == key; })) return {};
    QString kept;
    const SaveResult r = KeepFileAside(file.absoluteFilePath(), &kept);
    keptAside = r.ok;
    if (r.ok)
        return QStringLiteral(
                   "\r\rIt was kept as \"%1\", and closing the window saves the case on show as a new \"%2\".")
            .arg(QDir::toNativeSeparators(kept), file.fileName());
    heldLastCases_ << key;
    return QStringLiteral("\r\rIt could not be kept aside (%1), so closing the window leaves it as it is.")
        .arg(r.reason);
}

bool Form::lastCaseHeld(const QString& name) const {
    const QString key = SameFileKey(name);
    return heldLastCases_.contains(key) || keptByAnotherClose_.contains(key);
}

void Form::keepLastCasesTogether(const std::vector<QPointer<Form>>& closing) {
    for (const QPointer<Form>& keeper : closing) {
        if (!keeper || !keeper->keepLastCase_) continue;
        for (const QString& name : keeper->lastCaseNames()) {
            const QString key = SameFileKey(name);
            for (const QPointer<Form>& other : closing)
                if (other && other != keeper && !other->keptByAnotherClose_.contains(key))
                    other->keptByAnotherClose_ << key;
        }
    }
}

void Form::autoLoadCase() {
    // A handed case comes before the last one.
    if (CaseExt.isEmpty() || !handoverFlags().AutoLoadOn || !opening_->fileName.isEmpty()) return;
    // A last case that is there but empty or unreadable (a folder, a pipe) is opened as
    // well, so the load says why it read nothing instead of opening blank in silence.
    const QString last = LastFileName(CaseExt);
    if (QFileInfo::exists(CaseFilePath(last))) opening_->fileName = last;
}

void Form::loadOnOpenCase() {
    if (CaseExt.isEmpty() || opening_->fileName.isEmpty()) return;
    const QString name = opening_->fileName;
    // A hand-over, or the last case: a file the program wrote for this window.
    handedByProgram_ = !opening_->byUser;
    const bool loaded = loadCase(name);
    handedByProgram_ = false;
    if (!loaded) holdLastCases(name);
    refresh();
}

void Form::holdLastCases(const QString& unread) {
    // The window shows no case of the file named (it has said why), and none of its
    // last case either, which the user may still want: closing it saves nothing over
    // that. A last case that could not be read itself has been dealt with already.
    const QString key = SameFileKey(unread);
    const QStringList lasts = lastCaseNames();
    if (std::any_of(lasts.begin(), lasts.end(), [&](const QString& l) { return SameFileKey(l) == key; })) return;
    for (const QString& last : lasts) heldLastCases_ << SameFileKey(last);
}

QString Form::takeOpeningCase() { return std::exchange(opening_->fileName, QString()); }

bool Form::savesLastCaseOnClose() const { return handoverFlags().AutoSaveOn; }

bool Form::closeKeepsWhatItCannotSave() {
    // Asked already, just before this close (readyToClose): the answer stands.
    if (std::exchange(closeAsked_, false)) return true;
    keepLastCase_ = false;
    // The last cases a close writes: one by the window's extension, or those a window
    // names itself (one for each vehicle).
    QStringList lasts;
    for (const QString& name : lastCaseNames())
        if (!lastCaseHeld(name)) lasts << QStringLiteral("\"%1\"").arg(name);
    if (lasts.isEmpty() || !savesLastCaseOnClose()) return true;
    const std::vector<int> unsaved = inputsTheFileCannotHold();
    if (unsaved.empty()) return true;
    // What No does, said as it is: the last case as last saved where there is one, and
    // where there is none, that nothing of this case is kept.
    QStringList saved, missing;
    for (const QString& name : lastCaseNames()) {
        if (lastCaseHeld(name)) continue;
        (FileLength(name) > 0 ? saved : missing) << QStringLiteral("\"%1\"").arg(name);
    }
    QString no;
    if (missing.isEmpty())
        no = QStringLiteral("No closes the window and keeps the %1 last saved (%2), not this one.")
                 .arg(saved.size() > 1 ? QStringLiteral("cases") : QStringLiteral("case"), JoinedInWords(saved));
    else if (saved.isEmpty())
        no = QStringLiteral(
                 "No closes the window and keeps nothing of this case: no case was saved before (%1 %2 "
                 "not there).")
                 .arg(JoinedInWords(missing), missing.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
    else
        no = QStringLiteral(
                 "No closes the window and keeps the case last saved (%1), not this one; nothing of this "
                 "case is kept in %2, which %3 not there.")
                 .arg(JoinedInWords(saved), JoinedInWords(missing),
                      missing.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
    const int answer =
        currentPrompter()
            ? currentPrompter()->message({programTitle(),
                                          QStringLiteral("%1, and the case file has no place for an input that "
                                                         "holds no value.\r\r%2\r\rGo back to the input?")
                                              .arg(whatTheFileCannotHold(unsaved), no),
                                          MsgIcon::Question, MsgButtons::YesNo, answer::Yes})
            : answer::No;
    if (answer == answer::Yes) {
        RunReported([&] { bringInputOnShow(unsaved.front()); });
        Label_Click(unsaved.front());
        frameFollowsPointer();
        return false;
    }
    keepLastCase_ = true;
    return true;
}

void Form::autoSaveCase() {
    AdfRequesterGone(this);
    if (CaseExt.isEmpty() || keepLastCase_) return;
    if (handoverFlags().AutoSaveOn && !lastCaseHeld(LastFileName(CaseExt))) saveCase(QStringLiteral("LastFile"));
}

QString Form::askCaseFileName(bool open) {
    // A Save that can write nothing says why at once, before it asks for a name.
    if (!open && refusesSaveOfWhatTheFileCannotHold()) return {};
    const QString ext = caseLayoutExt();
    const QString name = Dialog({open, CaseDialogTitle, CaseDialogFilter, ext.toUpper()});
    if (!open || name.isEmpty()) return name;
    // The windows' case files share one format marker, so nothing in a file tells one
    // window's case from another's: its extension does, as for the open-file router.
    // A case of another window would be read as this one's values in this one's order.
    const ModuleInfo* owner = currentModules() ? currentModules()->byExtension(QFileInfo(name).suffix()) : nullptr;
    if (!owner || ext.isEmpty() || owner->extensions.contains(ext, Qt::CaseInsensitive)) return name;
    if (currentPrompter()) {
        const QString refusal = QStringLiteral(
                                    "\"%1\" is a case of the %2 window (%3), not of %4, and was not opened.\r\r"
                                    "Files > Open opens it in its own window.")
                                    .arg(QFileInfo(name).fileName(), owner->title.simplified(), owner->tag,
                                         CaseWindowWords(ext, CaseDialogTitle));
        currentPrompter()->message({programTitle(), refusal, MsgIcon::Error, MsgButtons::Ok, 0});
    }
    return {};
}

QString Form::openCaseCommand() {
    const RunsHold runsWait;
    const QString name = askCaseFileName(true);
    if (name.isEmpty()) return name;
    // A file refused before anything was read leaves the window as it was, its views
    // and all: only a case read, or one the refused file reset, is shown anew.
    if (loadCase(name) || loadTouchedCase_) refresh();
    return name;
}

QString Form::saveCaseCommand() {
    const RunsHold runsWait;
    const QString name = askCaseFileName(false);
    if (!name.isEmpty()) saveCase(name);
    return name;
}

}  // namespace molvane
