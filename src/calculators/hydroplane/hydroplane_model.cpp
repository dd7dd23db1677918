#include "calculators/hydroplane/hydroplane_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::h2o {

namespace {

constexpr double MphToFps = 22.0 / 15.0;

QString N(double v, const Settings& s) { return TrimmedNumberText(v, s); }

double Cut(double v, const Settings& s) {
    FormatDecimals(v, s);
    return v;
}

// The line that gives a speed in the other unit: from f/s to the secondary unit when
// f/s is the primary one, else from the primary unit to f/s. The speed is the one
// the line above shows, cut to the decimals.
QString UnitLine(double v, const Settings& s) {
    const double cut = Cut(v, s);
    if (s.on(opt::SpeedFps)) return N(cut, s) + "  f/s =" + FmtSpeedSecondary(cut, s).text;
    return FmtSpeedPrimary(cut, s).text + " = " + N(cut, s) + "  f/s";
}

// A speed the formula gives: finite and not below 0 (a linear formula turns below 0
// for a large aspect ratio: that formula has no speed there).
std::optional<double> Finite(double v) { return std::isfinite(v) && v >= 0 ? std::optional<double>(v) : std::nullopt; }

}  // namespace

std::optional<double> FormulaSpeed(Formula f, double P, double AR) {
    if (!(P > 0) || !std::isfinite(P) || !std::isfinite(AR)) return std::nullopt;
    switch (f) {
        case NasaSpinDown:
            return Finite(MphToFps * 10.35 * std::sqrt(P));
        case NasaSpinUp:
            return Finite(MphToFps * 9.03 * std::sqrt(P));
        case HorneTruck:
            if (AR == 0 || P / AR < 0) return std::nullopt;
            return Finite(11.66 * std::sqrt(P / AR));
        case HorneCar:
            return Finite((51.8 - 17.15 * AR + 0.72 * P) * 22 / 15);
        case Navin:
            return Finite(((P + 15) * (0.8556 - 0.4045 * AR) + 37.5) * 22 / 15);
    }
    return std::nullopt;
}

double FootprintLength(double h, double v) {
    if (!(v < h)) return 0;
    const double d = h - v;
    const double l2 = h / 2 * 8 * d - d * d * 4;
    return l2 > 0 && std::isfinite(l2) ? std::sqrt(l2) : 0;
}

