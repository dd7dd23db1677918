// The program as a user starts it: every built module registered, one menu bar built
// from the catalogue, module windows opening numbered inside the main window's area.

#include "core/module_registry.h"
#include "core/program_context.h"
#include "shell/main_window.h"
#include "shell/module_menu.h"
#include "shell/module_opening.h"
#include "shell/program_wiring.h"
#include "support/molvane_test.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>

namespace molvane {
namespace {

class ProgramWiringTest : public test::MolvaneTest {};

TEST_F(ProgramWiringTest, BuiltModulesAreRegisteredAndOpenInsideTheMainWindow) {
    frmMain m;
    ProgramWiring wiring(m);
    m.hooks.startVersionCheck = {};  // no network in tests
    m.hooks.showConfiguration = {};
    m.MDIForm_Load();
    m.show();
    QApplication::processEvents();

    for (const char* tag : {"TDD", "TDA", "ADF", "DAZ", "AS", "FKeys"})
        EXPECT_NE(context().modules->byTag(QString::fromLatin1(tag)), nullptr) << tag;

    QStringList titles;
    for (QAction* a : m.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles.count(QStringLiteral("Setup")), 1) << titles.join(u',').toStdString();
    EXPECT_EQ(titles.value(0), QStringLiteral("Molvane"));

    QObject* window = OpenModuleWindow(QStringLiteral("TDD"), wiring.opening, false);
    ASSERT_NE(window, nullptr);
    auto* widget = qobject_cast<QWidget*>(window);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isWindow());  // placed in the area before it first showed
    ASSERT_EQ(m.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(m.mdiArea()->subWindowList().front()->windowTitle(), QStringLiteral("TDD (1) - Time Distance Deceleration*"));

    OpenModuleWindow(QStringLiteral("TDD"), wiring.opening, false);
    EXPECT_EQ(m.mdiArea()->subWindowList().back()->windowTitle(), QStringLiteral("TDD (2) - Time Distance Deceleration*"));
    EXPECT_TRUE(m.mdiArea()->subWindowList().front()->isMinimized());
    for (QMdiSubWindow* s : m.mdiArea()->subWindowList()) s->close();
}

// A hand-over or factor request must never reach a window the user has closed.
TEST_F(ProgramWiringTest, AClosedDefaultWindowIsNeverHandedACase) {
    frmMain m;
    ProgramWiring wiring(m);
    m.show();
    QObject* first = context().modules->openDefault(QStringLiteral("TDD"));
    ASSERT_NE(first, nullptr);
    QPointer<QObject> watch(first);
    ASSERT_EQ(m.mdiArea()->subWindowList().size(), 1);
    m.mdiArea()->subWindowList().front()->close();  // the window's close box
    for (int i = 0; i < 3 && !watch.isNull(); ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(watch.isNull());
    QObject* second = context().modules->openDefault(QStringLiteral("TDD"));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(qobject_cast<QWidget*>(second)->isVisible());
    qobject_cast<QWidget*>(second)->close();
}

}  // namespace
}  // namespace molvane
