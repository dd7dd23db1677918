// The SMAC window's vehicle import: the buttons beside the dimensions panel, the
// vehicle look-up's "DAZ2SMAC.txt" and the exchange files of the vehicle program, and
// the start of that program. What an import enters is the editor model's
// (smac/editor/vehicle_import.h), entered through the field editor as typed.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/handover_flags.h"
#include "core/number_format.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/vehicle_programs.h"
#include "forms/form_builder.h"
#include "smac/editor/vehicle_import.h"
#include "smac/window/smac_window.h"
#include "vehicles/exchange/exchange_file.h"
#include "vehicles/exchange/vehicle_program.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::smac {

// ---- Layout --------------------------------------------------------------------------------

void frmSMAC::buildExchangeFilesPanel(QWidget* p) {
    FrameAS = new QGroupBox(QStringLiteral("ZezoVadur\u00ae Vehicle Exchange Files"), p);
    GridBuilder as(FrameAS);
    as.button(CommandAS, 0,
              QStringLiteral("Calls ZezoVadur - Select the vehicles for the Zezovadur Vehicle Exchange files"))
        ->setToolTip(QStringLiteral("Allows User to Select Vehicles for Vehicle Exchange Files"));
    // The slot buttons share CommandAS with the program button at 0 and Close at 7.
    // ExchangeFileCount must therefore stay below 7: CommandAS_Click tests the slot range first
    // and would take Close for a slot.
    for (int n = 1; n <= ExchangeFileCount; ++n) {
        as.grid()->addWidget(CommandAS.add(n, new QPushButton(QStringLiteral("Vehicle %1").arg(n), FrameAS)), as.row(),
                             0);
        CommandAS(n)->setToolTip(QStringLiteral("Click to Select"));
        as.grid()->addWidget(LabelAS.add(n, new QLabel(FrameAS)), as.row(), 1, 1, 2);
        as.stretch();
    }
    as.button(CommandAS, 7, QStringLiteral("Close"))->setToolTip(QStringLiteral("Closes this Feature"));
    CommandAS.onClick([this](int i) { CommandAS_Click(i); });
    // Stays hidden until Command3_Click opens it, which also fills the captions through
    // listExchangeFiles.
    FrameAS->hide();
}

// ---- Vehicle import ----------------------------------------------------------------------------

void frmSMAC::ShowImportButtons() {
    // Looked up again on each call, so the buttons offered match what the programs folder holds at
    // that moment.
    const bool installed = ExchangeProgramPath(vehiclePrograms().VehicleProgramsFolder).has_value();
    Command3(vehicleimport::CallLiteInstalled)->setVisible(installed);
    Command3(vehicleimport::CallFull)->setVisible(installed);
    Command3(vehicleimport::CallLite)->setVisible(!installed);
    // The target buttons and Cancel belong to the second step of an import;
    // ShowImportTargetButtons is the counterpart that swaps them in.
    for (int i : {0, 1, 3}) Command3(i)->hide();
    Command3(vehicleimport::Diagram1)->show();
    Command3(vehicleimport::Diagram2)->setVisible(Case.TwoVehicles);
    Command(cmd::Options)->setEnabled(Case.TwoVehicles);
    if (!Case.TwoVehicles) {
        int page = 21;
        ShowOptionalCardPanel(page);
    }
}

// Second step of an import: the source is settled and only the receiving vehicle is still to be
// picked. Vehicle 2 is offered only in a two-vehicle case, which keeps ShownVehicle from being set
// to 2 here when there is one vehicle.
void frmSMAC::ShowImportTargetButtons() {
    for (int i : {4, 5, 2, 6, 7}) Command3(i)->hide();
    Command3(vehicleimport::ToVehicle1)->show();
    Command3(vehicleimport::ToVehicle2)->setVisible(Case.TwoVehicles);
    Command3(vehicleimport::Cancel)->show();
}

void frmSMAC::listExchangeFiles() {
    for (int n = 1; n <= ExchangeFileCount; ++n) {
        const QString path = ExchangeFilePath(vehiclePrograms().VehicleProgramsFolder, n);
        ReadResult file = ReadRegularFile(path, MaxCaseFileBytes);
        // A file that could not be read passes no bytes, so its slot still gets a caption and one
        // bad file does not stop the list. The bytes are moved out because nothing reads them
        // afterwards.
        LabelAS(n)->setText(
            ExchangeButtonCaption(path, file.ok() ? std::optional<QByteArray>(std::move(file.bytes)) : std::nullopt));
    }
}

