// Feeds arbitrary bytes to the reader of the engine's wheel-position files
// "SLAMV1.dat"/"SLAMV2.dat" and plays the animation built from them. The rows must be
// finite, one per line after the headings, with a phase of the engine's three or
// none; the player, driven to its end on the same text read as both vehicles' motion
// datasets, must hand over only records of the run and measure finite extents.
#include <cstdint>

#include "fuzz_support.h"
#include "smac/results/animation_player.h"
#include "smac/results/slam_file.h"

using namespace molvane;
using namespace molvane::smac;
using molvane::fuzz::Require;
using molvane::fuzz::RequireFinite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const std::vector<SlamRow> rows = ReadSlamRows(bytes);
    Require(qsizetype(rows.size()) <= bytes.count('\n') + 1, "one row per line at most");
    for (const SlamRow& r : rows) {
        Require(r.phase >= -1 && r.phase <= 2, "a phase of the engine or none");
        RequireFinite(r.t, "a finite time");
        RequireFinite(r.velocityAngle, "a finite velocity angle");
        for (const SlamWheel& w : r.wheels) {
            RequireFinite(w.x, "a finite wheel");
            RequireFinite(w.y, "a finite wheel");
        }
    }
    // Playing costs more than reading: one input length in eight.
    if (size % 8 != 0) return 0;
    AnimationRun run;
    run.pva[0] = run.pva[1] = ReadPvaRows(bytes);
    run.slam[0] = run.slam[1] = rows;
    PlayerSettings s;
    s.displayInterval = int(fuzz::LastByte(data, size) % IntervalCount);
    s.dtprno = 0.01;
    s.slowMotion = 0;
    std::size_t handed = 0;
    bool inRun = true;
    AnimationPlayer::Sink sink;
    sink.record = [&](std::size_t i, bool) { inRun = inRun && i < run.records(), ++handed; };
    AnimationPlayer p(run, s, sink, nullptr);
    p.start(0);
    p.advance(2);
    Require(inRun, "only records of the run");
    Require(handed <= run.records() + 1, "each record once");
    Require(p.state() == AnimationPlayer::State::Stopped || p.state() == AnimationPlayer::State::Paused,
            "the run ends or pauses at contact");
    const Extents& e = p.extents();
    if (!e.empty())
        for (double v : {e.minX, e.maxX, e.minY, e.maxY}) RequireFinite(v, "finite extents");
    ViewFit fit;
    if (FitAnimationScale(e, 28800, 16200, 600, fit))
        for (double v : {fit.scale, fit.centreX, fit.centreY}) RequireFinite(v, "a finite fit");
    return 0;
}
