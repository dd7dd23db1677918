#pragma once
// The case-file and hand-over flags: automatic load and save, the receivers' own
// transfer flags and the drag-factor request. A file that hands a case over or takes
// one includes this header and calls handoverFlags().

namespace molvane {

struct HandoverFlags {
    bool AutoLoadOn = true, AutoSaveOn = true, SavedAutoLoad = true;
    // Receivers' own transfer flags.
    bool VectorToPdof = false, VectorToDlm = false, TransferToLM = false, VimToLM = false;
    bool TdcafToTdme = false, TdcafToTcb = false, LmToSmac = false, LmTransferPending = false;
    bool CsvMetric = false;

    // The drag-factor request.
    int AdfTargetIndex = 0;
    bool AdfReady = false;
    bool AdfRequested = false;
    // The asking window's identity, so the factor reaches that window and no other.
    const void* AdfRequester = nullptr;
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
HandoverFlags& handoverFlags();

}  // namespace molvane
