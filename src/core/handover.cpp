#include "core/handover.h"

#include <cmath>

#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_context.h"

namespace molvane {

// ---- Hand-over -------------------------------------------------------------------------

HandOverResult HandOver(const HandOverRequest& request, ModuleRegistry& registry) {
    ProgramContext& c = ctx();
    HandOverResult result;

    c.SavedAutoLoad = c.AutoLoadOn;
    c.AutoLoadOn = false;

    const SaveResult saved = SaveCaseFile(request.transferFileName, request.writeTransfer);
    result.written = saved.ok;
    if (!saved.ok) {
        if (request.receiverFlag) c.*(request.receiverFlag) = false;
        result.message = saved.message;
    } else {
        c.yieldEvents();
        // The pending events may have run the sender's own redraw or load, which clear
        // hand-over flags: the receiver's flag is set right before it is touched.
        c.AutoLoadOn = false;
        if (request.receiverFlag) c.*(request.receiverFlag) = true;
        CaseOpening opening;
        opening.fileName = request.transferFileName;
        opening.vehicleFiles = request.vehicleFiles;
        if (QObject* open = registry.defaultWindow(request.receiverTag)) {
            result.alreadyOpen = true;
            result.receiver = open;
            const ModuleInfo* info = registry.byTag(request.receiverTag);
            if (info && info->receive) {
                info->receive(open, opening);
                result.received = true;
            }
        } else {
            result.receiver = registry.openDefault(request.receiverTag, opening);
            result.received = result.receiver != nullptr;
        }
    }

    c.AutoLoadOn = c.SavedAutoLoad;
    return result;
}

HandOverResult HandOver(const HandOverRequest& request) { return HandOver(request, *ctx().modules); }

// ---- Drag-factor request -----------------------------------------------------------------

AdfState CurrentAdfState() {
    const ProgramContext& c = ctx();
    if (c.AdfReady) return AdfState::Ready;
    if (c.AdfTargetIndex > 0) return AdfState::Requested;
    return AdfState::Idle;
}

bool BeginAdfRequest(int targetIndex, const void* requester) {
    ProgramContext& c = ctx();
    if (c.AdfReady || targetIndex < 1) return false;
    c.AdfTargetIndex = targetIndex;
    c.AdfRequester = requester;
    return true;
}

QObject* LoadAdfForm(ModuleRegistry& registry) {
    ProgramContext& c = ctx();
    c.yieldEvents();
    c.SavedAutoLoad = c.AutoLoadOn;
    return registry.openDefault(QString::fromLatin1(AdfTag));
}

QObject* LoadAdfForm() { return LoadAdfForm(*ctx().modules); }

bool AdfTransferOffered() {
    const ProgramContext& c = ctx();
    return c.AdfTargetIndex > 0 || c.AdfRequested;
}

QByteArray AdfFileText(double factor) { return NumberText(factor).trimmed().toLatin1() + "\r\n"; }

std::optional<double> ReadAdfFile() {
    const QString path = ctx().programFile(QLatin1String(AdfFileName));
    if (FileLengthOf(path) <= 0) return std::nullopt;
    // One line is all the file holds; a longer first line is not a factor file.
    constexpr qint64 kMaxLine = 4095;
    const QByteArray head = ReadRegularFile(path, kMaxLine, OverLimit::Cut).bytes;
    if (head.isEmpty()) return std::nullopt;
    const qsizetype end = head.indexOf('\n');
    const QByteArray line = end < 0 ? head : head.left(end + 1);
    bool found = false;
    const double v = Val(QString::fromLatin1(line), &found);
    if (!found || !std::isfinite(v)) return std::nullopt;
    return v;
}

SaveResult TransferAdf(double factor) {
    ProgramContext& c = ctx();
    SaveResult result;
    if (!std::isfinite(factor)) {
        result.message = QStringLiteral("There is no factor to transfer.");
    } else {
        result = SaveFileBytes(QString::fromLatin1(AdfFileName), AdfFileText(factor));
    }
    c.AutoLoadOn = c.SavedAutoLoad;
    c.AdfRequested = false;
    c.AdfReady = result.ok;
    return result;
}

void ExitAdfWithoutTransfer() {
    ProgramContext& c = ctx();
    c.AutoLoadOn = c.SavedAutoLoad;
    c.AdfTargetIndex = 0;
    c.AdfReady = false;
    c.AdfRequested = false;
    c.AdfRequester = nullptr;
}

void AdfFormClosed(bool transferred) {
    ProgramContext& c = ctx();
    c.AutoLoadOn = c.SavedAutoLoad;
    c.AdfRequested = false;
    if (!transferred && !c.AdfReady) {
        c.AdfTargetIndex = 0;
        c.AdfRequester = nullptr;
    }
}

bool AdfReadyFor(const void* window) {
    const ProgramContext& c = ctx();
    return c.AdfReady && (c.AdfRequester == nullptr || c.AdfRequester == window);
}

std::optional<AdfTaken> TakeAdf(const void* window) {
    if (!AdfReadyFor(window)) return std::nullopt;
    ProgramContext& c = ctx();
    AdfTaken taken;
    taken.targetIndex = c.AdfTargetIndex;
    taken.factor = ReadAdfFile();
    c.AdfTargetIndex = 0;
    c.AdfReady = false;
    c.AdfRequester = nullptr;
    return taken;
}

void AdfRequesterGone(const void* window) {
    ProgramContext& c = ctx();
    if (window == nullptr || c.AdfRequester != window) return;
    c.AdfTargetIndex = 0;
    c.AdfReady = false;
    c.AdfRequester = nullptr;
}

}  // namespace molvane
