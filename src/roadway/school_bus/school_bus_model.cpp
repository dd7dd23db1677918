#include "roadway/school_bus/school_bus_model.h"

#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "roadway/school_bus/school_bus_formulae.h"

namespace molvane::sbs {

double GradeFactorOf(double grade, const Settings& s) {
    return GradeDragFactor(LevelFactorFromGrade(LevelDecelRate / s.Gravity, 0), grade, 100);
}

namespace {

bool AllPlain(std::initializer_list<double> values) {
    for (double v : values)
        if (!ShowsPlainly(v)) return false;
    return true;
}

// A value beyond what the window computes with: a number no input or result can write
// plainly (more than 15 integer digits).
QString OutOfRange() { return QStringLiteral("Out of range"); }

// A downgrade on which gravity pulls harder than the brakes hold: the vehicle never
// stops, so there is no time and no distance to show.
QString GradeNote() { return QStringLiteral("Too steep downhill to stop"); }

}  // namespace

StopResult ComputeStopDistances(const StopCase& c, const Settings& s) {
    StopResult r;
    r.formulae.fill(QStringLiteral("Formulae"));
    r.formulae[0].clear();
    // A grade too large to write plainly gives no rate: the rate of any steeper grade
    // reads as g's, so it would show the same rate for a grade the window cannot show.
    const double factor = GradeFactorOf(c.grade.or0(), s);
    if (!std::isfinite(factor) || !ShowsPlainly(c.grade.or0())) {
        r.notes.push_back({&c.grade, OutOfRange()});
        r.status = SolveStatus::NoSolution;
        return r;
    }
    r.gradeFactor = factor;
    if (c.speed.blank()) {
        // Nothing is missing from a form with nothing typed yet.
        if (c.grade.given()) r.notes.push_back({&c.speed, QStringLiteral("Missing")});
        return r;
    }
    // A vehicle at a standstill needs no distance to stop: a speed of 0 shows the bars
    // of no length and distances of 0.
    if (c.speed.or0() < 0) {
        r.notes.push_back({&c.speed, QStringLiteral("Must not be below 0")});
        r.status = SolveStatus::NoSolution;
        return r;
    }
    const Shown rate = FmtAccelSecondaryDist(s.Gravity * factor, s);
    const double decRate = rate.display;
    if (!(decRate > 0)) {
        r.notes.push_back({&c.grade, GradeNote()});
        r.status = SolveStatus::NoSolution;
        return r;
    }
    double v = FmtSpeedSecondaryPerSecond(c.speed.or0(), s).display;
    double time = v / decRate;
    double braking = v * (v / decRate) - decRate * std::pow(v / decRate, 2) / 2;
    if (!AllPlain({c.speed.or0(), v, time, braking, v * 2.5 + braking + BusLength + ClearZone})) {
        r.notes.push_back({&c.speed, OutOfRange()});
        r.status = SolveStatus::NoSolution;
        return r;
    }

    // The result buttons.
    r.decRate = decRate;
    r.buttons[1] = QStringLiteral("Deceleration Rate: ") + rate.text;
    double shownFactor = factor;
    const QString factorText = FmtPlain(shownFactor, s).text.mid(1);
    r.buttons[2] = QStringLiteral("Deceleration Factor:  ") +
                   (factorText.startsWith(u'.') ? QStringLiteral("0") : QString()) + factorText;
    r.buttons[3] = QStringLiteral("Time (Braking):  ") + FmtSeconds(time, s).text;
    r.brakingTime = time;

    // The formula lines, in the order the numbers are cut: the braking line cuts V, and
    // every later step works from the cut V as the lines show it.
    r.formulae[1] = r.formulae[7] = BrakingFormula();
    r.formulae[2] = BrakingNumbers(braking, v, decRate, s);
    v = CutDecimals(v, NumberFormat::From(s));
    const double reaction = CutDecimals(v * 2.5, NumberFormat::From(s));
    r.formulae[3] = r.formulae[5] = ReactionFormula();
    r.formulae[4] = r.formulae[6] = ReactionNumbers(reaction, v, s);
    braking = v * (v / decRate) - decRate * std::pow(v / decRate, 2) / 2;
    r.formulae[8] = BrakingNumbers(braking, v, decRate, s);
    braking = CutDecimals(braking, NumberFormat::From(s));
    r.formulae[9] = r.formulae[11] = SsdLine(reaction, braking, s);
    const double bus = CutDecimals(FmtLengthFt(BusLength, s).display, NumberFormat::From(s));
    const double clear = CutDecimals(FmtLengthFt(ClearZone, s).display, NumberFormat::From(s));
    const double walk = CutDecimals(FmtLengthFt(Crosswalk, s).display, NumberFormat::From(s));
    r.formulae[10] = SsdPlusLine(bus, clear, braking + reaction, s);
    r.formulae[12] = SsdPlusLine(clear, walk, braking + reaction, s);

    r.speedPerSecond = v;
    r.reactionDistance = reaction;
    r.brakingDistance = braking;
    r.ssd = CutDecimals(braking + reaction, NumberFormat::From(s));
    r.rearDistance = CutDecimals(bus + clear + braking + reaction, NumberFormat::From(s));
    r.frontDistance = CutDecimals(clear + walk + braking + reaction, NumberFormat::From(s));
    const double ssd = reaction + braking;
    if (ssd > 0) {
        r.brakingShare = braking / ssd;
        r.reactionShare = reaction / ssd;
    }
    r.status = SolveStatus::Solved;
    return r;
}

double RaisedToNextFive(double feet) {
    const double n = std::floor(feet);
    return n + 5 - std::fmod(n, 5);
}

DistanceTable BuildDistanceTable(double gradeFactor, double typedSpeed, const Settings& s, const QString& userName,
                                 const QString& dateText) {
    DistanceTable t;
    const NumberFormat fmt = NumberFormat::From(s);
    const QString p = LblSpeedPrimary(s).trimmed(), l = LblLengthFt(s).trimmed();
    t.userName = userName;
    t.dateText = dateText;
    t.speedText = FmtSpeedPrimary(typedSpeed, s).text.trimmed();
    t.rateText = FmtAccelSecondaryDist(s.Gravity * gradeFactor, s).text;
    // The rows work from the factor as the head shows it, cut; the factor itself (and
    // so the window's results) stays as computed.
    const double factor = std::isfinite(gradeFactor) ? CutDecimals(gradeFactor, fmt) : gradeFactor;
    t.factorText = TrimmedNumberText(factor, fmt);
    const struct {
        const char *head, *tip;
        bool unit;
    } columns[] = {
        {"Speed1 (", "Primary Speed", false},
        {"Time (SSD)", "Time (Perception Reaction Time + Braking)", false},
        {"prDist (", "Perception Reaction Distance", true},
        {"bkDist (", "Braking Distance", true},
        {"SSD (", "Stopping Sight Distance", true},
        {"SSD++ (", "SSD + School Bus Length + Clear Distance", true},
        {"Dist1++ (", "SSD + School Bus + Clear raised to next 5 foot increment level", true},
        {"SSD++ (", "SSD + Crosswalk + Clear Distance", true},
        {"Dist2++ (", "SSD + Crosswalk + Clear raised to next 5 foot increment level", true},
    };
    for (int k = 1; k <= 9; ++k) {
        const auto& col = columns[k - 1];
        t.heads[size_t(k)] = QString::fromLatin1(col.head);
        if (k == 1) t.heads[1] += p + QStringLiteral(")");
        if (col.unit) t.heads[size_t(k)] += l + QStringLiteral(")");
        t.tips[size_t(k)] = QString::fromLatin1(col.tip);
    }
    const double a = s.Gravity * factor;
    if (!(a > 0) || !std::isfinite(a)) {
        t.note = QStringLiteral("No distances: the deceleration factor for this grade is 0 or below");
        return t;
    }
    const auto length = [&](double feet) { return TrimmedNumberText(FmtLengthFt(feet, s).value, fmt); };
    for (int mph = 15; mph <= 85; mph += 5) {
        const double v = mph * 44.0 / 30.0;
        const double reaction = ReactionTime * v;
        const double braking = v * (v / a) - std::pow(v / a, 2) * a / 2;
        const double ssd = reaction + braking;
        std::array<QString, 10> row;
        row[1] = TrimmedNumberText(FmtSpeedPrimary(v, s).value, fmt);
        row[2] = TrimmedNumberText((v - 0) / a + ReactionTime, fmt);
        row[3] = length(reaction);
        row[4] = length(braking);
        row[5] = length(ssd);
        row[6] = length(ssd + BusLength + ClearZone);
        row[7] = length(RaisedToNextFive(ssd + BusLength + ClearZone));
        row[8] = length(ssd + Crosswalk + ClearZone);
        row[9] = length(RaisedToNextFive(ssd + Crosswalk + ClearZone));
        t.rows.push_back(row);
    }
    return t;
}

}  // namespace molvane::sbs
