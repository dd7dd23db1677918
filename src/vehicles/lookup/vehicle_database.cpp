/*
 * Converts between 128-byte stored records and VehicleRecord, and answers make, year, body and
 * model queries by scanning the records in order. The database keeps the raw bytes and decodes a
 * record each time it is asked for, so no decoded state can go stale. A look-up first calls
 * FindMakeRecords for a make's range, then passes that range to the category, model-list and
 * vehicle searches, which stay inside it. Body codes are turned into texts before they are
 * categorised or compared.
 */
#include "vehicles/lookup/vehicle_database.h"

#include <QtCore/QtEndian>
#include <limits>

#include "core/number_text.h"

namespace molvane {

namespace {

// Copies the full width, padding included; callers trim where they compare or show the text.
QString TextAt(const QByteArray& b, int offset, int width) {
    return QString::fromLatin1(b.constData() + offset, width);
}

// The replacement is exactly `width` bytes, cut or blank-filled, so the array keeps its length and
// the later offsets stay valid.
void PutText(QByteArray& b, int offset, int width, const QString& text) {
    QByteArray t = text.toLatin1().left(width);
    t.append(QByteArray(width - t.size(), ' '));
    b.replace(offset, width, t);
}

// The offsets are not multiples of four (91, for one), so the value is read through the Qt endian
// helper, which accepts unaligned addresses, and not through an integer pointer.
std::int32_t LongAt(const QByteArray& b, int offset) { return qFromLittleEndian<qint32>(b.constData() + offset); }

void PutLong(QByteArray& b, int offset, std::int32_t v) { qToLittleEndian<qint32>(v, b.data() + offset); }

// Plain char may be signed; the cast keeps a stored 200 from turning into -56.
std::uint8_t ByteAt(const QByteArray& b, int offset) { return static_cast<std::uint8_t>(b.at(offset)); }

void PutByte(QByteArray& b, int offset, std::uint8_t v) { b[offset] = static_cast<char>(v); }

}  // namespace

// Fields follow one another without alignment gaps, from offset 0 to the last Long at 124. Each
// offset must match the one in EncodeVehicleRecord; moving or widening a field means changing both
// and every offset after it.
VehicleRecord DecodeVehicleRecord(const QByteArray& bytes) {
    // Bytes past 128 are dropped and missing ones become zero, so the fixed offsets below stay
    // within the array even for empty input.
    QByteArray b = bytes.left(VehicleRecordBytes);
    b.append(QByteArray(VehicleRecordBytes - b.size(), '\0'));
    VehicleRecord r;
    r.make = TextAt(b, 0, 16);
    r.firstYear = ByteAt(b, 16);
    r.lastYear = ByteAt(b, 17);
    r.model = TextAt(b, 18, 40);
    r.frontTire = TextAt(b, 58, 15);
    r.rearTire = TextAt(b, 73, 15);
    r.doors = ByteAt(b, 88);
    r.bodyCode = ByteAt(b, 89);
    r.driveCode = ByteAt(b, 90);
    r.curbWeight = LongAt(b, 91);
    r.frontWeight = LongAt(b, 95);
    r.rearWeight = LongAt(b, 99);
    r.overallLength = LongAt(b, 103);
    r.overallWidth = ByteAt(b, 107);
    r.overallHeight = ByteAt(b, 108);
    r.wheelbase = ByteAt(b, 109);
    r.frontOverhang = ByteAt(b, 110);
    r.frontTrack = ByteAt(b, 111);
    r.rearTrack = ByteAt(b, 112);
    r.frontBumperHeight = ByteAt(b, 113);
    r.rearBumperHeight = ByteAt(b, 114);
    r.windshieldBase = ByteAt(b, 115);
    r.stabilityFactor = LongAt(b, 116);
    r.cgHeight = LongAt(b, 120);
    r.lastLong = LongAt(b, 124);
    return r;
}

QByteArray EncodeVehicleRecord(const VehicleRecord& r) {
    QByteArray b(VehicleRecordBytes, '\0');
    PutText(b, 0, 16, r.make);
    PutByte(b, 16, r.firstYear);
    PutByte(b, 17, r.lastYear);
    PutText(b, 18, 40, r.model);
    PutText(b, 58, 15, r.frontTire);
    PutText(b, 73, 15, r.rearTire);
    PutByte(b, 88, r.doors);
    PutByte(b, 89, r.bodyCode);
    PutByte(b, 90, r.driveCode);
    PutLong(b, 91, r.curbWeight);
    PutLong(b, 95, r.frontWeight);
    PutLong(b, 99, r.rearWeight);
    PutLong(b, 103, r.overallLength);
    PutByte(b, 107, r.overallWidth);
    PutByte(b, 108, r.overallHeight);
    PutByte(b, 109, r.wheelbase);
    PutByte(b, 110, r.frontOverhang);
    PutByte(b, 111, r.frontTrack);
    PutByte(b, 112, r.rearTrack);
    PutByte(b, 113, r.frontBumperHeight);
    PutByte(b, 114, r.rearBumperHeight);
    PutByte(b, 115, r.windshieldBase);
    PutLong(b, 116, r.stabilityFactor);
    PutLong(b, 120, r.cgHeight);
    PutLong(b, 124, r.lastLong);
    return b;
}

// Checked before the cast because narrowing would wrap: 32767 stays, while 40000 gives 0 and not
// -25536.
std::int16_t LongAsInteger(std::int32_t value) {
    if (value > std::numeric_limits<std::int16_t>::max() || value < std::numeric_limits<std::int16_t>::min()) return 0;
    return static_cast<std::int16_t>(value);
}

// The position in the table is the body code stored in the records, so entries must not be
// reordered or removed. The table is built on the first call and lives to the end of the program,
// which keeps the returned reference valid.
const std::array<QString, 31>& BodyStyleNames() {
    static const std::array<QString, 31> names = {"SEDAN",
                                                  "LIFTBACK",
                                                  "HATCHBACK",
                                                  "NOTCHBACK",
                                                  "COUPE",
                                                  "WAGON",
                                                  "SPORT",
                                                  "CONVERTIBLE",
                                                  "ROADSTER",
                                                  "HARDTOP",
                                                  "VAN",
                                                  "MINI VAN",
                                                  "CARGO VAN",
                                                  "PASSENGER VAN",
                                                  "UTILITY",
                                                  "4X2 UTILITY",
                                                  "4X4 UTILITY",
                                                  "PICKUP",
                                                  "4X2 PICKUP",
                                                  "4X4 PICKUP",
                                                  "CAB & CHASIS",
                                                  "CUTAWAY VAN",
                                                  "OTHER",
                                                  "OTHER",
                                                  "OTHER",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  ""};
    return names;
}

// Indexed by the stored drive code, so the order is fixed here too.
const std::array<QString, 8>& DriveWheelNames() {
    static const std::array<QString, 8> names = {
        "REAR", "FRONT", "4 Wheel Drive", "All Wheel Drive", "4X2 / 4X4", "OTHER", "", ""};
    return names;
}

QString BodyStyleText(int code) {
    if (code < 0 || code >= int(BodyStyleNames().size())) return {};
    return BodyStyleNames()[std::size_t(code)].trimmed();
}

QString DriveWheelText(int code) {
    if (code < 0 || code >= int(DriveWheelNames().size())) return {};
    return DriveWheelNames()[std::size_t(code)].trimmed();
}

// Looks for words inside the text, and the first match wins: a text with both VAN and PICKUP is a
// Van. "CAB & CHASIS" counts as Pickup, and whatever matches no word, such as "OTHER", falls to
// Car.
BodyCategory CategoryOfBody(const QString& bodyText) {
    if (bodyText.contains(QLatin1String("VAN"), Qt::CaseInsensitive)) return BodyCategory::Van;
    if (bodyText.contains(QLatin1String("CAB"), Qt::CaseInsensitive) ||
        bodyText.contains(QLatin1String("PICKUP"), Qt::CaseInsensitive))
        return BodyCategory::Pickup;
    if (bodyText.contains(QLatin1String("UTILITY"), Qt::CaseInsensitive)) return BodyCategory::Utility;
    return BodyCategory::Car;
}

// A filter outside 1 to 4, negative ones included, keeps everything. The comparison relies on the
// enumerators having the same numbers as the filter.
bool BodyFilterKeeps(int bodyFilter, const QString& bodyText) {
    if (bodyFilter < 1 || bodyFilter > 4) return true;
    return int(CategoryOfBody(bodyText)) == bodyFilter;
}

QStringList ParseMakeList(const QByteArray& bytes) {
    QStringList makes;
    if (bytes.isEmpty()) return makes;
    const QString text = QString::fromLatin1(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line end of the last line does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // Blank lines inside the file stay as entries, so positions still match the file:
    // "A\r\n\r\nB\r\n" gives A, an empty entry and B.
    for (QString& line : lines) {
        line.remove(QLatin1Char('\r'));
        makes << line.trimmed();
    }
    return makes;
}

// Counts down with both ends included, so 1998 and 1990 give nine years. Spans read from records
// cannot exceed 256 years, as each year is one byte; the limit of 1000 matters only for a span set
// by other means.
std::vector<int> MakeRecords::yearList() const {
    std::vector<int> years;
    for (int y = maxYear; y >= minYear && years.size() < 1000; --y) years.push_back(y);
    return years;
}

// A malformed file is still usable: 300 bytes give two records, with 44 bytes left over that set
// the flag. The cap is applied before narrowing to int.
VehicleDatabase::VehicleDatabase(QByteArray bytes) : bytes_(std::move(bytes)) {
    const qsizetype whole = bytes_.size() / VehicleRecordBytes;
    malformed_ = bytes_.size() % VehicleRecordBytes != 0 || whole > MaxVehicleRecords;
    count_ = int(std::min<qsizetype>(whole, MaxVehicleRecords));
}

// Number 1 sits at offset 0. The filler record is returned like any other, so callers that want
// vehicles must start at 2.
std::optional<VehicleRecord> VehicleDatabase::record(int number) const {
    if (number < 1 || number > count_) return std::nullopt;
    return DecodeVehicleRecord(bytes_.mid(qsizetype(number - 1) * VehicleRecordBytes, VehicleRecordBytes));
}

// The stored make is trimmed but `make` is not, and case counts, so the caller passes a trimmed
// name spelled as in the records.
MakeRecords VehicleDatabase::FindMakeRecords(const QString& make) const {
    MakeRecords m;
    int n = 2;
    for (; n <= count_; ++n)
        if (record(n)->make.trimmed() == make) break;
    if (n > count_) return m;
    m.firstRecord = n;
    // Starts again on the record that matched, so lastRecord is at least firstRecord. The run ends
    // at the first other make, which means a make's records must be adjacent to be found together.
    for (; n <= count_; ++n) {
        const VehicleRecord r = *record(n);
        if (r.make.trimmed() != make) break;
        m.lastRecord = n;
        // Zero can stand for "not set" because a decoded year is at least 1900.
        if (m.minYear == 0 || m.minYear > r.startYear()) m.minYear = r.startYear();
        if (m.maxYear == 0 || m.maxYear < r.endYear()) m.maxYear = r.endYear();
    }
    return m;
}

// Indexed directly by BodyCategory, so slot 0 stays false. The range has to come from this same
// database, since record numbers mean nothing in another.
std::array<bool, 5> VehicleDatabase::CategoriesInYear(const MakeRecords& m, int year) const {
    std::array<bool, 5> present{};
    if (!m.found()) return present;
    for (int n = m.firstRecord; n <= m.lastRecord; ++n) {
        const auto r = record(n);
        if (!r || !r->coversYear(year)) continue;
        present[std::size_t(CategoryOfBody(BodyStyleText(r->bodyCode)))] = true;
    }
    return present;
}

QString ModelItemText(const VehicleRecord& r) {
    return r.model.trimmed() + QStringLiteral("   ") + NumberText(r.doors) + QStringLiteral(" Door   ") +
           BodyStyleText(r.bodyCode);
}

std::vector<ModelItem> VehicleDatabase::FillModelList(const MakeRecords& m, int year, int bodyFilter) const {
    std::vector<ModelItem> items;
    if (!m.found()) return items;
    for (int n = m.firstRecord; n <= m.lastRecord; ++n) {
        const auto r = record(n);
        if (!r || !r->coversYear(year)) continue;
        if (!BodyFilterKeeps(bodyFilter, BodyStyleText(r->bodyCode))) continue;
        // The record number travels with the text because two records can give the same text.
        items.push_back({ModelItemText(*r), n});
    }
    return items;
}

// Finds the counterpart of `chosen` for a year, which may be a different record when a model is
// stored once per span of years. Body texts are compared, not codes, so codes 22, 23 and 24, all
// "OTHER", match one another. With several matches the lowest record number wins.
std::optional<int> VehicleDatabase::FindVehicle(const MakeRecords& m, int year, const VehicleRecord& chosen) const {
    if (!m.found()) return std::nullopt;
    const QString model = chosen.model.trimmed();
    const QString body = BodyStyleText(chosen.bodyCode);
    for (int n = m.firstRecord; n <= m.lastRecord; ++n) {
        const auto r = record(n);
        // The range ascends, so once one number is past the end the rest are too.
        if (!r) break;
        if (r->model.trimmed() == model && r->doors == chosen.doors && BodyStyleText(r->bodyCode) == body &&
            r->coversYear(year))
            return n;
    }
    return std::nullopt;
}

}  // namespace molvane
