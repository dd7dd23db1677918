#include "momentum/core/linear_momentum_transfer_file.h"

#include <cmath>

#include "core/case_file.h"
#include "core/file_io.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"

namespace molvane::momentum {

namespace {

// mph of ft/s and back, multiplied before dividing: a whole number of mph stays whole
// on its way (44 ft/s is 30 mph, not 29.999999999999996) and one of ft/s comes back.
double MphOfFps(double fps) { return fps * 15 / 22; }
double FpsOfMph(double mph) {
    const double v = mph * 44 / 30;
    // The speed the sender wrote maps onto this very number; of the speeds within two
    // units of the last digit that do, the one with the shortest text is what was typed
    // or solved (1 ft/s, not 0.9999999999999999).
    double best = v;
    qsizetype bestLength = -1;
    double candidates[5] = {v, v, v, v, v};
    candidates[1] = std::nextafter(v, HUGE_VAL), candidates[2] = std::nextafter(candidates[1], HUGE_VAL);
    candidates[3] = std::nextafter(v, -HUGE_VAL), candidates[4] = std::nextafter(candidates[3], -HUGE_VAL);
    for (double c : candidates) {
        if (MphOfFps(c) != mph) continue;
        const qsizetype length = FullNumberText(c).size();
        if (bestLength < 0 || length < bestLength) best = c, bestLength = length;
    }
    return best;
}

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
    // Every value goes out with all its digits, so the receiver shows what the sender
    // solved (60 f/s handed over arrives as 60, not 59.9998).
    auto value = [&w](std::optional<double> v, double (*unit)(double) = nullptr) {
        if (v)
            w.fullNumber(unit ? unit(*v) : *v).endLine();
        else
            w.blank().endLine();
    };
    w.textLine(f.sender);
    value(f.a1);
    value(f.a2);
    value(f.a3);
    value(f.a4);
    value(f.v3, MphOfFps);
    value(f.v4, MphOfFps);
    value(f.w1);
    value(f.w2);
    w.numberLine(f.offset);
    w.textLine(FileNameOrNone(f.maFile1));
    w.textLine(FileNameOrNone(f.maFile2));
    w.textLine(FileNameOrNone(f.crsFile1));
    w.textLine(FileNameOrNone(f.crsFile2));
    if (f.knownV2) w.fullNumber(FmtSpeedPrimary(*f.knownV2, s).display).endLine();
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
    // A speed too large to be one in ft/s (above about 4E+306 mph) is no number: the
    // import ends there, as at a letter.
    auto toFps = [kmh](TransferValue& v) {
        if (v.value) v.value = kmh ? KmhToFpsR(*v.value) : FpsOfMph(*v.value);
        if (v.value && !std::isfinite(*v.value)) v = {};
        return v.read;
    };
    if (!ReadBlankable(r, out.v3) || !toFps(out.v3)) return out;
    if (!ReadBlankable(r, out.v4) || !toFps(out.v4)) return out;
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
