/*
 * Turns a case and, if there is one, its simulation into the texts, colours and flags of one
 * result page. Values pass from stored units through the Fmt functions to display units, are cut
 * or floored, and become text last. One switch, `final`, chooses between entered data and the
 * run's results for the run line, the wheel rows and the totals. Rows cover the requested page,
 * while the totals go over every wheel. Nothing is stepped here, so the simulation must have been
 * run before the page is built.
 */
#include "trucks/air_brakes/air_brakes_results.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::abk {

// Slot 0 is empty so that a heading has the same index as its value in `runLine`. The speed pair
// appears twice because slots 1 and 2 hold the primary speed unit and slots 3 and 4 the secondary
// one.
const std::array<const char*, RunLineValues + 1> RunLineHeadings = {
    "",       "Speed(I)", "Speed(F)", "Speed(I)", "Speed(F)", "Time",  "Distance",
    "f(Sur)", "Grade(T)", "Grade(A)", "C/TTD",    "Drag f",   "Avg f", "Avg % Brk"};

const std::array<const char*, ResultColumns> ResultColumnHeadings = {
    "Wheel", "Type",  "Psi(E)", "Sl/Lm", "f(L)",   "PRc",    "T(I)",   "PRh", "D(I)", "PRd", "Force",
    "r-P/D", "R-rad", "V-load", "%Tot",  "Avl BF", "Att BF", "BForce", "Eff", "%Brk", "S"};

namespace {

// The value's number text after cutting it to `places` (" .53", " 88").
QString StrForm(double display, int places) { return NumberText(CutDecimals(display, places)); }
// For text that opens a cell: it drops the leading blank that the number text carries in place of
// a sign.
QString TrimmedForm(double display, int places) { return StrForm(display, places).trimmed(); }
// The whole text: the largest whole number not above the value, without a blank.
QString WholeText(double display) { return NumberText(std::floor(display)).trimmed(); }

}  // namespace

// Share of the available force that the tire can use, in percent: 4000 available and 3000
// attainable give 75, while 5000 attainable is capped at 100. The order of the tests matters: with
// both at zero the result is 0, and the second test keeps a zero out of the divisor.
double WheelEfficiency(double available, double attainable) {
    if (attainable <= 0) return 0;
    if (available <= 0) return 100;  // the limit of the ratio
    return std::min(attainable / available * 100, 100.0);
}

