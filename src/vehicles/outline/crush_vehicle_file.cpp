#include "vehicles/outline/crush_vehicle_file.h"

#include <array>

namespace molvane {

namespace {

constexpr int DepthCount = 20;
// A crush depth below this is the blank marker.
constexpr double LowestDepth = -99;

}  // namespace

VehicleGeometry ParseCrushVehicle(CaseReader& reader, bool* complete) {
    VehicleGeometry g;
    bool all = true;
    const auto number = [&](double& target) {
        if (!reader.read(target)) all = false;
    };

    double unused = 0;
    for (int i = 0; i < 3; ++i) number(unused);  // format marker, stiffness A and B

    std::array<double, DepthCount> depth{};
    int counted = 0;
    for (int j = 0; j < DepthCount; ++j) {
        double value = 0;
        if (!reader.read(value)) {
            all = false;
            continue;
        }
        if (value >= LowestDepth) {
            depth[std::size_t(j)] = value;
            ++counted;
        }
    }
    const int n = counted < 2 ? 2 : counted;
    g.crushDepths.assign(depth.begin(), depth.begin() + n);

    for (int position = 1; position <= 5; ++position) {
        QString text;
        if (!reader.readText(text)) {
            all = false;
            continue;
        }
        if (text == QStringLiteral("True")) g.side = DamagedSide(position);
    }

    for (int i = 0; i < 4; ++i) number(unused);  // category, weight, PDOF, yaw radius
    auto& s = g.dims;
    for (double* field : {&s.wheelbase, &s.cgToFrontAxle, &s.cgToFront, &s.length, &s.width, &s.damageWidth,
                          &s.damageOffset, &s.frontTrack, &s.rearTrack, &s.frontTireRadius, &s.rearTireRadius,
                          &s.frontTireWidth, &s.rearTireWidth})
        number(*field);

    if (complete) *complete = all;
    return g;
}

CrushVehicleRead ReadCrushVehicleFile(const QString& path) {
    CrushVehicleRead result;
    result.opened = LoadCaseFile(path, [&result](CaseReader& reader) {
        result.vehicle = ParseCrushVehicle(reader, &result.complete);
    });
    if (!result.opened) result.vehicle = VehicleGeometry{};
    return result;
}

}  // namespace molvane

namespace molvane {

bool CrushTestData::complete() const {
    return speed > 0 && bo > 0 && averageCrush > 0 && weight > 0 && damageWidth > 0;
}

void WriteCrushVehicleFile(CaseWriter&, const CrushVehicleFile&) {}

int ParseCrushVehicleFile(CaseReader&, CrushVehicleFile&) { return 0; }

CrushFileLoad LoadCrushVehicleFile(const QString&, const CrushVehicleFile& current) {
    CrushFileLoad load;
    load.file = current;
    return load;
}

SaveResult SaveCrushVehicleFile(const QString& path, const CrushVehicleFile& file) {
    return SaveCaseFile(path, [&file](CaseWriter& w) { WriteCrushVehicleFile(w, file); });
}

}  // namespace molvane
