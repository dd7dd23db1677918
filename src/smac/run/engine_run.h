#pragma once
// A run of the collision engine smacMO: the files a run writes before the engine
// starts ("LastFile.si5" as shown, the previous outputs deleted, "INPUT.DAT" in the
// engine's units), where the engine is found and how it is started, and what its end
// means for the window. The engine's command line, exit codes and files are those of
// docs/smac_engine.md.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "platform/process.h"
#include "smac/deck/deck_writer.h"

namespace molvane::smac {

// Every dataset the engine writes and what the window makes of them: a run deletes
// them all before it writes the new input, so no dataset of an earlier run is taken
// for this one's.
const QStringList& EngineOutputNames();

// The engine program: installed beside the program itself (the build leaves a copy
// next to MOLVANE), never looked for in the program folder, which holds user files.
QString EnginePath(const QString& installFolder, const QString& engineName);

// The engine started on the program folder: "--folder <program folder>", run in it.
ProcessStart EngineStart(const QString& enginePath, const QString& programFolder);

// Deletes the outputs of an earlier run from `folder`, whatever the letter case of
// their names. Returns the names that are there and could not be deleted.
QStringList DeleteEngineOutputs(const QString& folder);

struct RunFilesRequest {
    QString folder;            // the program folder
    DeckHeader header;         // title, user, time
    DeckWriteOptions options;  // the configured decimals and the LAMBDA answer
};
struct RunFilesResult {
    bool ok = false;
    QString message;  // why the run cannot go on: a file that could not be written or deleted
};
// Writes "LastFile.si5" (the project deck, as shown), deletes the previous outputs
// and writes "INPUT.DAT" (the engine input). Asking the LAMBDA question and the data
// check come before: nothing here asks.
RunFilesResult WriteRunFiles(const SmacCase& c, const RunFilesRequest& request);

// A problem the engine's reader finds in an engine input, in the engine's words, at its
// place, and the card field that place holds.
struct EngineDeckProblem {
    int field = 0;    // the card field (1..173) of the place; 0 where the place holds none
    QString problem;  // "mass must be greater than 0 (read 0)"
    QString place;    // "INPUT.DAT line 6, card 4, columns 33-40"
};
// The first problem the engine would refuse the engine input `engineLines` for, found
// by the engine's own reader before anything is written or started; none when the
// engine takes the deck.
std::optional<EngineDeckProblem> EngineDeckCheck(const QStringList& engineLines);

// What an ended run means for the window.
enum class EngineOutcomeKind {
    Finished,     // exit 0: the results panel opens
    BadDeck,      // exit 2: the engine's line "FILE line L, card C, columns a-b: problem"
    FileFailure,  // exit 1: the engine could not read or write its files
    NotFinite,    // exit 3: the simulation became infinite or not a number
    NotStarted,   // the engine could not be started: the path looked at is named
    Crashed,      // ended by a signal
    OtherExit,    // any other exit code
};
struct EngineOutcome {
    EngineOutcomeKind kind = EngineOutcomeKind::NotStarted;
    QString message;  // empty for Finished
    bool showResults() const { return kind == EngineOutcomeKind::Finished; }
};
// `messageFile` is the text of "Message.dat" after the run (empty when there is none).
EngineOutcome InterpretEngineEnd(const ProcessResult& end, const QString& enginePath, const QString& messageFile);

// The text of "Message.dat" in `folder` (its first 4 KiB), empty when there is none.
QString ReadEngineMessages(const QString& folder);

}  // namespace molvane::smac
