// The motion-analysis window's commands: its buttons, the phase steps, the animation
// options, the data screen's buttons, and its case file and CSV import.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <cmath>

#include "core/adf_request.h"
#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/csv_columns.h"
#include "core/file_io.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "forms/freehand_marking.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "platform/help.h"
#include "platform/report_output.h"
#include "timedistance/motion_analysis/motion_analysis_case.h"
#include "timedistance/motion_analysis/motion_analysis_controls.h"
#include "timedistance/motion_analysis/motion_analysis_window.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::man {

// ---- Commands ------------------------------------------------------------------------------------

void frmManalysis::Command_Click(int index) {
    // Both entries to the animation, 1 and 6, act as a switch: they end a running one, or open the
    // options, from which Command2_Click starts it.
    switch (index) {
        case 0:
            clsData();
            Label_Click(PhaseCountInput);
            break;
        case 1:
        case 6:
            if (AnimationView != 0) {
                AnimationView = 0;
                // A phase number past every possible one, as the count is held to 99. The view
                // goes to 0 first because AnimatePhase takes no arguments and has to find both in
                // the window.
                AnimationPhase = 101;
                AnimatePhase();
            } else {
                Frame(CommandFrame)->hide();
                Frame(DataFrame)->hide();
                Frame(OptionsFrame)->show();
                Label_Click(TiltInput);
            }
            break;
        case 2: {
            // The qualifier is needed: inside the class the plain name means the member being
            // assigned, not the function.
            DataPageCount = man::DataPageCount(Case.countInForce());
            if (!Check1->isChecked()) {
                if (TextS) TextS->hide();
                BuildDataScreen();
                break;
            }
            const bool goOn = BeginReportOutput();
            activateWindow();
            // Without a report to write to, the tick is taken back and no page is built.
            if (!goOn) {
                Check1->setChecked(false);
                break;
            }
            if (TextS) TextS->hide();
            ImageHolder capture;
            // Goes on from the DataPage in force and steps it before each further build: with 3
            // pages and DataPage at 0 it sends 0, 1 and 2. A page that is not delivered ends the
            // run, and DataPage stays there.
            for (int pages = 0; pages < DataPageCount; ++pages) {
                BuildDataScreen();
                const bool delivered = SendPictureToDocument(capture);
                activateWindow();
                if (!delivered || DataPage + 1 >= DataPageCount) break;
                ++DataPage;
            }
            // The tick holds for one run, so the next press shows the data on screen again.
            Check1->setChecked(false);
            break;
        }
        case 3:
            OpenHelpPdf(QStringLiteral("tdist2.pdf"));
            break;
        case 4:
            openCaseCommand();
            break;
        case 5:
            saveCaseCommand();
            break;
        case 7: {
            const QString name = Dialog({true, QStringLiteral("Open Motion Analysis (.csv) File"),
                                         QStringLiteral("Motion Analysis (.csv) files|*.csv"), QStringLiteral("CSV")});
            // An empty name means that no file was chosen. LoadCsvFile changes the case without
            // showing it, hence the refresh here.
            if (!name.isEmpty() && LoadCsvFile(name)) refresh();
            break;
        }
        default:
            break;
    }
}

void frmManalysis::clsData() {
    // The slip adjustments and brakings of the phase on show are emptied (they count 0).
    ComputeHold hold;
    // Runs in one sweep from the first slip adjustment to the last braking, which relies on the
    // two groups being numbered one after the other. An input numbered between them would be
    // emptied too.
    for (int i = FirstSlipAdjust; i < FirstBraking + WheelCount; ++i) bindings().setBound(i, Quantity());
}

void frmManalysis::Command3_Click(int index) {
    // Index 1 steps forward, any other back, and the ends hold: with 3 phases in force, a step
    // forward from 3 stays at 3.
    CurrentPhase = std::clamp(CurrentPhase + (index == 1 ? 1 : -1), 1, std::max(1, Case.countInForce()));
    // Kept in step with CurrentPhase because shownPhase is what the case file saves.
    Case.shownPhase = double(CurrentPhase);
    refresh();
    Label_Click(PhaseNumber);
}

void frmManalysis::Check2_Click() {
    // The flag is written straight into the phases, so a phase number without an entry has to be
    // turned away first.
    if (CurrentPhase < 0 || CurrentPhase >= int(Case.phases.size())) return;
    Case.phases[std::size_t(CurrentPhase)].airborne = Check2->isChecked() ? 1 : 0;
    noteStandstill(false);
}

void frmManalysis::Check_Click() { Command2(CrsButton)->setEnabled(Check(ScaleVehicleCheck)->isChecked()); }

