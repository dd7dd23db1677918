#include "vehicles/outline/crush_profile.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/case_file.h"

namespace molvane {

namespace {

std::optional<double> IfFinite(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// The sums one pass over the segments gathers: the area and its first moments
// across the damage (Mx) and in depth (My).
struct ProfileSums {
    double area = 0, mx = 0, my = 0;
};

ProfileSums CentroidSums(const CrushProfileResult& p, CentroidMethod method) {
    ProfileSums s;
    for (int i = 1; i < p.pointCount; ++i) {
        const double x1 = p.x[std::size_t(i)], x2 = p.x[std::size_t(i + 1)];
        const double k1 = p.k[std::size_t(i)], k2 = p.k[std::size_t(i + 1)];
        const double w = x2 - x1;
        const double a = w * (k1 + k2) / 2;
        switch (method) {
            case CentroidMethod::Molvane:
            case CentroidMethod::Mitchell: {
                s.area += a;
                // The rectangle of depth K1 and the (signed) triangle up to K2.
                s.mx += w * k1 * (x1 + x2) / 2 + w * (k2 - k1) / 2 * (2 * w / 3 + x1);
                if (method == CentroidMethod::Molvane)
                    s.my += w * (k1 * k1 + k1 * k2 + k2 * k2) / 6;  // the exact polygon
                else
                    s.my += a * (k1 + k2) / 2 * 0.5;  // the area at half its mean depth
                break;
            }
            case CentroidMethod::Parkka: {
                s.area += a;
                // The centroid of the segment's outline, each side weighted by its length:
                // first side at half its depth, slant side at its middle, second side at
                // half its depth, undamaged edge at depth 0.
                const double slant = std::sqrt((k1 - k2) * (k1 - k2) + w * w);
                const double perimeter = k1 + slant + k2 + w;
                if (perimeter == 0) break;
                const double d = (k1 * k1 / 2 + slant * (k1 + k2) / 2 + k2 * k2 / 2) / perimeter;
                const double e = (slant * w / 2 + k2 * w + w * w / 2) / perimeter;
                s.my += d * a;
                s.mx += (x1 + e) * a;
                break;
            }
        }
    }
    return s;
}

}  // namespace

CrushMeasurements::CrushMeasurements() {
    depths.fill(BlankMarker);
    positions.fill(BlankMarker);
    segmentPercents.fill(100);
    zoneValues.fill(0);
    zonePercents.fill(100);
}

CentroidMethod CentroidMethodFromPoints(int points) {
    if (points == 12) return CentroidMethod::Parkka;
    if (points == 6) return CentroidMethod::Mitchell;
    return CentroidMethod::Molvane;
}

int CountCrushPoints(const CrushPointArray& depths, int offered) {
    int n = 0;
    for (int i = 1; i <= std::min(offered, CrushPointLimit); ++i)
        if (!IsBlankCrushValue(depths[std::size_t(i)])) n = i;
    return n;
}

double PdofEnergyMultiplier(double interceptAngle) {
    const double t = std::tan(interceptAngle * Pi() / 180);
    return t * t + 1;
}

CrushProfileResult ComputeCrushProfile(const CrushProfileInput& in) {
    CrushProfileResult p;
    const CrushMeasurements& c = in.crush;
    const int n = std::clamp(in.pointCount, 0, CrushPointLimit);
    p.pointCount = n;

    // Profile points: equally spaced over the damage width (always with two points),
    // or at their measured positions; blank positions and depths count 0.
    for (int i = 1; i <= n; ++i) {
        const auto u = std::size_t(i);
        double x = 0;
        if (i > 1 && (n < 3 || c.equidistant)) x = p.x[u - 1] + in.damageWidth / (n - 1);
        if (!c.equidistant && c.positions[u] >= 0) x = c.positions[u];
        p.x[u] = std::isfinite(x) && x > 0 ? x : 0;
        const double k = c.depths[u];
        p.k[u] = std::isfinite(k) && k > 0 ? k : 0;
    }

    const ProfileSums sums = CentroidSums(p, in.method);
    p.area = sums.area;
    for (int i = 1; i < n; ++i) {
        const auto u = std::size_t(i);
        const double k1 = p.k[u], k2 = p.k[u + 1];
        p.halfSquareIntegral += (p.x[u + 1] - p.x[u]) * (k1 * k1 + k1 * k2 + k2 * k2) / 6;
    }
    if (!in.codComputed) {
        p.codX = in.codX;
        p.codY = in.codY;
    } else if (sums.area != 0) {
        p.codY = IfFinite(sums.mx / sums.area);
        p.codX = IfFinite(sums.my / sums.area);
    }
    if (in.damageWidth != 0) p.averageDepth = IfFinite(sums.area / in.damageWidth);

    // Crush energy, inch-pounds: per segment w G + (A + B CodX) w (a + b) / 2, the B
    // term taking the centroid depth as the half depth.
    const double codX = p.codX.value_or(0);
    double energy = 0;
    for (int i = 1; i < n; ++i) {
        const auto u = std::size_t(i);
        const double w = p.x[u + 1] - p.x[u];
        const auto segment = [&](double a, double b) {
            return w * in.stiffnessG + (in.stiffnessA + in.stiffnessB * codX) * w * (a + b) / 2;
        };
        if (!c.zonesEnabled) {
            double share = c.segmentPercents[u] / 100;
            if (!(share > 0)) share = 1;
            energy += share * segment(p.k[u], p.k[u + 1]);
            continue;
        }
        // Non-linear zones: depths to the bottom of zones 1, 2 and 3 at both ends,
        // each zone's energy weighted by the factor of the segment's first point.
        const bool inches = c.zoneUnit == ZoneUnitInches;
        const auto bottom = [&](std::size_t j, int zone) {
            double sum = 0;
            for (int z = 1; z <= zone; ++z) {
                const int jj = int(j);
                sum += inches ? c.zoneValues[std::size_t(ZoneInchCell(jj, z))]
                              : c.zoneValues[std::size_t(ZonePercentCell(jj, z))] / 100;
            }
            return inches ? sum : sum * p.k[j];
        };
        const auto factor = [&](int zone) {
            const int cell = inches ? ZoneInchCell(i, zone) : ZonePercentCell(i, zone);
            return c.zonePercents[std::size_t(cell)] / 100;
        };
        const double e1 = segment(bottom(u, 1), bottom(u + 1, 1));
        const double e2 = segment(bottom(u, 2), bottom(u + 1, 2));
        const double e3 = segment(bottom(u, 3), bottom(u + 1, 3));
        energy += factor(1) * e1 + factor(2) * (e2 - e1) + factor(3) * (e3 - e2);
    }
    p.multiplier = in.energyMultiplier == 0 ? PdofEnergyMultiplier(in.interceptAngle) : in.energyMultiplier;
    const double ftLbf = energy * p.multiplier / 12;
    p.energyFormed = std::isfinite(ftLbf);
    p.energyInchPounds = p.energyFormed ? energy : 0;
    p.energy = p.energyFormed ? ftLbf : 0;
    if (p.energyFormed && in.weight > 0 && p.energy >= 0)
        p.barrierSpeed = IfFinite(std::sqrt(2 * in.gravity * p.energy / in.weight));
    return p;
}

}  // namespace molvane
