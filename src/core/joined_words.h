#pragma once
// Names joined as a sentence joins them, for every message that lists things: "a",
// "a and b", "a, b and c" (or "a, b or c" where any one of them is meant).

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace molvane {

enum class JoinedBy { And, Or };

QString JoinedInWords(const QStringList& items, JoinedBy by = JoinedBy::And);

}  // namespace molvane
