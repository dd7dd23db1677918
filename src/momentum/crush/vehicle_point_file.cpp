/*
 * Lays out point records as print-zone lines, either as a string in memory or through the save
 * routine. Both ways share WriteRecords, so they give the same layout.
 */
#include "momentum/crush/vehicle_point_file.h"

#include "core/case_file.h"
#include "core/number_format.h"

namespace molvane::crush {

double TruncTwo(double v) {
    // The returned text is dropped: the call is made for the cut it leaves in v, here a local
    // copy.
    FormatDecimalsAt(v, 2);
    return v;
}

QString TwoDecimalText(double v) { return FormatDecimalsAt(v, 2); }

QString VehiclePointFileName(int vehicle) { return QStringLiteral("Vehicle%1.asc").arg(vehicle); }

namespace {

void WriteRecords(CaseWriter& w, const std::vector<PointRecord>& records) {
    const auto item = [&w](const PointItem& i) {
        if (i.isText)
            w.text(i.text);
        else
            w.number(i.number);
        w.zone();
    };
    for (const PointRecord& r : records) {
        item(r.x);
        item(r.y);
        // No zone follows the name, so it ends the line.
        w.text(r.name).endLine();
    }
}

}  // namespace

QString VehiclePointFileText(const std::vector<PointRecord>& records) {
    CaseWriter w;
    WriteRecords(w, records);
    return w.content();
}

SaveResult WriteVehiclePointFile(const QString& path, const std::vector<PointRecord>& records) {
    return SaveCaseFile(path, [&records](CaseWriter& w) { WriteRecords(w, records); });
}

}  // namespace molvane::crush
