// The crush window's commands, options and panels: files, the test and average
// panels, the caution choice, the zone panel, the centroid options and moves, the
// COLM angles, the force balance, the hand-overs and the vehicle-data import.

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "core/vehicle_programs.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/crush/crush_entry.h"
#include "momentum/crush/crush_import.h"
#include "momentum/crush/crush_window.h"
#include "platform/help.h"
#include "vehicles/exchange/exchange_file.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::crush {

namespace {

// With no prompter installed the answer is Ok, so a caller that asks for consent goes ahead: the
// category defaults are applied and centroid options 2 and 3 are accepted without a question.
int Ask(const QString& text, MsgIcon icon, MsgButtons buttons) {
    if (!currentPrompter()) return answer::Ok;
    return currentPrompter()->message({programTitle(), text, icon, buttons, 0});
}

// The registry tag of the module whose window class is `formName`; empty when no such
// module is registered.
QString TagOfForm(const QString& formName) {
    const ModuleInfo* m = currentModules() ? currentModules()->byFormName(formName) : nullptr;
    return m ? m->tag : QString();
}

std::optional<QByteArray> ReadSmallFile(const QString& path) {
    ReadResult r = ReadRegularFile(path, MaxCaseFileBytes);
    if (!r.ok()) return std::nullopt;
    return r.bytes;
}

// TagOfForm looks these names up in the module registry, so they must match the registered form
// names; a name that finds nothing gives an empty tag, which turns the vector and omni buttons
// off.
const char* const LinearMomentumForm = "frmLM";
const char* const VectorForm = "frmVector";
const char* const OmniForm = "frmPDOF";

}  // namespace

// ---- Commands ------------------------------------------------------------------------

void frmCrush::Command_Click(int index) {
    switch (index) {
        case 0: {
            // Another window's case by its extension, as every Open refuses it; a file
            // refused before anything was read leaves the window as it was.
            const QString name = askCaseFileName(true);
            if (!name.isEmpty() && LoadCrsFile(name)) refresh();
            return;
        }
        case 1: {
            const QString name = Dialog({false, CaseDialogTitle, CaseDialogFilter, QStringLiteral("CRS")});
            if (!name.isEmpty()) SaveCrsFile(name);
            return;
        }
        case 2:
            // The test panel and the ordinary inputs exclude each other: opening it disables both
            // vehicle frames and hides the measurements, and closing it undoes this. The average
            // panel is hidden either way. Label_Click comes last in both branches, once the frames
            // have changed.
            TestPanelOpen = TestPanelOpen ? 0 : 1;
            if (TestPanelOpen) {
                Out(out::StiffnessG)->clear();
                Frame(panel::VehicleData)->setEnabled(false);
                Frame(panel::Vehicle)->setEnabled(false);
                Frame(panel::Measurements)->hide();
                Frame(panel::AverageCrush)->hide();
                Frame(panel::Test)->show();
                Label_Click(in::TestSpeed);
            } else {
                Frame(panel::VehicleData)->setEnabled(true);
                Frame(panel::Vehicle)->setEnabled(true);
                Frame(panel::Test)->hide();
                Frame(panel::AverageCrush)->hide();
                Frame(panel::Measurements)->show();
                Label_Click(in::Description);
            }
            return;
        case 3:
            // Both profiles as the current data give them, then the first view.
            ComputeCrash3();
            ViewNumber = 0;
            StepGraphicView();
            // Vehicle 1 without length, width and weight is never drawn alone, and
            // without a COLM solution there is no page either: the inputs come back at
            // once and say what the diagram lacks.
            if (Picture1->isHidden()) {
                bindings().noteInput(in::Weight, NothingToDrawNote());
                bindings().showInputNotes();
            }
            return;
        case 4:
            OpenHelpPdf(QStringLiteral("CRUSHFormulae.pdf"));
            return;
        case 5: {
            // A count beyond any number of measurements is none.
            const double count = AverageCountTyped.or0();
            // The bound keeps the conversion to int defined: NaN, infinity and 32768 count as 0.
            const bool countFits = std::isfinite(count) && std::fabs(count) < 32768;
            // An entry number below 1 means that no series is running, so this press starts one
            // and drops the values of the last. From here on the number names the measurement
            // being typed, not the last one stored.
            if (AverageCrushEntry < 1) {
                AverageCrushCount = countFits ? int(std::nearbyint(count)) : 0;
                AverageCrushEntry = 1;
                AverageCrushValues.clear();
            }
            // A press with only a count given starts the series and waits for the first value.
            if (!AverageValueTyped.given()) return;
            // The count is read again with each value, so changing it midway moves the end of the
            // series. With a count of 3, the first two values advance the entry to 2 and 3 and
            // return; the third makes it 4, which exceeds the count and leads to the average.
            AverageCrushCount = countFits ? int(count) : 0;
            AverageCrushValues.push_back(AverageValueTyped.or0());
            ++AverageCrushEntry;
            Label106(out::MeasurementCaption)->setText(QStringLiteral("C%1").arg(AverageCrushEntry));
            if (AverageCrushEntry <= AverageCrushCount) {
                // The next measurement starts from an empty input.
                TextS->clear();
                bindings().setBound(in::AverageValue, Quantity());
                return;
            }
            Frame(panel::AverageCrush)->hide();
            Frame(panel::Test)->show();
            if (const std::optional<double> avg = TrapezoidAverageCrush(AverageCrushValues)) {
                // The average keeps every digit; its input shows it cut.
                double shown = *avg;
                const QString caption = FormatDecimals(shown, currentSettings()).trimmed();
                showVehicleInput(in::TestAverageCrush, caption, KeptInUnit(InputUnit::Inches, *avg, currentSettings()));
                StoreTestInput(in::TestAverageCrush, caption);
            }
            AverageCrushEntry = 0;
            Label_Click(in::TestAverageCrush);
            return;
        }
        case 6:
            applyTestStiffness();
            // Forcing the flag to 1 makes the toggle of the test command take its closing branch,
            // which brings the measurements back before the run.
            TestPanelOpen = 1;
            Command_Click(cmd::TestCrash);
            ComputeCrash3();
            return;
        case 7:
            Frame(panel::Caution)->hide();
            ComputeCrash3();
            Label_Click(in::Description);
            return;
        case 8:
        case 10:
        case 11:
            handOver(index);
            return;
        case 9:
            OpenOnlineHelpPage(QStringLiteral("Crash3TM.pdf"));
            return;
        default:
            return;
    }
}

