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
#include "crush_import_fuzz.h"
#include "momentum/crush/crush_import.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

using namespace molvane;
using namespace molvane::crush;
using fuzz::Require;

namespace {
fuzz::CrushSession* g_session = nullptr;
}  // namespace

// Fontconfig keeps what it matched for a new character (a NUL in a vehicle's name)
// unreachable for the rest of the process: its cache, not a leak of the window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::CrushSession& s = fuzz::StartCrushSession("crush_transfer_fuzz", "crush-transfer-XXXXXX");
    g_session = &s;
    fuzz::PutFile(s.folder.filePath(CrushTransferName),
                  "Sedan\r\n3000\r\n100\r\n45\r\n76\r\n160\r\n65\r\n55\r\n54\r\n");
    s.window->Command1_Click(1);
    Require(s.prompter->asked == 0, "the window reads a whole transfer file");
    fuzz::HideCrushWindow(s);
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

    fuzz::ResetCrushWindow(*g_session, fuzz::LastByte(data, size));
    g_session->window->showTransferImport(*read);
    fuzz::RequireImportShown(*g_session, read->description);
    return 0;
}
