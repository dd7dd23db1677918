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
#include "core/compute_flags.h"
#include "core/file_io.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/typed_number.h"
#include "forms/form.h"
#include "forms/open_save_dialog.h"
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

// "a", "a and b", "a, b and c".
QString JoinedInWords(QStringList items) {
    if (items.size() < 2) return items.join(QString());
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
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

// A file whose first value is the marker of other windows' cases, and of none of this
// window's: what the Open says, naming the file and those windows.
QString CaseOfOtherWindows(const QString& name, const QStringList& exts, const QString& thisWindow) {
    QStringList owners;
    for (const QString& ext : exts) {
        const ModuleInfo* m = currentModules() ? currentModules()->byExtension(ext) : nullptr;
        owners << (m ? QStringLiteral("the %1 window (%2)").arg(m->title.simplified(), m->tag)
                     : QStringLiteral("a \".%1\" file").arg(ext));
    }
    const QString last = owners.takeLast();
    const QString whose = owners.isEmpty() ? last : owners.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    return QStringLiteral(
               "\"%1\" begins with the marker of a case of %2, not of %3, and was not opened.\r\r"
               "Files > Open opens a case in its own window.")
        .arg(QFileInfo(name).fileName(), whose, thisWindow);
}

}  // namespace

QStringList Form::windowsWhoseCaseThisIs(CaseReader probe) {
    double marker = 0;
    if (CaseExt.isEmpty() || !probe.read(marker) || marker == DefaultFormatMarker) return {};
    const QStringList others = LayoutsWriting(marker, CaseExt);
    if (others.isEmpty()) return {};
    std::optional<bool> takes = DeclaredLayoutTakes(CaseExt, marker);
    if (!takes) {
        // A layout that declares nothing takes the first value it writes itself.
        CaseWriter own;
        writeCase(own);
        double written = 0;
        takes = CaseReader(own.content()).read(written) && written == marker;
    }
    return *takes ? QStringList() : others;
}

