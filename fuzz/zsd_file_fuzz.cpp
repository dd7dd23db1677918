// The animation file's reader on arbitrary bytes, then what the window does with a
// case it read: save it again (the reread must give the same bytes) and run the
// animation a short while, its frames drawn on a recorder with the read-out panel
// filled as the window fills it. Nothing may crash, hang or draw outside finite numbers.
#include <cmath>

#include "animation/stride/stride_file.h"
#include "animation/stride/stride_panel.h"
#include "animation/stride/stride_scene.h"
#include "core/case_file.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::zs;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t choice = fuzz::LastByte(data, size);
    const Settings s = fuzz::SettingsFor(choice);
    StrideCase c;
    CaseReader reader(fuzz::Bytes(data, size));
    if (!AnimationFile::read(reader, c)) return 0;
    Require(c.VehicleCount <= MaxVehicles, "no more than four vehicles are read");
    // 0 is the window's "no limit"; a time below it loads as 5 s.
    Require(c.TotalTime.or0() >= 0 && std::isfinite(c.TotalTime.or0()), "a total time below 0 loads as 5 s");

    CaseWriter w;
    AnimationFile::write(w, c);
    StrideCase again;
    CaseReader back(w.bytes());
    Require(AnimationFile::read(back, again), "what was written reads again");
    CaseWriter w2;
    AnimationFile::write(w2, again);
    Require(w2.bytes() == w.bytes(), "a written case round-trips byte for byte");

    // A short run: the total time bounded (none, "no limit", included) so the fuzzer
    // keeps its pace.
    if (!(c.TotalTime.or0() > 0 && c.TotalTime.or0() <= 0.3)) c.TotalTime = 0.3;
    c.TimeStepCode = std::int16_t(1 + choice % 3);
    c.DamageOn = (choice & 64u) != 0;
    StrideRun run;
    if (!run.start(c, s.Gravity, RadiusInputs{(choice & 8u) != 0, (choice & 16u) != 0, (choice & 32u) != 0}, 0))
        return 0;
    // The page of vehicles 3 and 4 when the case has them and the input asks for it.
    const bool page34 = (choice & 128u) != 0 && c.VehicleCount > 2;
    ReadoutPanel panel;
    PanelVehicleLabels(panel, c, page34, s);
    fuzz::CountingSurface recorder;
    const SceneVehicles vehicles;
    SceneMarks marks;
    // Every step of the run is taken; the read-out panel of its first and last frames
    // is filled, and for one input in eight, chosen by the input's length, those two
    // frames are drawn (the frames between draw the same things at other places, and
    // a frame's scene marks, up to ten thousand ticks, cost more than the rest of the
    // input: drawn for every input they would keep the fuzzer from its pace).
    const bool drawFrames = size % 8 == 0;
    auto draw = [&] {
        ShowRunSettings(panel, c, run.state(), s);
        ShowReadouts(panel, c, run.state(), page34, s);
        if (drawFrames) DrawStrideFrame(recorder, c, run.state(), vehicles, panel, marks);
    };
    double now = 0;
    int frames = 0;
    bool more = true;
    for (int step = 0; step < 400 && more; ++step) {
        bool drawn = false;
        more = run.frame(c, now += 0.01, &drawn);
        if (drawn && frames++ == 0) draw();
    }
    if (frames > 1) draw();
    return 0;
}
