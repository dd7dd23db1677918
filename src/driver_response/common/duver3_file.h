#pragma once
// The DUVER3 case-file layout every driver-response window shares: a header line
// naming the file kind ("DUVER3 PIA File"), the case description on a line of its own,
// then one item a line in the case-file number form. The description is read back as
// its whole line, so a comma in it neither cuts it nor shifts the fields after it.

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace molvane {
class Quantity;
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::duver3 {

// "DUVER3 " + kind + " File".
QString FileHeader(const QString& kind);
// A DUVER3 header of any kind: "DUVER3 ... File".
bool IsDuver3Header(QStringView line);
// True when the file's first line is a DUVER3 header the window of `kind` takes: its own,
// or one that names no other kind the program writes (`otherKinds`).
bool AcceptsHeader(QStringView line, const QString& kind, const QStringList& otherKinds);

void WriteHead(CaseWriter& w, const QString& kind, const QString& description);
// Reads past the header and reads the description line; false at the end of the file
// (the description is then left as it was).
bool ReadHead(CaseReader& r, QString& description);

// One input a line: the blank marker reads blank, and so does a value that is not
// finite; a missing field keeps `value` as it was.
void ReadInput(CaseReader& r, Quantity& value);

// Every kind of DUVER3 case file the program writes ("PIA", "PIN", "VCL", "VFL", "YSR"):
// a window refuses a file that names another of them.
QStringList Duver3FileKinds();

// One option index a line; an index outside first..last leaves `value` unchanged (the
// field is still consumed).
void ReadOption(CaseReader& r, int& value, int first, int last);

}  // namespace molvane::duver3
