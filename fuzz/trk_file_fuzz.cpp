// The air-brake window's read step on arbitrary bytes: the ".trk" reader into the
// window data, a save that reads back and saves the same bytes, and the brake-status
// refresh (effective frictions, the ABS search, the page's P Force and Lock cells) on
// what was read, against the generated Old or New chart.
#include <cmath>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "trucks/air_brakes/air_brakes_file.h"
#include "trucks/pushrod/pushrod_chart_model.h"

using namespace molvane;
using namespace molvane::abk;
using fuzz::Require;

namespace {

const pushrod::GeneratedCharts& Charts() {
    static const pushrod::GeneratedCharts charts = pushrod::GeneratePushrodCharts();
    return charts;
}

double Filler() { return 0.5; }

QByteArray Written(const AirBrakeCase& c) {
    CaseWriter w;
    WriteTrkFile(w, c, Filler);
    return w.bytes();
}

AirBrakeCase Read(const QByteArray& bytes) {
    AirBrakeCase c;
    ResetTrkCase(c);
    CaseReader r(bytes);
    ReadTrkFile(r, c);
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AirBrakeCase c = Read(fuzz::Bytes(data, size));
    Require(c.wheelCount >= 0 && c.wheelCount <= MaxWheels, "at most 48 wheels");
    Require(int(c.wheels.size()) == c.wheelCount + 1, "every wheel has its data");
    Require(c.axleCount >= 1 && c.axleCount <= MaxAxles, "1 to 24 axles");
    Require(c.matrixRowCount >= 0 && c.matrixRowCount <= MatrixRows, "at most 15 matrix rows");

    // What was read saves, reads back and saves as the same bytes: for one input in
    // sixteen (a case of 48 wheels with 15 matrix rows writes and reads back far more
    // than the input held).
    if (size % 16 == 0) {
        const QByteArray first = Written(c);
        Require(Written(Read(first)) == first, "a saved case reads back as saved");
    }

    const std::uint8_t choice = fuzz::LastByte(data, size);
    const Settings s = fuzz::SettingsFor(choice);
    c.gridPage = choice % 4;
    c.coldStrokeDisplay = (choice & 8) == 0;
    const pushrod::ChartTable& chart = c.pushrodChartNew ? Charts().newChart : Charts().oldChart;
    const BrakeStatus st = RefreshBrakeStatus(c, chart, s);
    Require(std::isfinite(st.effectiveFrictionLeft) && std::isfinite(st.effectiveFrictionRight),
            "the effective frictions are finite");
    Require(!st.gradeReset || c.gradeActual.or0() == 0, "a refused grade is 0");
    Require(c.gridPage >= 0 && c.gridPage <= st.lastGridPage, "the page lies in the grid");
    for (int r = 1; r <= RowsPerPage; ++r) {
        const GridRow& row = st.rows[std::size_t(r)];
        if (!row.inUse) continue;
        Require(row.wheel >= 1 && row.wheel <= c.wheelCount, "a row in use shows a wheel");
        Require(std::isfinite(row.pushrodForce) && row.pushrodForce >= 0, "a pushrod force is finite and not negative");
        Require(row.lock != ForceCell::Value || std::isfinite(row.lockForce), "a lock force is finite");
        // The cells' texts for one input in eight (120 formatted numbers a page).
        if (size % 8 == 1)
            for (int block = 0; block < GridBlocks; ++block) GridCellText(c, row.wheel, block, s, QString());
    }
    for (int w = 1; w <= c.wheelCount; ++w)
        Require(std::isfinite(c.wheel(w).applicationPressure), "an ABS value is finite");
    return 0;
}
