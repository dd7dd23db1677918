#include "timedistance/two_unit/two_unit_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/solver_support.h"
#include "core/units.h"

namespace molvane::tdmv {

KinematicMotion KinematicMotionOf(int UnitMotion) {
    if (UnitMotion == MotionAcceleration) return KinematicMotion::Acceleration;
    if (UnitMotion == MotionConstant) return KinematicMotion::ConstantSpeed;
    return KinematicMotion::Deceleration;
}

// ---- Unit inputs ----------------------------------------------------------------------------

namespace {

// Rounding may leave a size a hair below 0 ("-0"): that is 0, not a size below it.
constexpr double RoundingBelowZero = -1e-9;

// An input and the field of the case it is kept in.
template <class Fields>
struct IndexedField {
    int index;
    Quantity Fields::*field;
};

// The field of input `index` among `rows`; an index no row names gives a scratch blank.
template <class Fields, std::size_t N>
Quantity& FieldAt(Fields& f, const IndexedField<Fields> (&rows)[N], int index) {
    for (const IndexedField<Fields>& row : rows)
        if (row.index == index) return f.*row.field;
    static thread_local Quantity scratch;
    scratch = Quantity();
    return scratch;
}

constexpr IndexedField<UnitCase> UnitFields[] = {
    {MuInput, &UnitCase::mu},
    {GradeTestInput, &UnitCase::gradeTest},
    {GradeSceneInput, &UnitCase::gradeScene},
    {BrakingInput, &UnitCase::braking},
    {DistanceInput, &UnitCase::distance},
    {TimeInput, &UnitCase::time},
    {SpeedInitialInput, &UnitCase::speedInitial},
    {SpeedFinalInput, &UnitCase::speedFinal},
};

constexpr IndexedField<SetupInputs> SetupFields[] = {
    {Angle1Input, &SetupInputs::angle1},
    {Angle2Input, &SetupInputs::angle2},
    {Size1Input, &SetupInputs::size1},
    {Size2Input, &SetupInputs::size2},
    {RingIntervalInput, &SetupInputs::ringInterval},
    {ObstructionDistanceInput, &SetupInputs::obstructionDistance},
    {ObstructionBearingInput, &SetupInputs::obstructionBearing},
    {AxisRotationInput, &SetupInputs::axisRotation},
    {TiltInput, &SetupInputs::tilt},
    {InitialSeparationInput, &SetupInputs::initialSeparation},
    {PauseSeparationInput, &SetupInputs::pauseSeparation},
    {ReactionTimeInput, &SetupInputs::reactionTime},
    {AnimationTotalInput, &SetupInputs::total},
    {TimeScaleInput, &SetupInputs::timeScale},
};

constexpr IndexedField<PanelInputs> PanelFields[] = {
    {ClosureAngle1Input, &PanelInputs::closureAngle1}, {ClosureAngle2Input, &PanelInputs::closureAngle2},
    {TableTotalInput, &PanelInputs::tableTotal},       {TableIntervalInput, &PanelInputs::tableInterval},
    {GraphTotalInput, &PanelInputs::graphTotal},
};

}  // namespace

Quantity& UnitCase::at(int k) { return FieldAt(*this, UnitFields, k); }
const Quantity& UnitCase::at(int k) const { return const_cast<UnitCase*>(this)->at(k); }
Quantity& SetupInputs::at(int index) { return FieldAt(*this, SetupFields, index); }
const Quantity& SetupInputs::at(int index) const { return const_cast<SetupInputs*>(this)->at(index); }
Quantity& PanelInputs::at(int index) { return FieldAt(*this, PanelFields, index); }
const Quantity& PanelInputs::at(int index) const { return const_cast<PanelInputs*>(this)->at(index); }

QString FixedNumber(double v, const Settings& s) { return FormatDecimals(v, s); }

namespace {

// Mu, distance and time count only above 0: a typed 0 or a negative value is no entry
// (a time is worked out like a distance; one below 0 would only be replaced by it).
Quantity PositiveOnly(const Quantity& q) { return q.or0() > 0 ? q : Quantity(); }

// The unit's inputs as its rules read them.
struct UnitEntries {
    Quantity mu, gradeTest, gradeScene, braking, distance, time, speedInitial, speedFinal;
};
UnitEntries EntriesOf(const UnitCase& u) {
    return {PositiveOnly(u.mu),       u.gradeTest,          u.gradeScene,   u.braking,
            PositiveOnly(u.distance), PositiveOnly(u.time), u.speedInitial, u.speedFinal};
}

// Counts the unit's entries `e`, taken from `unit`, whose fields the count names.
void CountUnit(UnitResult& r, const UnitEntries& e, const UnitCase& unit) {
    const auto given = [](bool b) { return b ? 1 : 0; };
    const double D = e.distance.or0(), T = e.time.or0(), Vi = e.speedInitial.or0(), Vf = e.speedFinal.or0();
    GivenValueCount& known = r.known;
    switch (r.motion) {
        case MotionAcceleration:
            r.dragInputCount = e.mu.or0() > 0 ? 2 : 0;
            known.add(unit.distance, D != 0);
            known.add(unit.time, T != 0);
            known.add(unit.speedInitial, e.speedInitial.given());
            known.add(unit.speedFinal, Vf != 0);
            break;
        case MotionDeceleration: {
            const double mu = e.mu.or0(), braking = e.braking.or0();
            const double f = GradeDragFactor(LevelFactorFromGrade(mu, e.gradeTest.or0()), e.gradeScene.or0(), braking);
            r.dragInputCount = given(mu != 0) + given(braking * f > 0);
            known.add(unit.distance, D != 0);
            known.add(unit.time, T != 0);
            known.add(unit.speedInitial, Vi != 0);
            known.add(unit.speedFinal, e.speedFinal.given());
            break;
        }
        case MotionConstant:
            r.dragInputCount = 2;
            known.add(unit.speedInitial, Vi != 0);
            known.add(unit.speedFinal, Vf != 0);
            break;
        default:
            break;
    }
    r.knownCount = known.given();
}

// Solves one unit that passed the gate, through the shared solver.
void SolveUnit(UnitResult& r, const UnitEntries& e, double dragFactor, const Settings& s) {
    const double g = s.Gravity;
    if (r.motion == MotionConstant) {
        r.acceleration = 0;
        return;
    }
    KinematicUnitInput in;
    in.motion = KinematicMotionOf(r.motion);
    const double mu = e.mu.or0();
    in.rate = in.motion == KinematicMotion::Acceleration ? g * mu : g * dragFactor;
    in.D = in.shownD = e.distance.or0();
    in.T = in.shownT = e.time.or0();
    in.Vi = in.shownVi = e.speedInitial.or0();
    in.Vf = in.shownVf = e.speedFinal.or0();
    in.distanceEmpty = e.distance.blank();
    in.timeEmpty = e.time.blank();
    in.finalEmpty = e.speedFinal.blank();
    in.wantRest = true;
    in.rest = RestRates{g * mu, g * dragFactor};

    KinematicRules rules;
    rules.faults = ArithmeticFaultRule::SkipStep;
    rules.accelerationRootNeedsFinalSpeed = true;
    rules.solveConstantSpeed = false;
    const KinematicUnitResult k = SolveKinematicUnit(in, rules);
    r.distance = FiniteOrBlank(k.D);
    r.time = FiniteOrBlank(k.T);
    r.movedDistance = r.distance.or0();
    r.movedTime = r.time.or0();
    r.speedInitial = FiniteOrBlank(k.Vi);
    r.speedFinal = FiniteOrBlank(k.Vf);
    r.restDistance = FiniteOrBlank(k.RestDistance);
    r.restTime = FiniteOrBlank(k.RestTime);
    r.acceleration = in.rate;
}

// Keeps only the rows the unit's motion shows.
void KeepShownRows(UnitResult& r) {
    const bool moving = r.motion != MotionConstant;
    const bool decelerating = r.motion == MotionDeceleration;
    if (!moving) r.mu = r.rateFactor = r.distance = r.restDistance = r.time = r.restTime = Quantity();
    if (!decelerating) r.gradeTest = r.levelFactor = r.gradeScene = r.braking = r.dragFactor = Quantity();
}

}  // namespace

QString SpeedOrderMessage(int motion, const Quantity& speedInitial, const Quantity& speedFinal) {
    if (speedInitial.blank() || speedFinal.blank()) return QString();
    const double s1 = speedInitial.or0(), s2 = speedFinal.or0();
    switch (motion) {
        case MotionAcceleration:
            if (s1 >= s2) return QStringLiteral("ERROR: Speed 1 >= Speed 2");
            break;
        case MotionDeceleration:
            if (s1 <= s2) return QStringLiteral("ERROR: Speed 1 <= Speed 2");
            break;
        case MotionConstant:
            if (s2 > s1) return QStringLiteral("ERROR: Speed 1 < Speed 2");
            if (s2 < s1) return QStringLiteral("ERROR: Speed 1 >Speed 2");
            break;
        default:
            break;
    }
    return QString();
}

namespace {

// Where a unit's speeds out of order are said, and why: the gate keeps both units from
// results, so the message line names the input ("Unit 2 Speed (Initial)"), not only
// the unit's own "ERROR: Speed 1 <= Speed 2". A speed below 0 has a unit that speeds
// up or brakes run backwards, which no order of the two mends: it is named itself.
void NoteSpeedOrder(std::vector<FieldNote>& notes, const UnitCase& unit) {
    const bool moving = unit.motion == MotionAcceleration || unit.motion == MotionDeceleration;
    bool below = false;
    for (const Quantity* q : {&unit.speedInitial, &unit.speedFinal})
        if (moving && q->given() && q->or0() < 0) {
            notes.push_back({q, rule::GivesNoPossibleResult()});
            below = true;
        }
    if (below) return;
    // Said at the initial speed whichever was typed last, so the case shows the same
    // however it was typed.
    const QString reason =
        unit.motion == MotionAcceleration   ? QStringLiteral("Must be below the final speed to speed up")
        : unit.motion == MotionDeceleration ? QStringLiteral("Must be above the final speed to slow")
                                            : QStringLiteral("Must equal the final speed at constant velocity");
    notes.push_back({&unit.speedInitial, reason});
}

}  // namespace

TwoUnitResult SolveTwoUnits(const TwoUnitCase& c, const Settings& s) {
    TwoUnitResult result;
    std::array<UnitEntries, UnitCount> entries;
    std::array<double, UnitCount> dragFactors{};
    bool open = true;
    for (int u = 1; u <= UnitCount; ++u) {
        const UnitCase& unit = c.unit(u);
        UnitResult& r = result.unit(u);
        UnitEntries& e = entries[std::size_t(u - 1)];
        e = EntriesOf(unit);
        r.motion = unit.motion;
        r.speedOrderMessage = SpeedOrderMessage(unit.motion, unit.speedInitial, unit.speedFinal);
        r.speedOrderError = !r.speedOrderMessage.isEmpty();
        if (r.speedOrderError) NoteSpeedOrder(result.notes, unit);
        CountUnit(r, e, unit);
        r.countMessage = r.known.message(2);

        // Factors: an accelerating unit (or one without a motion) brakes at 100 percent.
        const double braking = unit.motion <= MotionAcceleration ? 100 : e.braking.or0();
        const Quantity level = FiniteOrBlank(LevelFactorFromGrade(e.mu.or0(), e.gradeTest.or0()));
        const Quantity drag = FiniteOrBlank(GradeDragFactor(level.or0(), e.gradeScene.or0(), braking));
        dragFactors[std::size_t(u - 1)] = drag.or0();
        r.mu = Quantity(e.mu.or0());
        r.gradeTest = Quantity(e.gradeTest.or0());
        r.levelFactor = level;
        r.gradeScene = Quantity(e.gradeScene.or0());
        r.braking = Quantity(braking);
        r.dragFactor = r.rateFactor = drag;
        // Until the unit is solved its working values are its inputs as given.
        r.distance = e.distance;
        r.time = e.time;
        r.movedDistance = e.distance.or0();
        r.movedTime = e.time.or0();
        r.speedInitial = e.speedInitial;
        r.speedFinal = e.speedFinal;
        r.acceleration = unit.motion == MotionAcceleration ? s.Gravity * e.mu.or0()
                         : unit.motion == MotionConstant   ? 0
                                                           : s.Gravity * drag.or0();
        open = open && r.dragInputCount == 2 && r.knownCount == 2 && !r.speedOrderError;
    }
    // A braking below 0 or above 100 gives no results, whatever the counts say. A grade
    // may be below 0; a Mu, distance or time of 0 or below is no entry (counted as
    // blank), and a speed typed below -99 is the case files' blank marker.
    bool possible = true;
    for (int u = 1; u <= UnitCount; ++u) {
        const UnitCase& unit = c.unit(u);
        if (unit.motion != MotionDeceleration) continue;  // only a deceleration brakes
        possible &= rule::NotBelowZero(result.notes, unit.braking);
        possible &= rule::AtMostHundredPercent(result.notes, unit.braking);
    }
    if (!possible) {
        result.status = SolveStatus::NoSolution;
        return result;
    }
    // A unit whose knowns are complete but which has no factor says which input it lacks.
    for (int u = 1; u <= UnitCount; ++u) {
        const UnitCase& unit = c.unit(u);
        const UnitResult& r = result.unit(u);
        const UnitEntries& e = entries[std::size_t(u - 1)];
        if (unit.motion == MotionConstant || r.knownCount != 2 || r.dragInputCount == 2) continue;
        const auto missing = [&](const Quantity& typed) {
            result.notes.push_back({&typed, typed.given() ? rule::MustBeAboveZero() : QStringLiteral("Missing")});
        };
        if (e.mu.blank())
            missing(unit.mu);
        else if (!(e.braking.or0() > 0))
            missing(unit.braking);
        else
            rule::TooSteep(result.notes, LevelFactorFromGrade(e.mu.or0(), e.gradeTest.or0()), unit.gradeTest,
                           unit.gradeScene);
    }
    if (!open) return result;
    result.status = SolveStatus::Solved;
    for (int u = 1; u <= UnitCount; ++u) {
        UnitResult& r = result.unit(u);
        SolveUnit(r, entries[std::size_t(u - 1)], dragFactors[std::size_t(u - 1)], s);
        if (r.speedInitial.blank()) r.speedInitial = Quantity(0.0);
        if (r.speedFinal.blank()) r.speedFinal = Quantity(0.0);
        KeepShownRows(r);
    }
    // A unit that speeds up or brakes moves one way: a speed below 0 at either end of
    // its phase would have it run backwards, which neither motion does, so the case
    // gives no result, whatever size the negative speed has. The reason stands at the
    // speed typed below 0, else at the inputs the unit solves from. A constant speed
    // keeps its sign as typed.
    for (int u = 1; u <= UnitCount; ++u) {
        const UnitCase& unit = c.unit(u);
        const UnitResult& r = result.unit(u);
        if (unit.motion != MotionAcceleration && unit.motion != MotionDeceleration) continue;
        if (r.speedInitial.or0() >= RoundingBelowZero && r.speedFinal.or0() >= RoundingBelowZero) continue;
        std::vector<const Quantity*> causes;
        for (const Quantity* q : {&unit.speedInitial, &unit.speedFinal})
            if (q->given() && q->or0() < 0) causes.push_back(q);
        if (causes.empty())
            for (const Quantity* q : {&unit.distance, &unit.time, &unit.speedInitial, &unit.speedFinal})
                if (q->given()) causes.push_back(q);
        for (const Quantity* q : causes) result.notes.push_back({q, rule::GivesNoPossibleResult()});
        result.status = SolveStatus::NoSolution;
    }
    return result;
}

namespace {

// Whether a unit's solved rows can be shown: every value written plainly, the sizes
// (factors, braking, rates, rest distance, times) not below 0 (rounding may leave a
// hair below). The grades, the speeds and the event distance keep their sign.
bool UnitResultPossible(const UnitResult& r) {
    for (const Quantity* q : {&r.gradeTest, &r.gradeScene, &r.distance, &r.speedInitial, &r.speedFinal})
        if (q->given() && !ShowsPlainly(q->or0())) return false;
    for (const Quantity* q :
         {&r.mu, &r.levelFactor, &r.braking, &r.dragFactor, &r.rateFactor, &r.restDistance, &r.time, &r.restTime})
        if (q->given() && (!ShowsPlainly(q->or0()) || q->or0() < RoundingBelowZero)) return false;
    return true;
}

}  // namespace

const Quantity* ImpossibleResultInput(const TwoUnitCase& c, const TwoUnitResult& r, const Quantity* edited) {
    if (!r.solved()) return nullptr;
    for (int u = 1; u <= UnitCount; ++u) {
        if (UnitResultPossible(r.unit(u))) continue;
        const UnitCase& unit = c.unit(u);
        for (int k = MuInput; k <= UnitInputCount; ++k)
            if (unit.at(k).given() && !ShowsPlainly(unit.at(k).or0())) return &unit.at(k);
        if (unit.motion == MotionDeceleration && unit.speedInitial.or0() < 0) return &unit.speedInitial;
        for (int k = MuInput; k <= UnitInputCount; ++k)
            if (edited == &unit.at(k)) return edited;
        for (const Quantity* q : {&unit.distance, &unit.time, &unit.speedInitial, &unit.speedFinal})
            if (q->given()) return q;
        return &unit.mu;
    }
    return nullptr;
}

UnitLayout LayoutForMotion(int UnitMotion, const Settings& s) {
    UnitLayout l;
    const bool constant = UnitMotion == MotionConstant;
    l.factorDistanceTimeShown = !constant;
    l.gradesBrakingShown = UnitMotion == MotionDeceleration;
    l.factorPickupShown = !constant;
    l.inputsCaption = constant ? QStringLiteral("Inputs: (2 of 2)") : QStringLiteral("Inputs: (2 of 4)");
    l.lengthLabel = LblLengthFt(s);
    l.speedLabel = LblSpeedPrimary(s);
    for (int row = MuRow; row <= ResultRowCount; ++row) {
        // The speeds always; the factor, rates, distances and times while moving; the
        // grades, braking and drag factor while decelerating.
        bool shown = row >= SpeedInitialRow;
        if (!constant && (row == MuRow || (row >= RateRow && row <= RestTimeRow))) shown = true;
        if (UnitMotion == MotionDeceleration && row >= GradeTestRow && row <= DragFactorRow) shown = true;
        l.resultRowShown[std::size_t(row)] = shown;
    }
    return l;
}

MotionLayout ShowMotionLayout(TwoUnitCase& c, const Settings& s) {
    MotionLayout m;
    for (int u = 1; u <= UnitCount; ++u) {
        UnitCase& unit = c.unit(u);
        if (unit.motion < 1) {
            unit.motion = MotionDeceleration;
            m.defaulted[std::size_t(u - 1)] = true;
        }
        m.units[std::size_t(u - 1)] = LayoutForMotion(unit.motion, s);
    }
    return m;
}

FactorCaptions ShowFactorCaptions(int UnitMotion, const Settings& s) {
    FactorCaptions f;
    const QString w = UnitMotion <= MotionAcceleration ? QStringLiteral("Ac") : QStringLiteral("De");
    const bool accelerating = UnitMotion == MotionAcceleration;
    if (s.on(opt::AccelRate)) {
        f.inputToolTip = QStringLiteral("Baseline ") + w + QStringLiteral("celeration Rate");
        f.headingCaption = w + QStringLiteral("celeration");
        f.headingToolTip =
            s.on(opt::Imperial) ? QStringLiteral("feet/second/second") : QStringLiteral("meters/second/second");
        f.unitCaption = QStringLiteral("Rate");
        f.brakingCaption = QStringLiteral("Percent");
        f.row1 = QStringLiteral("g(Base):");
        f.row3 = QStringLiteral("g(Level):");
        f.row5 = QStringLiteral("Percent:");
        f.row6 = QStringLiteral("g(Actual):");
        return f;
    }
    f.inputToolTip = w + QStringLiteral("celeration Factor");
    f.headingCaption = accelerating ? QStringLiteral("Acceleration") : QStringLiteral("Surface");
    f.headingToolTip = QStringLiteral("Required");
    f.unitCaption = accelerating ? QStringLiteral("Factor") : QStringLiteral("Mu");
    f.brakingCaption = QStringLiteral("Braking");
    f.row1 = accelerating ? QStringLiteral("Factor(fa):") : QStringLiteral("Mu:");
    f.row3 = QStringLiteral("f(Level):");
    f.row5 = QStringLiteral("%Braking:");
    f.row6 = QStringLiteral("f(Drag):");
    return f;
}

// ---- Panel inputs ---------------------------------------------------------------------------

QString FmtTableAxisValue(double value, const QString& TableAxisLetter, const Settings& s) {
    if (TableAxisLetter == TimeAxis()) return FmtSeconds(value, s).text;
    if (TableAxisLetter == DistanceAxis()) return FmtLengthFt(value, s).text;
    return QString();
}

bool PanelInputIsLength(int index, const PanelUnitChoice& choice) {
    switch (index) {
        case RingIntervalInput:
        case ObstructionDistanceInput:
        case InitialSeparationInput:
        case PauseSeparationInput:
            return true;
        case TableTotalInput:
        case TableIntervalInput:
            return choice.distanceTable;
        case GraphTotalInput:
            return choice.distanceGraph;
        case AnimationTotalInput:
            return choice.distanceTotal;
        default:
            return false;
    }
}

PanelValues PanelValuesOf(const PanelInputs& typed, const SetupInputs& setup, bool animationTotalIsTime,
                          const Settings& s) {
    PanelValues p;
    p.ClosureAngle1 = HeadingToInternal(typed.closureAngle1.or0(), 0, s);
    p.ClosureAngle2 = HeadingToInternal(typed.closureAngle2.or0(), 0, s);
    p.TableTotal = typed.tableTotal.or0();
    p.TableInterval = typed.tableInterval.or0();
    const double total = setup.total.or0();
    p.TotalTime = animationTotalIsTime ? total : 0;
    p.TotalDistance = animationTotalIsTime ? 0 : total;
    const double scale = setup.timeScale.or0();
    p.TimeScale = scale == 0 ? 1.0 : scale;
    return p;
}

namespace {
// The larger unit time, cut to the decimals as its row shows it: unit 2's when
// strictly greater than unit 1's.
double LargerUnitTime(const TwoUnitResult& r, const Settings& s) {
    double t1 = r.unit(1).movedTime, t2 = r.unit(2).movedTime;
    FormatDecimals(t1, s);
    FormatDecimals(t2, s);
    return t2 > t1 ? t2 : t1;
}
}  // namespace

double DefaultTableTotal(const TwoUnitResult& r, const QString& TableAxisLetter, int DistanceTableUnit,
                         const Settings& s) {
    if (TableAxisLetter != DistanceAxis()) return LargerUnitTime(r, s);
    double shown = FmtLengthFt(r.unit(DistanceTableUnit >= 2 ? 2 : 1).movedDistance, s).display;
    FormatDecimals(shown, s);
    InLengthFt(shown, s);
    return shown;
}

double DefaultPanelTotal(const TwoUnitResult& r, bool timeChoice, int DistanceUnit, const Settings& s) {
    if (timeChoice) return LargerUnitTime(r, s);
    double shown = FmtLengthFt(r.unit(DistanceUnit >= 2 ? 2 : 1).movedDistance, s).display;
    FormatDecimals(shown, s);
    return shown;
}

// ---- Motion over time -----------------------------------------------------------------------

UnitMotionProfile MotionProfileOf(const UnitResult& u) {
    UnitMotionProfile p;
    p.motion = KinematicMotionOf(u.motion);
    p.rate = u.acceleration;
    p.SpeedInitial = u.speedInitial.or0();
    p.SpeedFinal = u.speedFinal.or0();
    p.PhaseTime = p.motion == KinematicMotion::ConstantSpeed ? 0 : u.movedTime;
    p.PhaseDistance = u.movedDistance;
    return p;
}

UnitMotionSample UnitMotionAt(const UnitMotionProfile& p, double t, RowTiming timing, double reactionTime) {
    UnitMotionSample m;
    const double Vi = p.SpeedInitial, Vf = p.SpeedFinal, T = p.PhaseTime;
    const double R = reactionTime > 0 ? reactionTime : 0;
    if (p.motion == KinematicMotion::ConstantSpeed) {
        m.speed = Vi;
        m.distance = t * Vi;
        m.reacting = timing == RowTiming::StartsTogether && t < R;
        return m;
    }
    // +a while accelerating, -a while decelerating.
    const double a = p.motion == KinematicMotion::Acceleration ? p.rate : -p.rate;
    if (timing == RowTiming::StartsTogether) {
        if (t < R) {
            m.reacting = true;
            m.speed = Vi;
            m.distance = t * Vi;
            return m;
        }
        const double q = t - R;  // time within the phase and after it
        const double tm = (T > 0 && q > T) ? T : q;
        m.pastPhase = T > 0 && q > T;
        m.speed = Vi + a * tm;
        m.distance = R * Vi + Vi * tm + a * tm * tm / 2 + (q - tm) * Vf;
        return m;
    }
    // Back from the end: the phase is the last T seconds; before it (and during the
    // reaction, which precedes the phase) the unit moved at its initial speed.
    const double tm = (T > 0 && t > T) ? T : t;
    m.pastPhase = T > 0 && t > T;
    m.reacting = m.pastPhase && t <= T + R;
    m.speed = Vf - a * tm;
    m.distance = Vf * tm - a * tm * tm / 2 + (t - tm) * Vi;
    return m;
}

UnitMotionSample RowMotionAccelerating(double rate, double t, double phaseTime, double vi, double vf,
                                       RowTiming timing) {
    return UnitMotionAt({KinematicMotion::Acceleration, rate, vi, vf, phaseTime, 0}, t, timing);
}

UnitMotionSample RowMotionConstant(double t, double v) {
    return UnitMotionAt({KinematicMotion::ConstantSpeed, 0, v, v, 0, 0}, t, RowTiming::StartsTogether);
}

std::optional<double> TimeAtDistance(const UnitMotionProfile& p, double X, RowTiming timing) {
    const double Vi = p.SpeedInitial, Vf = p.SpeedFinal, a = p.rate, D = p.PhaseDistance, T0 = p.PhaseTime;
    const bool ends = timing == RowTiming::EndsTogether;
    double t = 0;
    if (p.motion == KinematicMotion::ConstantSpeed) {
        t = X / Vi;
    } else if (X > D) {
        // Beyond its phase the unit goes on at the speed of that end of the phase.
        t = T0 + (X - D) / (ends ? Vi : Vf);
    } else if (p.motion == KinematicMotion::Acceleration) {
        t = ends ? (Vf - std::sqrt(std::abs(Vf * Vf - 2 * a * X))) / a : (-Vi + std::sqrt(Vi * Vi + 2 * a * X)) / a;
    } else {
        t = ends ? (-Vf + std::sqrt(Vf * Vf + 2 * a * X)) / a : (Vi - std::sqrt(std::abs(Vi * Vi - 2 * a * X))) / a;
    }
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}

// ---- Closure ------------------------------------------------------------------------------

double ClosureAngleBetween(double ClosureAngle1, double ClosureAngle2) {
    double between = std::abs(ClosureAngle1 - ClosureAngle2);
    if (between > 180) between = 360 - between;
    return between;
}

ClosureValues ClosureAt(double d1, double v1, double d2, double v2, double between) {
    ClosureValues r;
    const double c = CosDeg(between), s = SinDeg(between);
    r.closingSpeed = std::sqrt(std::abs(v1 * v1 + v2 * v2 - 2 * v1 * v2 * c));
    r.separation = std::sqrt(std::abs(d1 * d1 + d2 * d2 - 2 * d1 * d2 * c));
    if (r.separation == 0 || !std::isfinite(r.separation)) return r;
    const double x = d2 * s / r.separation;
    double angle = x >= 1 ? 90 : (x <= -1 ? -90 : std::asin(x) * DegPerRad());
    // The arcsine gives the acute angle; the angle at unit 1 is obtuse when the side
    // opposite it is the longest by the law of cosines.
    if (d2 * d2 > d1 * d1 + r.separation * r.separation) angle = 180 - angle;
    r.angleToV2 = angle;
    r.angleToV1 = 180 - (angle + between);
    return r;
}

}  // namespace molvane::tdmv
