/*
 * Turns a solved case into display text, and for the components view also into the two lengths the
 * diagram draws. A number is converted to the unit on show where it is a speed, formatted by the
 * settings and then put into a pattern or behind a caption. A missing value travels through the
 * formula helpers as an empty optional and ends as an empty string, so a formula is never shown
 * half filled. The functions keep no state: they read the case, the result and the settings and
 * return new values, which ShowPicture copies into its labels by index.
 */
#include "momentum/vector/vector_formulae.h"

#include <cmath>

#include "core/formula_text.h"
#include "core/input_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/quantity.h"
#include "core/units.h"
#include "momentum/vector/vector_model.h"

namespace molvane::vec {

namespace {

using Piece = std::optional<QString>;

// A number of a formula: cut to the shown decimals, shortest form.
Piece Num(const Quantity& q, const Settings& s) {
    if (!q.given()) return std::nullopt;
    return FormulaNumber(q.or0(), NumberFormat::From(s));
}
// For a value that has no blank state; FormulaNumber may still return nothing, which blanks the
// line just as a missing quantity does.
Piece Num(double v, const Settings& s) { return FormulaNumber(v, NumberFormat::From(s)); }
// A speed of a formula, in the primary speed unit.
Piece Speed(const Quantity& q, const Settings& s) {
    if (!q.given()) return std::nullopt;
    // The conversion comes before the formatting, so the decimals apply to the number in the unit
    // on show and not to the ft/s value.
    return Num(FmtSpeedPrimary(q.or0(), s).display, s);
}
QString Fill(QStringView pattern, std::initializer_list<FormulaPiece> pieces) {
    // One piece without a value drops the whole line, and the empty string then clears its label.
    return FillFormula(pattern, pieces).value_or(QString());
}

// "A2 = 35.5", "A2 = .5", "A2 =-10": the cut value with its sign blank.
QString AngleLine(const char* name, double v, const Settings& s) {
    // FormatDecimals works in place; v is this function's own copy, so the angle in the solution
    // keeps its full precision.
    FormatDecimals(v, s);
    return QString::fromLatin1(name) + QStringLiteral(" =") + NumberText(v);
}

}  // namespace

// Formats each value once, so a speed reads the same in every row that quotes it. The results on
// the left of the equals signs come from the solution; nothing is recalculated from the printed
// numbers except the two squares in the SpeedV1 case.
std::array<FormulaRow, FormulaRows> VectorFormulaRows(const VectorResult& r, const Settings& s) {
    std::array<FormulaRow, FormulaRows> rows;
    // dv1Lng is a plain double, wrapped in a Quantity so that it takes the same unit conversion as
    // the other speeds.
    const Piece dv1 = Speed(r.dv1, s), dv2 = Speed(r.dv2, s), lng = Speed(Quantity(r.dv1Lng), s);
    const Piece v1 = Speed(r.v1, s), v2 = Speed(r.v2, s), v3 = Speed(r.v3, s), v4 = Speed(r.v4, s);
    const Piece pdof = Num(r.pdof1, s), slip = Num(r.slipAngle, s), a2 = Num(r.a2, s), a3 = Num(r.a3, s),
                a4 = Num(r.a4, s);
    const Piece angleA = Num(r.angleA, s), angleB = Num(r.angleB, s), angleC = Num(r.angleC, s),
                alpha2 = Num(r.alpha2, s);
    // Two weights held as -1 (both entered as 0) read as 0 / 0.
    const bool noWeights = r.w1 < 0 && r.w2 < 0;
    // Only two negative weights together turn into 0; a single negative weight is printed as it is
    // held.
    const Piece w1 = Num(noWeights ? 0 : r.w1, s), w2 = Num(noWeights ? 0 : r.w2, s);

    // The row index is also the place on the page: ShowPicture puts rows 0 to 4 in the left column
    // and 5 to 9 in the right, so row 6 goes to labels 31 and 32. Moving a row here moves it on
    // the page.
    rows[0] = {
        QStringLiteral("DV1 = DV1X / Cos(PDOF1 + SlipAngle)"),
        Fill(u"{dv1} = {lng} / Cos({pdof} + {slip})", {{u"dv1", dv1}, {u"lng", lng}, {u"pdof", pdof}, {u"slip", slip}}),
        QStringLiteral("DV1 = DeltaV1")};
    // Both vehicles take the same impulse, so the speed changes are in inverse ratio to the
    // weights: DV1 = 20 with weights 3000 and 4000 gives DV2 = 15.
    rows[1] = {QStringLiteral("DV2 = DV1 * (W1 / W2)"),
               Fill(u"{dv2} = {dv1} * ({w1} / {w2})", {{u"dv2", dv2}, {u"dv1", dv1}, {u"w1", w1}, {u"w2", w2}}),
               QStringLiteral("DV2 = DeltaV2")};
    // The third angle of vehicle 1's momentum triangle, the one opposite V1; A3 lies opposite DV1
    // and PDOF1 opposite V3. A3 = 40 and PDOF1 = 30 give 110.
    rows[2] = {QStringLiteral("AngleC = 180 - (A3 + PDOF1)"),
               Fill(u"{c} = 180 - ({a3} + {pdof})", {{u"c", angleC}, {u"a3", a3}, {u"pdof", pdof}}),
               QStringLiteral("Angle formed by A3 and PDOF1 subtracted from 180")};
    rows[3] = {QStringLiteral("AngleA = A2 - A4"),
               Fill(u"{a} = {a2} - {a4}", {{u"a", angleA}, {u"a2", a2}, {u"a4", a4}}),
               QStringLiteral("Angle formed by A2 and A4")};
    rows[4] = {QStringLiteral("ALPHA2 = 180 - (PDOF1 + A2)"),
               Fill(u"{al} = 180 - ({pdof} + {a2})", {{u"al", alpha2}, {u"pdof", pdof}, {u"a2", a2}}),
               QStringLiteral("ALPHA2 = Opposite Sign (+/-) PDOF2")};
    // The remaining angle of vehicle 2's triangle, opposite V2. With A2 = 90, A4 = 40 and PDOF1 =
    // 30, AngleA is 50, ALPHA2 is 60 and AngleB is 70. The angle opposite V4, 180 - (50 + 70), is
    // then 60, which is ALPHA2 again.
    rows[5] = {QStringLiteral("AngleB = 180 - (ALPHA2 + AngleA)"),
               Fill(u"{b} = 180 - ({al} + {a})", {{u"b", angleB}, {u"al", alpha2}, {u"a", angleA}}),
               QStringLiteral("Angle formed by A4 and PDOF2 (ALPHA2) subtracted from 180")};
    // A reference into the array: the tip is the same in each mode, while the switch below fills
    // in the texts and the mark. The same holds for row 8.
    FormulaRow& speed1 = rows[6];
    speed1.tip = QStringLiteral("Impact Speed of Vehicle 1");
    rows[7] = {
        QStringLiteral("V2 = DV2 * Sin(AngleB) / Sin(AngleA)"),
        Fill(u"{v2} = {dv2} * Sin({b}) / Sin({a})", {{u"v2", v2}, {u"dv2", dv2}, {u"b", angleB}, {u"a", angleA}}),
        QStringLiteral("Impact Speed of Vehicle 2")};
    FormulaRow& speed3 = rows[8];
    speed3.tip = QStringLiteral("Post-Impact Speed of Vehicle 1");
    rows[9] = {QStringLiteral("V4 = DV2 * Sin((180 - (AngleA + AngleB)) / Sin(AngleA)"),
               Fill(u"{v4} = {dv2} * Sin(180 - ({a} + {b})) / Sin({a})",
                    {{u"v4", v4}, {u"dv2", dv2}, {u"a", angleA}, {u"b", angleB}}),
               QStringLiteral("Post-Impact Speed of Vehicle 2")};

    // There is no default case, so a mode added to InputMode would leave rows 6 and 8 with a tip
    // but no text until it gets a case here.
    switch (r.mode) {
        case InputMode::SpeedV1: {
            speed1.symbols = QStringLiteral("V1 = Input Variable");
            speed1.numbers = Fill(u"{v1} = Input Variable", {{u"v1", v1}});
            speed1.mark = FormulaMark::Entered;
            // The law of cosines, with PDOF1 as the angle between V1 and DV1: speeds of 40 and 30
            // at 90 degrees give 50.
            speed3.symbols = QStringLiteral("V3 = Sqr(V1 ^ 2 + DV1 ^ 2 - (2 * V1 * DV1 * Cos(PDOF1)))");
            // The squares are of the speeds as their own rows show them.
            Piece v1Sq, dv1Sq;
            // Without both speeds the squares stay empty, and Fill then blanks the line.
            if (v1 && dv1) {
                // Reads the formatted texts back, so a user who squares the printed speed gets the
                // printed square: with two decimals, 12.35 gives 152.5225 and shows as 152.52.
                const double a = Val(*v1), b = Val(*dv1);
                v1Sq = Num(a * a, s);
                dv1Sq = Num(b * b, s);
            }
            speed3.numbers =
                Fill(u"{v3} = Sqr({v1sq} + {dv1sq} - 2 * {v1} * {dv1} * Cos({pdof})))",
                     {{u"v3", v3}, {u"v1sq", v1Sq}, {u"dv1sq", dv1Sq}, {u"v1", v1}, {u"dv1", dv1}, {u"pdof", pdof}});
            // ShowPicture sets both marks in bold but highlights only the Entered row as chosen.
            speed3.mark = FormulaMark::FromEntered;
            break;
        }
        case InputMode::SpeedV3:
            speed1.symbols = QStringLiteral("V1 = Proprietary Formula");
            speed1.numbers = Fill(u"{v1} = Proprietary Formula", {{u"v1", v1}});
            speed1.mark = FormulaMark::FromEntered;
            speed3.symbols = QStringLiteral("V3 = Input Variable");
            speed3.numbers = Fill(u"{v3} = Input Variable", {{u"v3", v3}});
            speed3.mark = FormulaMark::Entered;
            break;
        // Both speeds follow from the law of sines here, so neither row is marked. DV1 = 20 with
        // PDOF1 = 30 and A3 = 30 makes AngleC 120, which gives V1 = 34.64 and V3 = 20.
        case InputMode::Angles:
            speed1.symbols = QStringLiteral("V1 = DV1 * Sin(AngleC) / Sin(A3)");
            speed1.numbers =
                Fill(u"{v1} = {dv1} * Sin({c}) / Sin({a3})", {{u"v1", v1}, {u"dv1", dv1}, {u"c", angleC}, {u"a3", a3}});
            speed3.symbols = QStringLiteral("V3 = DV1 * Sin((PDOF1)) / Sin(A3)");
            speed3.numbers = Fill(u"{v3} = {dv1} * Sin({pdof}) / Sin({a3})",
                                  {{u"v3", v3}, {u"dv1", dv1}, {u"pdof", pdof}, {u"a3", a3}});
            break;
    }
    return rows;
}

// The order of this table is fixed by ShowPicture, which writes pair k to labels 7 + 2k and 8 +
// 2k, and by the layout, where even entries belong to vehicle 1.
std::array<std::array<QString, 2>, 6> SpeedLegend(const VectorResult& r, const Settings& s) {
    std::array<std::array<QString, 2>, 6> out;
    const struct {
        const char* name;
        const Quantity* value;
    } speeds[6] = {{"DV1 =", &r.dv1}, {"DV2 =", &r.dv2}, {"V1 =", &r.v1},
                   {"V2 =", &r.v2},   {"V3 =", &r.v3},   {"V4 =", &r.v4}};
    for (size_t k = 0; k < 6; ++k) {
        if (!speeds[k].value->given()) continue;
        const QString name = QString::fromLatin1(speeds[k].name);
        out[k][0] = name + FmtSpeedPrimary(speeds[k].value->or0(), s).text;
        out[k][1] = name + FmtSpeedSecondary(speeds[k].value->or0(), s).text;
    }
    return out;
}

LmAngleLines LmAngles(const VectorCase& c, const VectorResult& r, const Settings& s) {
    LmAngleLines l;
    const double adjust = c.adjustmentAngle.or0();
    if (adjust != 0) l.adjustment = QStringLiteral("Adjustment Angle =") + NumberText(adjust);
    // An adjustment angle counts only in the Angles mode; in the other modes its line still
    // appears, but A2 and A4 are not highlighted.
    l.adjusted = adjust != 0 && r.mode == InputMode::Angles;
    l.a1 = QStringLiteral("A1 = 0");
    l.a2 = AngleLine("A2", r.a2, s);
    if (r.a3.given()) l.a3 = AngleLine("A3", r.a3.or0(), s);
    l.a4 = AngleLine("A4", r.a4, s);
    // TrimmedNumberText brings no sign blank, so the caption carries the blank after the equals
    // sign itself.
    l.pdof1 = QStringLiteral("PDOF1 (LM) = ") + TrimmedNumberText(r.pdof1, s);
    if (r.pdof2.given()) l.pdof2 = QStringLiteral("PDOF2 (LM) = ") + TrimmedNumberText(r.pdof2.or0(), s);
    return l;
}

}  // namespace molvane::vec

