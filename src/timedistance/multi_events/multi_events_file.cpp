#include "timedistance/multi_events/multi_events_file.h"

#include <QtCore/QStringList>
#include <cmath>

#include "core/case_file.h"
#include "core/csv_columns.h"
#include "core/file_io.h"
#include "core/number_text.h"
#include "core/units.h"

namespace molvane::tdme {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading does.
// A file that ends within its events gives the events it holds.
[[maybe_unused]] const bool LayoutsDeclared = [] {
    for (const char* ext : {"td3", "tds"})
        DeclareCaseLayout(QString::fromLatin1(ext), {{}, [](CaseReader& r) {
                                                         r.mayEndHere();
                                                         MultipleEventsFile::read(r);
                                                         return QString();
                                                     }});
    return true;
}();

}  // namespace

// ---- The case file --------------------------------------------------------------------------

void MultipleEventsFile::write(CaseWriter& w, const std::vector<EventRecord>& records) {
    w.numberLine(DefaultFormatMarker);
    w.numberLine(double(records.size()));
    for (const EventRecord& r : records) {
        w.numberLine(r.mode.value_or(ModeDeceleration));
        for (const std::optional<double>& v : r.inputs) w.number(v).endLine();
    }
}

std::vector<EventRecord> MultipleEventsFile::recordsOf(const MultipleEventsCase& c) {
    std::vector<EventRecord> records;
    for (int k = 1; k <= c.EventCount; ++k) {
        const EventData& e = c.event(k);
        EventRecord r;
        r.mode = e.EventMode;
        // What each input was given: a time the solve replaced beside distance and
        // both speeds is saved as it was typed.
        for (int i = 1; i <= InputCount; ++i)
            if (!e.blank(i)) r.inputs[std::size_t(i - 1)] = e.EventInputGiven[std::size_t(i)].valueOr(e.input(i));
        records.push_back(r);
    }
    return records;
}

EventsFileRead MultipleEventsFile::read(CaseReader& r) {
    EventsFileRead out;
    std::int16_t marker = 0, count = 0;
    if (!r.read(marker) || !r.read(count)) return out;
    out.started = true;
    out.count = count < 1 ? 1 : count;
    for (int k = 0; k < out.count; ++k) {
        EventRecord record;
        std::int16_t mode = 0;
        if (!r.read(mode)) return out;
        record.mode = mode;
        for (std::optional<double>& input : record.inputs) {
            double v = 0;
            if (!r.read(v)) {
                out.records.push_back(record);
                return out;
            }
            if (IsPresentValue(v)) input = v;
        }
        out.records.push_back(record);
    }
    return out;
}

EventsFileRead MultipleEventsFile::read(const QByteArray& bytes) {
    CaseReader r(bytes);
    return read(r);
}

SaveResult MultipleEventsFile::save(const QString& path, const std::vector<EventRecord>& records) {
    return SaveCaseFile(path, [&records](CaseWriter& w) { write(w, records); });
}

QString EventsFileSavePath(const QString& CaseFileName, const DirectionPolicy& policy) {
    if (CaseFileName == QLatin1String("LastFile")) return CaseFileName + policy.extension;
    return CaseFileName;
}

namespace {

// The value an input shows for a value read: its display value (before the cut to the
// decimals) for the inputs shown through a display routine.
double ReadInputShown(int k, double v, const Settings& s) {
    switch (k) {
        case MuInput:
            return FmtAccel(v, s).display;
        case DistanceInput:
            return FmtLengthFt(v, s).display;
        case SpeedInitialInput:
        case SpeedFinalInput:
            return FmtSpeedPrimary(v, s).display;
        default:
            return v;
    }
}

void SetInput(EventData& e, int k, double v, const Settings& s) {
    e.input(k) = v;
    e.EventInputShown[std::size_t(k)] = ReadInputShown(k, v, s);
    e.EventInputGiven[std::size_t(k)] = v;
}

}  // namespace

