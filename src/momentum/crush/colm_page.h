#pragma once
// The COLM page of the crush diagram: the conservation-of-linear-momentum solution
// from the delta-V of vehicle 1 and the three COLM angles as a vector diagram of the
// impact and departure speeds with their delta-V closing lines, the formulae in
// symbols and with their numbers, and the PDOF of each vehicle that the momentum
// triangle implies. The speeds come from the momentum core's delta-V triangle and the
// PDOFs from its PDOF rule, so the page shows the numbers of the window's COLM
// solution.
//
// Angles are headings in degrees: vehicle 1 approaches along 0, drawn to the right;
// positive angles turn counter-clockwise on the picture. Speeds in ft/s.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/settings.h"
#include "momentum/crush/diagram_stroke.h"

namespace molvane::crush {

struct ColmPageInput {
    double a2 = 0, a3 = 0, a4 = 0;  // COLM angles
    double w1 = 0, w2 = 0;          // weights, lb
    double pdof1 = 0;               // degrees
    double dv1x = 0;                // longitudinal delta-V of vehicle 1, ft/s
    QString restitutionText;
    double scaleWidth = 0, scaleHeight = 0;  // the picture, twips
    double top = 0;                          // where the room for the vectors begins (below the texts), twips
    DiagramColours colours;
    Settings settings;
    double degPerRad = 57.29577951308232;
};

// One text item Label11(i) of the page.
struct ColmText {
    QString caption, tip;
    std::optional<Rgb> colour;  // none: the colour of the window's layout
    bool shown = false;
};

struct ColmPage {
    double dv1 = 0, dv2 = 0, angleC = 0, angleA = 0, alpha2 = 0, angleB = 0;
    double v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    std::optional<double> pdof1Lm, pdof2Lm;
    double vectorScale = 0;           // picture units per ft/s after the fit
    double originX = 0, originY = 0;  // where the vectors meet: the middle of their room
    bool drawn = false;               // the vector diagram and the formulae are on the page
    std::array<ColmText, 40> items;   // 1..39
    bool axesShown = false;           // the axis lines with "+Y" and "+X"
    std::vector<DiagramStroke> strokes;
};

// The vectors take the picture below `top`, centred in it; the fit of the vector scale
// is bounded: it grows up to 1000 and shrinks down to 1.
ColmPage LayoutColmPage(const ColmPageInput& in);

}  // namespace molvane::crush
