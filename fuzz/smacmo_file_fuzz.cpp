// The collision engine's file layer in front of its deck reader, on arbitrary bytes:
// the deck file is checked (a regular file, its size) and read whole, then parsed.
// The input becomes "INPUT.DAT" in a folder of its own; one input in sixteen (chosen
// by its length) is instead grown, sparse, past the 16 MB limit, and one in sixteen
// stands where a directory is. Whatever the file, the engine ends with exit code 0,
// 1, 2 or 3; a failure names itself in one line and leaves it in "Message.dat".
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_require.h"
#include "smacmo/deck.h"
#include "smacmo/output.h"

namespace fs = std::filesystem;
using molvane::fuzz::Require;

namespace {

fs::path g_folder;

std::string ReadWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/smacmo-file-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "a folder for the run");
    g_folder = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int kind = int(size % 16);
    // A deck the reader takes goes on to the simulation and the datasets, which other
    // targets fuzz: only short runs, and only one input in eight of them (chosen by
    // the length, as are the directory and the oversized file, which never reach the
    // reader).
    if (const smacmo::DeckResult r = smacmo::read_deck(text); !r.error && kind != 1 && kind != 2) {
        if (size % 8 != 0 || smacmo::step_estimate(r.deck) > 2000) return 0;
        if (r.deck.vehicles == 2 && 360.0 / r.deck.delpso > 90) return 0;
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(g_folder, ec)) fs::remove_all(entry.path(), ec);
    const fs::path input = g_folder / "INPUT.DAT";
    if (kind == 1) {
        fs::create_directory(input, ec);
    } else {
        std::ofstream out(input, std::ios::binary);
        out.write(text.data(), std::streamsize(size));
        out.close();
        if (kind == 2) fs::resize_file(input, (16u << 20) + 1 + size, ec);  // sparse: no disk used
    }

    std::string error;
    const int code = smacmo::run_deck_file(input, error);
    Require(code >= 0 && code <= 3, "exit code 0 to 3");
    if (kind == 1) Require(code == 1, "a directory is no deck");
    if (kind == 2) Require(code == 2 && error.find("larger than 16 MB") != std::string::npos, "a deck past 16 MB");
    if (code == 0) {
        Require(error.empty(), "a clean run says nothing");
        return 0;
    }
    Require(!error.empty() && error.find('\n') == std::string::npos, "a failure in one line");
    // Without a deck (a folder of its name) nothing ran, and nothing is written.
    if (kind == 1) {
        Require(!fs::exists(g_folder / "Message.dat"), "a run without a deck writes no Message.dat");
        return 0;
    }
    const std::string message = ReadWhole(g_folder / "Message.dat");
    Require(message.find(error) != std::string::npos, "Message.dat holds the failure");
    return 0;
}
