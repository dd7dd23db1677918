#pragma once
// Joins the main window to the rest of the program: registers every module window,
// builds the menu bar from the module catalogue, and fills the main window's hooks
// (Configuration window, silent settings save, version check, open-file router,
// F-keys window, outside programs).

#include <memory>

#include "shell/module_opening.h"
#include "shell/outside_programs.h"

namespace molvane {

class frmMain;
class ModuleRegistry;
class VersionCheck;

// Registers the windows of every module area the program is built with.
void RegisterAllModules(ModuleRegistry& registry);

class ProgramWiring {
public:
    // Registers the modules into currentModules() and connects `window`; lives as long
    // as the window (the menus hold references to its members).
    explicit ProgramWiring(frmMain& window);
    ~ProgramWiring();
    ProgramWiring(const ProgramWiring&) = delete;
    ProgramWiring& operator=(const ProgramWiring&) = delete;

    ModuleOpening opening;
    OutsidePrograms programs;

private:
    std::unique_ptr<VersionCheck> versionCheck_;
};

}  // namespace molvane
