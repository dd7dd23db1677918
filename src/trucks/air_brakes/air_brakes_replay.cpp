/*
 * Replays a stop step by step into text files and a speed-over-distance graph with a wheel table.
 * The writer gives each wheel a 21-column row: its line begins with a time, passes through
 * wheelRow for every wheel in order, is closed by stepTotal, and afterStep opens the next one;
 * finish adds the end state and saves. The graph needs setup first, since it fixes the scales and
 * the start point, then afterStep for each step, which draws on from the point kept before and
 * refreshes the wheel marks. BuildGraphWheelTable turns those marks into table cells.
 */
#include "trucks/air_brakes/air_brakes_replay.h"

#include <QtCore/QDir>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/surface.h"
#include "core/units.h"

namespace molvane::abk {

namespace {

constexpr qsizetype FlushBytes = 1 << 16;
// Bounds the tick loop when the display value is very large: above about 19,850 display units of
// distance, ticks lie under 0.35 graph units apart, and the scale stops at the 2000th.
constexpr int MaxScaleTicks = 2000;

QString ZeroText(int places) {
    double zero = 0;
    return FormatDecimals(zero, NumberFormat{places});
}

QString Decimals(double v, int places) { return FormatDecimals(v, NumberFormat{places}); }

}  // namespace

// ---- Output files -----------------------------------------------------------------------

BrakeOutputWriter::BrakeOutputWriter(const BrakeSimulation& sim, const QString& folder, const QString& title,
                                     const QString& caseName, const QDateTime& when, const Settings& s)
    : sim_(sim),
      folder_(folder),
      s_(s),
      places_(NumberFormat::From(s).places),
      rowPlaces_(places_),
      data_(QDir(folder).filePath(QString::fromLatin1(BrakeDataFileName))),
      tables_(
          [&] {
              // The spec is formed inside a lambda because tables_ must be constructed in the
              // initializer list, before the constructor body runs.
              TableOutputSpec spec;
              spec.outputName = QString::fromLatin1(BrakeOutputName);
              spec.title = title;
              spec.tableHeads = {QStringLiteral("Time(sec)"), QStringLiteral("XPos(ft)"), QStringLiteral("YPos(ft)"),
                                 QStringLiteral("ZPos(ft)"),  QStringLiteral("Vel(f/s)"), QStringLiteral("Braking(%)")};
              spec.lengthUnit = QStringLiteral("ft");
              spec.secondLine = QStringLiteral(" ");
              return spec;
          }(),
          when) {
    line(TableTitleLine(title + caseName, when));
    line(QStringLiteral(" "));
    line(PrintZoneLine({QStringLiteral("Time"),   QStringLiteral("Wheel"),  QStringLiteral("Type"),
                        QStringLiteral("Psi(E)"), QStringLiteral("Sl/Lm"),  QStringLiteral("PRc"),
                        QStringLiteral("Tmp(I)"), QStringLiteral("PRh"),    QStringLiteral("Dyn(I)"),
                        QStringLiteral("PRd"),    QStringLiteral("Force"),  QStringLiteral("r-P/D"),
                        QStringLiteral("R-rad"),  QStringLiteral("V-load"), QStringLiteral("%Tot"),
                        QStringLiteral("Avl BF"), QStringLiteral("AttBF"),  QStringLiteral("BForce"),
                        QStringLiteral("Eff"),    QStringLiteral("%Brk"),   QStringLiteral("Total%Brk")}));
    // The first data line starts at time 0 and stays open until wheelRow(1) takes it up. A step's
    // rows thus carry the time at which the step began, not the one it reaches.
    open_ = {ZeroText(places_)};
    const QString zero = ZeroText(places_);
    // The time-0 row is added here because afterStep adds rows only for the ends of steps.
    tables_.addRow({zero, zero, zero, zero, zero, zero}, MotionRecord{}, s_);
}

void BrakeOutputWriter::line(const QString& text) {
    buffer_ += text.toLatin1();
    buffer_ += "\r\n";
    // Text gathers in memory and goes to the file in pieces of at least 65,536 bytes, so whatever
    // is left below that needs the explicit flush in finish.
    if (buffer_.size() >= FlushBytes) flush();
}

void BrakeOutputWriter::flush() {
    data_.write(buffer_);
    buffer_.clear();
}

QString BrakeOutputWriter::cell(double v) const {
    // A value that is infinite or not a number leaves its column empty, so the columns after it
    // keep their place.
    if (!std::isfinite(v)) return {};
    return NumberText(CutDecimals(v, rowPlaces_)).trimmed();
}

void BrakeOutputWriter::wheelRow(int w) {
    const Wheel& wh = sim_.wheelData(w);
    const WheelRun& r = sim_.wheel(w);
    const RunState& st = sim_.state();
    // The stroke builds up over three columns: cold, then hot with the thermal increase, then hot
    // plus the dynamic increase. With 1.5, 0.2 and 0.3 in, PRc is 1.5, PRh 1.7 and PRd 2.0.
    const double hot = wh.strokeCold + wh.thermalStrokeIncrease;
    const double bf = sim_.brakeForce(w);
    // Odd wheels are on the left, so each wheel's efficiency is measured against the friction of
    // its own side.
    const double f = (w % 2) != 0 ? st.effectiveFrictionLeft : st.effectiveFrictionRight;
    // A share or efficiency that cannot be formed (no load, no friction) stays empty,
    // so every row keeps its 21 columns.
    const auto ratio = [&](double num, double den) { return den != 0 ? cell(num / den) : QString(); };
    // Only wheel 1 carries the step's time; the others put a blank there so that their columns
    // line up.
    QStringList items = w == 1 ? open_ : QStringList{QStringLiteral(" ")};
    // The application value becomes psi through the air pressure: 80 at 120 psi prints 96. For a
    // 5000 lb wheel of a 50,000 lb total, with friction 0.8 and a brake force of 2000, %Tot is 10,
    // Eff 0.5 and %Brk 5.
    items << WheelName(w) << wh.type.trimmed() << cell(wh.applicationPressure * sim_.airPressure() / 100)
          << NumberText(wh.slackLength).trimmed() << NumberText(wh.strokeCold).trimmed()
          << cell(wh.thermalStrokeIncrease) << cell(hot) << cell(wh.dynamicStrokeIncrease)
          << cell(hot + wh.dynamicStrokeIncrease) << cell(r.pushrodForce) << cell(wh.drumRadius)
          << cell(wh.rollingRadius) << cell(wh.verticalLoad) << ratio(wh.verticalLoad * 100, st.totalLoad)
          << cell(r.availableBrakeForce) << cell(r.attainableBrakeForce) << cell(bf) << ratio(bf, wh.verticalLoad * f)
          << ratio(bf * 100, st.totalLoad * f);
    // Every wheel but the last fills the 21st column with "**". The last row is held back in
    // open_, because that column takes the step's total, which stepTotal supplies.
    if (w < sim_.wheelCount()) {
        items << QStringLiteral("**");
        line(PrintZoneLine(items));
    } else {
        open_ = items;  // the step's Total%Brk ends the line
    }
}

void BrakeOutputWriter::stepTotal() {
    line(PrintZoneLine(open_ << cell(sim_.state().stepEfficiency)));
    // Emptying open_ tells afterStep that the line was already printed; left filled, the same row
    // would be written twice.
    open_.clear();
}

void BrakeOutputWriter::afterStep() {
    if (!open_.isEmpty()) line(PrintZoneLine(open_));  // a step that computed no wheels
    const RunState& st = sim_.state();
    const double t = st.runTimeMs / 1000;
    line(QStringLiteral("  "));
    // The time just reached opens the next step's line, or the closing rows that finish writes.
    open_ = {Decimals(t, places_)};
    // Rows printed before the first call use the configured decimals; from here on, cell cuts to
    // two. Times and table rows keep places_.
    rowPlaces_ = 2;
    tables_.addRow({Decimals(t, places_), Decimals(st.runDistance, places_), ZeroText(places_), ZeroText(places_),
                    Decimals(st.runFinalSpeed, places_), Decimals(st.stepEfficiency, 8)},
                   MotionRecord{t, st.runDistance, 0, 0, 0, 0, 0}, s_);
}

OutputFilesResult BrakeOutputWriter::finish(bool outputFilesOn) {
    OutputFilesResult r;
    // A second call returns an empty result, so the closing rows and the files are not written
    // again.
    if (finished_) return r;
    finished_ = true;
    if (!outputFilesOn) {
        // With output off, the data file is dropped together with any text still buffered, and the
        // table files are not written either.
        data_.discard();
        return r;
    }
    // The line left open by the last afterStep, or by the constructor if no step ran, receives the
    // wheels' end state here. stepTotal must follow to print the last wheel, and flush must come
    // before data_.finish() to include the buffered tail.
    for (int w = 1; w <= sim_.wheelCount(); ++w) wheelRow(w);
    stepTotal();
    flush();
    const SaveResult saved = data_.finish();
    (saved.ok ? r.written : r.failed) << QString::fromLatin1(BrakeDataFileName);
    if (!saved.ok) r.messages << saved.message;
    // The tables are written even if the data file failed, and the result lists both outcomes.
    const TableOutputResult t = WriteTableOutputFiles(tables_, true, folder_);
    r.written += t.written;
    r.failed += t.failed;
    r.messages += t.messages;
    return r;
}

// ---- The graph --------------------------------------------------------------------------

namespace {

constexpr Rgb TrackMagenta{255, 0, 255}, TrackPurple{192, 0, 192}, TrackLightBlue{0, 0, 255},
    TrackLightCyan{0, 255, 255}, TrackGrey{128, 128, 128}, TrackLightGrey{192, 192, 192}, TrackPink{255, 128, 255},
    TrackLightGreen{0, 255, 0}, TrackOrange{255, 128, 0};

QString Percents(double left, double right) {
    const auto text = [](double v) { return NumberText(CutDecimals(v * 100, 2)); };
    // A zero friction or load in a caller's division ends up here as a value that is not finite,
    // and gives an empty text for both sides.
    if (!std::isfinite(left) || !std::isfinite(right)) return {};
    return text(left).trimmed() + QStringLiteral(" |") + text(right);
}

}  // namespace

void BrakeGraph::setup(Surface& pic, const BrakeSimulation& sim, double runDistance, const BrakeSimulation& run,
                       const Settings& s, const GraphColours& palette) {
    // The palette is kept because afterStep and matrixRow draw with it later.
    palette_ = palette;
    // The picture holds the plot with its scales and status tracks (graph units 0 to
    // 256 down); the strip and the wheel table stand on a panel of their own below it.
    constexpr double Width = 640 / 0.845, Height = 257;
    pic.Scale(0, 0, Width, Height);
    pic.Box(0.5, 0.5, 756, Height - 1, palette_[0], true);
    pic.Box(28, 7, 727, 250, palette_[0], true);
    for (const auto& r : {std::array<double, 4>{0.5, 0.5, 756, Height - 1}, std::array<double, 4>{6, 7, 28, 250},
                          std::array<double, 4>{727, 7, 751, 250}, std::array<double, 4>{28, 7, 727, 250}})
        pic.Box(r[0], r[1], r[2], r[3], palette_[1]);
    const double initial = sim.state().runInitialSpeed;
    // The speed scale stretches the initial speed over 219 graph units, and dx_ is the feet per
    // unit with the whole stop on 696 units. The stop's distance must therefore be known before
    // the first step is drawn. A 0 marks a scale that cannot be formed.
    sv_ = initial > 0 ? 219 / initial : 0;
    dx_ = runDistance > 0 ? runDistance / 696 : 0;
    // The scales: ten display units a tick, a long tick every tenth. A stop of no
    // distance or no speed has no scale to draw.
    const auto ticks = [&](double step, auto&& draw) {
        // Written as a negated comparison so that a step that is not a number is refused too.
        if (!(step > 0) || !std::isfinite(step)) return;
        int counter = 0;
        for (double v = step; counter < MaxScaleTicks; v += step) {
            if (!draw(v, counter + 1)) break;
            ++counter;
        }
    };
    const double D = FmtLengthFt(runDistance, s).display;
    if (dx_ > 0 && D > 0)
        ticks(6960 / D, [&](double x, int n) {
            if (x + 29 > 730) return false;
            const double len = n % 10 == 0 ? 7 : 4;
            pic.Line(x + 29, 248 - len, x + 29, 248, palette_[n % 10 == 0 ? 10 : 9]);
            return true;
        });
    const double V = FmtSpeedPrimary(initial, s).display;
    // Measured upward from 248. An initial speed of 60 gives 36.5 units per tick, and the sixth
    // reaches 219, the height of the initial speed. The ticks are drawn on both edges.
    if (sv_ > 0 && V > 0)
        ticks(2190 / V, [&](double y, int n) {
            if (y > 225) return false;
            const double len = n % 10 == 0 ? 7 : 4;
            const Rgb c = palette_[n % 10 == 0 ? 10 : 9];
            pic.Line(729, 248 - y, 729 + len, 248 - y, c);
            pic.Line(26 - len, 248 - y, 26, 248 - y, c);
            return true;
        });
    temperature = FmtTemperature(sim.data().startTemperature.or0(), s).text;
    // The start and final efficiencies come from run, while the scales, the temperature and the
    // wheel marks come from sim.
    const RunState& r = run.state();
    start = Percents(r.firstStepEfficiencyLeft, r.firstStepEfficiencyRight);
    if (r.totalLoad != 0)
        final = Percents(r.totalBrakeForce / r.totalLoad / r.effectiveFrictionLeft,
                         r.totalBrakeForce / r.totalLoad / r.effectiveFrictionRight);
    instantCaption = QStringLiteral("Instant:");
    prevX_ = 1;
    prevY_ = yOf(initial);
    for (int w = 1; w <= sim.wheelCount(); ++w) {
        marks[std::size_t(w)] = {};
        noForceMarked_[std::size_t(w)] = false;
        markWheel(sim, w, s);
    }
}

void BrakeGraph::markWheel(const BrakeSimulation& sim, int w, const Settings& s) {
    const WheelRun& r = sim.wheel(w);
    // A wheel in any other state keeps its last mark, so the table goes on showing the speed,
    // distance and time at which it last braked.
    if (r.status != StatusLocked && r.status != StatusOperating && r.status != StatusLockedMarked) return;
    const RunState& st = sim.state();
    GraphWheelMark& m = marks[std::size_t(w)];
    m.set = true;
    m.speed = FmtSpeedPrimary(st.runFinalSpeed, s).display;
    m.distance = FmtLengthFt(st.runDistance, s).display;
    m.time = st.runTimeMs / 1000;
    // Attainable over available force, held to 1. With 3000 of 4000 and a tenth of the total load,
    // efficiency is 75 and braking 7.5.
    const double ratio = r.availableBrakeForce != 0 ? std::min(r.attainableBrakeForce / r.availableBrakeForce, 1.0) : 0;
    const double share = st.totalLoad != 0 ? sim.wheelData(w).verticalLoad / st.totalLoad : 0;
    m.braking = ratio * share * 100;
    m.efficiency = ratio * 100;
    instant = Percents(st.brakingEfficiencyLeft, st.brakingEfficiencyRight);
}

void BrakeGraph::afterStep(Surface& pic, BrakeSimulation& sim, const Settings& s) {
    const RunState& st = sim.state();
    const double x = xOf(st.runDistance), y = yOf(st.runFinalSpeed);
    // The curve runs into the point just reached, so the last step of the stop is drawn.
    pic.Line(prevX_ + 29, prevY_ + 29, x + 29, y + 29, TrackMagenta);
    ++segments;
    const int n = sim.wheelCount();
    const double gradeSine = std::sin(std::atan(sim.data().gradeActual.or0()));
    double gap = 0;
    for (int w = 1; w <= n; ++w) {
        const WheelRun& r = sim.wheel(w);
        const Wheel& wh = sim.wheelData(w);
        // The first matching case of the chain wins, so a spring brake hides a failure or a lock;
        // the tests after the chain can still replace the colour.
        Rgb colour = TrackLightGreen;
        if (wh.springBrakeActive)
            colour = TrackPurple;
        else if (r.status == StatusFailed || r.status == StatusFailedMarked)
            colour = palette_[10];
        else if (r.status == StatusLocked || r.status == StatusLockedMarked)
            colour = palette_[17];
        else if (wh.airDiscShaft > 0 || wh.airDiscLever > 0)
            colour = wh.sensorOn ? TrackLightBlue : TrackLightCyan;
        else if (wh.absOn)
            colour = wh.sensorOn ? TrackGrey : TrackLightGrey;
        else if (r.status == StatusInoperative)
            colour = TrackPink;
        bool orange = false;
        if (r.attainableBrakeForce <= 0 && r.status != StatusInoperative) {
            colour = TrackOrange;
            orange = true;
        }
        // Replaces orange as well: on a level grade a wheel without force meets this test too. For
        // a wheel with a positive load, orange and its one-time tick remain only where gradeSine
        // is negative.
        if (r.attainableBrakeForce - gradeSine * wh.verticalLoad <= 0.01 && r.status != StatusInoperative) {
            colour = palette_[10];
            orange = false;
        }
        if (sim.data().runFrictionLeft <= 0) colour = palette_[1];
        // Each axle after the first is set off by an extra gap. With 12 wheels the gap is 5, so
        // wheels 1, 2 and 3 lie at 29, 45 and 66.
        if (w % 2 != 0 && w > 2) gap += std::floor(60.0 / n);
        const double trackY = (n > 24 ? 4 * w + 19 : n > 12 ? 8 * w + 17 : 16 * w + 13) + gap;
        pic.Line(prevX_ + 29, trackY, x + 29, trackY, colour);
        const auto tick = [&](Rgb c) { pic.Line(prevX_ + 29, trackY - 2, prevX_ + 29, trackY + 2, c); };
        if (r.status == StatusFailed) {
            tick(palette_[1]);
            // The marked status keeps the wheel's colour but no longer matches this test, so the
            // tick is drawn once, where the state began. This is why sim is not const here.
            sim.markStatus(w, StatusFailedMarked);
        } else if (r.status == StatusLocked) {
            tick(palette_[1]);
            sim.markStatus(w, StatusLockedMarked);
        }
        if (orange && !noForceMarked_[std::size_t(w)]) {
            tick(TrackLightCyan);
            noForceMarked_[std::size_t(w)] = true;
        }
        markWheel(sim, w, s);
    }
    // Rounding absorbs the drift of a summed time, so 99.9999999 still counts as 100. A tick is
    // drawn only when a step ends on a multiple of 100 ms.
    const long long ms = std::llround(st.runTimeMs);
    if (st.runTimeMs > 0 && ms % 100 == 0) {
        ++timeTicks_;
        const double len = timeTicks_ % 10 == 0 ? 7 : 4;
        pic.Line(x + 29, 9, x + 29, 9 + len, palette_[timeTicks_ % 10 == 0 ? 10 : 9]);
    }
    prevX_ = x;
    prevY_ = y;
}

void BrakeGraph::matrixRow(Surface& pic, const BrakeSimulation& /*sim*/) {
    // Stands at the last point drawn, or at setup's start point when no step has been drawn yet.
    pic.Line(prevX_ + 29, 29, prevX_ + 29, 248, palette_[1]);
    pic.Line(20, prevY_ + 29, 16, prevY_ + 29, TrackLightGreen);
    pic.Line(242, prevY_ + 29, 238, prevY_ + 29, TrackLightGreen);
}

void BrakeGraph::finish(const BrakeSimulation& sim, const Settings& s) {
    const RunState& st = sim.state();
    instantCaption = QStringLiteral("Average:");
    // Matrix rows change the run frictions, so a mean divided by the friction now in force would
    // not describe the whole run.
    if (st.matrixRowApplied) {
        instant = QStringLiteral("-");
    } else if (st.brakingEfficiency != st.firstStepEfficiency) {
        // The mean deceleration in g: from 88 ft/s to 0 in 5 s with a gravity of 32 is 0.55, which
        // on a friction of 0.8 is an efficiency of about 68.75 percent.
        const double mean = (st.runInitialSpeed - st.runFinalSpeed) / (st.runTime * sim.options().gravity);
        instant = Percents(mean / st.effectiveFrictionLeft, mean / st.effectiveFrictionRight);
    } else {
        instant = NumberText(CutDecimals(st.brakingEfficiency * 100, 2)).trimmed();
    }
    (void)s;
}

// Spreads few wheels over the slots: up to 12 wheels take 3, 7, 11 and so on, up to 24 take the
// odd slots, and more take every slot. In the first two cases the slot after a wheel's own stays
// free for its shares.
int GraphSlotOfWheel(int wheel, int wheelCount) {
    if (wheelCount > 24) return wheel;
    if (wheelCount > 12) return 2 * wheel - 1;
    return 4 * wheel - 1;
}

// Slots run in pairs across a row, 24 to each half: slots 3 and 4 are row 2 of groups 0 and 1, and
// slots 27 and 28 are row 2 of groups 2 and 3.
GraphTablePlace GraphSlotPlace(int slot) {
    const bool odd = slot % 2 != 0;
    if (slot <= 24) return {odd ? 0 : 1, (slot + 1) / 2};
    return {odd ? 2 : 3, (slot - 23) / 2};
}

GraphWheelTable BuildGraphWheelTable(const BrakeGraph& g, int wheelCount) {
    GraphWheelTable t;
    const bool shares = wheelCount < 25;
    for (int group = 0; group < GraphTableGroups; ++group) {
        if (shares && group % 2 != 0)
            t.heads[std::size_t(group)] = {QString(), QStringLiteral("%Brake"), QStringLiteral("Eff"), QString()};
        else
            t.heads[std::size_t(group)] = {QStringLiteral("Brake"), QStringLiteral("Speed"), QStringLiteral("Distance"),
                                           QStringLiteral("Time")};
    }
    const NumberFormat two{2};
    const auto fixed = [](double v) { return FormatDecimalsAt(v, 2); };
    for (int w = 1; w <= std::min(wheelCount, MaxWheels); ++w) {
        const int k = GraphSlotOfWheel(w, wheelCount);
        if (k < 1 || k > GraphTableSlots) continue;
        auto& slot = t.cells[std::size_t(k)];
        slot[0] = QString::number(w);
        const GraphWheelMark& m = g.marks[std::size_t(w)];
        // A wheel that never got a mark shows its number only.
        if (!m.set) continue;
        slot[1] = TrimmedNumberText(m.speed, two);
        slot[2] = TrimmedNumberText(m.distance, two);
        slot[3] = fixed(m.time);
        // The braking share and efficiency go into the free slot to the right, under the "%Brake"
        // and "Eff" heads; from 25 wheels on, that slot belongs to another wheel.
        if (shares && k + 1 <= GraphTableSlots) {
            t.cells[std::size_t(k + 1)][1] = fixed(m.braking);
            t.cells[std::size_t(k + 1)][2] = fixed(m.efficiency);
        }
    }
    return t;
}

}  // namespace molvane::abk
