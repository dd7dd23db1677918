#pragma once
// The pages of a PDF written by Qt: one page object each (-1 when it cannot be read).

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace molvane::test {

inline int PdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![s\w]))"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext(); it.next()) ++n;
    return n;
}

}  // namespace molvane::test
