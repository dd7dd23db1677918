#pragma once
// The vehicle database delivered with the program ("molvaneas1.txt"): fixed records of
// 128 bytes read by record number (numbers start at 1, record 1 is never a vehicle),
// and its make list ("molvaneas2.txt", one make a line). Reading is pure: the bytes
// come in, records and lists go out, and nothing here can fail on malformed data
// beyond reporting it.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace molvane {

inline constexpr int VehicleRecordBytes = 128;
// Record numbers are 16-bit: a larger file is read up to this record.
inline constexpr int MaxVehicleRecords = 32767;

inline const QString VehicleDatabaseName = QStringLiteral("molvaneas1.txt");
inline const QString VehicleMakeListName = QStringLiteral("molvaneas2.txt");

// One record as stored. Texts keep their blank padding; Longs are as stored.
struct VehicleRecord {
    QString make;                              // 16
    std::uint8_t firstYear = 0, lastYear = 0;  // model year - 1900
    QString model;                             // 40
    QString frontTire;                         // 15; all blanks = none
    QString rearTire;                          // 15
    std::uint8_t doors = 0, bodyCode = 0, driveCode = 0;
    std::int32_t curbWeight = 0, frontWeight = 0, rearWeight = 0, overallLength = 0;
    std::uint8_t overallWidth = 0, overallHeight = 0, wheelbase = 0, frontOverhang = 0;
    std::uint8_t frontTrack = 0, rearTrack = 0, frontBumperHeight = 0, rearBumperHeight = 0;
    std::uint8_t windshieldBase = 0;
    std::int32_t stabilityFactor = 0;  // static stability factor x 1000
    std::int32_t cgHeight = 0;         // CG height x 100, in
    std::int32_t lastLong = 0;         // not used by the look-up

    int startYear() const { return firstYear + 1900; }
    int endYear() const { return lastYear + 1900; }
    bool coversYear(int year) const { return startYear() <= year && year <= endYear(); }
};

// Decodes 128 bytes (shorter input is padded with zero bytes). Texts are single-byte
// characters (Latin-1).
VehicleRecord DecodeVehicleRecord(const QByteArray& bytes);
// The 128 stored bytes of a record: texts cut or blank-padded to their widths.
QByteArray EncodeVehicleRecord(const VehicleRecord& r);

// A Long as the look-up uses it: a 16-bit signed integer; a Long outside that range is
// not shown and counts as 0.
std::int16_t LongAsInteger(std::int32_t value);

// Body-style and drive-wheel texts by code, untrimmed as the tables hold them; empty
// for a code outside the table.
const std::array<QString, 31>& BodyStyleNames();
const std::array<QString, 8>& DriveWheelNames();
QString BodyStyleText(int code);   // trimmed, empty outside the table
QString DriveWheelText(int code);  // trimmed, empty outside the table

// Body category of a body text (compared without regard to case).
enum class BodyCategory { Car = 1, Van = 2, Pickup = 3, Utility = 4 };
BodyCategory CategoryOfBody(const QString& bodyText);
// The body-type filter of the model list: 0 keeps all, 1 to 4 one category.
bool BodyFilterKeeps(int bodyFilter, const QString& bodyText);

// The make list: every line trimmed, in file order (an empty line gives an empty entry,
// as the list is read line by line).
QStringList ParseMakeList(const QByteArray& bytes);

// The records of one make and the span of their model years.
struct MakeRecords {
    int firstRecord = 0, lastRecord = 0;  // 0, 0: the make has no records
    int minYear = 0, maxYear = 0;         // 0: not set
    bool found() const { return firstRecord > 0; }
    // The year list, latest first; a make without records gives the single year 0.
    std::vector<int> yearList() const;
};

// One entry of the model list and the record it came from.
struct ModelItem {
    QString text;  // "<model>   <doors> Door   <body>"
    int record = 0;
};

// The database as read from its bytes.
class VehicleDatabase {
public:
    VehicleDatabase() = default;
    explicit VehicleDatabase(QByteArray bytes);

    // Number of whole records (a trailing partial record is ignored).
    int recordCount() const { return count_; }
    // True when the bytes hold a partial record at their end or more records than
    // record numbers can reach.
    bool malformed() const { return malformed_; }
    std::optional<VehicleRecord> record(int number) const;

    // From record 2 on: the first run of records whose trimmed make equals `make`.
    MakeRecords FindMakeRecords(const QString& make) const;
    // The body categories (1 to 4) present among the make's records of `year`.
    std::array<bool, 5> CategoriesInYear(const MakeRecords& m, int year) const;
    // The model list for the year and body filter, in record order, duplicates kept.
    std::vector<ModelItem> FillModelList(const MakeRecords& m, int year, int bodyFilter) const;
    // The first record of the make whose trimmed model, door count and body text
    // equal those of `chosen` and whose years cover `year`; none when no record does.
    std::optional<int> FindVehicle(const MakeRecords& m, int year, const VehicleRecord& chosen) const;

private:
    QByteArray bytes_;
    int count_ = 0;
    bool malformed_ = false;
};

// The item text of a record in the model list.
QString ModelItemText(const VehicleRecord& r);

}  // namespace molvane
