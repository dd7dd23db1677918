// The two-unit window's load on arbitrary bytes: the ".tdm" reader, the unit lines
// put into a case, the re-display and solve of both units, and a page of each table.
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
    const AppliedUnits applied = ApplyTdmUnits(c, f);
    std::array<UnitCaptions, UnitCount> captions;
    for (int u = 1; u <= UnitCount; ++u) {
        captions[std::size_t(u - 1)] = RedisplayCaptions(c.unit(u), s);
        for (int k = 1; k <= UnitInputCount; ++k)
            if (applied.clearCaption[std::size_t(u - 1)][std::size_t(k)])
                Require(c.unit(u).UnitTexts[std::size_t(k)].isEmpty(), "a blank input has no entry");
    }
    ShowMotionLayout(c, s);
    StoreUnitInputs(c, captions, s);

    for (const QString axis : {TimeAxis(), DistanceAxis()}) {
        TableRequest r;
        r.TableAxisLetter = axis;
        r.TimingMode = 1 + (f.linesRead & 1);
        r.TableColumnsMode = f.totalIsDistance ? TableColumnsXY : TableColumnsSpeed;
        r.ClosureMode = f.plotTrack != 0;
        r.TableTotal = f.total.isNumber() ? f.total.number : 2;
        r.TableInterval = f.timeScale.isNumber() ? f.timeScale.number : .5;
        r.angle1Typed = r.angle2Typed = 0;
        r.allRows = true;
        BuildTables(c, r, s);
    }
    return 0;
}
