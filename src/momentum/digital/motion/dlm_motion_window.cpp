#include "momentum/digital/motion/dlm_motion_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "core/vehicle_programs.h"
#include "forms/animation_runner.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "forms/value_label.h"
#include "momentum/digital/dlm_units.h"
#include "momentum/digital/dlm_window.h"
#include "momentum/digital/motion/dlm_import.h"
#include "vehicles/exchange/exchange_file.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::dlm {

namespace {

Rgb MotionColour(int i) { return graphicsPalette().GraphPalette[std::size_t(i)]; }

}  // namespace

// ---- The window's state ---------------------------------------------------------------------

WindowMotion& WindowMotion::Of(frmDigitalMomentum& window) {
    if (auto* m = window.findChild<WindowMotion*>(QString(), Qt::FindDirectChildrenOnly)) return *m;
    return *new WindowMotion(window);
}

WindowMotion::WindowMotion(frmDigitalMomentum& window) : QObject(&window) {
    // The runner is the window's child too, made after this one, so it is still there
    // when this one goes.
    auto* runner = new AnimationRunner(&window);
    playCanvas_ = std::make_unique<DlmCanvas>(window.Picture1);
    run_ = std::make_unique<MotionAnimationRun>(*runner);
    buildPanel(window);
}

WindowMotion::~WindowMotion() = default;

void WindowMotion::buildPanel(frmDigitalMomentum& window) {
    FrameAS = new QGroupBox(QStringLiteral("ZezoVadur® Vehicle Exchange Files"), &window);
    auto* grid = new QGridLayout(FrameAS);
    auto* call = CommandAS.add(
        0,
        new QPushButton(
            QStringLiteral("Calls ZezoVadur - Select the vehicles for the Zezovadur Vehicle Exchange files"), FrameAS));
    grid->addWidget(call, 0, 0, 1, 2);
    for (int n = 1; n <= ExchangeFileCount; ++n) {
        grid->addWidget(CommandAS.add(n, new QPushButton(QStringLiteral("Vehicle %1").arg(n), FrameAS)), n, 0);
        grid->addWidget(LabelAS.add(n, new QLabel(FrameAS)), n, 1);
    }
    grid->addWidget(CommandAS.add(7, new QPushButton(QStringLiteral("Close"), FrameAS)), ExchangeFileCount + 1, 0, 1,
                    2);
    CommandAS.onClick([&window](int i) { WindowExchangeCommand(window, i); });
    FrameAS->adjustSize();
    FrameAS->hide();
}

// ---- The animation --------------------------------------------------------------------------

MotionAnimationInput MotionInputOf(const DigitalMomentumData& d, const PerVehicle<VehicleMotion>& motion) {
    MotionAnimationInput in;
    for (int v = 1; v <= 2; ++v) {
        const std::size_t i = std::size_t(v);
        MotionVehicle& m = in.vehicles[i - 1];
        m.SpnLoaded = d.SpnLoaded[i];
        // A vehicle without a motion file has no phases and no speed to move with.
        if (m.SpnLoaded) m.motion = motion[i];
        m.approachAngle = v == 1 ? d.AngleA1 : d.AngleA2;
        m.departureAngle = v == 1 ? d.AngleA3 : d.AngleA4;
        m.speed = v == 1 ? d.SpeedV3 : d.SpeedV4;
        const DiagramPoint impact = v == 1 ? d.C1() : d.C2();
        m.Cx = impact.Y;
        m.Cy = impact.X;
        m.symbol.number = v;
        m.symbol.hasCrushFile = !d.CrsFile[i].isEmpty();
        if (m.symbol.hasCrushFile && m.SpnLoaded) {
            // Read once for the whole run; a file that cannot be opened draws nothing.
            const CrushVehicleRead read = ReadCrushVehicleFile(d.CrsFile[i]);
            if (read.opened) m.symbol.crush = read.vehicle;
        }
        m.symbol.imported = d.VehicleImported[i];
        m.symbol.FrontToCg = d.FrontToCg[i];
        m.symbol.CgToRear = d.CgToRear[i];
        m.symbol.VehicleWidth = d.VehicleWidth[i];
        m.colour = MotionColour(v == 1 ? 10 : 9);
    }
    in.OriginX = d.view.OriginX;
    in.OriginY = d.view.OriginY;
    in.ZoomFactor = d.view.ZoomFactor();
    in.DiagramScale = d.view.DiagramScale;
    in.VehicleScaleDivisor = d.view.VehicleScaleDivisor;
    in.VehicleStyle = d.VehicleStyle;
    in.lineWidth = std::max<int>(1, currentSettings().CfgOpt[opt::LineWidth]);
    in.background = MotionColour(0);
    in.circleColour = MotionColour(1);
    in.secondFileColour = MotionColour(10);
    return in;
}

void AnimateWindowMotion(frmDigitalMomentum& w, DlmCanvas& canvas) {
    if (w.D.LoadingDefaults) return;
    WindowMotion& m = WindowMotion::Of(w);
    const MotionAnimationInput in = MotionInputOf(w.D, m.motion);
    // The whole run's records go into this redraw's files now, in their place; the
    // picture plays the same frames afterwards until the next redraw.
    RecordMotionPaths(in, canvas);
    // The frames play while the picture is the one this redraw drew: its count is
    // taken at the first frame (the redraw counts itself once it has finished), and
    // any redraw after that ends the run.
    const int started = w.RedrawCount;
    m.run().Start(in, m.playCanvas(), [&w, started, seen = std::optional<int>()]() mutable {
        if (!seen) {
            if (w.RedrawCount != started && w.RedrawCount != started + 1) return false;
            seen = w.RedrawCount;
        }
        return w.RedrawCount == *seen;
    });
}

