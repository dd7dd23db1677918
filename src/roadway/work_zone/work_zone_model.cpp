/*
 * Turns a typed speed and offset width into the lengths of figure 6C-2 and builds the numbered
 * labels of the three figures. ComputeTapers checks the inputs, picks a formula through
 * ProductFormula and fills a TaperResult. ComponentLabels picks the builder for the figure and
 * passes that result to the one for 6C-2, which writes the lengths into its labels. The builders
 * compose captions with Span and Pieces and leave the drawing to the caller. Nothing here keeps
 * state between calls.
 */
#include "roadway/work_zone/work_zone_model.h"

#include <cmath>

#include "core/units.h"

namespace molvane::wkz {

// The rounding absorbs only differences beyond the ninth decimal: 40.0000000000001 becomes 40 and
// gives false, while 40.00000001 stays above 40 and gives true. A speed large enough to overflow
// the product becomes infinity and still counts as above 40.
bool ProductFormula(double mph) { return std::round(mph * 1e9) / 1e9 > 40; }

// At 66 ft/s and 12 ft, mph is 66 * 15 / 22 = 45, so the taper is 12 * 45 = 540, half 270, third
// 180 and spacing 66 * 30 / 11 = 180. At 30 mph and 12 ft the other formula gives 30 * 30 * 12 /
// 60 = 180. The notes point into `c`, so the case must outlive them.
TaperResult ComputeTapers(const ZoneCase& c) {
    TaperResult r;
    // Both inputs are checked before returning, so two bad fields get a note each. Writing the
    // test as !(value > 0) also catches a NaN. The status then keeps its default, NotEnoughInputs.
    for (const Quantity* q : {&c.speed, &c.offsetWidth}) {
        if (q->blank())
            r.notes.push_back({q, QStringLiteral("Missing")});
        else if (!(q->or0() > 0))
            r.notes.push_back({q, QStringLiteral("Must be above 0")});
    }
    if (!r.notes.empty()) return r;
    const double mph = c.speed.or0() * 15 / 22;
    const double w = c.offsetWidth.or0();
    const double taper = ProductFormula(mph) ? w * mph : mph * mph * w / 60;
    const double spacing = c.speed.or0() * 30 / 11;
    // Huge inputs can pass the checks above and still overflow. 45 mph with a width of 1e308 makes
    // the taper infinite while the speed's own terms stay finite, so the note goes to the width.
    // The lengths are assigned only after this test, so they stay blank here.
    if (!std::isfinite(taper) || !std::isfinite(spacing)) {
        // The speed when it is squared beyond any number, else the width it multiplies.
        const bool speed = !std::isfinite(spacing) || !std::isfinite(mph * mph);
        r.notes.push_back({speed ? &c.speed : &c.offsetWidth, QStringLiteral("Out of range")});
        r.status = SolveStatus::NoSolution;
        return r;
    }
    r.mph = mph;
    r.taper = taper;
    r.half = taper / 2;
    r.third = taper / 3;
    r.spacing = spacing;
    r.status = SolveStatus::Solved;
    return r;
}

namespace {

QString Dashes(int n) { return QString(n, u'-'); }

// "| <---- " + index + " ----> |" with n dashes either side.
ComponentLabel Span(int index, double x, double y, int left, int right, const char* tip, Rgb colour) {
    return {index,
            x,
            y,
            QStringLiteral("| <") + Dashes(left) + QStringLiteral(" ") + QString::number(index) + QStringLiteral(" ") +
                Dashes(right) + QStringLiteral("> |"),
            QString::fromLatin1(tip),
            colour};
}

// Joins the index to ready-made ends, for captions that do not fit Span's pattern: "|< " and " >|"
// around 11 give "|< 11 >|".
ComponentLabel Pieces(int index, double x, double y, const QString& left, const QString& right, const char* tip,
                      Rgb colour) {
    return {index, x, y, left + QString::number(index) + right, QString::fromLatin1(tip), colour};
}

// These labels depend on the colours alone. Labels 3, 4, 7 and 10 take the foreground colour, the
// others blue.
std::vector<ComponentLabel> Figure6C1Labels(const LabelColours& c) {
    const Rgb blue = c.blue, fore = c.foreground;
    return {
        Span(1, 273, 190, 27, 27, "Traffic Space - allows traffic to pass through the activity area", blue),
        Span(2, 273, 248, 27, 27, "Buffer Space (lateral) - provides protection for traffic and workers", blue),
        Span(3, 4, 445, 17, 18, "Advance Warning Area - tells traffic what to expect ahead", fore),
        Span(4, 91.3, 410, 4, 4, "Shoulder Taper", fore),
        Span(5, 149, 328, 14, 14, "Transition Area = moves traffic out of its normal path", blue),
        Span(6, 274, 328, 8, 8, "Buffer Space (longitudinal) - provides protection for traffic and workers", blue),
        Span(7, 273, 410, 27, 27, "Activity Area - is where work takes place", fore),
        Span(8, 360, 328, 13, 13, "Work Space - is set aside for workers, equipment, and material storage", blue),
        Span(9, 478, 328, 2, 2, "Buffer Space (longitudinal)", blue),
        Span(10, 480.5, 410, 6, 6, "Termination Area - lets traffic resume normal operations", fore),
        Pieces(11, 525, 328, QStringLiteral("|< "), QStringLiteral(" >|"), "Downstream Taper", blue),
    };
}

// The numbers run from right to left: x falls from 740 for label 1 to 252 for label 5.
std::vector<ComponentLabel> Figure6C3Labels(const LabelColours& c) {
    return {
        Span(1, 740, 203, 7, 7, "Downstream Taper (50 to 100 ft)", c.blue),
        Span(2, 570, 203, 9, 9, "Buffer Space (longitutidnal)", c.blue),
        Span(3, 447, 203, 5, 5, "Work Space", c.blue),
        Pieces(4, 273, 203, QStringLiteral("<") + Dashes(11) + QStringLiteral(" "),
               QStringLiteral(" ") + Dashes(10) + QStringLiteral("> |"),
               "Buffer Space (longitutidnal) is used to position the taper in advance of the curve", c.blue),
        Pieces(5, 252, 250, QStringLiteral("<-- "), QStringLiteral(" <-|"),
               "Transition Area = moves traffic out of its normal path", c.blue),
    };
}

std::vector<ComponentLabel> Figure6C2Labels(const TaperResult& r, const Settings& s, const LabelColours& c) {
    const bool valid = r.solved();
    const auto lengthText = [&](const Quantity& q) { return FmtLengthFt(q.or0(), s).text; };
    // The dimension labels: a length names itself in the tip and turns the label red.
    const struct {
        // A null `length` marks a label that has no computed length; it keeps its plain tip and
        // colour.
        int index;
        double x, y;
        int left, right;
        const char* tip;
        const Quantity* length;
        const char* prefix;
    } spans[] = {
        {1, 486, 90, 10, 10, "Merging Taper (L)", &r.taper, ":  [L ="},
        {2, 438, 90, 2, 2, "Longitudinal Buffer Space (optional)", nullptr, nullptr},
        {3, 390, 90, 2, 2, "Shifting Taper (1/2 L)", &r.half, ":  [L / 2 ="},
        {4, 257.3, 297, 15, 15, "Lateral Buffer Space (optional)", nullptr, nullptr},
        {5, 209.5, 90, 2, 2, "Shifting Taper (1/2 L)", &r.half, ":  [L / 2 ="},
        {6, 109.5, 90, 10, 10, "Channeling Devices 4S ft (S = Speed in M/H)", &r.spacing, ":  [S * 4 ="},
        {9, 209.5, 360, 2, 2, "Shifting Taper (1/2 L)", &r.half, ":  [L / 2 ="},
    };
    std::vector<ComponentLabel> labels;
    // Takes the label by value, so it can recolour it and extend the tip before storing it. With L
    // solved, label 1's tip reads "Merging Taper (L):  [L =", then the formatted length and "]".
    const auto dimension = [&](ComponentLabel l, const Quantity* length, const char* prefix) {
        if (length && valid) {
            l.colour = c.red;
            l.tip += QString::fromLatin1(prefix) + lengthText(*length) + QStringLiteral("]");
        }
        labels.push_back(l);
    };
    for (const auto& d : spans) dimension(Span(d.index, d.x, d.y, d.left, d.right, d.tip, c.blue), d.length, d.prefix);
    dimension(Pieces(7, 48, 360, QStringLiteral("| < "), QStringLiteral("> |"), "Sholder Taper (1/3 L)", c.blue),
              &r.third, ":  [L / 3 =");
    dimension(
        Pieces(8, 80, 360, QStringLiteral("|<"), QStringLiteral(">|"), "Longitudinal Buffer Space (optional)", c.blue),
        nullptr, nullptr);
    dimension(
        Pieces(10, 258, 360, QStringLiteral("|"), QStringLiteral("|"), "Longitudinal Buffer Space (optional)", c.blue),
        nullptr, nullptr);
    dimension(Pieces(11, 386, 360, QStringLiteral("|<"), QStringLiteral(">|"), "Downstream Taper (optional)", c.blue),
              nullptr, nullptr);
    // Searched by index because the list is not in index order: 9 comes before 7 and 8.
    for (ComponentLabel& l : labels)
        if (l.index == 4) l.colour = c.lightGreen;
    // The value labels, only with lengths to show.
    if (valid) {
        // Each value sits 1.5 units right of its dimension label and 27 units away from it: y 63
        // for the row at 90, y 387 for the row at 360. Moving a dimension label means moving its
        // value too. L / 2 appears three times, beside labels 3, 5 and 9.
        const struct {
            int index;
            const Quantity* length;
            double x, y;
        } values[] = {{0, &r.taper, 487.5, 63},  {12, &r.half, 391.5, 63}, {13, &r.half, 211, 63},
                      {14, &r.third, 49.5, 387}, {15, &r.half, 211, 387},  {16, &r.spacing, 111, 63}};
        for (const auto& v : values)
            labels.push_back({v.index, v.x, v.y,
                              QStringLiteral("[") + lengthText(*v.length).trimmed() + QStringLiteral("]"), QString(),
                              c.black});
    }
    return labels;
}

}  // namespace

// Only figure 6C-2 uses `r` and `s`. A value outside the enumeration gives an empty list.
std::vector<ComponentLabel> ComponentLabels(Figure figure, const TaperResult& r, const Settings& s,
                                            const LabelColours& colours) {
    switch (figure) {
        case Figure6C1:
            return Figure6C1Labels(colours);
        case Figure6C2:
            return Figure6C2Labels(r, s, colours);
        case Figure6C3:
            return Figure6C3Labels(colours);
    }
    return {};
}

}  // namespace molvane::wkz
