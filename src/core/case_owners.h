#pragma once
// Whose case a file is, in the words every Open that refuses one uses.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace molvane {

// The window whose cases carry the extension `ext`: "the Kinetic Energy window (KER)",
// or 'a ".tsz" file' where no registered window claims it.
QString CaseOwnerWords(const QString& ext);

// The windows of the layouts `exts`, one of them meant: "the Triangle window (TRI) or
// the Weight Shift window (WST)".
QString CaseOwnersInWords(const QStringList& exts);

// An Open's refusal of the file `fileName` whose first value is the marker of cases of
// the layouts `exts` (one of them is meant: "… of the Triangle window (TRI) or the
// Weight Shift window (WST)") and not of `thisWindow` ("the Load Check A window").
QString MarkerOfOtherCasesRefusal(const QString& fileName, const QStringList& exts, const QString& thisWindow);

}  // namespace molvane
