// The SMAC window's import from an exchange file of the outside vehicle-data program
// ("ASVeh1.4N6") on arbitrary bytes, after the fuzzed exchange splitter has run. On
// every input the dimensions reader and the import in each deck unit system: what it
// enters is finite, goes only to the chosen vehicle's fields, at most once each, and
// a kept mass stays. One input in 2048 (chosen by its bytes, so a saved input
// reproduces alone) is also imported by the window itself: the exchange panel, the
// file's button, then "<" or ">", entering the values through the window's edit box
// (that costs as much as a thousand imports of the model): every card value stays
// finite and no "nan" or "inf" is on show.
#include <sanitizer/lsan_interface.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>
#include <set>
#include <tuple>

#include "core/program_context.h"
#include "fuzz_support.h"
#include "smac/editor/vehicle_import.h"
#include "smac/window/smac_window.h"
#include "smac_import_fuzz.h"
#include "vehicles/exchange/exchange_file.h"
#include "window_fuzz.h"

using namespace molvane;
using namespace molvane::smac;
using fuzz::Require;

namespace {

struct Session {
    QTemporaryDir folder{QDir::temp().filePath(QStringLiteral("smac-exchange-XXXXXX"))};
    ScopedProgramContext scope;
    std::unique_ptr<frmSMAC> window;
    SmacCase opened;
    QString exchangeFile;
};

Session* g_session = nullptr;

}  // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOffscreenApplication("smac_exchange_fuzz");
    // The session lives until the process ends, as the application does.
    const __lsan::ScopedDisabler keptForTheRun;
    g_session = new Session;
    Session& s = *g_session;
    Require(s.folder.isValid(), "a program folder for the run");
    ProgramContext& c = *s.scope;
    c.ProgramFolder = c.InstallFolder = c.VehicleProgramsFolder = s.folder.path();
    c.prompter = std::make_shared<fuzz::CountingPrompter>();
    c.settings = Settings::imperialDefaults();
    c.AutoLoadOn = false;
    s.window = std::make_unique<frmSMAC>();
    s.window->resize(1300, 760);
    s.window->load();
    s.opened = s.window->Case;
    s.exchangeFile = QDir(s.folder.path()).filePath(QStringLiteral("ASVeh1.4N6"));
    fuzz::PutFile(s.exchangeFile,
                  "\"4.2\"\r\n\"Sedan, 4 door\"\r\n1998\r\nFORD\r\nTaurus\r\n4\r\nSEDAN\r\n3000\r\n55\r\n45\r\n"
                  "FWD\r\n190\r\n55\r\n70\r\n110\r\n35\r\n45\r\n60\r\n59\r\n");
    s.window->Command3_Click(5);
    s.window->CommandAS_Click(1);
    s.window->Command3_Click(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session& s = *g_session;
    const QByteArray bytes = fuzz::Bytes(data, size);
    const ExchangeDimensions d = ReadExchangeDimensions(bytes);
    if (d.weight) Require(*d.weight != 0, "a weight of 0 is passed over");
    const std::tuple<DeckUnitSystem, int, bool> targets[] = {
        {DeckUnitSystem::Default, 1, false}, {DeckUnitSystem::Original, 2, true}, {DeckUnitSystem::Metric, 2, false}};
    for (const auto& [u, vehicle, keep] : targets) {
        const ImportTarget target{vehicle, u, keep, NumberFormat{4}};
        const VehicleImport im = ImportFromExchange(d, target);
        Require(im.description == d.name, "the description is the file's name");
        std::set<int> fields;
        for (const ImportEntry& e : im.entries) {
            fuzz::RequireFinite(e.value, "an imported value is finite");
            Require(e.field >= VehicleField(vehicle, 0) && e.field <= VehicleField(vehicle, 8),
                    "only the chosen vehicle's fields");
            Require(!(target.keepMass && e.field == VehicleField(vehicle, 4)), "a kept mass stays");
            fields.insert(e.field);
        }
        // YS may be entered twice: as read, then halved for a twin-track width.
        Require(im.entries.size() <= fields.size() + 1, "each field entered once");
    }

    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    if (hash % 2048 != 0) return 0;
    frmSMAC& w = *s.window;
    ProgramContext& c = *s.scope;
    c.settings = fuzz::SettingsFor(fuzz::LastByte(data, size));
    w.Case = s.opened;
    fuzz::PutFile(s.exchangeFile, bytes);
    w.Command3_Click(5);
    w.CommandAS_Click(1);
    w.Command3_Click(int(hash >> 16) & 1);
    for (int i = FirstField; i <= LastField; ++i) {
        fuzz::RequireFinite(w.Case.CardValues[std::size_t(i)], "card values stay finite");
        fuzz::RequireFinite(w.Case.DeckValues[std::size_t(i)], "deck values stay finite");
    }
    Require(!fuzz::SmacCardsShowBrokenNumber(w), "no nan or inf on show after an import");
    return 0;
}
