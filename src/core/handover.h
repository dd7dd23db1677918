#pragma once
// How one module hands a case to another, and how a module asks the drag-factor
// window for a factor. Both run on the window thread. A hand-over names its transfer
// file in the receiver's opening (CaseOpening), which only that window reads; the
// factor request keeps its state in the program context.

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

namespace molvane {

class CaseWriter;
class ModuleRegistry;
struct SaveResult;
struct HandoverFlags;

// ---- AutoLoad held off -------------------------------------------------------------------

// Holds AutoLoad off while a window opens on a case that a user or a sender named (the
// open-file router, the command line, a hand-over), so that the window does not read
// its last case over it, and gives AutoLoad back as it was when the scope ends. While
// any hold is open SavedAutoLoad keeps the user's choice: a hold opened inside another
// (the command line's around the router's) keeps what the outer one kept, never the
// Off the outer one set, and the factor window reads it there to give it back on
// closing.
class AutoLoadHold {
public:
    AutoLoadHold();
    ~AutoLoadHold();
    AutoLoadHold(const AutoLoadHold&) = delete;
    AutoLoadHold& operator=(const AutoLoadHold&) = delete;

private:
    bool was_;
};

// SavedAutoLoad := AutoLoadOn, unless an AutoLoadHold is open (it then holds the
// user's choice already).
void KeepAutoLoadChoice();

// ---- Hand-over -------------------------------------------------------------------------

struct HandOverRequest {
    QString receiverTag;       // registry tag of the receiving module, e.g. "TDD"
    QString transferFileName;  // e.g. "LMVectorTransfer.vec"; bare names live in ProgramFolder
    // Writes the transfer file in the receiver's case-file layout.
    std::function<void(CaseWriter&)> writeTransfer;
    // The receiver's own transfer flag in the context (e.g. &handoverFlags().VectorToDlm), set
    // for the receiver to tell how to read the file; null: the receiver reads it as a
    // case of its own.
    bool HandoverFlags::*receiverFlag = nullptr;
    // Vehicle files handed along with the case (CaseOpening::vehicleFiles).
    QStringList vehicleFiles;
    // The sending module's tag ("CAF"): a receiver that is already open says on its
    // message line whose case replaced the values typed there.
    QString senderTag;
};

struct HandOverResult {
    bool written = false;         // the transfer file is in place
    QObject* receiver = nullptr;  // the receiver's default window, null when it could not be made
    bool alreadyOpen = false;     // the default window existed before the hand-over
    bool received = false;        // the receiver read the transfer (loaded or took it while open)
    QString message;              // for the user when the transfer file could not be written
};

// Hands the case over:
//  1. AutoLoad is held off (AutoLoadHold: the receiver must not reload its own last
//     case over the transfer);
//  2. the transfer file is written through the atomic save frame;
//  3. events are let run; then (so that nothing those events do, such as a redraw
//     that clears the flag, can undo it) the receiver's flag is set, and the
//     receiver's default window is opened through the registry with an opening that
//     names the transfer file (and the vehicle files): its load reads that file and
//     clears the flag. A default window that is already open is handed the same
//     opening through its `receive` entry, and then told (its invokable
//     `sayHandedOver(sender, file)`, where it has one) that the case came from the
//     sender's window and replaced what was typed there;
//  4. AutoLoad is given back as it was.
// The transfer file's name reaches the receiver only: no later window reads it.
// When the transfer file cannot be written the receiver is not opened (it would read
// an older transfer file), the receiver's flag is cleared and the message says why.
HandOverResult HandOver(const HandOverRequest& request, ModuleRegistry& registry);
HandOverResult HandOver(const HandOverRequest& request);  // the program's registry

// ---- Drag-factor request -----------------------------------------------------------------

// Registry tag of the drag-factor window and the file that carries the factor back.
inline constexpr const char* AdfTag = "ADF";
inline constexpr const char* AdfFileName = "ADF";

// idle (AdfTargetIndex 0, AdfReady off) → requested (AdfTargetIndex > 0, factor window
// open) → ready (AdfReady, "ADF" written) → taken (the asking window enters the
// factor; back to idle).
enum class AdfState { Idle, Requested, Ready };
AdfState CurrentAdfState();

// Starts a request from the asking window `requester` for its input `targetIndex`:
// AdfTargetIndex := targetIndex, the requester is recorded.
// False (nothing changed) while a factor is ready and not yet taken, or for an index
// below 1. The window then starts editing that input and calls LoadAdfForm. `deliver`
// (may be empty) takes the factor into the asking window once it is handed back.
bool BeginAdfRequest(int targetIndex, const void* requester, std::function<void()> deliver = {});

// Lets events run, keeps AutoLoadOn in SavedAutoLoad (KeepAutoLoadChoice) and opens the factor window's
// default instance. Null when the factor window is not registered or cannot be made.
QObject* LoadAdfForm(ModuleRegistry& registry);
QObject* LoadAdfForm();

// Whether the factor window shows "Transfer Factor and Exit" and "Exit without
// Transfer".
bool AdfTransferOffered();

// The factor file's text: the factor's number text without its sign blank, CR LF.
QByteArray AdfFileText(double factor);
// The factor in "ADF": the number at the start of its first line. Empty when the file
// is missing, empty, unreadable or does not start with a number.
std::optional<double> ReadAdfFile();

// "Transfer Factor and Exit": writes "ADF", restores AutoLoadOn, sets AdfReady and
// clears AdfRequested. When "ADF" cannot be written no factor is ready (AdfReady
// off) and the result says why.
SaveResult TransferAdf(double factor);

// "Exit without Transfer": restores AutoLoadOn, clears the request.
void ExitAdfWithoutTransfer();

// The factor window closes, however: restores AutoLoadOn and clears AdfRequested; after
// its transfer the asking window's `deliver` takes the factor at once. A
// window closed without transferring ends the pending request, unless a factor is
// ready (its own transfer, or one handed back by another copy and not yet taken),
// which stays for its asking window. Whether a factor is ready is the request's own
// state (AdfReady), never a value another procedure left behind.
void AdfFormClosed(bool transferred);
inline void AdfFormClosed() { AdfFormClosed(false); }

// Whether a factor is ready for this window (and for no other).
bool AdfReadyFor(const void* window);

struct AdfTaken {
    int targetIndex = 0;           // the input the factor is meant for
    std::optional<double> factor;  // empty: nothing to enter
};

// The asking window's refresh found a factor ready: takes it (targetIndex :=
// AdfTargetIndex, AdfTargetIndex := 0, AdfReady cleared, requester forgotten). Empty,
// and nothing changed, when no factor is ready for this window.
std::optional<AdfTaken> TakeAdf(const void* window);

// An asking window is going away: its open request ends so no later window at the
// same address can take the factor.
void AdfRequesterGone(const void* window);

}  // namespace molvane
