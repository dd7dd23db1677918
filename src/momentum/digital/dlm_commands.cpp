// Commands: the view controls ("Center", "Hide Data", pan arrows, "Grid", "Cars",
// "Centroid"), the case files (".dlm", "LastFile.dlm", hand-overs in the same layout)
// and "Transfer" to the linear momentum window.

#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/typed_number.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "momentum/digital/dlm_transfer.h"
#include "momentum/digital/dlm_window.h"

namespace molvane::dlm {

namespace {

const QString CentreTip = QStringLiteral("Centers Graphics on Screen");
// Pan arrow colours: leading back towards the centre, otherwise, after "Center".
const QString TowardsCentre = QStringLiteral("background-color: #FFFF80;");
const QString AwayFromCentre = QStringLiteral("background-color: #C0FFC0;");
const QString AfterCentre = QStringLiteral("background-color: #C0FF80;");

// A box's text in a case file that holds no number: text the user typed there ("12e",
// "abc", "12,5", "1e400"), not an empty box nor the window's own hint.
bool SavedAsNoNumber(const QString& text) {
    if (text.isEmpty() || text == SpeedBoxHint) return false;
    const TypedNumber n = ReadCompleteNumber(text);
    return !n.isNumber() || !std::isfinite(n.value);
}

}  // namespace

// ---- View controls ---------------------------------------------------------------------------

void frmDigitalMomentum::momentary(int index) {
    // The box was clicked to run its command; the window unchecks it at once without
    // running the command again.
    guard_ = true;
    if (QCheckBox* b = Check1(index)) b->setChecked(false);
    guard_ = false;
}

void frmDigitalMomentum::Check1_Click(int index) {
    if (guard_) return;
    if (!Check1(index) || !Check1(index)->isChecked()) return;
    momentary(index);
    if (index == 1) {
        centerAction();
    } else if (index == 2) {
        D.ShowData = std::int16_t(std::abs(D.ShowData - 1));
        RedrawMomentumDiagram();
    } else if (index == 3) {
        handOverToLinearMomentum();
    }
    for (int k : {1, 2, 3}) momentary(k);
}

void frmDigitalMomentum::centerAction() {
    const double halfW = std::trunc(Picture1->Width() / 2), halfH = std::trunc(Picture1->Height() / 2);
    if ((D.CentreRefX == 0 && D.CentreRefY == 0) || D.CentreOffsetX[1] == 0 || D.CentreOffsetY[1] == 0) {
        D.view.OriginX = halfW;
        D.view.OriginY = halfH;
        D.view.OriginXMoved = D.view.OriginYMoved = false;
    } else {
        // Vehicle 1's recorded point comes to the picture centre.
        D.view.OriginX = halfW - D.CentreOffsetX[1];
        D.view.OriginY = halfH - D.CentreOffsetY[1];
        D.view.OriginXMoved = D.view.OriginYMoved = true;
    }
    for (int k = 0; k <= 3; ++k) Command6(k)->setStyleSheet(AfterCentre);
    RedrawMomentumDiagram();
}

void frmDigitalMomentum::Command6_Click(int index) {
    if (index >= 4 && index <= 7) {
        ImportCommand(index);
        return;
    }
    if (index == 8) {
        D.GridHidden = std::int16_t(std::abs(D.GridHidden - 1));
        RedrawMomentumDiagram();
        return;
    }
    if (index < 0 || index > 3) return;
    DiagramView& v = D.view;
    const double step = v.Fixed(twips::PanStep);
    if (index == 0) v.OriginY -= step;
    if (index == 1) v.OriginY += step;
    if (index == 2) v.OriginX -= step;
    if (index == 3) v.OriginX += step;
    v.OriginXMoved = v.OriginYMoved = false;
    // An arrow that leads back towards the centre is light yellow, and an axis off its
    // centre stays where the pan left it.
    const float halfW = float(std::trunc(Picture1->Width() / 2)), halfH = float(std::trunc(Picture1->Height() / 2));
    const float ox = float(v.OriginX), oy = float(v.OriginY);
    const bool off[] = {halfH<oy, halfH> oy, halfW<ox, halfW> ox};
    for (int k = 0; k <= 3; ++k) {
        Command6(k)->setStyleSheet(off[k] ? TowardsCentre : AwayFromCentre);
        if (off[k]) (k < 2 ? v.OriginYMoved : v.OriginXMoved) = true;
    }
    RedrawMomentumDiagram();
}

void frmDigitalMomentum::Check3_Click() {
    D.VehicleStyle = Check3->isChecked() ? 1 : 0;
    Check3->setText(Check3->isChecked() ? QStringLiteral("Arrows") : QStringLiteral("Cars"));
    RedrawMomentumDiagram();
}

void frmDigitalMomentum::Check6_Click() {
    if (Check6->isChecked()) RedrawMomentumDiagram();
}

// ---- Case files ---------------------------------------------------------------------------------

void frmDigitalMomentum::Command2_Click(int index) {
    if (index == 0) {
        OpenDlmFile(QStringLiteral("Lastfile.dlm"));
        return;
    }
    if (index != 7 && index != 8) return;
    // An Open given another window's case by its extension refuses it, as every Open does.
    const QString name =
        index == 7 ? askCaseFileName(true) : Dialog({false, CaseDialogTitle, CaseDialogFilter, QStringLiteral("DLM")});
    QPushButton* button = Command2(index);
    // A choice cancelled leaves the window as it was, the vehicle chosen, the note line
    // and the diagram on show included: nothing was opened or saved to redraw for.
    if (name.isEmpty()) {
        button->setToolTip(button->text());
        return;
    }
    D.FileVehicle = D.CurrentVehicle = std::int16_t(index - 6);
    button->setToolTip(name);
    if (index == 7) {
        OpenDlmFile(name);
    } else {
        SaveDlmFile(name);
        RedrawMomentumDiagram();
    }
}

void frmDigitalMomentum::SetCaseCaption(const QString& name) {
    setCaptionFileName(name);
    D.CaseName = name;
}

DlmFile frmDigitalMomentum::caseFile() const {
    DlmFile f;
    f.coordinateMode = D.AnalyticalMode == 0;
    f.displayUnit = D.displayUnit;
    f.boxes = Case.shown;
    // Only files that were read are named, so a cancelled choice never stands for one.
    f.files[1] = D.SpnLoaded[1] ? D.SpnFile[1] : QString();
    f.files[2] = D.SpnLoaded[2] ? D.SpnFile[2] : QString();
    f.files[3] = D.CrsFile[1];
    f.files[4] = D.CrsFile[2];
    return f;
}

void frmDigitalMomentum::writeCase(CaseWriter& writer) { WriteDlmFile(writer, caseFile()); }

void frmDigitalMomentum::readCase(CaseReader& reader) {
    // A case opened by name through the window's base (the program's Open routes to
    // OpenDlmFile): its vehicle files are looked up in the program folder.
    const DlmRead r = ReadDlmFile(reader);
    prepareOpen();
    D.AutoSaveArmed = true;
    applyCaseFile(r, programPaths().ProgramFolder);
    D.SilentEntry = false;
}

bool frmDigitalMomentum::SaveDlmFile(const QString& name) {
    if (name == QStringLiteral("LastFile")) {
        // The case of a closing window: no caption, nothing armed, nothing asked; a
        // failure is said.
        return writeCaseFile(CaseFilePath(DlmLastFileName));
    }
    if (!saveCase(name)) return false;  // the user is told why; the old file stays
    D.CaseName = name;
    D.AutoSaveArmed = true;
    return true;
}

void frmDigitalMomentum::prepareOpen() {
    D.view.SliderValue = 0;
    D.view.OriginX = std::trunc(Picture1->Width() / 2);
    D.view.OriginY = std::trunc(Picture1->Height() / 2);
    D.view.OriginXMoved = D.view.OriginYMoved = false;
    Check1(cmd::Center)->setToolTip(CentreTip);
    D.SilentEntry = true;
    D.RedrawEnabled = false;
    Label5_Click(box::PdofA1);
}

void frmDigitalMomentum::OpenDlmFile(const QString& name) {
    // A file refused changes nothing on show: no caption, no redraw, no drawing file. A
    // file that is no whole diagram (a text, a picture, another window's case, one cut
    // short) is refused as every window refuses it.
    if (const QString refusal = refusalOfCaseFile(name, DlmExtension); !refusal.isEmpty()) {
        if (currentPrompter()) currentPrompter()->message({programTitle(), refusal, MsgIcon::Error, MsgButtons::Ok, 0});
        return;
    }
    prepareOpen();
    if (name.compare(QStringLiteral("Lastfile.dlm"), Qt::CaseInsensitive) != 0) D.AutoSaveArmed = true;
    SetCaseCaption(name);
    const QString path = CaseFilePath(name);
    const DlmRead r = ReadDlmFileAt(path);
    if (r.ok()) applyCaseFile(r, QFileInfo(path).absolutePath());
    D.SilentEntry = false;
    D.RedrawEnabled = true;
    RedrawMomentumDiagram();
}

void frmDigitalMomentum::applyCaseFile(const DlmRead& r, const QString& caseFolder) {
    if (r.coordinateMode) {
        // The mode button's toggle turns the stored flag into the mode.
        D.AnalyticalMode = *r.coordinateMode ? 1 : 0;
        Command1_Click();
        D.RedrawEnabled = false;
    }
    if (r.displayUnit) {
        // The boxes hold speeds and weights in the unit they were saved under.
        D.displayUnit = *r.displayUnit;
        if (QRadioButton* o = Option1(int(*r.displayUnit))) {
            const QSignalBlocker block(o);
            o->setChecked(true);
        }
    }
    for (int i = FirstValueBox; i <= LastValueBox; ++i) {
        if (!r.values[size_t(i)]) continue;  // past the end of a short file: the box stays
        // A box saved with text that is no number opens with it again, holding no value
        // (the window's own hint in an empty box reads as the 0 it stands for).
        if (const QString& text = r.texts[size_t(i)]; SavedAsNoNumber(text)) {
            showTextThatIsNoNumber(i, text);
            continue;
        }
        setBox(i, NumberText(*r.values[size_t(i)]).trimmed(), *r.values[size_t(i)]);
        Label5_Click(i);
    }
    // The vehicle files, found beside the case file or in the program folder.
    for (int slot = 1; slot <= 4; ++slot) {
        const int v = slot <= 2 ? slot : slot - 2;
        D.FileVehicle = D.CurrentVehicle = std::int16_t(v);
        if (slot > 2) D.CrsVehicle = std::int16_t(v);
        const std::optional<QString> found =
            ResolveVehicleFile(r.names[size_t(slot)], caseFolder, programPaths().ProgramFolder);
        const bool read = found && OpenVehicleFile(slot, *found);
        if (slot <= 2) {
            D.SpnLoaded[size_t(v)] = read;
            D.SpnFile[size_t(v)] = read ? *found : QString();
        } else {
            D.CrsFile[size_t(v)] = read ? *found : QString();
        }
        if (read) Label4(slot)->setToolTip(*found);
    }
    D.RedrawEnabled = true;
}

// ---- Transfer -------------------------------------------------------------------------------------

void frmDigitalMomentum::handOverToLinearMomentum() {
    // The receiving window reads the file in its load; the values are those of the
    // last redraw.
    const HandOverResult r = HandOver(TransferToLMRequest(D, currentSettings()));
    if (!r.written && !r.message.isEmpty() && currentPrompter())
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
}

}  // namespace molvane::dlm
