/*
 * Turns typed box values or dragged diagram points into impact speeds, delta-V and PDOF for two
 * vehicles, and supplies the vector, DeltaV-mode and swap calculations around them. TakeValue
 * converts a box number into the stored units of DigitalMomentumData. ComputeMomentumResults then
 * copies those values out, solves the speeds and passes the solution to the velocity-change step.
 * RefusalOf judges the finished results, so it has to run after them. The functions keep no state
 * of their own: what carries over between calls lives in the caller's DigitalMomentumData.
 */
#include "momentum/digital/dlm_model.h"

#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "momentum/core/momentum_results.h"
#include "momentum/core/momentum_solver.h"

namespace molvane::dlm {

namespace {

// An angle as plain decimal text ("270", "63.4349488229220").
QString DlmPlainAngleText(double v) { return NumberText(v + 0.0).trimmed(); }

// Into 0..360 once when negative, as the swap turns its angles.
double DlmUpFromNegative(double a) { return a < 0 ? a + 360 : a; }

// The point fields of each position box, by box number (vertical/horizontal).
double* DlmPositionField(DigitalMomentumData& d, int index) {
    // Null marks a number that is no position box, and TakeValue relies on it to turn away indexes
    // it has no case for.
    switch (index) {
        case box::V1X:
            return &d.V1PointX;
        case box::V1Y:
            return &d.V1PointY;
        case box::V2X:
            return &d.V2PointX;
        case box::V2Y:
            return &d.V2PointY;
        case box::C1X:
            return &d.C1PointX;
        case box::C1Y:
            return &d.C1PointY;
        case box::C2X:
            return &d.C2PointX;
        case box::C2Y:
            return &d.C2PointY;
        case box::V3X:
            return &d.V3PointX;
        case box::V3Y:
            return &d.V3PointY;
        case box::V4X:
            return &d.V4PointX;
        case box::V4Y:
            return &d.V4PointY;
        default:
            return nullptr;
    }
}

}  // namespace

// ---- Inputs ----------------------------------------------------------------------------------

BoxTexts DefaultBoxTexts() {
    // Value initialisation leaves every box not listed below as an empty text, element 0 included.
    BoxTexts t{};
    const std::pair<int, const char*> defaults[] = {
        {box::V1X, "10"}, {box::V1Y, "-40"}, {box::V2X, "-30"}, {box::V2Y, "10"},  {box::C1X, "10"},
        {box::C1Y, "0"},  {box::C2X, "0"},   {box::C2Y, "10"},  {box::V3X, "30"},  {box::V3Y, "10"},
        {box::V4X, "10"}, {box::V4Y, "50"},  {box::W1, "2000"}, {box::W2, "3000"},
    };
    for (const auto& [i, text] : defaults) t[i] = QString::fromLatin1(text);
    return t;
}

std::optional<QString> TakeValue(DigitalMomentumData& d, int index, double v, NumberFormat fmt) {
    if (!std::isfinite(v)) v = 0;
    switch (index) {
        case box::A1:
            d.AngleA1 = v;
            break;
        case box::A2:
            d.AngleA2 = v;
            break;
        case box::A3:
            d.AngleA3 = v;
            break;
        case box::A4:
            d.AngleA4 = v;
            break;
        case box::W1:
            // The unit is applied on entry, so displayUnit must already be the unit the number was
            // typed in; everything downstream reads lb and ft/s.
            d.VehicleWeight[1] = WeightFromDisplayUnit(v, d.displayUnit);
            break;
        case box::W2:
            d.VehicleWeight[2] = WeightFromDisplayUnit(v, d.displayUnit);
            break;
        case box::S3:
            d.SpeedV3 = SpeedFromDisplayUnit(v, d.displayUnit);
            break;
        case box::S4:
            d.SpeedV4 = SpeedFromDisplayUnit(v, d.displayUnit);
            break;
        default: {
            double* field = DlmPositionField(d, index);
            // The null test has to come first in effect: the field is written only once it is
            // known to exist and the mode takes positions. With a DiagramScale of 100, a typed 10
            // is stored as 1000, and showPositionBoxes divides by the same scale to show 10 again.
            if (!field || d.AnalyticalModeOn) return std::nullopt;
            *field = v * d.view.DiagramScale;
        }
    }
    // The echo is made from the number as typed, not from the converted field, so it reads in the
    // unit of the box; a value replaced by 0 above echoes as 0.
    return EchoText(v, fmt);
}

// ---- Coordinate mode -----------------------------------------------------------------------

double HeadingFromPoints(const DiagramPoint& start, const DiagramPoint& end) {
    // X is vertical and Y horizontal, so the run is taken from Y. The left test must precede the
    // below test, which works on its result: for a run of -10 and a rise of -10 the arc tangent is
    // 45, the first test makes it 135 and the second 225. For a run of 10 and a rise of -10 only
    // the second applies, turning -45 into 315.
    double a = 90;
    const double run = end.Y - start.Y, rise = end.X - start.X;
    if (run != 0) {
        const double t = std::atan(rise / run) * DegPerRad();
        if (std::isfinite(t)) a = t;
    }
    if (end.Y < start.Y) a = 180 - std::fabs(a);
    if (end.X < start.X) a = 360 - std::fabs(a);
    return a;
}

Headings CoordinateModeHeadings(const DigitalMomentumData& d) {
    return {HeadingFromPoints(d.V1(), d.C1()), HeadingFromPoints(d.V2(), d.C2()), HeadingFromPoints(d.C1(), d.V3()),
            HeadingFromPoints(d.C2(), d.V4())};
}

double DepartureSpeedFromPoints(const DiagramPoint& impact, const DiagramPoint& head) {
    return std::sqrt((head.Y - impact.Y) * (head.Y - impact.Y) + (head.X - impact.X) * (head.X - impact.X)) / 100;
}

// ---- Momentum solution and results --------------------------------------------------------

MomentumInputs InputsOf(const DigitalMomentumData& d) {
    return {d.AngleA1, d.AngleA2, d.AngleA3, d.AngleA4, d.SpeedV3, d.SpeedV4, d.VehicleWeight[1], d.VehicleWeight[2]};
}

// Measuring every angle from A1 leaves V1 without a component across its own direction, so the
// across equation holds V2 alone and must be solved first. With A1 = 0, A2 = 90, A3 = A4 = 45,
// equal weights and both departure speeds 30, V2 comes to about 42.4, and so does V1, because cos
// 90 removes V2 from the second equation.
MomentumSolution SolveImpactSpeeds(const MomentumInputs& in) {
    MomentumSolution s;
    s.DeltaA21 = in.AngleA2 - in.AngleA1;
    s.DeltaA31 = in.AngleA3 - in.AngleA1;
    s.DeltaA41 = in.AngleA4 - in.AngleA1;
    const double across = SinDeg(s.DeltaA21) * in.W2;
    if (across != 0) {
        s.ImpactSpeedV2 =
            FiniteOrNone((in.SpeedV3 * in.W1 * SinDeg(s.DeltaA31) + in.SpeedV4 * in.W2 * SinDeg(s.DeltaA41)) / across);
    }
    if (s.ImpactSpeedV2 && in.W1 != 0) {
        s.ImpactSpeedV1 =
            FiniteOrNone((in.SpeedV3 * in.W1 * CosDeg(s.DeltaA31) + in.SpeedV4 * in.W2 * CosDeg(s.DeltaA41) -
                          *s.ImpactSpeedV2 * in.W2 * CosDeg(s.DeltaA21)) /
                         in.W1);
    }
    return s;
}

VelocityChanges ComputeDeltaVAndPdof(const MomentumInputs& in, const MomentumSolution& solution) {
    VelocityChanges out;
    // Written as a negated comparison so that a weight that is not a number is turned away too.
    if (!(in.W1 > 0)) return out;
    if (solution.ImpactSpeedV1) {
        momentum::UnitImpulseInput u;
        u.v = *solution.ImpactSpeedV1;
        u.w = u.ws = in.W1;
        u.s = in.SpeedV3;
        u.headingChange = solution.DeltaA31 - 360;
        u.lateralAngle = u.forwardAngle = solution.DeltaA31;
        u.startPdof = 0;
        const momentum::UnitImpulse r = momentum::ComputeUnitImpulse(u);
        out.DeltaV1 = r.deltaV;
        out.MomentumChange1 = r.deltaM;
        out.PdofA1 = r.pdof;
    }
    if (!(in.W2 > 0)) return out;
    if (solution.ImpactSpeedV2) {
        // Vehicle 2 goes through the same routine as vehicle 1 with its angles taken between its
        // own approach and departure. For DeltaA21 = 90 and DeltaA41 = 45 the heading change is
        // -45, the lateral angle -135 and the forward angle 45.
        momentum::UnitImpulseInput u;
        u.v = *solution.ImpactSpeedV2;
        u.w = u.ws = in.W2;
        u.s = in.SpeedV4;
        u.headingChange = solution.DeltaA41 - solution.DeltaA21;
        u.lateralAngle = solution.DeltaA21 - 180 - solution.DeltaA41;
        u.forwardAngle = std::fabs(solution.DeltaA21 - solution.DeltaA41);
        u.startPdof = -180;
        const momentum::UnitImpulse r = momentum::ComputeUnitImpulse(u);
        out.DeltaV2 = r.deltaV;
        out.MomentumChange2 = r.deltaM;
        out.PdofA2 = r.pdof;
    }
    return out;
}

MomentumResults ComputeMomentumResults(const DigitalMomentumData& d, NumberFormat fmt) {
    MomentumResults r;
    MomentumInputs in = InputsOf(d);
    // Only the local copy gets the speeds from the points; redrawOnce stores them back from the
    // result. The headings are not derived here, so in coordinate mode the caller must first put
    // CoordinateModeHeadings into the data.
    if (!d.AnalyticalModeOn) {
        in.SpeedV3 = DepartureSpeedFromPoints(d.C1(), d.V3());
        in.SpeedV4 = DepartureSpeedFromPoints(d.C2(), d.V4());
    }
    r.SpeedV3 = in.SpeedV3;
    r.SpeedV4 = in.SpeedV4;
    r.solution = SolveImpactSpeeds(in);
    r.change = ComputeDeltaVAndPdof(in, r.solution);
    // Rounded last, so the speeds and delta-V are computed from full-precision values.
    FormatDecimals(r.change.PdofA1, fmt);
    FormatDecimals(r.change.PdofA2, fmt);
    return r;
}

// ---- Analytical-mode vectors ----------------------------------------------------------------

std::optional<DiagramPoint> VectorFreeEnd(const DiagramPoint& impact, double heading, std::optional<double> speed,
                                          bool approach) {
    if (!speed) return std::nullopt;
    // A negative solved speed flips the sign again, so an approach tail at -20 ft/s lies 2000
    // units ahead of the impact point instead of behind it.
    const double length = (approach ? -100 : 100) * *speed;
    const DiagramPoint end{impact.X + length * SinDeg(heading), impact.Y + length * CosDeg(heading)};
    if (!std::isfinite(end.X) || !std::isfinite(end.Y)) return std::nullopt;
    return end;
}

std::optional<PicturePoint> SecondFileTail(const PicturePoint& impactSecond, double heading,
                                           std::optional<double> speed) {
    if (!speed) return std::nullopt;
    // Here x is horizontal, so it takes the cosine, the reverse of VectorFreeEnd, and the speed is
    // used without the factor of 100.
    const PicturePoint tail{impactSecond.x - *speed * CosDeg(heading), impactSecond.y - *speed * SinDeg(heading)};
    if (!std::isfinite(tail.x) || !std::isfinite(tail.y)) return std::nullopt;
    return tail;
}

// ---- DeltaV mode ---------------------------------------------------------------------------

DeltaVModeResult DeltaVModeSpeeds(const DeltaVEntry& entry, double w1, double w2, double a2, double a3, double a4) {
    momentum::DeltaVTriangleInput in;
    in.w1 = w1;
    in.w2 = w2;
    in.a2 = a2;
    in.a3 = a3;
    in.a4 = a4;
    in.angleTest = momentum::TriangleAngleTest::Positive;
    const momentum::DeltaVTriangleResult t =
        momentum::DeltaVEntryTriangle({entry.longitudinal, entry.pdof1, entry.slip}, in);
    DeltaVModeResult out;
    // DV1 and DV2 are 0 in this case, so callers must look at solved before using them.
    if (!t.solved()) return out;
    out.solved = true;
    out.DV1 = t.dv1;
    out.DV2 = t.dv2;
    out.DeltaVSpeedV3 = t.speed3;
    out.DeltaVSpeedV4 = t.speed4;
    return out;
}

// ---- Vehicle swap --------------------------------------------------------------------------

SwapBoxes SwapVehicleBoxes(const SwapAngles& in) {
    // For A1 = 0, A2 = 90, A3 = 30, A4 = 60 the turn is 90 and the new angles are 0, 270, 330 and
    // 300.
    const double turn = in.A2 - in.A1;
    SwapBoxes out;
    out.A1 = DlmPlainAngleText(DlmUpFromNegative(in.A2 - turn));
    // Equal approach angles make this a negative zero, which the added 0.0 in DlmPlainAngleText
    // turns into a plain 0.
    out.A2 = DlmPlainAngleText(DlmUpFromNegative(-turn));
    // The departure angles change places, then turn with the diagram.
    out.A3 = DlmPlainAngleText(DlmUpFromNegative(in.A4 - turn));
    out.A4 = DlmPlainAngleText(DlmUpFromNegative(in.A3 - turn));
    return out;
}

DiagramPoint SwapImpactPoint(double pictureWidth, double pictureHeight, const DiagramView& view) {
    return view.FromPicture({pictureWidth / 2, pictureHeight / 2});
}

void SwapVehicleNames(DigitalMomentumData& d) {
    std::swap(d.SpnFile[1], d.SpnFile[2]);
    std::swap(d.ImportedVehicleName[1], d.ImportedVehicleName[2]);
}

ResultRefusal RefusalOf(const DigitalMomentumData& d, const MomentumResults& r) {
    // The weights are tested before the results, since a zero weight also leaves impact speeds
    // absent and the user should be pointed to the weight box.
    if (!(d.VehicleWeight[1] > 0)) return ResultRefusal::Weight1;
    if (!(d.VehicleWeight[2] > 0)) return ResultRefusal::Weight2;
    // An absent value passes, because parallel approaches leave the speeds unformed without any
    // input being out of range.
    const auto within = [](std::optional<double> v) { return !v || WithinAnyCase(*v); };
    // The departure speeds come from the results, not the data, which in coordinate mode still
    // holds those of the previous redraw at this point.
    for (std::optional<double> v :
         {std::optional<double>(d.VehicleWeight[1]), std::optional<double>(d.VehicleWeight[2]),
          std::optional<double>(r.SpeedV3), std::optional<double>(r.SpeedV4), r.solution.ImpactSpeedV1,
          r.solution.ImpactSpeedV2, r.change.DeltaV1, r.change.DeltaV2})
        if (!within(v)) return ResultRefusal::BeyondAnyCase;
    // A quotient that overflowed is absent although its divisor is not 0.
    if (!r.solution.ImpactSpeedV2 && SinDeg(r.solution.DeltaA21) != 0) return ResultRefusal::BeyondAnyCase;
    // A delta-V of -1e-12 counts as rounding around 0 and passes, while -0.5 is refused.
    constexpr double roundingBelowZero = -1e-9;
    for (std::optional<double> v : {r.change.DeltaV1, r.change.DeltaV2})
        if (v && *v < roundingBelowZero) return ResultRefusal::BeyondAnyCase;
    // Only typed speeds can fail these two tests; those formed from points are square roots and
    // cannot be negative.
    if (r.SpeedV3 < 0) return ResultRefusal::Speed3BelowZero;
    if (r.SpeedV4 < 0) return ResultRefusal::Speed4BelowZero;
    return ResultRefusal::None;
}

}  // namespace molvane::dlm
