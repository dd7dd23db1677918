// The call points where the crush-file vehicles and the post-impact motion animation
// join the diagram. They draw through the redraw's canvas (picture and CAD records
// together). Until the vehicle drawing and the motion animation are in place they
// draw nothing, read no vehicle file and start no import.

#include "momentum/digital/dlm_window.h"

namespace molvane::dlm {

void frmDigitalMomentum::DrawDiagramVehicles(DlmCanvas&) {}

void frmDigitalMomentum::AnimateMotionPaths(DlmCanvas&) {}

bool frmDigitalMomentum::OpenVehicleFile(int, const QString&) { return false; }

void frmDigitalMomentum::Label4_Click(int) {}

void frmDigitalMomentum::ImportCommand(int) {}

}  // namespace molvane::dlm
