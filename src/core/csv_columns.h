#pragma once
// Whether a comma-separated text holds numbers where a reader expects them, so that an
// import can refuse a file of another kind (a case of another window, an empty file, a
// picture) before it changes anything, and say which line is not of its columns.

#include <QtCore/QString>

namespace molvane {

// The rows a reader takes numbers from: rows `first` to `first + count - 1` (counted
// from 1), each with `numbers` fields that hold a number as a whole ("12,5" split at its
// comma is two fields; "3000 0 0" is no one number), and nothing but empty fields after
// them. A row the text does not reach does not hold its numbers.
struct CsvNumberRows {
    int first = 1;
    int count = 0;
    int numbers = 1;
};

// The first row (counted from 1) that does not hold its numbers, or 0 when all do.
int FirstRowWithoutItsNumbers(const QString& text, const CsvNumberRows& rows);

// The refusal of the file at `path` whose `text` is not of the columns: it names the
// file (and says it is empty when it is) and the first row that is not.
QString CsvColumnsRefusal(const QString& path, const QString& text, const CsvNumberRows& rows, const QString& kind);

}  // namespace molvane
