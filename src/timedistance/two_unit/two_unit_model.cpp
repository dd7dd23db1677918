#include "timedistance/two_unit/two_unit_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"

namespace molvane::tdmv {

KinematicMotion KinematicMotionOf(int UnitMotion) {
    if (UnitMotion == MotionAcceleration) return KinematicMotion::Acceleration;
    if (UnitMotion == MotionConstant) return KinematicMotion::ConstantSpeed;
    return KinematicMotion::Deceleration;
}

// ---- Index map ------------------------------------------------------------------------------

namespace {

std::array<InputMapEntry, InputCount + 1> BuildInputMap() {
    std::array<InputMapEntry, InputCount + 1> map{};
    const std::array<QString, UnitInputCount + 1> unitTips = {QString(),
                                                              QStringLiteral("Required"),
                                                              QStringLiteral("Test (Tangent of Angle)"),
                                                              QStringLiteral("Actual (Tangent of Angle)"),
                                                              QStringLiteral("Greater than Zero (ie. 100)"),
                                                              QStringLiteral("Event"),
                                                              QStringLiteral("Event"),
                                                              QStringLiteral("Initial Speed"),
                                                              QStringLiteral("Final Speed")};
    for (int u = 1; u <= UnitCount; ++u)
        for (int k = 1; k <= UnitInputCount; ++k)
            map[std::size_t(UnitLabelIndex(u, k))] = {UnitLabelIndex(u, k), u, EditorOffset::None,
                                                      unitTips[std::size_t(k)], InputApplier::UnitSolver};
    auto setup = [&](int index, int frame, EditorOffset offset) {
        map[std::size_t(index)] = {index, frame, offset, QString(), InputApplier::AnimationSetup};
    };
    setup(17, 17, EditorOffset::AnimationPanel);
    setup(18, 17, EditorOffset::AnimationPanel);
    setup(19, 19, EditorOffset::AnimationPanel);
    setup(20, 19, EditorOffset::AnimationPanel);
    for (int i = 21; i <= 25; ++i) setup(i, 22, EditorOffset::AnimationPanelAndScenery);
    for (int i = 26; i <= 28; ++i) setup(i, 23, EditorOffset::AnimationPanelAndScenery);
    auto panel = [&](int index, int frame, const QString& tip) {
        map[std::size_t(index)] = {index, frame, EditorOffset::None, tip, InputApplier::PanelInput};
    };
    const QString event = QStringLiteral("Event");
    panel(ClosureAngle1Input, 10, event);
    panel(ClosureAngle2Input, 10, event);
    panel(TableTotalInput, 0, event);
    panel(TableIntervalInput, 0, event);
    panel(GraphTotalInput, 11, QStringLiteral("Initial Speed"));
    panel(AnimationTotalInput, 12, QString());
    panel(TimeScaleInput, 12, QString());
    return map;
}

}  // namespace

const InputMapEntry& InputMapFor(int index) {
    static const std::array<InputMapEntry, InputCount + 1> map = BuildInputMap();
    if (index < 1 || index > InputCount) return map[0];
    return map[std::size_t(index)];
}

namespace {
bool WalkLabel(const WalkVisibility& v, int n) { return !v.labelVisible || v.labelVisible(n); }
bool WalkFrame(const WalkVisibility& v, int n) { return !v.frameVisible || v.frameVisible(n); }
}  // namespace

int ForwardWalkTarget(int EditLabelIndex, const WalkVisibility& v) {
    int n = EditLabelIndex + 1;
    if (n > InputCount || n < 1) n = 1;
    // Each round either returns or moves n on by at least one input; two full turns
    // over the 35 inputs bound it when every input is hidden.
    for (int round = 0; round < 2 * InputCount + 2; ++round) {
        while (n <= 16 && !WalkLabel(v, n)) ++n;
        if (n == 17 && !WalkFrame(v, 17)) n = 19;
        if (n == 19 && !WalkFrame(v, 19)) n = 21;
        if (n == 23 && !WalkLabel(v, 23)) n = 24;
        if (n == 21 && !WalkFrame(v, 22)) n = 26;
        if (n == 26 && !WalkFrame(v, 23)) n = 29;
        if (n == 29 && !WalkFrame(v, 10)) n = 31;
        if (n == 31 && !WalkFrame(v, 0)) n = 33;
        if (n == 33 && !WalkFrame(v, 11)) n = 34;
        if (n == 34 && !WalkFrame(v, 12)) n = 1;
        if (WalkLabel(v, n)) return n;
        n = n + 1 > InputCount ? 1 : n + 1;
    }
    return n;
}

int BackwardWalkTarget(int EditLabelIndex, const WalkVisibility& v) {
    int p = EditLabelIndex - 1;
    if (p < 1 || p > InputCount) p = InputCount;
    for (int steps = 0; p <= 16 && !WalkLabel(v, p) && steps <= InputCount; ++steps) {
        --p;
        if (p < 1) p = InputCount;
    }
    if (p == 35 && !WalkFrame(v, 12)) p = 33;
    if (p == 33 && !WalkFrame(v, 11)) p = 32;
    if (p == 32 && !WalkFrame(v, 0)) p = 30;
    if (p == 30 && !WalkFrame(v, 10)) p = 28;
    if (p == 28 && !WalkFrame(v, 23)) p = 25;
    if (p == 23 && !WalkLabel(v, 23)) p = 22;
    if (p == 25 && !WalkFrame(v, 22)) p = 20;
    if (p == 20 && !WalkFrame(v, 19)) p = 18;
    if (p == 18 && !WalkFrame(v, 17)) p = 16;
    return p;
}

// ---- Unit inputs ----------------------------------------------------------------------------

double& UnitInputs::at(int k) {
    static thread_local double scratch = 0;
    switch (k) {
        case MuInput:
            return Mu;
        case GradeTestInput:
            return GradeTest;
        case GradeSceneInput:
            return GradeScene;
        case BrakingInput:
            return Braking;
        case DistanceInput:
            return Distance;
        case TimeInput:
            return Time;
        case SpeedInitialInput:
            return SpeedInitial;
        case SpeedFinalInput:
            return SpeedFinal;
        default:
            scratch = 0;
            return scratch;
    }
}

double UnitInputs::at(int k) const { return const_cast<UnitInputs*>(this)->at(k); }

namespace {

// The decimal text of an internal value as the entries keep it (" .5" -> ".5").
QString EntryText(double v) { return NumberText(v).trimmed(); }

// Leading number of a text; a number too large for a double reads as 0, as a text
// that does not start with a number does.
double EntryNumber(const QString& text) {
    const double v = Val(text);
    return std::isfinite(v) ? v : 0;
}

using Converter = void (*)(double&, const Settings&);

// Mu and distance: only a positive entry counts; it is converted into internal units
// and kept as the decimal text of the converted value.
void StoreConverted(const QString& caption, QString& text, double& value, Converter in, const Settings& s) {
    double x = EntryNumber(caption);
    if (x > 0) in(x, s);
    if (x > 0 && std::isfinite(x)) {
        text = EntryText(x);
        value = EntryNumber(text);
    } else {
        text.clear();
        value = 0;
    }
}

// Speeds: any entry of -99 or more counts (0 is a start from rest or a stop); below
// -99 is the case files' blank marker, which leaves the entry as it was.
void StoreSpeed(const QString& caption, QString& text, double& value, const Settings& s) {
    double x = EntryNumber(caption);
    value = 0;
    if (caption.isEmpty()) {
        text.clear();
        return;
    }
    if (x < -99) return;
    InSpeed(x, s);
    if (!std::isfinite(x)) {
        text.clear();
        return;
    }
    text = EntryText(x);
    value = EntryNumber(text);
}

void StoreUnit(UnitState& u, const UnitCaptions& c, const Settings& s) {
    u.UnitValues = UnitInputs{};
    for (int k : {GradeTestInput, GradeSceneInput, BrakingInput, TimeInput}) {
        u.UnitTexts[std::size_t(k)] = c[std::size_t(k)];
        u.UnitValues.at(k) = EntryNumber(c[std::size_t(k)]);
    }
    StoreConverted(c[MuInput], u.UnitTexts[MuInput], u.UnitValues.Mu, &InAccel, s);
    StoreConverted(c[DistanceInput], u.UnitTexts[DistanceInput], u.UnitValues.Distance, &InLengthFt, s);
    StoreSpeed(c[SpeedInitialInput], u.UnitTexts[SpeedInitialInput], u.UnitValues.SpeedInitial, s);
    StoreSpeed(c[SpeedFinalInput], u.UnitTexts[SpeedFinalInput], u.UnitValues.SpeedFinal, s);
}

double EntryValue(const UnitState& u, int k) { return EntryNumber(u.UnitTexts[std::size_t(k)]); }
bool EntryGiven(const UnitState& u, int k) { return !u.UnitTexts[std::size_t(k)].isEmpty(); }

void CountUnit(UnitState& u) {
    const auto given = [](bool b) { return b ? 1 : 0; };
    const double D = EntryValue(u, DistanceInput), T = EntryValue(u, TimeInput);
    const double Vi = EntryValue(u, SpeedInitialInput), Vf = EntryValue(u, SpeedFinalInput);
    switch (u.UnitMotion) {
        case MotionAcceleration:
            u.DragInputCount = EntryValue(u, MuInput) > 0 ? 2 : 0;
            u.KnownCount = given(D != 0) + given(T != 0) + given(EntryGiven(u, SpeedInitialInput)) + given(Vf != 0);
            break;
        case MotionDeceleration: {
            const double mu = EntryValue(u, MuInput), braking = EntryValue(u, BrakingInput);
            const double f = GradeDragFactor(LevelFactorFromGrade(mu, EntryValue(u, GradeTestInput)),
                                             EntryValue(u, GradeSceneInput), braking);
            u.DragInputCount = given(mu != 0) + given(braking * f > 0);
            u.KnownCount = given(D != 0) + given(T != 0) + given(Vi != 0) + given(EntryGiven(u, SpeedFinalInput));
            break;
        }
        case MotionConstant:
            u.DragInputCount = 2;
            u.KnownCount = given(Vi != 0) + given(Vf != 0);
            break;
        default:
            break;
    }
}

QString Cut(double value, const Settings& s) { return FormatDecimals(value, s); }

// Solves one unit that passed the gate, through the shared solver.
void SolveUnit(UnitState& u, const Settings& s) {
    const double g = s.Gravity;
    UnitInputs& v = u.UnitValues;
    u.BaseRestDistance = 0;
    if (u.UnitMotion == MotionConstant) {
        u.Acceleration = 0;
        u.SolvedTime = v.Time;
        return;
    }
    KinematicUnitInput in;
    in.motion = KinematicMotionOf(u.UnitMotion);
    in.rate = in.motion == KinematicMotion::Acceleration ? g * v.Mu : g * u.DragFactor;
    in.D = v.Distance;
    in.T = v.Time;
    in.Vi = v.SpeedInitial;
    in.Vf = v.SpeedFinal;
    in.shownD = EntryValue(u, DistanceInput);
    in.shownT = EntryValue(u, TimeInput);
    in.shownVi = EntryValue(u, SpeedInitialInput);
    in.shownVf = EntryValue(u, SpeedFinalInput);
    in.distanceEmpty = !EntryGiven(u, DistanceInput);
    in.timeEmpty = !EntryGiven(u, TimeInput);
    in.finalEmpty = !EntryGiven(u, SpeedFinalInput);
    in.wantRest = true;
    in.rest = RestRates{g * v.Mu, g * u.DragFactor};

    KinematicRules rules;
    rules.faults = ArithmeticFaultRule::SkipStep;
    rules.accelerationRootNeedsFinalSpeed = true;
    rules.solveConstantSpeed = false;
    const KinematicUnitResult r = SolveKinematicUnit(in, rules);
    v.Distance = r.D;
    v.Time = r.T;
    v.SpeedInitial = r.Vi;
    v.SpeedFinal = r.Vf;
    u.RestDistance = r.RestDistance;
    u.RestTime = r.RestTime;
    const double reference = in.motion == KinematicMotion::Acceleration ? r.Vf : r.Vi;
    StoreIfFinite(u.BaseRestDistance, reference * reference / (2 * in.rest.guardRate));
    u.Acceleration = in.rate;
    u.SolvedTime = v.Time;
}

ResultRows UnitResultRows(UnitState& u, const Settings& s) {
    ResultRows Data;
    UnitInputs& v = u.UnitValues;
    const bool moving = u.UnitMotion != MotionConstant;
    if (moving) Data[1] = Cut(v.Mu, s);
    if (u.UnitMotion == MotionDeceleration) {
        Data[2] = Cut(v.GradeTest, s);
        Data[3] = Cut(u.LevelFactor, s);
        Data[4] = Cut(v.GradeScene, s);
        Data[5] = Cut(v.Braking, s);
        Data[6] = Cut(u.DragFactor, s);
    }
    if (moving) {
        Data[7] = FmtAccelPrimary(u.DragFactor, s).text;
        Data[8] = FmtAccelSecondary(u.DragFactor, s).text;
        Data[9] = FmtLengthFt(v.Distance, s).text;
        Data[10] = FmtLengthFt(u.RestDistance, s).text;
        // The shown time is the stored time: the display cuts it in place, and the
        // untruncated value stays in SolvedTime.
        Data[11] = FmtSeconds(v.Time, s).text;
        double rest = u.RestTime;
        Data[12] = FmtSeconds(rest, s).text;
    }
    Data[13] = FmtSpeedPrimary(v.SpeedInitial, s).text;
    Data[14] = FmtSpeedSecondary(v.SpeedInitial, s).text;
    Data[15] = FmtSpeedPrimary(v.SpeedFinal, s).text;
    Data[16] = FmtSpeedSecondary(v.SpeedFinal, s).text;
    return Data;
}

}  // namespace

SpeedOrder CheckSpeedOrder(int UnitMotion, const QString& initialCaption, const QString& finalCaption) {
    SpeedOrder r;
    if (initialCaption.isEmpty() || finalCaption.isEmpty()) return r;
    const double s1 = EntryNumber(initialCaption), s2 = EntryNumber(finalCaption);
    switch (UnitMotion) {
        case MotionAcceleration:
            if (s1 >= s2) r.message = QStringLiteral("ERROR: Speed 1 >= Speed 2");
            break;
        case MotionDeceleration:
            if (s1 <= s2) r.message = QStringLiteral("ERROR: Speed 1 <= Speed 2");
            break;
        case MotionConstant:
            if (s2 > s1)
                r.message = QStringLiteral("ERROR: Speed 1 < Speed 2");
            else if (s2 < s1)
                r.message = QStringLiteral("ERROR: Speed 1 >Speed 2");
            break;
        default:
            break;
    }
    r.SpeedOrderError = r.message.isEmpty() ? 0 : 1;
    return r;
}

TwoUnitSolution StoreUnitInputs(TwoUnitCase& c, const std::array<UnitCaptions, UnitCount>& captions,
                                const Settings& s) {
    TwoUnitSolution sol;
    for (int u = 1; u <= UnitCount; ++u) StoreUnit(c.unit(u), captions[std::size_t(u - 1)], s);
    for (int u = 1; u <= UnitCount; ++u) {
        UnitState& unit = c.unit(u);
        const UnitCaptions& cap = captions[std::size_t(u - 1)];
        const SpeedOrder order = CheckSpeedOrder(unit.UnitMotion, cap[SpeedInitialInput], cap[SpeedFinalInput]);
        unit.SpeedOrderError = order.SpeedOrderError;
        CountUnit(unit);
        UnitPanel& panel = sol.panels[std::size_t(u - 1)];
        panel.speedOrderMessage = order.message;
        panel.countMessage = InputCountMessage(unit.KnownCount, 2);
    }

    // Factors of both units, then the gate: neither unit is solved unless both are
    // complete and consistent.
    bool open = true;
    for (int u = 1; u <= UnitCount; ++u) {
        UnitState& unit = c.unit(u);
        UnitInputs& v = unit.UnitValues;
        if (unit.UnitMotion <= MotionAcceleration) v.Braking = 100;
        StoreIfFinite(unit.LevelFactor, LevelFactorFromGrade(v.Mu, v.GradeTest));
        StoreIfFinite(unit.DragFactor, GradeDragFactor(unit.LevelFactor, v.GradeScene, v.Braking));
        open = open && unit.DragInputCount == 2 && unit.KnownCount == 2 && unit.SpeedOrderError == 0;
    }
    sol.gateOpen = open;
    for (int u = 1; u <= UnitCount; ++u) {
        UnitState& unit = c.unit(u);
        unit.solved = open;
        if (!open) continue;
        SolveUnit(unit, s);
        sol.panels[std::size_t(u - 1)].Data = UnitResultRows(unit, s);
    }
    return sol;
}

UnitCaptions RedisplayCaptions(const UnitState& u, const Settings& s) {
    UnitCaptions c;
    const UnitInputs& v = u.UnitValues;
    auto cut = [&](double display) { return FormatDecimals(display, s).trimmed(); };
    for (int k = 1; k <= UnitInputCount; ++k) {
        if (u.UnitTexts[std::size_t(k)].isEmpty()) continue;
        QString& caption = c[std::size_t(k)];
        switch (k) {
            case MuInput:
                caption = cut(FmtAccel(v.Mu, s).display);
                break;
            case DistanceInput:
                caption = cut(FmtLengthFt(v.Distance, s).display);
                break;
            case SpeedInitialInput:
                caption = cut(FmtSpeedPrimary(v.SpeedInitial, s).display);
                break;
            case SpeedFinalInput:
                caption = cut(FmtSpeedPrimary(v.SpeedFinal, s).display);
                break;
            default:
                caption = EntryText(v.at(k));
                break;
        }
    }
    return c;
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
    for (int row = 1; row <= 16; ++row) {
        bool shown = row >= 13;
        if (!constant && (row == 1 || (row >= 7 && row <= 12))) shown = true;
        if (UnitMotion == MotionDeceleration && row >= 2 && row <= 6) shown = true;
        l.resultRowShown[std::size_t(row)] = shown;
    }
    return l;
}

MotionLayout ShowMotionLayout(TwoUnitCase& c, const Settings& s) {
    MotionLayout m;
    for (int u = 1; u <= UnitCount; ++u) {
        UnitState& unit = c.unit(u);
        if (unit.UnitMotion < 1) {
            unit.UnitMotion = MotionDeceleration;
            m.defaulted[std::size_t(u - 1)] = true;
        }
        m.units[std::size_t(u - 1)] = LayoutForMotion(unit.UnitMotion, s);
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

void InTableAxisValue(double& value, const QString& TableAxisLetter, const Settings& s) {
    if (TableAxisLetter == DistanceAxis()) InLengthFt(value, s);
}

QString FmtTableAxisValue(double value, const QString& TableAxisLetter, const Settings& s) {
    if (TableAxisLetter == TimeAxis()) return FmtSeconds(value, s).text;
    if (TableAxisLetter == DistanceAxis()) return FmtLengthFt(value, s).text;
    return QString();
}

void ApplyPanelInput(PanelValues& p, int index, const QString& caption, const QString& TableAxisLetter,
                     bool animationTotalIsTime, const Settings& s) {
    double value = EntryNumber(caption);
    if (index == TableTotalInput || index == TableIntervalInput) InTableAxisValue(value, TableAxisLetter, s);
    if (!std::isfinite(value)) value = 0;
    switch (index) {
        case ClosureAngle1Input:
            p.ClosureAngle1 = HeadingToInternal(value, 0, s);
            break;
        case ClosureAngle2Input:
            p.ClosureAngle2 = HeadingToInternal(value, 0, s);
            break;
        case TableTotalInput:
            p.TableTotal = value;
            break;
        case TableIntervalInput:
            p.TableInterval = value;
            break;
        case AnimationTotalInput:
            if (animationTotalIsTime) {
                p.TotalTime = value;
                p.TotalDistance = 0;
            } else {
                InLengthFt(value, s);
                p.TotalDistance = std::isfinite(value) ? value : 0;
                p.TotalTime = 0;
            }
            break;
        case TimeScaleInput:
            p.TimeScale = value == 0 ? 1.0 : value;
            break;
        default:
            break;
    }
}

namespace {
// The larger unit time: unit 2's when strictly greater than unit 1's.
double LargerUnitTime(const TwoUnitCase& c) {
    const double t1 = c.unit(1).UnitValues.Time, t2 = c.unit(2).UnitValues.Time;
    return t2 > t1 ? t2 : t1;
}
}  // namespace

QString TableTotalCaption(const TwoUnitCase& c, const QString& TableAxisLetter, int DistanceTableUnit,
                          const Settings& s) {
    if (TableAxisLetter == DistanceAxis()) {
        double shown = FmtLengthFt(c.unit(DistanceTableUnit >= 2 ? 2 : 1).UnitValues.Distance, s).display;
        return FormatDecimals(shown, s);
    }
    double t = LargerUnitTime(c);
    FormatDecimals(t, s);
    return EntryText(t);
}

double DefaultPanelTotal(const TwoUnitCase& c, bool timeChoice, int DistanceUnit, const Settings& s) {
    if (timeChoice) return LargerUnitTime(c);
    double shown = FmtLengthFt(c.unit(DistanceUnit >= 2 ? 2 : 1).UnitValues.Distance, s).display;
    FormatDecimals(shown, s);
    return shown;
}

// ---- Motion over time -----------------------------------------------------------------------

UnitMotionProfile MotionProfileOf(const UnitState& u) {
    UnitMotionProfile p;
    p.motion = KinematicMotionOf(u.UnitMotion);
    p.rate = u.Acceleration;
    p.SpeedInitial = u.UnitValues.SpeedInitial;
    p.SpeedFinal = u.UnitValues.SpeedFinal;
    p.PhaseTime = p.motion == KinematicMotion::ConstantSpeed ? 0 : u.SolvedTime;
    p.PhaseDistance = u.UnitValues.Distance;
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

UnitMotionSample RowMotionDecelerating(double rate, double t, double phaseTime, double vi, double vf,
                                       RowTiming timing) {
    return UnitMotionAt({KinematicMotion::Deceleration, rate, vi, vf, phaseTime, 0}, t, timing);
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