void frmSMAC::runVehicleProgram() {
    switch (RunVehicleProgram(vehiclePrograms().VehicleProgramsFolder, programRunner_)) {
        case ProgramRunStatus::Ran:
            return;
        case ProgramRunStatus::FolderRefused:
            tell(QStringLiteral("The vehicle programs folder \"") + vehiclePrograms().VehicleProgramsFolder +
                     QStringLiteral("\" holds a character no program is started from."),
                 int(MsgIcon::Information));
            return;
        case ProgramRunStatus::NotInstalled:
            tell(QStringLiteral("ZezoVadur was not found in the vehicle programs folder \"") +
                     vehiclePrograms().VehicleProgramsFolder + QStringLiteral("\"."),
                 int(MsgIcon::Information));
            return;
        case ProgramRunStatus::StartFailed:
            tell(QStringLiteral("ZezoVadur could not be started."), int(MsgIcon::Information));
            return;
    }
}

// An import takes two clicks. The first picks the source and records it in DatabaseImportPending;
// the second picks the vehicle, and importVehicle reads that flag to choose the file.
void frmSMAC::Command3_Click(int index) {
    switch (index) {
        case 2:
        case 4:
            // The look-up window writes "DAZ2SMAC.txt" for the vehicle chosen there.
            DatabaseImportPending = true;
            ShowImportTargetButtons();
            OpenVehicleLookup(daz_request::Smac, this);
            return;
        case 5:
            DatabaseImportPending = false;
            FrameAS->show();
            listExchangeFiles();
            return;
        case 3:
            DatabaseImportPending = false;
            ShowImportButtons();
            Label_Click(FirstField);
            return;
        case 6:
        case 7:
            // Buttons 6 and 7 become diagrams 1 and 2.
            DiagramButton_Click(index - 5);
            return;
        case 0:
        case 1:
            // Button 0 gives vehicle 1 and button 1 gives vehicle 2. This has to be set before
            // importVehicle, which takes its target from ShownVehicle.
            ShownVehicle = index + 1;
            ShowImportButtons();
            importVehicle();
            // Cleared only after importVehicle has used it, and also when that returned early on
            // an unreadable file, so the next import starts without a pending look-up.
            DatabaseImportPending = false;
            Label_Click(FirstField);
            return;
        default:
            return;
    }
}

void frmSMAC::CommandAS_Click(int index) {
    if (index >= 1 && index <= ExchangeFileCount) {
        // Only remembers the slot; the file is read once a vehicle is picked.
        // DatabaseImportPending was already cleared when Command3_Click opened this panel, so
        // importVehicle will go to the slot.
        ExchangeSlot = index;
        FrameAS->hide();
        ShowImportTargetButtons();
    } else if (index == 7) {
        FrameAS->hide();
        ShowImportButtons();
    } else if (index == 0) {
        runVehicleProgram();
        // The captions are read again because the program may have changed the files; this also
        // happens when it did not start.
        listExchangeFiles();
    }
}

void frmSMAC::importVehicle() {
    const ImportTarget target{ShownVehicle, Case.DeckUnits, Case.LmTransferDeck || handoverFlags().LmToSmac,
                              NumberFormat::From(currentSettings())};
    VehicleImport im;
    if (DatabaseImportPending) {
        const ReadResult file =
            ReadRegularFile(FindFileNoCase(programPaths().ProgramFolder, SmacTransferName), MaxCaseFileBytes);
        // Leaves before anything is entered, so the vehicle keeps its name and its values.
        if (!file.ok()) return;
        im = ImportFromDatabase(ReadSmacTransfer(file.bytes), target);
    } else {
        const ReadResult file =
            ReadRegularFile(ExchangeFilePath(vehiclePrograms().VehicleProgramsFolder, ExchangeSlot), MaxCaseFileBytes);
        if (!file.ok()) return;
        im = ImportFromExchange(ReadExchangeDimensions(file.bytes), target);
    }
    // A source without a description leaves the present name alone. Vehicle numbers start at 1 and
    // the names at 0, so vehicle 2 is stored at index 1.
    if (im.description) State.VehicleNames[std::size_t(ShownVehicle - 1)] = *im.description;
    for (const ImportEntry& e : im.entries) enterCardValue(e.field, e.value);
}

}  // namespace molvane::smac