// `run` may be null; the page then shows input data, and every use of `run` below must stay behind
// `final` or its own null test.
ResultPage BuildResultPage(const AirBrakeCase& inputs, const BrakeSimulation* run, const ResultRequest& request,
                           const Settings& s) {
    ResultPage p;
    const bool final = request.showFinalValues && run != nullptr;
    const int places = std::max(1, request.runLinePlaces);
    // The wheel table shows at most two decimals, whatever the precision in force.
    const int tablePlaces = std::min(places, 2);
    // The run's own gravity is preferred, so that the averages below agree with the stepping even
    // if the settings have changed since.
    const double g = run ? run->options().gravity : GravityFor(s);

    p.lastGridPage = LastGridPage(inputs.axleCount);
    p.gridPage = request.gridPage;
    // Pages count from 0. A request past the end falls back to the last page, and one below 0 to
    // the first. Both tests are made, so a single page (last page 0) disables both buttons.
    if (p.gridPage >= p.lastGridPage) {
        p.gridPage = p.lastGridPage;
        p.nextEnabled = false;
    }
    if (p.gridPage < 1) {
        p.gridPage = 0;
        p.previousEnabled = false;
    }
    p.pageButtonsShown = inputs.axleCount >= 7;
    p.title = QStringLiteral("ZUDU/Z-ERI V Air Brake - ") +
              (request.showFinalValues ? QStringLiteral("Final Values") : QStringLiteral("Input Data Only")) +
              QStringLiteral(" - Initial Brake Temperature: ") + FmtTemperature(inputs.startTemperature.or0(), s).text;
    if (inputs.enhancedAbs)
        p.title += QStringLiteral(" - ABS Pressure Adjustment: ") + FmtPressure(inputs.absPressureAdjust.or0(), s).text;

    // ---- The run line ----
    const double initial = final ? run->state().runInitialSpeed : inputs.initialSpeed.or0();
    // For a run this is the speed it really ended at, which differs from the entered final speed
    // if it stopped early.
    const double endSpeed = final ? run->state().runFinalSpeed : inputs.finalSpeed.or0();
    p.runLine[1] = StrForm(FmtSpeedPrimary(initial, s).display, places);
    p.initialSpeedText = p.runLine[1];
    p.runLine[2] = StrForm(FmtSpeedPrimary(endSpeed, s).display, places);
    p.runLine[3] = StrForm(FmtSpeedSecondary(initial, s).display, places);
    p.runLine[4] = StrForm(FmtSpeedSecondary(endSpeed, s).display, places);
    // A copy, so `inputs` stays untouched by the calls below. In the final view it holds the run's
    // frictions and actual grade instead of the entered ones.
    AirBrakeCase surfaces = final ? run->data() : inputs;
    double effectiveLeft = 0, effectiveRight = 0;
    if (final) {
        effectiveLeft = run->state().effectiveFrictionLeft;
        effectiveRight = run->state().effectiveFrictionRight;
    } else {
        const EffectiveFrictions e = ComputeEffectiveFrictions(surfaces);
        effectiveLeft = e.effectiveFrictionLeft;
        effectiveRight = e.effectiveFrictionRight;
    }
    // Left and right in one cell: the left value is trimmed, the right one keeps its leading
    // blank, as in ".7 | .65".
    const auto pair = [&](double left, double right) {
        return TrimmedForm(FmtAccel(left, s).display, places) + QStringLiteral(" |") +
               StrForm(FmtAccel(right, s).display, places);
    };
    p.runLine[7] = pair(surfaces.runFrictionLeft, surfaces.runFrictionRight);
    // Grades and tire differential are shown as they stand, with neither unit conversion nor
    // cutting.
    p.runLine[8] = NumberText(inputs.gradeTest.or0());
    p.runLine[9] = NumberText(surfaces.gradeActual.or0());
    p.runLine[10] = NumberText(inputs.tireDifferential.or0());
    if (final) {
        const RunState& st = run->state();
        p.runLine[5] = TrimmedForm(st.runTimeMs / 1000, places);
        p.runLine[6] = TrimmedForm(FmtLengthFt(st.runDistance, s).display, places);
        p.distanceText = StrForm(FmtLengthFt(st.runDistance, s).display, places);
        // The averages use the run's own final speed: a run that ended early is not
        // averaged as if it had reached the entered one.
        const double mean = (initial - st.runFinalSpeed) / (g * st.runTime);
        // Once a matrix row has taken effect, one friction pair no longer describes the whole
        // stop, so drag and percent braking show a dash. The average in slot 12 needs just speed
        // and time and is still given.
        if (st.matrixRowApplied) {
            p.runLine[11] = QStringLiteral("-");
            p.runLine[13] = QStringLiteral("-");
        } else {
            p.runLine[11] = pair(effectiveLeft, effectiveRight);
            // The ratio is cut before it becomes a percentage: a mean of .5 on a friction of .7 is
            // .714..., giving 71 at two places and 71.4 at three.
            const auto percent = [&](double e) { return CutDecimals(mean / e, places) * 100; };
            // A side with zero friction has no finite ratio; the cell is then left empty for both
            // sides.
            if (std::isfinite(percent(effectiveLeft)) && std::isfinite(percent(effectiveRight)))
                p.runLine[13] = NumberText(percent(effectiveLeft)).trimmed() + QStringLiteral(" |") +
                                NumberText(percent(effectiveRight));
        }
        // Speed lost over gravity times time: 80.5 lost in 5 s at 32.2 gives .5. A run without
        // duration has no finite mean and leaves the cell empty; a gain in speed is shown without
        // its sign.
        if (std::isfinite(mean)) p.runLine[12] = StrForm(FmtAccel(std::abs(mean), s).display, places);
        p.runLine[14] = QStringLiteral("Total");
    } else {
        p.runLine[11] = pair(effectiveLeft, effectiveRight);
    }

    // ---- The wheel rows ----
    const double air = inputs.airPressure.or0();
    const double totalLoad = final ? run->state().totalLoad : 0;
    for (int r = 1; r <= RowsPerPage; ++r) {
        ResultRow& row = p.rows[std::size_t(r)];
        // Rows and wheels both count from 1, so row 1 of page 1 follows directly on the last wheel
        // of page 0. Rows past the last wheel keep their defaults and are not marked in use.
        const int w = p.gridPage * RowsPerPage + r;
        if (w > inputs.wheelCount || w < 1) continue;
        row.inUse = true;
        // Two views of the same wheel: `entered` feeds the input columns in both modes, `wh`
        // supplies the stroke increases that the run worked out.
        const Wheel& wh = final ? run->wheelData(w) : inputs.wheel(w);
        const Wheel& entered = inputs.wheel(w);
        const bool disc = entered.airDiscShaft > 0 || entered.airDiscLever > 0;
        const int status = final ? run->wheel(w).status : 0;
        // Later assignments win: an `absOn` of 0 gives green even to a disc wheel, and a failed or
        // locked status from the run then overrides any of these colours.
        row.wheelColour = entered.absOn == 0 ? WheelColour::Green : (disc ? WheelColour::LightBlue : WheelColour::Grey);
        if (status == StatusFailed) row.wheelColour = WheelColour::Red;
        if (status == StatusLocked) row.wheelColour = WheelColour::Black;
        auto& cell = row.cells;
        // Odd wheels are left and even ones right, two to an axle. Wheels 5 and 6 both give 3 by
        // integer division, hence 3-L and 3-R, or 3-DL and 3-DR with disc brakes.
        cell[ColWheel] = NumberText((w + 1) / 2) + QStringLiteral("-") + (disc ? QStringLiteral("D") : QString()) +
                         ((w % 2) != 0 ? QStringLiteral("L") : QStringLiteral("R"));
        cell[ColType] = entered.type;
        const auto dec = [&](double display) { return FormatDecimalsAt(display, tablePlaces); };
        // The application pressure is a percentage of the air pressure: 120 psi at 75 gives 90
        // psi.
        cell[ColPsi] = dec(FmtPressure(air * entered.applicationPressure / 100, s).display);
        cell[ColSlack] = dec(FmtLengthIn(entered.slackLength, s).display);
        cell[ColLining] = dec(entered.liningFriction);
        cell[ColStrokeCold] = dec(FmtLengthIn(entered.strokeCold, s).display);
        cell[ColDrumRadius] = dec(FmtLengthIn(entered.drumRadius, s).display);
        // A radius or load not entered shows blank, as in the grid, never the blank marker.
        if (entered.rollingRadius >= 0) cell[ColRollingRadius] = dec(FmtLengthIn(entered.rollingRadius, s).display);
        const QString load =
            entered.verticalLoad >= 0 ? WholeText(FmtWeight(entered.verticalLoad, s).display) : QString();
        cell[ColLoad] = load;
        if (entered.brakeActivationTime > 0) {
            row.activationTime = true;
            row.dynamicTip = QStringLiteral("Brake Activation Time =") +
                             StrForm(entered.brakeActivationTime, tablePlaces) + QStringLiteral(" s");
        }
        // The input view ends here; the columns below need the run and stay blank without it.
        if (!final) continue;
        const WheelRun& wr = run->wheel(w);
        cell[ColThermal] = dec(FmtLengthIn(wh.thermalStrokeIncrease, s).display);
        // The strokes build up: a cold stroke of 1 in with .2 thermal and .1 dynamic gives 1.2 hot
        // and 1.3 dynamic.
        cell[ColStrokeHot] = dec(FmtLengthIn(wh.strokeCold + wh.thermalStrokeIncrease, s).display);
        cell[ColDynamic] = dec(FmtLengthIn(wh.dynamicStrokeIncrease, s).display);
        cell[ColStrokeDynamic] =
            dec(FmtLengthIn(wh.strokeCold + wh.thermalStrokeIncrease + wh.dynamicStrokeIncrease, s).display);
        cell[ColForce] = WholeText(FmtWeight(wr.pushrodForce, s).display);
        if (totalLoad != 0) cell[ColLoadShare] = WholeText(Entered(entered.verticalLoad) / totalLoad * 100);
        cell[ColAvailable] = WholeText(FmtWeight(wr.availableBrakeForce, s).display);
        const double attainableShown = FmtWeight(wr.attainableBrakeForce, s).display;
        cell[ColAttainable] = WholeText(attainableShown);
        // The red flag tests the value before flooring, so a force of .4 reads 0 but is not red.
        row.attainableRed = attainableShown <= 0;
        const double bfShown = FmtWeight(run->brakeForce(w), s).display;
        cell[ColBrakeForce] = WholeText(bfShown);
        row.brakeForceRed = bfShown <= 0;
        const double eff = WheelEfficiency(wr.availableBrakeForce, wr.attainableBrakeForce);
        cell[ColEfficiency] = WholeText(eff);
        // The wheel's efficiency weighted by its share of the load: 8000 of 80000 lb at 75 percent
        // is 7.5, shown as 7. Without a total load the cell stays blank, which avoids a division
        // by zero.
        if (totalLoad != 0) cell[ColBraking] = WholeText(Entered(entered.verticalLoad) / totalLoad * eff);
        static const char* const letters[] = {"", "I", "F", "L", "O"};
        static const StatusColour colours[] = {StatusColour::None, StatusColour::Black, StatusColour::Red,
                                               StatusColour::Green, StatusColour::Blue};
        // The range test guards both tables, which are indexed by status; 0 leaves the cell blank.
        // A new status value needs an entry in each table and a higher limit here.
        if (status >= 1 && status <= 4) {
            cell[ColStatus] = QString::fromLatin1(letters[status]);
            row.statusColour = colours[status];
        }
    }
    p.pageLabel =
        QStringLiteral("Page ") + NumberText(p.gridPage + 1) + QStringLiteral(" of ") + NumberText(p.lastGridPage + 1);

    // ---- Totals ----
    if (final) {
        double braking = 0, total = 0, left = 0, right = 0;
        // Goes over the whole vehicle, not just the page in view, so the totals are the same on
        // every page.
        for (int w = 1; w <= inputs.wheelCount; ++w) {
            const WheelRun& wr = run->wheel(w);
            const double bf = run->brakeForce(w);
            // Summed unrounded and floored once at the end: two wheels at 7.5 show 7 each but add
            // 15 to the total.
            if (totalLoad != 0)
                braking += Entered(inputs.wheel(w).verticalLoad) / totalLoad *
                           WheelEfficiency(wr.availableBrakeForce, wr.attainableBrakeForce);
            total += bf;
            ((w % 2) != 0 ? left : right) += bf;
        }
        // Each figure is floored by itself, so the parts may not add up on screen: 1000.6 on
        // either side reads 1000 and 1000 with a total of 2001.
        const auto whole = [&](double lb) { return std::floor(FmtWeight(lb, s).display); };
        p.totalBrakeForce = NumberText(whole(left)).trimmed() + QStringLiteral(" |") + NumberText(whole(right)) +
                            QStringLiteral(" =") + NumberText(whole(total));
        p.totalBraking = WholeText(braking);
        p.totalLoad = WholeText(FmtWeight(totalLoad, s).display);
        if (request.prematureNotice) {
            const QString speed = FmtSpeedPrimary(run->state().runFinalSpeed, s).text.trimmed();
            // The time limit is tested first, so its message wins even when the brake force is
            // also zero. The second test uses the floored total, so a remaining force below one
            // display unit counts as none.
            if (run->end() == RunEnd::TimeLimit)
                p.prematureMessage = QStringLiteral("Simulation Terminated Prematurely (") + speed +
                                     QStringLiteral(") - the vehicle was still moving after ") +
                                     NumberText(run->options().timeLimit).trimmed() +
                                     QStringLiteral(" s of simulated time");
            else if (whole(total) <= 0 || run->end() == RunEnd::NoBrakeForce)
                p.prematureMessage = QStringLiteral("Simulation Terminated Prematurely (") + speed +
                                     QStringLiteral(") - Brake Force less than or equal to Zero");
        }
    }
    return p;
}

}  // namespace molvane::abk
