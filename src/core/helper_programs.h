#pragma once
// The outside programs the user chose (word processor, paint program, browser, PDF
// reader, media player) and the maker's web site. A file that starts one or opens a
// page includes this header and calls helperPrograms(), not the whole context.

#include <QtCore/QString>

namespace molvane {

struct HelperPrograms {
    QString WordProcessorPath, PaintProgramPath, BrowserPath, PdfReaderPath;
    QString MediaPlayerPath = QStringLiteral("None");
    // Base address of the maker's web site (online manual, help pages, version check).
    QString MakerSiteUrl = QStringLiteral("https://www.molvane.example/");
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
HelperPrograms& helperPrograms();

}  // namespace molvane