// ---- Motion files ---------------------------------------------------------------------------

bool OpenWindowMotionFile(frmDigitalMomentum& w, int vehicle, const QString& path) {
    if (vehicle != 1 && vehicle != 2) return false;
    DigitalMomentumData& D = w.D;
    const std::size_t v = std::size_t(vehicle);
    WindowMotion& m = WindowMotion::Of(w);
    const bool redraws = D.RedrawEnabled;
    D.RedrawEnabled = false;
    // The window turns to the analytical mode whether or not the file can be read.
    D.AnalyticalMode = 1;
    w.Label5_Click(box::PdofA1);
    const MotionChoice choice = TakeMotionFile(path);
    m.motion[v] = choice.motion;
    if (choice.SpnLoaded && choice.speed) {
        // The speed is entered as the vehicle's departure speed, in the window's unit.
        const int box = vehicle == 1 ? box::S3 : box::S4;
        w.setBox(box, SpeedBoxText(*choice.speed, D.displayUnit, w.fmt()));
        w.Label5_Click(box);
        D.SpnSpeed[v] = *choice.speed;
        if (QLabel* t = w.Text2(vehicle)) t->setText(SpeedResultText(*choice.speed, D.displayUnit, w.fmt()));
    }
    D.RedrawEnabled = redraws;
    return choice.SpnLoaded;
}

QString AskVehicleFile(VehicleFileKind kind) {
    const VehicleFileRequest r = VehicleFileRequestOf(kind);
    return Dialog({true, r.title, r.filter, r.ext});
}

void ChooseWindowVehicleFile(frmDigitalMomentum& w, int index) {
    const std::optional<FileLabel> label = FileLabelOf(index);
    if (!label) return;
    DigitalMomentumData& D = w.D;
    const int v = label->vehicle;
    const std::size_t i = std::size_t(v);
    D.FileVehicle = D.CurrentVehicle = std::int16_t(v);
    const QString chosen = AskVehicleFile(label->kind);
    QPushButton* button = w.Label4(index);
    if (label->kind == VehicleFileKind::Motion) {
        // Only a file that was read is attached; otherwise the vehicle has none.
        const bool read = !chosen.isEmpty() && OpenWindowMotionFile(w, v, chosen);
        D.SpnLoaded[i] = read;
        D.SpnFile[i] = read ? chosen : QString();
        if (!read) {
            WindowMotion::Of(w).motion[i] = VehicleMotion{};
            if (QLabel* t = w.Text2(v)) t->clear();
        }
        if (button) button->setToolTip(read ? chosen : NoMotionFileTip);
    } else {
        D.CrsVehicle = std::int16_t(v);
        const bool read = !chosen.isEmpty() && w.OpenVehicleFile(index, chosen);
        const CrushChoice choice = TakeCrushFile(read ? chosen : QString());
        D.CrsFile[i] = choice.CrsFile;
        if (button) button->setToolTip(choice.toolTip);
    }
    w.RedrawMomentumDiagram();
}

// ---- Imports --------------------------------------------------------------------------------

void WindowImportCommand(frmDigitalMomentum& w, int index) {
    DigitalMomentumData& D = w.D;
    WindowMotion& m = WindowMotion::Of(w);
    switch (index) {
        case 4: {
            D.AsLiteImport = false;
            const QStringList names = ListExchangeVehicleNames(vehiclePrograms().VehicleProgramsFolder);
            for (int n = 1; n <= names.size(); ++n) m.LabelAS(n)->setText(names[n - 1]);
            m.FrameAS->move(w.Picture1->mapTo(&w, QPoint(20, 20)));
            m.FrameAS->raise();
            m.FrameAS->show();
            return;
        }
        case 5: {
            ImportSource source{D.AsLiteImport, D.ZezoVadurVehicle};
            OpenVehicleLookup(source, &w);
            D.AsLiteImport = source.AsLiteImport;
            return;
        }
        case 6:
        case 7:
            break;
        default:
            return;
    }
    const int v = index - 5;
    const std::size_t i = std::size_t(v);
    const VehicleImport got =
        ReadVehicleImport({D.AsLiteImport, D.ZezoVadurVehicle}, vehiclePrograms().VehicleProgramsFolder);
    if (got.name) {
        D.ImportedVehicleName[i] = *got.name;
        if (QPushButton* b = w.Command6(index)) b->setToolTip(*got.name);
    }
    if (got.weight) {
        // Taken in pounds whatever the primary unit; the weight box shows it.
        w.TakeVehicleWeight(v, *got.weight);
    }
    if (!got.complete) return;  // what was read stays; nothing is redrawn
    D.FrontToCg[i] = got.frontToCg;
    D.CgToRear[i] = got.cgToRear;
    D.VehicleWidth[i] = got.width;
    D.AsLiteImport = false;
    D.VehicleImported[i] = true;
    D.CrsFile[i].clear();
    if (QPushButton* b = w.Label4(v + 2)) b->setToolTip(NoCrushFileTip);
    w.RedrawMomentumDiagram();
}

void WindowExchangeCommand(frmDigitalMomentum& w, int index) {
    WindowMotion& m = WindowMotion::Of(w);
    if (index == 0) {
        // The labels are not read again: pressing "ZezoVadur" lists what it left.
        RunVehicleProgram(vehiclePrograms().VehicleProgramsFolder, m.runProgram);
        return;
    }
    if (index >= 1 && index <= ExchangeFileCount) w.D.ZezoVadurVehicle = std::int16_t(index);
    if (index >= 1 && index <= 7) m.FrameAS->hide();
}

}  // namespace molvane::dlm

#include "moc_dlm_motion_window.cpp"
