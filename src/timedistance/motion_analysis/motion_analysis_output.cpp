/*
 * Turns the results of a motion pass into texts and rows: the pages of the data screen, a
 * key-frame track for the output files, and the panel of one animation step. A finished DataPass
 * feeds BuildDataScreenPage and SampleTrack, whose track then goes to MotionOutputFiles.
 * PhaseResults reads the animation's PassState instead, which has to be stepped and timed for the
 * phase beforehand. No function keeps state between calls or changes its inputs. Lengths and
 * speeds stay in feet and ft/s until they are formatted, where the settings choose the unit; the
 * data screen and the files share one cap on decimals.
 */
#include "timedistance/motion_analysis/motion_analysis_output.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::man {

NumberFormat DataScreenFormat(const Settings& s) { return NumberFormat{std::min(NumberFormat::From(s).places, 2)}; }

// Rounds up by integer division: 13 phases give (13 + 11) / 12 = 2. The first branch matters for a
// count of 0, where the division would give no page at all and the clamp in BuildDataScreenPage
// would get an upper bound of -1.
int DataPageCount(int phaseCount) {
    return phaseCount <= PhasesPerPage ? 1 : (phaseCount + PhasesPerPage - 1) / PhasesPerPage;
}

namespace {

QString Cell(double v, NumberFormat fmt) { return FormatDecimals(v, fmt); }

std::array<QString, DataColumns> RowCells(const DataRow& r, const Settings& s, NumberFormat fmt) {
    const auto len = [&](double v) { return Cell(FmtLengthFt(v, s).display, fmt); };
    std::array<QString, DataColumns> c;
    c[0] = QString::number(r.phase);
    c[1] = len(r.linear);
    c[2] = len(r.rowDistanceTotal);
    c[3] = len(r.comDistance);
    c[4] = len(r.totalComDistance);
    c[5] = len(r.offset);
    c[6] = Cell(r.time, fmt);
    c[7] = Cell(r.totalTime, fmt);
    c[8] = Cell(r.slip, fmt);
    for (int w = 0; w < WheelCount; ++w) c[std::size_t(9 + w)] = Cell(r.wheelSlip[std::size_t(w)], fmt);
    c[13] = Cell(r.drag, fmt);
    for (int w = 0; w < WheelCount; ++w) c[std::size_t(14 + w)] = Cell(r.wheelDrag[std::size_t(w)], fmt);
    c[18] = Cell(FmtSpeedPrimary(r.endSpeed, s).display, fmt);
    c[19] = Cell(FmtSpeedSecondary(r.endSpeed, s).display, fmt);
    return c;
}

}  // namespace

DataScreenPage BuildDataScreenPage(const DataPass& pass, int page, const Settings& s) {
    const NumberFormat fmt = DataScreenFormat(s);
    // rows[0] is phase 0, so the last index is the phase count. An empty pass gives -1 and still
    // gets the caption "Page 1 of 1" above blank cells.
    const int n = int(pass.rows.size()) - 1;
    const int pages = DataPageCount(std::max(n, 0));
    DataScreenPage out;
    out.page = std::clamp(page, 0, pages - 1);
    out.caption =
        QStringLiteral("Page ") + QString::number(out.page + 1) + QStringLiteral(" of ") + QString::number(pages);
    if (n < 0) return out;
    // The phase shown in the start row. With 30 phases, page index 2 has first = 24: the start row
    // repeats phase 24, rows 1..6 show 25..30 and rows 7..12 stay empty.
    const int first = PhasesPerPage * out.page;
    out.cells[0] = RowCells(pass.rows[std::size_t(first <= n ? first : 0)], s, fmt);
    for (int r = 1; r <= PhasesPerPage && first + r <= n; ++r)
        out.cells[std::size_t(r)] = RowCells(pass.rows[std::size_t(first + r)], s, fmt);
    return out;
}

std::vector<MotionRecord> SampleTrack(const MotionCase& c, const DataPass& pass, double startTime) {
    std::vector<MotionRecord> rows;
    const int n = int(pass.PhaseTimes.size()) - 1;
    MotionRecord at;
    at.time = startTime;
    rows.push_back(at);
    // Motion time already covered since the last row when a phase ends between two key frames.
    double carry = 0;
    const auto full = [&] { return int(rows.size()) >= MaxSampleRows; };
    for (int p = 1; p <= n && !full(); ++p) {
        const double tau = pass.PhaseTimes[std::size_t(p)];
        // A phase whose time is negative or not finite adds neither motion nor rows.
        if (!std::isfinite(tau) || tau < 0) continue;
        double vx = 0, vy = 0, vz = 0, vyaw = 0;
        // Motion within a phase is taken as uniform, its changes spread evenly over its time. A
        // phase that takes no time keeps rates of 0, which avoids the division by zero.
        if (tau > 0) {
            vx = c.phase(p).linear / tau;
            vy = (c.phase(p).offset - c.phase(p - 1).offset) / tau;
            vz = (c.phase(p).height - c.phase(p - 1).height) / tau;
            vyaw = (pass.PhaseHeadings[std::size_t(p)] - pass.PhaseHeadings[std::size_t(p - 1)]) / tau;
        }
        const auto advance = [&](double h) {
            at.x += vx * h, at.y += vy * h, at.z += vz * h, at.yaw += vyaw * h, at.time += h;
        };
        // s is the time within the phase of the next row; the phase's first row
        // comes one key frame after the last row before it.
        double s = KeyFrameSeconds;
        bool first = true;
        // The bound reaches one key frame past the phase's end so that the loop runs once more and
        // handles the remainder. From a carry of 0, a phase 2.4 key frames long writes rows at 1
        // and 2, then s = 3 leaves a carry of 0.4; a long enough next phase writes its first row
        // after 0.6.
        while (s <= tau + KeyFrameSeconds && !full()) {
            if (s > tau) {
                carry = tau - (s - KeyFrameSeconds);
                advance(carry);
                if (p == n) {
                    // The closing row takes its position and yaw straight from the pass and the
                    // inputs, so rounding gathered over many small advances doesn't show in it.
                    // Its time is still the summed one.
                    at.x = pass.MaxDistance;
                    at.y = pass.MaxOffset;
                    at.z = c.phase(n).height;
                    at.yaw = pass.PhaseHeadings[std::size_t(n)];
                    rows.push_back(at);
                }
                break;
            }
            double h = KeyFrameSeconds;
            if (first) {
                h = KeyFrameSeconds - carry;
                s = h;
                first = false;
            }
            advance(h);
            rows.push_back(at);
            s += KeyFrameSeconds;
        }
    }
    return rows;
}

