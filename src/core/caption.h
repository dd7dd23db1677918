#pragma once
// A module window's caption is its base caption, optionally followed by three blanks
// and the case file it shows ("Time Distance Deceleration   /home/ann/case1.tdd").

#include <QtCore/QString>

namespace molvane {

// The number of characters in front of the first run of three blanks, scanning
// from the first character; the caption's length plus one when there is none.
int CaptionBaseLength(const QString& caption);

// The caption with whatever follows its first three blanks replaced by three blanks
// and `caseFileName` (appended when the caption has no three blanks).
QString SetCaptionFileName(const QString& caption, const QString& caseFileName);

}  // namespace molvane