// Builds one request for three receivers. Index 8 fills a linear momentum file, while the other
// two share the ColmHandOver record and differ only in the function that writes it. The writers
// are merely stored here; the request goes out in the single HandOver call at the end.
void frmCrush::handOver(int index) {
    const QString form = QString::fromLatin1(index == 8 ? LinearMomentumForm : index == 10 ? VectorForm : OmniForm);
    HandOverRequest r;
    r.senderTag = QStringLiteral("CRS");
    r.receiverTag = TagOfForm(form);
    // The linear momentum receiver has a fixed tag to fall back on, so its hand-over goes on
    // without a registered module; the other two keep an empty tag and leave at the check before
    // HandOver. enableHandOvers follows the same split.
    if (r.receiverTag.isEmpty() && index == 8) r.receiverTag = QStringLiteral("LMO");
    r.transferFileName = momentum::transfer_sender::CrushFile;
    const CrushVehicleData v1 = vehicle(1), v2 = vehicle(2);
    ColmHandOver h;
    h.pdof1 = v1.pdof;
    h.deltaV1 = DeltaV1;
    h.angles = colmAngleValues();
    h.weight1 = v1.weight;
    h.weight2 = v2.weight;
    h.speedV1 = SpeedV1;
    h.speedV2 = SpeedV2;
    h.speedV3 = SpeedV3;
    h.speedV4 = SpeedV4;
    if (index == 8) {
        momentum::LinearMomentumTransferFile f;
        f.sender = momentum::transfer_sender::CrushName;
        f.a1 = 0;
        f.a2 = h.angles[0];
        f.a3 = h.angles[1];
        f.a4 = h.angles[2];
        f.v3 = SpeedV3;
        f.v4 = SpeedV4;
        f.w1 = v1.weight;
        f.w2 = v2.weight;
        f.offset = 0;
        f.crsFile1 = HandOverFileName(VehicleFileNames[1]);
        f.crsFile2 = HandOverFileName(VehicleFileNames[2]);
        f.knownV2 = SpeedV2;
        r.receiverFlag = &HandoverFlags::TransferToLM;
        // f is captured by value because it goes out of scope with this branch, before HandOver
        // receives the request.
        r.writeTransfer = [f](CaseWriter& w) { momentum::WriteTransferFile(w, f, currentSettings()); };
    } else if (index == 10) {
        r.writeTransfer = [h](CaseWriter& w) { WriteVectorHandOver(w, h, currentSettings()); };
    } else {
        r.writeTransfer = [h](CaseWriter& w) { WriteOmniHandOver(w, h, currentSettings()); };
    }
    if (r.receiverTag.isEmpty()) return;
    const HandOverResult result = HandOver(r);
    if (!result.written && !result.message.isEmpty()) Ask(result.message, MsgIcon::Error, MsgButtons::Ok);
}

