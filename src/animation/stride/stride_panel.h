#pragma once
// The read-out panel of a run: a fixed column (scale bar, elapsed time, time step,
// angle) and two vehicle columns of eight lines each, every line a caption with its
// value. The page shows vehicles 1 and 2, or vehicles 3 and 4. Captions and values
// stay until they are overwritten: the turn captions a turn writes hold until the
// columns are rebuilt.

#include <QtCore/QString>
#include <array>

#include "animation/stride/stride_run.h"
#include "core/surface.h"

namespace molvane {
struct Settings;
}

namespace molvane::zs {

struct ReadoutPanel {
    // caption[i + 4] is the caption of value[i] (i = 1..20); caption[1..4] and
    // [25], [26] are the column headings.
    std::array<QString, 27> caption{};
    std::array<QString, 21> value{};
    std::array<Rgb, 3> headingColour{};  // per vehicle column
    // A turn writes its captions once, on the first frame it has started.
    bool turn1Seen = false, turn2Seen = false;

    ReadoutPanel();
};

// Colours of the column headings.
struct PanelColours {
    Rgb column1, column2;    // page of vehicles 1 and 2
    Rgb vehicle3, vehicle4;  // page of vehicles 3 and 4
};
PanelColours DefaultPanelColours();

// Column headings, captions and the first and second speeds for the page shown.
void PanelVehicleLabels(ReadoutPanel& p, const StrideCase& c, bool page34, const Settings& s,
                        const PanelColours& colours = DefaultPanelColours());

// The numbers of the current moment; a turn that has just started changes its
// column's captions on the page of vehicles 1 and 2.
void ShowReadouts(ReadoutPanel& p, const StrideCase& c, const RunState& r, bool page34, const Settings& s);

// The fixed column's scale bar and time step.
void ShowRunSettings(ReadoutPanel& p, const StrideCase& c, const RunState& r, const Settings& s);

// Where the panel's strip begins on the scene's grid.
inline constexpr double PanelLeft = 590;

// Draws the panel in the strip right of grid x = `left`.
void DrawReadoutPanel(Surface& surface, const ReadoutPanel& p, double left);

// The tip of the read-out at grid point (x, y) of a panel drawn from `left`: the scale
// bar "Distance Between Marks", the elapsed time "Time", the time step "Selected
// Increment"; in a vehicle column the distance travelled "Traveled", the distance to
// the reference point "From Central Reference Point", and which of the initial,
// instantaneous and final speeds a speed is, in which unit ("Initial (Secondary)" ...).
// Empty elsewhere, and where a turn has put its own caption in a read-out's place.
QString PanelTipAt(const ReadoutPanel& p, double x, double y, double left);

}  // namespace molvane::zs
