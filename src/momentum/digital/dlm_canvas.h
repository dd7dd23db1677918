#pragma once
// The one drawing surface of the digital momentum diagram. Every drawing stage of a
// redraw (frame and vectors, results, vehicles, motion paths) draws through it: lines,
// circles, texts, arrowheads and footprints on an optional picture, in picture units,
// and the matching point records of the two CAD files:
//   "DLMs2CAD.asc" (CadFile::Screen): the points as drawn, picture units;
//   "DLMd2CAD.asc" (CadFile::Second): the scaled units (vehicle parts in feet).
// Each file: the header line "Vozedev Arizevad:  " + case name + "  " + mm-dd-yyyy +
// "  " + hh:mm:ss, an empty line, then one record a line (x, y, name in 14-column
// print zones, vehicles/outline/cad_records.h).
//
// The records are gathered in memory from BeginCad to FinishCad, and FinishCad writes
// both files in one go, each through a temporary file renamed over the old one: a
// redraw that fails or is abandoned never leaves a half-written file, and a redraw
// asked for while one runs (RedrawSerialiser) cannot reopen them. Outside
// BeginCad..FinishCad records go nowhere (the "Centroid" short-cut draws without
// touching the files).
//
// A mark whose coordinates are not finite, or lie beyond single precision, is not
// drawn; a record with a coordinate that is not finite is not written.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <array>
#include <functional>
#include <optional>

#include "core/colour.h"
#include "core/surface.h"
#include "momentum/digital/dlm_view.h"
#include "vehicles/outline/cad_records.h"

namespace molvane {
struct FootprintExtents;
}  // namespace molvane

namespace molvane::dlm {

enum class CadFile { Screen, Second };

inline const QString CadHeaderTitle = QStringLiteral("Vozedev Arizevad:  ");
// "Vozedev Arizevad:  " + caseName + "  " + mm-dd-yyyy + "  " + hh:mm:ss.
QString CadHeaderLine(const QString& caseName, const QDateTime& when);

// The five points of a notched arrowhead: tip, the barb at angle + 20, the notch,
// the barb at angle - 20, the tip again. A direction a is a bearing (the point
// r x unit x (sin a, cos a) from the tip, y up); barbs `barb` units from the tip,
// the notch `notch` units behind it (the impulse arrowhead: 5 and 3.4 units of
// CoordinateScale x ZoomFactor).
using ArrowheadPoints = std::array<PicturePoint, 5>;
ArrowheadPoints NotchedArrowheadPoints(const PicturePoint& tip, double angleDeg, double barb, double notch,
                                       double unit);

class DlmCanvas {
public:
    // `picture` may be null: nothing is drawn and the records are still kept.
    explicit DlmCanvas(Surface* picture = nullptr) : picture_(picture) {}
    Surface* picture() const { return picture_; }

    // ---- CAD files ------------------------------------------------------------------------
    // Starts both files afresh: the screen file's header, the second file's header
    // (the time read again), an empty line in each.
    void BeginCad(const QString& caseName, const std::function<QDateTime()>& now = &QDateTime::currentDateTime);
    bool cadOpen() const { return open_; }
    // The two buffers, for the vehicle outline routine (OutlineSecondFile selects the
    // file, OutlinePointIndex numbers the records). Writing to it while the files are
    // not open is allowed and discarded by the next BeginCad.
    CadExport& cad() { return cad_; }
    const CadExport& cad() const { return cad_; }
    void Record(CadFile file, const PicturePoint& p, const QString& name);
    void Record(CadFile file, double x, double y, const QString& name) { Record(file, PicturePoint{x, y}, name); }
    // The five arrowhead points as records of one name.
    void Records(CadFile file, const ArrowheadPoints& points, const QString& name);
    // Writes both files (bare names go to the program folder) and closes them; the
    // first failure comes back. Does nothing (and succeeds) when they are not open.
    SaveResult FinishCad(const QString& screenFile = CadFirstFileName, const QString& secondFile = CadSecondFileName);
    // Closes the files without writing them: the files on disk stay as they were.
    void AbandonCad();
    // The texts the files would get now (tests, benchmarks).
    QByteArray screenBytes() const;
    QByteArray secondBytes() const;

    // ---- Drawing (picture units) ------------------------------------------------------------
    void SetWidth(int pixels);  // the picture's draw width, kept also without a picture
    int Width() const { return width_; }
    void SetStyle(DrawStyle style);
    void Line(const PicturePoint& a, const PicturePoint& b, Rgb colour);
    void Line(double x1, double y1, double x2, double y2, Rgb colour) { Line({x1, y1}, {x2, y2}, colour); }
    void Circle(const PicturePoint& centre, double radius, Rgb colour);
    // The arc of that circle from `start` to `end` counter-clockwise (radians from +x).
    void Arc(const PicturePoint& centre, double radius, double start, double end, Rgb colour);
    // The colour the picture shows at a point, read from its pixels with no smoothing
    // (exact palette colours); none outside the picture or without a raster picture.
    std::optional<Rgb> ColourAt(const PicturePoint& p);
    // Text with its top-left corner at `topLeft`.
    void Text(const PicturePoint& topLeft, const QString& text, Rgb colour);
    // Draws the four lines of the notched arrowhead and returns its five points.
    ArrowheadPoints Arrowhead(const PicturePoint& tip, double angleDeg, double barb, double notch, double unit,
                              Rgb colour);
    void Footprint(const PicturePoint& centre, double heading, const FootprintExtents& e, Rgb colour);

private:
    Surface* picture_ = nullptr;
    CadExport cad_;
    bool open_ = false;
    int width_ = 1;
};

// Serialises redraws: a redraw asked for while one runs (from an event let through in
// the middle of it) is not run inside it but once after it, however often it was asked.
class RedrawSerialiser {
public:
    // Runs `redraw` now, or marks it pending when a redraw is running.
    void Run(const std::function<void()>& redraw);
    bool running() const { return running_; }
    bool pending() const { return pending_; }

private:
    bool running_ = false;
    bool pending_ = false;
};

}  // namespace molvane::dlm
