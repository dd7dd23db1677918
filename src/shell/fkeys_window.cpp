/*
 * Keeps a one-pixel child window in the main area that turns key presses into help actions.
 * ShowFKeysWindow obtains it from the module registry, places it in the area, hooks its sub-window
 * and makes it active. From then on the event filter brings it back to normal size whenever it is
 * minimised or maximised.
 */
#include "shell/fkeys_window.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/handler_failure.h"
#include "core/helper_programs.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "forms/control_colours.h"
#include "platform/help.h"
#include "shell/help_menus.h"
#include "shell/module_opening.h"

namespace molvane {

frmF1::frmF1(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("frmF1"));
    setCaption(QStringLiteral("FKeys"));
    HelpPdf = QStringLiteral("momnl.pdf");
    HelpAnchor = QStringLiteral("#Introduction");
    // A client area of 15 by 15 twips: one pixel.
    setFixedSize(1, 1);
    setAutoFillBackground(true);
}

// Each activation puts back the help target set in the constructor, whatever it was changed to
// meanwhile.
void frmF1::Form_Activate() {
    HelpAnchor = QStringLiteral("#Introduction");
    HelpPdf = QStringLiteral("momnl.pdf");
}

void frmF1::Form_Resize() {
    // This writes to the shared settings, not just to the window: option 0 takes the current
    // number of decimal places at each resize.
    currentSettings().CfgOpt[0] = currentSettings().DecimalPlaces;
    const Rgb back = graphicsPalette().GraphPalette[1];
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(back));
    // The colour fills the window because the constructor turned on autoFillBackground.
    setPalette(p);
    watchSubWindow();
}

bool frmF1::Form_KeyDown(int keyCode, int shift) {
    (void)shift;
    RunReported([&] {
        if (keyCode == keycode::F10) {
            OpenWebPage(MakerPage(QStringLiteral("Version.html")));
        } else {
            HelpKey(keyCode, QStringLiteral("momnl.pdf"), QStringLiteral("#Introduction"));
        }
    });
    return true;  // every key ends here
}

// Does nothing until the parent is a sub-window, so it can be called repeatedly. After a move to
// another sub-window, eventFilter ignores the former one because it compares with watched_.
void frmF1::watchSubWindow() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || sub == watched_) return;
    watched_ = sub;
    sub->installEventFilter(this);
}

bool frmF1::eventFilter(QObject* watched, QEvent* e) {
    if (watched == watched_ && e->type() == QEvent::WindowStateChange) {
        // A minimise or maximise is undone at once.
        if (watched_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
            QPointer<QMdiSubWindow> sub(watched_);
            // The restore waits for the event loop, so the state is not changed inside its own
            // change event. By then the sub-window may be gone or normal again, hence the guarded
            // pointer and the second test.
            QTimer::singleShot(0, sub, [sub] {
                if (sub && (sub->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) sub->showNormal();
            });
        }
    }
    return Form::eventFilter(watched, e);
}

frmF1* ShowFKeysWindow(QMdiArea* area) {
    // Null also comes back when there is no registry yet, or when the tag yields another type of
    // window.
    if (!currentModules()) return nullptr;
    auto* w = qobject_cast<frmF1*>(currentModules()->openDefault(u"FKeys"));
    if (!w) return nullptr;
    QMdiSubWindow* sub = PlaceInArea(w, area);
    if (sub) {
        w->watchSubWindow();
        // Changing window flags hides a widget, so show() has to come after this.
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        sub->move(0, 0);
        sub->adjustSize();
        sub->show();
        if (area) area->setActiveSubWindow(sub);
    }
    return w;
}

}  // namespace molvane

#include "moc_fkeys_window.cpp"
