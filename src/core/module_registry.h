#pragma once
// One entry per module window class: what the main window needs to build its menus
// and its open-file router, and what hand-overs need to reach a module's default
// window, without any module knowing another module's window class.
//
// Modules register explicitly: the program calls each area's registration function
// at start (static self-registration would be dropped by the linker from static
// libraries). The registry lives in the program context, so every test starts with
// an empty one.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>
#include <functional>
#include <vector>

namespace molvane {

struct ModuleInfo {
    QString tag;             // "TDD": the module's short name, unique
    QStringList extensions;  // case-file extensions without the point: {"tdd"}
    QString title;           // "Time Distance Deceleration"
    QString formName;        // "frmTDDec"
    QString dialogTitle;     // the Open/Save words: "Time Distance Deceleration File"
    QString dialogFilter;    // "Time Distance Deceleration (*.tdd) files|*.tdd"
    QString helpPdf;         // help document
    QString helpAnchor;      // online-manual anchor, e.g. "#Module3"

    // Creates a window of the class, loaded and shown (its load runs AutoLoad or
    // reads a handed-over case). Used for the default window and numbered ones.
    std::function<QObject*()> create;

    // Optional: makes an already open default window read the case named in
    // CaseFileName (as its load would when LoadOnOpen or its own flag is set) and
    // come to the front. Without it a hand-over to an open window only writes the
    // file.
    std::function<void(QObject* window)> receive;
};

class ModuleRegistry {
public:
    // Adds a module. False (and nothing added) when the tag is empty or taken.
    bool add(ModuleInfo info);

    // Lookups without regard to letter case; null when there is none. An extension
    // may be given with or without its point.
    const ModuleInfo* byTag(QStringView tag) const;
    const ModuleInfo* byExtension(QStringView ext) const;
    // The module whose window class is `formName` ("frmVector").
    const ModuleInfo* byFormName(QStringView formName) const;

    // Every module in the order of registration.
    const std::vector<ModuleInfo>& modules() const { return modules_; }

    // The class's default window while it exists, else null.
    QObject* defaultWindow(QStringView tag) const;
    // The default window, created (and so loaded) through the module's factory when
    // none exists. Null when the tag is unknown or the window cannot be made.
    QObject* openDefault(QStringView tag);
    // Lets a window that was created otherwise become its class's default window.
    void setDefaultWindow(QStringView tag, QObject* window);

private:
    qsizetype indexOf(QStringView tag) const;

    std::vector<ModuleInfo> modules_;
    std::vector<QPointer<QObject>> defaults_;  // parallel to modules_
};

}  // namespace molvane
