// The crush window's import from an exchange file of the outside vehicle-data program
// ("ASVeh1.4N6") on arbitrary bytes: the file's items are split (the fuzzed exchange
// splitter) and mapped onto the vehicle's values on every input, and the window's load
// of what was mapped runs apart from it. A file of fewer than 19 items gives nothing;
// one it takes gives its name as the vehicle's description, and the window that shows
// it (the current vehicle's inputs stored, the window recomputed) holds finite values
// and no "nan" or "inf" on show.
//
// The reader runs on every input; the window's load, which reads nothing and costs
// some hundred readings, for one input in eight of those the reader takes, chosen by
// the input's length. One window serves the whole run (building one costs more than
// a hundred imports): before each load it is put back to the vehicles and result it
// opened with, under the input's settings.
#include <sanitizer/lsan_interface.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>

#include "core/program_context.h"
#include "fuzz_support.h"
#include "momentum/crush/crush_import.h"
#include "momentum/crush/crush_window.h"
#include "vehicles/exchange/exchange_file.h"
#include "window_fuzz.h"

using namespace molvane;
using namespace molvane::crush;
using fuzz::Require;

namespace {

struct Session {
    QTemporaryDir folder{QDir::temp().filePath(QStringLiteral("crush-exchange-XXXXXX"))};
    ScopedProgramContext scope;
    std::shared_ptr<fuzz::CountingPrompter> prompter = std::make_shared<fuzz::CountingPrompter>();
    std::unique_ptr<frmCrush> window;
    PerVehicle<CrushVehicleData> opened;
    Crash3Result openedResult;
};

Session* g_session = nullptr;

std::vector<double> Numbers(const CrushVehicleData& d) {
    return {d.weight,        d.pdof,          d.yawRadius,       d.wheelbase,      d.cgToFrontAxle,
            d.cgToFront,     d.vehicleLength, d.vehicleWidth,    d.damageWidth,    d.damageOffset,
            d.frontTrack,    d.rearTrack,     d.tireRadiusFront, d.tireRadiusRear, d.tireWidthFront,
            d.tireWidthRear, d.cgToRear,      d.stiffnessA,      d.stiffnessB,     d.stiffnessG};
}

}  // namespace

// Fontconfig keeps what it matched for a new character for the rest of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOffscreenApplication("crush_exchange_fuzz");
    // The session lives until the process ends, as the application does.
    const __lsan::ScopedDisabler keptForTheRun;
    g_session = new Session;
    Session& s = *g_session;
    Require(s.folder.isValid(), "a program folder for the run");
    ProgramContext& c = *s.scope;
    c.ProgramFolder = c.InstallFolder = s.folder.path();
    c.VehicleProgramsFolder = s.folder.path();
    c.prompter = s.prompter;
    c.settings = Settings::imperialDefaults();
    c.settings.Gravity = GravityFor(c.settings);
    s.window = std::make_unique<frmCrush>();
    s.window->resize(1100, 700);
    s.window->load();
    s.opened = s.window->V;
    s.openedResult = s.window->LastResult;
    // One import before the run through the window's own command, so what Qt makes on
    // first use is made now.
    fuzz::PutFile(QDir(s.folder.path()).filePath(QStringLiteral("ASVeh1.4N6")),
                  "\"4.2\"\r\n\"Sedan, 4 door\"\r\n1998\r\nFORD\r\nTaurus\r\n4\r\nSEDAN\r\n3000\r\n55\r\n45\r\n"
                  "FWD\r\n190\r\n55\r\n70\r\n110\r\n35\r\n45\r\n60\r\n59\r\n");
    s.window->Command2_Click(1);
    Require(s.window->cur().description == QLatin1String("Sedan, 4 door"), "the window imports an exchange file");
    // Laid out and shown once, the window is hidden: what it shows stays its own
    // code's choice (the inputs and panels keep their states), but the desktop keeps
    // no list of regions to paint that grows with every panel shown, which made every
    // input allocate more than it freed and so start a leak scan of the whole window.
    s.window->hide();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QStringList items = ReadExchangeItems(bytes);
    Require(items.size() <= bytes.size(), "an item takes at least one byte");
    for (const QString& item : items)
        Require(!item.contains(u'\r') && !item.contains(u'\n'), "no item runs over a line end");
    const std::optional<CrushImport> read = ExchangeCrushImport(items);
    Require(read.has_value() == (items.size() >= 19), "a file of fewer than 19 items gives nothing");
    if (!read) return 0;
    Require(read->description == items[1].trimmed(), "the vehicle takes the file's name");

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
    w.showExchangeImport(*read);
    Require(s.prompter->asked == 0, "an exchange file asks nothing");
    for (double v : Numbers(w.cur())) fuzz::RequireFinite(v, "an imported vehicle holds finite numbers");
    Require(w.cur().description == read->description, "the vehicle takes the file's name");
    Require(!fuzz::LabelsShowBrokenNumber(w, {w.V[1].description, w.V[2].description}),
            "no nan or inf on show after an import");
    return 0;
}
