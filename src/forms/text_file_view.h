#pragma once
// A plain view of a text file of the program's own (a dataset, a table written for a
// word processor): where no program on the desktop opens the file, the user still reads
// it in the program.

#include <QtCore/QString>

class QWidget;

namespace molvane {

// Opens a window beside `parent` showing the text of the file at `path`, read only, in
// a fixed-pitch font so its columns line up; it closes with its window. False (and no
// window) when the file cannot be read.
bool ShowTextFile(QWidget* parent, const QString& path);

}  // namespace molvane
