#pragma once
// What the targets of the crush window's two imports share: one window for the whole
// run, put back before each load to the vehicles and result it opened with, and the
// promises a load of imported values keeps.
#include <sanitizer/lsan_interface.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <memory>
#include <vector>

#include "core/program_context.h"
#include "fuzz_support.h"
#include "momentum/crush/crush_window.h"
#include "window_fuzz.h"

namespace molvane::fuzz {

struct CrushSession {
    explicit CrushSession(const char* folderPattern)
        : folder(QDir::temp().filePath(QString::fromLatin1(folderPattern))) {}
    QTemporaryDir folder;
    ScopedProgramContext scope;
    std::shared_ptr<CountingPrompter> prompter = std::make_shared<CountingPrompter>();
    std::unique_ptr<crush::frmCrush> window;
    crush::PerVehicle<CrushVehicleData> opened;  // the vehicles the window opened with
    crush::Crash3Result openedResult;
};

// The application, the program folder (the outside programs' folder too) and the
// window, built and loaded; call `warmUp` (one import through the window's own
// command, so the fonts and caches Qt makes on first use are made before the first
// input) before HideCrushWindow.
inline CrushSession& StartCrushSession(const char* program, const char* folderPattern) {
    StartOffscreenApplication(program);
    // The session lives until the process ends, as the application does.
    const __lsan::ScopedDisabler keptForTheRun;
    auto* s = new CrushSession(folderPattern);
    Require(s->folder.isValid(), "a program folder for the run");
    ProgramContext& c = *s->scope;
    c.ProgramFolder = c.InstallFolder = c.VehicleProgramsFolder = s->folder.path();
    c.prompter = s->prompter;
    c.settings = Settings::imperialDefaults();
    c.settings.Gravity = GravityFor(c.settings);
    s->window = std::make_unique<crush::frmCrush>();
    s->window->resize(1100, 700);
    s->window->load();
    for (int v : {1, 2}) s->opened[std::size_t(v)] = s->window->vehicle(v);
    s->openedResult = s->window->LastResult;
    return *s;
}

inline void HideCrushWindow(CrushSession& s) { HideLaidOutWindow(*s.window); }

// The window as it opened, showing vehicle 1 under the settings `choice` picks.
inline void ResetCrushWindow(CrushSession& s, std::uint8_t choice) {
    s.scope->settings = SettingsFor(choice);
    for (int v : {1, 2}) s.window->takeVehicle(v, s.opened[std::size_t(v)]);
    s.window->LastResult = s.openedResult;
    s.window->CurrentVehicle = 1;
    s.window->ShowVehicleInputs();
    s.prompter->asked = 0;
}

// After a load of imported values: nothing asked, finite numbers in the vehicle, its
// description the import's, no "nan" or "inf" on show.
inline void RequireImportShown(CrushSession& s, const QString& description) {
    const crush::frmCrush& w = *s.window;
    const CrushVehicleData d = w.vehicle(w.CurrentVehicle);
    Require(s.prompter->asked == 0, "an import asks nothing");
    for (double v : {d.weight,        d.pdof,          d.yawRadius,       d.wheelbase,      d.cgToFrontAxle,
                     d.cgToFront,     d.vehicleLength, d.vehicleWidth,    d.damageWidth,    d.damageOffset,
                     d.frontTrack,    d.rearTrack,     d.tireRadiusFront, d.tireRadiusRear, d.tireWidthFront,
                     d.tireWidthRear, d.cgToRear,      d.stiffnessA,      d.stiffnessB,     d.stiffnessG})
        RequireFinite(v, "an imported vehicle holds finite numbers");
    Require(d.description == description, "the vehicle takes the file's description");
    Require(!LabelsShowBrokenNumber(w, {w.vehicle(1).description, w.vehicle(2).description}),
            "no nan or inf on show after an import");
}

}  // namespace molvane::fuzz
