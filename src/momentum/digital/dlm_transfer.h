#pragma once
// "Transfer": the digital momentum diagram handed to the 360 linear momentum window
// as "360DLMTransfer.csv" in the linear momentum transfer layout (one writer for
// every sender, momentum/core/linear_momentum_transfer_file.h):
//   1 "Vozedev Arizevad"; 2..5 A1..A4 as FormatDecimals text ("12.3456"); 6, 7 V3, V4
//   in mph; 8, 9 W1, W2 in lb; 10 " 0"; 11, 12 the loaded motion-analysis files,
//   13, 14 the crush vehicle files, each its path or "None".
// Only a file that was loaded is named: a cancelled or failed choice sends "None".

#include "momentum/digital/dlm_model.h"

namespace molvane::momentum {
struct LinearMomentumTransferFile;
}  // namespace molvane::momentum

namespace molvane {
struct HandOverRequest;
struct Settings;
}  // namespace molvane

namespace molvane::dlm {

// The registry tag of the receiving window.
inline const QString LinearMomentumTag = QStringLiteral("LMO");

// The transfer contents of the last redraw's values: the angles, departure speeds
// and weights of `d`; motion-analysis paths only where SpnLoaded, crush paths from
// CrsFile.
momentum::LinearMomentumTransferFile TransferToLMFile(const DigitalMomentumData& d);

// The hand-over to the linear momentum window: writes the file (atomic save) with the
// precision of `s` and sets the receiver's transfer flag (`TransferToLM`).
HandOverRequest TransferToLMRequest(const DigitalMomentumData& d, const Settings& s);

}  // namespace molvane::dlm
