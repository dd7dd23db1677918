// The crush window's import from an exchange file of the outside vehicle-data program
// ("ASVeh1.4N6") on arbitrary bytes, in the window itself: the file's items are split
// (the fuzzed exchange splitter), the window maps items 2, 8, 9, 12, 14 to 16, 18 and
// 19 onto the current vehicle's inputs, stores them and recomputes. A file of fewer
// than 19 items changes nothing; one it takes leaves finite values, its name as the
// vehicle's description, and no "nan" or "inf" on show.
//
// One window serves the whole run: before each input it is put back to the vehicles
// and result it opened with, and shows them under the input's settings (not needed
// when the input before took nothing and chose the same settings). Looking over every label on show costs as much as
// the import itself and opens no reading path, so it runs for one input in eight, chosen by the input's length.
#include <sanitizer/lsan_interface.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>

#include "core/program_context.h"
#include "fuzz_support.h"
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
    QString exchangeFile;
    // The window still stands as the last reset left it: the input after it took
    // nothing, under the same settings.
    bool untouched = false;
    std::uint8_t shownUnder = 0;
};

Session* g_session = nullptr;

std::vector<double> Numbers(const CrushVehicleData& d) {
    return {d.weight,        d.pdof,          d.yawRadius,       d.wheelbase,      d.cgToFrontAxle,
            d.cgToFront,     d.vehicleLength, d.vehicleWidth,    d.damageWidth,    d.damageOffset,
            d.frontTrack,    d.rearTrack,     d.tireRadiusFront, d.tireRadiusRear, d.tireWidthFront,
            d.tireWidthRear, d.cgToRear,      d.stiffnessA,      d.stiffnessB,     d.stiffnessG};
}

bool Same(const std::vector<double>& a, const std::vector<double>& b) {
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!(a[k] == b[k] || (std::isnan(a[k]) && std::isnan(b[k])))) return false;
    return true;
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
    s.exchangeFile = QDir(s.folder.path()).filePath(QStringLiteral("ASVeh1.4N6"));
    // One import before the run, so what Qt makes on first use is made now.
    fuzz::PutFile(s.exchangeFile,
                  "\"4.2\"\r\n\"Sedan, 4 door\"\r\n1998\r\nFORD\r\nTaurus\r\n4\r\nSEDAN\r\n3000\r\n55\r\n45\r\n"
                  "FWD\r\n190\r\n55\r\n70\r\n110\r\n35\r\n45\r\n60\r\n59\r\n");
    s.window->Command2_Click(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session& s = *g_session;
    ProgramContext& c = *s.scope;
    frmCrush& w = *s.window;
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QStringList items = ReadExchangeItems(bytes);
    Require(items.size() <= bytes.size(), "an item takes at least one byte");
    for (const QString& item : items)
        Require(!item.contains(u'\r') && !item.contains(u'\n'), "no item runs over a line end");

    const std::uint8_t choice = fuzz::LastByte(data, size);
    if (!s.untouched || choice != s.shownUnder) {
        c.settings = fuzz::SettingsFor(choice);
        w.V = s.opened;
        w.LastResult = s.openedResult;
        w.CurrentVehicle = 1;
        w.ShowVehicleInputs();
        s.shownUnder = choice;
    }
    s.untouched = false;
    const std::vector<double> before = Numbers(w.cur());
    fuzz::PutFile(s.exchangeFile, bytes);
    s.prompter->asked = 0;
    w.Command2_Click(1);
    Require(s.prompter->asked == 0, "an exchange file asks nothing");
    const std::vector<double> after = Numbers(w.cur());
    if (items.size() < 19) {
        Require(Same(before, after), "a file of fewer than 19 items changes nothing");
        s.untouched = true;
        return 0;
    }
    for (double v : after) fuzz::RequireFinite(v, "an imported vehicle holds finite numbers");
    Require(w.cur().description == items[1].trimmed(), "the vehicle takes the file's name");
    if (size % 8 == 0)
        Require(!fuzz::LabelsShowBrokenNumber(w, {w.V[1].description, w.V[2].description}),
                "no nan or inf on show after an import");
    return 0;
}
