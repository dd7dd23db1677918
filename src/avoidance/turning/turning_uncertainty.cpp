/*
 * Measures how far the turning result moves when its inputs do, by handing one evaluation to the
 * shared finite-difference analysis. RunTurningUncertainty lists the four inputs, packs the
 * nominal values into an UncertaintyWork and wraps EvaluateTurnaway so that one value is replaced
 * and the outcome converted to the configured unit. The UncertaintyInput number indexes the limit
 * arrays, the input list and the evaluator's switch, so those three must stay in step. The caption
 * functions supply the names and lines the report prints.
 */
#include "avoidance/turning/turning_uncertainty.h"

#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::cam {

std::optional<double> EvaluateTurnaway(const UncertaintyWork& w, const UncertaintyChoice& c, double g) {
    if (c.distanceXEntered) {
        // With 60 ft ahead and 12 ft sideways the radius is (3600 + 144) / 24 = 156 ft, and the
        // speed follows from that radius alone.
        const std::optional<double> R = ArcRadiusFromDistance(w.distanceX, w.lateralDistance);
        if (!R) return std::nullopt;
        return SpeedFromArc(*R, w.lateralAccel, g);
    }
    return AuthorDistance(c.author, c.laneChange, w.speed, w.lateralDistance, w.lateralAccel, g);
}

FdResult RunTurningUncertainty(const TurningInputs& values, const UncertaintyChoice& c, const UncertaintyLimits& limits,
                               const Settings& s) {
    const auto input = [&](UncertaintyInput i, bool varied) {
        const size_t k = size_t(i);
        // An input that is not varied keeps its place in the list with blank limits, so the index
        // handed to the evaluator still matches the enum. Under BlankIsNominal both its rows
        // repeat the nominal result.
        if (!varied) return FdInput{UncertaintyInputName(i), QString(), QString(), {}};
        return FdInput{UncertaintyInputName(i),
                       limits.maximumText[k],
                       limits.minimumText[k],
                       {limits.maximum[k], limits.minimum[k]}};
    };
    const std::vector<FdInput> inputs = {
        input(FdLateralAccel, true),
        input(FdSpeed, !c.distanceXEntered),
        input(FdDistanceX, c.distanceXEntered),
        input(FdLateralDistance, true),
    };

    UncertaintyWork nominal;
    nominal.speed = values.speed;
    nominal.lateralAccel = values.lateralAccel;
    nominal.lateralDistance = values.lateralDistance;
    nominal.distanceX = values.distanceX;
    const double g = s.Gravity;
    // The evaluator holds a pointer to the caller's settings, so it must not be kept beyond this
    // call.
    const Settings* settings = &s;
    const FdEvaluator evaluate =
        MakeFdEvaluator(nominal, [c, g, settings](UncertaintyWork& w, int i, double v) -> std::optional<double> {
            switch (i) {
                case FdLateralAccel:
                    w.lateralAccel = v;
                    break;
                case FdSpeed:
                    w.speed = v;
                    break;
                case FdDistanceX:
                    w.distanceX = v;
                    break;
                case FdLateralDistance:
                    w.lateralDistance = v;
                    break;
                default:
                    break;
            }
            const std::optional<double> r = EvaluateTurnaway(w, c, g);
            if (!r) return std::nullopt;
            // In the configured unit, before any difference is taken.
            return c.distanceXEntered ? FmtSpeedPrimary(*r, *settings).display : FmtLengthFt(*r, *settings).display;
        });
    FdOptions options;
    options.order = FdOrder::HighsThenLows;
    options.blank = FdBlankRule::BlankIsNominal;
    return RunFiniteDifference(inputs, evaluate, s, options);
}

QString UncertaintyInputName(UncertaintyInput i) {
    switch (i) {
        case FdLateralAccel:
            return QStringLiteral("Acc. (Lat)");
        case FdSpeed:
            return QStringLiteral("Initial Speed");
        case FdDistanceX:
            return QStringLiteral("Dist. (X)");
        case FdLateralDistance:
            return QStringLiteral("Dist. (Lat)");
    }
    return {};
}

QString UncertaintyAuthorLine(const UncertaintyChoice& c) {
    if (c.distanceXEntered) return QStringLiteral("Nominal Speed =");
    return AuthorOptionCaption(c.author) + QStringLiteral(" =");
}

QString UncertaintyManeuverCaption(const UncertaintyChoice& c) {
    if (c.distanceXEntered) return {};
    return c.laneChange ? QStringLiteral("Lane Change") : QStringLiteral("Turn");
}

}  // namespace molvane::cam
