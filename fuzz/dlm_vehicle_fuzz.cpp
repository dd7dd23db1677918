// The digital momentum window's mapping of a crush vehicle file (".crs") onto one of
// its two diagram vehicles, on arbitrary bytes, after the fuzzed crush vehicle file
// reader has run: the window's "Vehicle 1" / "Vehicle 2" crush-file open (the last
// byte chooses which), then the damage side factors and the centroid of damage the
// drawing takes. A file refused (ending before the vehicle's dimensions) changes
// nothing; one taken gives the momentum inputs the file's head values and leaves the
// other vehicle as it was, and the side factors and centroid are finite or none.
//
// One window serves the whole run: after each input its data, crush vehicles and the
// texts on show are put back to those it opened with. The redraw (the diagram drawn from the mapped
// vehicle, its CAD files written) costs as much as sixty mappings. It runs for one
// input in 64, chosen by the input's length, so a saved input gives the same result
// run alone.
#include <sanitizer/lsan_interface.h>

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>
#include <optional>

#include "core/program_context.h"
#include "fuzz_support.h"
#include "momentum/digital/dlm_window.h"
#include "momentum/digital/vehicles/dlm_vehicle_data.h"
#include "window_fuzz.h"

using namespace molvane;
using namespace molvane::dlm;
using fuzz::Require;

namespace {

struct Session {
    QTemporaryDir folder{QDir::temp().filePath(QStringLiteral("dlm-vehicle-XXXXXX"))};
    ScopedProgramContext scope;
    std::shared_ptr<fuzz::CountingPrompter> prompter = std::make_shared<fuzz::CountingPrompter>();
    std::unique_ptr<frmDigitalMomentum> window;
    DigitalMomentumData openedData;
    PerVehicle<DiagramVehicle> openedVehicles;
    std::optional<fuzz::LabelTexts> openedLabels;
    QString file;
};

Session* g_session = nullptr;

bool SameVehicle(const DiagramVehicle& a, const DiagramVehicle& b) {
    return a.VehicleWeight == b.VehicleWeight && a.FrontToCg == b.FrontToCg && a.CgToRear == b.CgToRear &&
           a.VehicleWidth == b.VehicleWidth && a.DamageSide == b.DamageSide && a.CrushDepths == b.CrushDepths &&
           a.CrushPointCount == b.CrushPointCount;
}

}  // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOffscreenApplication("dlm_vehicle_fuzz");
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
    c.AutoLoadOn = false;
    s.window = std::make_unique<frmDigitalMomentum>();
    s.window->resize(1200, 760);
    s.window->load();
    s.openedData = s.window->D;
    s.openedVehicles = s.window->CrushVehicle;
    s.file = QDir(s.folder.path()).filePath(QStringLiteral("vehicle.crs"));
    s.window->RedrawMomentumDiagram();
    s.openedLabels.emplace(*s.window);
    fuzz::HideLaidOutWindow(*s.window);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session& s = *g_session;
    ProgramContext& c = *s.scope;
    frmDigitalMomentum& w = *s.window;
    c.settings = fuzz::SettingsFor(fuzz::LastByte(data, size));
    // The window goes back to its opening state (its data, vehicles and the texts on
    // show) as the input ends, not as the next one begins: what the input made is freed
    // within it, so no input allocates more than it frees and starts a leak scan of
    // the whole window for a text the next input would have let go.
    const auto reopened = qScopeGuard([&] {
        w.D = s.openedData;
        w.CrushVehicle = s.openedVehicles;
        s.openedLabels->restore();
    });
    fuzz::PutFile(s.file, fuzz::Bytes(data, size));
    const int v = 1 + (fuzz::LastByte(data, size) >> 7);
    const int other = 3 - v;
    s.prompter->asked = 0;
    const bool taken = w.OpenVehicleFile(v + 2, s.file);
    Require(s.prompter->asked == 0, "opening a vehicle file asks nothing");
    Require(SameVehicle(w.CrushVehicle[std::size_t(other)], s.openedVehicles[std::size_t(other)]),
            "the other vehicle stays as it was");
    if (!taken) {
        Require(SameVehicle(w.CrushVehicle[std::size_t(v)], s.openedVehicles[std::size_t(v)]),
                "a refused file changes nothing");
        return 0;
    }
    DiagramVehicle& car = w.CrushVehicle[std::size_t(v)];
    Require(w.D.VehicleWeight[std::size_t(v)] == car.VehicleWeight && w.D.FrontToCg[std::size_t(v)] == car.FrontToCg &&
                w.D.CgToRear[std::size_t(v)] == car.CgToRear && w.D.VehicleWidth[std::size_t(v)] == car.VehicleWidth,
            "the momentum inputs take the file's head values");
    Require(car.CrushPointCount >= 0 && car.CrushPointCount <= 20, "at most twenty crush points");
    Require(car.DamageSide >= NoDamageSide && car.DamageSide <= LeftDamage, "a damaged side of the diagram");
    SetDamageSideFactors(car);
    Require(car.DamageSideSign == 0 || car.DamageSideSign == 1 || car.DamageSideSign == -1, "a side sign of 1 or -1");
    if (std::isfinite(car.Pdof)) fuzz::RequireFinite(car.DamagePdof, "a finite force angle from a finite PDOF");
    const DamageCentroid centroid = CentroidOfDamage(car);
    if (centroid.lateral) fuzz::RequireFinite(*centroid.lateral, "a finite centroid or none");
    if (centroid.depth) fuzz::RequireFinite(*centroid.depth, "a finite centroid or none");
    if (size % 64 == 0) {
        w.RedrawMomentumDiagram();
        Require(!fuzz::LabelsShowBrokenNumber(w), "no nan or inf on show after the redraw");
    }
    return 0;
}
