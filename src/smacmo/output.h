#pragma once
// The datasets of a run, as text with CR LF line ends and "." as decimal point.

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "smacmo/deck.h"
#include "smacmo/engine.h"

namespace smacmo {

// A number right-justified in `width` columns with at most `decimals` decimals,
// fewer when it would not fit with a blank before it; never wider than `width`
// unless even the exponent form does not fit.
std::string fit_number(double value, int width, int decimals);

// Every output file of a finished run, by file name.
std::map<std::string, std::string> render_outputs(const Deck& deck, const Result& result,
                                                  const std::vector<std::string>& messages);

// "Message.dat" of a run that failed before or while simulating.
std::string render_failure_message(const std::vector<std::string>& messages, const std::string& error);

// Writes the files as one set: each under a temporary name first, then all renamed
// into place, so that a failure leaves every old file as it was and no temporary
// file. Returns an empty string or the first failure.
std::string write_files(const std::filesystem::path& folder, const std::map<std::string, std::string>& files);

// Runs the whole program on `input`, writing beside it; returns the exit code and
// leaves any error line in `error`.
int run_deck_file(const std::filesystem::path& input, std::string& error);

// Set to a signal's number (by the program's handler of SIGTERM, SIGINT and SIGHUP) to
// stop a run at its next record: the run ends without a dataset or temporary file of
// its own and leaves the old files, "Message.dat" included, as they were.
extern volatile std::sig_atomic_t stop_signal;

}  // namespace smacmo
