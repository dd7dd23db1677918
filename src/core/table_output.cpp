#include "core/table_output.h"

#include <QtCore/QDir>

#include "core/case_file.h"
#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane {

namespace {
constexpr int ZoneWidth = 14;
const QString LineEnd = QStringLiteral("\r\n");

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

TableOutputFiles::TableOutputFiles(TableOutputSpec spec, const QDateTime& when)
    : spec_(std::move(spec)), title_(TableTitleLine(spec_.title, when)) {}

void TableOutputFiles::addRow(const QStringList& tableItems, const std::optional<MotionRecord>& motion, const Settings& s) {
    if (spec_.tableFile) out_.append(PrintZoneLine(tableItems));
    if (spec_.motionHistory && motion) {
        QStringList numbers, texts;
        for (double v : {motion->time, motion->x, motion->y, motion->z, motion->pitch, motion->roll, motion->yaw}) {
            const QString text = FormatDecimals(v, s);  // cuts v
            texts.append(text);
            numbers.append(CommaNumber(v));
        }
        csv_.append(numbers.join(QLatin1Char(',')));
        asc_.append(PrintZoneLine(texts));
    }
}

void TableOutputFiles::addRows(const std::vector<TableRowResult>& rows, const Settings& s) {
    for (const TableRowResult& r : rows)
        if (r.solved) addRow(r.fileItems, r.motion, s);
}

QByteArray TableOutputFiles::tableFileBytes() const {
    QStringList lines{title_, spec_.secondLine, PrintZoneLine(spec_.tableHeads)};
    return Join(lines + out_);
}

QStringList MotionHistoryHeads(const QString& unit) {
    return {QStringLiteral("Time"),
            QStringLiteral("XPos(") + unit + QLatin1Char(')'),
            QStringLiteral("YPos(") + unit + QLatin1Char(')'),
            QStringLiteral("ZPos(") + unit + QLatin1Char(')'),
            QStringLiteral("Pitch"),
            QStringLiteral("Roll"),
            QStringLiteral("Yaw")};
}

QByteArray TableOutputFiles::csvBytes() const {
    QStringList quoted;
    for (const QString& h : MotionHistoryHeads(spec_.lengthUnit)) quoted.append(CommaText(h));
    QStringList lines{title_, spec_.secondLine, quoted.join(QLatin1Char(','))};
    return Join(lines + csv_);
}

QByteArray TableOutputFiles::ascBytes() const {
    QStringList lines{title_, spec_.secondLine, PrintZoneLine(MotionHistoryHeads(spec_.lengthUnit))};
    return Join(lines + asc_);
}

TableOutputResult WriteTableOutputFiles(const TableOutputFiles& files, bool OutputFilesOn, const QString& folder) {
    TableOutputResult r;
    if (!OutputFilesOn) return r;
    const QDir dir(folder);
    auto write = [&](const QString& name, const QByteArray& bytes) {
        const SaveResult saved = SaveFileBytes(dir.filePath(name), bytes);
        if (saved) {
            r.written.append(name);
        } else {
            r.failed.append(name);
            r.messages.append(saved.message);
        }
    };
    if (files.spec().tableFile) write(files.tableFileName(), files.tableFileBytes());
    if (files.spec().motionHistory) {
        write(files.csvFileName(), files.csvBytes());
        write(files.ascFileName(), files.ascBytes());
    }
    return r;
}

}  // namespace molvane
