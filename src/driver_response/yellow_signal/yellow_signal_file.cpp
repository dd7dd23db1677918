#include "driver_response/yellow_signal/yellow_signal_file.h"

#include "core/case_file.h"
#include "driver_response/common/duver3_file.h"

namespace molvane::ysr {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("ysr"), {{}, ReadingOnto<YsrCase>(ReadYsrFile, ShorterFiles::Taken)});

}  // namespace

void WriteYsrFile(CaseWriter& w, const YsrCase& c) {
    duver3::WriteHead(w, QString::fromLatin1(FileKind), c.description);
    for (int n = InitialSpeed; n <= LastInput; ++n) w.number(c.in(n).optional()).endLine();
}

void ReadYsrFile(CaseReader& r, YsrCase& c) {
    if (!duver3::ReadHead(r, c.description)) return;
    for (int n = InitialSpeed; n <= LastInput; ++n) duver3::ReadInput(r, c.in(n));
}

}  // namespace molvane::ysr
