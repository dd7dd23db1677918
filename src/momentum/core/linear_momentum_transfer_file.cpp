#include "momentum/core/linear_momentum_transfer_file.h"

#include "core/case_file.h"
#include "core/number_format.h"
#include "core/units.h"

namespace molvane::momentum {

namespace {

// mph per ft/s and back, as the senders and the reader have always converted.
inline constexpr double MphPerFps = 15.0 / 22.0;
inline constexpr double FpsPerMph = 44.0 / 30.0;

const QString NoFile = QStringLiteral("None");

QString FileNameOrNone(const QString& name) { return name.isEmpty() ? NoFile : name; }

// A number, or the blank marker for a blank; a blank marker in the file is a blank.
bool ReadBlankable(CaseReader& r, TransferValue& out) {
    double v = 0;
    if (!r.read(v)) return false;
    out.read = true;
    if (!IsBlankMarker(v)) out.value = v;
    return true;
}

// A file name: the whole line without the blanks around it (a comma is part of it).
bool ReadName(CaseReader& r, std::optional<QString>& out) {
    QString line;
    if (!r.readLine(line)) return false;
    out = line.trimmed();
    return true;
}

}  // namespace

void WriteTransferFile(CaseWriter& w, const LinearMomentumTransferFile& f, const Settings& s) {
    auto angle = [&w, &s](std::optional<double> a) {
        if (!a) {
            w.blank().endLine();
            return;
        }
        double v = *a;
        w.textLine(FormatDecimals(v, s));
    };
    auto speed = [&w](std::optional<double> v) {
        if (v)
            w.numberLine(*v * MphPerFps);
        else
            w.blank().endLine();
    };
    auto weight = [&w](std::optional<double> v) {
        if (v)
            w.numberLine(*v);
        else
            w.blank().endLine();
    };
    w.textLine(f.sender);
    angle(f.a1);
    angle(f.a2);
    angle(f.a3);
    angle(f.a4);
    speed(f.v3);
    speed(f.v4);
    weight(f.w1);
    weight(f.w2);
    w.numberLine(f.offset);
    w.textLine(FileNameOrNone(f.maFile1));
    w.textLine(FileNameOrNone(f.maFile2));
    w.textLine(FileNameOrNone(f.crsFile1));
    w.textLine(FileNameOrNone(f.crsFile2));
    if (f.knownV2) {
        double shown = FmtSpeedPrimary(*f.knownV2, s).display;
        w.textLine(FormatDecimals(shown, s));
    }
}

SaveResult SaveTransferFile(const QString& path, const LinearMomentumTransferFile& f, const Settings& s) {
    return SaveCaseFile(path, [&f, &s](CaseWriter& w) { WriteTransferFile(w, f, s); });
}

TransferReadResult ReadTransferFile(CaseReader& r, const TransferReadOptions& options) {
    TransferReadResult out;
    out.status = TransferReadStatus::Stopped;
    r.readLine(out.sender);

    double a = 0;
    if (!r.read(a)) return out;
    out.a1 = {true, a};
    if (!r.read(a)) return out;
    out.a2 = {true, a};
    if (!ReadBlankable(r, out.a3) || !ReadBlankable(r, out.a4)) return out;

    const bool kmh = options.source == TransferSource::UserOpened && options.csvMetric;
    auto toFps = [kmh](TransferValue& v) {
        if (v.value) v.value = kmh ? KmhToFpsR(*v.value) : *v.value * FpsPerMph;
    };
    if (!ReadBlankable(r, out.v3)) return out;
    toFps(out.v3);
    if (!ReadBlankable(r, out.v4)) return out;
    toFps(out.v4);
    if (!ReadBlankable(r, out.w1) || !ReadBlankable(r, out.w2)) return out;
    out.status = TransferReadStatus::Complete;

    // From here a value that cannot be read is passed over.
    double offset = 0;
    if (r.read(offset)) out.offset = offset;
    ReadName(r, out.maFile1);
    ReadName(r, out.maFile2);
    ReadName(r, out.crsFile1);
    ReadName(r, out.crsFile2);
    for (std::optional<QString>* crs : {&out.crsFile1, &out.crsFile2})
        if (*crs && **crs == NoFile) *crs = QString();

    const bool standstill =
        out.v3.value.value_or(0) < TransferStandstill && out.v4.value.value_or(0) < TransferStandstill;
    if (options.source == TransferSource::InlineHandOver ||
        (options.source == TransferSource::HandOver && standstill)) {
        double known = 0;
        if (r.read(known)) out.knownV2 = known;
    }
    return out;
}

TransferReadResult ReadTransferFile(const QByteArray& bytes, const TransferReadOptions& options) {
    CaseReader r(bytes);
    return ReadTransferFile(r, options);
}

TransferReadResult ReadTransferFileAt(const QString& path, const TransferReadOptions& options) {
    const ReadResult file = ReadRegularFile(path, MaxCaseFileBytes);
    if (!file.ok()) {
        TransferReadResult out;
        if (file.status != ReadStatus::Missing) out.message = file.message;
        return out;
    }
    return ReadTransferFile(file.bytes, options);
}

}  // namespace molvane::momentum