// The counterpart of Surf_Click, which swaps the note and the two result frames back but does not
// itself bring back the two output fields hidden here. The stiffness output falls back to its
// formula in symbols.
void frmCrush::ShowNoResults() {
    Out(out::StiffnessG)->setText(QStringLiteral(" A^2 / (2 * B)"));
    Out(out::Energy2)->hide();
    Out(out::BarrierSpeed2)->hide();
    Frame(panel::Note)->show();
    Frame(panel::CentralCollision)->hide();
    Frame(panel::Results)->hide();
}

// Command3_Click calls this with false while the COLM angles are open or incomplete, and with true
// once all three are given.
void frmCrush::enableHandOvers(bool on) {
    // The vector and omni hand-overs only while their windows are part of the program.
    Command(cmd::ToLinearMomentum)->setEnabled(on);
    Command(cmd::ToVectors)->setEnabled(on && !TagOfForm(QString::fromLatin1(VectorForm)).isEmpty());
    Command(cmd::ToOmni)->setEnabled(on && !TagOfForm(QString::fromLatin1(OmniForm)).isEmpty());
}

// ---- COLM angles, category defaults, force balance -------------------------------------

void frmCrush::Command3_Click(int index) {
    switch (index) {
        case 0: {
            const double category = rows().category.or0();
            // Both limits are exclusive, so an empty category, read as 0, gets the hint instead.
            // Cancel leaves before anything is overwritten, and the inputs are shown again only
            // after the defaults are in place.
            if (category > 0 && category < 12) {
                if (Ask(QStringLiteral("Proceeding will reset the Category defaults for this vehicle!"),
                        MsgIcon::Warning, MsgButtons::OkCancel) == answer::Cancel)
                    return;
                applyCategoryDefaults();
                ShowVehicleInputs();
            } else {
                Ask(QStringLiteral("Select Category between 1 and 11"), MsgIcon::Information, MsgButtons::Ok);
            }
            return;
        }
        case 1:
            Frame3->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgb(192, 255, 192); }"));
            // While both vehicles are pending, the pair 0 and 3 left by Command7_Click is replaced
            // here by vehicle 1 against vehicle 2, because 0 and 3 name no vehicle.
            if (BalanceBothPending > 0) {
                BalanceVehicle = 1;
                BalanceTargetVehicle = 2;
            }
            ShowBalancePanel();
            return;
        case 2:
            runBalance();
            return;
        case 3:
            Frame3->hide();
            return;
        case 4: {
            // The page and the hand-overs stay off while the angles are being edited; closing the
            // panel with three given angles turns them on again.
            ColmPageEnabled = 0;
            enableHandOvers(false);
            // Three zeros count as no angles and are replaced by the defaults from the PDOFs; a
            // single non-zero angle keeps all three as they are.
            if (colmAngleValues() == std::array<double, 3>{}) {
                // The angles the PDOFs give, kept as the captions show them.
                const auto captions = DefaultColmAngles(vehicle(1).pdof, vehicle(2).pdof, currentSettings());
                ComputeHold hold;
                for (int k = 0; k < 3; ++k)
                    bindings().setBound(in::ColmAngle2 + k, Val(captions[size_t(k)]), captions[size_t(k)]);
            }
            Frame(panel::ColmAngles)->show();
            Label_Click(in::ColmAngle2);
            return;
        }
        case 5: {
            Frame(panel::ColmAngles)->hide();
            TextS->hide();
            // The test is whether a value was given, not whether it is non-zero, so a typed 0
            // counts as an angle.
            const bool all =
                std::all_of(ColmAngles.begin(), ColmAngles.end(), [](const Quantity& a) { return a.given(); });
            if (all) {
                ColmPageEnabled = 1;
                enableHandOvers(true);
            } else {
                // An incomplete set that amounts to nothing, such as one typed 0 beside two
                // blanks, is emptied. With a non-zero angle among them the typed values stay,
                // though the page remains off.
                if (colmAngleValues() == std::array<double, 3>{}) clearColmAngles();
                ColmPageEnabled = 0;
                enableHandOvers(false);
            }
            ComputeCrash3();
            return;
        }
        case 6:
        case 7: {
            if (index == 7) {
                Label_Click(in::ColmAngle2);
                TextS->hide();
            }
            clearColmAngles();
            // The edit box is emptied only over an angle: over any other input it would
            // erase that input too.
            if (EditFrameIndex() == 9)
                TextS->clear();
            else
                TextS->hide();
            ColmPageEnabled = 0;
            enableHandOvers(false);
            // The angles are already cleared at this point, so the reopened panel finds three
            // zeros and fills in the defaults. Opening it before the clearing would keep the old
            // angles.
            if (index == 7) Command3_Click(cmd::ColmOpen);
            ComputeCrash3();
            return;
        }
        default:
            return;
    }
}

