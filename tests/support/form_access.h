#pragma once
// What a test reaches of a form that only the window itself calls: a subclass may name
// a protected member of Form, and a pointer to it calls it on any form.

#include <QtCore/QString>

#include "forms/form.h"

namespace molvane::test {

namespace detail {
struct FormAccess : Form {
    static bool WriteCaseFile(Form& form, const QString& path) { return (form.*&FormAccess::writeCaseFile)(path); }
    static bool SavesWithTextIn(const Form& form, int index) { return (form.*&FormAccess::savesWithTextIn)(index); }
};
}  // namespace detail

// Writes the window's case to `path` as its own last case is written: no caption, no
// refusal of texts that hold no number (see Form::writeCaseFile).
inline bool WriteCaseFile(Form& form, const QString& path) { return detail::FormAccess::WriteCaseFile(form, path); }

// Whether the window's case may be saved while input `index` holds text that is no
// number (see Form::savesWithTextIn): elsewhere such a text is never saved.
inline bool SavesWithTextIn(const Form& form, int index) { return detail::FormAccess::SavesWithTextIn(form, index); }

}  // namespace molvane::test
