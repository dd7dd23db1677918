#include "timedistance/multi_events/multi_events_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/input_count.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/solver_support.h"
#include "core/units.h"

namespace molvane::tdme {

KinematicMotion MotionOfMode(int mode) {
    if (mode == ModeAcceleration) return KinematicMotion::Acceleration;
    if (mode == ModeConstantSpeed) return KinematicMotion::ConstantSpeed;
    return KinematicMotion::Deceleration;
}

// ---- Events ---------------------------------------------------------------------------

double& EventData::input(int k) {
    switch (k) {
        case MuInput:
            return EventMu;
        case GradeTestInput:
            return EventGradeTest;
        case GradeSceneInput:
            return EventGradeScene;
        case BrakingInput:
            return EventBraking;
        case DistanceInput:
            return EventDistance;
        case TimeInput:
            return EventTime;
        case SpeedInitialInput:
            return EventSpeedInitial;
        case SpeedFinalInput:
            return EventSpeedFinal;
        default:
            break;
    }
    static thread_local double scratch = 0;
    scratch = 0;
    return scratch;
}

double EventData::input(int k) const { return const_cast<EventData*>(this)->input(k); }

void EventData::clearInputs() {
    for (int k = 1; k <= InputCount; ++k) {
        input(k) = 0;
        EventInputShown[std::size_t(k)].clear();
        EventInputGiven[std::size_t(k)].clear();
    }
}

// ---- Policies ---------------------------------------------------------------------------

QString DirectionPolicy::lastFileName() const { return QStringLiteral("LastFile") + extension; }

const DirectionPolicy& DirectionPolicy::Events() {
    static const DirectionPolicy p = [] {
        DirectionPolicy d;
        d.direction = ChainDirection::Forward;
        d.chainedInput = SpeedInitialInput;
        d.chainedInputLocked = true;
        d.maxEvents = 250;
        d.clearCount = 250;
        d.storeBlankBraking = false;
        d.csvReversed = false;
        d.honoursTdcaf = true;
        d.dataTableFirstPageOnly = false;
        d.word = QStringLiteral("Event");
        d.wordPlural = QStringLiteral("Events");
        d.windowCaption = QStringLiteral("Time-Distance Multiple Events");
        d.extension = QStringLiteral(".td3");
        d.dialogExt = QStringLiteral("TD3");
        d.dialogTitle = QStringLiteral("Time Distance Multiple Events File");
        d.dialogFilter = QStringLiteral("Time Distance Multiple Events (*.td3) files|*.td3");
        d.csvDialogTitle = QStringLiteral("Time Distance Multiple Events (.csv) File");
        d.csvDialogFilter = QStringLiteral("TDME (*.csv) files|*.csv");
        d.openCaption = QStringLiteral("Open .TD3 File");
        d.saveCaption = QStringLiteral("Save .TD3 File");
        d.addCaption = QStringLiteral("Add Event");
        d.redoCaption = QStringLiteral("Re Do from Event");
        d.controlFrameCaption = QStringLiteral("Event Control");
        d.modeFrameCaption = QStringLiteral("Time Distance - ME");
        d.dataScreenCaption = QStringLiteral("Time Distance Multiple Events Data Screen");
        d.limitCaption = QStringLiteral("Event (Max: 250)");
        d.directionNote = QStringLiteral(
                              "\"Time Distance Multiple Events\" module operates in the same direction as "
                              "the Arrow of Time.") +
                          QString(9, QLatin1Char(' ')) +
                          QStringLiteral("Enter the first event in time as the first event. ");
        d.helpAnchor = QStringLiteral("#Module5");
        d.helpPdf = QStringLiteral("motd3.pdf");
        d.outputName = QStringLiteral("TDME");
        d.outputTitle = QStringLiteral("Molvane Time-Distance Multiple Events");
        d.outputButtonCaption = QStringLiteral("TDME Output File");
        return d;
    }();
    return p;
}

const DirectionPolicy& DirectionPolicy::Surfaces() {
    static const DirectionPolicy p = [] {
        DirectionPolicy d;
        d.direction = ChainDirection::Backward;
        d.chainedInput = SpeedFinalInput;
        d.chainedInputLocked = false;
        d.maxEvents = 10;
        d.clearCount = 30;
        d.storeBlankBraking = true;
        d.csvReversed = true;
        d.honoursTdcaf = false;
        d.dataTableFirstPageOnly = true;
        d.word = QStringLiteral("Surface");
        d.wordPlural = QStringLiteral("Surfaces");
        d.windowCaption = QStringLiteral("Time-Distance Multiple Surfaces");
        d.extension = QStringLiteral(".tds");
        d.dialogExt = QStringLiteral("TDS");
        d.dialogTitle = QStringLiteral("Time Distance Multiple Surfaces File");
        d.dialogFilter = QStringLiteral("Time Distance Multiple Surfaces (*.tds) files|*.tds");
        d.csvDialogTitle = QStringLiteral("Time Distance Multiple Surface (.csv) File");
        d.csvDialogFilter = QStringLiteral("TDMS (*.csv) files|*.csv");
        d.openCaption = QStringLiteral("Open .TDS File");
        d.saveCaption = QStringLiteral("Save .TDS File");
        d.addCaption = QStringLiteral("Add Surface");
        d.redoCaption = QStringLiteral("Re Do from Surface");
        d.controlFrameCaption = QStringLiteral("Surface Control");
        d.modeFrameCaption = QStringLiteral("Time Distance - MS");
        d.dataScreenCaption = QStringLiteral("Time Distance Multiple Surface Data Screen");
        d.limitCaption = QStringLiteral("Surface (Max: 10)");
        d.directionNote = QStringLiteral(
                              "\"Time Distance Multiple Surfaces\" module operates opposite the direction "
                              "of the Arrow of Time.") +
                          QString(14, QLatin1Char(' ')) +
                          QStringLiteral("Enter the last event in time as the first event. ");
        d.helpAnchor = QStringLiteral("#Module6");
        d.helpPdf = QStringLiteral("motds.pdf");
        d.outputName = QStringLiteral("TDMS");
        d.outputTitle = QStringLiteral("Molvane Time-Distance Multiple Surfaces");
        d.outputButtonCaption = QStringLiteral("TDMS Output File");
        return d;
    }();
    return p;
}

// ---- The case ---------------------------------------------------------------------------

EventData& MultipleEventsCase::event(int k) {
    if (k < 1) k = 1;
    if (k > EventCapacity()) events.resize(std::size_t(k));
    return events[std::size_t(k - 1)];
}

const EventData& MultipleEventsCase::event(int k) const {
    static const EventData none;
    if (k < 1 || k > EventCapacity()) return none;
    return events[std::size_t(k - 1)];
}

void SetEventCount(MultipleEventsCase& c) {
    if (c.EventCount < 1) c.EventCount = 1;
    if (c.EventCapacity() < c.EventCount) c.events.resize(std::size_t(c.EventCount));
    c.CurrentEvent = c.EventCount;
}

void ClearAllEvents(MultipleEventsCase& c, const DirectionPolicy& policy) {
    c.events.resize(std::size_t(std::max(1, policy.clearCount)));
    for (EventData& e : c.events) e.clearInputs();
    c.EventCount = 1;
    SetEventCount(c);
}

bool AddEventShown(int EventCount, const DirectionPolicy& policy) { return EventCount < policy.maxEvents; }

bool AddEvent(MultipleEventsCase& c, const DirectionPolicy& policy) {
    if (!AddEventShown(c.EventCount, policy)) return false;
    c.EventCount += 1;
    c.CurrentEvent = c.EventCount;
    SetEventCount(c);
    return true;
}

std::optional<int> RedoEventNumber(const Quantity& typed, int EventCount) {
    const double n = std::nearbyint(typed.or0());  // halves to the even neighbour
    if (!(n <= double(EventCount))) return std::nullopt;
    return n < 1 ? 1 : int(n);
}

bool RedoFromEvent(MultipleEventsCase& c, int n) {
    if (n < 1 || n > c.EventCount) return false;
    c.EventCount = n;
    c.CurrentEvent = n;
    SetEventCount(c);
    return true;
}

// ---- Captions ---------------------------------------------------------------------------

EventCaptionTexts ShowEventCaptions(int CurrentEvent, int EventCount, const DirectionPolicy& policy) {
    const QString n = NumberText(CurrentEvent), of = QStringLiteral(" of") + NumberText(EventCount);
    EventCaptionTexts t;
    t.modeFrame = QStringLiteral("Time Distance - ") + policy.word + n + of;
    t.outputFrame = QStringLiteral("Output - ") + policy.word + n + of;
    t.totalsVisible = CurrentEvent >= 2;
    t.totalsFrame = QStringLiteral("Output - Totals for ") + policy.wordPlural + QStringLiteral(" 1 to") + n;
    t.eventsButton = policy.wordPlural + QStringLiteral(" 1 -") + n;
    t.currentNumber = QString::number(CurrentEvent);
    return t;
}

namespace {

// Input k shows `shown` (in its display unit) in the configured decimals, as every
// value written into an input does; the value it keeps, and the solve reads, is the
// whole of it.
void Show(ShownInputs& in, int k, double shown, const Settings& s) {
    in.values[std::size_t(k)] = shown;
    in.texts[std::size_t(k)] = TrimmedNumberText(shown, s);
}

// The display value of an input whose value goes through a display routine.
double ConvertedInputValue(int k, double v, const Settings& s) {
    if (k == MuInput) return FmtAccel(v, s).display;
    if (k == DistanceInput) return FmtLengthFt(v, s).display;
    return FmtSpeedPrimary(v, s).display;
}

bool ConvertedInput(int k) {
    return k == MuInput || k == DistanceInput || k == SpeedInitialInput || k == SpeedFinalInput;
}

// The speed a new event takes from the event entered before it.
double ChainedSpeed(const EventData& before, const DirectionPolicy& policy) {
    return policy.chainedInput == SpeedFinalInput ? before.EventSpeedInitial : before.EventSpeedFinal;
}

}  // namespace

NextEventInputs PrepareNextEventInputs(const MultipleEventsCase& c, const DirectionPolicy& policy, const Settings& s) {
    NextEventInputs next;
    next.chainedInput = policy.chainedInput;
    next.chainedEnabled = true;
    if (c.EventCount >= 2) {
        const double speed = ChainedSpeed(c.event(c.EventCount - 1), policy);
        Show(next.shown, policy.chainedInput, FmtSpeedPrimary(speed, s).display, s);
        next.chainedEnabled = !policy.chainedInputLocked;
    }
    return next;
}

namespace {

// The value input i of event e shows: what it was given (the solve may have replaced
// the array value, a time beside distance and both speeds), in its display unit.
double GivenShown(const EventData& e, int i, const Settings& s) {
    const double v = e.EventInputGiven[std::size_t(i)].valueOr(e.input(i));
    return ConvertedInput(i) ? ConvertedInputValue(i, v, s) : v;
}

}  // namespace

ShownInputs NavigationInputs(const MultipleEventsCase& c, int k, const DirectionPolicy&, const Settings& s) {
    const EventData& e = c.event(k);
    ShownInputs in;
    for (int i = 1; i <= InputCount; ++i)
        if (!e.blank(i)) Show(in, i, GivenShown(e, i, s), s);
    return in;
}

ShownInputs ResizeInputs(MultipleEventsCase& c, int k, const DirectionPolicy& policy, const Settings& s) {
    EventData& e = c.event(k);
    ShownInputs in;
    for (int i = 1; i <= InputCount; ++i)
        if (!e.blank(i)) Show(in, i, GivenShown(e, i, s), s);
    if (e.blank(BrakingInput)) {
        Show(in, BrakingInput, 100, s);
        if (policy.storeBlankBraking) {
            e.EventInputShown[BrakingInput] = 100.0;
            e.EventInputGiven[BrakingInput] = 100.0;
            e.EventBraking = 100;
        }
    }
    return in;
}

// ---- Solver -------------------------------------------------------------------------------

namespace {

void StoreInputs(EventData& e, const EventPanel& panel, const Settings& s) {
    for (int k = 1; k <= InputCount; ++k) {
        const Quantity& shown = panel.inputs[std::size_t(k)];
        e.EventInputShown[std::size_t(k)] = shown;
        double v = shown.or0();
        if (shown.given()) {
            if (k == MuInput) InAccel(v, s);
            if (k == DistanceInput) InLengthFt(v, s);
            if (k == SpeedInitialInput || k == SpeedFinalInput) InSpeed(v, s);
        }
        e.input(k) = std::isfinite(v) ? v : 0;
        e.EventInputGiven[std::size_t(k)] = shown.given() ? Quantity(e.input(k)) : Quantity();
    }
}

// Values typed that no event can have: a factor or braking of 0 or below where the
// motion uses it (no factor, so the event is not determined), a braking above 100, and
// a distance, time or speed below 0; a grade may be below 0. A distance, a time, a
// deceleration's initial speed or an acceleration's final speed typed as 0 is a value
// the solve works out, and a final speed of 0 in a deceleration (or an initial speed
// in an acceleration) is a stop (a start from standstill).
bool TypedValuesPossible(std::vector<FieldNote>& notes, const EventData& e, const EventPanel& panel) {
    const auto& in = panel.inputs;
    const KinematicMotion motion = MotionOfMode(e.EventMode);
    bool possible = true;
    if (motion != KinematicMotion::ConstantSpeed) possible &= rule::AboveZero(notes, in[MuInput]);
    if (motion == KinematicMotion::Deceleration) {
        possible &= rule::AboveZero(notes, in[BrakingInput]);
        possible &= rule::AtMostHundredPercent(notes, in[BrakingInput]);
    }
    for (int k : {DistanceInput, TimeInput, SpeedInitialInput, SpeedFinalInput})
        possible &= rule::NotBelowZero(notes, in[size_t(k)]);
    return possible;
}

// Whether a solved event's values can be shown as results: each written plainly (one
// that cannot be grew from an overflow, not from a case); the factors, the time and
// the rest distance and time not below 0 (rounding may leave a hair below). The speeds
// and the distance keep their sign: a deceleration over more than its stopping
// distance ends at a speed below 0, a time past the stop carries it back, and an
// acceleration over too short a distance starts below 0.
bool PossibleResults(const EventData& e, const KinematicUnitResult& k) {
    constexpr double roundingBelowZero = -1e-9;
    for (double v : {e.EventGradeTest, e.EventGradeScene, e.EventLevelFactor, k.D, k.Vi, k.Vf})
        if (!ShowsPlainly(v)) return false;
    for (double v : {e.EventMu, e.EventBraking, e.EventDragFactor, k.T, k.RestDistance, k.RestTime})
        if (!ShowsPlainly(v) || v < roundingBelowZero) return false;
    return true;
}

// Why a solved event has no possible results, by its inputs: a deceleration without a
// drag factor above 0 is on a grade too steep to slow on; else an input whose value
// cannot be shown plainly is where the results grew too large.
void NameImpossibleCause(EventsSolution& r, const EventData& e, const EventPanel& panel) {
    if (MotionOfMode(e.EventMode) == KinematicMotion::Deceleration && !(e.EventDragFactor > 0)) {
        rule::TooSteep(r.notes, e.EventLevelFactor, panel.inputs[GradeTestInput], panel.inputs[GradeSceneInput]);
        return;
    }
    for (int k = 1; k <= InputCount && r.impossibleInput == 0; ++k)
        if (panel.inputs[size_t(k)].given() && !ShowsPlainly(panel.inputs[size_t(k)].or0())) r.impossibleInput = k;
}

// Step 6 of a run: whether the event's inputs determine it. `missing` receives how
// many more of distance, time and speeds the event needs, 0 when none or when what is
// missing is its factor; `notes` the values given that counted as none while some are
// missing (a distance, time or speed typed as 0 that the solve would work out).
bool Determined(EventData& e, const EventPanel& panel, int& missing, std::vector<FieldNote>& notes) {
    const bool factorKnown = e.EventMu > 0 && e.EventBraking > 0;
    const auto& in = panel.inputs;
    GivenValueCount known;
    known.add(in[DistanceInput], e.EventDistance > 0);
    known.add(in[TimeInput], e.EventTime > 0);
    missing = 0;
    switch (MotionOfMode(e.EventMode)) {
        case KinematicMotion::Acceleration:
            known.add(in[SpeedInitialInput], in[SpeedInitialInput].given() || e.EventSpeedInitial > 0);
            known.add(in[SpeedFinalInput], e.EventSpeedFinal > 0);
            break;
        case KinematicMotion::Deceleration:
            known.add(in[SpeedInitialInput], e.EventSpeedInitial > 0);
            known.add(in[SpeedFinalInput], in[SpeedFinalInput].given() || e.EventSpeedFinal > 0);
            break;
        case KinematicMotion::ConstantSpeed: {
            // A distance or a time is the one known (the speed counts only beside one).
            e.EventSpeedFinal = e.EventSpeedInitial;
            const bool determined = known.given() >= 1;
            missing = determined ? 0 : 1;
            if (!determined) {
                const std::vector<FieldNote> passedOver = known.passedOverNotes(1);
                notes.insert(notes.end(), passedOver.begin(), passedOver.end());
            }
            return determined;
        }
    }
    if (!factorKnown) return false;
    missing = std::max(0, 2 - known.given());
    const std::vector<FieldNote> passedOver = known.passedOverNotes(2);
    notes.insert(notes.end(), passedOver.begin(), passedOver.end());
    return known.given() >= 2;
}

QString PlainNumber(double v, const Settings& s) { return TrimmedNumberText(v, s); }

void FillEventOutputs(EventsSolution& r, const EventData& e, const Settings& s) {
    const KinematicMotion motion = MotionOfMode(e.EventMode);
    auto& Data = r.Data;
    if (motion != KinematicMotion::ConstantSpeed) Data[1] = PlainNumber(e.EventMu, s);
    if (motion == KinematicMotion::Deceleration) {
        Data[2] = PlainNumber(e.EventGradeTest, s);
        Data[3] = PlainNumber(e.EventLevelFactor, s);
        Data[4] = PlainNumber(e.EventGradeScene, s);
        Data[5] = PlainNumber(e.EventBraking, s);
        Data[6] = PlainNumber(e.EventDragFactor, s);
    }
    if (motion != KinematicMotion::ConstantSpeed) {
        Data[7] = FmtAccelPrimary(e.EventDragFactor, s).text;
        Data[8] = FmtAccelSecondary(e.EventDragFactor, s).text;
    }
    Data[9] = FmtLengthFt(e.EventDistance, s).text;
    Data[10] = FmtLengthFt(r.RestDistance, s).text;
    double t = e.EventTime, rest = r.RestTime;
    Data[11] = FmtSeconds(t, s).text;
    Data[12] = FmtSeconds(rest, s).text;
    Data[13] = FmtSpeedPrimary(e.EventSpeedInitial, s).text;
    Data[14] = FmtSpeedSecondary(e.EventSpeedInitial, s).text;
    Data[15] = FmtSpeedPrimary(e.EventSpeedFinal, s).text;
    Data[16] = FmtSpeedSecondary(e.EventSpeedFinal, s).text;
}

// Steps 11 to 13: totals of events 1 to CurrentEvent, the average factor and the
// state of "Add Event". A total that cannot be divided ends the run there.
void FillTotals(EventsSolution& r, MultipleEventsCase& c, const DirectionPolicy& policy, const Settings& s) {
    const int current = c.CurrentEvent;
    c.TotalDistance = 0;
    c.TotalTime = 0;
    for (int i = 1; i <= current; ++i) {
        c.TotalDistance += c.event(i).EventDistance;
        c.TotalTime += c.event(i).EventTime;
    }
    EventTotals& t = r.totals;
    t.distance = FmtLengthFt(c.TotalDistance, s).text;
    double time = c.TotalTime;
    t.time = FmtSeconds(time, s).text;
    if (c.TotalTime == 0) return;
    const double speed = c.TotalDistance / c.TotalTime;
    if (!std::isfinite(speed)) return;
    t.speedPrimary = FmtSpeedPrimary(speed, s).text;
    t.speedSecondary = FmtSpeedSecondary(speed, s).text;

    // From the start of the chain in time to the end of the current event (events),
    // or from the start of the current surface to the end of the motion (surfaces).
    const EventData& first = c.event(1);
    const EventData& now = c.event(current);
    const double difference =
        policy.direction == ChainDirection::Forward
            ? now.EventSpeedFinal * now.EventSpeedFinal - first.EventSpeedInitial * first.EventSpeedInitial
            : now.EventSpeedInitial * now.EventSpeedInitial - first.EventSpeedFinal * first.EventSpeedFinal;
    if (c.TotalDistance == 0) return;
    double average = std::abs(difference / (2 * s.Gravity * c.TotalDistance));
    if (!std::isfinite(average)) return;
    FormatDecimals(average, s);
    t.AverageFactor = average;
    t.averageFactor = NumberText(average);
    t.ratePrimary = FmtAccelPrimary(average, s).text;
    t.rateSecondary = FmtAccelSecondary(average, s).text;
    r.addEventEnabled = current >= c.EventCount;
    r.complete = true;
}

}  // namespace

EventResultTexts TypicalResultTexts(const Settings& s) {
    constexpr double typical = -888.8888;
    EventData e;
    e.EventMode = ModeDeceleration;
    e.EventMu = e.EventGradeTest = e.EventGradeScene = e.EventBraking = typical;
    e.EventDistance = e.EventTime = e.EventSpeedInitial = e.EventSpeedFinal = typical;
    e.EventLevelFactor = e.EventDragFactor = typical;
    EventsSolution r;
    r.RestDistance = r.RestTime = typical;
    FillEventOutputs(r, e, s);
    EventResultTexts texts;
    texts.Data = r.Data;
    EventTotals& t = texts.totals;
    double time = typical, factor = typical;
    t.distance = FmtLengthFt(typical, s).text;
    t.time = FmtSeconds(time, s).text;
    t.speedPrimary = FmtSpeedPrimary(typical, s).text;
    t.speedSecondary = FmtSpeedSecondary(typical, s).text;
    FormatDecimals(factor, s);
    t.averageFactor = NumberText(factor);
    t.ratePrimary = FmtAccelPrimary(typical, s).text;
    t.rateSecondary = FmtAccelSecondary(typical, s).text;
    return texts;
}

EventsSolution SolveEvents(MultipleEventsCase& c, const EventPanel& panel, const DirectionPolicy& policy,
                           const Settings& s) {
    EventsSolution r;
    if (c.CurrentEvent < 1) c.CurrentEvent = 1;
    EventData& e = c.event(c.CurrentEvent);

    if (panel.selectedMode >= ModeAcceleration && panel.selectedMode <= ModeConstantSpeed)
        e.EventMode = std::int16_t(panel.selectedMode);
    if (e.EventMode < 1) {
        e.EventMode = ModeDeceleration;
        r.modeDefaulted = true;
    }
    r.mode = e.EventMode;

    StoreInputs(e, panel, s);
    if (e.EventMode < ModeDeceleration) e.EventBraking = 100;  // acceleration: full braking
    if (!TypedValuesPossible(r.notes, e, panel)) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    int missing = 0;
    if (!Determined(e, panel, missing, r.notes)) {
        if (missing > 0) r.countMessage = InputCountMessage(2 - missing, 2);
        return r;
    }

    const double g = s.Gravity;
    StoreIfFinite(e.EventLevelFactor, LevelFactorFromGrade(e.EventMu, e.EventGradeTest));
    StoreIfFinite(e.EventDragFactor, GradeDragFactor(e.EventLevelFactor, e.EventGradeScene, e.EventBraking));

    KinematicUnitInput in;
    in.motion = MotionOfMode(e.EventMode);
    in.rate = in.motion == KinematicMotion::Acceleration ? g * e.EventMu : g * e.EventDragFactor;
    in.D = e.EventDistance;
    in.T = e.EventTime;
    in.Vi = e.EventSpeedInitial;
    in.Vf = e.EventSpeedFinal;
    in.shownD = panel.inputs[DistanceInput].or0();
    in.shownT = panel.inputs[TimeInput].or0();
    in.shownVi = panel.inputs[SpeedInitialInput].or0();
    in.shownVf = panel.inputs[SpeedFinalInput].or0();
    in.distanceEmpty = panel.inputs[DistanceInput].blank();
    in.timeEmpty = panel.inputs[TimeInput].blank();
    in.finalEmpty = panel.inputs[SpeedFinalInput].blank();
    in.wantRest = in.motion != KinematicMotion::ConstantSpeed;
    in.rest = RestRates{g * e.EventMu, g * e.EventDragFactor};

    KinematicRules rules;
    rules.faults = ArithmeticFaultRule::EndSolve;
    const KinematicUnitResult k = SolveKinematicUnit(in, rules);

    // A solve that ends in a fault or in results no event can have says which input
    // they come from, so the reason stays there whichever input is edited next.
    const bool possible = k.status == SolveStatus::Solved && PossibleResults(e, k);
    if (!possible) NameImpossibleCause(r, e, panel);
    // A solve that reached a result no event can have shows none and stores none.
    if (k.status == SolveStatus::Solved && !possible) {
        r.status = SolveStatus::NoSolution;
        r.impossible = true;
        return r;
    }
    // What was solved is stored, also up to a fault that ended the solve.
    e.EventDistance = k.D;
    e.EventTime = k.T;
    e.EventSpeedInitial = k.Vi;
    e.EventSpeedFinal = k.Vf;
    r.RestDistance = k.RestDistance;
    r.RestTime = k.RestTime;
    if (k.status != SolveStatus::Solved) {
        r.status = k.status;
        return r;
    }
    r.status = SolveStatus::Solved;
    FillEventOutputs(r, e, s);
    FillTotals(r, c, policy, s);
    return r;
}

}  // namespace molvane::tdme
