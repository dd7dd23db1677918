#include "vehicles/outline/crush_vehicle_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/case_file.h"
#include "core/save_result.h"

namespace molvane {

namespace {

constexpr int DepthCount = 20;
constexpr int DimensionCount = 13;
// A crush depth below this is the blank marker.
constexpr double LowestDepth = -99;

// The first 45 values as they stand in the file, each empty when it was missing or
// not readable. Both the outline and the full reading take them from here.
struct CrushFileHead {
    std::optional<double> marker, stiffnessA, stiffnessB;
    std::array<std::optional<double>, DepthCount> depths;
    std::array<std::optional<QString>, 4> surfaceFlags;
    std::optional<QString> description;
    std::optional<double> category, weight, pdof, yawRadius;
    // Wheelbase, CG to front axle, CG to front, length, width, damage width, damage
    // offset, front and rear track, front and rear tyre radius, front and rear tyre width.
    std::array<std::optional<double>, DimensionCount> dims;
    int valuesRead = 0;
};

std::optional<double> ReadNumber(CaseReader& reader, int& count) {
    double v = 0;
    if (!reader.read(v)) return std::nullopt;
    ++count;
    return v;
}

CrushFileHead ReadHead(CaseReader& reader) {
    CrushFileHead h;
    int& n = h.valuesRead;
    h.marker = ReadNumber(reader, n);
    h.stiffnessA = ReadNumber(reader, n);
    h.stiffnessB = ReadNumber(reader, n);
    for (auto& d : h.depths) d = ReadNumber(reader, n);
    for (auto& flag : h.surfaceFlags) {
        QString text;
        if (reader.readText(text)) {
            flag = text;
            ++n;
        }
    }
    // The description is the whole line: a comma inside it must not shift the values
    // after it.
    QString line;
    if (reader.readLine(line)) {
        h.description = line.trimmed();
        ++n;
    }
    h.category = ReadNumber(reader, n);
    h.weight = ReadNumber(reader, n);
    h.pdof = ReadNumber(reader, n);
    h.yawRadius = ReadNumber(reader, n);
    for (auto& d : h.dims) d = ReadNumber(reader, n);
    return h;
}

constexpr int HeadValues = 3 + DepthCount + 4 + 1 + 4 + DimensionCount;  // 45

// The whole-number form of a value read as a number: rounded half to even, none
// outside the 16-bit range of the old files.
std::optional<int> WholeNumber(std::optional<double> v) {
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 32767.5) return std::nullopt;
    return int(std::nearbyint(*v));
}

}  // namespace

VehicleGeometry ParseCrushVehicle(CaseReader& reader, bool* complete) {
    const CrushFileHead h = ReadHead(reader);
    VehicleGeometry g;

    std::array<double, DepthCount> depth{};
    int counted = 0;
    for (int j = 0; j < DepthCount; ++j) {
        const auto& value = h.depths[std::size_t(j)];
        if (value && *value >= LowestDepth) {
            depth[std::size_t(j)] = *value;
            ++counted;
        }
    }
    const int n = counted < 2 ? 2 : counted;
    g.crushDepths.assign(depth.begin(), depth.begin() + n);

    for (int position = 1; position <= 5; ++position) {
        const auto& text = position <= 4 ? h.surfaceFlags[std::size_t(position - 1)] : h.description;
        if (text && *text == QStringLiteral("True")) g.side = DamagedSide(position);
    }

    auto& s = g.dims;
    double* fields[DimensionCount] = {&s.wheelbase,    &s.cgToFrontAxle,   &s.cgToFront,      &s.length,
                                      &s.width,        &s.damageWidth,     &s.damageOffset,   &s.frontTrack,
                                      &s.rearTrack,    &s.frontTireRadius, &s.rearTireRadius, &s.frontTireWidth,
                                      &s.rearTireWidth};
    for (int i = 0; i < DimensionCount; ++i)
        if (h.dims[std::size_t(i)]) *fields[i] = *h.dims[std::size_t(i)];

    if (complete) *complete = h.valuesRead == HeadValues;
    return g;
}

CrushVehicleRead ReadCrushVehicleFile(const QString& path) {
    CrushVehicleRead result;
    result.opened = LoadCaseFile(
        path, [&result](CaseReader& reader) { result.vehicle = ParseCrushVehicle(reader, &result.complete); });
    if (!result.opened) result.vehicle = VehicleGeometry{};
    return result;
}

// ---- The whole file --------------------------------------------------------------------

