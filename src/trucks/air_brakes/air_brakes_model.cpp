/*
 * Holds the rules of an air-brake case: it turns typed entries into model values, works out
 * strokes, pushrod and lock forces, and reads and writes the cells of the wheel grid and the
 * distance matrix. RefreshBrakeStatus is the main path: it forms the effective frictions, lets the
 * ABS search set application pressures from them, and then builds the rows of the current grid
 * page. The functions share one AirBrakeCase, which many of them change in place, so their order
 * matters. Wheels, axles and matrix rows count from 1, with odd wheels on the left and even ones
 * on the right.
 */
#include "trucks/air_brakes/air_brakes_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/input_unit.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/typed_number.h"
#include "core/units.h"

namespace molvane::abk {

namespace {

double Whole(double v) { return std::nearbyint(v); }  // halves to the even neighbour

std::string Utf8(const QString& text) { return text.toStdString(); }

// Wheels 2n-1 and 2n are the left and right ends of axle n, so this test picks the side throughout
// the code.
bool Odd(int w) { return (w % 2) != 0; }

}  // namespace

// The count is cut before the resize, so the array cannot outgrow the model. The extra element is
// index 0, which the wheel loops leave unused. Wheels that remain keep their values, and those
// beyond a lowered count are dropped.
void ResizeWheelArrays(AirBrakeCase& c) {
    c.wheelCount = std::clamp(c.wheelCount, 0, MaxWheels);
    c.wheels.resize(std::size_t(c.wheelCount) + 1);
}

// Wheels 5 and 6 both give axle 3, as (5 + 1) / 2 = 3 and (6 + 1) / 2 = 3 in whole numbers, so
// they read "3L" and "3R".
QString WheelName(int w) { return QString::number((w + 1) / 2) + (Odd(w) ? QStringLiteral("L") : QStringLiteral("R")); }

// Carries the typed entries into the values the computations use; SyncTypedInputs goes the other
// way.
void DeriveFromTyped(AirBrakeCase& c) {
    // Above 1 the entry is a percentage, up to 1 it is already the factor: 85 and 0.85 both give
    // 0.85, and 1 gives 1. Nothing typed, 0 or a negative number leaves the stored factor as it
    // was.
    const double td = c.tireDifferentialTyped.or0();
    if (td > 1)
        c.tireDifferential = td / 100;
    else if (td > 0)
        c.tireDifferential = td;
    // Counts beyond the model's 24 axles are cut below; the clamp keeps the conversion to
    // int defined for any typed number.
    const auto count = [](const Quantity& q) { return int(std::clamp(Whole(q.or0()), -1000.0, 1000.0)); };
    c.steerAxles = count(c.steerTyped);
    c.driveAxles = count(c.driveTyped);
    c.trailerAxles = count(c.trailerTyped);
    const int sum = c.steerAxles + c.driveAxles + c.trailerAxles;
    // With no axles at all, axleCount is still 1 while wheelCount is 0. Loops over wheels then do
    // nothing, and the grid keeps its one page.
    c.axleCount = std::clamp(sum, 1, MaxAxles);
    c.wheelCount = std::clamp(2 * sum, 0, MaxWheels);
    // Grows the array but does not shrink it, so lowering an axle count and raising it again here
    // keeps the wheel values. The array may therefore be longer than wheelCount, which is the
    // bound to loop to.
    if (int(c.wheels.size()) - 1 < c.wheelCount) ResizeWheelArrays(c);
    // A negative time loses its sign, and an empty entry stays empty instead of becoming 0.
    c.terminationTime = c.terminationTimeTyped.given() ? Quantity(std::abs(c.terminationTimeTyped.or0())) : Quantity();
    // The run works on these copies, where a friction not entered counts as 0. The ABS search and
    // the force cells test them, so they must be refreshed after a surface friction changes.
    c.runFrictionLeft = c.surfaceFrictionLeft.or0();
    c.runFrictionRight = c.surfaceFrictionRight.or0();
}

// Room left for one axle input once the other two are counted: with 1 steer and 2 drive axles, 21
// of the 24 remain for the trailer. A negative count is taken as 0, so it cannot add room.
int AxlesLeftFor(const AirBrakeCase& c, int index) {
    int others = 0;
    if (index != SteerAxlesInput) others += std::max(c.steerAxles, 0);
    if (index != DriveAxlesInput) others += std::max(c.driveAxles, 0);
    if (index != TrailerAxlesInput) others += std::max(c.trailerAxles, 0);
    return std::max(MaxAxles - others, 0);
}

void SyncTypedInputs(AirBrakeCase& c) {
    const double td = c.tireDifferential.or0();
    // Written as a percentage because DeriveFromTyped divides entries above 1 by 100: 0.85 becomes
    // 85 and comes back as 0.85.
    c.tireDifferentialTyped = td > 0 ? Quantity(td * 100) : Quantity();
    // A count of 0 or less becomes an empty entry, not a typed 0.
    const auto count = [](int n) { return n > 0 ? Quantity(n) : Quantity(); };
    c.steerTyped = count(c.steerAxles);
    c.driveTyped = count(c.driveAxles);
    c.trailerTyped = count(c.trailerAxles);
    c.terminationTimeTyped = c.terminationTime;
    c.runFrictionLeft = c.surfaceFrictionLeft.or0();
    c.runFrictionRight = c.surfaceFrictionRight.or0();
    c.axleCount = std::clamp(c.steerAxles + c.driveAxles + c.trailerAxles, 1, MaxAxles);
    if (int(c.wheels.size()) - 1 < c.wheelCount) ResizeWheelArrays(c);
}

// Copies the left friction when the right one is empty or 0, and returns true just when it did. A
// right friction already entered is kept.
bool FillRightFriction(AirBrakeCase& c) {
    if (!c.surfaceFrictionLeft.nonZero() || c.surfaceFrictionRight.nonZero()) return false;
    c.surfaceFrictionRight = c.surfaceFrictionLeft;
    return true;
}

// Overwrites the type, pressure, lining, rolling radius, slack length and drum radius of the
// wheels in use. Cold stroke and vertical load are not touched, so a wheel without them still
// counts as incomplete afterwards.
void ApplyDefaults(AirBrakeCase& c) {
    for (int w = 1; w <= c.wheelCount; ++w) {
        Wheel& wh = c.wheel(w);
        wh.type = w <= 2 ? QStringLiteral("24") : QStringLiteral("30");
        // A wheel without a maximum pressure takes the full 100 (percent of the
        // master air pressure), as the grid's ABS box does.
        if (wh.maxPressure <= 0) wh.maxPressure = 100;
        wh.applicationPressure = wh.maxPressure;
        wh.liningFriction = 0.35;
        wh.rollingRadius = 20;
        // With the types set above, wheels 1 and 2 get slack 5.5 and drum 7.5, and the wheels
        // behind them 6.0 and 8.25.
        const bool large = Val(wh.type) > 24;
        wh.slackLength = large ? 6.0 : 5.5;
        wh.drumRadius = large ? 8.25 : 7.5;
    }
}

// ---- Stroke and force ------------------------------------------------------------------

StrokeIncrease StrokeAtTemperature(const AirBrakeCase& c, int w, bool withFormula) {
    StrokeIncrease r;
    const Wheel& wh = c.wheel(w);
    const double start = c.startTemperature.or0();
    // The formula is never run below 300 degrees. For a cooler start its value at 300 is formed
    // first and then scaled down at the end.
    r.formulaTemperature = start > 300 ? start : 300;
    const double k = wh.drumRadius < 8 ? 0.0007 : 0.0006;
    if (withFormula)
        r.formula = QStringLiteral("Wheel Set#") + NumberText(w) + (w < 10 ? QStringLiteral(" ") : QString());
    struct Group {
        double constant;
        const char* text;
        std::initializer_list<const char*> types;
    };
    // The types are compared as whole strings, so "24", "24LS" and "24XLS" land in three different
    // groups. A new chamber type needs an entry here, or its stroke increase stays 0.
    static const Group groups[] = {
        {0.3, ":  Formula = (0.3 +", {"9", "12"}},
        {0.43, ":  Formula = (0.43 +", {"12LS", "16", "20", "24"}},
        {0.64, ":  Formula = (0.64 +", {"16LS", "20LS", "24LS", "30"}},
        {1.07, ":  Formula = (1.07 +", {"24XLS", "30LS", "30DD3", "36"}},
    };
    const Group* group = nullptr;
    for (const Group& g : groups)
        for (const char* t : g.types)
            if (wh.type == QLatin1String(t)) group = &g;
    if (group) {
        // Type 30 with drum radius 8.25 and cold stroke 2 gives 0 + 0.64 - 0.28 = 0.36 at 300
        // degrees and 0.42 at 400. A start at 185 takes (185 - 70) / 230, half of the 300-degree
        // value, so 0.18. A negative stroke makes the power not a number, which the finite test
        // below turns into an increase of 0.
        r.formulaValue = (r.formulaTemperature - 300) * k + group->constant - std::pow(wh.strokeCold / 3.15, 2.8);
        if (withFormula)
            r.formula += QStringLiteral(" - Type") + wh.type + QStringLiteral(" Chamber") + QLatin1String(group->text) +
                         NumberText(k) + QStringLiteral(" * (") + NumberText(r.formulaTemperature).trimmed() +
                         QStringLiteral(" - 300)) - (") + NumberText(wh.strokeCold).trimmed() +
                         QStringLiteral(" / 3.15) ^ 2.8");
    }
    // A type without a formula has no increase of its own (never another wheel's).
    if (wh.airDiscShaft >= 1 || !group || !std::isfinite(r.formulaValue))
        r.increase = 0;
    else if (start >= 300)
        r.increase = r.formulaValue;
    else if (start > 70)
        r.increase = r.formulaValue * (start - 70) / 230;
    else
        r.increase = 0;
    return r;
}

double ChamberPressure(const AirBrakeCase& c, int w, double application) {
    const Wheel& wh = c.wheel(w);
    // An override is a pressure in its own right and replaces the master pressure altogether.
    // Without one, the application value is a percentage: 120 psi at 50 gives 60 psi at the
    // chamber.
    if (wh.wheelOverride >= 1) return wh.wheelOverridePressure;
    return c.airPressure.or0() * application / 100;
}

namespace {

// The interpolation within one type's table (null: a type the chart lacks).
PushrodLookup InterpolateInTable(const pushrod::TypeTable* table, double stroke, double pressure) {
    PushrodLookup r;
    r.pressure = pressure;
    // A missing table, a negative stroke or a number that is not finite returns here with just the
    // pressure filled in, before any row is computed from it.
    if (!table || !std::isfinite(stroke) || !std::isfinite(pressure) || stroke < 0) return r;
    // Rows are an eighth of an inch apart from stroke 1 up and half an inch below. For stroke 2.05
    // the row starts at 2.0, q is 0.05 / 0.125 = 0.4, and the result lies 40 percent of the way
    // from the lookup at 2.05 to the one at 2.175.
    const double step = stroke >= 1 ? 0.125 : 0.5;
    const double next = stroke >= 1 ? stroke + 0.125 : 1.0;
    const double whole = std::floor(stroke);
    const double rowStart = whole + std::floor((stroke - whole) / step) * step;
    const double q = (stroke - rowStart) / step;
    const auto rowForce = [&](double psi) {
        const double f0 = pushrod::LookupForce(*table, stroke, psi);
        const double f1 = pushrod::LookupForce(*table, next, psi);
        return f0 + (f1 - f0) * q;
    };
    r.pressureRowForce = rowForce(pressure);
    // The second pressure lies on the side of the nearer ten that holds the exact value: 63 psi
    // has remainder 3 and pairs with 73, while 67 has remainder 7 and pairs with 57.
    const double remainder = pressure - 10 * std::floor(pressure / 10);
    r.neighbourPressure = pressure + (remainder >= 5 ? -10 : 10);
    r.neighbourRowForce = rowForce(r.neighbourPressure);
    // Taking the smaller force as the base lets one formula serve both directions. If the two row
    // forces are 1000 and 1200, then 63 psi gives 1000 + 3 * 200 / 10 = 1060 and 67 psi gives
    // 1140.
    r.lowerRowForce = std::min(r.pressureRowForce, r.neighbourRowForce);
    // The scan in AdjustAbsPressures stops at the same 115 psi, so the two limits must change
    // together.
    if (pressure >= 115)
        r.force = 0;  // beyond the charts' last row
    else if (pressure >= 110)
        r.force = r.pressureRowForce;  // no row above 110 psi to interpolate toward
    else
        r.force = r.lowerRowForce + remainder * std::abs(r.pressureRowForce - r.neighbourRowForce) / 10;
    return r;
}

const pushrod::TypeTable* TableOf(const pushrod::ChartTable& chart, const QString& type) {
    return chart.find(Utf8(type));
}

}  // namespace

PushrodLookup InterpolatePushrodForce(const pushrod::ChartTable& chart, const QString& type, double stroke,
                                      double pressure) {
    return InterpolateInTable(TableOf(chart, type), stroke, pressure);
}

// For a caller that looks up one chamber type many times: it gets the table once from ChamberTable
// and saves the search by name.
PushrodLookup InterpolatePushrodForce(const pushrod::TypeTable* table, double stroke, double pressure) {
    return InterpolateInTable(table, stroke, pressure);
}

const pushrod::TypeTable* ChamberTable(const pushrod::ChartTable& chart, const QString& type) {
    return TableOf(chart, type);
}

double WheelPushrodForce(const AirBrakeCase& c, const pushrod::ChartTable& chart, int w, double application,
                         double stroke) {
    // `application` is the percentage, not a pressure. It goes through ChamberPressure, so a wheel
    // override decides the force here too.
    return InterpolatePushrodForce(chart, c.wheel(w).type, stroke, ChamberPressure(c, w, application)).force;
}

std::optional<double> LockForce(const Wheel& wh, double mu) {
    const double W = Entered(wh.verticalLoad), R = Entered(wh.rollingRadius), sl = wh.slackLength,
                 fl = wh.liningFriction, rd = wh.drumRadius;
    if (sl == 0 || fl == 0 || rd == 0) return std::nullopt;
    double f = 0;
    if (wh.airDiscShaft >= 1) {
        if (wh.discLift == 0) return std::nullopt;
        f = mu * W * R * wh.discLift / (Pi() * 4 * 0.98 * fl * rd * sl);
    } else if (wh.airDiscLever >= 1) {
        f = mu * W * R / (sl * 1.9 * fl * rd);
    } else {
        f = mu * W * R * 0.5 / (sl * 2 * fl * rd * 0.6);
    }
    // Very large entries can overflow the product or the divisor. Such a result counts as no lock
    // force, so callers need no test of their own.
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

// ---- ABS -----------------------------------------------------------------------------

void AdjustAbsPressures(AirBrakeCase& c, const pushrod::ChartTable& chart, double effectiveLeft,
                        double effectiveRight) {
    constexpr int MaxScanSteps = 200;
    // Both sides need friction; with either at 0 the application pressures stay as they are.
    if (c.runFrictionLeft <= 0 || c.runFrictionRight <= 0) return;
    const double adjust = c.absPressureAdjust.or0();
    for (int w = 1; w <= c.wheelCount; ++w) {
        Wheel& wh = c.wheel(w);
        if (wh.absOn < 1) continue;
        // ABS wheels are searched on the cold stroke. RefreshBrakeStatus picks the same stroke for
        // them, so the force it shows belongs to the pressure found here.
        wh.lookupStroke = wh.strokeCold;
        // With equal frictions the left value serves both sides.
        const double mu = (c.equalFrictions || Odd(w)) ? effectiveLeft : effectiveRight;
        const std::optional<double> target = LockForce(wh, mu);
        if (!target) continue;  // no lock force to search for: the value stays
        if (wh.applicationPressure == 0 && wh.maxPressure < 0) continue;
        const pushrod::TypeTable* table = TableOf(chart, wh.type);
        // Each trial writes its pressure into the wheel, so the entered value is gone once the
        // scan starts. Every way out below has to leave the wheel with a value that may stand.
        const auto force = [&](double p) {
            wh.applicationPressure = p;
            return InterpolateInTable(table, wh.lookupStroke, ChamberPressure(c, w, p)).force;
        };
        // A negative maximum sets no limit of its own, so the scan then runs up to 110.
        const double limit = wh.maxPressure >= 0 ? wh.maxPressure : 110;
        double hi = 0, lo = 0, p = 10;
        bool reached = false;
        // The scan ends where the charts end (115 psi at the chamber, beyond which
        // every force is 0) and in any case after MaxScanSteps values, so a MaxP too
        // large to reach by steps of 10 cannot keep it going.
        for (int step = 0; step < MaxScanSteps && p <= limit && !reached; ++step, p += 10) {
            // The first step of 10 that reaches the target brackets the answer: if 70 falls short
            // and 80 is enough, the search below runs between lo = 70 and hi = 80.
            if (force(p) >= *target) {
                hi = p;
                lo = p - 10;
                reached = true;
            } else if (ChamberPressure(c, w, p) >= 115) {
                break;
            }
        }
        if (!reached) {
            // The wheel cannot lock even at its maximum: it brakes at the maximum.
            wh.applicationPressure = wh.maxPressure;
            continue;
        }
        p = hi;
        if (p > wh.maxPressure) p = wh.maxPressure;
        bool settled = false;
        // Halves the bracket until the force is within 0.00001 of the target, in at most 100
        // trials. From 70 and 80 it tries 80, then 75, then 72.5 or 77.5.
        for (int n = 0; n <= 99 && !settled; ++n) {
            const double f = force(p);
            if (f == 0) {
                wh.applicationPressure = wh.maxPressure;
                settled = true;
            } else if (std::abs(f - *target) < 0.00001) {
                // The adjustment takes the pressure below the lock point. At 75 with an adjustment
                // of 5, the absolute form gives 75 - 5 = 70 and the percentage form 0.95 * 75 =
                // 71.25. An absolute adjustment that would leave nothing gives the maximum
                // instead.
                if (c.absAdjustAbsolute)
                    wh.applicationPressure = p > adjust ? p - adjust : wh.maxPressure;
                else
                    wh.applicationPressure = p > 0 ? (100 - adjust) / 100 * p : wh.maxPressure;
                settled = true;
            } else {
                (f > *target ? hi : lo) = p;
                p = hi - (hi - lo) / 2;
            }
        }
        if (!settled && wh.applicationPressure < 0) wh.applicationPressure = wh.maxPressure;
    }
    // Within every group of linked axles the sensored wheels' values reach the other
    // wheels of their side; a side without a sensor in the group stays as it is.
    const int axles = c.wheelCount / 2;
    // sensorLink[a] ties axle a to axle a + 1, so links 2 and 3 make one group of axles 2 to 4.
    // The search starts at axle 2, so the first axle is not part of a group.
    for (int a = 2; a <= axles - 1; ++a) {
        if (c.sensorLink[std::size_t(a)] < 1) continue;
        int b = a;
        while (b <= axles - 1 && c.sensorLink[std::size_t(b)] >= 1) ++b;
        double left = 0, right = 0;
        for (int k = a; k <= b; ++k) {
            // With several sensors on one side, the rearmost one in the group wins.
            if (c.wheel(2 * k - 1).sensorOn >= 1) left = c.wheel(2 * k - 1).applicationPressure;
            if (c.wheel(2 * k).sensorOn >= 1) right = c.wheel(2 * k).applicationPressure;
        }
        for (int k = a; k <= b; ++k) {
            double& l = c.wheel(2 * k - 1).applicationPressure;
            double& r = c.wheel(2 * k).applicationPressure;
            // A wheel at 0 keeps it, so a wheel without air is not given pressure by its group.
            if (left > 0 && l > 0) l = left;
            if (right > 0 && r > 0) r = right;
        }
        // Axle b has no link to the next one, so the loop can go on behind it.
        a = b;
    }
}

// ---- Brake status ----------------------------------------------------------------------

int LastGridPage(int axleCount) {
    // Pages count from 0 and hold six axles each: 6 axles end on page 0, 7 on page 1 and 24 on
    // page 3. RowsPerPage has to match this split.
    if (axleCount < 7) return 0;
    if (axleCount < 13) return 1;
    if (axleCount < 19) return 2;
    return 3;
}

QString PageCaption(int page, int lastPage) {
    return QStringLiteral("Page ") + NumberText(page + 1) + QStringLiteral(" of ") + NumberText(lastPage + 1);
}

// Clears a link whose axle has ABS on both wheels and whose two axles both carry a sensor on the
// same side, since one side of a group takes its pressure from one sensor. For n = 2 it compares
// wheels 3 with 5 and 4 with 6. Returns how many links it cleared.
int ValidateSensorLinks(AirBrakeCase& c) {
    int cleared = 0;
    for (int n = 2; n <= c.wheelCount / 2 - 1; ++n) {
        if (c.sensorLink[std::size_t(n)] <= 0) continue;
        const auto sensor = [&](int w) { return c.wheel(w).sensorOn > 0; };
        const bool abs = c.wheel(2 * n - 1).absOn > 0 && c.wheel(2 * n).absOn > 0;
        const bool sameSide = (sensor(2 * n) && sensor(2 * n + 2)) || (sensor(2 * n - 1) && sensor(2 * n + 1));
        if (abs && sameSide) {
            c.sensorLink[std::size_t(n)] = 0;
            ++cleared;
        }
    }
    return cleared;
}

namespace {

double CutShown(double display, int places) { return CutDecimals(display, places); }

// Rounds down after the change of unit, so the cell shows whole units of the weight setting.
QString ForceText(double lb, const Settings& s) { return NumberText(std::floor(FmtWeight(lb, s).display)); }

}  // namespace

EffectiveFrictions ComputeEffectiveFrictions(AirBrakeCase& c) {
    EffectiveFrictions st;
    const double td = c.tireDifferential.or0();
    const double test = c.gradeTest.or0();
    // A friction or tire differential so large that the product overflows is no usable
    // friction: it counts as none, rather than an infinite one the ABS search and the
    // lock forces would run on.
    const auto usable = [](double m) {
        return std::isfinite(m) && std::isfinite(GradeDragFactor(m, 0, 100)) ? m : 0.0;
    };
    // The entered friction was measured on the test grade. It is first brought to level ground and
    // scaled by the tire differential, and the actual grade is applied to that.
    const double mL = usable(LevelFactorFromGrade(c.runFrictionLeft, test) * td);
    const double mR = usable(LevelFactorFromGrade(c.runFrictionRight, test) * td);
    const auto effective = [&](double grade) {
        st.effectiveFrictionLeft = GradeDragFactor(mL, grade, 100);
        st.effectiveFrictionRight = GradeDragFactor(mR, grade, 100);
    };
    effective(c.gradeActual.or0());
    // A side counts as lost just when it had friction on level ground; a friction of 0 from the
    // start says nothing about the grade.
    const bool leftLost = mL > 0 && st.effectiveFrictionLeft <= 0;
    const bool bothLost = mR > 0 && st.effectiveFrictionLeft <= 0 && st.effectiveFrictionRight <= 0;
    if (leftLost || bothLost) {
        // The grade is refused: both sides are formed again on level ground.
        st.message = QString::fromLatin1(SteepGradeMessage);
        st.gradeReset = true;
        // The refusal is written into the case as well, so later computations see level ground too
        // and not the grade that was typed.
        c.gradeActual = 0.0;
        effective(0);
    }
    return st;
}

BrakeStatus RefreshBrakeStatus(AirBrakeCase& c, const pushrod::ChartTable& chart, const Settings& s) {
    BrakeStatus st;
    if (c.timeStep == 0) c.timeStep = 0.01;
    // The order is fixed: the ABS search needs the effective frictions, and the rows below read
    // the application pressures that search leaves behind.
    const EffectiveFrictions e = ComputeEffectiveFrictions(c);
    st.effectiveFrictionLeft = e.effectiveFrictionLeft;
    st.effectiveFrictionRight = e.effectiveFrictionRight;
    st.gradeReset = e.gradeReset;
    st.message = e.message;
    AdjustAbsPressures(c, chart, st.effectiveFrictionLeft, st.effectiveFrictionRight);
    if (c.terminationMode != 2 && c.terminationMode != 3) c.terminationMode = 1;

    st.lastGridPage = LastGridPage(c.axleCount);
    // An axle count lowered since the last call can leave the page beyond the end, so it is cut
    // before wheel numbers are formed from it.
    c.gridPage = std::clamp(c.gridPage, 0, st.lastGridPage);
    st.gridRows = c.gridPage == st.lastGridPage ? std::clamp(c.wheelCount - c.gridPage * RowsPerPage, 0, RowsPerPage)
                                                : RowsPerPage;
    st.pageCaption = PageCaption(c.gridPage, st.lastGridPage);
    const double air = c.airPressure.or0();
    for (int r = 1; r <= RowsPerPage; ++r) {
        GridRow& row = st.rows[std::size_t(r)];
        const int w = c.gridPage * RowsPerPage + r;
        row.wheel = w;
        row.inUse = r <= st.gridRows && w >= 1 && w <= c.wheelCount;
        if (!row.inUse) continue;
        Wheel& wh = c.wheel(w);
        const bool typed = !wh.type.isEmpty();
        // A type the chart lacks is marked but does not stop the row; the remaining cells are
        // still worked out.
        if (typed && !pushrod::HoldsType(chart, Utf8(wh.type))) {
            row.typeWithoutChart = true;
            row.typeTip = c.pushrodChartNew ? QString::fromLatin1(NoChartTip)
                                            : QStringLiteral("Chamber size not available in Old");
        }
        const bool complete = typed && wh.applicationPressure > 0 && wh.strokeCold > 0 && wh.slackLength > 0 &&
                              wh.liningFriction > 0 && wh.drumRadius > 0 && wh.rollingRadius > 0 &&
                              wh.verticalLoad > 0 && !wh.lockWheel;
        if (complete) {
            row.data = DataState::Complete;
        } else if (wh.applicationPressure > 0) {
            row.data = DataState::Incomplete;
            // A locked wheel is not complete even with every value entered, so it comes through
            // here to get its own text.
            if (wh.lockWheel)
                row.dataText = QStringLiteral("Lock");
            else if (CutShown(FmtPressure(wh.applicationPressure, s).display, 2) < 1)
                row.dataText = QStringLiteral("Inc");
        } else {
            row.data = DataState::NoAir;
        }
        if (wh.absOn >= 1)
            row.typeColour = wh.airDiscShaft >= 1 ? TypeColour::Red : TypeColour::Blue;
        else
            row.typeColour = wh.airDiscShaft >= 1 ? TypeColour::Cyan : TypeColour::Black;

        // INOP stands for a wheel without application pressure, and Data for one that has pressure
        // but lacks some other entry.
        const ForceCell missing = wh.applicationPressure <= 0 ? ForceCell::Inop : ForceCell::Data;
        const auto missingText = [](ForceCell f) {
            return f == ForceCell::Inop ? QStringLiteral("INOP") : QStringLiteral("Data");
        };
        if (typed && wh.applicationPressure > 0 && wh.strokeCold > 0 && air > 0) {
            const StrokeIncrease inc = StrokeAtTemperature(c, w);
            wh.thermalStrokeIncrease = inc.increase;
            if (c.coldStrokeDisplay || wh.airDiscShaft >= 1 || wh.absOn >= 1) {
                wh.lookupStroke = wh.strokeCold;
                row.pForceTip = QStringLiteral("Computed Pushrod Force (Cold Stroke)");
            } else {
                // The hot stroke adds a fixed 0.05 and the thermal increase: a cold stroke of 2
                // with an increase of 0.18 is looked up at 2.23.
                wh.lookupStroke = wh.strokeCold + 0.05 + wh.thermalStrokeIncrease;
                row.pForceTip = QStringLiteral("Computed Pushrod Force (Dynamic Stroke @ Start Temperature)");
            }
            row.pushrodForce = WheelPushrodForce(c, chart, w, wh.applicationPressure, wh.lookupStroke);
            row.pForce = ForceCell::Value;
            row.pForceText = ForceText(row.pushrodForce, s);
        } else {
            row.pForce = missing;
            row.pForceText = missingText(missing);
        }
        // Comes after the force is worked out and replaces just its state and text. pushrodForce
        // and the wheel's lookup stroke keep the values set above.
        if (c.runFrictionLeft <= 0) {
            row.pForce = ForceCell::NotAvailable;
            row.pForceText = QStringLiteral("N/A");
        }
        // Slack length and drum radius are not tested here. If one of them is 0, LockForce returns
        // nothing and the cell reads Data.
        if (typed && (c.runFrictionLeft > 0 || !c.matrixOff) && wh.applicationPressure > 0 && wh.strokeCold > 0 &&
            wh.verticalLoad > 0 && wh.liningFriction > 0 && air > 0) {
            const double mu = Odd(w) ? st.effectiveFrictionLeft : st.effectiveFrictionRight;
            if (const std::optional<double> f = LockForce(wh, mu)) {
                row.lock = ForceCell::Value;
                row.lockForce = *f;
                row.lockText = ForceText(*f, s);
            } else {
                row.lock = ForceCell::Data;  // a divisor of 0: never another wheel's number
                row.lockText = QStringLiteral("Data");
            }
        } else {
            row.lock = missing;
            row.lockText = missingText(missing);
        }
    }
    return st;
}

// ---- Grid cells ------------------------------------------------------------------------

QString GridCellText(const AirBrakeCase& c, int w, int block, const Settings& s, const QString& previous) {
    if (w < 1 || w > c.wheelCount) return {};
    const Wheel& wh = c.wheel(w);
    if (block == TypeBlock) return wh.type;
    const GridColumnRow column = GridColumnOf(block);
    if (!column.field) return {};
    const double value = wh.*column.field;
    switch (block) {
        case MaxPBlock:
            return GridNumberText(block, value, s);
        // A rolling radius or load of 0 is one never entered (typing 0 stores nothing,
        // and the case file keeps it as not entered): its cell is empty.
        case RollingBlock:
        case LoadBlock:
            return value > 0 ? GridNumberText(block, value, s) : QString();
        default:
            // A negative value leaves an empty cell empty, but in a cell that already had text it
            // is shown as a number.
            return value < 0 && previous.isEmpty() ? QString() : GridNumberText(block, value, s);
    }
}

QString GridNumberText(int block, double value, const Settings& s) {
    const double shown = ShownInUnit(GridColumnOf(block).unit, value, s);
    if (block == MaxPBlock) return NumberText(shown).trimmed();
    return TrimmedNumberText(shown, block == LiftBlock ? NumberFormat::From(s) : NumberFormat{2});
}

// Stores what was typed into one grid cell. Nothing is converted here, so `typed` and `before`
// must already be in the unit the field is kept in.
void KeepGridEntry(AirBrakeCase& c, int w, int block, std::optional<double> typed, bool noNumber, double before,
                   bool wasEmpty) {
    if (w < 1 || w > c.wheelCount) return;
    const GridColumnRow column = GridColumnOf(block);
    if (!column.field) return;
    double& field = c.wheel(w).*column.field;
    const double v = typed && std::isfinite(*typed) ? *typed : 0;
    switch (block) {
        case LiftBlock:
            // A cleared lift is stored as 0, and LockForce then gives no result for a shaft-type
            // disc brake.
            field = v;
            break;
        case RollingBlock:
        case LoadBlock:
            // Clearing the cell makes the value not entered, while a typed 0 or negative number
            // brings back the old one.
            field = noNumber ? 0 : v > 0 ? v : before;
            break;
        default:
            // Passing through an empty cell without typing must not turn its stored value into 0.
            // A cell that had text takes whatever was typed.
            field = v <= 0 && wasEmpty ? before : v;
            break;
    }
}

// The one place that ties a column to its wheel field and unit, shared by showing and storing. The
// type column holds text and gets no field, so callers test for null before they use it.
GridColumnRow GridColumnOf(int block) {
    switch (block) {
        case MaxPBlock:
            return {&Wheel::maxPressure, InputUnit::None};  // psi as the cell shows it, in every setting
        case LiftBlock:
            return {&Wheel::discLift, InputUnit::Inches};
        case PsiBlock:
            return {&Wheel::applicationPressure, InputUnit::Pressure};
        case SlackBlock:
            return {&Wheel::slackLength, InputUnit::Inches};
        case LiningBlock:
            return {&Wheel::liningFriction, InputUnit::None};
        case StrokeBlock:
            return {&Wheel::strokeCold, InputUnit::Inches};
        case RadiusBlock:
            return {&Wheel::drumRadius, InputUnit::Inches};
        case RollingBlock:
            return {&Wheel::rollingRadius, InputUnit::Inches};
        case LoadBlock:
            return {&Wheel::verticalLoad, InputUnit::Weight};
        default:
            return {};
    }
}

void SetAirDiscShaft(AirBrakeCase& c, int w, bool on) {
    if (w < 1 || w > c.wheelCount) return;
    Wheel& wh = c.wheel(w);
    if (on) {
        // Shaft and lever exclude each other, so switching one on clears the other, while
        // switching one off leaves the other alone.
        wh.airDiscLever = 0;
        wh.airDiscShaft = 1;
        // LockForce gives no result for this brake with a lift of 0, so a starting value is filled
        // in. A lift already entered is kept.
        if (wh.discLift == 0) wh.discLift = 2.125;
    } else {
        wh.airDiscShaft = 0;
    }
}

void SetAirDiscLever(AirBrakeCase& c, int w, bool on) {
    if (w < 1 || w > c.wheelCount) return;
    Wheel& wh = c.wheel(w);
    if (on) {
        wh.airDiscShaft = 0;
        wh.airDiscLever = 1;
        // LockForce divides by the drum radius, so a missing one gets a starting value.
        if (wh.drumRadius == 0) wh.drumRadius = 7.0;
    } else {
        wh.airDiscLever = 0;
    }
}

void ClearWheelOverrides(AirBrakeCase& c) {
    for (int w = 1; w <= c.wheelCount; ++w) {
        Wheel& wh = c.wheel(w);
        wh.wheelOverride = 0;
        wh.wheelOverridePressure = 0;
        wh.springBrakeActive = false;
        wh.matrixLockActive = false;
    }
    c.gridPage = 0;
}

// Copies one entry to all wheels in use. Text that is not a number changes no wheel except through
// button 1, which takes it as the chamber type. The overrides are cleared in either case.
void PopulateAllWheels(AirBrakeCase& c, int button, const QString& sourceText, const Settings& s) {
    const bool empty = sourceText.trimmed().isEmpty();
    const TypedNumber typed = ReadTypedNumber(sourceText);
    const double v = typed.value;
    if (std::isfinite(v) && (button == 1 || typed.kind != TypedNumber::Kind::NotNumber)) {
        // The converters change their argument in place, so each call works on a fresh copy;
        // converting v itself would apply the unit again for every further wheel.
        const auto converted = [&](void (*in)(double&, const Settings&)) {
            double kept = v;
            in(kept, s);
            return kept;
        };
        for (int w = 1; w <= c.wheelCount; ++w) {
            Wheel& wh = c.wheel(w);
            switch (button) {
                case 1:
                    wh.type = sourceText;
                    break;
                case 2:
                    wh.applicationPressure = empty ? 0 : converted(InPressure);
                    break;
                case 3:
                    // Not converted, as GridColumnOf gives the maximum pressure no unit either.
                    wh.maxPressure = empty ? 0 : v;
                    break;
                case 4:
                    // An empty source leaves lengths, radii and loads alone, while the two
                    // pressures above are set to 0.
                    if (!empty) wh.slackLength = converted(InLengthIn);
                    break;
                case 5:
                    wh.liningFriction = v;
                    break;
                case 6:
                    if (!empty) wh.strokeCold = converted(InLengthIn);
                    break;
                case 7:
                    if (!empty) wh.drumRadius = converted(InLengthIn);
                    break;
                case 8:
                    if (!empty) wh.rollingRadius = converted(InLengthIn);
                    break;
                case 9:
                    if (!empty) wh.verticalLoad = converted(InWeight);
                    break;
                default:
                    break;
            }
        }
    }
    ClearWheelOverrides(c);
}

// ---- Matrix ----------------------------------------------------------------------------

MatrixMarks& MarksOf(AirBrakeCase& c, int column) {
    switch (column) {
        case SensorColumn:
            return c.sensorOff;
        case LockColumn:
            return c.lockMark;
        case SpringColumn:
            return c.springBrake;
        // PsiColumn ends up here, and so does a column number that is not known.
        default:
            return c.brakeOff;
    }
}

// The other version just picks a member and writes nothing, so the cast changes no case. It has to
// stay that way.
const MatrixMarks& MarksOf(const AirBrakeCase& c, int column) { return MarksOf(const_cast<AirBrakeCase&>(c), column); }

std::array<MatrixBox, MaxWheels + 1> MatrixBoxes(const AirBrakeCase& c, int column, int row,
                                                 const std::array<QString, MatrixRows + 1>& distanceCaptions,
                                                 const Settings& s) {
    std::array<MatrixBox, MaxWheels + 1> boxes{};
    const int wheels = std::min(c.wheelCount, MaxWheels);
    for (int w = 1; w <= wheels; ++w) {
        const Wheel& wh = c.wheel(w);
        // First pass: a box is barred when the wheel's own settings leave the column nothing to
        // do. The second pass may replace its colour and tooltip, but no step enables it again.
        bool allowed = true;
        switch (column) {
            case PsiColumn:
                allowed = wh.applicationPressure != 0;
                break;
            case SensorColumn:
                allowed = wh.sensorOn >= 1;
                break;
            case LockColumn:
                allowed = !wh.lockWheel;
                break;
            case SpringColumn:
                allowed = wh.wheelOverride < 1;
                break;
            default:
                break;
        }
        if (!allowed) {
            boxes[std::size_t(w)].enabled = false;
            boxes[std::size_t(w)].colour = MatrixBoxColour::NotAllowed;
            boxes[std::size_t(w)].tooltip = QStringLiteral("Entered from Main Interface - Not in Matrix");
        }
    }
    const MatrixMarks& marks = MarksOf(c, column);
    const QString unit = LblLengthFt(s);
    for (int i = 1; i <= std::clamp(c.matrixRowCount, 0, MatrixRows); ++i) {
        const QString at = distanceCaptions[std::size_t(i)] + QStringLiteral("  ") + unit;
        for (int w = 1; w <= wheels; ++w) {
            if (marks[std::size_t(i)][std::size_t(w)] < 1) continue;
            MatrixBox& b = boxes[std::size_t(w)];
            // A wheel can be marked in one row per column. If wheel 3 is marked in row 1 and row 2
            // is on show, its box is disabled and the tooltip names Interrupt 1.
            if (i != row) b.enabled = false;
            // The spring column shows pressure and distance for the row on show as well, not just
            // for other rows.
            if (column == SpringColumn) {
                b.colour = MatrixBoxColour::OtherRow;
                b.tooltip = QStringLiteral("Interrupt") + NumberText(i) + QStringLiteral(": ") +
                            FmtPressure(c.springAir[std::size_t(i)][std::size_t(w)], s).text + QStringLiteral(" @ ") +
                            at;
            } else if (i != row) {
                b.colour = MatrixBoxColour::OtherRow;
                b.tooltip = QStringLiteral("Interrupt") + NumberText(i) + QStringLiteral(": ") + at;
            }
            if (i == row) b.ticked = true;
        }
    }
    return boxes;
}

bool SetMatrixMark(AirBrakeCase& c, int w, bool ticked) {
    if (c.matrixRow < 1 || c.matrixRow > MatrixRows || w < 1 || w > MaxWheels) return false;
    // A column without marks is accepted without storing anything; false is kept for a row or
    // wheel out of range.
    if (c.matrixColumn < PsiColumn || c.matrixColumn > SpringColumn) return true;
    MarksOf(c, c.matrixColumn)[std::size_t(c.matrixRow)][std::size_t(w)] = ticked ? 1 : 0;
    // The wheel ticked last becomes the one whose spring pressure MatrixCellOf edits. Removing a
    // tick changes neither that choice nor the stored pressure.
    if (c.matrixColumn == SpringColumn && ticked) c.matrixWheel = w;
    return true;
}

void ClearMatrixEntries(AirBrakeCase& c, int selector) {
    // Selector 15 clears the row values but keeps distances, marks and spring pressures. Selector
    // 16 clears the marks alone. Any other value clears everything.
    if (selector != 15) {
        c.brakeOff = {};
        c.sensorOff = {};
        c.lockMark = {};
        c.springBrake = {};
    }
    if (selector != 16) {
        for (int r = 1; r <= MatrixRows; ++r) {
            MatrixRowValues& m = c.matrix[std::size_t(r)];
            if (selector != 15) m.distance = 0;
            m.frictionLeft = m.frictionRight = m.grade = m.airPressure = 0;
        }
    }
    if (selector != 15 && selector != 16) c.springAir = {};
}

// Finds the stored number behind an input index, with its unit. The pointer leads into `c` itself,
// so writing through it changes the case; an index without a cell gives a null pointer.
MatrixCellRow MatrixCellOf(AirBrakeCase& c, int index) {
    if (index == SpringAirInput) {
        if (c.matrixRow < 1 || c.matrixRow > MatrixRows || c.matrixWheel < 1 || c.matrixWheel > MaxWheels) return {};
        return {&c.springAir[std::size_t(c.matrixRow)][std::size_t(c.matrixWheel)], InputUnit::Pressure};
    }
    if (!IsMatrixCell(index)) return {};
    // The last two digits are the row and the rest is the column's base: MatrixGradeBase + 7 is
    // the grade of row 7. This needs bases that are multiples of 100.
    const int row = index % 100;
    MatrixRowValues& m = c.matrix[std::size_t(row)];
    switch (index - row) {
        case MatrixDistanceBase:
            return {&m.distance, InputUnit::Length};
        case MatrixLeftBase:
            return {&m.frictionLeft, InputUnit::Factor};
        case MatrixRightBase:
            return {&m.frictionRight, InputUnit::Factor};
        case MatrixGradeBase:
            return {&m.grade, InputUnit::None};
        case MatrixAirBase:
            return {&m.airPressure, InputUnit::Pressure};
        default:
            return {};
    }
}

// The first row decides alone: without a distance there, later rows do not make the matrix active.
bool MatrixActive(const AirBrakeCase& c) { return c.matrix[1].distance > 0; }

}  // namespace molvane::abk
