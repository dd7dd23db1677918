#include "momentum/core/energy_momentum.h"

#include <cmath>

#include "core/angles.h"

namespace molvane::momentum {

std::optional<EnergyMomentumResult> SolveEnergyMomentum(const EnergyMomentumInput& in) {
    if (!(in.eb1 > 0 && in.eb2 > 0)) return std::nullopt;
    // The closed form divides by each weight; a unit without weight has no balance.
    if (!(in.w1 > 0 && in.w2 > 0)) return std::nullopt;
    const double w1 = in.w1, w2 = in.w2;
    const double t3 = in.theta3 / DegPerRad(), t4 = in.theta4 / DegPerRad();
    const double px = w1 * in.v3 * std::cos(t3) + w2 * in.v4 * std::cos(t4);
    // Twice the kinetic energy after the impact plus both crush energies, over g.
    const double e = w1 * in.v3 * in.v3 + w2 * in.v4 * in.v4 + w1 * in.eb1 * in.eb1 + w2 * in.eb2 * in.eb2;

    EnergyMomentumResult r;
    if (in.alpha == 0 || in.alpha == 180 || in.alpha == 360) {
        const double s = std::sqrt(std::fabs(((w1 + w2) * e - px * px) * w1 * w2));
        if (in.alpha == 180) {
            // Both units travel the same way: W1 V1 + W2 V2 = Px.
            r.v2 = (w2 * px - s) / (w2 * w2 + w1 * w2);
            r.v1 = (px - w2 * r.v2) / w1;
        } else {
            // Towards each other: W1 V1 - W2 V2 = Px.
            r.v2 = (s - w2 * px) / (w2 * w2 + w1 * w2);
            r.v1 = (px + w2 * r.v2) / w1;
        }
        return r;
    }

    const double sa = std::sin(in.alpha / DegPerRad());
    const double sigma = sa > 0 ? 1.0 : sa < 0 ? -1.0 : 0.0;
    const double py = -(w1 * in.v3 * std::sin(t3) + w2 * in.v4 * std::sin(t4));
    const double k = (w1 * w2 * w2 + w1 * w1 * w2) * e - w1 * w2 * px * px - (w1 * w1 + w1 * w2) * py * py;
    const double root = std::sqrt(std::fabs(py * py * k));
    const double denominator = sigma * w2 * px * py - root;
    // Without lateral momentum there is no angle to find: sin(beta) would be 0 and
    // the speeds undefined.
    if (py == 0) return std::nullopt;
    // A denominator of 0 is the limit of the arc tangent: a right angle.
    double beta = denominator == 0 ? 90 : -std::atan(py * py * (w1 + w2) / denominator) * DegPerRad();
    if (beta < 0) beta += 180;
    if (sigma < 0) beta = 360 - beta;
    const double sb = std::sin(beta / DegPerRad());
    if (sb == 0) return std::nullopt;
    r.approachAngle2 = beta;
    r.v2 = py / (w2 * sb);
    r.v1 = (px + w2 * r.v2 * std::cos(beta / DegPerRad())) / w1;
    return r;
}

}  // namespace molvane::momentum
