// Every option button of the driver-response windows says what it chooses: no option
// button is without a caption (the precision buttons read as their decimals, the
// research levels in words, the RSAVT thresholds as numbers).

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QRadioButton>

#include "core/module_registry.h"
#include "driver_response/register.h"
#include "forms/form.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using OptionCaptionsTest = test::MolvaneTest;

TEST_F(OptionCaptionsTest, EveryOptionButtonOnShowHasACaption) {
    ModuleRegistry& r = *currentModules();
    RegisterDriverResponseModules(r);
    for (const ModuleInfo& m : r.modules()) {
        SCOPED_TRACE(m.tag.toStdString());
        QPointer<Form> w = qobject_cast<Form*>(r.openDefault(m.tag));
        if (!w) continue;
        // Every button, also those of panels a command shows (the research rows of "A").
        for (const QRadioButton* o : w->findChildren<QRadioButton*>())
            EXPECT_FALSE(o->text().trimmed().isEmpty()) << o->toolTip().toStdString();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace molvane
