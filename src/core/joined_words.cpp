/*
 * Puts commas between all items but the last, which follows the joining word; a single item
 * returns unchanged and an empty list gives empty text.
 */
#include "core/joined_words.h"

namespace molvane {

QString JoinedInWords(const QStringList& items, JoinedBy by) {
    if (items.size() < 2) return items.join(QString());
    const QString last = items.back();
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) +
           (by == JoinedBy::Or ? QStringLiteral(" or ") : QStringLiteral(" and ")) + last;
}

}  // namespace molvane
