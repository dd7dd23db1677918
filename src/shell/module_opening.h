#pragma once
// Opening module windows from the menus and the open-file router: numbered windows
// (a per-module counter from 1, never reused; the windows open left as they stand and
// the new one in front of them; the caption set right after the load, with the case path when the window came from
// the menu Files and read that file) and the single shared windows of the small tools.
//
// Windows are only ever made through the module registry (currentModules()): an item
// whose module has not registered itself opens nothing.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <map>
#include <vector>

#include "core/case_opening.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace molvane {

struct CatalogItem;

// What the openings keep for the whole run, and what they need of the main window.
struct ModuleOpening {
    // Where module windows live. Without an area the windows stay where their
    // factory put them.
    QMdiArea* area = nullptr;
    // Shows "Current Open Forms" and its separator; the module menu sets it.
    std::function<void()> showWindowList;

    // The next numbered opening comes from the menu Files (its caption gets the path).
    bool OpenedThroughFiles = false;
    // "Open Multiple Files" is running.
    bool OpenMultipleFiles = false;

    // Per numbered item (by menu name): openings so far, and the windows made.
    std::map<QString, int> ModuleWindowCount;
    std::map<QString, std::vector<QPointer<QObject>>> ModuleWindowList;
};

// The suffix step of a numbered opening: shows the window list, then
// OpenedThroughFiles := OpenMultipleFiles. Returns the caption's
// suffix: "   " + the case file the window opens with (`caseFile`) when the opening
// comes from the menu Files, else empty.
QString ModuleCaptionSuffix(ModuleOpening& op, const QString& caseFile);

// The numbered opening of the item `item` names: a menu name ("mnuMOTimeDec",
// forwards followed), a window class ("frmTDDec") or a caption tag ("TDD"). Returns
// the new window, or null when nothing was made (unknown item, module not
// registered, or its factory failed: then the number is spent all the same). The
// window's load reads the case `opening` hands it (none: its AutoLoad); the caption
// names that case only when the load took it (a module window's caseFileName).
QObject* OpenModuleWindow(const QString& item, ModuleOpening& op, const CaseOpening& opening);
QObject* OpenModuleWindow(const QString& item, ModuleOpening& op);
// The same, with OpenedThroughFiles set to `throughFiles` first.
QObject* OpenModuleWindow(const QString& item, ModuleOpening& op, bool throughFiles);

// Shows the shared window of a shared item (menu name or window class): made through
// its module the first time, else brought back to the front. Nothing is counted or
// captioned. Null when the module has not registered itself.
QObject* ShowSharedWindow(const QString& item, ModuleOpening& op);

// Runs an item's menu handler, whatever its kind (numbered, shared or forward).
QObject* RunCatalogItem(const QString& menuName, ModuleOpening& op);

// The caption of window n of a numbered item, before any case path.
QString NumberedCaption(const CatalogItem& item, int n);

// Puts a module window into the area (when it stands alone) and makes it the active
// sub-window, restoring it from a minimised state. Returns its sub-window, or null.
QMdiSubWindow* PlaceInArea(QWidget* window, QMdiArea* area);

}  // namespace molvane
