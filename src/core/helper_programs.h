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

// The address of page `page` (a path below the site: "Version.html", "F1Help/x.pdf") of
// the site whose address is `site`: that address, a "/" after it where it has none, then
// the page. A site written without its trailing slash ("https://www.molvane.example",
// "https://host/molvane") holds its pages all the same.
QString SitePage(QString site, const QString& page);
// A page of the maker's site (MakerSiteUrl), and the site's host ("www.molvane.example").
QString MakerPage(const QString& page);
QString MakerHost();

}  // namespace molvane