TableOutputFiles MotionOutputFiles(const std::vector<MotionRecord>& track, const Settings& s, const QDateTime& when) {
    // Works on a copy, so the cap on decimals reaches the files without touching the user's
    // settings.
    Settings shown = s;
    shown.DecimalPlaces = std::int16_t(DataScreenFormat(s).places);
    TableOutputSpec spec;
    spec.outputName = QStringLiteral("mAnalysis");
    spec.title = QStringLiteral("Molvane Motion Analysis");
    spec.secondLine = QStringLiteral(" ");
    spec.lengthUnit = LblLengthFt(s).trimmed();
    spec.tableHeads = MotionHistoryHeads(spec.lengthUnit);
    TableOutputFiles files(spec, when);
    for (const MotionRecord& r : track) {
        // The track stays in feet; only this copy is converted, and the texts and the numeric
        // record handed to addRow come from the same converted values.
        MotionRecord shownRow = r;
        for (double* v : {&shownRow.x, &shownRow.y, &shownRow.z}) *v = FmtLengthFt(*v, s).display;
        QStringList items;
        for (double v :
             {shownRow.time, shownRow.x, shownRow.y, shownRow.z, shownRow.pitch, shownRow.roll, shownRow.yaw})
            items.append(FormatDecimals(v, NumberFormat::From(shown)));
        files.addRow(items, shownRow, shown);
    }
    return files;
}

// Needs p of at least 1, since it reads phase p - 1 for the change of offset and the starting
// slip. The index in values is the index of the label that shows the text, so renumbering one
// means renumbering the other.
PhaseResultTexts PhaseResults(const MotionCase& c, int p, const PassState& s, double initialSpeed,
                              const Settings& set) {
    PhaseResultTexts t;
    const int n = c.PhaseCount;
    t.phaseCaption = QStringLiteral("Phase: ") + NumberText(p) + QStringLiteral(" /") + NumberText(n);
    auto& v = t.values;
    const auto seconds = [&](double x) { return FmtSeconds(x, set).text; };
    const auto length = [&](double x) { return FmtLengthFt(x, set).text; };
    const auto plain = [&](double x) { return FmtPlain(x, set).text; };
    const PhaseInputs& ph = c.phase(p);
    const PhaseInputs& before = c.phase(p - 1);
    v[1] = seconds(s.PhaseTime);
    v[7] = seconds(s.TotalTime);
    v[2] = length(ph.offset - before.offset);
    v[8] = length(ph.offset);
    v[3] = length(ph.linear);
    v[9] = length(s.CumulativeLinear);
    v[4] = length(s.PhaseComDistance);
    v[10] = length(s.TotalComDistance);
    v[5] = FmtSpeedPrimary(s.PhaseEndSpeed, set).text;
    v[6] = FmtSpeedSecondary(s.PhaseEndSpeed, set).text;
    t.startSpeeds = p == 1;
    if (t.startSpeeds) {
        v[11] = FmtSpeedPrimary(initialSpeed, set).text;
        v[12] = FmtSpeedSecondary(initialSpeed, set).text;
    }
    // Phase 0 is all zeros, so phase 1 takes its starting slip from the case; later phases start
    // at the final slip of the one before.
    const double start = p == 1 ? c.InitialSlipAngle : before.finalSlip;
    v[13] = plain(start);
    v[18] = plain(s.PhaseSlipAngle);
    v[23] = plain(ph.finalSlip);
    for (int w = 0; w < WheelCount; ++w) {
        const double adjust = ph.slipAdjust[std::size_t(w)];
        // With a start of 5 degrees and a left front adjustment of -2, index 15 shows 3. The same
        // adjustment is added to the final slip at 25, while 20 shows the slip the pass itself
        // used.
        v[std::size_t(14 + w)] = plain(start + adjust);
        v[std::size_t(19 + w)] = plain(s.WheelSlip[std::size_t(w)]);
        v[std::size_t(24 + w)] = plain(ph.finalSlip + adjust);
        v[std::size_t(29 + w)] = plain(s.WheelDrag[std::size_t(w)]);
    }
    v[28] = plain(s.PhaseDrag);
    t.lastPhase = p == n;
    return t;
}

}  // namespace molvane::man