void ApplyEventsFile(MultipleEventsCase& c, const EventsFileRead& read, const Settings& s) {
    if (!read.started) return;
    c.EventCount = read.count;
    SetEventCount(c);
    int k = 0;
    for (const EventRecord& record : read.records) {
        EventData& e = c.event(++k);
        if (record.mode) e.EventMode = *record.mode;
        for (int i = 1; i <= InputCount; ++i)
            if (const auto& v = record.inputs[std::size_t(i - 1)]) SetInput(e, i, *v, s);
    }
}

SaveResult SaveEventsFile(const QString& path, const MultipleEventsCase& c) {
    return MultipleEventsFile::save(path, MultipleEventsFile::recordsOf(c));
}

bool LoadEventsFile(const QString& path, MultipleEventsCase& c, const Settings& s, QString* refusal) {
    return LoadCaseFile(
        path, [&](CaseReader& r) { ApplyEventsFile(c, MultipleEventsFile::read(r), s); }, refusal);
}

OpeningLoad OpeningLoadFor(const DirectionPolicy& policy, bool TdcafToTdme, bool handed, bool AutoLoadOn,
                           bool lastFileExists, const QString& handedFile) {
    OpeningLoad o;
    o.fileName = handedFile;
    bool load = handed;
    if (policy.honoursTdcaf && TdcafToTdme) {
        load = true;
        o.clearTdcafToTdme = true;
    } else if (AutoLoadOn && lastFileExists) {
        load = true;
        o.fileName = policy.lastFileName();
    }
    o.load = load && !o.fileName.isEmpty();
    return o;
}

// ---- Surface list -----------------------------------------------------------------------------