// Binds an empty Quantity rather than 0, so that given() is false and the set no longer counts as
// complete. The three inputs must keep consecutive indexes starting at ColmAngle2.
void frmCrush::clearColmAngles() {
    for (int k = 0; k < 3; ++k) bindings().setBound(in::ColmAngle2 + k, Quantity());
}

void frmCrush::Command7_Click(int index) {
    // Index 0 asks for both vehicles: the pair 0 and 3 is a placeholder, and the pending flag
    // makes Command3_Click begin with vehicle 1 when it opens the panel. For one vehicle, 3 -
    // index gives the other: 1 targets 2 and 2 targets 1.
    if (index == 0) {
        BalanceVehicle = 0;
        BalanceTargetVehicle = 3;
        BalanceBothPending = 1;
    } else if (index == 1 || index == 2) {
        BalanceVehicle = index;
        BalanceTargetVehicle = 3 - index;
        BalanceBothPending = 0;
    } else {
        return;
    }
    Command3_Click(cmd::Balance);
}

void frmCrush::ShowBalancePanel() {
    Frame3->show();
    BalanceNote->clear();
    // The hints start hidden with the nothing-missing text shown; each failed check below shows
    // its own hint and hides that text, so several hints can stand together.
    for (int i = 3; i <= 6; ++i) Label132(i)->hide();
    Label132(out::BalanceNothingMissing)->show();
    const int v = BalanceVehicle == 2 ? 2 : 1;
    Label132(out::BalanceHeading)->setText(QStringLiteral("Vehicle %1  (No Damage Speed: Bo)").arg(v));
    const CrushVehicleData d = vehicle(v);
    auto need = [this](int i) {
        Label132(i)->show();
        Label132(out::BalanceNothingMissing)->hide();
    };
    int filled = 0;
    for (int i = 1; i <= CrushPoints; ++i)
        if (Rows[size_t(CurrentVehicle)].depths[size_t(i)].given()) ++filled;
    if (filled < 2) need(3);
    if (!(d.damageWidth > 0)) need(4);
    if (Label(in::Pdof)->isBlank()) need(5);  // an empty PDOF computes as 0, but was never given
    if (!(d.weight > 0)) need(6);
    Text2->setFocus();
    Text2->selectAll();
}

// ---- Options and check boxes ------------------------------------------------------------

void frmCrush::Surf_Click(int index) {
    Frame(panel::Note)->hide();
    Frame(panel::CentralCollision)->show();
    Frame(panel::Results)->show();
    Frame(panel::Caution)->hide();
    // The factor chosen in EOption_Click belongs to the former surface and must not carry over to
    // the new one.
    cur().energyMultiplier = 0;
    cur().surface = index;
    if (computeFlags().ComputeReady) ShowVehicleInputs();
}

