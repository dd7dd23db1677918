#include "momentum/rotation/amo_model.h"

#include <cmath>
#include <vector>

#include "core/input_rules.h"
#include "core/units.h"

namespace molvane::amo {

namespace {

constexpr double GravityFps = 32.2;  // ft/s^2: weights in lb to masses in slugs

}  // namespace

AmoResult SolveAngularMomentum(const AmoCase& c, const Settings& s, bool cutInertia) {
    AmoResult r;
    const auto in = [&](int i) { return Input(c, i).or0(); };
    const double len = in(Length), c2cg = in(CenterToCg), width = in(Width), w1 = in(Weight1);
    const double wbase = in(Wheelbase), wa = in(WeightA), f = in(Friction), rang = in(RotationAngle);
    const double dcom = c.axle ? in(Dcom) : 0, marm = in(MomentArm), w2 = in(Weight2);
    const double a2 = in(ApproachAngle), a4 = in(DepartureAngle), v4 = in(SpeedV4);
    for (int i = 0; i < Inputs; ++i)
        if (!std::isfinite(in(i))) return r;
    // An empty form has nothing to say.
    bool typed = false;
    for (int i = 0; i < Inputs; ++i) typed = typed || Input(c, i).given();
    if (!typed) {
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    // Weights, loads, lengths and the inertia are sizes: at 0 or below (a centre-to-CG
    // or Dcom distance, a friction or a speed below 0) they have no meaning, and a case
    // with one would show results that look good.
    std::vector<int> aboveZero{Weight1, Wheelbase, WeightA, MomentArm, Weight2};
    std::vector<int> notBelowZero{Friction, SpeedV4};
    if (c.inertiaEntered) {
        aboveZero.push_back(Inertia);
    } else {
        aboveZero.insert(aboveZero.end(), {Length, Width});
        notBelowZero.push_back(CenterToCg);
    }
    if (c.axle) notBelowZero.push_back(Dcom);
    for (int i : aboveZero) rule::AboveZero(r.notes, Input(c, i));
    for (int i : notBelowZero) rule::NotBelowZero(r.notes, Input(c, i));
    if (!r.notes.empty()) return r;

    double inertia = 0;
    if (c.inertiaEntered) {
        inertia = in(Inertia);
    } else {
        r.lengthSquares = len * len - c2cg * c2cg;
        r.widthSquare = width * width;
        inertia = w1 / GravityFps * (r.lengthSquares + r.widthSquare) / 12;
    }
    const auto note = [&](int i, const char* reason) {
        r.notes.push_back({&Input(c, i), QString::fromLatin1(reason)});
        return r;
    };
    const int inertiaInput = c.inertiaEntered ? Inertia : Weight1;
    if (!c.inertiaEntered && inertia == 0) {
        // A computed inertia of 0 for want of its weight or of both its sizes: those are
        // missing, not 0.
        std::vector<int> missing;
        if (Input(c, Weight1).blank()) missing.push_back(Weight1);
        if (Input(c, Length).blank() && Input(c, Width).blank()) missing.insert(missing.end(), {Length, Width});
        for (int i : missing) note(i, "Missing");
        if (!missing.empty()) {
            r.status = SolveStatus::NotEnoughInputs;
            return r;
        }
    }
    if (cutInertia) {
        // The inertia in use is the one shown, cut to its one decimal in the unit on
        // show; an inertia that shows as 0 gives no rotation to work from.
        const double shown = FmtMomentOfInertia(inertia, s).value;
        if (shown == 0) return note(inertiaInput, "The inertia is 0");
        double kept = shown;
        InMomentOfInertia(kept, s);
        inertia = kept;
    }
    if (inertia == 0 || !std::isfinite(inertia)) return note(inertiaInput, "The inertia is 0");

    // The tyres' friction torque: about an axle the axle's weight acts over the
    // wheelbase; about the CG both axles resist, each over its distance.
    double torque = 0;
    if (c.axle) {
        torque = wbase * wa * f;
    } else {
        if (w1 == 0) return note(Weight1, "Must not be 0 about the CG");
        torque = 2 * wbase * f * ((w1 - wa) * wa / w1);
    }
    // The work of that torque over the rotation equals the rotational energy just after
    // the impact; about an axle the CG's offset adds W1/g Dcom^2 (parallel axes).
    const double theta = rang / DegPerRad;
    const double turning = c.axle ? inertia + w1 / GravityFps * dcom * dcom : inertia;
    if (turning == 0) return note(inertiaInput, "The inertia is 0");
    const double square = 2 * torque * theta / turning;
    if (!(square >= 0) || !std::isfinite(square))
        return note(RotationAngle, c.axle || wa <= w1 ? "The rotation works against the tire torque"
                                                      : "W(A) above the weight turns the torque against the rotation");
    const double omega = std::sqrt(square);
    // Angular momentum about the centre of rotation = V2's linear momentum change times
    // the moment arm.
    const double arm = marm * w2 / GravityFps;
    if (arm == 0) return note(marm == 0 ? MomentArm : Weight2, "Must not be 0");
    const double dv2 = turning * omega / arm;
    if (!std::isfinite(dv2) || !std::isfinite(torque)) return r;

    r.status = SolveStatus::Solved;
    for (int i = 0; i < Inputs; ++i) r.echo[size_t(i)] = Input(c, i);
    r.rotationRadians = theta;
    r.inertia = inertia;
    r.torque = torque;
    r.angularVelocity = omega;
    r.deltaV2 = dv2;
    // The larger root of DV2^2 = V2^2 + V4^2 - 2 V2 V4 cos(A2 - A4).
    const double alpha = a2 / DegPerRad - a4 / DegPerRad;
    const double across = v4 * std::sin(alpha);
    const double under = dv2 * dv2 - across * across;
    if (under >= 0) r.impactSpeed2 = FiniteOrBlank(v4 * std::cos(alpha) + std::sqrt(under));
    if (r.impactSpeed2.blank()) note(SpeedV4, "No impact speed meets the delta-V");
    return r;
}

}  // namespace molvane::amo
