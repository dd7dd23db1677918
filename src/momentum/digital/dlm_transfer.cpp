/*
 * Takes a snapshot of the digital diagram's results for the linear momentum window and wraps it in
 * a hand-over request. TransferToLMRequest calls TransferToLMFile at once, so the values are fixed
 * when the request is built, and the file is written only when the request's callback runs.
 */
#include "momentum/digital/dlm_transfer.h"

#include <cmath>

#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/settings.h"
#include "momentum/core/linear_momentum_transfer_file.h"

namespace molvane::dlm {

momentum::LinearMomentumTransferFile TransferToLMFile(const DigitalMomentumData& d) {
    momentum::LinearMomentumTransferFile f;
    f.sender = momentum::transfer_sender::DigitalName;
    f.a1 = d.AngleA1;
    f.a2 = d.AngleA2;
    f.a3 = d.AngleA3;
    f.a4 = d.AngleA4;
    // A speed that is NaN or infinite is passed on as absent, not as a number.
    f.v3 = FiniteOrNone(d.SpeedV3);
    f.v4 = FiniteOrNone(d.SpeedV4);
    f.w1 = FiniteOrNone(d.VehicleWeight[1]);
    f.w2 = FiniteOrNone(d.VehicleWeight[2]);
    f.offset = 0;
    // Only a file that was read is named; the writer puts "None" for an empty name.
    f.maFile1 = d.SpnLoaded[1] ? d.SpnFile[1] : QString();
    f.maFile2 = d.SpnLoaded[2] ? d.SpnFile[2] : QString();
    f.crsFile1 = d.CrsFile[1];
    f.crsFile2 = d.CrsFile[2];
    return f;
}

HandOverRequest TransferToLMRequest(const DigitalMomentumData& d, const Settings& s) {
    HandOverRequest r;
    r.senderTag = QStringLiteral("DLM");
    r.receiverTag = LinearMomentumTag;
    r.transferFileName = momentum::transfer_sender::DigitalFile;
    r.receiverFlag = &HandoverFlags::TransferToLM;
    // Record and settings are captured by value, so the callback does not depend on `d` or `s`
    // still existing.
    r.writeTransfer = [f = TransferToLMFile(d), s](CaseWriter& w) { momentum::WriteTransferFile(w, f, s); };
    return r;
}

}  // namespace molvane::dlm
