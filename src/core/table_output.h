#pragma once
// The table output files of windows that build time tables: the output name
// followed by "O.out" (the table), "C.csv" and "S.asc" (the motion history: time,
// X, Y, Z, pitch, roll, yaw). Plain text, CR LF line ends.
//
//  - Print-zone lines ("O.out", "S.asc", and lines 1 and 2 of "C.csv"): the items as
//    they are; after each item but the last, the next begins at the next zone start
//    (columns 1, 15, 29, ...). An item that ends exactly at a zone's last column
//    pushes the next one a whole zone on, so items never run together.
//  - Comma lines ("C.csv" from line 3): texts in double quotes, numbers in their
//    shortest form without a leading blank (".5", "0", "12.25"), one comma between.
// Line 1 is the title, the date and the time of day; line 2 is empty (or
// TableOutputSpec::secondLine); line 3 the
// heads; then one line per table row.
//
// The files are formed in memory while the rows are computed and written at the end
// through the atomic save, so a failed write leaves an older file whole. Nothing is
// written while OutputFilesOn is clear.

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "core/iteration_table.h"

namespace molvane {

struct Settings;

// One print-zone line, without its line end.
QString PrintZoneLine(const QStringList& items);
// A number of a comma line: its shortest decimal form, no leading blank.
QString CommaNumber(double value);
// A text of a comma line: in double quotes.
QString CommaText(const QString& text);
// The title line: title, date (yyyy-MM-dd) and time of day (HH:mm:ss) in print zones.
QString TableTitleLine(const QString& title, const QDateTime& when);

// The motion histories are sampled once every key frame of the high-resolution
// animation files, and hold at most MaxSampleRows rows.
inline constexpr double KeyFrameSeconds = 0.033;
inline constexpr int MaxSampleRows = 120000;
// The sample times of a motion from `start` to `end` (s): start, then one every key
// frame (start + k KeyFrameSeconds) while not past `end`, then `end` itself; at most
// MaxSampleRows in all. Empty when the span is not finite or ends before it starts.
std::vector<double> SampleTimes(double start, double end);

struct TableOutputSpec {
    QString outputName;         // "TDDec"
    QString title;              // "Molvane Time-Distance Deceleration"
    QStringList tableHeads;     // heads of "O.out"
    bool tableFile = true;      // write "O.out"
    bool motionHistory = true;  // write "C.csv" and "S.asc"
    QString lengthUnit;         // "ft" or "m", for the motion-history heads
    QString secondLine;         // line 2 of every file (empty by default)
    // Windows that follow several units write one pair of motion-history files per
    // unit instead of the single pair: unit u (from 1) gets outputName + u + "C.csv"
    // and outputName + u + "S.asc", titled unitTitles[u - 1], with the heads numbered
    // after the unit ("XPos1(ft)", "Pitch1"). Empty: the single pair.
    QStringList unitTitles;
    int motionUnits() const { return int(unitTitles.size()); }
    // "S.asc": Y, Z, pitch, roll and yaw as numbers are printed (a sign place, the
    // shortest form, one trailing blank: " 0 ") instead of the fixed-decimal texts
    // of time and X (".0000"). For windows whose motion is along X only.
    bool printedTail = false;
};

// The heads of the motion history: "Time", "XPos(ft)", "YPos(ft)", "ZPos(ft)",
// "Pitch", "Roll", "Yaw" with the length unit given.
QStringList MotionHistoryHeads(const QString& lengthUnit);

class TableOutputFiles {
public:
    TableOutputFiles(TableOutputSpec spec, const QDateTime& when);

    // One table row: the "O.out" items as the window shows them, and the motion
    // record in display units (each value is cut to the precision in force).
    void addRow(const QStringList& tableItems, const std::optional<MotionRecord>& motion, const Settings& s);
    // One row of a window with per-unit motion files: the record of each unit, in
    // unit order (a missing record leaves that unit's files without the row).
    void addRow(const QStringList& tableItems, const std::vector<std::optional<MotionRecord>>& unitMotions,
                const Settings& s);
    // Every solved row of a table build, in order; rows that failed are left out.
    void addRows(const std::vector<TableRowResult>& rows, const Settings& s);
    // One record of unit u (1 .. spec().motionUnits()) without a table line, for
    // windows whose units' histories come from files of their own. With csvToo clear
    // the record goes into the unit's "S.asc" only (a thinned comma history).
    void addUnitMotion(int unit, const MotionRecord& motion, const Settings& s, bool csvToo = true);

    const TableOutputSpec& spec() const { return spec_; }
    QString tableFileName() const { return spec_.outputName + QStringLiteral("O.out"); }
    QString csvFileName() const { return spec_.outputName + QStringLiteral("C.csv"); }
    QString ascFileName() const { return spec_.outputName + QStringLiteral("S.asc"); }
    QByteArray tableFileBytes() const;
    QByteArray csvBytes() const;
    QByteArray ascBytes() const;
    // The per-unit pair of unit u (1 .. spec().motionUnits()).
    QString csvFileName(int unit) const;
    QString ascFileName(int unit) const;
    QByteArray csvBytes(int unit) const;
    QByteArray ascBytes(int unit) const;

private:
    // csv null: the record goes into the "S.asc" lines only.
    void addMotion(const MotionRecord& motion, QStringList* csv, QStringList& asc, const Settings& s);

    TableOutputSpec spec_;
    QDateTime when_;
    QString title_;
    QStringList out_, csv_, asc_;                 // row lines
    std::vector<QStringList> unitCsv_, unitAsc_;  // per-unit row lines
};

struct TableOutputResult {
    QStringList written;   // names written
    QStringList failed;    // names that could not be written (old file kept)
    QStringList messages;  // for each failed name, the message with the system's reason
};

// What a window says of its output files: which were written and where ("Output files
// written in "/home/u/MOLVANE": TDcaF1C.csv, TDcaF1S.asc and TDcaF2C.csv."), then each
// that could not be written with its reason. Empty when nothing was written or tried.
QString OutputFilesSaid(const TableOutputResult& r, const QString& folder);

// Writes the files into `folder` when OutputFilesOn is set; otherwise touches nothing.
TableOutputResult WriteTableOutputFiles(const TableOutputFiles& files, bool OutputFilesOn, const QString& folder);
// The same for the motion-history pair of one unit alone (1 .. motionUnits()): a unit
// without data this time keeps its files of an earlier output.
TableOutputResult WriteTableOutputUnit(const TableOutputFiles& files, int unit, bool OutputFilesOn,
                                       const QString& folder);

}  // namespace molvane
