// Feeds arbitrary bytes to the readers of the collision engine's datasets the SMAC
// window uses: the motion dataset "V1PVA.dat" (also as the exports' rows) and the
// damage dataset "Damage.dat". Besides staying inside their memory and ending, they
// must hand back only finite rows, no more rows than the text has lines, and damage
// files that hold one line per row.
#include <QtCore/QHash>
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
    // Writing the vehicles' files costs more than all the reading: checked on one
    // input in sixteen, chosen by its bytes.
    const bool write = qHash(bytes) % 16 == 0;
    for (const auto& vehicle : p) {
        Require(qsizetype(vehicle.size()) <= lines, "one damage row per line at most");
        for (const DamageRow& r : vehicle)
            for (double v : {r.crush, r.angle, r.x, r.y}) RequireFinite(v, "a finite damage row");
        if (write)
            Require(VehicleDamageFileBytes(vehicle).count('\n') == qsizetype(vehicle.size()),
                    "one line per damage row");
    }
    return 0;
}
