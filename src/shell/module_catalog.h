#pragma once
// The module catalogue: every entry of the module menu tree (and the few module-like
// items elsewhere in the menu bar), the caption parts of numbered windows, and the
// case-file extension keys the open-file router maps to a module's menu opener.
//
// A built module describes its item once, in its moduleInfo() (`ModuleInfo::menu`,
// `openFilters`); the catalogue keeps only the menus' skeleton: the submenus in order,
// the place of each module in them, the items that open another item, and the order
// of the open dialog's filter entries. The
// lists below join the two with the registry in force (currentModules()): a module
// registered with a menu entry the skeleton has no place for comes last in its menu,
// and its extensions after the others, so a new module needs no edit here.
// Plain data; the menus, the numbered opening and the router are built on it.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>
#include <vector>

namespace molvane {

struct ModuleInfo;

enum class ItemKind {
    Submenu,     // a submenu of the module menu
    Numbered,    // opens a new numbered window of its module
    Shared,      // shows the module's one shared window
    Forward,     // runs the opener of another item
    WindowList,  // "Current Open Forms": the list of open child windows
    Vacant,      // the place of a built module that is not registered: no words, no window
};

struct CatalogItem {
    QString menuName;  // "mnuMOTimeDec"
    QString caption;   // as the user sees it ("Weight & Balance": a plain "&")
    ItemKind kind = ItemKind::Vacant;
    QString parent;                 // menu name of the menu holding it ("mnuMOLVANE", "mnuTools", ...)
    QString formName;               // window class, "frmTDDec" (empty for submenus and forwards)
    QString captionHead;            // numbered windows: "TDD ("
    QString captionTail;            // numbered windows: ") - Time Distance Deceleration*"
    QString forwardTo;              // forwards: the menu name whose opener runs
    bool noSeparatorAfter = false;  // "Green Signal Response" sits next to its neighbour
};

// The menu "Molvane" (`mnuMOLVANE`), top to bottom: its submenus (parent
// "mnuMOLVANE") and every item under them, in menu order. The list stays valid until
// a module registers.
const std::vector<CatalogItem>& ModuleMenuItems();
// Items of the same kinds in other menus: Tools "Conversions", Internet "Useful (AR)
// Internet Links", Documentation "Printing Reports & Graphics", the bar's "DrawPad".
const std::vector<CatalogItem>& OtherMenuItems();

// An item of either list by menu name (without regard to letter case); null if none.
const CatalogItem* FindCatalogItem(QStringView menuName);
// The numbered or shared item that an item stands for: itself, or the item a forward
// names (followed through any number of forwards, bounded). Null for submenus and
// vacant places.
const CatalogItem* ResolveCatalogItem(QStringView menuName);
// The numbered item whose window class or caption tag is `key` ("frmTDDec", "TDD"),
// without regard to letter case; null if none.
const CatalogItem* FindNumberedItem(QStringView key);

// The caption tail of a numbered item; the SMAC item's ends in `smacEngineName`.
QString CaptionTail(const CatalogItem& item, const QString& smacEngineName);
// The menu caption of an item; the SMAC item reads "S M A C - [" + engine + "]*".
QString MenuCaption(const CatalogItem& item, const QString& smacEngineName);

// The registered module that shows an item's window: the entry whose form name
// equals the item's window class (letter case aside). Null when the module has not
// registered itself. Reads currentModules().
const ModuleInfo* RegisteredModuleFor(const CatalogItem& item);

// ---- Case-file extensions --------------------------------------------------------------
struct ExtensionKey {
    QString filterLabel;  // "Time/Distance Deceleration (*.tdd) files"
    QString key;          // "TDD"
    QString menuName;     // the numbered item whose opener opens the file
};

// The keys in the order of the open dialog's filter entries (sixty with every module
// of the program registered). Valid until a module registers.
const std::vector<ExtensionKey>& ExtensionKeys();
// The key of a file: the last three characters of its name, upper-cased (the whole
// name when shorter). The folder part of `path` is not looked at.
QString ExtensionKeyOf(const QString& path);
// The entry of `key` (letter case aside); null when the key is not a case-file key.
const ExtensionKey* FindExtensionKey(QStringView key);

// The open dialog's filter: "All <title> files" over every case file the first entry
// lists, then one entry per key, as "label|pattern|label|pattern...".
QString CaseFileFilter(const QString& programTitle);

}  // namespace molvane
