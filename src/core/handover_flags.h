#pragma once
// The case-file and hand-over flags: automatic load and save and the receivers' own
// transfer flags. A file that hands a case over or takes one includes this header and
// calls handoverFlags(); the drag-factor request is in core/adf_request.h.

namespace molvane {

struct HandoverFlags {
    bool AutoLoadOn = true, AutoSaveOn = true, SavedAutoLoad = true;
    // How many AutoLoadHold scopes (core/handover.h) are open.
    int AutoLoadHolds = 0;
    // Receivers' own transfer flags.
    bool VectorToPdof = false, VectorToDlm = false, TransferToLM = false, VimToLM = false;
    bool TdcafToTdme = false, TdcafToTcb = false, LmToSmac = false, LmTransferPending = false;
    bool CsvMetric = false;
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
HandoverFlags& handoverFlags();

}  // namespace molvane