bool Form::loadCase(const QString& name) {
    // What the caption named before the load: a last case kept aside is no file the
    // window shows any more.
    const QString captionBefore = caption(), fileBefore = caseFileName_;
    bool notCase = false;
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
    bool heldNothing = false;
    QStringList otherWindows;
    const auto read = [&](CaseReader& r) {
        // A case file begins with its format number. A file without one (a text, a
        // picture, another program's file) is no case of this window: the case on
        // show stays as it is.
        if (!isCaseFile(r)) {
            notCase = true;
            return;
        }
        // A case another window's marker says is its own is read by that window, not as
        // this one's values in this one's order: nothing on show changes.
        otherWindows = windowsWhoseCaseThisIs(r);
        if (!otherWindows.isEmpty()) return;
        // A format number and nothing after it holds no case: the case on show stays.
        CaseReader rest = r;
        double marker = 0;
        rest.read(marker);
        if (rest.atEnd()) {
            heldNothing = true;
            return;
        }
        start();
        bindings_.clearTypingNotes();
        readCase(r);
        // A format number and not one value after it: the file held no case.
        heldNothing = r.valuesTaken() <= 1;
        // A window that keeps a typed case shows what was read, in the units in force.
        bindings_.showTypedFields(true);
    };
    const bool opened = LoadCaseFile(CaseFilePath(name), read, &refusal);
    if (notCase && FileLength(name) == 0) {
        refusal = EmptyFileRefusal(name);
    } else if (notCase) {
        refusal = QStringLiteral("\"%1\" is no case of %2 and was not opened.")
                      .arg(QFileInfo(name).fileName(), CaseWindowWords(CaseExt, CaseDialogTitle));
    } else if (!otherWindows.isEmpty()) {
        refusal = CaseOfOtherWindows(name, otherWindows, CaseWindowWords(CaseExt, CaseDialogTitle));
    } else if (!opened && !refusal.isEmpty()) {
        refusal = NamedByFile(refusal, CaseFilePath(name));
    }
    if (opened && !notCase && heldNothing) {
        refusal =
            QStringLiteral("Nothing but its format number could be read from \"%1\".").arg(QFileInfo(name).fileName());
    } else if (!opened && !notCase && clearsCaseOnUnreadableFile()) {
        start();
    }
    hold.reset();
    const bool loaded = opened && !notCase && !heldNothing && otherWindows.isEmpty();
    if (loaded) caseLoaded();
    if (!otherWindows.isEmpty()) {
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
        if (keptAside || (opened && heldNothing)) {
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
        if (bindings_.holdsTextThatIsNoNumber(i) && !fileHasBlankFor(i)) out.push_back(i);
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
    // A text that holds no number has no place in a field the file writes as a number:
    // no number the user never typed is written in its place, and the file stays.
    const std::vector<int> unsaved = inputsTheFileCannotHold();
    if (unsaved.empty()) return false;
    if (currentPrompter())
        currentPrompter()->message({programTitle(),
                                    QStringLiteral("Nothing was saved: %1, and the case file has no place for an "
                                                   "input without a number.\r\rType a number the input takes, or "
                                                   "empty it, and save again.")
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

bool Form::lastCaseHeld(const QString& name) const { return heldLastCases_.contains(SameFileKey(name)); }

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
    if (!loadCase(name)) holdLastCases(name);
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
                 .arg(saved.size() > 1 ? QStringLiteral("cases") : QStringLiteral("case"),
                      saved.join(QStringLiteral(" and ")));
    else if (saved.isEmpty())
        no = QStringLiteral(
                 "No closes the window and keeps nothing of this case: no case was saved before (%1 %2 "
                 "not there).")
                 .arg(missing.join(QStringLiteral(" and ")),
                      missing.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
    else
        no = QStringLiteral(
                 "No closes the window and keeps the case last saved (%1), not this one; nothing of this "
                 "case is kept in %2, which %3 not there.")
                 .arg(saved.join(QStringLiteral(" and ")), missing.join(QStringLiteral(" and ")),
                      missing.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
    const int answer =
        currentPrompter()
            ? currentPrompter()->message({programTitle(),
                                          QStringLiteral("%1, and the case file has no place for an input without "
                                                         "a number.\r\r%2\r\rGo back to the input?")
                                              .arg(whatTheFileCannotHold(unsaved), no),
                                          MsgIcon::Question, MsgButtons::YesNo, answer::Yes})
            : answer::No;
    if (answer == answer::Yes) {
        RunReported([&] { bringInputOnShow(unsaved.front()); });
        Label_Click(unsaved.front());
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
    const QString name = Dialog({open, CaseDialogTitle, CaseDialogFilter, CaseExt.toUpper()});
    if (!open || name.isEmpty()) return name;
    // The windows' case files share one format marker, so nothing in a file tells one
    // window's case from another's: its extension does, as for the open-file router.
    // A case of another window would be read as this one's values in this one's order.
    const ModuleInfo* owner = currentModules() ? currentModules()->byExtension(QFileInfo(name).suffix()) : nullptr;
    if (!owner || CaseExt.isEmpty() || owner->extensions.contains(CaseExt, Qt::CaseInsensitive)) return name;
    if (currentPrompter()) {
        const QString refusal = QStringLiteral(
                                    "\"%1\" is a case of the %2 window (%3), not of %4, and was not opened.\r\r"
                                    "Files > Open opens it in its own window.")
                                    .arg(QFileInfo(name).fileName(), owner->title.simplified(), owner->tag,
                                         CaseWindowWords(CaseExt, CaseDialogTitle));
        currentPrompter()->message({programTitle(), refusal, MsgIcon::Error, MsgButtons::Ok, 0});
    }
    return {};
}

QString Form::openCaseCommand() {
    const QString name = askCaseFileName(true);
    if (name.isEmpty()) return name;
    // A file refused before anything was read leaves the window as it was, its views
    // and all: only a case read, or one the refused file reset, is shown anew.
    if (loadCase(name) || loadTouchedCase_) refresh();
    return name;
}

QString Form::saveCaseCommand() {
    const QString name = askCaseFileName(false);
    if (!name.isEmpty()) saveCase(name);
    return name;
}

}  // namespace molvane