namespace molvane::vec {

namespace {

QString Primary(double v, const Settings& s) { return FmtSpeedPrimary(v, s).text; }
QString Plain(double v, const Settings& s) { return FormulaNumber(v, NumberFormat::From(s)).value_or(QString()); }
double Shown(double v, const Settings& s) { return FmtSpeedPrimary(v, s).display; }
double Cut(double v, const Settings& s) {
    FormatDecimals(v, s);
    return v;
}
QString DegreesText(double v, const Settings& s) { return FmtDegreesText(v, s).text; }
// An input as its box shows it: empty when blank; a typed one as typed, the lateral
// delta-V (which the window works out) cut to the configured decimals.
QString TypedText(const Quantity& q, double shown) { return q.given() ? TypedNumberText(shown) : QString(); }
QString LateralText(const Quantity& q, const Settings& s) {
    return q.given() ? TrimmedNumberText(Shown(q.or0(), s), s) : QString();
}
// Nothing but the delta-V of vehicle 1 is entered: no angle, slip angle, weight,
// percentage or first menu cell.
bool OnlyDeltaVEntered(const VectorCase& c) {
    for (int i : {Angle2, Angle3, Angle4, SlipAngle, Weight1, Weight2})
        if (c.input(i).given()) return false;
    // The lateral delta-V and the PDOF are not tested here; ComponentsOf checks them beside its
    // call.
    return !c.rangePercent.given() && !c.intervalPercent.given() && !c.cells[DV1LngRow].minimum.given();
}

}  // namespace

// Compares the number after conversion and cutting, so a tiny value that reads as 0 on screen does
// not let Esc open the starred view: 0.004 at two decimals counts as 0.
bool LateralShown(const VectorCase& c, const Settings& s) {
    const Quantity& lat = c.input(DV1Lat);
    return lat.given() && Cut(Shown(lat.or0(), s), s) != 0;
}

// Vehicle 2's parts are taken ready from the solution. Vehicle 1's longitudinal part comes from
// the solution in both of its views, while the starred view works out its own resultant and
// lateral part. Texts use the unit on show, but x and y stay in ft/s for the diagram.
ComponentPanel ComponentsOf(ComponentView view, const VectorCase& c, const VectorResult& r, const Settings& s) {
    ComponentPanel p;
    const QString longitudinalText = TypedText(c.input(DV1Lng), Shown(c.input(DV1Lng).or0(), s));
    // An early return hands back empty texts with drawable false, and ShowPicture then clears the
    // labels and passes 0 for both parts.
    if (view == ComponentView::None || !r.solved() || !r.dv1.given()) return p;
    const double dv1 = r.dv1.or0();
    if (view == ComponentView::Vehicle2) {
        if (!r.dv2.given() || !r.dv2Lng.given()) return p;
        const double dv2 = r.dv2.or0(), lng = r.dv2Lng.or0(), lat = r.dv2Lat.or0();
        const double dv2Shown = Shown(dv2, s), lngShown = Shown(lng, s);
        p.value[1] = QStringLiteral("DeltaV2 (Lng) =") + Primary(lng, s);
        p.value[2] = QStringLiteral("Resultant DeltaV2 =") + Primary(dv2, s);
        p.value[3] = QStringLiteral("DeltaV2 (Lat)");
        p.value[4] = Primary(lat, s);
        p.value[5] = QStringLiteral("PDOF2 Angle (Deg)");
        p.value[6] = DegreesText(r.pdof2.or0(), s);
        p.formula[1] = QStringLiteral("DV2 (Lng) = DV2 * Cos(PDOF2)");
        p.formula[2] = QStringLiteral("DV2 (Lng) = ") + Plain(dv2Shown, s) + QStringLiteral(" * Cos(") +
                       Plain(r.pdof2.or0(), s) + QStringLiteral(")");
        // The two parts are the legs of a right triangle with the delta-V as its long side: 25
        // with a longitudinal part of 20 leaves Sqr(625 - 400) = 15.
        p.formula[3] = QStringLiteral("DV2 (Lat) = Sqr(DV2^2 - DV2 (Lng)^2)");
        p.formula[4] = QStringLiteral("DV2 (Lat) = Sqr(") + Plain(dv2Shown * dv2Shown, s) + QStringLiteral(" - ") +
                       Plain(lngShown * lngShown, s) + QStringLiteral(")");
        p.legend = {QStringLiteral("DV2 =") + Primary(dv2, s),
                    QStringLiteral("DV2 =") + FmtSpeedSecondary(dv2, s).text};
        p.x = lng;
        p.y = lat;
    } else {
        const double lng = r.dv1Lng, lngShown = Shown(lng, s);
        const QString t = Primary(lng, s);
        double lateral = 0, resultant = 0;
        if (view == ComponentView::Vehicle1) {
            p.value[1] = QStringLiteral("DeltaV1 (Lng) =") + t;
            p.formula[1] = QStringLiteral("DV1 (Lng) = DV1 * Cos(PDOF1+ SlipAngle)");
            p.tip[3] = QStringLiteral("Lateral DeltaV required for Longitudinal DeltaV of ") + longitudinalText +
                       QStringLiteral(" with a Slip Angle of ") +
                       TypedText(c.input(SlipAngle), c.input(SlipAngle).or0()) + QStringLiteral(" degrees");
            p.value[3] = QStringLiteral("DeltaV1 (Lat)");
            p.value[5] = QStringLiteral("PDOF1 Angle (Deg)");
            lateral = r.dv1Lat.or0();
            // The resultant of the longitudinal input and the lateral delta-V as its input shows it.
            double shownLat = Cut(Shown(lateral, s), s);
            // Turns the cut number back into ft/s in place; without this the root below would mix
            // units with lng.
            InSpeed(shownLat, s);
            resultant = std::sqrt(lng * lng + shownLat * shownLat);
            p.value[2] = QStringLiteral("Resultant DeltaV1 =") + Primary(resultant, s);
            // The slip angle is added by its size, whatever its sign: a slip of -5 with PDOF1 = 30
            // prints Cos(35).
            p.formula[2] = QStringLiteral("DV1 (Lng) = ") + Plain(Shown(dv1, s), s) + QStringLiteral(" * Cos(") +
                           Plain(std::fabs(r.slipAngle) + r.pdof1, s) + QStringLiteral(")");
            p.legend = {QStringLiteral("DV1 =") + Primary(dv1, s),
                        QStringLiteral("DV1 =") + FmtSpeedSecondary(dv1, s).text};
        } else {
            const double noSlip = ResultantDeltaV(lng, r.pdof1, 0);
            p.value[1] = QStringLiteral("DeltaV (Lng*) =") + t;
            p.tip[1] = QStringLiteral("Longitudinal DeltaV required to maintain Lateral DeltaV of ") +
                       LateralText(c.input(DV1Lat), s) + QStringLiteral(" with no Slip Angle");
            p.tip[3] = QStringLiteral("Lateral DeltaV required to maintain Longitudinal DeltaV of ") +
                       longitudinalText + QStringLiteral(" with no Slip Angle");
            p.value[3] = QStringLiteral("DeltaV (Lat*)");
            p.value[5] = QStringLiteral("PDOF Angle (Deg)");
            // The floor at 0 keeps a rounding remainder below zero from reaching the square root.
            // A resultant of 13 with a longitudinal part of 5 gives 12.
            lateral = std::sqrt(std::fmax(0.0, noSlip * noSlip - lng * lng));
            resultant = std::fabs(noSlip);
            p.value[2] = QStringLiteral("Resultant DeltaV = ") + Primary(resultant, s);
            // A zero or non-finite resultant leaves the legend empty. The legend keeps the sign of
            // noSlip, while the resultant line shows its size.
            if (noSlip != 0 && std::isfinite(noSlip))
                p.legend = {QStringLiteral("DV1 =") + Primary(noSlip, s),
                            QStringLiteral("DV1 =") + FmtSpeedSecondary(noSlip, s).text};
        }
        p.formula[3] = QStringLiteral("DV1 (Lat) = Sqr(DV1^2 - DV1 (Lng)^2)");
        // The numbers are built from the solution's DV1, not from noSlip, so the starred view
        // prints them only when no slip angle or other listed input is entered.
        if (view == ComponentView::Vehicle1 || (LateralShown(c, s) && r.pdof1 != 0 && OnlyDeltaVEntered(c))) {
            const double dvShown = Shown(dv1, s);
            p.formula[4] = QStringLiteral("DV1 (Lat) = Sqr(") + Plain(dvShown * dvShown, s) + QStringLiteral(" - ") +
                           Plain(lngShown * lngShown, s) + QStringLiteral(")");
        }
        p.value[4] = Primary(lateral, s);
        // With no longitudinal part the angle reads 0, whatever PDOF1 the solution holds.
        p.value[6] = lng == 0 ? QStringLiteral("0") : DegreesText(r.pdof1, s);
        p.x = lng;
        p.y = lateral;
    }
    // Tested last, since an infinite resultant in the starred view makes the lateral part infinite
    // too; the texts are still returned.
    p.drawable = std::isfinite(p.x) && std::isfinite(p.y);
    return p;
}

}  // namespace molvane::vec
