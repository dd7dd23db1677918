/*
 * Works out the static margin, tyre stiffnesses and yaw inertia from plain numbers, keeping no
 * state. ComputeStiffness undoes StaticMargin: feeding its result back with the same axle
 * distances gives the margin asked for. Both return none where a divisor is 0 or a result is not
 * finite.
 */
#include "smac/editor/calculators.h"

#include <cmath>
#include <numbers>

#include "core/number_format.h"
#include "core/unit_factors.h"

namespace molvane::smac {

namespace {

constexpr double InchesPerSecondSquaredG = 32.2 * 12;

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

std::optional<double> StaticMargin(const std::array<double, 4>& s, double a, double b) {
    const double sum = s[0] + s[1] + s[2] + s[3];
    if (sum == 0 || a + b == 0) return std::nullopt;
    const double sm = (s[2] + s[3]) / sum - a / (a + b);
    if (!Finite(sm)) return std::nullopt;
    return sm;
}

std::optional<std::array<double, 4>> ComputeStiffness(double sm, double a, double b, double mass,
                                                      DeckUnitSystem units) {
    const double l = a + b;
    if (l == 0) return std::nullopt;
    // Distances from the neutral steer point to the axles: a 40, b 60 and sm 0.1 give 50 and 50,
    // so front and rear come out equal; sm 0.6 gives a rear distance of 0.
    const double xf = a + sm * l, xr = b - sm * l;
    if (xr == 0) return std::nullopt;
    double weight = mass;
    if (units == DeckUnitSystem::Original) weight = mass * InchesPerSecondSquaredG;
    if (units == DeckUnitSystem::Metric) weight = mass * unit::LbPerKg;
    // A front tyre carries half of the front axle's share b / l: 3000 lb with b 60 of 100 gives
    // 900 lb, and times -0.165 that is -148.5.
    const double load = weight / 2 * b / l;
    double perLoad = -0.165;
    if (units == DeckUnitSystem::Original) perLoad = -9.455;
    if (units == DeckUnitSystem::Metric) perLoad = -42 / (180 / std::numbers::pi);
    const double cf = perLoad * load, cr = xf / xr * cf;
    if (!Finite(cf) || !Finite(cr)) return std::nullopt;
    return std::array<double, 4>{cf, cf, cr, cr};
}

YawInertia ComputeYawInertia(double weight, double length, double width, double xf, DeckUnitSystem units) {
    YawInertia y;
    // `weight` is in pounds even for a metric deck, where it becomes kilograms; otherwise 3864 /
    // 386.4 gives a mass of 10.
    const double m = units == DeckUnitSystem::Metric ? weight / unit::LbPerKg : weight / InchesPerSecondSquaredG;
    y.massShown = m * 12;
    y.c2cg = length / 2 - xf;
    y.inertia = ((length * length - y.c2cg * y.c2cg) + width * width) * m / 12;
    // Millimetres squared to metres squared.
    if (units == DeckUnitSystem::Metric) y.inertia /= 1000000;
    return y;
}

YawInertia ShownYawInertia(const YawInertia& y) {
    YawInertia s = y;
    for (double* v : {&s.massShown, &s.c2cg, &s.inertia}) FormatDecimalsAt(*v, 1);
    return s;
}

}  // namespace molvane::smac
