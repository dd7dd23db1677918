/*
 * Puts captions and a cursor read-out over the time-distance graph. DrawFramedSpeedCurves draws
 * the curves, frames them and fills the caption rows, then returns the layout that the caller
 * hands back to ShowFramedSpeedCurveReadout on pointer moves. That function turns the pointer
 * position into a CursorReadout, which ShowSpeedCurveReadout transfers to the overlay.
 */
#include "timedistance/common/speed_curve_readout.h"

#include <QtCore/QRect>
#include <QtWidgets/QLabel>

#include "core/large_picture.h"
#include "core/number_format.h"
#include "core/units.h"
#include "forms/control_colours.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "forms/twips.h"

namespace molvane {

// The picture is the parent of the labels and deletes them with itself, so the pointers kept here
// must not be used after it is gone.
SpeedCurveCaptions::SpeedCurveCaptions(QWidget* picture) {
    for (size_t i = 0; i < 5; ++i) {
        Label26[i] = new QLabel(picture);
        Label27[i] = new QLabel(picture);
        Label26[i]->hide();
        Label27[i]->hide();
    }
}

void SpeedCurveCaptions::show(const QString& title, const SpeedCurveCase& c, const Settings& s, Rgb ink, double W,
                              double H) {
    double t = c.time;
    const QString time = FmtSeconds(t, s).text;
    const QString s1 = FmtSpeedPrimary(c.Vi, s).text, s2 = FmtSpeedPrimary(c.Vf, s).text;
    // A time of 0 would divide by zero, so the average then stays blank after its heading. With
    // 100 ft in 2 s it is the speed text for 50 ft/s.
    const QString avg = c.time != 0 ? FmtSpeedPrimary(c.distance / c.time, s).text : QString();
    const QString dist = FmtLengthFt(c.distance, s).text;
    // Both rows share the first four texts; the empty fifth is filled separately below.
    const std::array<QString, 5> heads = {title, "S1:  " + s1, "S2:  " + s2, "S(avg):  " + avg, {}};
    std::array<QString, 5> upper = heads, lower = heads;
    upper[4] = "Time:  " + time;
    lower[4] = "Dist:  " + dist;
    showRows(upper, lower, ink, W, H);
}

void SpeedCurveCaptions::showRows(const std::array<QString, 5>& upper, const std::array<QString, 5>& lower, Rgb ink,
                                  double W, double H) {
    const QString style = QStringLiteral("color: %1; font: bold 8pt 'Tahoma'").arg(ToQColor(ink).name());
    // Lefts, widths and tops are twips on the large picture and follow its scale, while the label
    // height stays at 17 pixels whatever the size.
    const double scaleX = W / LargePictureWidth, scaleY = H / LargePictureHeight;
    const int lefts[5] = {120, 2520, 4800, 7080, 9360}, widths[5] = {2415, 2295, 2295, 2295, 2175};
    for (size_t i = 0; i < 5; ++i) {
        for (QLabel* row : {Label26[i], Label27[i]}) {
            row->setStyleSheet(style);
            const double top = row == Label26[i] ? 60 : 3810;
            row->setGeometry(int(lefts[i] * scaleX / kTwipsPerPixel), int(top * scaleY / kTwipsPerPixel),
                             int(widths[i] * scaleX / kTwipsPerPixel), 17);
            row->setText(row == Label26[i] ? upper[i] : lower[i]);
            row->show();
            row->raise();
        }
    }
}

void SpeedCurveCaptions::clear() {
    for (size_t i = 0; i < 5; ++i)
        for (QLabel* row : {Label26[i], Label27[i]}) {
            row->clear();
            row->hide();
        }
}

void ShowSpeedCurveReadout(CursorOverlay& overlay, const CursorReadout& r, double W, double H, Rgb ink) {
    overlay.setColour(ink);
    // Texts are handed over before the inside test, so they are updated even when the overlay is
    // then hidden. A null pointer stands for a time or speed that this read-out does not supply.
    overlay.setTexts(r.timeSet ? &r.time : nullptr, r.distance, r.speed.isEmpty() ? nullptr : &r.speed);
    if (!r.inside) {
        overlay.hide();
        return;
    }
    const int w = TwipsToPixels(W), h = TwipsToPixels(H), margin = TwipsToPixels(500);
    const int x = TwipsToPixels(r.x), y = TwipsToPixels(r.y);
    // Each vertical line covers its half less the margin at the top. With h = 500 and margin = 33,
    // band is 217: the upper line runs from 33 to 250, the lower from 283 to 500.
    const int band = h / 2 - margin, lowerTop = h / 2 + margin;
    overlay.setLine(1, QRect(x, margin, 1, band), r.verticalUpper);
    overlay.setLine(2, QRect(0, y, w, 1), r.horizontal);
    overlay.setLine(3, QRect(x, lowerTop, 1, band), r.verticalLower);
    overlay.setLine(4, QRect(0, lowerTop, w, 1), r.horizontalLower);
    // An overlay with more than four lines must not leave the others on show.
    for (int i = 5; i <= overlay.lines(); ++i) overlay.setLine(i, QRect(), false);
    overlay.moveLabels(r.timeLeft, r.timeTop, r.distanceTop, r.speedLeft, r.speedTop);
    overlay.showLabels();
}

SpeedCurveLayout DrawFramedSpeedCurves(PictureBox& pic, const SpeedCurveCase& c, SpeedCurveCaptions& captions,
                                       const QString& title, const Settings& settings, const GraphColours& palette) {
    const double W = pic.Width(), H = pic.Height();
    const SpeedCurveLayout layout = DrawSpeedCurves(pic, c, settings, palette);
    pic.Box(W, H, 0, 0, palette[1]);
    pic.Box(W, H / 2, 0, 0, palette[1]);
    captions.show(title, c, settings, palette[1], W, H);
    // Comes last, once the captions have their texts and places.
    FitPlacedLabels(&pic);
    return layout;
}

void ShowFramedSpeedCurveReadout(CursorOverlay& overlay, const PictureBox& pic, double x, double y,
                                 const SpeedCurveCase& c, const SpeedCurveLayout& layout, const Settings& settings,
                                 Rgb ink) {
    const double W = pic.Width(), H = pic.Height();
    CursorReadout r = ReadSpeedCurves(x, y, W, H, c, layout, 1, overlay.sizes(), settings);
    // Overrides the result at the left edge, which makes the call below hide the overlay.
    if (x < 1) r.inside = false;
    ShowSpeedCurveReadout(overlay, r, W, H, ink);
}

}  // namespace molvane
