#include "core/csv_columns.h"

#include <QtCore/QFileInfo>
#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/typed_number.h"

namespace molvane {

namespace {
// Blanks as the program's file readers take them: spaces and tabs, nothing else.
bool IsCsvBlank(QChar c) { return c == u' ' || c == u'\t'; }
QString TrimmedOfBlanks(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && IsCsvBlank(s.at(from))) ++from;
    while (to > from && IsCsvBlank(s.at(to - 1))) --to;
    return s.mid(from, to - from);
}
}  // namespace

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
            fields.append(TrimmedOfBlanks(field));
            field.clear();
        } else {
            field += ch;
        }
    }
    fields.append(TrimmedOfBlanks(field));
    return fields;
}

std::vector<CsvValue> CsvValuesOf(const QByteArray& bytes) {
    const QString text = CaseReader::decode(bytes);
    std::vector<CsvValue> values;
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto lineEnd = [&] {
        // CR LF, CR or LF: one line end.
        if (text.at(i) == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
        ++i;
        ++line;
    };
    while (true) {
        while (i < n && (IsCsvBlank(text.at(i)) || text.at(i) == u'\r' || text.at(i) == u'\n')) {
            if (IsCsvBlank(text.at(i)))
                ++i;
            else
                lineEnd();
        }
        if (i >= n) break;
        const qsizetype start = i;
        while (i < n && !IsCsvBlank(text.at(i)) && text.at(i) != u',' && text.at(i) != u'\r' && text.at(i) != u'\n')
            ++i;
        values.push_back({text.mid(start, i - start), line});
        // The separator after a value: blanks, then one comma or one line end.
        while (i < n && IsCsvBlank(text.at(i))) ++i;
        if (i >= n) break;
        if (text.at(i) == u',')
            ++i;
        else if (text.at(i) == u'\r' || text.at(i) == u'\n')
            lineEnd();
    }
    return values;
}

bool CsvLineIsBlank(const QString& line) { return TrimmedOfBlanks(line).isEmpty(); }

bool CsvHoldsNothing(const QByteArray& bytes) {
    const QString text = CaseReader::decode(bytes);
    return std::all_of(text.begin(), text.end(), [](QChar c) { return IsCsvBlank(c) || c == u'\r' || c == u'\n'; });
}

int FirstLineNotOfColumns(const QStringList& lines, const CsvRows& rows) {
    int last = -1;
    for (int i = int(lines.size()) - 1; i >= rows.from; --i)
        if (!CsvLineIsBlank(lines[i])) {
            last = i;
            break;
        }
    for (int i = rows.from; i < int(lines.size()); ++i) {
        if (CsvLineIsBlank(lines[i])) continue;
        const QStringList fields = CsvFieldsOf(lines[i]);
        const int least = rows.lastMayBeShort && i == last ? 1 : rows.leastFields;
        bool fits = fields.size() >= least && fields.size() <= rows.mostFields;
        for (int c = 0; fits && c < int(fields.size()); ++c) fits = !rows.fits || rows.fits(c + 1, fields[c]);
        if (!fits) return i + 1;
    }
    return 0;
}

bool CsvFieldIsNumber(const QString& field) {
    const TypedNumber n = ReadCompleteNumber(TrimmedOfBlanks(field));
    return n.isNumber() && std::isfinite(n.value);
}

QString CsvIsEmpty() { return QStringLiteral("it is empty"); }

QString CsvLineIsNoRowOf(int line, const QString& what) {
    return QStringLiteral("line %1 is no row of %2").arg(line).arg(what);
}

QString CsvNotRead(const QString& fileName, const QString& why) {
    return QStringLiteral("\"%1\" was not read: %2. Nothing on show changed.").arg(QFileInfo(fileName).fileName(), why);
}

}  // namespace molvane
