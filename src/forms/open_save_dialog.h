#pragma once
// The shared Open/Save window every module's Open and Save commands go through, and
// the real file chooser behind it.

#include "core/file_chooser.h"

class QFileDialog;
class QWidget;

namespace molvane {

// What a caller asks of the shared Open/Save window.
struct FileDialogRequest {
    bool open = true;  // true: a file to open; false: a name to save under
    QString title;     // the file words, shown after "Open " or "Save "
    QString filter;    // "Description (*.ext) files|*.ext" (bar-separated pairs)
    QString ext;       // the kind of file in capitals ("TDD"; "*" for any)
};

// One request of the shared Open/Save window: asks currentFileChooser() ("Open " or
// "Save " + title, starting in ProgramFolder) and returns the chosen path, empty after
// Cancel (or without a chooser). A name to save under that has no extension gets the
// module's (SaveExtension): "vim" for a filter "*.Vim" of the kind "VIM", as the module
// writes its files; a name with another extension is returned unchanged. The current folder is ProgramFolder again
// afterwards, whatever happened.
QString Dialog(const FileDialogRequest& request);

// The first extension the filter names ("tdd" for "...|*.tdd"), empty when it names
// none ("*.*" or no pattern).
QString FilterExtension(const QString& classicFilter);
// `name` with the filter's extension (or `suffix`, where given) added when its file
// name has none.
QString WithFilterExtension(const QString& name, const QString& classicFilter, const QString& suffix = {});
// The extension a name saved through `request` gets: the kind of file in lower case
// where the filter names that kind in any letters (module extensions are written in
// lower case), else the filter's own.
QString SaveExtension(const FileDialogRequest& request);

// The filter "desc|pattern|desc|pattern" in Qt's form "desc (pattern);;...". Patterns
// separated by ";" are kept, "*.*" matches every file; a lone pattern without a
// description describes itself.
QString QtFileFilter(const QString& classicFilter);

// Sets Qt's file dialog up for `request` as the real chooser shows it: its title,
// folder, filter, mode and the name's extension. Saving over an existing file asks
// first. Where the dialog is Qt's own (not the desktop's), its list shows every size,
// type and date whole: those columns take the width their texts need, and the name the
// rest of the list, so no column lies beyond a bar that scrolls across; the window
// opens wide enough (within the screen) that a long case name shows whole beside them.
void SetUpFileDialog(QFileDialog& dialog, const FileRequest& request);

// The real chooser: Qt's file dialog (SetUpFileDialog).
class QtFileChooser final : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}
    QString choose(const FileRequest& request) override;

private:
    QWidget* parent_;
};

}  // namespace molvane
