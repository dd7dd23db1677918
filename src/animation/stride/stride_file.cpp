/*
 * Turns a StrideCase into a flat run of values and back, and builds a two-vehicle case from a
 * hand-over. The format has no field names, so write and read must agree position by position: the
 * count, the vehicle records, the view and run settings, the file names, then the turn tail.
 * Reading goes through a small wrapper that remembers the first failure, and fills a copy that
 * replaces the caller's case only once the fixed part is whole. The path-based save and load
 * functions wrap the same pair.
 */
#include "animation/stride/stride_file.h"

#include <cmath>

#include "core/case_file.h"
#include "core/save_result.h"

namespace molvane::zs {

namespace {

// The file carries no marker: its first value is the vehicle count. The turn tail is
// optional; a file that ends elsewhere, or counts more vehicles than the window has, is
// no case of it.
[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(
    QStringLiteral("zsd"), {{AnyFirstValue}, [](CaseReader& r) {
                                // The full reader runs on a scratch case. A file that merely ends
                                // early or holds something unreadable gets no message here, which
                                // leaves the vehicle count as the complaint.
                                StrideCase c;
                                return AnimationFile::read(r, c) || r.endedEarly() || r.metUnreadable()
                                           ? QString()
                                           : QStringLiteral("counts more than %1 vehicles").arg(MaxVehicles);
                            }});

}  // namespace

namespace {

// A phase distance or time, or a radius, of 0 in a file stands for a blank input.
Quantity ZeroAsBlank(double v) { return v == 0 ? Quantity() : Quantity(v); }

// Unlike a distance or time, a speed of 0 is a real input (a stop), so only the marker means
// blank.
Quantity MarkerAsBlank(double v) { return IsBlankMarker(v) ? Quantity() : Quantity(v); }

// Failure is sticky: after one bad value the later calls leave the file alone and return 0 or
// empty text. A caller can therefore read a long run of fields and test ok once at the end.
struct Reader {
    CaseReader& r;
    bool ok = true;

