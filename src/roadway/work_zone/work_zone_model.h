#pragma once
// The MUTCD Part 6 work-zone figures: the taper lengths of figure 6C-2 from the work
// zone speed and the offset width, and the numbered component labels each figure lays
// over its drawing while "Graphics Components" is on. Pure: the typed case and the
// settings in, named results out.

#include <QtCore/QString>
#include <vector>

#include "core/colour.h"
#include "core/quantity.h"
#include "core/solve_status.h"
#include "core/solver_support.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::wkz {

// The window's control indices (its Label array), named once.
inline constexpr int Speed = 1, OffsetWidth = 2;

// The three figures, as the option buttons number them.
enum Figure { Figure6C1 = 1, Figure6C2 = 2, Figure6C3 = 3 };
// The window's commands, frames, the legend's flagger text (Label2) and the
// captions and units of its two inputs (Label3), named once. The figure options
// (Option1) are indexed by Figure.
enum WorkZoneCommand : int { ManualPdfCommand = 0, ResetCommand = 2, ManualWebCommand = 3, ComponentsCommand = 4 };
enum WorkZoneFrame : int { ChoiceFrame = 2, CommandFrame = 3 };
inline constexpr int FlaggerText = 0;
enum InputLabel : int { SpeedCaption = 1, SpeedUnit = 2, WidthCaption = 3, WidthUnit = 4 };

// What the user types: the work zone speed in ft/s and the offset width W in ft.
struct ZoneCase {
    Quantity speed;
    Quantity offsetWidth;
};

struct TaperResult {
    SolveStatus status = SolveStatus::NotEnoughInputs;
    std::vector<FieldNote> notes;
    // Blank unless solved (both inputs above 0 and the lengths within range).
    Quantity mph;      // S, the speed in mph
    Quantity taper;    // L in ft: W x S above 40 mph, else S^2 x W / 60
    Quantity half;     // L / 2
    Quantity third;    // L / 3
    Quantity spacing;  // 4S, the device spacing in ft
    bool solved() const { return status == SolveStatus::Solved; }
};

// Whether a speed in mph takes the product formula W x S. A speed typed as 40 in M/H
// arrives a last bit above 40 after its conversion; compared at nine decimals it is
// 40 and takes S^2 x W / 60.
bool ProductFormula(double mph);

TaperResult ComputeTapers(const ZoneCase& c);

// One numbered component label: its place in layout units of the figure, caption,
// tool tip and colour.
struct ComponentLabel {
    int index = 0;
    double x = 0, y = 0;
    QString caption, tip;
    Rgb colour;
};

struct LabelColours {
    Rgb blue, red, lightGreen, black, foreground;
};

// The labels of a figure (6C-1: 1 to 11, 6C-2: 0 to 16, 6C-3: 1 to 5). The lengths of
// figure 6C-2 show only for a solved result: its dimension labels turn red and name
// the length in their tips, its value labels 0 and 12 to 16 show the lengths.
std::vector<ComponentLabel> ComponentLabels(Figure figure, const TaperResult& r, const Settings& s,
                                            const LabelColours& colours);

}  // namespace molvane::wkz
