/*
 * Splits the bytes of a comma-separated file into lines and the lines into fields or loose values,
 * checks rows against a shape, and words the reasons for not reading a file. Lines are counted
 * from 0 in the lists and from 1 in results and messages. Nothing is kept between calls, and
 * quotes are tracked within one line, so an unclosed quote ends with its line.
 */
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
    // CR LF must go first: replacing lone CRs before it would make two line ends of each pair and
    // put every later line number out.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Just one empty end is dropped: "a\n\n" gives "a" and an empty line, and an empty file gives
    // no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList CsvFieldsOf(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (QChar ch : line) {
        if (ch == QLatin1Char('"')) {
            // Quotes only switch the state and are never stored, so a doubled quote inside a
            // quoted field vanishes.
            quoted = !quoted;
        } else if (ch == QLatin1Char(',') && !quoted) {
            fields.append(TrimmedOfBlanks(field));
            field.clear();
        } else {
            field += ch;
        }
    }
    // The last field has no comma after it: "1,2," gives three fields, the third empty.
    fields.append(TrimmedOfBlanks(field));
    return fields;
}

std::vector<CsvValue> CsvValuesOf(const QStringList& lines, int from) {
    std::vector<CsvValue> values;
    for (int i = std::max(from, 0); i < int(lines.size()); ++i) {
        QString value;
        bool quoted = false, inValue = false;
        const auto end = [&] {
            if (inValue) values.push_back({value, i + 1});
            value.clear();
            inValue = false;
        };
        for (QChar ch : lines[i]) {
            if (ch == QLatin1Char('"')) {
                quoted = !quoted;
                // A quote alone starts a value, so "" counts as an empty value while ",," gives
                // none.
                inValue = true;
            } else if (!quoted && (IsCsvBlank(ch) || ch == QLatin1Char(','))) {
                end();
            } else {
                value += ch;
                inValue = true;
            }
        }
        end();
    }
    return values;
}

bool CsvLineIsBlank(const QString& line) { return TrimmedOfBlanks(line).isEmpty(); }

bool CsvHoldsNothing(const QByteArray& bytes) {
    const QString text = CaseReader::decode(bytes);
    return std::all_of(text.begin(), text.end(), [](QChar c) { return IsCsvBlank(c) || c == u'\r' || c == u'\n'; });
}

int FirstLineNotOfColumns(const QStringList& lines, const CsvRows& rows) {
    // The last row that is not blank is found beforehand, so blank lines at the end don't take its
    // allowance to be short.
    int last = -1;
    for (int i = int(lines.size()) - 1; i >= rows.from; --i)
        if (!CsvLineIsBlank(lines[i])) {
            last = i;
            break;
        }
    for (int i = rows.from; i < int(lines.size()); ++i) {
        if (CsvLineIsBlank(lines[i])) continue;
        const QStringList fields = CsvFieldsOf(lines[i]);
        // With leastFields 3, a row "10,0" passes as the last one when lastMayBeShort is set, but
        // fails anywhere earlier.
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
    // The number goes in first because it cannot bring in a place marker that the second arg()
    // would fill.
    return QStringLiteral("line %1 is no row of %2").arg(line).arg(what);
}

QString CsvLineHoldsNoNumber(int line, const QString& text) {
    return QStringLiteral("line %1 holds \"%2\", which is no number").arg(line).arg(text);
}

QString CsvNotRead(const QString& fileName, const QString& why) {
    return QStringLiteral("\"%1\" was not read: %2. Nothing on show changed.").arg(QFileInfo(fileName).fileName(), why);
}

}  // namespace molvane
