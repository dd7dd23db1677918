#include "core/csv_columns.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include "core/case_file.h"
#include "core/typed_number.h"

namespace molvane {

namespace {

bool RowHoldsNumbers(QStringView row, int numbers) {
    const QList<QStringView> fields = row.split(QLatin1Char(','));
    if (fields.size() < numbers) return false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i < numbers) {
            if (!ReadCompleteNumber(fields[i]).isNumber()) return false;
        } else if (!fields[i].trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

int FirstRowWithoutItsNumbers(const QString& text, const CsvNumberRows& rows) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QList<QStringView> split = QStringView(lines).split(QLatin1Char('\n'));
    for (int row = rows.first; row < rows.first + rows.count; ++row) {
        if (row < 1 || row > split.size() || !RowHoldsNumbers(split[row - 1], rows.numbers)) return row;
    }
    return 0;
}

QString CsvColumnsRefusal(const QString& path, const QString& text, const CsvNumberRows& rows, const QString& kind) {
    if (text.trimmed().isEmpty()) return EmptyFileRefusal(path);
    const int row = FirstRowWithoutItsNumbers(text, rows);
    const QString holds =
        rows.numbers == 1 ? QStringLiteral("one number") : QStringLiteral("%1 numbers").arg(rows.numbers);
    return QStringLiteral("\"%1\" is no %2 and was not opened: line %3 does not hold %4.")
        .arg(QFileInfo(path).fileName(), kind)
        .arg(row)
        .arg(holds);
}

}  // namespace molvane
