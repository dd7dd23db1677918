#pragma once
// A binding table over a typed case as a list of rows: each row names a control of the
// window, the unit it is typed in and the case's field, written once. The window binds
// the rows (FieldsOf) and finds the field of a control (FieldOf) through the same list,
// so the control, the unit and the field never stand apart in two places.

#include <vector>

#include "core/quantity.h"
#include "forms/form.h"

namespace molvane {

template <class Case>
struct FieldRow {
    int input;
    InputUnit unit;
    Quantity Case::*field;
};

// The input fields of `rows` over the case `c`, each of `kind`.
template <class Case, class Rows>
std::vector<InputField> FieldsOf(const Rows& rows, Case& c, InputField::Kind kind) {
    std::vector<InputField> fields;
    for (const FieldRow<Case>& row : rows) fields.emplace_back(row.input, row.unit, &(c.*row.field), kind);
    return fields;
}

// The field of control `input` in the case `c`; null when no row names it.
template <class Case, class Rows>
Quantity* FieldOf(const Rows& rows, Case& c, int input) {
    for (const FieldRow<Case>& row : rows)
        if (row.input == input) return &(c.*row.field);
    return nullptr;
}

}  // namespace molvane
