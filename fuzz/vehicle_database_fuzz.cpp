// The vehicle database and its make list on arbitrary bytes, walked the way the
// look-up window walks them: a make from the list, its records and years, the body
// categories and model list of a year, the chosen model found again, and every value
// shown for it, derived values included.
#include <algorithm>

#include "fuzz_support.h"
#include "vehicles/lookup/vehicle_database.h"
#include "vehicles/lookup/vehicle_values.h"

using namespace molvane;
using fuzz::Require;

namespace {

void ShowModels(const VehicleDatabase& db, const QString& make, const MakeRecords& m, int year) {
    db.CategoriesInYear(m, year);
    for (int filter = 1; filter <= 4; ++filter) db.FillModelList(m, year, filter);
    const std::vector<ModelItem> items = db.FillModelList(m, year, 0);
    for (std::size_t i = 0; i < std::min<std::size_t>(items.size(), 2); ++i) {
        const std::optional<VehicleRecord> chosen = db.record(items[i].record);
        Require(chosen.has_value(), "a listed model has its record");
        const std::optional<int> found = db.FindVehicle(m, year, *chosen);
        Require(found && *found >= m.firstRecord && *found <= items[i].record, "a listed model is found again");
        ShowVehicle(*chosen, make, year, i == 0);
        DeriveVehicleValues(*chosen, i != 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const VehicleDatabase db(bytes);
    const int count = db.recordCount();
    Require(count == int(std::min<std::size_t>(size / VehicleRecordBytes, MaxVehicleRecords)), "whole records count");
    for (int n : {-1, 0, count + 1}) Require(!db.record(n).has_value(), "no record outside the file");

    // The make list is read from the same bytes: every line of them is a make.
    QStringList makes = ParseMakeList(bytes).mid(0, 2);
    if (const std::optional<VehicleRecord> second = db.record(2)) makes << second->make.trimmed();
    for (const QString& make : makes) {
        const MakeRecords m = db.FindMakeRecords(make);
        if (!m.found()) continue;
        Require(m.firstRecord >= 2 && m.firstRecord <= m.lastRecord && m.lastRecord <= count, "a make's records");
        const std::vector<int> years = m.yearList();
        Require(years.size() <= 256, "model years span at most the stored range");
        if (years.empty()) continue;
        ShowModels(db, make, m, years.front());
        if (years.size() > 1) ShowModels(db, make, m, years.back());
    }
    return 0;
}
