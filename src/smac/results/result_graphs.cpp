/*
 * Turns a vehicle's motion rows into one graph on a Surface and the text line that goes with it.
 * ScanPva finds the extremes and GraphRange makes a vertical span of them, which ResultGraph takes
 * in its frame and turns into fixed scales at construction. FormatPvaReadout supplies both the
 * text and the sign-reversed values that pointOf places on the picture. Drawing is incremental:
 * at_ and previous_ hold the last row drawn, so a full draw and a timed replay share drawThrough.
 */
#include "smac/results/result_graphs.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/shown_formats.h"
#include "core/surface.h"
#include "core/units.h"

namespace molvane::smac {

QString GraphCaption(int type) {
    switch (type) {
        case graph::Distance:
            return QStringLiteral("Distance (X && Y)");
        case graph::Heading:
            return QStringLiteral("Heading");
        case graph::Velocity:
            return QStringLiteral("Velocity (X && Y)");
        case graph::YawVelocity:
            return QStringLiteral("Yaw Velocity");
        case graph::Acceleration:
            return QStringLiteral("Acceleration (X && Y)");
        case graph::DeltaV:
            return QStringLiteral("Delta-V");
        default:
            return {};
    }
}

PvaExtremes ScanPva(const std::vector<PvaRow>& rows) {
    PvaExtremes e;
    for (const PvaRow& r : rows) {
        // GraphRange picks its extremes by position in this list (3 and 4 are u and v, 5 is the
        // yaw rate), so the order must stay. Since both arrays start at 0, a run whose X stays
        // between -20 and -5 has a maximum of 0.
        const double v[9] = {r.x, r.y, r.psi, r.u, r.v, r.r, r.ax, r.ay, r.deltaV};
        for (std::size_t i = 0; i < 9; ++i) {
            e.max[i] = std::max(e.max[i], v[i]);
            e.min[i] = std::min(e.min[i], v[i]);
        }
        // Taken row by row, since the largest X and the largest Y may belong to different rows.
        e.distanceMax = std::max(e.distanceMax, std::hypot(r.x, r.y));
        e.velocityMax = std::max(e.velocityMax, std::hypot(r.u, r.v));
        e.accelerationMax = std::max(e.accelerationMax, std::hypot(r.ax, r.ay));
    }
    return e;
}

double HeadingShown(double psi) {
    if (!std::isfinite(psi)) return 0;
    // The heading is reversed and brought into 0 to 360 before it is taken from 180: 90 becomes
    // -90, then 270, and shows as -90; -450 becomes 90 and shows as 90.
    double h = std::fmod(-psi, 360.0);
    if (h < 0) h += 360;
    // Adding 360 to a tiny negative remainder can round to 360 itself, which would show as -180
    // instead of 180.
    if (h >= 360) h -= 360;
    return 180 - h;
}

PvaReadout FormatPvaReadout(int type, const PvaRow& r, const Settings& settings) {
    Settings two = settings;
    // Lengths and speeds are held to two decimals whatever the settings say; delta-V below uses
    // the caller's own settings.
    two.DecimalPlaces = 2;
    PvaReadout o;
    switch (type) {
        case graph::Distance:
            o.text = QStringLiteral("Distance (X = ") + shows::Length(r.x, two) + QStringLiteral("  :  Y = ") +
                     shows::Length(r.y, two) + QStringLiteral(")");
            o.r1 = -r.x, o.r2 = -r.y, o.two = true;
            break;
        case graph::Heading: {
            const double d = HeadingShown(r.psi);
            o.text = QStringLiteral("Heading = ") + NumberText(d) + QStringLiteral(" degrees");
            o.r1 = -d;
            break;
        }
        case graph::Velocity:
            o.text = QStringLiteral("Velocity (FWD = ") + shows::SpeedPrimary(AsWrittenToSixDecimals(r.u), two) +
                     QStringLiteral("  :  LAT = ") + shows::SpeedPrimary(AsWrittenToSixDecimals(r.v), two) +
                     QStringLiteral(")");
            o.r1 = -r.u, o.r2 = -r.v, o.two = true;
            break;
        case graph::YawVelocity:
            o.text = QStringLiteral("Angular Velocity = ") + NumberText(r.r) + QStringLiteral("  Deg/Sec");
            o.r1 = -r.r;
            break;
        case graph::Acceleration:
            o.text = QStringLiteral("Acceleration (aX = ") + NumberText(r.ax) + QStringLiteral("  :  aY = ") +
                     NumberText(r.ay) + QStringLiteral(")");
            o.r1 = -r.ax, o.r2 = -r.ay, o.two = true;
            break;
        case graph::DeltaV:
            // The engine writes delta-V in mph; the read-out shows it in the primary unit
            // at the configured decimals, so the engine's own digits (13.369) stand whole.
            o.text = QStringLiteral("Delta-V = ") +
                     shows::SpeedPrimary(AsWrittenToSixDecimals(r.deltaV) * 22 / 15, settings);
            // Plotted in mph as read, the unit ScanPva and GraphRange work in; shownValue converts
            // the axis numbers.
            o.r1 = -r.deltaV;
            break;
        default:
            break;
    }
    return o;
}

double GraphRange(int type, const PvaExtremes& e) {
    auto largest = [&](std::initializer_list<double> v) {
        double m = 0;
        for (double x : v) m = std::max(m, std::fabs(x));
        // Half the height stands for 1.035 times the largest magnitude, so the peak stays just
        // short of the edge: a peak of 100 gives 207, or 103.5 each way.
        return 2.07 * m;
    };
    switch (type) {
        case graph::Distance:
            return largest({e.max[0], e.min[0], e.max[1], e.min[1], e.distanceMax});
        case graph::Heading:
            // Shown headings reach 180 either way; 185 on each side of the middle line holds them.
            return 370;
        case graph::Velocity:
            return largest({e.max[3], e.min[3], e.max[4], e.min[4], e.velocityMax});
        case graph::YawVelocity:
            return largest({e.max[5], e.min[5]});
        case graph::Acceleration:
            return largest({e.max[6], e.min[6], e.max[7], e.min[7], e.accelerationMax});
        case graph::DeltaV:
            return largest({e.max[8], e.min[8]});
        default:
            return 0;
    }
}

QString GraphReadoutLine(int vehicle, const PvaReadout& r, double t) {
    return QStringLiteral("Vehicle ") + QString::number(vehicle) + QStringLiteral("  -  ") + r.text +
           QStringLiteral("    Time = ") + NumberText(t).trimmed() + QStringLiteral(" seconds");
}

// Keeps a reference to the rows and copies the rest, so the vector must outlive the graph. When
// the graph is not drawable, last_ stays 0 and finished() is true at once.
ResultGraph::ResultGraph(const std::vector<PvaRow>& rows, int type, int vehicle, const GraphFrame& frame,
                         const GraphColours& palette, Rgb vehicleColour, const Settings& settings)
    : rows_(rows),
      type_(type),
      vehicle_(vehicle),
      frame_(frame),
      palette_(palette),
      colour_(vehicleColour),
      settings_(settings) {
    // The scales divide by the time axis and the range: without either there is no graph.
    drawable_ = type >= 1 && type <= 6 && rows.size() >= 2 && std::isfinite(frame.endTime) && frame.endTime > 0 &&
                std::isfinite(frame.range) && frame.range > 0;
    if (!drawable_) return;
    // With a width of 9000 and an end time of 1 s, the end falls at 8940 * 1.004 = 8975.76, just
    // inside the picture.
    xs_ = (frame.width - 60) / frame.endTime * 1.004;
    ys_ = (frame.height - 30) / frame.range;
    last_ = rows.size() - 1;
    // The row that first passes the limit is still drawn, and the search starts at row 1, so at
    // least one segment remains: rows at 0, 0.1, 0.2 s with an interval of 0.1 and a limit of 0
    // stop at row 1.
    if (frame.dtprno > 0 && std::isfinite(frame.dtprno))
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (rows[i].t / frame.dtprno > frame.sliderLimit) {
                last_ = i;
                break;
            }
    previous_ = pointOf(rows.front());
}

// Picture y grows downward, so adding the reversed value lifts a positive quantity above the
// middle. The resultant has no sign and is subtracted, which keeps it on or above the middle line:
// X = 3, Y = -4 gives offsets of -3, +4 and -5 times ys_.
ResultGraph::Points ResultGraph::pointOf(const PvaRow& r) const {
    const PvaReadout o = FormatPvaReadout(type_, r, settings_);
    const double mid = frame_.height / 2;
    Points p;
    p.x = xs_ * r.t;
    p.y1 = mid + ys_ * o.r1;
    p.y2 = mid + ys_ * o.r2;
    p.y3 = mid - ys_ * std::hypot(o.r1, o.r2);
    return p;
}

double ResultGraph::shownValue(double v) const {
    switch (type_) {
        case graph::Distance:
            return FmtLengthFt(v, settings_).display;
        case graph::Velocity:
            return FmtSpeedPrimary(v, settings_).display;
        case graph::DeltaV:
            return FmtSpeedPrimary(v * 22 / 15, settings_).display;  // the engine's mph
        default:
            return v;
    }
}

QStringList GraphLegend(int type) {
    switch (type) {
        case graph::Distance:
            return {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Resultant")};
        case graph::Velocity:
            return {QStringLiteral("FWD"), QStringLiteral("LAT"), QStringLiteral("Resultant")};
        case graph::Acceleration:
            return {QStringLiteral("aX"), QStringLiteral("aY"), QStringLiteral("Resultant")};
        default:
            return {};
    }
}

void ResultGraph::drawTicks(Surface& s) const {
    if (!drawable_) return;
    double working = 0;
    const double tickWidth = frame_.width - 60, tickHeight = frame_.height - 30;
    DrawAxisTicksSmac(frame_.endTime, frame_.range, working, tickWidth, tickHeight, s, palette_);
    // The numbers of the axes, in the read-out's units: the time in seconds along the
    // middle line at every quarter of the run, the quantity at the top, middle and foot
    // of the plotted span by the left edge. Every number stands clear of the tick
    // marks along the edges (at most 90 twips long), so none is cut by them.
    const Rgb kept = s.ForeColor();
    s.SetForeColor(palette_[1]);
    const double mid = frame_.height / 2, lineHeight = s.TextHeight(), clear = 105;
    const auto print = [&](double x, double y, const QString& text) {
        // The inner max keeps the upper bound from falling below the lower one on a small picture;
        // std::clamp is undefined with crossed bounds.
        s.SetCurrentX(std::clamp(x, clear, std::max(clear, tickWidth - clear - s.TextWidth(text))));
        s.SetCurrentY(std::clamp(y, clear, std::max(clear, tickHeight - clear - lineHeight)));
        s.Print(text, false);
    };
    const auto cut = [&](double v) { return TrimmedNumberText(v, NumberFormat{2}); };
    for (int k = 1; k <= 4; ++k) {
        const double t = frame_.endTime * k / 4;
        const QString text = cut(t) + QStringLiteral(" s");
        print(xs_ * t - s.TextWidth(text) / 2, mid + 4, text);
    }
    const double half = frame_.range / 2;
    const double span = ys_ * half;
    // For a height of 6000 the span is 2985, so this number would start at 15; print moves it down
    // to 105.
    print(clear, mid - span, cut(shownValue(half)));
    print(clear, mid - lineHeight - 2, QStringLiteral("0"));
    print(clear, mid + span - lineHeight, cut(shownValue(-half)));
    // Which curve is which, at the top right: a stroke of each curve's colour and its name.
    const QStringList legend = GraphLegend(type_);
    // Same order as the names in GraphLegend and the strokes in drawThrough; three colours suffice
    // only while a legend has at most three names.
    const Rgb colours[] = {palette_[11], palette_[12], colour_};
    const double stroke = 240, gap = 60;
    double widest = 0;
    for (const QString& name : legend) widest = std::max(widest, s.TextWidth(name));
    const double left = std::max(clear, tickWidth - clear - stroke - gap - widest);
    for (int k = 0; k < int(legend.size()); ++k) {
        const double y = clear + k * lineHeight;
        s.Line(left, y + lineHeight / 2, left + stroke, y + lineHeight / 2, colours[k]);
        s.SetCurrentX(left + stroke + gap);
        s.SetCurrentY(y);
        s.Print(legend[k], false);
    }
    s.SetForeColor(kept);
}

void ResultGraph::drawThrough(Surface& s, std::size_t last) {
    if (!drawable_) return;
    // last_ bounds the index and at_ only moves forward, so asking again for a row already drawn
    // adds nothing.
    last = std::min(last, last_);
    const bool two = type_ == graph::Distance || type_ == graph::Velocity || type_ == graph::Acceleration;
    while (at_ < last) {
        const Points p = pointOf(rows_[++at_]);
        if (two) {
            s.Line(previous_.x, previous_.y1, p.x, p.y1, palette_[11]);
            s.Line(previous_.x, previous_.y2, p.x, p.y2, palette_[12]);
            s.Line(previous_.x, previous_.y3, p.x, p.y3, colour_);
        } else {
            s.Line(previous_.x, previous_.y1, p.x, p.y1, colour_);
        }
        previous_ = p;
    }
}

QString ResultGraph::readout() const {
    if (rows_.empty()) return {};
    const PvaRow& r = rows_[std::min(at_, rows_.size() - 1)];
    return GraphReadoutLine(vehicle_, FormatPvaReadout(type_, r, settings_), r.t);
}

// Each pass draws one segment and moves at_ on, which ends the loop. With rows 0.1 s apart, t =
// 0.35 stops after row 3.
void ResultGraph::drawUntil(Surface& s, double t) {
    while (drawable_ && at_ < last_ && rows_[at_ + 1].t <= t) drawThrough(s, at_ + 1);
}

}  // namespace molvane::smac
