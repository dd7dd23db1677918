#pragma once
// A program start as main() makes it, short of the event loop and the network: the
// real wiring and the first start-up pass. `beforeLoad` sets what the test fixes
// about the screen; `beforeShow` places the window.

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <functional>
#include <memory>

#include "shell/config_window.h"
#include "shell/main_window.h"
#include "shell/program_wiring.h"

namespace molvane::test {

struct StartedProgram {
    frmMain window;
    std::unique_ptr<ProgramWiring> wiring;
    explicit StartedProgram(const std::function<void(frmMain&)>& beforeLoad = {},
                            const std::function<void(frmMain&)>& beforeShow = {}) {
        if (beforeLoad) beforeLoad(window);
        window.endApplication = [] {};
        wiring = std::make_unique<ProgramWiring>(window);
        window.hooks.startVersionCheck = [](std::function<void()> done) { done(); };  // no network
        window.MDIForm_Load();
        if (beforeShow) beforeShow(window);
        window.show();
    }
    void secondPass() { window.Timer1_Timer(); }
    ~StartedProgram() {
        window.endApplication = [] {};
        for (QMdiSubWindow* s : window.mdiArea()->subWindowList()) {
            if (!dynamic_cast<frmCfgMO*>(s->widget())) s->close();
        }
    }
};

}  // namespace molvane::test
