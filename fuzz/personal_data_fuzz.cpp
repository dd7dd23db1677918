// The order form's personal data file "ASLite.CCD" on arbitrary bytes. The reader
// must never hand back a payment secret, and what it read must survive being written
// and read again (the form saves what it loaded).
#include "core/case_file.h"
#include "fuzz_support.h"
#include "vehicles/lookup/personal_data_file.h"

using namespace molvane;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PersonalData d = ReadPersonalData(fuzz::Bytes(data, size));
    Require(d.fieldsRead >= 0 && d.fieldsRead <= OrderFieldCount, "fields read within the form");
    for (int i = 1; i <= OrderFieldCount; ++i) {
        if (IsPaymentSecretField(i)) Require(d.fields[std::size_t(i)].isEmpty(), "no payment secret is read");
    }
    CaseWriter w;
    WritePersonalData(w, d.fields);
    const PersonalData again = ReadPersonalData(w.bytes());
    Require(again.fieldsRead == OrderFieldCount, "a saved form holds every field");
    for (int i = 1; i <= OrderFieldCount; ++i) {
        QString field = d.fields[std::size_t(i)];
        // A byte-order mark at the very start belongs to the file, not to the field.
        if (i == 1 && field.startsWith(QChar(0xFEFF))) field.remove(0, 1);
        Require(again.fields[std::size_t(i)] == field, "a saved field reads back the same");
    }
    return 0;
}
