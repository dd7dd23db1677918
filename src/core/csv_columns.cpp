#include "core/csv_columns.h"

#include <QtCore/QFileInfo>

#include "core/case_file.h"
#include "core/typed_number.h"

namespace molvane {

QStringList CsvLines(const QByteArray& bytes) {
    QString text = CaseReader::decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList CsvFieldsOf(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (QChar ch : line) {
        if (ch == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (ch == QLatin1Char(',') && !quoted) {
            fields.append(field.trimmed());
            field.clear();
        } else {
            field += ch;
        }
    }
    fields.append(field.trimmed());
    return fields;
}

bool CsvHoldsNothing(const QByteArray& bytes) { return CaseReader::decode(bytes).trimmed().isEmpty(); }

int FirstLineNotOfColumns(const QStringList& lines, const CsvRows& rows) {
    int last = -1;
    for (int i = int(lines.size()) - 1; i >= rows.from; --i)
        if (!lines[i].trimmed().isEmpty()) {
            last = i;
            break;
        }
    for (int i = rows.from; i < int(lines.size()); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        const QStringList fields = CsvFieldsOf(lines[i]);
        const int least = rows.lastMayBeShort && i == last ? 1 : rows.leastFields;
        bool fits = fields.size() >= least && fields.size() <= rows.mostFields;
        for (int c = 0; fits && c < int(fields.size()); ++c) fits = !rows.fits || rows.fits(c + 1, fields[c]);
        if (!fits) return i + 1;
    }
    return 0;
}

bool CsvFieldIsNumber(const QString& field) { return ReadCompleteNumber(field.trimmed()).isNumber(); }

QString CsvIsEmpty() { return QStringLiteral("it is empty"); }

QString CsvLineIsNoRowOf(int line, const QString& what) {
    return QStringLiteral("line %1 is no row of %2").arg(line).arg(what);
}

QString CsvNotRead(const QString& fileName, const QString& why) {
    return QStringLiteral("\"%1\" was not read: %2. Nothing on show changed.").arg(QFileInfo(fileName).fileName(), why);
}

}  // namespace molvane
