/*
 * Computes the places, texts and colours of the labels around the replay graph from constant
 * tables measured on the large picture. ReplayPanelLayout derives one scale factor per axis from
 * the wanted size, passes the table positions through Scaled and returns the whole layout by
 * value. It creates no widgets and keeps no state between calls, so a resize or a change of scheme
 * just needs another call.
 */
#include "timedistance/common/replay_panels.h"

#include "core/large_picture.h"

namespace molvane {

namespace {

// Labels run on down a column from firstLabel: SWERVE starts at 6 and takes 6 to 11. The six
// columns fill 1 to 37 without gap or overlap, so a longer word shifts the starts after it and the
// colour ranges in ReplayPanelLayout.
struct LetterColumn {
    int frame;
    double left, top, width, height;
    const char* letters;
    int firstLabel;
};

// Top to bottom: the deceleration, swerve and swerve-and-return panels; the left
// column names the curve, the right one the quantity on its vertical axis.
constexpr LetterColumn Columns[] = {
    {1, 180, 360, 195, 1455, "DECEL", 1},       {2, 180, 2310, 195, 1515, "SWERVE", 6},
    {3, 180, 4230, 195, 1635, "SWV+RTN", 12},   {6, 11280, 360, 195, 1455, "SPEED", 19},
    {4, 11280, 2280, 195, 1635, "LATERAL", 24}, {5, 11280, 4260, 195, 1635, "LATERAL", 31},
};

constexpr double LetterPitch = 240, LetterWidth = 195, LetterHeight = 255;

// The data panel: four rows of five caption/value pairs.
constexpr double RowTops[] = {0, 240, 480, 720};
constexpr double RowHeight = 255;
constexpr double CaptionLefts[] = {0, 2760, 4560, 6900, 9060};
constexpr double CaptionWidths[] = {1695, 735, 1335, 1155, 1155};
// Each value starts 45 twips after its caption ends: 2760 + 735 + 45 = 3540. The last one ends at
// 10260 + 915 = 11175, the width of frame 0.
constexpr double ValueLefts[] = {1740, 3540, 5940, 8100, 10260};
constexpr double ValueWidth = 915;

// Caption and value label of each row and column.
constexpr int CaptionAt[4][5] = {{0, 4, 8, 12, 16}, {1, 5, 9, 13, 17}, {2, 6, 10, 14, 18}, {19, 3, 7, 11, 15}};
// Captions and values are numbered differently: row 0, column 1 pairs caption 4 with value 3,
// while row 3, column 1 pairs caption 3 with value 6. Both tables must change together when a pair
// moves.
constexpr int ValueAt[4][5] = {{0, 3, 7, 11, 15}, {1, 4, 8, 12, 16}, {2, 5, 9, 13, 17}, {19, 6, 10, 14, 18}};

const char* const CaptionTexts[20] = {
    "Deceleration      Time:",
    "Swerve              Time:",
    "Swerve + Rtn    Time:",
    "Distance:",
    "Distance:",
    "Distance:",
    "Distance:",
    "Dist (Lat):",
    "Speed (Instant):",
    "Dist (Lat):",
    "Dist (Lat):",
    "Speed (Initial):",
    "Dist (Instant):",
    "Dist (Instant):",
    "Dist (Instant):",
    "Speed (Final):",
    "Time (Instant):",
    "Time (Instant):",
    "Time (Instant):",
    "General Data      D(f):",
};

PanelRect Scaled(double left, double top, double width, double height, double kx, double ky) {
    return {left * kx, top * ky, width * kx, height * ky};
}

}  // namespace

ReplayPanels ReplayPanelLayout(double W, double H, const GraphColours& palette, const StandardColours& qb) {
    ReplayPanels p;
    const double kx = W / LargePictureWidth, ky = H / LargePictureHeight;
    p.background = palette[0];
    p.frames[0] = Scaled(240, 6240, 11175, 975, kx, ky);

    for (const LetterColumn& col : Columns) {
        p.frames[size_t(col.frame)] = Scaled(col.left, col.top, col.width, col.height, kx, ky);
        for (int j = 0; col.letters[j] != '\0'; ++j) {
            const int i = col.firstLabel + j;
            ReplayPanelLabel& l = p.letters[size_t(i)];
            l.text = QString(QLatin1Char(col.letters[j]));
            // Relative to the column's frame, so the frame's own offset is not added.
            l.at = Scaled(0, j * LetterPitch, LetterWidth, LetterHeight, kx, ky);
            l.frame = col.frame;
            // The first match wins: 1 to 5 are gone by the second test, so i <= 11 there means 6
            // to 11.
            l.colour = (i <= 5 || (i >= 19 && i <= 23))    ? palette[10]
                       : (i <= 11 || (i >= 24 && i <= 30)) ? qb[11]
                                                           : qb[10];
        }
    }

    // The first three rows take the letter colours of their panels, from top to bottom.
    const Rgb rowColour[4] = {palette[10], qb[11], qb[10], palette[1]};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            ReplayPanelLabel& c = p.captions[size_t(CaptionAt[row][col])];
            c.text = QString::fromLatin1(CaptionTexts[CaptionAt[row][col]]);
            c.at = Scaled(CaptionLefts[col], RowTops[row], CaptionWidths[col], RowHeight, kx, ky);
            c.colour = rowColour[row];
            ReplayPanelLabel& v = p.values[size_t(ValueAt[row][col])];
            v.at = Scaled(ValueLefts[col], RowTops[row], ValueWidth, RowHeight, kx, ky);
            v.colour = palette[9];
        }
    }
    return p;
}

}  // namespace molvane
