#pragma once
// A comma-separated file as an import reads it: its lines, each line's fields, whether it
// holds anything at all and whether its rows hold the columns the importing window reads;
// and what the window says of a file it will not read. A window checks the shape of a
// file before it changes anything, so a file of another kind (a case file, a report) or
// an empty one leaves the case on show as it was.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <vector>

namespace molvane {

// The lines of the file's text (UTF-8, else Latin-1): CR LF, CR or LF ends a line; a
// last line without a line break counts, an empty end after the last line break does
// not.
QStringList CsvLines(const QByteArray& bytes);

// The fields of one line: a comma outside double quotes ends a field; each field is
// trimmed of blanks (spaces and tabs, as the program's file readers take them), its
// quotes dropped. A line of blanks has one empty field.
QStringList CsvFieldsOf(const QString& line);

// The values of lines whose numbers are separated by blanks, commas or line ends alike:
// a run of separators is one, so a spreadsheet's empty cells ("10,0,0,,") separate too,
// and a value in double quotes is one value without its quotes. Each value with the
// number (from 1) of the line it stands on; lines from `from` (counted from 0).
struct CsvValue {
    QString text;
    int line = 0;
};
std::vector<CsvValue> CsvValuesOf(const QStringList& lines, int from = 0);

// Whether a line holds nothing but blanks.
bool CsvLineIsBlank(const QString& line);
// Whether the file holds nothing but blanks and line ends.
bool CsvHoldsNothing(const QByteArray& bytes);

// The rows a window reads, for the shape check: from line `from` (counted from 0), each
// line but one of blanks (passed over) holds from `leastFields` to `mostFields` fields,
// and `fits(column, field)` (column from 1) takes each of them. The last row may hold
// fewer fields when `lastMayBeShort` (a file cut inside its last row).
struct CsvRows {
    int from = 0;
    int leastFields = 1, mostFields = 1;
    bool lastMayBeShort = false;
    std::function<bool(int column, const QString& field)> fits;
};
// The number (from 1) of the first line that is no row of the shape, 0 when every one
// is.
int FirstLineNotOfColumns(const QStringList& lines, const CsvRows& rows);

// Whether a field is wholly a number that can be held ("12.5", "-.5", "1e3"; blanks
// around it allowed; not "1e400").
bool CsvFieldIsNumber(const QString& field);

// The reasons an import gives: the file is empty, or a line of it is no row of what
// the window reads (`what`: "distance, offset and height").
QString CsvIsEmpty();
QString CsvLineIsNoRowOf(int line, const QString& what);
// A line whose field `text` stands where a number is read: the reason names the text.
QString CsvLineHoldsNoNumber(int line, const QString& text);
// What the window says of a file it did not read: its name and why, and that nothing
// on show changed.
QString CsvNotRead(const QString& fileName, const QString& why);

}  // namespace molvane