CrushTestData::CrushTestData()
    : speed(BlankMarker), bo(BlankMarker), averageCrush(BlankMarker), weight(BlankMarker), damageWidth(BlankMarker) {}

bool CrushTestData::complete() const {
    return speed > 0 && bo > 0 && averageCrush > 0 && weight > 0 && damageWidth > 0;
}

namespace {

// The lengths of lines 33 to 45 in file order, as fields of the vehicle.
std::array<double*, DimensionCount> DimensionFields(CrushVehicleData& v) {
    return {&v.wheelbase,      &v.cgToFrontAxle,  &v.cgToFront,    &v.vehicleLength, &v.vehicleWidth,
            &v.damageWidth,    &v.damageOffset,   &v.frontTrack,   &v.rearTrack,     &v.tireRadiusFront,
            &v.tireRadiusRear, &v.tireWidthFront, &v.tireWidthRear};
}

std::array<double*, 5> TestFields(CrushTestData& t) {
    return {&t.speed, &t.bo, &t.averageCrush, &t.weight, &t.damageWidth};
}

// The value, or the blank marker when it is not above 0.
double PositiveOrBlank(double v) { return v > 0 ? v : BlankMarker; }
// The value, or the blank marker when it is below 0.
double BlankWhenNegative(double v) { return v < 0 ? BlankMarker : v; }

}  // namespace

void WriteCrushVehicleFile(CaseWriter& w, const CrushVehicleFile& file) {
    CrushVehicleData v = file.vehicle;  // a copy: the field lists below want pointers
    const CrushMeasurements& c = v.crush;
    w.numberLine(DefaultFormatMarker);
    w.numberLine(v.stiffnessA);
    w.numberLine(v.stiffnessB);
    for (int i = 1; i <= CrushPointLimit; ++i) w.numberLine(BlankWhenNegative(c.depths[std::size_t(i)]));
    for (int i = 1; i <= 4; ++i) w.boolean(v.surface == i).endLine();
    w.textLine(v.description);
    w.numberLine(v.category < 0 ? BlankMarker : double(v.category));
    w.numberLine(PositiveOrBlank(v.weight));
    w.numberLine(v.pdof);
    w.numberLine(v.yawRadius);
    for (double* field : DimensionFields(v)) w.numberLine(field == &v.damageOffset ? *field : PositiveOrBlank(*field));
    for (double* field : TestFields(v.test)) w.numberLine(PositiveOrBlank(*field));
    w.numberLine(c.equidistant ? 1 : 0);
    for (int i = 1; i <= CrushPointLimit; ++i) w.numberLine(BlankWhenNegative(c.positions[std::size_t(i)]));
    for (int i = 1; i < CrushPointLimit; ++i) w.numberLine(BlankWhenNegative(c.segmentPercents[std::size_t(i)]));
    for (int i = 1; i <= CrushZoneCells; ++i) {
        const double size = c.zoneValues[std::size_t(i)];
        const double factor = c.zonePercents[std::size_t(i)];
        w.number(BlankWhenNegative(size)).zone().number(factor < 0 ? 100 : factor).endLine();
    }
    w.numberLine(c.zoneUnit);
    w.numberLine(c.zonesEnabled ? 1 : 0);
    w.boolean(v.codComputed).endLine();
    w.numberLine(v.codX);
    w.numberLine(v.codY);
    w.numberLine(v.codOffsets[0]);
    w.numberLine(v.codOffsets[1]);
    for (double angle : file.colmAngles) w.numberLine(angle);
}

