/*
 * Gathers table rows and motion records as finished text lines, then puts title, second line and
 * heads above them and saves the result. Values are formatted when a row is added, with the
 * settings passed in then, so later settings do not alter lines already held. All titles come from
 * the one time stamp given at construction, so the files of one object carry the same date and
 * time. Forming the bytes changes no state, and the writing functions go on past a failed file and
 * report both outcomes.
 */
#include "core/table_output.h"

#include <QtCore/QDir>
#include <cmath>

#include "core/case_file.h"
#include "core/joined_words.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/save_result.h"

namespace molvane {

namespace {
constexpr int ZoneWidth = 14;
const QString LineEnd = QStringLiteral("\r\n");

// Puts the line end after every line, the last one included, so a list of three lines gives three
// line ends. An empty second line therefore still takes its place in the file.
QByteArray Join(const QStringList& lines) {
    QString all;
    for (const QString& l : lines) all += l + LineEnd;
    return all.toUtf8();
}
}  // namespace

QString PrintZoneLine(const QStringList& items) {
    QString line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // Column of the next character is line.size() + 1; go to the next zone
            // start after the end of the previous item.
            const int used = int(line.size());
            // Whole-number division finds the zone the text has reached: 5 characters give 14, 13
            // give 14 with a single blank, and 14 give 28 with fourteen blanks. The result is
            // always greater than the length used, so the blank count is at least one, and an
            // empty item still takes up a zone.
            const int next = (used / ZoneWidth + 1) * ZoneWidth;
            line += QString(next - used, QLatin1Char(' '));
        }
        line += items[i];
    }
    return line;
}

QString CommaNumber(double value) { return NumberText(value).trimmed(); }

