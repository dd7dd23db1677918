#pragma once
// frmF1, the F-keys window: a tiny child window at the top-left corner of the main
// window's area that is the active child whenever no module window is, so the
// function keys F1 to F10 always reach a help action.

#include "forms/form.h"

class QMdiArea;
class QMdiSubWindow;

namespace molvane {

class frmF1 final : public Form {
    Q_OBJECT
public:
    explicit frmF1(QWidget* parent = nullptr);

    // F1 to F9 the help keys, F10 the maker's version page. Every key is consumed.
    bool Form_KeyDown(int keyCode, int shift) override;
    // Keeps the window out of the minimised and maximised states of its sub-window.
    void watchSubWindow();

protected:
    void Form_Activate() override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QMdiSubWindow* watched_ = nullptr;
};

// Makes the F-keys window through the registry (tag "FKeys"; see RegisterHelpWindows),
// puts it at the area's top-left corner without minimise and maximise buttons and
// shows it. Null when it is not registered.
frmF1* ShowFKeysWindow(QMdiArea* area);

}  // namespace molvane
