#pragma once
// The Open/Save question behind the shared Dialog window, injectable for tests.

#include <QtCore/QString>
#include <memory>

namespace molvane {

struct FileRequest {
    bool open = true;           // true: choose a file to open; false: a name to save under
    QString title;              // full title, "Open ..." or "Save ..."
    QString filter;             // "Description (*.ext) files|*.ext" (bar-separated pairs)
    QString folder;             // initial folder
    bool chooseFolder = false;  // choose a folder (title is the prompt), not a file
    // The extension a name to save under gets when it has none, as the module writes
    // its files ("vim"); empty: the filter's first.
    QString suffix;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen path, or an empty text when the user cancels.
    virtual QString choose(const FileRequest& request) = 0;
};

// The file chooser in force: that of the program context installed now (a test's own while its
// ScopedProgramContext lives). A file that uses only this service of the context
// includes this header, not the whole context.
std::shared_ptr<FileChooser>& currentFileChooser();

}  // namespace molvane
