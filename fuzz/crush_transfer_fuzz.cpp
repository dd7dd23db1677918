// The crush window's import from the vehicle look-up ("DAZ2Crush.txt") on arbitrary
// bytes, in the window itself: the description and eight values go into the current
// vehicle's inputs, are stored and the window recomputes. A file it cannot read whole
// changes nothing; a file it takes leaves finite values and no "nan" or "inf" on show.
//
// One window serves the whole run (building one costs more than a hundred imports):
// before each input it is put back to the vehicles and result it opened with, and
// shows those vehicles' inputs again (the import reads the inputs' captions).
#include <sanitizer/lsan_interface.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>

#include "core/program_context.h"
#include "fuzz_support.h"
#include "momentum/crush/crush_window.h"
#include "vehicles/transfer/vehicle_transfer_files.h"
#include "window_fuzz.h"

using namespace molvane;
using namespace molvane::crush;
using fuzz::Require;

namespace {

struct Session {
    QTemporaryDir folder{QDir::temp().filePath(QStringLiteral("crush-transfer-XXXXXX"))};
    ScopedProgramContext scope;
    std::shared_ptr<fuzz::CountingPrompter> prompter = std::make_shared<fuzz::CountingPrompter>();
    std::unique_ptr<frmCrush> window;
    PerVehicle<CrushVehicleData> opened;  // the vehicles the window opened with
    Crash3Result openedResult;
};

Session* g_session = nullptr;

// The numbers of the current vehicle that the import and the recompute touch.
std::vector<double> Numbers(const CrushVehicleData& d) {
    return {d.weight,        d.pdof,          d.yawRadius,       d.wheelbase,      d.cgToFrontAxle,
            d.cgToFront,     d.vehicleLength, d.vehicleWidth,    d.damageWidth,    d.damageOffset,
            d.frontTrack,    d.rearTrack,     d.tireRadiusFront, d.tireRadiusRear, d.tireWidthFront,
            d.tireWidthRear, d.cgToRear,      d.stiffnessA,      d.stiffnessB,     d.stiffnessG};
}

}  // namespace

// Fontconfig keeps what it matched for a new character (a NUL in a vehicle's name)
// unreachable for the rest of the process: its cache, not a leak of the window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOffscreenApplication("crush_transfer_fuzz");
    // The fuzzer's own folders are named relative to the current folder, which
    // therefore stays as it is.
    // The session lives until the process ends, as the application does.
    const __lsan::ScopedDisabler keptForTheRun;
    g_session = new Session;
    Session& s = *g_session;
    Require(s.folder.isValid(), "a program folder for the run");
    ProgramContext& c = *s.scope;
    c.ProgramFolder = c.InstallFolder = s.folder.path();
    c.prompter = s.prompter;
    c.settings = Settings::imperialDefaults();
    c.settings.Gravity = GravityFor(c.settings);
    s.window = std::make_unique<frmCrush>();
    s.window->resize(1100, 700);
    s.window->load();
    s.opened = s.window->V;
    s.openedResult = s.window->LastResult;
    // One import before the run: the fonts and caches Qt makes on first use are made
    // now, not during the first input.
    fuzz::PutFile(s.folder.filePath(CrushTransferName),
                  "Sedan\r\n3000\r\n100\r\n45\r\n76\r\n160\r\n65\r\n55\r\n54\r\n");
    s.window->Command1_Click(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session& s = *g_session;
    ProgramContext& c = *s.scope;
    frmCrush& w = *s.window;
    c.settings = fuzz::SettingsFor(fuzz::LastByte(data, size));
    w.V = s.opened;
    w.LastResult = s.openedResult;
    w.CurrentVehicle = 1;
    w.ShowVehicleInputs();
    const std::vector<double> before = Numbers(w.cur());
    fuzz::PutFile(s.folder.filePath(CrushTransferName), fuzz::Bytes(data, size));

    s.prompter->asked = 0;
    w.Command1_Click(1);
    const std::vector<double> after = Numbers(w.cur());
    if (s.prompter->asked > 0) {
        Require(s.prompter->asked == 1, "a file that cannot be read whole is said once");
        for (std::size_t k = 0; k < before.size(); ++k)
            Require(after[k] == before[k] || (std::isnan(after[k]) && std::isnan(before[k])),
                    "a file that cannot be read whole changes nothing");
        return 0;
    }
    for (double v : after) fuzz::RequireFinite(v, "an imported vehicle holds finite numbers");
    Require(!fuzz::LabelsShowBrokenNumber(w, {w.V[1].description, w.V[2].description}),
            "no nan or inf on show after an import");
    return 0;
}
