/*
 * Paints the whole scene in one pass from state the caller prepared: texts, road, strip, tracks
 * with their circuit bands, verdict, signals, then trains. Later shapes cover earlier ones, so the
 * order matters. Texts and verdict are placed on an 11745 x 6075 layout scaled to the picture's
 * size, while the rest uses reference units times unitX and unitY. Nothing is kept here between
 * calls, but the surface's draw width and fore colour are changed.
 */
#include "roadway/rail_circuits/rail_circuit_drawing.h"

#include <QtCore/QStringList>
#include <cmath>

#include "core/surface.h"

namespace molvane::erc {

// A width of 6400 over 640 gives 9.97, so reference x 640 lands at 6380.8, just inside the right
// edge.
double UnitOf(double scaleSize, double referenceSize) { return scaleSize / referenceSize * 0.997; }

QString ApproachText() {
    return QStringLiteral(
        "Motion sensing (above 4 mph) circuit.  Typically activates signals 25-30 seconds prior to reaching the "
        "intersection at the Track Speed for Train.");
}

QString IslandText() {
    return QStringLiteral(
        "Hardwired (wire visible across tracks) circuit.  Typically 85 - 125 feet on either side of the "
        "intersection.   Activated by contact with wheels of Train.");
}

namespace {

// `text` broken into lines no wider than `width`, at blanks.
QStringList Wrapped(const Surface& pic, const QString& text, double width) {
    // Double blanks split into empty words, which keeps the double spacing inside a line, yet no
    // line starts with a blank. A single word wider than `width` gets its own line unbroken.
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ')) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && pic.TextWidth(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line is still pending when the words run out, so even an empty text yields one
    // line.
    lines << line;
    return lines;
}

}  // namespace

void DrawRailCircuits(Surface& pic, const CircuitScene& sc, const StandardColours& qb, const GraphColours& palette) {
    const double ux = sc.unitX, uy = sc.unitY;
    const auto cut = [uy](double y) { return std::trunc(y * uy); };  // Int(...) rows, in picture units
    const auto fill = [&](double x1, double y1, double x2, double y2, Rgb c) {
        pic.Box(x1 * ux, y1 * uy, x2 * ux, y2 * uy, c, true);
    };
    const auto outline = [&](double x1, double y1, double x2, double y2, Rgb c) {
        pic.Box(x1 * ux, y1 * uy, x2 * ux, y2 * uy, c);
    };
    const Rgb black = qb[0], green = qb[2], cyan = qb[3], grey = qb[8], lightGreen = qb[11], lightCyan = qb[12];
    const Rgb lightRed = qb[13], yellow = qb[15], white = qb[16];
    const Rgb back = palette[0], ink = palette[1];

    // The texts on the circuits, at their places on the designed 11745 x 6075 picture.
    const double tx = pic.ScaleWidth() / 11745, ty = pic.ScaleHeight() / 6075;
    // Each line of a wrapped text starts at the text's own left edge.
    const auto text = [&](double x, double y, double width, const QString& t, Rgb c) {
        pic.SetForeColor(c);
        double top = y * ty;
        // Width 0 means one unwrapped line. Otherwise the limit shrinks with the picture, so a
        // narrower picture can need more lines.
        for (const QString& line : width > 0 ? Wrapped(pic, t, width * tx) : QStringList{t}) {
            pic.SetCurrentX(x * tx);
            pic.SetCurrentY(top);
            pic.Print(line, false);
            top += pic.TextHeight(line);
        }
    };
    text(600, 2220, 0, QStringLiteral("Approach Circuit"), palette[10]);
    text(600, 2580, 3255, ApproachText(), palette[10]);
    text(7800, 2220, 0, QStringLiteral("Island Circuit"), palette[9]);
    text(7800, 2580, 3255, IslandText(), palette[9]);

    fill(301, 0, 341, 173, black);  // the road
    outline(301, 0, 341, 173, white);
    fill(0, 422, 800, 424, black);  // the strip
    fill(0, 425, 800, 429, grey);
    // Pass 0 draws the upper track and pass 1 the same rows 35 units lower, where train 1 runs.
    for (int t = 0; t <= 1; ++t) {
        const double o = 35 * t;
        pic.SetDrawWidth(1);
        fill(0, 61 + o, 800, 79 + o, grey);
        // Strokes fall at x = 1, 6, 11 and so on; those from 306 to 336 are skipped to leave the
        // road clear, while 301 and 341 stay at its edges.
        for (int x = 1; x <= 650; x += 5)
            if (x < 303 || x > 339) pic.Line(x * ux, cut(62.5 + o), x * ux, cut(78.5 + o), ink);
        pic.SetDrawWidth(2);
        // The box runs from -10 to 800, past both picture edges, so only its two long sides show,
        // as rails.
        pic.Box(-10 * ux, cut(65 + o), 800 * ux, cut(76 + o), black);
        pic.SetDrawWidth(1);
        pic.Box(82 * ux, cut(66 + o), 565 * ux, cut(74 + o), lightRed, true);
        // The island band goes over the approach band, which stays visible on either side, from 82
        // to 226 and from 416 to 565.
        pic.Box(226 * ux, cut(67 + o), 416 * ux, cut(73 + o), yellow, true);
    }

    // The verdict, on the picture's background.
    pic.Box(4500 * tx, 4200 * ty, (4500 + 2595) * tx, (4200 + 315) * ty, back, true);
    if (sc.verdict) text(4500, 4200, 0, SignalText(sc.activated), sc.activated ? lightRed : lightGreen);

    pic.Line(321 * ux, 5 * uy, 321 * ux, 30 * uy, yellow);  // the signals
    pic.Line(321 * ux, 145 * uy, 321 * ux, 170 * uy, yellow);
    outline(322, 139, 340, 140, white);
    outline(302, 35, 320, 36, white);

    // The trains, each in its own place: (x, y) of a train is (Left + x, Top + y).
    for (int i = 1; i <= TrainPictures; ++i) {
        // `left` is already in picture units and must not be scaled again; only the row needs uy.
        const double left = sc.left[size_t(i)], top = TrainTop[size_t(i)] * uy;
        const bool one = i == 1 || i == 3;
        const Rgb body = one ? lightGreen : lightCyan, edge = one ? green : cyan;
        const auto f = [&](double x1, double y1, double x2, double y2, Rgb c) {
            pic.Box(left + x1 * ux, top + y1 * uy, left + x2 * ux, top + y2 * uy, c, true);
        };
        const auto o = [&](double x1, double y1, double x2, double y2) {
            pic.Box(left + x1 * ux, top + y1 * uy, left + x2 * ux, top + y2 * uy, edge);
        };
        const auto l = [&](double x1, double y1, double x2, double y2) {
            pic.Line(left + x1 * ux, top + y1 * uy, left + x2 * ux, top + y2 * uy, edge);
        };
        // The outlines of 2 and 4 mirror those of 1 and 3, with x becoming 40 - x, so a change to
        // one belongs in its mirror too.
        switch (i) {
            case 1:
                f(0, 1, 10, 18, body), f(9, 2, 39, 15, body);
                o(10, 2, 40, 16), o(0, 0, 10, 18), o(11, 4, 38, 14);
                l(30, 9, 35, 9), l(35, 8, 35, 10.5);
                break;
            case 2:
                f(30, 1, 40, 18, body), f(1, 2, 30, 15, body);
                o(0, 2, 30, 16), o(30, 0, 40, 18), o(2, 4, 29, 14);
                l(5, 9, 10, 9), l(5, 8, 5, 10.5);
                break;
            case 3:
                f(0, 1, 10, 18, body), f(9, 4, 39, 18, body);
                // These background patches cut the body to shape, so they must follow the body
                // fills and precede the outlines.
                f(10, 0, 40, 4, back), f(38, 4, 40, 16, back);
                o(10, 4, 38, 16), o(3, 6, 7, 13), o(0, 0, 10, 18), o(10, 16, 40, 18);
                l(30, 2, 35, 2), l(35, 1, 35, 3.5);
                break;
            default:
                f(30, 1, 40, 18, body), f(1, 4, 30, 18, body);
                f(0, 0, 30, 4, back), f(0, 4, 2, 16, back);
                o(2, 4, 30, 16), o(33, 6, 37, 13), o(30, 0, 40, 18), o(0, 16, 30, 18);
                l(5, 2, 10, 2), l(5, 1, 5, 3.5);
                break;
        }
    }
}

}  // namespace molvane::erc
