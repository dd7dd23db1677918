/*
 * Fits a ballistic path to a picture, draws it in steps and samples it into table rows.
 * PlanTrajectory comes first, and the plot it returns carries the scale, base line and step count
 * that the drawing functions use. The drawing functions do nothing when the scale is 0, while the
 * tracks depend on the flight time and work in feet. Drawing relies on the surface's current
 * point, so runs of steps must follow one another in order and the slide must come straight after
 * the last one.
 */
#include "vault/common/trajectory_graph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number_format.h"
#include "core/table_output.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::vault {

namespace {

constexpr double DegPerRad = 180.0 / std::numbers::pi;

double Cos(double deg) { return std::cos(deg / DegPerRad); }
double Sin(double deg) { return std::sin(deg / DegPerRad); }

}  // namespace

double TrajectoryPlot::heightAt(double t) const { return c.speed * Sin(c.angle) * t - c.g * t * t / 2; }
double TrajectoryPlot::xAt(double t) const { return c.speed * Cos(c.angle) * t * scale; }
// Picture y grows downwards, so height is taken away from the base line.
double TrajectoryPlot::yAt(double t) const { return base - heightAt(t) * scale; }
double TrajectoryPlot::timeOfStep(int k) const {
    // There is one more step than whole twips of width, so the fraction runs from 0 to 1: a W of
    // 500.5 gives 501 steps, and step 250 falls at half the flight time. The last step returns the
    // flight time itself, so the path ends exactly on the landing point.
    return k >= steps - 1 ? flightTime : flightTime * k / std::max(1.0, std::floor(W));
}

TrajectoryPlot PlanTrajectory(const TrajectoryCase& c, double width, double height) {
    TrajectoryPlot p;
    p.c = c;
    p.W = 0.997 * width;
    p.H = 0.997 * height;
    const double V = c.speed, A = c.angle, g = c.g, Y = c.landingY;
    const double X = std::max(c.landingX, c.extentX);
    const double T = c.landingX / (V * Cos(A));
    // A speed of 0 makes T infinite or not a number; the flight time then stays 0, which later
    // means no steps and no rows.
    if (std::isfinite(T) && T > 0) p.flightTime = T;
    if (A > 0 && p.flightTime > 0) {
        // The path passes the landing height twice, and t1 is the earlier time, negative when
        // landing is below take-off. The highest point lies halfway between t1 and T. For 39.8071
        // ft/s at 30 degrees to (50, -5), t1 is -0.214 s and T is 1.450 s, so descent is 0.832 s,
        // h is 6.15 ft and d is 21.3 ft.
        const double r = std::sqrt((V * Sin(A)) * (V * Sin(A)) - 2 * g * Y);
        const double t1 = (V * Sin(A) - r) / g;
        const double descent = (T - t1) / 2;
        const double h = descent * descent * g / 2 + Y, d = (t1 + descent) * V * Cos(A);
        // If the landing height is out of reach the root is not a number, and both values keep
        // their 0.
        if (std::isfinite(h) && std::isfinite(d)) p.maxHeight = h, p.apexDistance = d;
    }
    // For a landing at or below take-off the height to fit runs from the highest point down to the
    // landing; otherwise it runs down to take-off. A flat path with no drop divides by 0 and
    // leaves the choice to the width below.
    double s = (Y <= 0 || p.maxHeight <= 0) ? std::abs(p.H / (p.maxHeight - Y)) : p.H / p.maxHeight;
    if (X != 0) {
        const double k = p.W / X;
        if (!std::isfinite(s) || s > k) s = k;
    }
    if (!std::isfinite(s) || !(s > 0)) return p;
    p.scale = s;
    // With Y negative the base line moves up by the drop, which puts the landing point on the
    // bottom edge.
    p.base = Y > 0 ? p.H : p.H + Y * s;
    // A plot can be drawable and still have 0 steps when there is no flight time. The cap keeps
    // the conversion to int in range.
    if (p.flightTime > 0) p.steps = int(std::min(std::floor(p.W), 1e6)) + 1;
    return p;
}

void DrawTrajectoryFrame(Surface& pic, const TrajectoryPlot& p, const GraphColours& palette) {
    if (!p.drawable()) return;
    double working = p.scale;
    DrawAxisTicks(p.scale / 2, p.scale, working, p.W, p.H, pic, palette);
    pic.Box(1, 1, p.W, p.H, palette[1]);
}

int DrawTrajectorySteps(Surface& pic, const TrajectoryPlot& p, int from, int to, Rgb colour) {
    if (!p.drawable()) return from;
    to = std::min(to, p.steps);
    for (int k = std::max(from, 0); k < to; ++k) {
        const double t = p.timeOfStep(k);
        const double x = p.xAt(t), y = p.yAt(t);
        if (k == 0 || k == p.steps - 1) pic.PSet(x, y, colour);
        pic.LineTo(x, y, colour);
    }
    // Never goes back behind `from`, even when that already lies past the last step.
    return std::max(to, from);
}