void frmCrush::Option1_Click(int index) {
    // The configured unit stays bold beside the one chosen for the results.
    const Settings& s = currentSettings();
    // The highest of options 1 to 4 that is on wins, 1 stands when none is, and knots overrides
    // them as button 0. If the chosen button differs from the configured one, two buttons are
    // bold.
    int configured = 1;
    for (int i = 1; i <= 4; ++i)
        if (s.on(i)) configured = i;
    if (s.on(opt::SpeedKnots)) configured = 0;
    for (int i = 0; i <= 4; ++i) {
        QFont f = Option1(i)->font();
        f.setBold(i == configured || i == index);
        Option1(i)->setFont(f);
    }
    ComputeCrash3();
}

void frmCrush::Option4_Click(int index) {
    if (index == 2 || index == 3) {
        // Any answer but Ok falls back to the CentroidMo option through a second call, which
        // stores its method and runs the computation; this call then stops. Blocking the signals
        // keeps setChecked from entering the handler once more by itself.
        if (Ask(QStringLiteral(
                    "Use with extreme caution as this selection may create errors in the Centroid computation."),
                MsgIcon::None, MsgButtons::OkCancel) != answer::Ok) {
            const QSignalBlocker block(Option4(cmd::CentroidMo));
            Option4(cmd::CentroidMo)->setChecked(true);
            Option4_Click(cmd::CentroidMo);
            return;
        }
    }
    if (index < 1 || index > 3) return;
    {
        const QSignalBlocker block(Option4(index));
        Option4(index)->setChecked(true);
    }
    // The codes matter beyond this method: Command6_Click refuses anything below 20, so the first
    // option alone enables its button.
    CentroidMethod = index == 1 ? 20 : index == 2 ? 12 : 6;
    for (int i = 1; i < CrushPoints; ++i) {
        // A percent that holds no value while it is typed (a word, or "12e" before its
        // exponent) keeps its text: 100 in its place would give the run a value the user
        // never typed.
        const int cell = GridBase + 2 * CrushPoints + i;
        if (bindings().holdsTextWithoutAValue(cell)) continue;
        if (rows().segmentPercents[size_t(i)].or0() == 0) showVehicleInput(cell, QStringLiteral("100"), 100);
    }
    Command6->setEnabled(CentroidMethod == 20);
    ComputeCrash3();
}

// Shows the zone cells of one unit. The cells are all hidden first, which removes those of the
// other unit and of points beyond the current count; the edit box goes too, since it could be left
// over a hidden cell.
void frmCrush::Option5_Click(int index) {
    if (index != 1 && index != 2) return;
    {
        const QSignalBlocker block(Option5(index));
        Option5(index)->setChecked(true);
    }
    cur().crush.zoneUnit = index;
    TextS->hide();
    for (int k = 1; k <= ZoneCells; ++k) {
        Label(ZoneBase + k)->hide();
        Label(ZonePercentBase + k)->hide();
    }
    for (int i = 1; i <= CrushPoints; ++i) Label10(i)->hide();
    const int n = CrushPointCount[size_t(CurrentVehicle)];
    for (int i = 1; i <= n; ++i) {
        for (int z = 0; z < 3; ++z) {
            // Three zones of 20 cells each make one unit, and the second unit starts 60 higher.
            // Point 5 in the second zone of unit 2 is 60 + 20 + 5 = 85.
            const int k = (index == 2 ? 60 : 0) + z * 20 + i;
            Label(ZoneBase + k)->show();
            // The factors belong to the segments between points.
            Label(ZonePercentBase + k)->setVisible(i < n);
            Label(ZonePercentBase + k)->setBackColor(QColor(255, 255, 192));
        }
        Label10(i)->show();
        ColourZoneRow(i, false);
        ColourZoneRow(i, true);
    }
}

void frmCrush::Command6_Click() {
    if (CentroidMethod < 20) return;
    ZonePanelOpen = 1 - ZonePanelOpen;
    Frame(panel::Zones)->setVisible(ZonePanelOpen == 1);
    for (int i = 1; i < CrushPoints; ++i) {
        Label(GridBase + 40 + i)->setVisible(ZonePanelOpen == 0);
        Label6(i)->setVisible(ZonePanelOpen == 0);
    }
    // A stored unit of 0 or 1 selects unit 1. The cells are rebuilt before the early return, so
    // this happens on opening as well as on closing.
    Option5_Click(cur().crush.zoneUnit > 1 ? 2 : 1);
    if (ZonePanelOpen == 1) return;
    // Closing the panel: the zones take effect on both vehicles.
    ComputeCrash3();
}