// Index 0 accepts the options and index 1 chooses a vehicle file. Both then run on through the
// common part below, so choosing a file also takes over the options and starts the animation.
void frmManalysis::Command2_Click(int index) {
    if (index == 0) {
        // Arrowheads go with a view from above and no track. The controls are changed here, before
        // the common part reads them, so that it does not bring the old choices back.
        if (Check(ArrowheadsCheck)->isChecked()) {
            Options.DrawBodies = 0;
            Options.TiltText = QStringLiteral("0");
            ComputeHold hold;
            bindings().setBound(TiltInput, 0.0);
            hold.end();
            Check(TrackCheck)->setChecked(false);
        } else {
            Options.DrawBodies = 1;
        }
    } else if (index == 1) {
        // An empty answer replaces the file held before; DRAW9 then falls back to its own symbol.
        Options.CrsVehicleFile = Dialog({true, QStringLiteral("PlenkaV File"),
                                         QStringLiteral("PlenkaV (*.crs) files|*.crs"), QStringLiteral("CRS")});
        Command2(CrsButton)->setToolTip(Options.CrsVehicleFile.isEmpty() ? QStringLiteral("Load PlenkaV .CRS file")
                                                                         : Options.CrsVehicleFile);
    } else {
        return;
    }
    Options.ShowScaleVehicle = Check(ScaleVehicleCheck)->isChecked();
    Options.ShowTrack = Check(TrackCheck)->isChecked();
    // The sign is dropped, so -30 counts as 30. An entry above 90 is not taken, and the last
    // accepted tilt stays in force.
    const double tilt = std::fabs(Tilt.or0());
    if (tilt <= 90) Options.TiltText = NumberText(tilt);
    // Judged by the tilt kept, not by the entry, so a refused entry cannot switch the plan outline
    // on or off.
    Options.NoTilt = !(Val(Options.TiltText) > 0);
    Frame(OptionsFrame)->hide();
    BuildDataScreen();
    AnimationView = 1;
    AnimatePhase();
}

void frmManalysis::Option5_Click(int index) {
    switch (index) {
        case 1:
            AnimationView = 2;
            BuildDataScreen();
            AnimatePhase();
            break;
        case 2:
            AnimationView = 0;
            // One past the count in force, so no phase remains to be drawn.
            AnimationPhase = Case.countInForce() + 1;
            AnimatePhase();
            Label_Click(PhaseCountInput);
            break;
        case 3:
            DataPage = std::max(0, DataPage - 1);
            BuildDataScreen();
            break;
        case 4:
            // Pages count from 0, so the last one is the page count less 1. The count is worked
            // out afresh because the number of phases may have changed since the screen was built.
            DataPage = std::min(DataPage + 1, man::DataPageCount(Case.countInForce()) - 1);
            BuildDataScreen();
            break;
        default:
            break;
    }
}

void frmManalysis::CycleAnimationView() {
    // Steps through 0, 1, 2 and back to 0.
    AnimationView = AnimationView >= 2 ? 0 : AnimationView + 1;
    if (adfRequest().AdfReady)
        for (int i : {MuInput, MuAdjust}) {
            // Unticks the option without sending its signals, so that no handler runs in the
            // middle of the change of view.
            const QSignalBlocker block(Option3(i));
            Option3(i)->setChecked(false);
        }
    BuildDataScreen();
    AnimatePhase();
}

void frmManalysis::Picture1_MouseDown(int index, int button, int, double x, double y) {
    // The marking gets every press first, whatever the button. Button 1 does nothing more, button
    // 2 draws the picture again in the same view, and the others change the view.
    if (PictureBox* p = Picture1(index)) FreehandDown(*p, button, x, y);
    if (button == 1) return;
    if (button == 2) {
        BuildDataScreen();
        AnimatePhase();
    } else {
        CycleAnimationView();
    }
}

// ---- Files -----------------------------------------------------------------------------------

void frmManalysis::readCase(CaseReader& reader) {
    // The inputs show what the file holds at the re-display that follows the load.
    if (ApplyMotionFile(ReadMotionAnalysisFile(reader), Case)) UpdatePhaseCount();
}

void frmManalysis::caseLoaded() {
    // A loaded case shows at once, whoever asked for the load.
    refresh();
    noteStandstill(false);
}

// Takes the totals from LastPass as it stands, so the data pass must have run since the last
// change of input.
MotionAnalysisFile frmManalysis::fileOfCase() const { return MotionFileOf(Case, LastPass); }

void frmManalysis::writeCase(CaseWriter& writer) {
    // The file holds the current initial speed and extents: the data pass runs first,
    // and nothing else (no data screen, no document, no animation step).
    RunDataPass();
    WriteMotionAnalysisFile(writer, fileOfCase());
}

bool frmManalysis::LoadCsvFile(const QString& name) {
    const ReadResult file = ReadRegularFile(CaseFilePath(name), MaxCaseFileBytes);
    if (!file.ok()) {
        // A missing file is passed over without a message; any other failure is reported if there
        // is a prompter. The result is false in both cases.
        if (file.status != ReadStatus::Missing && currentPrompter())
            currentPrompter()->message({programTitle(), file.message, MsgIcon::Error, MsgButtons::Ok, 0});
        return false;
    }
    // A file that is no list of the phases' points (another window's case, an empty
    // file, one cut short) is refused before anything changes, the caption included.
    const MotionPointsRead read = ReadMotionPoints(file.bytes);
    if (!read.refused.isEmpty()) {
        if (currentPrompter())
            currentPrompter()->message(
                {programTitle(), CsvNotRead(name, read.refused), MsgIcon::Error, MsgButtons::Ok, 0});
        return false;
    }
    const MotionCsvPoints& points = read.points;
    setCaptionFileName(name);
    ComputeHold hold;
    // The count goes in first: row k is written to phase k + 1, so 99 rows need 100 entries before
    // the loop starts.
    bindings().setBound(PhaseCountInput, double(points.phaseCount));
    hold.end();
    UpdatePhaseCount();
    for (std::size_t k = 0; k < points.rows.size(); ++k) {
        const MotionCsvRow& row = points.rows[k];
        // Distance, offset and height are replaced; slip, braking, friction adjustments and the
        // airborne flag of the phase stay as typed.
        PhaseFields& ph = Case.phases[k + 1];
        ph.linear = row.linear;
        ph.offset = row.offset;
        ph.height = row.height;
    }
    return true;
}

}  // namespace molvane::man