QString CommaText(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString TableTitleLine(const QString& title, const QDateTime& when) {
    return PrintZoneLine(
        {title, when.date().toString(QStringLiteral("yyyy-MM-dd")), when.time().toString(QStringLiteral("HH:mm:ss"))});
}

// The title is built from spec_.title, not from the parameter, which has been moved from by then.
// This relies on spec_ being declared before title_ and the unit vectors in the class, since
// members are initialised in declaration order.
TableOutputFiles::TableOutputFiles(TableOutputSpec spec, const QDateTime& when)
    : spec_(std::move(spec)),
      when_(when),
      title_(TableTitleLine(spec_.title, when)),
      unitCsv_(std::size_t(spec_.motionUnits())),
      unitAsc_(std::size_t(spec_.motionUnits())) {}

// Turns one record into a line for each format. The loop works on copies of the values, so cutting
// them leaves the caller's record unchanged.
void TableOutputFiles::addMotion(const MotionRecord& motion, QStringList* csv, QStringList& asc, const Settings& s) {
    QStringList numbers, texts;
    for (double v : {motion.time, motion.x, motion.y, motion.z, motion.pitch, motion.roll, motion.yaw}) {
        // This call must come before the other uses of v: it cuts v in place, so the comma number
        // and the printed tail show the same precision as the fixed-decimal text.
        const QString text = FormatDecimals(v, s);  // cuts v
        // Time and x are the first two texts, so this is true from y onward.
        const bool tail = texts.size() >= 2;
        texts.append(tail && spec_.printedTail ? NumberText(v) + QLatin1Char(' ') : text);
        numbers.append(CommaNumber(v));
    }
    if (csv) csv->append(numbers.join(QLatin1Char(',')));
    asc.append(PrintZoneLine(texts));
}

// The record goes to the single pair of histories, which WriteTableOutputFiles saves only when the
// spec has no unit titles.
void TableOutputFiles::addRow(const QStringList& tableItems, const std::optional<MotionRecord>& motion,
                              const Settings& s) {
    if (spec_.tableFile) out_.append(PrintZoneLine(tableItems));
    if (spec_.motionHistory && motion) addMotion(*motion, &csv_, asc_, s);
}

void TableOutputFiles::addRow(const QStringList& tableItems,
                              const std::vector<std::optional<MotionRecord>>& unitMotions, const Settings& s) {
    if (spec_.tableFile) out_.append(PrintZoneLine(tableItems));
    if (!spec_.motionHistory) return;
    // Stops at the shorter of the two lists: records beyond the units of the spec are dropped, and
    // units beyond the records get no line.
    for (std::size_t u = 0; u < unitMotions.size() && u < unitCsv_.size(); ++u)
        if (unitMotions[u]) addMotion(*unitMotions[u], &unitCsv_[u], unitAsc_[u], s);
}

// A unit outside the range is ignored without a report. Unit numbers start at 1 and the vectors at
// 0, so unit 1 fills entry 0.
void TableOutputFiles::addUnitMotion(int unit, const MotionRecord& motion, const Settings& s, bool csvToo) {
    if (!spec_.motionHistory || unit < 1 || unit > spec_.motionUnits()) return;
    const auto u = std::size_t(unit - 1);
    addMotion(motion, csvToo ? &unitCsv_[u] : nullptr, unitAsc_[u], s);
}

void TableOutputFiles::addRows(const std::vector<TableRowResult>& rows, const Settings& s) {
    for (const TableRowResult& r : rows)
        if (r.solved) addRow(r.fileItems, r.motion, s);
}

QByteArray TableOutputFiles::tableFileBytes() const {
    QStringList lines{title_, spec_.secondLine, PrintZoneLine(spec_.tableHeads)};
    // The + makes a new list, so out_ keeps only row lines and the file can be formed again.
    return Join(lines + out_);
}

namespace {
// The heads of a motion-history file; `number` ("", "1", "2") follows each name.
QStringList MotionHeads(const QString& unit, const QString& number) {
    // The unit of length follows the number, as in "XPos1(ft)"; time and the angles carry no unit,
    // and time no number either.
    const QString length = QLatin1Char('(') + unit + QLatin1Char(')');
    return {QStringLiteral("Time"),
            QStringLiteral("XPos") + number + length,
            QStringLiteral("YPos") + number + length,
            QStringLiteral("ZPos") + number + length,
            QStringLiteral("Pitch") + number,
            QStringLiteral("Roll") + number,
            QStringLiteral("Yaw") + number};
}

QByteArray CsvFile(const QString& title, const QString& secondLine, const QStringList& heads, const QStringList& rows) {
    QStringList quoted;
    for (const QString& h : heads) quoted.append(CommaText(h));
    // Only the heads are quoted; the title is already a print-zone line and goes in as it stands.
    QStringList lines{title, secondLine, quoted.join(QLatin1Char(','))};
    return Join(lines + rows);
}

QByteArray AscFile(const QString& title, const QString& secondLine, const QStringList& heads, const QStringList& rows) {
    QStringList lines{title, secondLine, PrintZoneLine(heads)};
    return Join(lines + rows);
}
}  // namespace

QStringList MotionHistoryHeads(const QString& lengthUnit) { return MotionHeads(lengthUnit, {}); }

QByteArray TableOutputFiles::csvBytes() const {
    return CsvFile(title_, spec_.secondLine, MotionHistoryHeads(spec_.lengthUnit), csv_);
}

QByteArray TableOutputFiles::ascBytes() const {
    return AscFile(title_, spec_.secondLine, MotionHistoryHeads(spec_.lengthUnit), asc_);
}

QString TableOutputFiles::csvFileName(int unit) const {
    return spec_.outputName + QString::number(unit) + QStringLiteral("C.csv");
}

QString TableOutputFiles::ascFileName(int unit) const {
    return spec_.outputName + QString::number(unit) + QStringLiteral("S.asc");
}

QByteArray TableOutputFiles::csvBytes(int unit) const {
    // An invalid unit gives empty bytes, whereas a valid unit without rows still gives the three
    // head lines.
    if (unit < 1 || unit > spec_.motionUnits()) return {};
    const auto u = std::size_t(unit - 1);
    return CsvFile(TableTitleLine(spec_.unitTitles[qsizetype(u)], when_), spec_.secondLine,
                   MotionHeads(spec_.lengthUnit, QString::number(unit)), unitCsv_[u]);
}

QByteArray TableOutputFiles::ascBytes(int unit) const {
    if (unit < 1 || unit > spec_.motionUnits()) return {};
    const auto u = std::size_t(unit - 1);
    return AscFile(TableTitleLine(spec_.unitTitles[qsizetype(u)], when_), spec_.secondLine,
                   MotionHeads(spec_.lengthUnit, QString::number(unit)), unitAsc_[u]);
}

namespace {
// Adds to the lists of r without clearing them, so one result can cover several files. A name and
// its message are appended together, which keeps failed and messages in step.
void WriteOutputFile(TableOutputResult& r, const QString& folder, const QString& name, const QByteArray& bytes) {
    const SaveResult saved = SaveFileBytes(QDir(folder).filePath(name), bytes);
    if (saved) {
        r.written.append(name);
    } else {
        r.failed.append(name);
        r.messages.append(saved.message);
    }
}
}  // namespace

QString OutputFilesSaid(const TableOutputResult& r, const QString& folder) {
    QStringList said;
    // Folder and names are filled in by one arg call, so a "%2" inside the folder name is not
    // taken for a placeholder.
    if (!r.written.isEmpty())
        said << QStringLiteral("Output files written in \"%1\": %2.")
                    .arg(QDir::toNativeSeparators(folder), JoinedInWords(r.written));
    for (const QString& m : r.messages) said << m;
    return said.join(QLatin1Char(' '));
}

TableOutputResult WriteTableOutputUnit(const TableOutputFiles& files, int unit, bool OutputFilesOn,
                                       const QString& folder) {
    TableOutputResult r;
    if (!OutputFilesOn || !files.spec().motionHistory || unit < 1 || unit > files.spec().motionUnits()) return r;
    WriteOutputFile(r, folder, files.csvFileName(unit), files.csvBytes(unit));
    WriteOutputFile(r, folder, files.ascFileName(unit), files.ascBytes(unit));
    return r;
}

TableOutputResult WriteTableOutputFiles(const TableOutputFiles& files, bool OutputFilesOn, const QString& folder) {
    TableOutputResult r;
    if (!OutputFilesOn) return r;
    auto write = [&](const QString& name, const QByteArray& bytes) { WriteOutputFile(r, folder, name, bytes); };
    if (files.spec().tableFile) write(files.tableFileName(), files.tableFileBytes());
    // With unit titles present the single pair is skipped and the loop below writes a pair for
    // each unit, even for one that has no rows.
    if (files.spec().motionHistory && files.spec().motionUnits() == 0) {
        write(files.csvFileName(), files.csvBytes());
        write(files.ascFileName(), files.ascBytes());
    }
    if (files.spec().motionHistory) {
        for (int u = 1; u <= files.spec().motionUnits(); ++u) {
            const TableOutputResult unit = WriteTableOutputUnit(files, u, OutputFilesOn, folder);
            r.written += unit.written;
            r.failed += unit.failed;
            r.messages += unit.messages;
        }
    }
    return r;
}

std::vector<double> SampleTimes(double start, double end) {
    std::vector<double> t;
    if (!std::isfinite(start) || !std::isfinite(end) || end < start) return t;
    // Stops one short of the limit to leave room for the end time. From 0 to 5000 s the last
    // regular sample is 119998 * 0.033 = 3959.934, and the next entry is 5000.
    for (int k = 0; k < MaxSampleRows - 1; ++k) {
        // Multiplying from the start keeps rounding errors from adding up over many rows. From 0
        // to 0.1 this gives 0, 0.033, 0.066 and 0.099, and 0.1 follows after the loop.
        const double at = start + k * KeyFrameSeconds;
        if (at > end) break;
        t.push_back(at);
    }
    // Added without comparing it to the last sample, so a span of zero length gives the same time
    // twice.
    t.push_back(end);
    return t;
}

}  // namespace molvane