void DrawThirdPoint(Surface& pic, const TrajectoryPlot& p, double x3, double y3, Rgb colour) {
    if (!p.drawable() || !(x3 > 0)) return;
    pic.Circle(x3 * p.scale, p.base - y3 * p.scale, 60, colour);
}

void DrawSlideAndRest(Surface& pic, const TrajectoryPlot& p, double throwX, Rgb colour) {
    if (!p.drawable()) return;
    const double zLast = p.steps > 0 ? p.heightAt(p.flightTime) : 0;
    const double tipX = throwX * p.scale, tipY = p.base - zLast * p.scale;
    // With no path drawn, the line that follows needs its start set at take-off.
    if (p.steps == 0) pic.PSet(0, p.base, colour);
    pic.LineTo(tipX, tipY, colour);
    pic.Circle(p.apexDistance * p.scale, p.base - p.maxHeight * p.scale, 60, colour);
    for (const ShapeSegment& sgm : NotchedArrowhead(tipX, tipY, 180, 225, 150, 1, 1, DegPerRad))
        pic.Line(sgm.x1, sgm.y1, sgm.x2, sgm.y2, colour);
}

int StepsPerFrame(const TrajectoryPlot& p, double seconds, int frameMs) {
    // At 16 ms a second holds 62.5 frames, so 2501 steps give 40.02, rounded up to 41 per frame.
    // Rounding up keeps the drawing within the time asked for.
    const double frames = std::max(1.0, seconds * 1000 / std::max(frameMs, 1));
    return std::max(1, int(std::ceil(p.steps / frames)));
}

std::vector<MotionRecord> AirborneTrack(const TrajectoryPlot& p) {
    std::vector<MotionRecord> rows;
    if (!(p.flightTime > 0)) return rows;
    const double vx = p.c.speed * Cos(p.c.angle);
    for (double t : SampleTimes(0, p.flightTime)) {
        MotionRecord m;
        m.time = t;
        m.x = vx * t;
        m.z = p.heightAt(t);
        rows.push_back(m);
    }
    return rows;
}

std::vector<MotionRecord> VaultSlideTrack(const TrajectoryPlot& p, double startTime, double slideSpeed, double f,
                                          double throwX) {
    std::vector<MotionRecord> rows = AirborneTrack(p);
    for (MotionRecord& m : rows) m.time += startTime;
    // The height computed from a rounded speed can miss the landing height slightly, so the given
    // value replaces it and matches the slide rows.
    if (!rows.empty()) rows.back().z = p.c.landingY;  // the landing row
    const double T = p.flightTime, landX = p.c.speed * Cos(p.c.angle) * T;
    // Time to stop under a steady deceleration of g * f: 47.25 ft/s on 0.7 takes 47.25 / 22.54 =
    // 2.10 s. A friction of 0 gives no finite time, and the flight rows are returned alone.
    const double slideTime = slideSpeed / (p.c.g * f);
    if (!std::isfinite(slideTime) || slideTime < 0 || rows.empty()) return rows;
    // Sample 0 is skipped because the landing row already stands for it. The row limit holds back
    // slide rows only; the rest row is still added.
    const std::vector<double> slide = SampleTimes(0, slideTime);
    // The slide rows from one key frame after landing; the last sample is the rest row.
    for (size_t k = 1; k + 1 < slide.size() && int(rows.size()) < MaxSampleRows; ++k) {
        const double ts = slide[k];
        MotionRecord m;
        m.time = startTime + T + ts;
        m.x = landX + slideSpeed * ts - f * p.c.g * ts * ts / 2;
        m.z = p.c.landingY;
        rows.push_back(m);
    }
    MotionRecord rest;
    rest.time = startTime + T + slideTime;
    rest.x = throwX;
    rest.z = p.c.landingY;
    rows.push_back(rest);
    return rows;
}

TableOutputFiles TrajectoryOutputFiles(const QString& outputName, const QString& title,
                                       const std::vector<MotionRecord>& rows, const Settings& s,
                                       const QDateTime& when) {
    TableOutputSpec spec;
    spec.outputName = outputName;
    spec.title = title;
    spec.lengthUnit = QStringLiteral("ft");
    spec.tableHeads = MotionHistoryHeads(spec.lengthUnit);
    spec.secondLine = QStringLiteral(" ");
    TableOutputFiles files(spec, when);
    const NumberFormat fmt = NumberFormat::From(s);
    for (const MotionRecord& m : rows) {
        QStringList items;
        // The order must match the column heads: time, the three positions, then pitch, roll and
        // yaw.
        for (double v : {m.time, m.x, m.y, m.z, m.pitch, m.roll, m.yaw}) items << FormatDecimals(v, fmt);
        files.addRow(items, m, s);
    }
    return files;
}

}  // namespace molvane::vault
