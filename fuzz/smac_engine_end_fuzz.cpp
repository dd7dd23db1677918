// What the SMAC window makes of an ended engine run, on arbitrary bytes: the first
// byte chooses how the engine ended (exited, crashed, not started) and the second its
// exit code; the first line after them is what it wrote to standard error, the rest
// becomes "Message.dat" in the program folder (its name in either letter case). The
// window's end handler reads the messages file (its first 4 KiB) and interprets the
// end through these two functions; besides staying inside its memory, the outcome
// opens the results only for a clean exit 0 and otherwise says why in a bounded
// message; a refused deck is named in one line.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "smac/run/engine_run.h"

using namespace molvane;
using namespace molvane::smac;
using fuzz::Require;

namespace {

QTemporaryDir* g_folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = new QTemporaryDir(QDir::temp().filePath(QStringLiteral("smac-engine-end-XXXXXX")));
    Require(g_folder->isValid(), "a program folder for the run");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    QDir folder(g_folder->path());
    ProcessResult end;
    end.end = ProcessResult::End(data[0] % 3);
    end.exitCode = std::int8_t(data[1]);
    end.startError = (data[0] & 4) ? kErrPermissionDenied : kErrFileNotFound;
    QByteArray standardError, messages;
    fuzz::SplitFirstLine(fuzz::Bytes(data + 2, size - 2), standardError, messages);
    end.standardError = QString::fromUtf8(standardError);

    for (const QString& name : folder.entryList(QDir::Files)) folder.remove(name);
    const bool withMessages = data[0] & 8;
    if (withMessages)
        fuzz::PutFile(folder.filePath((data[0] & 16) ? QStringLiteral("MESSAGE.DAT") : QStringLiteral("Message.dat")),
                      messages);
    const QString read = ReadEngineMessages(folder.path());
    Require(withMessages || read.isEmpty(), "no messages file reads as none");
    Require(read.size() <= 4096, "at most the first 4 KiB of the messages");
    if (withMessages && messages.size() <= 4096)
        Require(read == CaseReader::decode(messages), "the messages file as it stands");

    const QString enginePath = folder.filePath(QStringLiteral("smacMO"));
    const EngineOutcome o = InterpretEngineEnd(end, enginePath, read);
    const bool clean = end.end == ProcessResult::End::Exited && end.exitCode == 0;
    Require(o.showResults() == clean, "results open only after a clean exit");
    Require(o.message.isEmpty() == clean, "every other end says why");
    Require(o.message.size() <= end.standardError.size() + read.size() + enginePath.size() + 200,
            "the message is bounded by what the engine left");
    if (o.kind == EngineOutcomeKind::BadDeck) Require(!o.message.contains(u'\n'), "a refused deck in one line");
    return 0;
}
