#pragma once
// The report choices of the session: the word processor link, the page orientation,
// the program's own printer and the open report documents. A file that prints or
// writes a report includes this header and calls reportChoices().

#include <QtCore/QString>
#include <cstdint>
#include <memory>

namespace molvane {

class ReportSession;  // the open report documents and the printing services (platform)

struct ReportChoices {
    QString DocLink;  // "Word", "WordPad", "PDF" or empty
    std::int16_t PrintOrientation = 1;
    QString SessionPrinter;  // the program's own report printer
    // Open report documents, printer choice and capture; created at first use.
    std::shared_ptr<ReportSession> reportSession;
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
ReportChoices& reportChoices();

}  // namespace molvane
