#include "core/caption.h"

namespace molvane {

namespace {
const QString kSeparator = QStringLiteral("   ");
}

int CaptionBaseLength(const QString& caption) {
    const qsizetype at = caption.indexOf(kSeparator);
    return at < 0 ? int(caption.size()) + 1 : int(at);
}

QString SetCaptionFileName(const QString& caption, const QString& caseFileName) {
    return caption.left(CaptionBaseLength(caption)) + kSeparator + caseFileName;
}

}  // namespace molvane
