#pragma once
// The replay of a stop: the graph that draws it step by step (speed against distance,
// one status track per wheel, the scales and the summary strip) and the four output
// files it writes on the way. Both are observers of the very stepping object a run
// uses (air_brakes_simulation.h), so the replay cannot differ from the run.
//
// Output files, in the folder given:
//  - "MOTrkBrkDataFile.out": per step a block with a row for every wheel, streamed to
//    disk as the replay goes (a 0.001 s replay of 48 wheels is about 100 MB), through
//    the safe save: the file is replaced only once it is complete;
//  - "MOTrkBrkO.out", "MOTrkBrkC.csv", "MOTrkBrkS.asc": one row per step (time,
//    distance, speed, braking) through the table output files.
// A replay given up before its end leaves every file as it was before it.

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/file_io.h"
#include "core/graph_scheme.h"
#include "core/settings.h"
#include "core/table_output.h"
#include "trucks/air_brakes/air_brakes_simulation.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::abk {

inline constexpr const char* BrakeDataFileName = "MOTrkBrkDataFile.out";
inline constexpr const char* BrakeOutputName = "MOTrkBrk";

struct OutputFilesResult {
    QStringList written, failed, messages;
};

class BrakeOutputWriter {
public:
    // Opens the data file's save beside its target and writes the title, heads and
    // first row. `title` is the program title and the window's panel caption.
    BrakeOutputWriter(const BrakeSimulation& sim, const QString& folder, const QString& title, const QString& caseName,
                      const QDateTime& when, const Settings& s);

    // Called by the replay's observer: a wheel's row, and the step's Total%Brk cell.
    void wheelRow(int w);
    void stepTotal();
    // After a step: the step's rows of the table files, the next block's time.
    void afterStep();
    // The final block and every file put in place.
    OutputFilesResult finish(bool outputFilesOn);
    // The data file's bytes written so far (what the replay holds is only a buffer).
    qint64 dataBytes() const { return data_.written() + qint64(buffer_.size()); }
    // What of it is held in memory, waiting to be written.
    qint64 bufferedBytes() const { return qint64(buffer_.size()); }

private:
    void line(const QString& text);
    void flush();
    QString cell(double v) const;

    const BrakeSimulation& sim_;
    QString folder_;
    Settings s_;
    int places_ = 4;     // the configured decimals
    int rowPlaces_ = 4;  // the wheel rows: the configured decimals in the first block, then 2
    SafeFileWriter data_;
    QByteArray buffer_;
    QStringList open_;  // the open line of the block (time and wheel 1's cells)
    TableOutputFiles tables_;
    bool finished_ = false;
};

// What the graph keeps of a wheel for its table: the speed, distance and time of the
// last step in which the wheel was still braking, its share and efficiency.
struct GraphWheelMark {
    bool set = false;
    double speed = 0, distance = 0, time = 0, braking = 0, efficiency = 0;
};

class BrakeGraph {
public:
    // Draws the frame, the scales and the strip for a replay of `sim` whose stop the
    // run found to take `runDistance` ft. A distance or speed of 0 draws no scale.
    void setup(Surface& pic, const BrakeSimulation& sim, double runDistance, const BrakeSimulation& run,
               const Settings& s, const GraphColours& palette);
    // Draws what the step just made added: the speed curve to the new point, each
    // wheel's track and event ticks, the time tick; marks failed and locked wheels.
    void afterStep(Surface& pic, BrakeSimulation& sim, const Settings& s);
    // A matrix row took effect at the present point.
    void matrixRow(Surface& pic, const BrakeSimulation& sim);
    // The strip's average at the end of the replay.
    void finish(const BrakeSimulation& sim, const Settings& s);

    // The strip values ("Start Temperature:", "Start:", "Final:", "Instant:"/"Average:").
    QString temperature, start, final, instantCaption = QStringLiteral("Instant:"), instant;
    std::array<GraphWheelMark, MaxWheels + 1> marks{};
    int segments = 0;  // curve segments drawn

private:
    void markWheel(const BrakeSimulation& sim, int w, const Settings& s);
    double xOf(double distance) const { return dx_ > 0 ? distance / dx_ : 0; }
    double yOf(double speed) const { return 219 - sv_ * speed; }

    GraphColours palette_{};
    double sv_ = 0, dx_ = 0;
    double prevX_ = 1, prevY_ = 0;
    int timeTicks_ = 0;
    std::array<bool, MaxWheels + 1> noForceMarked_{};
};

// The graph's wheel table: 48 slots in four groups of four columns (Brake, Speed,
// Distance, Time), twelve rows a group. With 25 wheels or more wheel w sits in slot w;
// with 13 to 24 in slot 2w - 1, with 12 or fewer in slot 4w - 1, and the even slot
// beside it (groups 2 and 4, headed "%Brake" and "Eff") shows its braking share and
// efficiency.
inline constexpr int GraphTableSlots = 48, GraphTableGroups = 4, GraphTableRows = 12, GraphTableColumns = 4;
int GraphSlotOfWheel(int wheel, int wheelCount);
// Group (0..3) and row (1..12) of slot s.
struct GraphTablePlace {
    int group = 0, row = 1;
};
GraphTablePlace GraphSlotPlace(int slot);
struct GraphWheelTable {
    std::array<std::array<QString, GraphTableColumns>, GraphTableGroups> heads{};
    std::array<std::array<QString, GraphTableColumns>, GraphTableSlots + 1> cells{};  // slot 1..48
};
// The table as the marks of `g` fill it (numbers at two decimals, no unit labels).
GraphWheelTable BuildGraphWheelTable(const BrakeGraph& g, int wheelCount);

}  // namespace molvane::abk

namespace molvane::abk {

// What a replay's stepping object tells the graph and the files while it steps.
class ReplayObserver : public StepObserver {
public:
    BrakeOutputWriter* writer = nullptr;
    BrakeGraph* graph = nullptr;
    Surface* picture = nullptr;
    const BrakeSimulation* sim = nullptr;
    void matrixRowApplied(int) override {
        if (graph && picture && sim) graph->matrixRow(*picture, *sim);
    }
    void wheelComputed(int w) override {
        if (writer) writer->wheelRow(w);
    }
    void wheelsComputed() override {
        if (writer) writer->stepTotal();
    }
};

// One frame of a replay: one step of `sim`, drawn and written.
inline void ReplayStep(BrakeSimulation& sim, ReplayObserver& observer, const Settings& s) {
    sim.step(&observer);
    if (observer.graph && observer.picture) observer.graph->afterStep(*observer.picture, sim, s);
    if (observer.writer) observer.writer->afterStep();
}

}  // namespace molvane::abk
