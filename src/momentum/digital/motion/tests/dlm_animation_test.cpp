#include "momentum/digital/motion/dlm_animation.h"

#include <QtWidgets/QWidget>

#include "core/clock.h"
#include "core/colour.h"
#include "core/drawing_recorder.h"
#include "forms/animation_runner.h"
#include "support/molvane_test.h"

namespace molvane::dlm {
namespace {

using test::MolvaneTest;

struct Rec {
    double x = 0, y = 0;
    QString name;
};

// The records of a CAD file's text (after its header and empty line).
std::vector<Rec> RecordsOf(const QByteArray& bytes) {
    std::vector<Rec> out;
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList t = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (t.size() == 3) out.push_back({t[0].toDouble(), t[1].toDouble(), t[2]});
    }
    return out;
}

QDateTime Fixed() { return QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9)); }

class DlmAnimationTest : public MolvaneTest {
protected:
    // Vehicle 1 leaves rightward at 10 ft/s from the origin (5000, 3000) with a
    // one-phase motion: 20 ft along, 2 ft to the side, turning 15 degrees.
    MotionAnimationInput OnePhase() {
        MotionAnimationInput in;
        in.OriginX = 5000, in.OriginY = 3000;
        MotionVehicle& v = in.vehicles[0];
        v.SpnLoaded = true;
        v.motion.MotionPhaseCount = 1;
        v.motion.MotionPhaseDistance = {0, 20};
        v.motion.MotionPhaseLateral = {0, 2};
        v.motion.MotionPhaseHeading = {0, 15};
        v.motion.MotionSpeed = 30;
        v.motion.MotionTotalDistance = 20;
        v.departureAngle = 0;
        v.speed = 10;
        v.colour = Rgb{255, 0, 0};
        in.circleColour = Rgb{0, 0, 0};
        return in;
    }
    QByteArray screen, second;
    void Record(const MotionAnimationInput& in) {
        DlmCanvas canvas;
        canvas.BeginCad(QString(), Fixed);
        RecordMotionPaths(in, canvas);
        screen = canvas.screenBytes();
        second = canvas.secondBytes();
    }
};

TEST_F(DlmAnimationTest, OnePhaseMarksTheImpactPointThenTheEndOfThePhase) {
    Record(OnePhase());
    const std::vector<Rec> s = RecordsOf(screen);
    ASSERT_EQ(s.size(), 4u);
    // Point 0 at the impact point in the first frame; point 1 in the last frame, when
    // the point has moved 100 x k x V = 1000 units along the vector, its path point 2 ft
    // (50 units) to the side.
    const Rec expectedScreen[] = {
        {5000, 3000, "Vector(1)"}, {5000, 3000, "Spn(1)"}, {6000, 3000, "Vector(1)"}, {6000, 3050, "Spn(1)"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s[i].name, expectedScreen[i].name) << i;
        EXPECT_NEAR(s[i].x, expectedScreen[i].x, 1e-9) << i;
        EXPECT_NEAR(s[i].y, expectedScreen[i].y, 1e-9) << i;
    }
    // The second file: the impact point (origin / 25), the path laid out in feet along
    // the departure line with its arrowhead, and the path point 2 ft to the side.
    const std::vector<Rec> d = RecordsOf(second);
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(d[0].name, "Vector(1)");
    EXPECT_NEAR(d[0].x, 200, 1e-9);
    EXPECT_NEAR(d[0].y, 120, 1e-9);
    EXPECT_EQ(d[1].name, "Spn(1)");
    EXPECT_EQ(d[2].name, "Vector(1)");
    EXPECT_NEAR(d[2].x, 220, 1e-9);
    for (std::size_t i = 3; i < 8; ++i) EXPECT_EQ(d[i].name, "PIVector1");
    EXPECT_NEAR(d[3].x, 220, 1e-9);
    EXPECT_NEAR(d[4].x, 220 - 4.698463, 1e-6);  // arm at bearing 270 + 20
    EXPECT_NEAR(d[4].y, 120 + 1.710101, 1e-6);
    EXPECT_NEAR(d[5].x, 220 - 3.4, 1e-9);
    EXPECT_EQ(d[8].name, "Spn(1)");
    EXPECT_NEAR(d[8].x, 220, 1e-9);
    EXPECT_NEAR(d[8].y, 122, 1e-9);
}

