// The window's case files: opening one (the last case, a handed case, a file the user
// chooses), saving one, and the last case kept when a file cannot be read or the
// case on show cannot be saved.
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/caption.h"
#include "core/case_file.h"
#include "core/case_opening.h"
#include "core/compute_flags.h"
#include "core/file_io.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "forms/form.h"
#include "forms/open_save_dialog.h"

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

// The window a case file is of, in plain words: "the SMAC window" (its title as the
// registry knows it), not the words of its file dialog ("smacMO  File").
QString CaseWindowWords(const QString& ext, const QString& dialogTitle) {
    const ModuleInfo* m = currentModules() && !ext.isEmpty() ? currentModules()->byExtension(ext) : nullptr;
    QString title = (m ? m->title : dialogTitle).simplified();
    if (!m && title.endsWith(QLatin1String(" File"))) title.chop(5);
    return title.isEmpty() ? QStringLiteral("this window") : QStringLiteral("the %1 window").arg(title);
}

}  // namespace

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
    const auto read = [&](CaseReader& r) {
        // A case file begins with its format number. A file without one (a text, a
        // picture, another program's file) is no case of this window: the case on
        // show stays as it is.
        if (!isCaseFile(r)) {
            notCase = true;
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
    const bool loaded = opened && !notCase && !heldNothing;
    if (loaded) caseLoaded();
    if (!refusal.isEmpty()) {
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
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

bool Form::refusesSaveOfWhatTheFileCannotHold() const {
    // A text that holds no number has no place in a field the file writes as a number:
    // no number the user never typed is written in its place, and the file stays.
    const std::vector<int> unsaved = inputsTheFileCannotHold();
    if (unsaved.empty()) return false;
    if (currentPrompter())
        currentPrompter()->message(
            {programTitle(),
             QStringLiteral("Nothing was saved: %1 %2 no number, and the case file has no place for an "
                            "input without one.\r\rType a number there, or empty it, and save again.")
                 .arg(namesOf(unsaved), unsaved.size() > 1 ? QStringLiteral("hold") : QStringLiteral("holds")),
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
    keepLastCase_ = false;
    // The last cases a close writes: one by the window's extension, or those a window
    // names itself (one for each vehicle).
    QStringList lasts;
    for (const QString& name : lastCaseNames())
        if (!lastCaseHeld(name)) lasts << QStringLiteral("\"%1\"").arg(name);
    if (lasts.isEmpty() || !savesLastCaseOnClose()) return true;
    const std::vector<int> unsaved = inputsTheFileCannotHold();
    if (unsaved.empty()) return true;
    const QString kept = QStringLiteral("%1 last saved (%2)")
                             .arg(lasts.size() > 1 ? QStringLiteral("cases") : QStringLiteral("case"),
                                  lasts.join(QStringLiteral(" and ")));
    const int answer =
        currentPrompter()
            ? currentPrompter()->message(
                  {programTitle(),
                   QStringLiteral("%1 %2 no number, and the case file has no place for an input without one, so "
                                  "closing keeps the %3.\r\rGo back to the input?")
                       .arg(namesOf(unsaved), unsaved.size() > 1 ? QStringLiteral("hold") : QStringLiteral("holds"),
                            kept),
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
    // and all: only a case read, or one a refused file reset, is shown anew.
    if (loadCase(name) || loadTouchedCase_) refresh();
    return name;
}

QString Form::saveCaseCommand() {
    const QString name = askCaseFileName(false);
    if (!name.isEmpty()) saveCase(name);
    return name;
}

}  // namespace molvane
