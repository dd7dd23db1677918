#include "forms/input_commands.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include "core/quantity.h"
#include "forms/form.h"

namespace molvane {

void ClearInputs(Form& w, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (w.bindings().inputField(i)) w.bindings().setBound(i, Quantity());
    if (w.TextS) w.TextS->clear();
    w.recompute();
}

void CheckQuietly(QRadioButton* option) {
    if (!option) return;
    const QSignalBlocker block(option);
    option->setChecked(true);
}

void UncheckQuietly(const ControlArray<QRadioButton>& options) {
    for (int i : options.indices()) {
        QRadioButton* o = options(i);
        if (!o || !o->isChecked()) continue;
        const QSignalBlocker block(o);
        QButtonGroup* group = o->group();
        const bool exclusive = group && group->exclusive(), autoExclusive = o->autoExclusive();
        if (group) group->setExclusive(false);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(autoExclusive);
        if (group) group->setExclusive(exclusive);
    }
}

}  // namespace molvane