void frmCrush::EOption_Click(int index) {
    CrushVehicleData& d = cur();
    d.energyMultiplier = 0;
    if (index == 1) d.energyMultiplier = 2;
    if (index == 2) {
        // The factor 1 + tan² is about 1.33 at 30 degrees and 2 at 45, where it equals the fixed
        // factor of option 1.
        const double t = std::tan(CautionInterceptAngle[size_t(CurrentVehicle)] * std::numbers::pi / 180);
        d.energyMultiplier = 1 + t * t;
    }
    if (index == 3) {
        Label(MultiplierInput)->show();
        Label_Click(MultiplierInput);
        return;
    }
    Command(cmd::CautionOk)->setEnabled(true);
}

void frmCrush::Check4_Click(int index) {
    // A box of the other vehicle stores nothing, because cur() would be the wrong record, but the
    // run follows either way.
    if (index == CurrentVehicle) cur().crush.equidistant = Check4(index)->isChecked();
    ComputeCrash3();
}

void frmCrush::Check5_Click(int index) {
    QCheckBox* box = Check5(index);
    if (!box || index != CurrentVehicle) return;
    // Rows are checked only when the zones are switched on. The first row that fails unticks the
    // box with its signals blocked, so this handler is not entered again, stores false and leaves
    // without a run.
    if (box->isChecked() && computeFlags().ComputeReady) {
        const bool inches = Option5(cmd::ZoneInches)->isChecked();
        for (int i = 1; i <= CrushPointCount[size_t(CurrentVehicle)]; ++i) {
            if (ZoneRowPasses(i, inches)) continue;
            {
                const QSignalBlocker block(box);
                box->setChecked(false);
            }
            cur().crush.zonesEnabled = false;
            Ask(QStringLiteral("Check Red Zones for incorrect or incomplete totals"), MsgIcon::Error, MsgButtons::Ok);
            return;
        }
    }
    cur().crush.zonesEnabled = box->isChecked();
    ComputeCrash3();
}

void frmCrush::Command5_Click(int index) {
    CrushVehicleData& d = cur();
    switch (index) {
        case 0:
            d.codY += 0.5, d.codOffsets[1] += 0.5;
            break;
        case 1:
            d.codY -= 0.5, d.codOffsets[1] -= 0.5;
            break;
        case 2:
            d.codX += 0.5, d.codOffsets[0] += 0.5;
            break;
        case 3:
            d.codX -= 0.5, d.codOffsets[0] -= 0.5;
            break;
        default:
            return;
    }
    // codOffsets sums the manual moves, while codX and codY carry the moved point. Steps of 0.5
    // add without rounding error, so +0.5 followed by -0.5 gives exactly 0, and once both sums are
    // 0 the point counts as computed again.
    d.codComputed = d.codOffsets[0] == 0 && d.codOffsets[1] == 0;
    ComputeCrash3();
    if (ViewNumber != 0) DrawCrushDiagram();
}

void frmCrush::Check1_Click() {
    CrushVehicleData& d = cur();
    d.codOffsets = {};
    d.codComputed = true;
    ComputeCrash3();
    if (ViewNumber != 0) DrawCrushDiagram();
}

// ---- Vehicle-data import ---------------------------------------------------------------

void frmCrush::Command1_Click(int index) {
    switch (index) {
        case 0:
        case 3:
            // The look-up window opens with the request and then writes the
            // crush transfer file for the vehicle chosen there.
            HideZezoVadurButtons();
            OpenVehicleLookup(daz_request::Crush, this);
            Command1(cmd::ImportTransfer)->show();
            Command1(cmd::ImportCancel)->show();
            break;
        case 4:
            HideZezoVadurButtons();
            FrameAS->show();
            for (int n = 1; n <= ExchangeFileCount; ++n) {
                const QString path = ExchangeFilePath(vehiclePrograms().VehicleProgramsFolder, n);
                LabelAS(n)->setText(ExchangeButtonCaption(path, ReadSmallFile(path)));
            }
            return;
        case 1:
            // The ordinary buttons come back before the file is read, so a missing transfer does
            // not leave the window in its waiting state.
            ShowZezoVadurButtons();
            Command1(cmd::ImportTransfer)->hide();
            Command1(cmd::ImportCancel)->hide();
            readDazTransfer();
            break;
        case 2:
            ShowZezoVadurButtons();
            Command1(cmd::ImportTransfer)->hide();
            Command1(cmd::ImportCancel)->hide();
            Label_Click(in::Description);
            break;
        default:
            return;
    }
}