TEST_F(DlmAnimationTest, SameRecordsOnEveryRunAndEveryClock) {
    MotionAnimationInput in = OnePhase();
    in.VehicleStyle = 1;
    MotionVehicle& v2 = in.vehicles[1];
    v2 = in.vehicles[0];
    v2.motion.MotionPhaseCount = 3;
    v2.motion.MotionPhaseDistance = {0, 4, 9, 2};
    v2.motion.MotionPhaseLateral = {0, 1, -1, 0};
    v2.motion.MotionPhaseHeading = {0, 30, 60, 90};
    v2.motion.MotionTotalDistance = 15;
    v2.departureAngle = 120;
    v2.Cx = 400, v2.Cy = -300;
    v2.symbol.number = 2;
    v2.symbol.hasCrushFile = true;
    v2.symbol.crush = VehicleGeometry::BuiltIn();
    Record(in);
    const QByteArray firstScreen = screen, firstSecond = second;
    clock->advance(12.5);
    Record(in);
    EXPECT_EQ(screen, firstScreen);
    EXPECT_EQ(second, firstSecond);
    EXPECT_EQ(RecordsOf(screen).front().name, "Vector(1)");

    // Played on a window's runner with the fake clock: a fixed number of frames, and
    // the same picture as the whole run drawn at once.
    currentClock() = clock;
    QWidget window;
    auto* runner = new AnimationRunner(&window);
    DrawingRecorder played, whole;
    DlmCanvas playedCanvas(&played), wholeCanvas(&whole);
    MotionAnimation(in).RunToEnd(&wholeCanvas, nullptr);
    MotionAnimationRun run(*runner);
    run.Start(in, playedCanvas);
    EXPECT_TRUE(run.playing());
    int ticks = 0;
    while (run.playing() && ticks < 1000) {
        clock->advance(0.001);
        runner->tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, MotionFrameCount + 1);
    EXPECT_EQ(played.primitives().size(), whole.primitives().size());
    EXPECT_FALSE(whole.primitives().empty());
}

TEST_F(DlmAnimationTest, ARedrawDuringPlaybackEndsIt) {
    QWidget window;
    auto* runner = new AnimationRunner(&window);
    DrawingRecorder picture;
    DlmCanvas canvas(&picture);
    MotionAnimationRun run(*runner);
    run.Start(OnePhase(), canvas);
    runner->tick();
    runner->tick();
    ASSERT_TRUE(run.playing());
    // Another window's animation paused leaves this run alone.
    QWidget otherWindow;
    AnimationRunner other(&otherWindow);
    other.setFrame([](double, int) { return true; });
    other.start();
    other.pause();
    runner->tick();
    EXPECT_EQ(run.animation()->frame(), MotionFrameCount - 3);
    run.Stop();
    EXPECT_FALSE(run.playing());
    const std::size_t drawn = picture.primitives().size();
    runner->tick();
    EXPECT_EQ(picture.primitives().size(), drawn);

    // A redraw in between (the picture drawn anew) ends it before the next frame draws.
    int redraws = 0;
    run.Start(OnePhase(), canvas, [&] { return redraws == 0; });
    runner->tick();
    ASSERT_TRUE(run.playing());
    const std::size_t before = picture.primitives().size();
    ++redraws;
    runner->tick();
    EXPECT_FALSE(run.playing());
    EXPECT_EQ(picture.primitives().size(), before);
    // Nothing to play without a motion file: no run starts.
    MotionAnimationInput none = OnePhase();
    none.vehicles[0].SpnLoaded = false;
    run.Start(none, canvas);
    EXPECT_FALSE(run.playing());
}

TEST_F(DlmAnimationTest, EveryPhasePointIsMarkedHoweverTheyFall) {
    MotionAnimationInput in = OnePhase();
    in.frameCount = 2;
    MotionVehicle& v = in.vehicles[0];
    v.motion.MotionPhaseCount = 5;
    v.motion.MotionPhaseDistance = {0, 1, 1, 1, 1, 1};
    v.motion.MotionPhaseLateral = {0, 0, 0, 0, 0, 0};
    v.motion.MotionPhaseHeading = {0, 0, 0, 0, 0, 0};
    v.motion.MotionTotalDistance = 5;
    MotionAnimation a(in);
    a.RunToEnd(nullptr, nullptr);
    EXPECT_EQ(a.phaseIndex(1), 6);

    // A total distance of 0 and phases of no length: every point still marked once, no
    // division by zero.
    v.motion.MotionTotalDistance = 0;
    v.motion.MotionPhaseDistance = {0, 0, 0, 0, 0, 0};
    Record(in);
    std::size_t marks = 0;
    for (const Rec& r : RecordsOf(screen)) marks += r.name == "Vector(1)";
    EXPECT_EQ(marks, 6u);
    for (const Rec& r : RecordsOf(second)) EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
}

TEST_F(DlmAnimationTest, CrushVehicles) {
    // A crush vehicle gets no screen symbol at its first points (the vehicle drawing
    // shows it there); later points carry its outline, numbered by the point.
    MotionAnimationInput in = OnePhase();
    in.vehicles[0].symbol.hasCrushFile = true;
    in.vehicles[0].symbol.crush = VehicleGeometry::BuiltIn();
    Record(in);
    EXPECT_FALSE(screen.contains("VL11F"));
    EXPECT_TRUE(screen.contains("VL12F"));
    // The second file: the impact copy (numbered count + 1) and the path symbol of point 0.
    EXPECT_TRUE(second.contains("VL12F"));
    EXPECT_TRUE(second.contains("VL10F"));

    // A vehicle with no movement is erased and drawn again every frame: its outline
    // records twice a frame.
    in.vehicles[0].motion.MotionSpeed = 0;
    Record(in);
    const std::vector<Rec> records = RecordsOf(screen);
    const auto frontEdges =
        std::size_t(std::count_if(records.begin(), records.end(), [](const Rec& r) { return r.name == "VL10F"; }));
    EXPECT_EQ(frontEdges, std::size_t(4 * (MotionFrameCount + 1)));
    EXPECT_TRUE(RecordsOf(second).empty());
}

}  // namespace
}  // namespace molvane::dlm
