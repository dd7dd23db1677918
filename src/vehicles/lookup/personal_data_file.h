#pragma once
// The order form's personal data file "ASLite.CCD": 18 lines, line i the text of
// field i. Payment secrets are never kept: the card number, the expiry date and the
// signature are written as empty lines, and reading an older file that holds them
// leaves those fields empty.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>

namespace molvane {

class CaseWriter;

inline constexpr int OrderFieldCount = 18;
inline const QString PersonalDataFileName = QStringLiteral("ASLite.CCD");

// Fields never stored, shown or printed: card number, expiry date, signature.
bool IsPaymentSecretField(int field);

using OrderFields = std::array<QString, OrderFieldCount + 1>;  // index 1 to 18

void WritePersonalData(CaseWriter& w, const OrderFields& fields);

// Reads each line whole (commas and quotation marks belong to the text). Fields the
// file does not reach are not in `read`.
struct PersonalData {
    OrderFields fields;
    int fieldsRead = 0;
};
PersonalData ReadPersonalData(const QByteArray& bytes);

}  // namespace molvane