namespace {

constexpr int CsvHeadingLines = 4;
constexpr int CsvFieldsPerSurface = 8;

// The fields of the lines, taken one after another across line ends (CsvFieldsOf): an
// empty line gives no field.
QStringList CsvFields(const QStringList& lines, int from) {
    QStringList fields;
    for (int i = from; i < lines.size(); ++i)
        if (!CsvLineIsBlank(lines[i])) fields.append(CsvFieldsOf(lines[i]));
    return fields;
}

// A numeric field: its leading number; an empty field reads 0. False for a field that
// holds no number at all.
bool CsvNumber(const QString& field, double& value) {
    if (field.isEmpty()) {
        value = 0;
        return true;
    }
    bool found = false;
    const double v = Val(field, &found);
    if (!found || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// Why the file is no surface list (empty: it is one): after its four heading lines, each
// surface line holds the eight fields, the five the import reads each a number (or
// empty). The last line, which is no surface when others stand before it, is not asked.
QString SurfaceListFault(const QByteArray& bytes) {
    if (CsvHoldsNothing(bytes)) return CsvIsEmpty();
    QStringList lines = CsvLines(bytes);
    if (lines.size() <= CsvHeadingLines) return QStringLiteral("it holds no line after its four headings");
    if (lines.size() > CsvHeadingLines + 1) lines.removeLast();
    const auto numberFits = [](int column, const QString& field) {
        double v = 0;
        return column == 1 || column == 2 || column == 4 || CsvNumber(field, v);
    };
    const CsvRows rows{CsvHeadingLines, CsvFieldsPerSurface, CsvFieldsPerSurface, false, numberFits};
    const int line = FirstLineNotOfColumns(lines, rows);
    if (!line) return {};
    // A line of eight fields fails for a word where a number is read: it names the word.
    const QStringList fields = CsvFieldsOf(lines[line - 1]);
    if (fields.size() == CsvFieldsPerSurface)
        for (int column = 1; column <= CsvFieldsPerSurface; ++column)
            if (!numberFits(column, fields[column - 1])) return CsvLineHoldsNoNumber(line, fields[column - 1]);
    return CsvLineIsNoRowOf(line, QStringLiteral("a surface's eight fields"));
}

}  // namespace

CsvImportResult ImportEventsCsv(const QByteArray& bytes, MultipleEventsCase& c, const DirectionPolicy& policy,
                                const Settings& s, bool CsvMetric) {
    CsvImportResult result;
    result.CsvMetric = CsvMetric;
    // A file that is no surface list changes nothing.
    result.refused = SurfaceListFault(bytes);
    if (!result.refused.isEmpty()) return result;
    const QStringList lines = CsvLines(bytes);
    const int after = int(lines.size()) - CsvHeadingLines;

    // Every line after the headings but the last is a surface; a single line is one.
    c.EventCount = std::min(after - 1, int(INT16_MAX));
    SetEventCount(c);
    const int N = c.EventCount;
    result.counted = true;
    result.events = N;

    const QStringList fields = CsvFields(lines, CsvHeadingLines);
    // The event that the j-th surface line of the file (from 0) becomes.
    auto eventOf = [&](int j) { return policy.csvReversed ? N - j : j + 1; };
    auto field = [&](int j, int f) -> const QString& { return fields[qsizetype(j) * CsvFieldsPerSurface + f - 1]; };
    const int complete = int(fields.size() / CsvFieldsPerSurface);

    // Speed terms: a list cut short leaves every event blank.
    if (complete < N) return result;
    std::vector<double> terms(std::size_t(N), 0.0);
    for (int j = 0; j < N; ++j) {
        double v = 0;
        if (!CsvNumber(field(j, 8), v)) return result;
        c.event(eventOf(j)).EventImportValue = v;
        terms[std::size_t(j)] = v;
    }
    // The root of the sum of squares of a line's term and every later line's; a blank
    // term (below -99) adds nothing.
    std::vector<double> speedOf(std::size_t(N), 0.0);
    double squares = 0;
    for (int j = N - 1; j >= 0; --j) {
        if (IsPresentValue(terms[std::size_t(j)])) squares += terms[std::size_t(j)] * terms[std::size_t(j)];
        speedOf[std::size_t(j)] = std::sqrt(squares);
    }

    for (int j = 0; j < N; ++j) {
        EventData& e = c.event(eventOf(j));
        e.EventMode = ModeDeceleration;
        double v = 0;
        // Distance: the first surface line's field may name its unit ("25.0 m").
        if (j == 0) {
            const QString& text = field(j, 3);
            if (text.contains(QLatin1Char('m'), Qt::CaseInsensitive)) result.CsvMetric = true;
            v = Val(text);
        } else if (!CsvNumber(field(j, 3), v)) {
            return result;
        }
        if (result.CsvMetric) v = MetersToFeetR(v);
        if (IsPresentValue(v)) SetInput(e, DistanceInput, v, s);
        // Factor.
        if (!CsvNumber(field(j, 5), v)) return result;
        if (IsPresentValue(v)) SetInput(e, MuInput, v, s);
        // Braking, a fraction, as a percentage.
        if (!CsvNumber(field(j, 6), v)) return result;
        if (IsPresentValue(v)) SetInput(e, BrakingInput, v * 100, s);
        // Scene grade.
        if (!CsvNumber(field(j, 7), v)) return result;
        if (IsPresentValue(v)) SetInput(e, GradeSceneInput, v, s);
        // Initial speed from the speed terms.
        if (IsPresentValue(terms[std::size_t(j)])) {
            const double term = speedOf[std::size_t(j)];
            SetInput(e, SpeedInitialInput, result.CsvMetric ? KmhToFpsR(term) : term * 44 / 30, s);
        }
    }
    result.complete = true;
    return result;
}

CsvImportResult ImportEventsCsvFile(const QString& path, MultipleEventsCase& c, const DirectionPolicy& policy,
                                    const Settings& s, bool CsvMetric, QString* refusal) {
    const ReadResult file = ReadRegularFile(CaseFilePath(path), MaxCaseFileBytes);
    if (!file.ok()) {
        if (refusal) *refusal = file.status == ReadStatus::Missing ? QString() : file.message;
        CsvImportResult none;
        none.CsvMetric = CsvMetric;
        return none;
    }
    const CsvImportResult r = ImportEventsCsv(file.bytes, c, policy, s, CsvMetric);
    if (refusal) *refusal = r.refused.isEmpty() ? QString() : CsvNotRead(path, r.refused);
    return r;
}

}  // namespace molvane::tdme
