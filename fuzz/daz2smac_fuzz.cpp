// The SMAC window's import from the vehicle look-up ("DAZ2SMAC.txt") on arbitrary
// bytes. On every input the reader and the import in each deck unit system: what it
// enters is finite, cut to the shown decimals and goes only to the chosen vehicle's
// dimension fields, in order. One input in 2048 is also imported by the window itself
// (the look-up button, then "<" or ">"), which enters the values through its edit box:
// every card value stays finite and no "nan" or "inf" is on show.
#include <sanitizer/lsan_interface.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>
#include <tuple>

#include "core/program_context.h"
#include "fuzz_support.h"
#include "smac/editor/vehicle_import.h"
#include "smac/window/smac_window.h"
#include "smac_import_fuzz.h"
#include "vehicles/transfer/vehicle_transfer_files.h"
#include "window_fuzz.h"

using namespace molvane;
using namespace molvane::smac;
using fuzz::Require;

namespace {

struct Session {
    QTemporaryDir folder{QDir::temp().filePath(QStringLiteral("daz2smac-XXXXXX"))};
    ScopedProgramContext scope;
    std::unique_ptr<frmSMAC> window;
    SmacCase opened;
};

Session* g_session = nullptr;

}  // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOffscreenApplication("daz2smac_fuzz");
    // The session lives until the process ends, as the application does.
    const __lsan::ScopedDisabler keptForTheRun;
    g_session = new Session;
    Session& s = *g_session;
    Require(s.folder.isValid(), "a program folder for the run");
    ProgramContext& c = *s.scope;
    c.ProgramFolder = c.InstallFolder = s.folder.path();
    c.prompter = std::make_shared<fuzz::CountingPrompter>();
    c.settings = Settings::imperialDefaults();
    c.AutoLoadOn = false;
    s.window = std::make_unique<frmSMAC>();
    s.window->resize(1300, 760);
    s.window->load();
    s.opened = s.window->Case;
    fuzz::PutFile(s.folder.filePath(SmacTransferName), "Sedan\r\n45\r\n55\r\n61\r\n1800\r\n3000\r\n85\r\n95\r\n70\r\n");
    s.window->Command3_Click(2);
    s.window->Command3_Click(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session& s = *g_session;
    const QByteArray bytes = fuzz::Bytes(data, size);
    const SmacTransfer t = ReadSmacTransfer(bytes);
    Require(t.numbers.size() <= std::size_t(SmacTransferNumbers), "at most eight values");
    for (double v : t.numbers) fuzz::RequireFinite(v, "the transfer file's values are finite");
    // Each unit system once, the two vehicles and a kept mass among them.
    const std::tuple<DeckUnitSystem, int, bool> targets[] = {
        {DeckUnitSystem::Default, 1, false}, {DeckUnitSystem::Original, 2, true}, {DeckUnitSystem::Metric, 2, false}};
    for (const auto& [u, vehicle, keep] : targets) {
        const ImportTarget target{vehicle, u, keep, NumberFormat{4}};
        const VehicleImport im = ImportFromDatabase(t, target);
        Require(im.entries.size() <= t.numbers.size(), "one field a value at most");
        for (const ImportEntry& e : im.entries) {
            fuzz::RequireFinite(e.value, "an imported value is finite");
            Require(e.field >= VehicleField(vehicle, 0) && e.field <= VehicleField(vehicle, 8),
                    "only the chosen vehicle's fields");
            Require(!(target.keepMass && e.field == VehicleField(vehicle, 4)), "a kept mass stays");
        }
    }
    // The window's own import costs as much as a thousand imports of the model, so it
    // runs for one input in 2048, chosen by the input's own bytes (a found input
    // reproduces alone).
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    if (hash % 2048 != 0) return 0;
    frmSMAC& w = *s.window;
    ProgramContext& c = *s.scope;
    c.settings = fuzz::SettingsFor(fuzz::LastByte(data, size));
    w.Case = s.opened;
    fuzz::PutFile(s.folder.filePath(SmacTransferName), bytes);
    w.Command3_Click(2);
    w.Command3_Click(int(hash >> 16) & 1);
    for (int i = FirstField; i <= LastField; ++i) {
        fuzz::RequireFinite(w.Case.CardValues[std::size_t(i)], "card values stay finite");
        fuzz::RequireFinite(w.Case.DeckValues[std::size_t(i)], "deck values stay finite");
    }
    Require(!fuzz::SmacCardsShowBrokenNumber(w), "no nan or inf on show after an import");
    return 0;
}
