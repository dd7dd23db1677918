#include "momentum/core/linear_momentum_transfer_file.h"

#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/csv_columns.h"
#include "core/file_io.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/typed_number.h"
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

// A value of the file as a number: the whole text, nothing but a number ("30mph" is none).
std::optional<double> NumberOf(const QString& text) {
    const TypedNumber n = ReadCompleteNumber(text);
    if (!n.isNumber() || !std::isfinite(n.value)) return std::nullopt;
    return n.value;
}

const char* const ValueWords[] = {"",
                                  "the approach angle of unit 1",
                                  "the approach angle of unit 2",
                                  "the departure angle of unit 1",
                                  "the departure angle of unit 2",
                                  "the departure speed of unit 1",
                                  "the departure speed of unit 2",
                                  "the weight of unit 1",
                                  "the weight of unit 2"};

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

TransferReadResult ReadTransferFile(const QByteArray& bytes, const TransferReadOptions& options) {
    TransferReadResult out;
    out.status = TransferReadStatus::Stopped;
    const QStringList lines = CsvLines(bytes);
    if (!lines.isEmpty()) out.sender = lines.first();
    const std::vector<CsvValue> values = CsvValuesOf(lines, 1);

    const bool kmh = options.source == TransferSource::UserOpened && options.csvMetric;
    TransferValue* const numbers[] = {&out.a1, &out.a2, &out.a3, &out.a4, &out.v3, &out.v4, &out.w1, &out.w2};
    for (size_t k = 0; k < 8; ++k) {
        const int value = int(k) + 1;
        if (k >= values.size()) {
            out.stop = {TransferStop::Why::Ended, value, 0, {}};
            return out;
        }
        const CsvValue& v = values[k];
        const std::optional<double> n = NumberOf(v.text);
        if (!n) {
            out.stop = {TransferStop::Why::NotANumber, value, v.line, v.text};
            return out;
        }
        // The travel directions have no blank; the rest read the blank marker as one.
        TransferValue read{true, n};
        if (k >= 2 && IsBlankMarker(*n)) read.value.reset();
        if ((value == 5 || value == 6) && read.value) {
            // A speed too large to be one in ft/s (above about 4E+306 mph) is no number:
            // the import ends there, as at a letter.
            const double fps = kmh ? KmhToFpsR(*read.value) : FpsOfMph(*read.value);
            if (!std::isfinite(fps)) {
                out.stop = {TransferStop::Why::SpeedTooLarge, value, v.line, v.text};
                return out;
            }
            read.value = fps;
        }
        *numbers[k] = read;
    }
    out.status = TransferReadStatus::Complete;

    // From here a value that cannot be read is passed over: the offset is the value after
    // W2, the four file names the lines after the offset's, and the known speed the first
    // value after them.
    int lastLine = values[7].line;
    if (values.size() > 8) {
        out.offset = NumberOf(values[8].text);
        lastLine = values[8].line;
    }
    std::optional<QString>* const names[] = {&out.maFile1, &out.maFile2, &out.crsFile1, &out.crsFile2};
    for (std::optional<QString>* name : names) {
        if (lastLine >= int(lines.size())) break;
        *name = lines[lastLine].trimmed();
        ++lastLine;
    }
    for (std::optional<QString>* crs : {&out.crsFile1, &out.crsFile2})
        if (*crs && **crs == NoFile) *crs = QString();

    const bool standstill =
        out.v3.value.value_or(0) < TransferStandstill && out.v4.value.value_or(0) < TransferStandstill;
    if (options.source == TransferSource::InlineHandOver ||
        (options.source == TransferSource::HandOver && standstill)) {
        const auto known =
            std::find_if(values.begin(), values.end(), [lastLine](const CsvValue& v) { return v.line > lastLine; });
        if (known != values.end()) out.knownV2 = NumberOf(known->text);
    }
    return out;
}

QString TransferStopInWords(const TransferStop& stop) {
    const QString what = QString::fromLatin1(ValueWords[std::clamp(stop.value, 0, 8)]);
    switch (stop.why) {
        case TransferStop::Why::Ended:
            return QStringLiteral(
                       "it ends before %1, where a linear momentum transfer file holds eight numbers "
                       "after the sender's name")
                .arg(what);
        case TransferStop::Why::NotANumber:
            return QStringLiteral("line %1 holds \"%2\" where %3 stands").arg(stop.line).arg(stop.text, what);
        case TransferStop::Why::SpeedTooLarge:
            return QStringLiteral("%1 on line %2 (%3) is too large to be one").arg(what).arg(stop.line).arg(stop.text);
        case TransferStop::Why::None:
            break;
    }
    return {};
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
