#pragma once
// The ".pgm" case file and the ".pgx" output file.
//
// ".pgm", one item a line (CR LF): the format marker 2000; the calibration inputs two
// a line (photograph X, Y of point 1; diagram X, Y of point 1; ... of point 4), a
// blank input as the blank marker; the number of table points; each point's
// photograph X, Y on one line and diagram X, Y on the next; "True"/"False" for the Y
// vertex at the bottom and for the X vertex at the left; then the comments, one a
// line as typed. Numbers in their case-file form with one blank after each.
//
// ".pgx", comma-separated for use outside the program: "k, x, y" for each
// calibration point's photograph and diagram coordinates (a blank input as 0), then
// "n, X, Y" for each table point's diagram coordinates, n from 5.

#include <QtCore/QString>

#include "calculators/photogrammetry/photogrammetry_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::pgm {

inline constexpr double PgmFormatMarker = 2000;

void WritePgmFile(CaseWriter& w, const PgmCase& c);
// Reads the marker (not tested) and as much of the layout as the file holds; the
// case was reset first, so what the file does not reach stays reset. Only points
// read whole are kept, so a count larger than the file holds costs nothing.
void ReadPgmFile(CaseReader& r, PgmCase& c);
// The case as the reader would leave it for an empty file.
void ResetPgmCase(PgmCase& c);

QString PgxText(const PgmCase& c);

}  // namespace molvane::pgm
