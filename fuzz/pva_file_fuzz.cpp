// Feeds arbitrary bytes to the readers of the collision engine's datasets the SMAC
// window uses: the motion dataset "V1PVA.dat" (also as the exports' rows) and the
// damage dataset "Damage.dat". Besides staying inside their memory and ending, they
// must hand back only finite rows, no more rows than the text has lines, and damage
// files that hold one line per row.
#include <cstdint>

#include "fuzz_support.h"
#include "smac/results/damage_file.h"
#include "smac/results/pva_file.h"

using namespace molvane;
using namespace molvane::smac;
using molvane::fuzz::Require;
using molvane::fuzz::RequireFinite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const qsizetype lines = bytes.count('\n') + 1;
    const std::vector<PvaRow> rows = ReadPvaRows(bytes);
    Require(qsizetype(rows.size()) <= std::max<qsizetype>(0, lines - PvaHeadingLines), "one row per line at most");
    for (const PvaRow& r : rows) {
        for (double v : {r.t, r.x, r.y, r.psi, r.u, r.v, r.r, r.ax, r.ay, r.deltaV}) RequireFinite(v, "a finite row");
        const MotionRecord m = PvaExportRecord(r);
        for (double v : {m.time, m.x, m.y, m.yaw}) RequireFinite(v, "a finite export");
    }
    const DamageProfiles p = ReadDamageRows(bytes);
    for (const auto& vehicle : p) {
        Require(qsizetype(vehicle.size()) <= lines, "one damage row per line at most");
        for (const DamageRow& r : vehicle)
            for (double v : {r.crush, r.angle, r.x, r.y}) RequireFinite(v, "a finite damage row");
        Require(VehicleDamageFileBytes(vehicle).count('\n') == qsizetype(vehicle.size()), "one line per damage row");
    }
    return 0;
}
