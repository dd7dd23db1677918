#pragma once
// What frmSMAC's result views keep between handlers (the window holds it by pointer;
// its constructor and destructor see it whole here).

#include <QtGui/QImage>
#include <array>
#include <memory>
#include <random>
#include <vector>

#include "core/colour.h"
#include "core/quantity.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/picture_snapshot.h"
#include "smac/results/animation_drawing.h"
#include "smac/results/animation_frame.h"
#include "smac/results/animation_player.h"
#include "smac/results/pva_file.h"
#include "smac/results/result_graphs.h"

namespace molvane::smac {

// The colour of the vehicle views' crush-file outline and CG marker, and of the
// animation's vehicles after the impact: black.
inline constexpr Rgb ShapeColour{};

// What the result views keep between handlers: the datasets read once per scan, the
// graph being replayed, the animation's run and player.
struct ResultViews {
    std::array<std::vector<PvaRow>, 2> pva;
    std::array<PvaExtremes, 2> extremes;
    std::array<double, 2> endTime{};
    // The typed inputs (rin): the graph's time limit and the animation's fit.
    Quantity sliderLimit;  // blank: the whole run
    std::array<Quantity, 6> fit;
    std::unique_ptr<ResultGraph> graph;
    AnimationRunner* graphRunner = nullptr;
    AnimationRunner* animationRunner = nullptr;
    AnimationRun run;
    std::unique_ptr<AnimationPlayer> player;
    bool restartRequested = false;
    // The picture mapping of the pass: origin and scale.
    double ox = 0, oy = 0, scale = 1;
    ScaleReference scaleRef;
    std::array<Corner, 2> bitmapPoints{};
    int scaleClicks = 0;
    AnimationPainter painter;
    // The picture after whole blocks of a backward step's traces, for the next step back.
    PictureSnapshot keptTraces;
    // The background picture fitted by the view's set-up (the image kept as "smacTemp.bmp");
    // null when none.
    QImage background;
    bool readoutsDue = false;  // records were drawn since the read-outs were shown
    bool styleDue = false;     // a replay began: its first clear colours the controls
    // The picture's own scheme: repeat mode may change background and line width for
    // this window only.
    Settings pictureSettings;
    std::mt19937 random{std::random_device{}()};
};

}  // namespace molvane::smac
