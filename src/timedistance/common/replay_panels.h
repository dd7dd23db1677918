#pragma once
// The controls around the replay graph's drawing: the letter columns in the strips
// left and right of the plotting band (DECEL / SWERVE / S W V + R T N on the left,
// SPEED / LATERAL / LATERAL on the right) and the data panel of twenty captioned
// read-outs under the three curves. Their places are laid out on the large picture
// (core/large_picture.h) and scale with the picture, as every control on it does.

#include <QtCore/QString>
#include <array>

#include "core/colour.h"
#include "core/graph_scheme.h"
#include "forms/replay_panel_controls.h"  // PanelRect, ReplayPanelLabel

namespace molvane {

struct ReplayPanels {
    std::array<PanelRect, 7> frames{};            // Frame1(0..6), on the picture
    std::array<ReplayPanelLabel, 38> letters{};   // Label3(1..37); element 0 unused
    std::array<ReplayPanelLabel, 20> captions{};  // Label5(0..19), in Frame1(0)
    std::array<ReplayPanelLabel, 20> values{};    // Label6(0..19), in Frame1(0), no text
    Rgb background{};                             // of the frames
};

// The controls for a picture of W x H twips in the colours of the current scheme.
ReplayPanels ReplayPanelLayout(double W, double H, const GraphColours& palette, const StandardColours& qb);

}  // namespace molvane
