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
#include "crush_import_fuzz.h"
#include "momentum/crush/crush_import.h"
#include "vehicles/exchange/exchange_file.h"

using namespace molvane;
using namespace molvane::crush;
using fuzz::Require;

namespace {
fuzz::CrushSession* g_session = nullptr;
}  // namespace

// Fontconfig keeps what it matched for a new character for the rest of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::CrushSession& s = fuzz::StartCrushSession("crush_exchange_fuzz", "crush-exchange-XXXXXX");
    g_session = &s;
    fuzz::PutFile(QDir(s.folder.path()).filePath(QStringLiteral("ASVeh1.4N6")),
                  "\"4.2\"\r\n\"Sedan, 4 door\"\r\n1998\r\nFORD\r\nTaurus\r\n4\r\nSEDAN\r\n3000\r\n55\r\n45\r\n"
                  "FWD\r\n190\r\n55\r\n70\r\n110\r\n35\r\n45\r\n60\r\n59\r\n");
    s.window->Command2_Click(1);
    Require(s.window->vehicle(1).description == QLatin1String("Sedan, 4 door"), "the window imports an exchange file");
    fuzz::HideCrushWindow(s);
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

    fuzz::ResetCrushWindow(*g_session, fuzz::LastByte(data, size));
    g_session->window->showExchangeImport(*read);
    fuzz::RequireImportShown(*g_session, read->description);
    return 0;
}
