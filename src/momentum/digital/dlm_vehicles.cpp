// The call points where the crush-file vehicles and the post-impact motion animation
// join the diagram. They draw through the redraw's canvas (picture and CAD records
// together). The motion files, the motion animation, the file labels and the vehicle
// imports are in motion/dlm_motion_window.h.

#include <QtWidgets/QCheckBox>

#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "momentum/digital/dlm_units.h"
#include "momentum/digital/dlm_window.h"
#include "momentum/digital/motion/dlm_motion_window.h"
#include "momentum/digital/vehicles/dlm_vehicle_drawing.h"

namespace molvane::dlm {

void frmDigitalMomentum::DrawDiagramVehicles(DlmCanvas& canvas) {
    const int k = D.CurrentVehicle;
    if (k != 1 && k != 2) return;
    const size_t v = size_t(k);
    const bool shown = D.ShowData != 0;
    Check6->setVisible(shown);
    CheckCoD->setVisible(shown);

    VehicleDrawRequest rq;
    rq.CurrentVehicle = k;
    rq.VehicleDrawAngle = VehicleDrawAngle;
    rq.VehicleDrawX = VehicleDrawX;
    rq.VehicleDrawY = VehicleDrawY;
    rq.CadImpactH = CadImpactH[v];
    rq.CadImpactV = CadImpactV[v];
    rq.Pdof = k == 1 ? R.change.PdofA1 : R.change.PdofA2;
    rq.MomentumChange = k == 1 ? R.change.MomentumChange1 : R.change.MomentumChange2;
    rq.CentroidTicked = Check6->isChecked();
    rq.CentroidOfDamageTicked = CheckCoD->isChecked();

    const VehicleDrawOutcome out = ::molvane::dlm::DrawDiagramVehicles(
        canvas, D, CrushVehicle[v], rq,
        VehicleDrawStyleOf(currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette));
    if (out.centred) {
        // Vehicle 2 was moved onto vehicle 1's centroid of damage: one centring per
        // tick, and a new redraw, which runs after this one.
        if (QCheckBox* center = Check1(cmd::Center)) center->setToolTip(QStringLiteral("Centers Centroids on Screen"));
        {
            const QSignalBlocker block(Check6);
            Check6->setChecked(false);
        }
        RedrawMomentumDiagram();
    }
}

void frmDigitalMomentum::AnimateMotionPaths(DlmCanvas& canvas) { AnimateWindowMotion(*this, canvas); }

bool frmDigitalMomentum::OpenVehicleFile(int slot, const QString& path) {
    if (slot == 1 || slot == 2) return OpenWindowMotionFile(*this, slot, path);
    if (slot != 3 && slot != 4) return false;
    const int v = slot - 2;
    const DiagramVehicleRead read = ReadDiagramVehicleFile(path, CrushVehicle[size_t(v)]);
    if (!read.taken) return false;
    // What the momentum calculation takes from the file, and the crush-data flags.
    const DiagramVehicle& car = CrushVehicle[size_t(v)];
    TakeVehicleWeight(v, car.VehicleWeight);
    D.FrontToCg[size_t(v)] = car.FrontToCg;
    D.CgToRear[size_t(v)] = car.CgToRear;
    D.VehicleWidth[size_t(v)] = car.VehicleWidth;
    if (QCheckBox* equidistant = Check4(v)) equidistant->setChecked(car.Equidistant);
    if (QCheckBox* zones = Check2(v)) zones->setChecked(car.ZonesOn);
    return true;
}

void frmDigitalMomentum::TakeVehicleWeight(int vehicle, double lb) {
    if (vehicle != 1 && vehicle != 2) return;
    D.VehicleWeight[size_t(vehicle)] = lb;
    setBox(vehicle == 1 ? box::W1 : box::W2, WeightBoxText(lb, D.displayUnit, fmt()));
}

void frmDigitalMomentum::Label4_Click(int index) { ChooseWindowVehicleFile(*this, index); }

void frmDigitalMomentum::ImportCommand(int index) { WindowImportCommand(*this, index); }

}  // namespace molvane::dlm
