#pragma once
// The vehicle point files "Vehicle1.asc" and "Vehicle2.asc": the points of every
// element the crush diagram draws for one vehicle shown alone, one record a line.
// A record holds X, Y (inches in the vehicle's frame: x forward of the centre of
// gravity, y to its right) and the element's name, each item starting in the next
// 14-column print zone, lines ended by CR LF. An item is a number (its sign place,
// shortest digits and one blank) or a text written as it stands (the two-decimal
// texts of the centroid, the moment arm and the arrow heads).

#include <QtCore/QString>
#include <vector>

#include "core/save_result.h"

namespace molvane::crush {

struct PointItem {
    bool isText = false;
    double number = 0;
    QString text;
    static PointItem Number(double v) { return {false, v, {}}; }
    static PointItem Text(const QString& t) { return {true, 0, t}; }
    bool operator==(const PointItem&) const = default;
};

struct PointRecord {
    PointItem x, y;
    QString name;
    bool operator==(const PointRecord&) const = default;
};

// v cut toward zero to two decimals as a number and as its text (".50", "12.00",
// "-3.25"): the precision of every text coordinate, whatever the display precision.
double TruncTwo(double v);
QString TwoDecimalText(double v);

// "Vehicle1.asc" or "Vehicle2.asc".
QString VehiclePointFileName(int vehicle);

// The file's text: one line per record.
QString VehiclePointFileText(const std::vector<PointRecord>& records);

// Replaces the file with these records through the atomic save: the old file stays
// until the new one is complete.
SaveResult WriteVehiclePointFile(const QString& path, const std::vector<PointRecord>& records);

}  // namespace molvane::crush
