/*
 * Keeps the order form's text fields on disk by position, with writer and reader asking one
 * predicate which fields to leave blank.
 */
#include "vehicles/lookup/personal_data_file.h"

#include "core/case_file.h"

namespace molvane {

bool IsPaymentSecretField(int field) { return field == 13 || field == 15 || field == 16; }

void WritePersonalData(CaseWriter& w, const OrderFields& fields) {
    for (int i = 1; i <= OrderFieldCount; ++i) w.textLine(IsPaymentSecretField(i) ? QString() : fields[std::size_t(i)]);
}

PersonalData ReadPersonalData(const QByteArray& bytes) {
    PersonalData d;
    CaseReader reader(bytes);
    for (int i = 1; i <= OrderFieldCount; ++i) {
        QString line;
        if (!reader.readLine(line)) break;
        d.fieldsRead = i;
        if (!IsPaymentSecretField(i)) d.fields[std::size_t(i)] = line.trimmed();
    }
    return d;
}

}  // namespace molvane
