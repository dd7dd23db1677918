#pragma once
// What a window is handed when it opens: the case file its load reads in place of its
// last case. Whoever opens the window (the open-file router, a hand-over) passes it to
// the module's factory, or to `receive` of a window that is already open, so each
// window reads its own file and no other window ever sees it.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace molvane {

struct CaseOpening {
    // The case file to read; empty: nothing handed (the window reloads its last case
    // when AutoLoad is on).
    QString fileName;
    // The vehicle files the sender worked with, vehicle 1 first (the linear momentum
    // window hands its two crush files along with the collision deck). Empty: none.
    QStringList vehicleFiles;
    // The user named the file (the menu Files, the command line), not a sending module.
    bool byUser = false;
};

// An opening that hands the case file `fileName`.
inline CaseOpening OpeningWith(const QString& fileName) {
    CaseOpening opening;
    opening.fileName = fileName;
    return opening;
}

}  // namespace molvane
