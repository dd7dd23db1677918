/*
 * Wires a control's own signals to the two callbacks of a control array, choosing the signal by
 * the control's run-time type. A member of a kind not tested for here is left unconnected.
 */
#include "forms/control_array.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include "forms/value_label.h"

namespace molvane::detail {

void ConnectMember(QObject* member, QObject* context, std::function<void()> click, std::function<void()> change) {
    // The order of the tests matters: radio buttons and check boxes are QAbstractButtons too, so
    // the general button test has to come after theirs.
    if (auto* l = qobject_cast<ValueLabel*>(member)) {
        QObject::connect(l, &ValueLabel::clicked, context, std::move(click));
        QObject::connect(l, &ValueLabel::captionChanged, context, std::move(change));
    } else if (auto* o = qobject_cast<QRadioButton*>(member)) {
        // An option also toggles when it loses its selection; only the one switched on reports a
        // click.
        QObject::connect(o, &QRadioButton::toggled, context, [f = std::move(click)](bool on) {
            if (on) f();
        });
    } else if (auto* c = qobject_cast<QCheckBox*>(member)) {
        QObject::connect(c, &QCheckBox::toggled, context, [f = std::move(click)](bool) { f(); });
    } else if (auto* b = qobject_cast<QAbstractButton*>(member)) {
        QObject::connect(b, &QAbstractButton::clicked, context, [f = std::move(click)](bool) { f(); });
    } else if (auto* g = qobject_cast<QGroupBox*>(member)) {
        QObject::connect(g, &QGroupBox::clicked, context, [f = std::move(click)](bool) { f(); });
    } else if (auto* e = qobject_cast<QLineEdit*>(member)) {
        QObject::connect(e, &QLineEdit::textChanged, context, [f = std::move(change)](const QString&) { f(); });
    }
}

}  // namespace molvane::detail
