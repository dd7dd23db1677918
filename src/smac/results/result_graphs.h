#pragma once
// The result graphs of the SMAC window: one quantity of one vehicle's motion dataset
// against time, with its read-out line. Pure: rows in, marks onto any Surface.
// Column 10 of a record is the engine's delta-V in mph, so graph 6 is captioned and
// read out as delta-V.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstddef>
#include <vector>

#include "core/graph_scheme.h"
#include "core/settings.h"
#include "smac/results/pva_file.h"

namespace molvane {
class Surface;
}

namespace molvane::smac {

// The graph choices (Option5 1..6); 0 is no graph (a vehicle view instead).
namespace graph {
inline constexpr int None = 0, Distance = 1, Heading = 2, Velocity = 3, YawVelocity = 4, Acceleration = 5, DeltaV = 6;
}
QString GraphCaption(int type);  // "Distance (X && Y)" ... as the option shows it

// The largest and smallest value of columns 2 to 10 (index 0 = X .. 8 = delta-V) and
// the largest resultant distance, speed and acceleration; every scan starts them at 0.
struct PvaExtremes {
    std::array<double, 9> max{}, min{};
    double distanceMax = 0, velocityMax = 0, accelerationMax = 0;
};
PvaExtremes ScanPva(const std::vector<PvaRow>& rows);

// The read-out text of a record and the plotted values (the quantities with their sign
// reversed, so positive values rise above the middle line). `two` for the graphs of
// two components, whose third curve is their resultant.
struct PvaReadout {
    QString text;
    double r1 = 0, r2 = 0;
    bool two = false;
};
PvaReadout FormatPvaReadout(int type, const PvaRow& row, const Settings& settings);

// The engine's heading as the read-out shows it: in (-180, 180], 180 for 0.
double HeadingShown(double psi);

// The value the whole plotting height stands for: 370 for headings, else 2.07 times
// the largest magnitude among the quantity's extremes (0 when all are 0).
double GraphRange(int type, const PvaExtremes& e);

// "Vehicle 1  -  <read-out>    Time = 0.5 seconds"
QString GraphReadoutLine(int vehicle, const PvaReadout& r, double t);

struct GraphFrame {
    double width = 0, height = 0;  // the picture (twips)
    double endTime = 0;            // the time axis ends here (the latest scan's end)
    double range = 0;              // GraphRange
    double dtprno = 0;             // the engine's output interval (s)
    double sliderLimit = 1e300;    // stop after the first row whose t / DTPRNO is above it
};

// One graph, drawn in steps: segments from one row to the next in the quantity's
// colours. A graph with no time axis or no range draws nothing (its frame divides by
// them); with no DTPRNO the slider sets no limit.
// The names of a graph's curves, in the order of their colours (GraphPalette 11 and
// 12, then the vehicle's colour for the resultant); none for a graph of one curve.
QStringList GraphLegend(int type);

class ResultGraph {
public:
    ResultGraph(const std::vector<PvaRow>& rows, int type, int vehicle, const GraphFrame& frame,
                const GraphColours& palette, Rgb vehicleColour, const Settings& settings);
    // Ticks and nothing else (the caller has cleared the picture and drawn its lines).
    // The ticks and the numbers of both axes.
    void drawTicks(Surface& s) const;
    // Draws the segments up to row `last` (clamped to the last row drawable).
    void drawThrough(Surface& s, std::size_t last);
    void drawAll(Surface& s) { drawThrough(s, lastRow()); }
    // The last row the graph draws: the end, or the slider's stop.
    std::size_t lastRow() const { return last_; }
    std::size_t drawnRow() const { return at_; }
    bool finished() const { return at_ >= last_; }
    bool drawable() const { return drawable_; }
    // The read-out line of the row drawn last.
    QString readout() const;
    // The timed replay: draws on while the next row's time is at most t.
    void drawUntil(Surface& s, double t);

private:
    struct Points {
        double x = 0, y1 = 0, y2 = 0, y3 = 0;
    };
    Points pointOf(const PvaRow& r) const;
    // A plotted value in the unit the read-out shows it in.
    double shownValue(double v) const;

    const std::vector<PvaRow>& rows_;
    int type_, vehicle_;
    GraphFrame frame_;
    GraphColours palette_;
    Rgb colour_;
    Settings settings_;
    double xs_ = 0, ys_ = 0;
    bool drawable_ = false;
    std::size_t at_ = 0, last_ = 0;
    Points previous_;
};

}  // namespace molvane::smac
