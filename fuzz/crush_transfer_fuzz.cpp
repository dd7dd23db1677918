// The crush window's import from the vehicle look-up ("DAZ2Crush.txt") on arbitrary
// bytes: the file's reader, and apart from it the window's load of what it read. The
// reader takes the description and eight values or nothing; what it takes is finite,
// and the window that shows it (the current vehicle's inputs stored, the window
// recomputed) holds finite values, the description, and no "nan" or "inf" on show.
//
// The reader runs on every input; the window's load, which reads nothing and costs
// some hundred readings, for one input in eight of those the reader takes, chosen by
// the input's length. One window serves the whole run (building one costs more than
// a hundred imports): before each load it is put back to the vehicles and result it
// opened with, under the input's settings.
#include <sanitizer/lsan_interface.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>

#include "core/program_context.h"
#include "fuzz_support.h"
#include "momentum/crush/crush_import.h"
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
    // One import before the run, through the window's own command: the fonts and
    // caches Qt makes on first use are made now, not during the first input.
    fuzz::PutFile(s.folder.filePath(CrushTransferName),
                  "Sedan\r\n3000\r\n100\r\n45\r\n76\r\n160\r\n65\r\n55\r\n54\r\n");
    s.window->Command1_Click(1);
    Require(s.prompter->asked == 0, "the window reads a whole transfer file");
    // Laid out and shown once, the window is hidden: what it shows stays its own
    // code's choice (the inputs and panels keep their states), but the desktop keeps
    // no list of regions to paint that grows with every panel shown, which made every
    // input allocate more than it freed and so start a leak scan of the whole window.
    s.window->hide();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<CrushImport> read = ReadCrushTransferImport(fuzz::Bytes(data, size));
    if (!read) return 0;
    for (double v : {read->weight, read->wheelbase, read->cgToFrontAxle, read->cgToFront, read->length, read->width,
                     read->frontTrack, read->rearTrack})
        fuzz::RequireFinite(v, "the reader takes finite numbers");
    Require(!read->description.contains(u',') && !read->description.contains(u'\r') &&
                !read->description.contains(u'\n') && read->description == read->description.trimmed(),
            "the description is one text item");

    if (size % 8 != 0) return 0;

    Session& s = *g_session;
    ProgramContext& c = *s.scope;
    frmCrush& w = *s.window;
    c.settings = fuzz::SettingsFor(fuzz::LastByte(data, size));
    w.V = s.opened;
    w.LastResult = s.openedResult;
    w.CurrentVehicle = 1;
    w.ShowVehicleInputs();
    s.prompter->asked = 0;
    w.showTransferImport(*read);
    Require(s.prompter->asked == 0, "an import asks nothing");
    for (double v : Numbers(w.cur())) fuzz::RequireFinite(v, "an imported vehicle holds finite numbers");
    Require(w.cur().description == read->description, "the vehicle takes the file's description");
    Require(!fuzz::LabelsShowBrokenNumber(w, {w.V[1].description, w.V[2].description}),
            "no nan or inf on show after an import");
    return 0;
}
