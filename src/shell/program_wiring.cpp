/*
 * Registers the module windows and fills the callbacks through which the main window reaches the
 * rest of the program. The constructor does little work itself: after registration it stores
 * lambdas, and menus, windows and outside programs come up when the main window calls them. Those
 * lambdas share the members opening and programs, and many hold references to the window, so both
 * objects must stay alive while a hook can still run.
 */
#include "shell/program_wiring.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenuBar>

#include "animation/register.h"
#include "avoidance/register.h"
#include "calculators/register.h"
#include "core/module_registry.h"
#include "driver_response/register.h"
#include "energy/register.h"
#include "forms/form.h"
#include "momentum/register.h"
#include "roadway/register.h"
#include "shell/config_window.h"
#include "shell/fkeys_window.h"
#include "shell/help_menus.h"
#include "shell/main_window.h"
#include "shell/module_menu.h"
#include "shell/open_router.h"
#include "shell/toolbar.h"
#include "shell/version_check.h"
#include "smac/register.h"
#include "statistics/register.h"
#include "timedistance/register.h"
#include "trucks/register.h"
#include "vault/register.h"
#include "vehicles/register.h"

namespace molvane {

void RegisterAllModules(ModuleRegistry& registry) {
    RegisterHelpWindows(registry);
    RegisterVehicleModules(registry);
    RegisterTimeDistanceModules(registry);
    RegisterMomentumModules(registry);
    RegisterStatisticsModules(registry);
    RegisterAnimationModules(registry);
    RegisterAvoidanceModules(registry);
    RegisterTruckModules(registry);
    RegisterEnergyModules(registry);
    RegisterSmacModules(registry);
    RegisterVaultModules(registry);
    RegisterRoadwayModules(registry);
    RegisterCalculatorModules(registry);
    RegisterDriverResponseModules(registry);
}

ProgramWiring::ProgramWiring(frmMain& window) : versionCheck_(std::make_unique<VersionCheck>()) {
    // Registration comes before installMenus is set, so the catalogue is filled by the time that
    // hook can build the menu bar from it.
    RegisterAllModules(*currentModules());

    // Menu building and case-file routing both pass this same opening, so the area is set before
    // either hook exists.
    opening.area = window.mdiArea();
    // A module window goes into the main window's area before it first shows, so it
    // never flashes up as a window of its own.
    Form::setPlacer([area = window.mdiArea()](Form& form) {
        // A form that already has a parent stays where it is.
        if (!form.parentWidget() && area) area->addSubWindow(&form);
    });

    // Shows or hides toolbar items to match the programs found: zezoVadur governs both 4N6AS and
    // ASEFiles, stifCalcs governs 4N6SC. A missing toolbar or item is skipped.
    programs.toolsChanged = [&window](const VehicleProgramsFound& found) {
        if (!window.Toolbar) return;
        for (const char* key : {"4N6AS", "ASEFiles"})
            if (QAction* a = window.Toolbar->menuItem(QString::fromLatin1(key))) a->setVisible(found.zezoVadur);
        if (QAction* a = window.Toolbar->menuItem(QStringLiteral("4N6SC"))) a->setVisible(found.stifCalcs);
    };

    MainWindowHooks& h = window.hooks;
    h.installMenus = [this](frmMain& m) {
        QMenu* view = m.mnuView;
        // The catalogue's bar brings its own Setup menu; the window's View items move there.
        if (m.mnuSetup) m.menuBar()->removeAction(m.mnuSetup->menuAction());
        HelpMenuHooks help;
        help.showCoordinateSystems = [&m] { m.mnuHelpAboutCC_Click(); };
        help.endProgram = [&m] { m.EndProgram(); };
        help.helpInForce = [&m] { return m.helpInForce(); };
        // The callback receives the new Setup menu and adds to it. It copies the view pointer,
        // since that local ends with this hook, while the triggered handlers refer to the window
        // itself.
        BuildMenuBar(m.menuBar(), opening, programs, help, [&m, view](QMenu* setup) {
            QAction* cfg = setup->addAction(QStringLiteral("Molvane"));
            cfg->setObjectName(QStringLiteral("mnuSETCfgMO"));
            QObject::connect(cfg, &QAction::triggered, &m, [&m] { ShowConfiguration(m.mdiArea()); });
            QAction* reset = setup->addAction(QStringLiteral("Reset Defaults"));
            QObject::connect(reset, &QAction::triggered, &m, [&m] { ResetDefaults(m.mdiArea()); });
            if (view) setup->addMenu(view);
        });
    };
    h.showConfiguration = [&window] { ShowConfiguration(window.mdiArea()); };
    h.resetDefaults = [&window] { ResetDefaults(window.mdiArea()); };
    h.silentConfigSave = [] { return SilentConfigSave(); };
    // The completion callback is moved into the checker, which this object owns.
    h.startVersionCheck = [this](std::function<void()> done) { versionCheck_->start(std::move(done)); };
    h.routeCaseFile = [this](const QString& path) { RouteCaseFile(path, opening); };
    h.setupOutsideProgramTools = [this, &window] { SetupOutsideProgramTools(programs, window.menuBar()); };
    h.showFKeysWindow = [&window] { ShowFKeysWindow(window.mdiArea()); };
    // Keys are matched exactly, including case; one that matches no branch starts nothing.
    h.startOutsideProgram = [this](const QString& key) {
        if (key == QLatin1String("4N6AS"))
            mnuVspecs4n6AS_Click(programs);
        else if (key == QLatin1String("4N6SC"))
            mnuVspecs4n6SC_Click(programs);
        else if (key == QLatin1String("CVSWin"))
            StartWinSpecs();
    };
}

// The placer is held by Form, not by this object, so it is emptied here; otherwise it would keep a
// pointer to the area. The destructor also stands where VersionCheck is a complete type, which
// unique_ptr needs to delete it.
ProgramWiring::~ProgramWiring() { Form::setPlacer({}); }

}  // namespace molvane
