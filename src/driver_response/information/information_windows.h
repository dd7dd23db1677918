#pragma once
// The two DUVER3 information windows, which compute nothing: the method page frmDuver3
// "Duver3 Information" (which analysis fits where the hazard emerged, and the "IN CAR
// CREED" checklist; a click on the checklist hides the window) and the green-signal
// page frmGSR "Green Signal Response" (the start-up response to green signals, its
// percentile table and, behind "Studies", the studies behind it). Each is one shared
// window; hiding it keeps its state.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "forms/form.h"

namespace molvane {
struct ModuleInfo;
}

namespace molvane::duver3 {

class MethodDiagram;

class frmDuver3 : public Form {
    Q_OBJECT
public:
    explicit frmDuver3(QWidget* parent = nullptr);
    static ModuleInfo moduleInfo();

    MethodDiagram* Diagram = nullptr;
    QWidget* Picture1 = nullptr;  // the checklist page

    void Picture1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

class frmGSR : public Form {
    Q_OBJECT
public:
    explicit frmGSR(QWidget* parent = nullptr);
    static ModuleInfo moduleInfo();

    int PageShown = 1;                                   // 1: the page; 0: the studies
    enum Button { ResourcesButton = 0, StudiesButton };  // Command1
    ControlArray<QPushButton> Command1;
    QGroupBox *PageFrame = nullptr, *StudiesFrame = nullptr;

    void Command1_Click(int index);
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
};

}  // namespace molvane::duver3