    // A value beyond the range of numbers is no value: the load stops there.
    double number() {
        double v = 0;
        if (ok && (!r.read(v) || !std::isfinite(v))) ok = false;
        return ok ? v : 0;
    }
    std::int16_t whole() {
        std::int16_t v = 0;
        if (ok && !r.read(v)) ok = false;
        return v;
    }
    QString text() {
        QString v;
        if (ok && !r.readText(v)) ok = false;
        return v;
    }
    // The placeholder must still be a finite number; a bad one fails the load like any other
    // value.
    void skip() { number(); }
};

}  // namespace

void AnimationFile::write(CaseWriter& w, const StrideCase& c) {
    w.number(double(c.VehicleCount)).endLine();
    // A negative count writes no records, and the reader's loop likewise runs zero times for it.
    const int count = c.VehicleCount < 0 ? 0 : (c.VehicleCount > MaxVehicles ? MaxVehicles : c.VehicleCount);
    for (int v = 1; v <= count; ++v) {
        w.number(double(c.PhaseMode[v]))
            .number(0.0)
            .number(c.StartDistance[v].or0())
            .number(c.VehicleSpeed[v].or0())
            .number(c.NoseMarkDepth[v])
            .number(c.VehicleWidth[v].or0())
            .number(c.VehicleLength[v].or0())
            .number(c.ApproachDirection[v].valueOr(360))  // an empty angle is 0: 360 less it
            .number(c.LaneWidth[v].or0())
            .number(c.LaneOffset[v].or0())
            .endLine();
        // Only the first two vehicles have turn and phase values. Records are thus 19 values for
        // vehicles 1 and 2 and 10 for the others: a count of 3 gives 19 + 19 + 10 = 48.
        if (v <= 2) {
            const UnitInputs& u = c.Unit[v];
            w.number(c.TurnStartTime[v].or0())
                .number(c.TurnLateralFactor[v].or0())
                .number(c.TurnMaxOffset[v].or0())
                .number(c.TurnProfile[v])
                .number(c.Prt[v].or0())
                .number(u.distance.or0())
                .number(u.initialSpeed)
                .number(u.finalSpeed)
                .number(c.PhaseFactor[v].or0())
                .endLine();
        }
    }
    w.number(double(c.CenterMode))
        .number(0.0)
        .number(c.ZoomDistance.or0())
        .number(c.HorizontalOffset.or0())
        .number(c.VerticalOffset.or0())
        .number(c.AutoTime ? 1.0 : 0.0)
        .number(c.TotalTime.or0())
        .number(double(c.TurnSets))
        .number(double(c.TurnType1));
    // These zeros hold places that the reader skips; dropping one would shift every value after
    // it.
    for (int i = 0; i < 4; ++i) w.number(0.0);
    // The unit times are stored here, apart from the unit's other values. A blank is written as 0
    // and reads back as blank, so a typed 0 also returns blank.
    w.number(c.DamageOn ? 1.0 : 0.0).number(0.0).number(c.Unit[1].time.or0()).number(c.Unit[2].time.or0()).endLine();
    // All the names are written whatever the vehicle count, so the reader can expect a fixed
    // number of lines.
    for (int v = 1; v <= MaxVehicles; ++v) w.textLine(c.CrushFile[v]);
    for (int v = 1; v <= 2; ++v) w.textLine(c.TrackFile[v]).numberLine(c.DepartureAngle[v].or0());
    w.numberLine(c.TurnRadius[1].or0())
        .numberLine(c.TurnRadius[2].or0())
        .numberLine(ExitAngle1(c))
        .numberLine(c.TurnLateralFactor[3].or0())
        .numberLine(c.TurnRadius[3].or0())
        .numberLine(c.TurnAngle2.or0())
        .numberLine(c.TurnMaxOffset[3].or0())
        .numberLine(c.TurnStartTime[3].or0());
    w.boolean(c.Vehicle2Swerve).endLine();
}

// Returns false with target untouched when the fixed part is short or bad. Starting from a copy of
// target means that what the file does not hold, such as the records of vehicles beyond its count,
// keeps its earlier value.
bool AnimationFile::read(CaseReader& r, StrideCase& target) {
    StrideCase c = target;
    Reader in{r};
    c.VehicleCount = in.whole();
    // The count is checked before it is used as the loop bound, since it indexes the per-vehicle
    // arrays.
    if (!in.ok || c.VehicleCount > MaxVehicles) return false;
    for (int v = 1; v <= c.VehicleCount; ++v) {
        c.PhaseMode[v] = in.whole();
        in.skip();
        c.StartDistance[v] = in.number();
        c.VehicleSpeed[v] = in.number();
        c.NoseMarkDepth[v] = in.number();
        c.VehicleWidth[v] = in.number();
        c.VehicleLength[v] = in.number();
        c.ApproachDirection[v] = in.number();
        c.LaneWidth[v] = in.number();
        c.LaneOffset[v] = in.number();
        if (v <= 2) {
            c.TurnStartTime[v] = in.number();
            c.TurnLateralFactor[v] = in.number();
            c.TurnMaxOffset[v] = in.number();
            c.TurnProfile[v] = in.number();
            c.Prt[v] = in.number();
            UnitInputs& u = c.Unit[v];
            u.distance = ZeroAsBlank(in.number());
            u.initialSpeed = MarkerAsBlank(in.number());
            u.finalSpeed = MarkerAsBlank(in.number());
            c.PhaseFactor[v] = in.number();
        }
        // Runs once the turn values of both vehicles are in; a file with fewer than two vehicles
        // skips it.
        if (v == 2) OrderTurnSets(c);
    }
    c.CenterMode = in.whole();
    in.skip();
    c.ZoomDistance = in.number();
    c.HorizontalOffset = in.number();
    c.VerticalOffset = in.number();
    c.AutoTime = in.whole() != 0;
    c.TotalTime = in.number();
    // 0 runs without a limit; no total time is below it, and the default stands there.
    if (c.TotalTime.or0() < 0) c.TotalTime = 5.;
    c.TurnSets = in.whole();
    c.TurnType1 = in.whole();
    for (int i = 0; i < 4; ++i) in.skip();
    c.DamageOn = in.whole() != 0;
    in.skip();
    c.Unit[1].time = ZeroAsBlank(in.number());
    c.Unit[2].time = ZeroAsBlank(in.number());
    for (int v = 1; v <= MaxVehicles; ++v) c.CrushFile[v] = in.text();
    for (int v = 1; v <= 2; ++v) {
        c.TrackFile[v] = in.text();
        c.DepartureAngle[v] = in.number();
    }
    // This one test covers every read above, because ok never returns to true.
    if (!in.ok) return false;

    // The turn tail is optional: what a short tail does not hold is 0.
    c.TurnRadius[1] = c.TurnRadius[2] = c.TurnRadius[3] = Quantity();
    c.TurnAngle1 = c.TurnAngle2 = 0.;
    c.TurnLateralFactor[3] = c.TurnMaxOffset[3] = c.TurnStartTime[3] = 0.;
    c.Vehicle2SwerveText.clear();
    if (!r.atEnd()) {
        // A separate Reader keeps a failure in the tail from refusing the case: the values read
        // before it stay and the rest keep the defaults set above.
        Reader tail{r};
        // The order is that of the lines write puts out. A tail of three numbers, for example,
        // sets the first two radii and TurnAngle1 only.
        Quantity* const values[] = {&c.TurnRadius[1], &c.TurnRadius[2], &c.TurnAngle1,       &c.TurnLateralFactor[3],
                                    &c.TurnRadius[3], &c.TurnAngle2,    &c.TurnMaxOffset[3], &c.TurnStartTime[3]};
        for (Quantity* value : values) {
            const double v = tail.number();
            if (!tail.ok) break;
            // A radius of 0 is none.
            const bool radius = value == &c.TurnRadius[1] || value == &c.TurnRadius[2] || value == &c.TurnRadius[3];
            *value = radius ? ZeroAsBlank(v) : Quantity(v);
        }
        if (tail.ok) {
            const QString text = tail.text();
            if (tail.ok) c.Vehicle2SwerveText = text;
        }
    }
    // The match is exact and case-sensitive, so a missing line or any other text means false.
    c.Vehicle2Swerve = c.Vehicle2SwerveText == QLatin1String("True");
    // The phase values follow the typed inputs until a run solves them again.
    for (int u = 1; u <= 2; ++u) {
        // Blank inputs become 0 here. The copy has to wait until now because the unit times come
        // after the vehicle records.
        c.PhaseDistance[u] = c.Unit[u].distance.or0();
        c.PhaseTime[u] = c.Unit[u].time.or0();
        c.PhaseInitialSpeed[u] = c.Unit[u].initialSpeed.or0();
        c.PhaseFinalSpeed[u] = c.Unit[u].finalSpeed.or0();
    }
    target = std::move(c);
    return true;
}

StrideCase AnimationHandOverCase(const AnimationHandOver& h) {
    StrideCase c;
    c.VehicleCount = 2;
    for (int v = 1; v <= 2; ++v) {
        // The hand-over counts vehicles from 0, the case from 1.
        const HandOverVehicle& in = h.vehicles[std::size_t(v - 1)];
        c.PhaseMode[v] = in.motion;
        c.StartDistance[v] = in.startDistance;
        c.VehicleSpeed[v] = in.speed;
        c.VehicleWidth[v] = in.width;
        c.VehicleLength[v] = in.length;
        c.ApproachDirection[v] = in.storedAngle;
        c.Prt[v] = in.prt;
        c.Unit[v].initialSpeed = in.initialSpeed;
        c.Unit[v].finalSpeed = in.finalSpeed;
        c.PhaseFactor[v] = in.factor;
    }
    c.CenterMode = 0;
    c.ZoomDistance = 50;
    c.HorizontalOffset = h.horizontalOffset;
    c.VerticalOffset = 0;
    c.AutoTime = true;
    c.TotalTime = h.totalTime;
    c.DamageOn = true;
    c.TurnAngle1 = h.turnAngle1;
    c.TurnAngle2 = 0;
    c.Vehicle2Swerve = false;
    return c;
}

// The turn sets are ordered in the caller's own case, so that change remains after the call even
// if saving fails.
SaveResult SaveAnimationFile(const QString& path, StrideCase& c) {
    OrderTurnSets(c);
    return SaveCaseFile(path, [&c](CaseWriter& w) { AnimationFile::write(w, c); });
}

// True needs both an opened file and an accepted case; when the contents are rejected, c keeps
// what it held.
bool LoadAnimationFile(const QString& path, StrideCase& c, QString* refusal) {
    bool read = false;
    const bool opened = LoadCaseFile(
        path, [&](CaseReader& r) { read = AnimationFile::read(r, c); }, refusal);
    return opened && read;
}

}  // namespace molvane::zs
