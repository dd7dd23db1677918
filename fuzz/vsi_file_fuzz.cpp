// The vault/slide window's read step on arbitrary bytes: the ".vsi" reader into the
// typed case, a save that reads back the very same values, the solve its refresh runs
// for the given angle (the searching modes for one input in eight, every search
// bounded) and, for one input in sixteen, a
// table page, the uncertainty of the vault speed and the trajectory rows.
#include <cmath>

#include "energy_fuzz.h"
#include "vault/common/trajectory_graph.h"
#include "vault/common/vault_window_parts.h"
#include "vault/vault_slide/vault_slide_file.h"
#include "vault/vault_slide/vault_slide_tables.h"

using namespace molvane;
using namespace molvane::vsi;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    VaultSlideCase c;
    VsiSpare spare;
    ReadVsiFile(reader, c, spare);
    Require(c.rangePercent.given() && c.rangePercent.or0() <= 100, "the range percentage is corrected");
    Require(c.intervalPercent.given() && c.intervalPercent.or0() <= 200, "the interval percentage is corrected");
    {
        CaseWriter w;
        WriteVsiFile(w, c, spare);
        CaseReader r(w.bytes());
        VaultSlideCase back;
        VsiSpare spareBack;
        ReadVsiFile(r, back, spareBack);
        Require(back.throwX == c.throwX && back.vertical == c.vertical && back.friction == c.friction &&
                    back.angle == c.angle && back.vaultSpeed == c.vaultSpeed && spareBack.place21 == spare.place21,
                "a saved case reads back every digit");
    }

    const std::uint8_t last = fuzz::LastByte(data, size);
    const Settings s = fuzz::SettingsFor(last);
    c.keyFrame = double(last);
    // The refresh solves for the given angle; the searching modes (the commands) for one
    // input in eight.
    const Mode mode = size % 8 == 3 ? Mode(last % 5) : Mode::GivenAngle;
    const VaultSlideResult r = SolveVaultSlide(c, mode, s);
    for (const Quantity* q : {&r.vaultSpeed, &r.slideSpeed, &r.vaultDistance, &r.slideDistance, &r.totalDistance,
                              &r.slideTime, &r.vaultTime, &r.maxHeight, &r.dropToLanding, &r.fallTime,
                              &r.verticalSpeedInitial, &r.verticalSpeedFinal, &r.friction, &r.angle})
        fuzz::RequireFiniteResult(*q, "a result is finite or blank");
    // A friction factor found may come out below 0 (the slide then gains speed): it is
    // shown with its sign, so the promise is only that it is a number.
    Require(!r.solved() || r.mode != Mode::Friction || r.friction.given(), "a friction factor search gives a factor");

    if (size % 16 != 0) return 0;
    VaultSlideTableRequest q;
    q.typed = c;
    q.variable = MenuRow(1 + (size / 16) % 5);
    q.optimumAngle = (size / 80) % 2;
    const VaultSlideTable t = BuildVaultSlideTable(q, s);
    Require(!t.page.usable || t.page.rows.size() <= std::size_t(TableRowsPerPage), "a page holds at most 15 rows");
    if ((size / 16) % 2 == 0) {
        const auto g = BuildVaultSlideFdGrid(c, q.optimumAngle, s);
        Require(std::isfinite(g.fd.sum) && std::isfinite(g.fd.uncertainty), "the uncertainty is finite");
    }
    if (r.solved()) {
        const vault::TrajectoryPlot plot = vault::PlanTrajectory(
            {r.vaultSpeed.or0(), r.angle.or0(), r.vaultDistance.or0(), r.vertical.or0(), r.throwX.or0(), s.Gravity},
            11715, 7515);
        const auto rows =
            vault::VaultSlideTrack(plot, r.keyFrameTime.or0(), r.slideSpeed.or0(), r.friction.or0(), r.throwX.or0());
        Require(rows.size() <= std::size_t(MaxSampleRows) + 1, "the track is bounded");
    }
    return 0;
}
