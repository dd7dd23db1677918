/*
 * Draws the diagram's marks on an optional picture and gathers the matching CAD records in two
 * memory buffers. The two outputs are independent: without a picture the drawing calls do nothing,
 * while records are still taken between BeginCad and FinishCad or AbandonCad. Arrowheads link
 * them, since the points returned by drawing one can be handed to Records. The redraw serialiser
 * at the end keeps one redraw from starting inside another.
 */
#include "momentum/digital/dlm_canvas.h"

#include <cfloat>
#include <cmath>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/save_result.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::dlm {

QByteArray DlmCanvas::screenBytes() const { return cad_.first().bytes(); }
QByteArray DlmCanvas::secondBytes() const { return cad_.second().bytes(); }

namespace {

// A coordinate the picture can place: finite and within single precision.
bool CanvasDrawable(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }
bool CanvasDrawable(const PicturePoint& p) { return CanvasDrawable(p.x) && CanvasDrawable(p.y); }

// A redraw that keeps asking for itself is let run again this many times, then its
// further requests are dropped, so a faulty stage cannot hold the window forever.
constexpr int MaxQueuedDlmRedraws = 16;

}  // namespace

QString CadHeaderLine(const QString& caseName, const QDateTime& when) {
    // Case matters in these Qt patterns: MM is the month, mm the minutes, and HH the 24-hour
    // clock.
    return CadHeaderTitle + caseName + QStringLiteral("  ") + when.toString(QStringLiteral("MM-dd-yyyy")) +
           QStringLiteral("  ") + when.toString(QStringLiteral("HH:mm:ss"));
}

ArrowheadPoints NotchedArrowheadPoints(const PicturePoint& tip, double angleDeg, double barb, double notch,
                                       double unit) {
    const auto s = NotchedArrowhead(tip.x, tip.y, angleDeg, barb, notch, unit, unit, DegPerRad());
    // Segments: tip-barb, tip-other barb, barb-notch, notch-other barb.
    return {tip, PicturePoint{s[0].x2, s[0].y2}, PicturePoint{s[2].x2, s[2].y2}, PicturePoint{s[1].x2, s[1].y2}, tip};
}

// ---- CAD files ----------------------------------------------------------------------------

void DlmCanvas::BeginCad(const QString& caseName, const std::function<QDateTime()>& now) {
    // A fresh export drops whatever an abandoned or finished run left in the buffers.
    cad_ = CadExport{};
    cad_.first().textLine(CadHeaderLine(caseName, now()));
    cad_.second().textLine(CadHeaderLine(caseName, now()));
    cad_.first().endLine();
    cad_.second().endLine();
    open_ = true;
}

void DlmCanvas::Record(CadFile file, const PicturePoint& p, const QString& name) {
    // Only finiteness is tested here, unlike CanvasDrawable: a coordinate of 1e39 is recorded
    // although it is too large to be drawn.
    if (!open_ || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
    WriteCadRecord(file == CadFile::Screen ? cad_.first() : cad_.second(), PointRecord{p.x, p.y, name});
}

void DlmCanvas::Records(CadFile file, const ArrowheadPoints& points, const QString& name) {
    for (const PicturePoint& p : points) Record(file, p, name);
}

SaveResult DlmCanvas::FinishCad(const QString& screenFile, const QString& secondFile) {
    if (!open_) return SaveResult{true, {}, {}};
    // Cleared before saving, so even after a failed save the files count as closed, and a second
    // call reports success without writing.
    open_ = false;
    return cad_.saveFiles(screenFile, secondFile);  // both through the program's one save routine
}

// The buffers keep their text, still readable through screenBytes and secondBytes, until the next
// BeginCad replaces them.
void DlmCanvas::AbandonCad() { open_ = false; }

// ---- Drawing ----------------------------------------------------------------------------------

void DlmCanvas::SetWidth(int pixels) {
    width_ = pixels;
    if (picture_) picture_->SetDrawWidth(pixels);
}

void DlmCanvas::SetStyle(DrawStyle style) {
    if (picture_) picture_->SetDrawStyle(style);
}

void DlmCanvas::Line(const PicturePoint& a, const PicturePoint& b, Rgb colour) {
    if (picture_ && CanvasDrawable(a) && CanvasDrawable(b)) picture_->Line(a.x, a.y, b.x, b.y, colour);
}

void DlmCanvas::Circle(const PicturePoint& centre, double radius, Rgb colour) {
    if (picture_ && CanvasDrawable(centre) && CanvasDrawable(radius))
        picture_->Circle(centre.x, centre.y, radius, colour);
}

void DlmCanvas::Arc(const PicturePoint& centre, double radius, double start, double end, Rgb colour) {
    if (picture_ && CanvasDrawable(centre) && CanvasDrawable(radius) && std::isfinite(start) && std::isfinite(end))
        picture_->Circle(centre.x, centre.y, radius, colour, start, end);
}

std::optional<Rgb> DlmCanvas::ColourAt(const PicturePoint& p) {
    if (!picture_) return std::nullopt;
    return picture_->PointColour(p.x, p.y);
}

void DlmCanvas::Text(const PicturePoint& topLeft, const QString& text, Rgb colour) {
    if (!picture_ || !CanvasDrawable(topLeft)) return;
    // The picture's text colour is put back after printing, so later users of it are unaffected;
    // the current position is not restored.
    const Rgb fore = picture_->ForeColor();
    picture_->SetForeColor(colour);
    picture_->SetCurrentX(topLeft.x);
    picture_->SetCurrentY(topLeft.y);
    picture_->Print(text, false);
    picture_->SetForeColor(fore);
}

ArrowheadPoints DlmCanvas::Arrowhead(const PicturePoint& tip, double angleDeg, double barb, double notch, double unit,
                                     Rgb colour) {
    // Drawn as the shared shape gives its lines: tip to each barb, then the notch.
    for (const ShapeSegment& l : NotchedArrowhead(tip.x, tip.y, angleDeg, barb, notch, unit, unit, DegPerRad()))
        Line(PicturePoint{l.x1, l.y1}, PicturePoint{l.x2, l.y2}, colour);
    // The points are returned even when nothing was drawn, so the CAD records do not depend on the
    // picture. They match the drawn lines because both come from the same shape with the same
    // arguments.
    return NotchedArrowheadPoints(tip, angleDeg, barb, notch, unit);
}

void DlmCanvas::Footprint(const PicturePoint& centre, double heading, const FootprintExtents& e, Rgb colour) {
    // Each line is checked on its own in Line, so one that cannot be placed is left out without
    // losing the rest.
    for (const ShapeSegment& l : FootprintLines(centre.x, centre.y, heading, e))
        Line(PicturePoint{l.x1, l.y1}, PicturePoint{l.x2, l.y2}, colour);
}

// ---- Serialised redraws -------------------------------------------------------------------

void RedrawSerialiser::Run(const std::function<void()>& redraw) {
    if (running_) {
        // A flag rather than a count: three requests during one redraw lead to a single rerun.
        pending_ = true;
        return;
    }
    running_ = true;
    int reruns = 0;
    do {
        // Cleared before the redraw, so that a request made during it is still seen by the loop
        // test.
        pending_ = false;
        redraw();
    } while (pending_ && ++reruns <= MaxQueuedDlmRedraws);
    pending_ = false;
    running_ = false;
}

}  // namespace molvane::dlm