int ParseCrushVehicleFile(CaseReader& reader, CrushVehicleFile& into) {
    CrushVehicleData& v = into.vehicle;
    CrushMeasurements& c = v.crush;

    // What a load resets before it reads.
    c.zoneValues.fill(0);
    c.zonePercents.fill(100);
    c.zoneUnit = ZoneUnitNotChosen;
    c.equidistant = true;
    c.zonesEnabled = false;
    v.codComputed = true;
    v.codX = v.codY = 0;
    v.codOffsets = {0, 0};
    v.energyMultiplier = 0;
    into.colmAngles = {0, 0, 0};

    const CrushFileHead h = ReadHead(reader);
    int n = h.valuesRead;
    const auto take = [](double& target, const std::optional<double>& value) {
        if (value) target = *value;
    };
    const auto takeUnlessBlank = [](double& target, const std::optional<double>& value) {
        if (value && !IsBlankMarker(*value)) target = *value;
    };

    take(v.stiffnessA, h.stiffnessA);
    take(v.stiffnessB, h.stiffnessB);
    for (int i = 1; i <= CrushPointLimit; ++i) take(c.depths[std::size_t(i)], h.depths[std::size_t(i - 1)]);
    for (int i = 1; i <= 4; ++i) {
        const auto& flag = h.surfaceFlags[std::size_t(i - 1)];
        if (flag && flag->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) v.surface = i;
    }
    if (h.description) v.description = *h.description;
    if (const auto category = WholeNumber(h.category)) v.category = *category;
    takeUnlessBlank(v.weight, h.weight);
    takeUnlessBlank(v.pdof, h.pdof);
    takeUnlessBlank(v.yawRadius, h.yawRadius);
    const auto dims = DimensionFields(v);
    for (int i = 0; i < DimensionCount; ++i) takeUnlessBlank(*dims[std::size_t(i)], h.dims[std::size_t(i)]);

    for (double* field : TestFields(v.test)) take(*field, ReadNumber(reader, n));
    if (const auto equidistant = ReadNumber(reader, n)) c.equidistant = *equidistant >= 1;
    for (int i = 1; i <= CrushPointLimit; ++i) take(c.positions[std::size_t(i)], ReadNumber(reader, n));
    const auto percent = [](const std::optional<double>& value, double& target) {
        if (value) target = *value > 0 ? *value : 100;
    };
    for (int i = 1; i < CrushPointLimit; ++i) percent(ReadNumber(reader, n), c.segmentPercents[std::size_t(i)]);
    for (int i = 1; i <= CrushZoneCells; ++i) {
        take(c.zoneValues[std::size_t(i)], ReadNumber(reader, n));
        percent(ReadNumber(reader, n), c.zonePercents[std::size_t(i)]);
    }
    if (const auto unit = WholeNumber(ReadNumber(reader, n))) c.zoneUnit = *unit;
    if (const auto zones = WholeNumber(ReadNumber(reader, n))) c.zonesEnabled = *zones != 0;
    bool computed = true;
    if (reader.readBool(computed)) {
        v.codComputed = computed;
        ++n;
    }
    const auto codX = ReadNumber(reader, n);
    const auto codY = ReadNumber(reader, n);
    if (v.weight != 0) {
        take(v.codX, codX);
        take(v.codY, codY);
    }
    take(v.codOffsets[0], ReadNumber(reader, n));
    take(v.codOffsets[1], ReadNumber(reader, n));
    for (double& angle : into.colmAngles) take(angle, ReadNumber(reader, n));
    return n;
}

namespace {

// An Open of the crush window reads a file only when it is wholly one vehicle: a file cut
// short, one that holds more, or one whose damaged surface is not four words "True" or
// "False" (another window's case, where the marker most windows write tells nothing) is
// refused before anything on show changes. The window writes 2000 and reads a vehicle
// whatever its first value.
[[maybe_unused]] const bool CrushLayoutDeclared = DeclareCaseLayout(
    QStringLiteral("crs"),
    {{{DefaultFormatMarker, DefaultFormatMarker}, AnyFirstValue}, [](CaseReader& r) {
         CaseReader head = r;
         const CrushFileHead h = ReadHead(head);
         CrushVehicleFile file;
         ParseCrushVehicleFile(r, file);
         const auto word = [](const std::optional<QString>& flag) {
             return flag && (flag->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                             flag->compare(QLatin1String("False"), Qt::CaseInsensitive) == 0);
         };
         if (r.endedEarly() || std::all_of(h.surfaceFlags.begin(), h.surfaceFlags.end(), word)) return QString();
         return QStringLiteral("holds no damaged surface (\"True\" or \"False\" four times) where a vehicle has one");
     }});

}  // namespace

CrushFileLoad LoadCrushVehicleFile(const QString& path, const CrushVehicleFile& current) {
    CrushFileLoad load;
    load.file = current;
    CrushVehicleFile read = current;
    load.opened = LoadCaseFile(
        path, [&](CaseReader& reader) { load.valuesRead = ParseCrushVehicleFile(reader, read); }, &load.refusal);
    if (load.opened) load.file = read;
    load.complete = load.opened && load.valuesRead == CrushFileValues;
    return load;
}

SaveResult SaveCrushVehicleFile(const QString& path, const CrushVehicleFile& file) {
    return SaveCaseFile(path, [&file](CaseWriter& w) { WriteCrushVehicleFile(w, file); });
}

}  // namespace molvane
