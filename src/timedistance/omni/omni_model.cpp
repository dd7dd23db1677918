#include "timedistance/omni/omni_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/input_unit.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/solver_support.h"
#include "core/units.h"

namespace molvane::tcb {

OmniMenu OmniMenu::Empty() {
    OmniMenu m;
    for (MenuCells& c : m.cells) c = {Quantity(), Quantity(), Quantity()};
    return m;
}

Quantity* MenuField(OmniMenu& m, int index) {
    if (index == RangePercent) return &m.rangePercent;
    if (index == IntervalPercent) return &m.intervalPercent;
    if (index < FirstCell || index > LastCell) return nullptr;
    MenuCells& row = m.cells[size_t((index - FirstCell) / 3 + 1)];
    Quantity* const cell[] = {&row.minimum, &row.maximum, &row.interval};
    return cell[(index - FirstCell) % 3];
}

const Quantity* MenuField(const OmniMenu& m, int index) { return MenuField(const_cast<OmniMenu&>(m), index); }

InputsShown ShownInputs(const EventCase& c, const Settings& s) {
    InputsShown in;
    const auto show = [&](int i, const Quantity& q, InputUnit unit) {
        InputShown& x = in[size_t(i)];
        x.blank = q.blank();
        if (x.blank) return;
        x.text = InputDisplayText(ShownInUnit(unit, q.or0(), s));
        x.value = Val(x.text);
    };
    show(FactorInput, c.factor, InputUnit::None);
    show(DistanceInput, c.distance, InputUnit::Length);
    show(TimeInput, c.time, InputUnit::None);
    show(InitialSpeedInput, c.initial, InputUnit::Speed);
    show(FinalSpeedInput, c.final, InputUnit::Speed);
    return in;
}

double DisplayGravity(const Settings& s) {
    return s.on(opt::SpeedFps) || s.on(opt::SpeedMph) || s.on(opt::SpeedKnots) ? 32.2 : 9.81;
}

namespace {

// A result its output shows: blank when its value overflowed the display unit.
Quantity Showable(const Shown& shown, double v) { return std::isfinite(shown.display) ? Quantity(v) : Quantity(); }

double Cut(double v, NumberFormat fmt) {
    FormatDecimals(v, fmt);
    return v;
}

// A shown distance in the length of the per-second speeds beside it, so that the
// factor solve divides like by like: the speeds show in f/s for f/s and M/H and in
// m/s for m/s and K/H, whatever the length unit of the distance.
double DistanceInSpeedLength(double shown, const Settings& s) {
    constexpr double MetresPerFoot = 12 * 2.54 / 100;
    const bool speedsInFeet = s.on(opt::Speed2Fps) || s.on(opt::Speed2Mph);
    const bool speedsInMetres = s.on(opt::Speed2Mps) || s.on(opt::Speed2Kph);
    if (speedsInFeet && s.on(opt::Metric) && !s.on(opt::Imperial)) return shown / MetresPerFoot;
    if (speedsInMetres && s.on(opt::Imperial) && !s.on(opt::Metric)) return shown * MetresPerFoot;
    return shown;
}

}  // namespace

EventSolution SolveEvent(const EventInputs& in, const Settings& s) {
    const NumberFormat fmt = NumberFormat::From(s);
    const double g = s.Gravity;
    EventSolution r;
    // The formulae put in the factor as typed; every other value they show is the
    // event's own, formed below.
    r.formula.factor = in.typed.factor.or0();
    r.measuredTime = in.measuredTime;
    InputsShown cap = ShownInputs(in.typed, s);
    const int mode = in.mode;
    const bool moving = mode == Acceleration || mode == Deceleration;
    const auto read = [&](int i) { return cap[size_t(i)].value; };
    const auto shortText = [&](double v) { return TrimmedNumberText(v, fmt); };

    // Knowns hint.
    r.knownsHint = read(FactorInput) <= 0 ? QStringLiteral("Minimum of 2") : QStringLiteral("Maximum of 2");

    // An event with nothing typed (blank, or zeros) is none yet: it shows no result,
    // not a final speed of 0, and offers no time.
    const EventCase& t = in.typed;
    if (rule::NothingTyped({&t.factor, &t.distance, &t.time, &t.initial, &t.final})) return r;

    // A factor, distance or time of 0 is a value the solve works out from the others;
    // one below 0 counts as missing, as the knowns hint says ("Minimum of 2" beside a
    // factor of 0 or below): the solve and the formulae take it as an empty input.
    for (int i : {FactorInput, DistanceInput, TimeInput}) {
        if (!cap[size_t(i)].blank && cap[size_t(i)].value <= 0) r.passedOver.push_back(i);
        if (cap[size_t(i)].value < 0) cap[size_t(i)] = {};
    }

    // Read the inputs.
    const double factorTyped = Cut(read(FactorInput), fmt);
    double D = cap[DistanceInput].blank ? 0 : in.typed.distance.or0();
    double T = Cut(read(TimeInput), fmt);
    double Vi = in.typed.initial.or0();
    double Vf = 0;
    if (in.finalSpeedShown) {
        Vf = in.typed.final.or0();
    } else if (read(FinalSpeedInput) != 0) {
        Vf = in.previousFinal;
    }

    // The formula time is the time typed: no time an earlier solve formed (while the
    // inputs were typed key by key) stands in for it.
    r.formula.time = cap[TimeInput].blank ? 0 : in.typed.time.or0();
    // A time the solve itself wrote into the input is no given: it takes no part, and
    // is solved again from the inputs now typed or goes. A time the user typed, took
    // from the hint or stopped on the stopwatch always takes part.
    const bool leftover = in.timeSolved && !cap[TimeInput].blank;
    const double gD = DisplayGravity(s);

    QString DistanceText, TimeText, InitialSpeedText, FinalSpeedText;
    // A time this solve wrote into the input itself (constant speed) is no leftover:
    // only the time that stood there when the solve began is emptied.
    bool solvedTimeWritten = false;
    const auto prepare = [&] {
        DistanceText = shortText(FmtLengthFt(D, s).display);
        if (leftover && !solvedTimeWritten) {
            T = 0;
            cap[TimeInput] = {};
            r.timeCaption = QString();
        }
        if (T > 0)
            TimeText = shortText(T);
        else if (r.formula.time > 0)
            TimeText = shortText(r.formula.time);
        InitialSpeedText = shortText(FmtSpeedSecondaryPerSecond(Vi, s).display);
        FinalSpeedText = shortText(FmtSpeedSecondaryPerSecond(Vf, s).display);
    };
    prepare();

    // The factor, or at constant speed the missing one of speed, time and distance.
    double F = 0;
    if (factorTyped != 0 && moving) {
        F = factorTyped;
    } else if (moving) {
        const double d = DistanceInSpeedLength(Val(DistanceText), s), vi = Val(InitialSpeedText),
                     vf = Val(FinalSpeedText), t = T;
        const bool dShows = d != 0;
        double f = 0;
        if (D > 0 && T > 0 && Vi > 0)
            f = std::fabs(vi / (gD * t / 2) - d / (t * t * gD / 2));
        else if (D > 0 && T > 0)
            f = std::fabs(2 * d / (t * t * gD));
        else if (Vi != 0 || Vf != 0) {
            if (Vf > 0 && T > 0 && dShows)
                f = std::fabs(vf / (gD * t / 2) - d / (t * t * gD / 2));
            else if (D > 0 && Vi > 0 && dShows)
                f = std::fabs((vi * vi - vf * vf) / (2 * d * gD));
            else if (T > 0)
                f = std::fabs(vi - vf) / (gD * t);
        }
        StoreIfFinite(F, f);
    } else if (mode == ConstantSpeed) {
        if (D > 0 && T > 0) {
            StoreIfFinite(Vi, D / T);
        } else if (Vi > 0) {
            if (D > 0) {
                if (StoreIfFinite(T, D / Vi)) {
                    double shown = T;
                    const QString text = FormatDecimals(shown, fmt);
                    cap[TimeInput] = {false, Val(text), text};
                    r.timeCaption = text;
                    solvedTimeWritten = true;
                }
            } else if (T > 0) {
                StoreIfFinite(D, Vi * T);
            }
        }
    }

    // Factor results.
    if (F > 0 && std::isfinite(F)) {
        r.shown.factor = F;
        r.shown.ratePrimary = Showable(FmtAccelPrimary(F, s), F);
        r.shown.rateSecondary = Showable(FmtAccelSecondary(F, s), F);
    }

    // Time from distance and factor.
    if (T == 0 && D > 0 && F != 0) {
        double t = 0;
        bool formed = false;
        if (mode > Acceleration) {
            // Past the stop (Q below 0) the time is that of the deceleration carried on.
            const double Q = Vi * Vi - 2 * F * g * D;
            formed = StoreIfFinite(t, (Q > 0 ? Vi - std::sqrt(Q) : Vi + std::sqrt(std::fabs(Q))) / (F * g));
        } else {
            formed = StoreIfFinite(t, (std::sqrt(std::fabs(Vi * Vi + 2 * F * g * D)) - Vi) / (F * g));
        }
        if (formed) {
            r.formula.time = t;
            T = t;
            r.measuredTime = t;
        }
    }

    double RestDistance = 0, RestTime = 0;

    // Complete the event.
    if (moving) {
        const bool accel = mode == Acceleration;
        if (read(InitialSpeedInput) == 0) {
            const double rd = read(DistanceInput), rt = read(TimeInput), rf = read(FinalSpeedInput);
            if (accel) {
                if (rd > 0 && rt > 0)
                    StoreIfFinite(Vi, D / T - g * F * T / 2);
                else if (rt > 0 && rf > 0)
                    StoreIfFinite(Vi, Vf - g * F * T);
                else if (rd > 0 && rf > 0)
                    StoreIfFinite(Vi, std::sqrt(Vf * Vf - 2 * g * D * F));
            } else {
                if (rd > 0 && rt > 0 && Vf == 0)
                    StoreIfFinite(Vi, D / T + g * F * T / 2);
                else if (rt > 0)
                    StoreIfFinite(Vi, Vf + g * F * T);
                else if (rd != 0)
                    StoreIfFinite(Vi, std::sqrt(Vf * Vf + 2 * g * D * F));
            }
        }
        const double sign = accel ? 1 : -1;
        for (int pass = 0; pass < 3; ++pass) {
            if (RestDistance <= 0 && (accel || F != 0)) {
                const double v = accel ? Vf : Vi;
                if (StoreIfFinite(RestDistance, v * v / (2 * g * F)))
                    StoreIfFinite(RestTime, std::sqrt(RestDistance / (g * F / 2)));
            }
            if (T > 0 && cap[FinalSpeedInput].blank) StoreIfFinite(Vf, Vi + sign * g * F * T);
            if (T > 0 && D == 0) StoreIfFinite(D, Vi * T + sign * g * F * T * T / 2);
            if ((D <= 0 || Vf != 0) && T <= 0) StoreIfFinite(T, sign * (Vf - Vi) / (g * F));
            if (D != 0 && (accel ? cap[TimeInput].blank : read(TimeInput) <= 0)) {
                if (accel) {
                    StoreIfFinite(T, (std::sqrt(Vi * Vi + 2 * g * F * D) - Vi) / (g * F));
                } else {
                    const double Q = Vi * Vi - 2 * g * F * D;
                    StoreIfFinite(T, (Vi - Sgn(Q) * std::sqrt(std::fabs(Q))) / (g * F));
                }
            }
        }
        if (!accel) {
            r.formula.time = T;
            r.measuredTime = r.formula.time;
        }
    }

    // The time of the completed event, before a leftover time input is emptied below:
    // the hint offers it.
    const double completedTime = T;

    // The formula display, on the texts of the completed event.
    prepare();
    FormulaContext fc;
    fc.mode = mode;
    fc.input = cap;
    fc.D = DistanceText;
    fc.T = TimeText;
    fc.Vi = InitialSpeedText;
    fc.Vf = FinalSpeedText;
    fc.slot1 = F;
    fc.slot5 = D;
    fc.slot6 = T;
    fc.slot7 = Vi;
    fc.slot8 = Vf;
    fc.slot11 = F;
    fc.formula = r.formula;
    fc.gc = gD;
    r.lines = ShowFormulae(fc, s);
    r.formula = fc.formula;
    D = fc.slot5;
    T = fc.slot6;
    Vi = fc.slot7;

    // Time hint: the time of the event as solved now (else the formula time), never
    // one an earlier step formed before the event was complete.
    if (r.measuredTime != 0) r.formula.time = r.measuredTime;
    r.offeredTime = completedTime > 0 && std::isfinite(completedTime) ? completedTime : r.formula.time;
    r.timeHint = QStringLiteral("Click to use ") + shortText(r.offeredTime) + QStringLiteral(" in computations");

    // Event results.
    if (D > 0) r.shown.distance = Showable(FmtLengthFt(D, s), D);
    if (RestDistance > 0) r.shown.restDistance = Showable(FmtLengthFt(RestDistance, s), RestDistance);
    {
        // A time shows when it is above 0 in the shown decimals.
        double t = T;
        const Shown time = FmtSeconds(t, s);
        if (t > 0) r.shown.time = Showable(time, T);
        double rt = RestTime;
        const Shown rest = FmtSeconds(rt, s);
        if (rt > 0) r.shown.restTime = Showable(rest, RestTime);
    }
    if (Vi > 0 || (!cap[InitialSpeedInput].blank && cap[InitialSpeedInput].value == 0)) {
        r.shown.initialPrimary = Showable(FmtSpeedPrimary(Vi, s), Vi);
        r.shown.initialSecondary = Showable(FmtSpeedSecondary(Vi, s), Vi);
    }
    {
        // The final speed always shows a number: 0 for one below 0 (a stop passed).
        double v = mode == ConstantSpeed ? Vi : Vf;
        if (v < 0 || !std::isfinite(v)) v = 0;
        r.shown.finalPrimary = Showable(FmtSpeedPrimary(v, s), v);
        r.shown.finalSecondary = Showable(FmtSpeedSecondary(v, s), v);
    }

    r.timeWritten = solvedTimeWritten;
    r.factor = F;
    r.distance = D;
    r.time = T;
    r.initial = Vi;
    r.final = Vf;
    r.restDistance = RestDistance;
    r.restTime = RestTime;
    return r;
}

}  // namespace molvane::tcb
