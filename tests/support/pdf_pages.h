#pragma once
// What a PDF written by Qt holds: its pages (one page object each) and the pictures
// drawn on them.

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <vector>

namespace molvane::test {

// The pages of the PDF at `path`; -1 when it cannot be read.
inline int PdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![s\w]))"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext(); it.next()) ++n;
    return n;
}

// The size in pixels of each picture the PDF at `path` holds, in the order written.
inline std::vector<QSize> PdfPictureSizes(const QString& path) {
    std::vector<QSize> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    static const QRegularExpression image(
        QStringLiteral(R"(/Subtype\s*/Image\b[^>]*?/Width\s+(\d+)[^>]*?/Height\s+(\d+))"));
    for (auto it = image.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext();) {
        const auto m = it.next();
        out.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return out;
}

}  // namespace molvane::test
