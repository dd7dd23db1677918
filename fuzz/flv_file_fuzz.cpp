// The airborne vault window's read step on arbitrary bytes: the ".flv" reader into the
// typed case (with or without its marker), a save that reads back the very same values,
// the solve its refresh runs (input rules, query and formula included) and, for one
// input in sixteen, a table page, the uncertainty of the speed and the trajectory files.
#include <QtCore/QDateTime>
#include <cmath>

#include "core/table_output.h"
#include "energy_fuzz.h"
#include "vault/airborne/airborne_file.h"
#include "vault/airborne/airborne_tables.h"
#include "vault/common/trajectory_graph.h"
#include "vault/common/vault_window_parts.h"

using namespace molvane;
using namespace molvane::flv;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    AirborneCase c;
    ReadFlvFile(reader, c);
    Require(c.rangePercent.given() && c.rangePercent.or0() <= 100, "the range percentage is corrected");
    Require(c.intervalPercent.given() && c.intervalPercent.or0() <= 200, "the interval percentage is corrected");
    {
        CaseWriter w;
        WriteFlvFile(w, c);
        CaseReader r(w.bytes());
        AirborneCase back;
        ReadFlvFile(r, back);
        Require(back.landingX == c.landingX && back.landingY == c.landingY && back.angle == c.angle &&
                    back.thirdX == c.thirdX && back.thirdY == c.thirdY,
                "a saved case reads back every digit");
        for (int m = DistanceRow; m <= AngleRow; ++m)
            Require(back.cells[size_t(m)].minimum == c.cells[size_t(m)].minimum &&
                        back.cells[size_t(m)].maximum == c.cells[size_t(m)].maximum &&
                        back.cells[size_t(m)].interval == c.cells[size_t(m)].interval,
                    "a saved menu row reads back");
    }

    const std::uint8_t last = fuzz::LastByte(data, size);
    const Settings s = fuzz::SettingsFor(last);
    ApplyInputRules(c, 1 + last % 7);
    c.query = PositionQuery(last % 3);
    c.queryTime = double(last) / 16;
    c.queryDistance = double(last) / 4;
    const AirborneResult r = SolveAirborne(c, s);
    for (const Quantity* q :
         {&r.optimumAngle, &r.angleUsed, &r.queryX, &r.queryTime, &r.queryY, &r.optimum.speed, &r.optimum.flightTime,
          &r.optimum.maxHeight, &r.given.speed, &r.given.flightTime, &r.given.maxHeight, &r.given.apexDistance})
        fuzz::RequireFiniteResult(*q, "a result is finite or blank");
    // A valid case solves unless it has no flight to form (no horizontal distance).
    Require(r.solved() == r.check.valid || r.status == SolveStatus::NoSolution ||
                (r.status == SolveStatus::NotEnoughInputs && c.landingX.blank()),
            "only a valid case solves");
    Require(!r.vaultImpossible || r.given.speed.blank(), "an impossible angle shows no speed");

    if (size % 16 != 0) return 0;
    AirborneTableRequest q;
    q.typed = c;
    q.variable = MenuRow(1 + (size / 16) % 3);
    q.optimumAngle = (size / 48) % 2;
    const AirborneTable t = BuildAirborneTable(q, s);
    Require(!t.page.usable || t.page.rows.size() <= std::size_t(TableRowsPerPage), "a page holds at most 15 rows");
    const auto g = BuildAirborneFdGrid(c, q.optimumAngle, s);
    Require(std::isfinite(g.fd.sum) && std::isfinite(g.fd.uncertainty), "the uncertainty is finite");
    if (const auto& p = r.shownPath(); p && (size / 16) % 4 == 0) {
        const vault::TrajectoryPlot plot = vault::PlanTrajectory(
            {p->speed, p->angle, r.landingX.or0(), r.landingY.or0(), r.landingX.or0(), s.Gravity}, 11715, 7515);
        const std::vector<MotionRecord> rows = vault::AirborneTrack(plot);
        Require(rows.size() <= std::size_t(MaxSampleRows), "the track is bounded");
        if (rows.size() < 500)
            (void)vault::TrajectoryOutputFiles(QStringLiteral("Vault"), QStringLiteral("Molvane Airborne Vault"), rows,
                                               s, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    }
    return 0;
}
