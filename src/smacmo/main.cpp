// smacMO: runs a collision-simulation card deck and writes its datasets beside it.
//   smacMO [--folder DIR] [--input FILE]
#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "smacmo/output.h"

namespace fs = std::filesystem;

namespace {

bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The deck as named, or the one file of the folder whose name differs only in letter
// case (the window spells its files in several cases).
fs::path find_deck(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string wanted = path.filename().string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (same_name(it->path().filename().string(), wanted)) return folder / it->path().filename();
    }
    return path;
}

// A request to end: the run stops at its next record and removes its temporary files.
extern "C" void stop(int signal) { smacmo::stop_signal = signal; }

constexpr const char* kUsage =
    "usage: smacMO [--folder DIR] [--input FILE]\n"
    "Runs the collision-simulation card deck FILE (INPUT.DAT unless given) of the folder DIR\n"
    "(the current folder unless given) and writes its datasets into that folder.\n";

int usage(const char* problem) {
    std::fprintf(stderr, "smacMO: %s\n%s", problem, kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Past the file-size limit a write then fails with "File too large" and the run
    // keeps the old datasets, instead of being killed with a temporary file left.
    std::signal(SIGXFSZ, SIG_IGN);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, stop);
    fs::path folder = ".";
    fs::path input = "INPUT.DAT";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Help asked for is an answer, not a fault: nothing runs.
            std::fputs(kUsage, stdout);
            return 0;
        }
        if ((arg == "--folder" || arg == "--input") && i + 1 < argc) {
            (arg == "--folder" ? folder : input) = argv[++i];
        } else {
            return usage(("unknown argument " + arg).c_str());
        }
    }
    try {
        std::string error;
        const int code = smacmo::run_deck_file(find_deck(folder / input), error);
        if (const int signal = smacmo::stop_signal; signal != 0) {
            // Ended as the signal asked, once the temporary files are gone.
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        }
        if (code != 0) std::fprintf(stderr, "%s\n", error.c_str());
        return code;
    } catch (const std::bad_alloc&) {
        // Out of memory even for the failure message: say so without allocating.
        std::fputs("smacMO: not enough memory to run the deck or to write Message.dat\n", stderr);
        return 1;
    }
}
