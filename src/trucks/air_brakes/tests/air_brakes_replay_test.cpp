// The replay of a stop: drawn on a recorder and written to the four output files, step
// for step equal to the run; a replay given up leaves the files as they were; a stop
// of no distance draws no scale.
#include "trucks/air_brakes/air_brakes_replay.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include "core/drawing_recorder.h"
#include "core/file_io.h"
#include "trucks/air_brakes/tests/air_brakes_cases.h"

namespace molvane::abk {
namespace {

using test::OldChart;
using test::TwoAxles;

// The cap of 1 << 28 bytes (256 MiB) is far above what these short runs write, so a whole file
// comes back for the line counts.
QByteArray Read(const QString& folder, const char* name) {
    return ReadRegularFile(QDir(folder).filePath(QString::fromLatin1(name)), 1 << 28).bytes;
}

// Entry i is the grey (i, i, i), so a line's colour tells which palette entry drew it. Magenta
// (255, 0, 255) can't be mistaken for one of these greys.
GraphColours Palette() {
    GraphColours p{};
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = Rgb{std::uint8_t(i), std::uint8_t(i), std::uint8_t(i)};
    return p;
}

// Counts lines of exactly this colour; other shapes in the same colour are left out.
int CountLines(const std::vector<Primitive>& marks, Rgb colour) {
    int n = 0;
    for (const Primitive& p : marks)
        if (p.shape == Primitive::Shape::Line && p.colour == colour) ++n;
    return n;
}

// Holds two simulations of one case: run has already gone to its end, while sim starts afresh and
// is stepped by the test. The observer keeps raw pointers to the other members, so an instance
// must stay where it was built.
struct Replay {
    BrakeSimulation run, sim;
    DrawingRecorder pic;
    BrakeGraph graph;
    std::unique_ptr<BrakeOutputWriter> writer;
    ReplayObserver observer;
    Settings s = Settings::imperialDefaults();

