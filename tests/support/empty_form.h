#pragma once
// An empty form says nothing: a window opened as its menu opens it, with nothing typed
// yet, shows no reason on its message line or its declared message labels (a blank is
// not missing before anything is typed), nor after a value typed into its first input
// is taken back again.
//
// Header only: a test executable that uses it links the window toolkit and Qt Test.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include "core/module_registry.h"
#include "forms/form.h"
#include "support/key_typing.h"

namespace molvane::test {

// What the form says on show: the message line and the declared message labels on
// show that hold a text, joined.
inline QString SaidOnShow(const Form& w) {
    QStringList said;
    for (const QLabel* l : w.messageLabels())
        if (l->isVisibleTo(&w) && !l->text().trimmed().isEmpty()) said << l->text();
    return said.join(QStringLiteral(" | "));
}

// Every window `registerModules` registers says nothing while nothing is typed.
inline void ExpectEmptyFormsSayNothing(void (*registerModules)(ModuleRegistry&)) {
    ModuleRegistry& r = *currentModules();
    registerModules(r);
    for (const ModuleInfo& m : r.modules()) {
        SCOPED_TRACE(m.tag.toStdString());
        QPointer<Form> w = qobject_cast<Form*>(r.openDefault(m.tag));
        if (!w) continue;
        w->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(SaidOnShow(*w), QString()) << "as opened";
        const int first = w->editLabelIndex();
        if (first >= 0 && w->inputField(first)) {
            TypeIntoInput(*w, first, QStringLiteral("5"));
            TypeOver(*w, first, QString());
            EXPECT_EQ(SaidOnShow(*w), QString()) << "input " << first << " typed and taken back";
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace molvane::test
