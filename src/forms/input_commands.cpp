#include "forms/input_commands.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include "core/quantity.h"
#include "forms/form.h"

namespace molvane {

void ClearInputs(Form& w, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (w.inputField(i)) w.setBound(i, Quantity());
    if (w.TextS) w.TextS->clear();
    w.recompute();
}

void CheckQuietly(QRadioButton* option) {
    if (!option) return;
    const QSignalBlocker block(option);
    option->setChecked(true);
}

}  // namespace molvane
