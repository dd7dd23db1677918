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
#include <QtCore/QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "core/case_opening.h"

namespace molvane {

// Where a module appears in the program's menus and how its menu's windows are
// captioned. The menus are built from these: a module registered with an entry
// appears in its menu, and its extensions reach the open-file router, with no other
// list to edit.
struct ModuleMenuEntry {
    QString name{};     // the item's name: "mnuMOTimeDec"; empty: the module has no item
    QString caption{};  // as the menu shows it: "Deceleration - Single Surface*" (a plain "&")
    QString parent{};   // the menu it stands in: "mnuMOTime"
    // The caption of a window the item opens, %1 its number: "TDD (%1) - Time Distance
    // Deceleration*". Empty: the item shows the module's one shared window instead.
    QString windowCaption{};
};

struct ModuleInfo {
    QString tag;             // "TDD": the module's short name, unique
    QStringList extensions;  // case-file extensions without the point: {"tdd"}
    QString title;           // "Time Distance Deceleration"
    QString formName;        // "frmTDDec"
    QString dialogTitle;     // the Open/Save words: "Time Distance Deceleration File"
    QString dialogFilter;    // "Time Distance Deceleration (*.tdd) files|*.tdd"
    QString helpPdf;         // help document
    QString helpAnchor;      // online-manual anchor, e.g. "#Module3"
    ModuleMenuEntry menu;    // its menu item, if any
    // The entry of each extension (in the order of `extensions`) in the open dialog
    // of the Files menu: "Time/Distance Deceleration (*.tdd) files".
    QStringList openFilters;

    // Creates a window of the class, loaded and shown: its load reads the case the
    // opening hands it, or runs AutoLoad when it hands none. Used for the default
    // window and numbered ones.
    std::function<QObject*(const CaseOpening& opening)> create;

    // Optional: makes an already open default window read the case the opening hands
    // it (as its load would) and come to the front. Without it a hand-over to an open
    // window only writes the file.
    std::function<void(QObject* window, const CaseOpening& opening)> receive;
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
    // none exists, with `opening` handed to its load. An open default window is
    // returned as it is (a hand-over gives it the case through `receive`). Null when
    // the tag is unknown or the window cannot be made.
    QObject* openDefault(QStringView tag, const CaseOpening& opening = {});
    // Lets a window that was created otherwise become its class's default window.
    void setDefaultWindow(QStringView tag, QObject* window);

    // A stamp that changes whenever a module is added and that no other registry of
    // the run ever had: what is built from the registry is built again when it differs.
    quint64 revision() const { return revision_; }

private:
    qsizetype indexOf(QStringView tag) const;

    std::vector<ModuleInfo> modules_;
    std::vector<QPointer<QObject>> defaults_;  // parallel to modules_
    quint64 revision_ = nextRevision();
    static quint64 nextRevision();
};

// The module windows the program knows: that of the program context installed now (a test's own while its
// ScopedProgramContext lives). A file that uses only this service of the context
// includes this header, not the whole context.
std::shared_ptr<ModuleRegistry>& currentModules();

}  // namespace molvane
