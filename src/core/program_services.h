#pragma once
// The services that stand in for the desktop: letting events run, the main window's
// command mailbox, questions, file choice, outside launches, the clock and the module
// windows. A file that uses only these includes this header (and the headers of the
// services it calls, e.g. core/prompter.h) and calls programServices().

#include <functional>
#include <memory>

namespace molvane {

class Prompter;
class FileChooser;
class Launcher;
class Clock;
class ModuleRegistry;

struct ProgramServices {
    ProgramServices();
    ~ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    // Lets queued window events run (the classic "yield once"). A no-op until the
    // application installs the real one.
    std::function<void()> yieldEvents = [] {};
    // Posts a code (mailbox::...) to the main window's command mailbox, for a window
    // that does not know the main window; the code replaces any code still waiting, and
    // mailbox::None withdraws it. The main window installs it; until then (and in tests
    // that do not replace it) a post goes nowhere.
    std::function<void(double code)> postMainCommand = [](double) {};
    std::shared_ptr<Prompter> prompter;
    std::shared_ptr<FileChooser> fileChooser;
    std::shared_ptr<Launcher> launcher;
    std::shared_ptr<Clock> clock;
    // The module windows the program knows (menus, open-file router, hand-overs).
    std::shared_ptr<ModuleRegistry> modules;
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
ProgramServices& programServices();

}  // namespace molvane
