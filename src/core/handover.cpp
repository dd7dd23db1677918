/*
 * Passes a case from one module's window to another through a transfer file, and carries a drag
 * factor back to the window that asked for it. HandOver writes the file, lets events run, then
 * opens the receiver or hands the case to its open window, while an AutoLoadHold keeps AutoLoad
 * off. The factor request runs from BeginAdfRequest and LoadAdfForm through TransferAdf and
 * AdfFormClosed to TakeAdf, with its state in adfRequest() and the factor itself in a file. Both
 * halves share AutoLoadOn and SavedAutoLoad, so the user's choice must be kept before AutoLoad is
 * turned off.
 */
#include "core/handover.h"

#include <QtCore/QMetaObject>
#include <cmath>

#include "core/adf_request.h"
#include "core/case_file.h"
#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/save_result.h"

namespace molvane {

// ---- AutoLoad held off -------------------------------------------------------------------

AutoLoadHold::AutoLoadHold() : was_(handoverFlags().AutoLoadOn) {
    // The choice is kept before the count rises, since KeepAutoLoadChoice does nothing once a hold
    // is counted. With AutoLoad on, an outer hold saves On and sets Off; an inner one finds Off,
    // skips the save and puts Off back when it ends, and the outer one then restores On.
    KeepAutoLoadChoice();
    ++handoverFlags().AutoLoadHolds;
    handoverFlags().AutoLoadOn = false;
}

AutoLoadHold::~AutoLoadHold() {
    HandoverFlags& f = handoverFlags();
    if (f.AutoLoadHolds > 0) --f.AutoLoadHolds;
    // What this scope found: a hold inside another gives back the outer one's Off.
    f.AutoLoadOn = was_;
}

void KeepAutoLoadChoice() {
    if (handoverFlags().AutoLoadHolds == 0) handoverFlags().SavedAutoLoad = handoverFlags().AutoLoadOn;
}

// ---- Hand-over -------------------------------------------------------------------------

HandOverResult HandOver(const HandOverRequest& request, ModuleRegistry& registry) {
    HandOverResult result;
    const AutoLoadHold autoLoadOff;

    const SaveResult saved = SaveCaseFile(request.transferFileName, request.writeTransfer);
    result.written = saved.ok;
    if (!saved.ok) {
        // A request without a receiver flag carries a null member pointer, which must not be
        // dereferenced.
        if (request.receiverFlag) handoverFlags().*(request.receiverFlag) = false;
        result.message = saved.message;
    } else {
        programServices().yieldEvents();
        // The pending events may have run the sender's own redraw or load, which clear
        // hand-over flags: the receiver's flag is set right before it is touched.
        handoverFlags().AutoLoadOn = false;
        if (request.receiverFlag) handoverFlags().*(request.receiverFlag) = true;
        CaseOpening opening;
        opening.fileName = request.transferFileName;
        opening.vehicleFiles = request.vehicleFiles;
        if (QObject* open = registry.defaultWindow(request.receiverTag)) {
            result.alreadyOpen = true;
            result.receiver = open;
            const ModuleInfo* info = registry.byTag(request.receiverTag);
            // A window without a receive entry is left as it stands: alreadyOpen is true but
            // received stays false.
            if (info && info->receive) {
                info->receive(open, opening);
                result.received = true;
                const ModuleInfo* sender = registry.byTag(request.senderTag);
                const QString from =
                    sender && !sender->title.isEmpty() ? sender->title : QStringLiteral("another window");
                // The direct call runs before HandOver returns; for a window lacking the method
                // invokeMethod returns false, which is ignored.
                QMetaObject::invokeMethod(open, "sayHandedOver", Qt::DirectConnection, Q_ARG(QString, from),
                                          Q_ARG(QString, request.transferFileName));
            }
        } else {
            result.receiver = registry.openDefault(request.receiverTag, opening);
            result.received = result.receiver != nullptr;
        }
    }
    return result;
}

HandOverResult HandOver(const HandOverRequest& request) { return HandOver(request, *currentModules()); }

// ---- Drag-factor request -----------------------------------------------------------------

AdfState CurrentAdfState() {
    // Ready is tested first because the target index stays above 0 until the factor is taken.
    if (adfRequest().AdfReady) return AdfState::Ready;
    if (adfRequest().AdfTargetIndex > 0) return AdfState::Requested;
    return AdfState::Idle;
}

bool BeginAdfRequest(int targetIndex, const void* requester, std::function<void()> deliver) {
    // Only a ready factor or an index below 1 refuses; a request still waiting is overwritten by
    // the new one.
    if (adfRequest().AdfReady || targetIndex < 1) return false;
    adfRequest().AdfTargetIndex = targetIndex;
    adfRequest().AdfRequester = requester;
    adfRequest().AdfDeliver = std::move(deliver);
    return true;
}

QObject* LoadAdfForm(ModuleRegistry& registry) {
    programServices().yieldEvents();
    KeepAutoLoadChoice();
    return registry.openDefault(QString::fromLatin1(AdfTag));
}

QObject* LoadAdfForm() { return LoadAdfForm(*currentModules()); }

bool AdfTransferOffered() { return adfRequest().AdfTargetIndex > 0 || adfRequest().AdfRequested; }

QByteArray AdfFileText(double factor) { return NumberText(factor).trimmed().toLatin1() + "\r\n"; }

std::optional<double> ReadAdfFile() {
    const QString path = programPaths().programFile(QLatin1String(AdfFileName));
    if (FileLengthOf(path) <= 0) return std::nullopt;
    // One line is all the file holds; a longer first line is not a factor file.
    constexpr qint64 kMaxLine = 4095;
    const QByteArray head = ReadRegularFile(path, kMaxLine, OverLimit::Cut).bytes;
    if (head.isEmpty()) return std::nullopt;
    const qsizetype end = head.indexOf('\n');
    const QByteArray line = end < 0 ? head : head.left(end + 1);
    bool found = false;
    const double v = Val(QString::fromLatin1(line), &found);
    // The found flag tells a real 0, which is returned, from text without a number.
    if (!found || !std::isfinite(v)) return std::nullopt;
    return v;
}

SaveResult TransferAdf(double factor) {
    SaveResult result;
    if (!std::isfinite(factor)) {
        result.message = QStringLiteral("There is no factor to transfer.");
    } else {
        result = SaveFileBytes(QString::fromLatin1(AdfFileName), AdfFileText(factor));
    }
    handoverFlags().AutoLoadOn = handoverFlags().SavedAutoLoad;
    adfRequest().AdfRequested = false;
    // After a failed write the target index stays, so a pending request reads as Requested again
    // and the transfer is still offered.
    adfRequest().AdfReady = result.ok;
    return result;
}

namespace {

// The request ends: no input waits for a factor, none is ready, and the asking window
// (with its delivery) is forgotten.
void EndAdfRequest() {
    adfRequest().AdfTargetIndex = 0;
    adfRequest().AdfReady = false;
    adfRequest().AdfRequester = nullptr;
    adfRequest().AdfDeliver = {};
}

}  // namespace

void ExitAdfWithoutTransfer() {
    handoverFlags().AutoLoadOn = handoverFlags().SavedAutoLoad;
    adfRequest().AdfRequested = false;
    EndAdfRequest();
}

void AdfFormClosed(bool transferred) {
    handoverFlags().AutoLoadOn = handoverFlags().SavedAutoLoad;
    adfRequest().AdfRequested = false;
    if (!transferred && !adfRequest().AdfReady) EndAdfRequest();
    // A copy: the delivery takes the factor, and with it clears the request.
    if (transferred && adfRequest().AdfReady)
        if (const std::function<void()> deliver = adfRequest().AdfDeliver) deliver();
}

bool AdfReadyFor(const void* window) {
    // With no requester recorded, any window may take the factor.
    return adfRequest().AdfReady && (adfRequest().AdfRequester == nullptr || adfRequest().AdfRequester == window);
}

std::optional<AdfTaken> TakeAdf(const void* window) {
    if (!AdfReadyFor(window)) return std::nullopt;
    AdfTaken taken;
    // Index and factor are read before EndAdfRequest zeroes the index. An unreadable file still
    // ends the request, giving an index with an empty factor.
    taken.targetIndex = adfRequest().AdfTargetIndex;
    taken.factor = ReadAdfFile();
    EndAdfRequest();
    return taken;
}

void AdfRequesterGone(const void* window) {
    // The null test matters because an idle request's requester is null too and would match.
    if (window == nullptr || adfRequest().AdfRequester != window) return;
    EndAdfRequest();
}

}  // namespace molvane
