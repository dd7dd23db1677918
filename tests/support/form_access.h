#pragma once
// What a test reaches of a form that only the window itself calls: a subclass may name
// a protected member of Form, and a pointer to it calls it on any form.

#include <QtCore/QString>

#include "forms/form.h"

namespace molvane::test {

namespace detail {
struct FormAccess : Form {
    static bool WriteCaseFile(Form& form, const QString& path) { return (form.*&FormAccess::writeCaseFile)(path); }
    static bool FileHasBlankFor(const Form& form, int index) { return (form.*&FormAccess::fileHasBlankFor)(index); }
};
}  // namespace detail

// Writes the window's case to `path` as its own last case is written: no caption, no
// refusal of texts that hold no number (see Form::writeCaseFile).
inline bool WriteCaseFile(Form& form, const QString& path) { return detail::FormAccess::WriteCaseFile(form, path); }

// Whether the window's case file can write input `index` as not given (see
// Form::fileHasBlankFor): where it cannot, a text there that holds no number has no
// place in the file, and Save refuses.
inline bool FileHasBlankFor(const Form& form, int index) { return detail::FormAccess::FileHasBlankFor(form, index); }

}  // namespace molvane::test