    Replay(const AirBrakeCase& c, const QString& folder)
        : run(RunStoppingSimulation(c, OldChart())), sim(c, OldChart()) {
        // Must be set before the graph and the writer are given the settings; the rows are
        // expected with four decimals, such as ".0000".
        s.DecimalPlaces = 4;
        // The graph needs the full stopping distance before the first step is drawn, and sim has
        // not moved yet, so it comes from the completed run.
        graph.setup(pic, sim, run.state().runDistance, run, s, Palette());
        writer = std::make_unique<BrakeOutputWriter>(sim, folder, QStringLiteral("Molvane  ZUDU/Z-ERI V Air Brake - "),
                                                     QStringLiteral("case.trk"),
                                                     QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), s);
        observer.writer = writer.get();
        observer.graph = &graph;
        observer.picture = &pic;
        observer.sim = &sim;
    }
};

TEST(AirBrakeReplay, FilesHoldOneBlockOrRowPerStep) {
    QTemporaryDir dir;
    Replay r(TwoAxles(), dir.path());
    // A third simulation, stepped without an observer. Exact equality after every step shows that
    // drawing and writing do not disturb the computation.
    BrakeSimulation again(TwoAxles(), OldChart());
    while (!r.sim.finished()) {
        ReplayStep(r.sim, r.observer, r.s);
        again.step();
        ASSERT_EQ(again.state().runTimeMs, r.sim.state().runTimeMs);
        ASSERT_EQ(again.state().runDistance, r.sim.state().runDistance);
    }
    r.graph.finish(r.sim, r.s);
    EXPECT_EQ(r.sim.state().runTimeMs, r.run.state().runTimeMs);
    EXPECT_EQ(r.sim.state().runDistance, r.run.state().runDistance);
    // Called after the last step; the replay that is given up never gets here, and its files stay
    // untouched.
    const OutputFilesResult out = r.writer->finish(true);
    EXPECT_TRUE(out.failed.isEmpty()) << out.messages.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(out.written.size(), 4);

    // Steps made by the replay, the last (shortened) one included.
    const long long steps = r.sim.state().steps;
    // Splitting at '\n' leaves the '\r' on the lines and yields an empty last piece, which is the
    // final 1 in the counts below.
    const QList<QByteArray> data = Read(dir.path(), BrakeDataFileName).split('\n');
    // Title, blank, heads; per step a block of four wheel lines and a separator; the
    // final block; the end of the last line.
    EXPECT_EQ(qsizetype(data.size()), 3 + steps * 5 + 4 + 1);
    EXPECT_TRUE(data[0].startsWith("Molvane  ZUDU/Z-ERI V Air Brake - case.trk"));
    EXPECT_TRUE(data[2].startsWith("Time          Wheel         Type          Psi(E)"));
    EXPECT_TRUE(data[3].startsWith(".0000         1L            30            100           6             1.5"))
        << data[3].toStdString();
    EXPECT_TRUE(data[3].trimmed().endsWith("**"));
    EXPECT_EQ(data[7], "  \r");
    EXPECT_TRUE(data[8].startsWith(".0100         1L")) << data[8].toStdString();
    // The last line closes with the step's Total%Brk.
    EXPECT_FALSE(data[data.size() - 2].trimmed().endsWith("**"));

    const QList<QByteArray> table = Read(dir.path(), "MOTrkBrkO.out").split('\n');
    // Three heading lines, the row at time zero, a row per step and the empty last piece.
    EXPECT_EQ(qsizetype(table.size()), 3 + 1 + steps + 1);
    EXPECT_TRUE(table[3].startsWith(".0000         .0000")) << table[3].toStdString();
    const QList<QByteArray> csv = Read(dir.path(), "MOTrkBrkC.csv").split('\n');
    EXPECT_EQ(qsizetype(csv.size()), 3 + 1 + steps + 1);
    EXPECT_EQ(csv[3], "0,0,0,0,0,0,0\r");
    EXPECT_EQ(qsizetype(Read(dir.path(), "MOTrkBrkS.asc").split('\n').size()), 3 + 1 + steps + 1);

    // The curve has one segment a step, into the last point reached.
    EXPECT_EQ(CountLines(r.pic.primitives(), Rgb{255, 0, 255}), steps);
    EXPECT_EQ(r.graph.segments, steps);
    EXPECT_EQ(r.graph.instantCaption, "Average:");
    EXPECT_EQ(r.graph.start, "79.08 | 79.08") << r.graph.start.toStdString();
    // Wheels count from 1, so mark 0 is not looked at. The expected efficiency is 5179 / 7000 *
    // 100 = 73.99.
    for (int w = 1; w <= 4; ++w) {
        EXPECT_TRUE(r.graph.marks[std::size_t(w)].set);
        EXPECT_NEAR(r.graph.marks[std::size_t(w)].efficiency, 5179.0 / 7000 * 100, 0.1);
    }
}

TEST(AirBrakeReplay, GivenUpLeavesTheFilesAsTheyWere) {
    QTemporaryDir dir;
    ASSERT_TRUE(SaveFileSafely(QDir(dir.path()).filePath(QString::fromLatin1(BrakeDataFileName)), "earlier").ok);
    {
        // The inner scope destroys the writer, with finish never called, before the folder is
        // examined.
        Replay r(TwoAxles(), dir.path());
        for (int k = 0; k < 10; ++k) ReplayStep(r.sim, r.observer, r.s);
    }
    EXPECT_EQ(Read(dir.path(), BrakeDataFileName), "earlier");
    // Just the file saved above: no other output and no temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(AirBrakeReplay, NoDistanceOrSpeedDrawsNoScale) {
    QTemporaryDir dir;
    AirBrakeCase c = TwoAxles();
    // Starting at rest gives a run distance of zero, which leaves the graph nothing to scale by.
    c.initialSpeed = 0.0;
    Replay r(c, dir.path());
    while (!r.sim.finished()) ReplayStep(r.sim, r.observer, r.s);
    const GraphColours p = Palette();
    EXPECT_EQ(CountLines(r.pic.primitives(), p[9]), 0);
    EXPECT_EQ(CountLines(r.pic.primitives(), p[10]), 0);
}

TEST(AirBrakeReplay, WheelTableSlots) {
    // The expected slots follow the wheel count: 4w - 1 for 4 and 12 wheels (wheel 3 in slot 11),
    // 2w - 1 for 20 and 24 (wheel 13 in slot 25), and w itself for 30 and 48. Slots 25 and 26
    // share row 1 of groups 2 and 3.
    const struct {
        int wheel, count, slot, group, row;
    } cases[] = {{1, 4, 3, 0, 2},    {3, 12, 11, 0, 6},  {2, 20, 3, 0, 2},
                 {13, 24, 25, 2, 1}, {26, 30, 26, 3, 1}, {48, 48, 48, 3, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wheel);
        EXPECT_EQ(GraphSlotOfWheel(c.wheel, c.count), c.slot);
        EXPECT_EQ(GraphSlotPlace(c.slot).group, c.group);
        EXPECT_EQ(GraphSlotPlace(c.slot).row, c.row);
    }
    // 25 wheels and more: every group is a Brake, Speed, Distance and Time group.
    BrakeGraph g;
    const GraphWheelTable many = BuildGraphWheelTable(g, 30);
    EXPECT_EQ(many.heads[1][1], "Speed");
    // With 30 wheels the slot equals the wheel number, so wheel 30 is found in cell row 30.
    EXPECT_EQ(many.cells[30][0], "30");
    EXPECT_EQ(many.cells[30][1], "");  // never braked: no values
    EXPECT_EQ(BuildGraphWheelTable(g, 24).heads[3][2], "Eff");
}

}  // namespace
}  // namespace molvane::abk
