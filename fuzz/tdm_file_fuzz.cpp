// The two-unit window's load on arbitrary bytes: the ".tdm" reader, the unit lines
// put into a case and written back, the layout and solve of both units, and each table
// built whole.
#include <algorithm>
#include <cmath>

#include "core/settings.h"
#include "fuzz_support.h"
#include "timedistance/two_unit/two_unit_file.h"
#include "timedistance/two_unit/two_unit_tables.h"

using namespace molvane;
using namespace molvane::tdmv;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const TdmFile f = ReadTdm(fuzz::Bytes(data, size));
    Require(f.linesRead >= 0 && f.linesRead <= TdmLineCount, "no more lines are read than the layout has");
    for (const TdmUnitLines& u : f.units)
        Require(u.valuesRead >= 0 && u.valuesRead <= UnitInputCount, "eight values a unit");
    // What was read writes back whole and reads the same way.
    if (f.complete()) Require(ReadTdm(TdmBytes(f)).complete(), "a complete file writes back complete");

    TwoUnitCase c;
    ApplyTdmUnits(c, f);
    for (int u = 1; u <= UnitCount; ++u)
        for (int k = 1; k <= UnitInputCount; ++k) {
            const Quantity& q = c.unit(u).at(k);
            Require(q.blank() || std::isfinite(q.valueOr(0)), "an input read is a number or blank");
        }
    // The unit lines the case writes read back into the same case (to the digits a
    // case file keeps).
    TdmFile lines;
    CollectTdmUnits(lines, c);
    TwoUnitCase again;
    ApplyTdmUnits(again, ReadTdm(TdmBytes(lines)));
    for (int u = 1; u <= UnitCount; ++u) {
        Require(again.unit(u).motion == c.unit(u).motion, "a unit's motion writes back");
        for (int k = 1; k <= UnitInputCount; ++k) {
            const Quantity &a = c.unit(u).at(k), &b = again.unit(u).at(k);
            Require(a.blank() == b.blank() && fuzz::SameToFifteenDigits(a.valueOr(0), b.valueOr(0)),
                    "a unit's input writes back");
        }
    }
    ShowMotionLayout(c, s);
    const TwoUnitResult r = SolveTwoUnits(c, s);

    for (const QString& axis : {TimeAxis(), DistanceAxis()}) {
        TableRequest req;
        req.TableAxisLetter = axis;
        req.TimingMode = 1 + (f.linesRead & 1);
        req.TableColumnsMode = f.totalIsDistance ? TableColumnsXY : TableColumnsSpeed;
        req.ClosureMode = f.plotTrack != 0;
        req.TableTotal = f.total.isNumber() ? f.total.number : 2;
        req.TableInterval = f.timeScale.isNumber() ? f.timeScale.number : .5;
        req.angle1Typed = req.angle2Typed = 0;
        // The output files take a formatted line a row, up to 32,767 rows an axis (2.4 s
        // under the sanitizers, past the time limit on a busy machine): short tables
        // always, longer ones up to 4,096 rows for one input length in eight; more rows
        // only repeat the same line.
        const double rows = std::fabs(req.TableTotal / req.TableInterval);
        req.allRows = std::isfinite(rows) && (rows <= 256 || (size % 8 == 0 && rows <= 4096));
        const TablePageView page = BuildTables(r, req, s);
        Require(page.TablePage >= 0 && page.TablePage < std::max(page.TablePageCount, 1),
                "the page shown is one of the table's");
    }
    return 0;
}