void frmCrush::Command2_Click(int index) {
    if (index == 0) {
        // The outside program starts directly from its folder, with no batch file and
        // no shell; when it is not there nothing changes.
        const QString folder = vehiclePrograms().VehicleProgramsFolder;
        if (const std::optional<QString> program = ExchangeProgramPath(folder); program && currentLauncher())
            currentLauncher()->startDetached(*program, {}, folder);
        return;
    }
    // Files are tested before index 7, so 7 works as the way out only while ExchangeFileCount
    // stays below 7.
    if (index >= 1 && index <= ExchangeFileCount) {
        ExchangeFileNumber = index;
        FrameAS->hide();
        ShowZezoVadurButtons();
        readExchangeFile(index);
        return;
    }
    if (index == 7) {
        FrameAS->hide();
        ShowZezoVadurButtons();
        Label_Click(in::Description);
    }
}

// A missing file and contents that yield no import end in the same message, and no input has been
// touched by then.
void frmCrush::readDazTransfer() {
    const std::optional<QByteArray> bytes = ReadSmallFile(CaseFilePath(CrushTransferName));
    const std::optional<CrushImport> c = bytes ? ReadCrushTransferImport(*bytes) : std::nullopt;
    if (!c) {
        Ask(QStringLiteral("No ZezoVadur Lite data to transfer"), MsgIcon::None, MsgButtons::Ok);
        return;
    }
    showTransferImport(*c);
}

// Both failures, an unreadable file and contents that give no import, return without a message and
// leave the inputs alone.
void frmCrush::readExchangeFile(int n) {
    const std::optional<QByteArray> bytes = ReadSmallFile(ExchangeFilePath(vehiclePrograms().VehicleProgramsFolder, n));
    if (!bytes) return;
    if (const std::optional<CrushImport> c = ExchangeCrushImport(ReadExchangeItems(*bytes))) showExchangeImport(*c);
}

void frmCrush::showTransferImport(const CrushImport& c) {
    showImport(c, {{in::Weight, c.weight},
                   {in::Wheelbase, c.wheelbase},
                   {in::CgToFrontAxle, c.cgToFrontAxle},
                   {in::CgToFront, c.cgToFront},
                   {in::Length, c.length},
                   {in::Width, c.width},
                   {in::FrontTrack, c.frontTrack},
                   {in::RearTrack, c.rearTrack}});
}

void frmCrush::showExchangeImport(const CrushImport& c) {
    showImport(c, {{in::Weight, c.weight},
                   {in::Length, c.length},
                   {in::Width, c.width},
                   {in::Wheelbase, c.wheelbase},
                   {in::CgToFrontAxle, c.cgToFrontAxle},
                   {in::CgToFront, c.cgToFront},
                   {in::FrontTrack, c.frontTrack},
                   {in::RearTrack, c.rearTrack}});
}

// Writes the description first, then the values in list order, and calls storeImported once at the
// end. Each value is passed beside its caption, so the number does not have to be read back from
// the text. Zeros are not filtered out and are written like any other value.
void frmCrush::showImport(const CrushImport& c, std::initializer_list<std::pair<int, double>> shown) {
    bindings().setBoundText(in::Description, c.description);
    Label(in::Description)->setToolTip(c.description);
    for (const auto& [i, v] : shown) showVehicleInput(i, inputCaption(i, v), v);
    storeImported();
}

void frmCrush::storeImported() {
    // Every imported value is in its row now, whether or not the description differs
    // from what the edit box holds: the run follows.
    vehicleInputChanged(in::Description);
    Label_Click(in::Description);
}

}  // namespace molvane::crush
