#include "momentum/vector/vector_model.h"

#include <QtCore/QStringList>
#include <cmath>
#include <tuple>

#include "core/angles.h"
#include "core/input_rules.h"
#include "core/joined_words.h"
#include "core/number_format.h"
#include "core/shown_formats.h"
#include "momentum/core/momentum_solver.h"
#include "momentum/core/velocity_change.h"

namespace molvane::vec {

namespace {

// Vehicle 2's triangle (and, in the angle mode, vehicle 1's) by the law of sines.
// Weights that are not both above 0 give no delta-V of vehicle 2 and so no V2, V4.
momentum::DeltaVTriangleResult Triangles(double dv1, double pdof1, double a2, double a3, double a4, double w1,
                                         double w2, bool weightsGiven) {
    momentum::DeltaVTriangleInput in;
    in.deltaV = dv1;
    in.alongPdof = true;
    in.pdof = pdof1;
    in.a2 = a2;
    in.a3 = a3;
    in.a4 = a4;
    in.w1 = weightsGiven ? w1 : 0;
    in.w2 = weightsGiven ? w2 : 1;
    in.angleTest = momentum::TriangleAngleTest::NonZero;
    return momentum::DeltaVTriangle(in);
}

Quantity Opt(const std::optional<double>& v) { return v && std::isfinite(*v) ? Quantity(*v) : Quantity(); }

}  // namespace

double ResultantDeltaV(double dv1Lng, double pdof1, double slipAngle) {
    return std::fabs(dv1Lng / CosDeg(pdof1 + slipAngle));
}

Quantity LateralDeltaV(double dv1Lng, double pdof1, double slipAngle) {
    return FiniteOrBlank(ResultantDeltaV(dv1Lng, pdof1, slipAngle) * SinDeg(pdof1 + slipAngle));
}

Quantity PdofFromComponents(double dv1Lng, double dv1Lat, double slipAngle) {
    if (dv1Lng == 0 || dv1Lat == 0) return {};
    return FiniteOrBlank(std::atan(dv1Lat / std::fabs(dv1Lng)) * DegPerRad() - std::fabs(slipAngle));
}

Quantity VectorRestitution(double pdof1, double a2, double a3, double a4, double v1, double v2, double v3, double v4) {
    // The core measures approach angles as directions of travel (+180); vehicle 1
    // approaches along 0.
    const std::optional<double> e =
        momentum::RestitutionAlongForceLine(std::fabs(pdof1), 0 + 180, a2 + 180, a3, a4, v1, v2, v3, v4);
    return Opt(e);
}

QString RestitutionText(const Quantity& e, const Settings& s) {
    // The number text brings its own sign blank: three blanks stand before a number,
    // two before "N/A".
    QString number = QStringLiteral("N/A");
    if (e.given() && e.or0() >= 0 && e.or0() <= 1) {
        double v = e.or0();
        number = FmtPlain(v, s).text;
    }
    return QStringLiteral("eVelocity:  ") + number + QStringLiteral("  -  (e)");
}

namespace {

// A value that cannot be written plainly (not finite, or grown into exponent form from
// an angle next to a multiple of 180) is no case; any smaller size is one, however
// large. A speed below 0 is a result: the sine law gives one where the typed angles
// put a vehicle's travel against its side of the force, and it is shown with its sign.
bool Impossible(const Quantity& q) { return q.given() && !ShowsPlainly(q.or0()); }

VectorResult SolveTypedCase(const VectorCase& c);

}  // namespace

VectorResult SolveVectorMomentum(const VectorCase& c, const Settings&) {
    // A window with nothing typed has no case yet: no result, and nothing to say of it.
    if (rule::NothingTyped(c.inputs) && rule::NothingTyped({&c.speedV1, &c.speedV3, &c.adjustmentAngle})) {
        VectorResult none;
        none.mode = c.mode;
        none.nothingTyped = true;
        return none;
    }
    std::vector<FieldNote> notes;
    // A value too large to be written plainly (a weight of 1e308) is no case: the
    // triangles would divide it down into speeds of 0 that no collision has. The lateral
    // delta-V only gives PDOF1, which is solved with.
    for (int i = 0; i < MainInputs; ++i)
        if (i != DV1Lat && Impossible(c.input(i))) notes.push_back({&c.input(i), rule::GivesNoPossibleResult()});
    for (int w : {Weight1, Weight2})
        if (!Impossible(c.input(w))) rule::AboveZero(notes, c.input(w));
    if (c.mode == InputMode::SpeedV1) rule::NotBelowZero(notes, c.speedV1);
    if (c.mode == InputMode::SpeedV3) rule::NotBelowZero(notes, c.speedV3);
    VectorResult r = notes.empty() ? SolveTypedCase(c) : VectorResult{};
    notes.insert(notes.end(), r.notes.begin(), r.notes.end());
    if (r.solved()) {
        // Angles carry a sign, but one grown beyond any case (an angle of 1e308 typed)
        // is none either.
        bool beyond = false;
        for (double a : {r.a2, r.a4, r.a3.or0(), r.angleA.or0(), r.angleB.or0(), r.angleC.or0(), r.alpha2.or0()})
            beyond = beyond || !ShowsPlainly(a);
        for (const Quantity* q : {&r.dv1, &r.dv2, &r.v1, &r.v2, &r.v3, &r.v4}) beyond = beyond || Impossible(*q);
        if (beyond) r = VectorResult{};
    }
    r.mode = c.mode;
    r.notes = std::move(notes);
    if (r.solved() && c.mode == InputMode::Angles) {
        // The law of sines divides by A3 and by A2 - A4: a triangle without that angle
        // gives no speeds, and the angle typed says why.
        if (c.input(Angle3).given() && c.input(Angle3).or0() == 0)
            r.notes.push_back({&c.input(Angle3), NoAngle3Reason()});
        if (c.input(Angle2).given() && c.input(Angle4).given() && r.a2 == r.a4)
            r.notes.push_back({&c.input(Angle4), EqualAnglesReason()});
    }
    if (r.solved()) {
        // Which speeds the law of sines gave below 0: V1 and V3 in the angle mode (in the
        // speed modes they are sides of a triangle), V2 and V4 in every mode.
        QStringList below;
        const bool angles = c.mode == InputMode::Angles;
        for (const auto& [name, q, bySines] : {std::tuple{"V1", &r.v1, angles}, std::tuple{"V2", &r.v2, true},
                                               std::tuple{"V3", &r.v3, angles}, std::tuple{"V4", &r.v4, true}})
            if (bySines && q->given() && q->or0() < 0) below << QString::fromLatin1(name);
        if (!below.isEmpty()) {
            const QString said = SignedSpeedsMessage(JoinedInWords(below));
            r.message = r.message.isEmpty() ? said : r.message + QStringLiteral("; ") + said;
        }
    }
    return r;
}

namespace {

VectorResult SolveTypedCase(const VectorCase& c) {
    VectorResult r;
    r.mode = c.mode;
    r.dv1Lng = c.input(DV1Lng).or0();
    r.pdof1 = c.input(Pdof1).or0();
    r.slipAngle = c.input(SlipAngle).or0();
    const bool angles = c.mode == InputMode::Angles;
    // The adjustment angle turns vehicle 2's angles in the angle mode only; it stays in
    // force while the slip angle is on show, as the slip angle does the other way round.
    const double adjust = angles ? c.adjustmentAngle.or0() : 0;
    r.a1 = 0;
    r.a2 = c.input(Angle2).or0() + adjust;
    r.a4 = c.input(Angle4).or0() + adjust;
    const double a3Typed = c.input(Angle3).or0();
    // A weight of 0 is held as -1: no delta-V of vehicle 2 can be formed from it.
    r.w1 = c.input(Weight1).or0() == 0 ? -1 : c.input(Weight1).or0();
    r.w2 = c.input(Weight2).or0() == 0 ? -1 : c.input(Weight2).or0();
    const bool weightsGiven = r.w1 > 0 && r.w2 > 0;

    const double dv1 = ResultantDeltaV(r.dv1Lng, r.pdof1, r.slipAngle);
    if (!std::isfinite(dv1)) return r;
    const double alpha2 = 180 - (r.pdof1 + r.a2);
    const double angleA = r.a2 - r.a4;

    double a3 = a3Typed;
    Quantity v1, v3;
    std::optional<std::pair<double, double>> roots;
    if (c.mode == InputMode::SpeedV3 && c.speedV3.nonZero()) {
        // V3^2 = V1^2 + DV1^2 - 2 V1 DV1 cos PDOF1, solved for V1.
        const double givenV3 = c.speedV3.or0();
        double b = 0, cc = 0;
        if (std::fabs(r.pdof1) > 0) {
            b = 2 * dv1 * CosDeg(std::fabs(r.pdof1));
            cc = dv1 * dv1 - givenV3 * givenV3;
        }
        if (4 * cc > b * b) {
            VectorResult none;
            none.mode = c.mode;
            none.message = NoSolutionMessage;
            return none;
        }
        const double root = std::sqrt(b * b - 4 * cc);
        const double r1 = (b + root) / 2, r2 = (b - root) / 2;
        v3 = givenV3;
        if (r1 <= 0)
            v1 = FiniteOrBlank(r2);
        else if (r2 <= 0)
            v1 = FiniteOrBlank(r1);
        else
            roots = std::pair{r1, r2};
        if (v1.given() && v1.or0() < 0) {
            // Both roots below 0: no triangle has this V3.
            VectorResult none;
            none.mode = c.mode;
            none.notes.push_back({&c.speedV3, NoV1AboveZeroReason()});
            return none;
        }
    } else if (c.mode == InputMode::SpeedV1 && c.speedV1.nonZero()) {
        v1 = c.speedV1.or0();
        v3 = FiniteOrBlank(std::sqrt(v1.or0() * v1.or0() + dv1 * dv1 - 2 * v1.or0() * dv1 * CosDeg(r.pdof1)));
    } else if (c.mode == InputMode::SpeedV3) {
        v3 = c.speedV3;  // 0 or blank: no V1
    } else if (c.mode == InputMode::SpeedV1) {
        v1 = c.speedV1;
    }

    const momentum::DeltaVTriangleResult t = Triangles(dv1, r.pdof1, r.a2, a3, r.a4, r.w1, r.w2, weightsGiven);
    r.status = SolveStatus::Solved;
    r.dv1 = dv1;
    r.dv1Lat = FiniteOrBlank(SinDeg(r.pdof1 + r.slipAngle) * dv1);
    if (weightsGiven) r.dv2 = FiniteOrBlank(t.dv2);
    r.alpha2 = alpha2;
    r.pdof2 = -alpha2;
    r.angleA = angleA;
    r.angleB = 180 - (alpha2 + angleA);
    if (weightsGiven) {
        r.v2 = Opt(t.speed2);
        r.v4 = Opt(t.speed4);
        r.dv2Lng = FiniteOrBlank(t.dv2 * CosDeg(-alpha2));
        r.dv2Lat = FiniteOrBlank(std::sqrt(std::fmax(0.0, t.dv2 * t.dv2 - r.dv2Lng.or0() * r.dv2Lng.or0())));
    }

    if (angles) {
        r.a3 = a3;
        // Two angles each near the largest number add beyond it: no angle then.
        r.angleC = FiniteOrBlank(180 - (a3 + r.pdof1));
        r.v1 = Opt(t.speed1);
        r.v3 = Opt(t.speed3);
    } else {
        r.v1 = v1;
        r.v3 = v3;
        // Vehicle 1's triangle from its three sides: the angle between V1 and V3, and
        // the one between V3 and DV1. Without V1 neither can be formed.
        if (v1.given() && v3.given()) {
            const double s1 = v1.or0(), s3 = v3.or0();
            r.a3 = ArcCosDegrees((s3 * s3 + s1 * s1 - dv1 * dv1) / (2 * s3 * s1));
            r.angleC = ArcCosDegrees((s3 * s3 + dv1 * dv1 - s1 * s1) / (2 * s3 * dv1));
        }
        if (roots) {
            double first = roots->first, second = roots->second;
            r.roots = roots;
            r.message = QStringLiteral("Two solutions for V1: ") + TrimmedNumberText(first, NumberFormat{4}) +
                        QStringLiteral(" or ") + TrimmedNumberText(second, NumberFormat{4}) + QStringLiteral(" ft/s");
        }
    }

    if (r.v1.given() && r.v2.given() && r.v3.given() && r.v4.given() && r.a3.given())
        r.restitution =
            VectorRestitution(r.pdof1, r.a2, r.a3.or0(), r.a4, r.v1.or0(), r.v2.or0(), r.v3.or0(), r.v4.or0());
    return r;
}

}  // namespace

// ---- Trial solution -------------------------------------------------------------------------

double& TrialInputs::byRow(int row) {
    switch (row) {
        case A2Row:
            return a2;
        case A3Row:
            return a3;
        case A4Row:
            return a4;
        case Pdof1Row:
            return pdof1;
        case SlipRow:
            return slipAngle;
        case W1Row:
            return w1;
        case W2Row:
            return w2;
        default:
            return dv1Lng;
    }
}

double TrialInputs::byRow(int row) const { return const_cast<TrialInputs*>(this)->byRow(row); }

TrialInputs TrialInputsOf(const VectorResult& r) {
    TrialInputs t;
    t.dv1Lng = r.dv1Lng;
    t.a2 = r.a2;
    t.a3 = r.a3.or0();
    t.a4 = r.a4;
    t.pdof1 = std::fabs(r.pdof1);
    t.slipAngle = r.slipAngle;
    t.w1 = r.w1;
    t.w2 = r.w2;
    return t;
}

TrialResult SolveVectorTrial(const TrialInputs& in) {
    TrialResult r;
    const double pdof = std::fabs(in.pdof1);
    const double dv1 = std::fabs(in.dv1Lng / CosDeg(pdof + std::fabs(in.slipAngle)));
    // A weight that is not above 0 (a blank or 0 weight is held as -1) gives no
    // delta-V of vehicle 2: such a row is not solved.
    if (!(in.w1 > 0) || !(in.w2 > 0) || !std::isfinite(dv1)) return r;
    const momentum::DeltaVTriangleResult t = Triangles(dv1, pdof, in.a2, in.a3, in.a4, in.w1, in.w2, true);
    if (!t.solved()) return r;
    r.solved = true;
    r.dv1 = dv1;
    r.dv2 = t.dv2;
    r.alpha2 = 180 - (pdof + in.a2);
    r.v1 = Opt(t.speed1);
    r.v2 = Opt(t.speed2);
    r.v3 = Opt(t.speed3);
    r.v4 = Opt(t.speed4);
    // A row whose speeds outgrow any case is none.
    for (const Quantity* q : {&r.v1, &r.v2, &r.v3, &r.v4})
        if (Impossible(*q)) return TrialResult{};
    if (r.v1.given() && r.v2.given() && r.v3.given() && r.v4.given())
        r.restitution = VectorRestitution(pdof, in.a2, in.a3, in.a4, r.v1.or0(), r.v2.or0(), r.v3.or0(), r.v4.or0());
    return r;
}

}  // namespace molvane::vec