H2oResult SolveH2o(const H2oCase& c, const Settings& s) {
    H2oResult r;
    const double P = c.pressure.or0();
    r.nasaTitle =
        c.normalWear ? QStringLiteral("NASA-Horne (A/C Spin-Down)") : QStringLiteral("NASA-Horne (A/C Spin-Up)");
    r.pressure = c.pressure.given() ? Quantity(P) : Quantity();

    // A footprint or a diameter below 0 has no size, and an aspect ratio below 0 none.
    for (const Quantity* size : {&c.aspectRatio, &c.width, &c.length, &c.diameterH, &c.diameterV})
        rule::NotBelowZero(r.notes, *size);
    if (!r.notes.empty()) {
        r.status = SolveStatus::NoSolution;
        return r;
    }

    double L = c.length.or0();
    const double H = c.diameterH.or0(), V = c.diameterV.or0();
    if (H > 0 && V > 0) {
        if (V > H) {
            r.diameterError = true;
            r.message = QStringLiteral("Horizontal Diameter must be larger than Vertical Diameter");
            r.notes.push_back({&c.diameterV, r.message});
        }
        L = FootprintLength(H, V);
        r.derivedLength = L;
    }
    double AR = c.aspectRatio.or0();
    const double W = c.width.or0();
    if (W > 0 && L > 0) {
        AR = W / L;
        r.aspectFromFootprint = true;
    }
    if (std::isfinite(AR)) r.aspectRatio = AR;

    if (!(P > 0)) {
        // An empty form says nothing: nothing is missing from it yet.
        if (rule::NothingTyped({&c.pressure, &c.aspectRatio, &c.width, &c.length, &c.diameterH, &c.diameterV}))
            return r;
        if (c.pressure.blank())
            r.notes.push_back({&c.pressure, QStringLiteral("Missing")});
        else
            r.notes.push_back({&c.pressure, rule::MustBeAboveZero()});
        return r;
    }
    const Formula nasa = c.normalWear ? NasaSpinDown : NasaSpinUp;
    if (const auto v = FormulaSpeed(nasa, P, AR)) r.nasa = *v;
    if (const auto v = FormulaSpeed(HorneTruck, P, AR)) r.truck = *v;
    if (const auto v = FormulaSpeed(HorneCar, P, AR)) r.car = *v;
    if (const auto v = FormulaSpeed(Navin, P, AR)) r.navin = *v;
    if (r.nasa.blank()) return r;
    r.status = SolveStatus::Solved;

    // The formula panel, written with the pressure and aspect ratio as shown (cut).
    const double Pc = Cut(P, s), ARc = Cut(AR, s);
    auto& f = r.formula;
    const QString k = c.normalWear ? QStringLiteral("10.35") : QStringLiteral("9.03");
    f[0] = c.normalWear ? QStringLiteral("NASA-Horne (Aircraft Spin-Down) Formula")
                        : QStringLiteral("NASA-Horne (Aircraft Spin-Up) Formula");
    f[1] = "Vnasa (f/s) = " + k + " * (22/15) * Sqr(PSI)";
    f[2] = "Vnasa (f/s) = " + k + " * (22/15) * Sqr(" + N(Pc, s) + ")";
    f[3] = N(r.nasa.or0(), s) + " (f/s) = " + (c.normalWear ? QStringLiteral("15.18") : QStringLiteral("13.244")) +
           " * Sqr(" + N(Pc, s) + ")";
    f[4] = UnitLine(r.nasa.or0(), s);
    if (!(ARc > 0)) {
        // No ratio typed and none from the footprint is one missing; a ratio typed as 0
        // (or cut to 0) has no footprint.
        const bool missing = c.aspectRatio.blank() && !r.aspectFromFootprint;
        r.notes.push_back({&c.aspectRatio, missing ? QStringLiteral("Missing") : rule::MustBeAboveZero()});
        return r;
    }
    f[17] = QStringLiteral("Horne (Truck) Formula");
    f[5] = QStringLiteral("Vhorne (f/s) = 7.95 * (22/15) * Sqr(PSI/AR)");
    f[6] = "Vhorne (f/s) = 7.95 * (22/15) * Sqr(" + N(Pc, s) + " / " + N(ARc, s) + ")";
    if (r.truck.given()) {
        f[7] = N(r.truck.or0(), s) + " (f/s) = 11.66 * Sqr(" + N(Pc / ARc, s) + ")";
        f[8] = UnitLine(r.truck.or0(), s);
    }
    f[18] = QStringLiteral("Horne (Linear Car) Formula");
    f[9] = QStringLiteral("Vhorne (f/s) = (51.8 - 17.15 * AR + 0.72 * PSI) * 22/15");
    f[10] = "Vhorne (f/s) = (51.8 - 17.15 * " + N(ARc, s) + " + 0.72 * " + N(Pc, s) + ") * 22/15";
    if (r.car.given()) {
        f[11] = N(r.car.or0(), s) + " (f/s) = (51.8 - " + N(17.15 * ARc, s) + " + " + N(0.72 * Pc, s) + ")*" +
                N(22.0 / 15, s);
        f[12] = UnitLine(r.car.or0(), s);
    }
    f[19] = QStringLiteral("Navin (Linear) Formula");
    f[13] = QStringLiteral("Vnavin(f/s)=(37.5+(PSI+15)*(0.8556-0.4045*AR))*22/15");
    f[14] = "Vnavin(f/s)=(37.5+(" + N(Pc, s) + "+15)*(0.8556-0.4045*" + N(ARc, s) + "))*22/15";
    if (r.navin.given()) {
        f[15] = N(r.navin.or0(), s) + " (f/s) = (37.5 + " + N(Pc + 15, s) + " * " + N(0.8556 - 0.4045 * ARc, s) +
                ") * " + N(22.0 / 15, s);
        f[16] = UnitLine(r.navin.or0(), s);
    }
    return r;
}

}  // namespace molvane::h2o
