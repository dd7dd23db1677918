#include "forms/label_style.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

namespace molvane {

namespace {

// Turns selection on when the pointer enters a label and back to a label's default
// (links only, which plain text does not use) when it leaves one that holds no
// selection.
class SelectOnHover final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // A label being destroyed is a plain widget by the time its last Leave arrives.
        auto* l = qobject_cast<QLabel*>(watched);
        if (!l) return false;
        if (e->type() == QEvent::Enter)
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        else if (e->type() == QEvent::Leave && !l->hasSelectedText())
            l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        return false;
    }
};

QObject* Filter() {
    static QObject* filter = new SelectOnHover(QCoreApplication::instance());
    return filter;
}

}  // namespace

void SetSelectableByMouse(QLabel* l) {
    if (!l) return;
    l->installEventFilter(Filter());
    if (l->underMouse()) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

}  // namespace molvane
