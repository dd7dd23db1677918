// The first line of the factor file "ADF", which the factor window leaves for the
// window that asked for a factor, on arbitrary bytes: the reader the asking window's
// refresh runs, on a real file in a program folder.
#include <QtCore/QTemporaryDir>

#include "core/handover.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "fuzz_support.h"

using namespace molvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    fuzz::Require(folder.isValid(), "a program folder for the run");
    ScopedProgramContext scope;
    scope->ProgramFolder = folder.path();
    const QString path = folder.filePath(QString::fromLatin1(AdfFileName));
    fuzz::PutFile(path, fuzz::Bytes(data, size));
    const std::optional<double> factor = ReadAdfFile();
    if (!factor) return 0;
    fuzz::RequireFinite(*factor, "a factor read is finite");
    // The factor written as the factor window writes it reads back to the same text.
    fuzz::PutFile(path, AdfFileText(*factor));
    const std::optional<double> again = ReadAdfFile();
    fuzz::Require(again && NumberText(*again) == NumberText(*factor), "a written factor reads back");
    return 0;
}
