// Every reason a time-distance window gives names its input by its caption: no input
// on show, in any view of any window of the area, is named by its number alone.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <string>
#include <vector>

#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "support/molvane_test.h"
#include "timedistance/register.h"

namespace molvane {
namespace {

using InputNamesTest = test::MolvaneTest;

TEST_F(InputNamesTest, EveryInputOnShowIsNamedByItsCaption) {
    ModuleRegistry& r = *currentModules();
    RegisterTimeDistanceModules(r);
    static const QRegularExpression byNumber(QStringLiteral("^Input -?\\d+$"));
    for (const ModuleInfo& m : r.modules()) {
        SCOPED_TRACE(m.tag.toStdString());
        QPointer<Form> w = qobject_cast<Form*>(r.openDefault(m.tag));
        ASSERT_TRUE(w);
        w->resize(1400, 900);
        std::vector<FormView> views = w->layoutViews();
        for (const FormView& v : views) {
            v.show();
            QCoreApplication::processEvents();
            for (int i : w->Label.indices()) {
                const ValueLabel* l = w->Label(i);
                if (!l || !l->isVisibleTo(w) || l->property("freeText").toBool()) continue;
                EXPECT_FALSE(byNumber.match(w->inputName(i)).hasMatch())
                    << v.name.toStdString() << ": input " << i << " is named \"" << w->inputName(i).toStdString()
                    << "\"";
            }
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace molvane
