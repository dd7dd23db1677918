// The call points where the crush-file vehicles and the post-impact motion animation
// join the diagram. They draw through the redraw's canvas (picture and CAD records
// together). The motion files, the motion animation and the vehicle imports are in
// motion/dlm_motion_window.h; the crush-file vehicles draw nothing and read no file
// until the vehicle drawing is in place.

#include "momentum/digital/dlm_window.h"
#include "momentum/digital/motion/dlm_motion_window.h"

namespace molvane::dlm {

void frmDigitalMomentum::DrawDiagramVehicles(DlmCanvas&) {}

void frmDigitalMomentum::AnimateMotionPaths(DlmCanvas& canvas) { AnimateWindowMotion(*this, canvas); }

bool frmDigitalMomentum::OpenVehicleFile(int slot, const QString& path) {
    if (slot == 1 || slot == 2) return OpenWindowMotionFile(*this, slot, path);
    return false;
}

void frmDigitalMomentum::Label4_Click(int index) { ChooseWindowVehicleFile(*this, index); }

void frmDigitalMomentum::ImportCommand(int index) { WindowImportCommand(*this, index); }

}  // namespace molvane::dlm
