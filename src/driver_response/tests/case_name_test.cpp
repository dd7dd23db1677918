// The "Case" input of every driver-response window takes words: a name, a file name, a
// description with commas, typed key by key, stands as typed with no reason, and its
// case file opens in a fresh window showing it again.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>

#include "core/module_registry.h"
#include "driver_response/register.h"
#include "forms/form.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using CaseNameTest = test::MolvaneTest;

constexpr int CaseName = 0;

TEST_F(CaseNameTest, EveryCaseNameTakesWordsAndKeepsThemThroughItsFile) {
    ModuleRegistry& r = *currentModules();
    RegisterDriverResponseModules(r);
    const auto closed = [](QPointer<Form>& w) {
        if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    int windows = 0;
    for (const ModuleInfo& m : r.modules()) {
        if (m.extensions.isEmpty()) continue;
        ++windows;
        for (const char* name : {"car.crs", "A B", "Elm St, night 2"}) {
            SCOPED_TRACE(m.tag.toStdString() + " " + name);
            QPointer<Form> w = qobject_cast<Form*>(r.openDefault(m.tag));
            ASSERT_TRUE(w);
            test::TypeIntoInput(*w, CaseName, QString::fromLatin1(name));
            EXPECT_EQ(w->Label(CaseName)->caption(), name);
            EXPECT_EQ(w->bindings().inputNote(CaseName), "");
            EXPECT_EQ(w->bindings().noteLineText(), "");
            const QString file = path(QStringLiteral("named.") + m.extensions.front());
            ASSERT_TRUE(w->saveCase(file));
            closed(w);
            QPointer<Form> again = qobject_cast<Form*>(r.openDefault(m.tag));
            ASSERT_TRUE(again);
            ASSERT_TRUE(again->loadCase(file));
            EXPECT_EQ(again->Label(CaseName)->caption(), name);
            closed(again);
        }
    }
    EXPECT_EQ(windows, 5);
}

}  // namespace
}  // namespace molvane
