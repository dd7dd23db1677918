#pragma once
// The menu "Molvane" (the way into every calculation module), built from the module
// catalogue; each item is named (QObject::objectName) after its menu name. Items of
// modules that have not registered themselves are disabled.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace molvane {

struct ModuleOpening;
struct OutsidePrograms;
struct HelpMenuHooks;

// The whole menu bar, left to right: "Molvane", "|", "Files", "Setup", "Tools",
// "Vehicles", "Internet", "Documentation", "Google", "|", "Help (F1)",
// "Manual/Tutorial (F5)", "DrawPad", "|". The Setup menu (`mnuSETUP`) is made empty
// and handed to `fillSetup` (Configuration, Reset Defaults, View). `op` and
// `programs` must outlive the bar.
void BuildMenuBar(QMenuBar* bar, ModuleOpening& op, OutsidePrograms& programs, const HelpMenuHooks& help,
                  const std::function<void(QMenu* setup)>& fillSetup);

// Adds the menu "Molvane" (`mnuMOLVANE`) to `bar` with its whole tree. The menu's
// handlers use `op`, which must outlive the menu. "Current Open Forms" and the SMAC
// item are hidden at first; the first numbered opening shows the window list.
QMenu* BuildModuleMenus(QMenuBar* bar, ModuleOpening& op);

// Adds the catalogue item `menuName` (a shared, numbered or forwarding item of another
// menu: "mnuConvert", "mnuILinks", "mnuPRG") to `menu`, or to the bar when `menu` is
// null ("MnuDrawPad").
QAction* AddCatalogAction(QMenu* menu, QMenuBar* bar, const QString& menuName, ModuleOpening& op);

// Enables each catalogue action under `root` (a menu or the whole bar) whose module is
// registered, and disables the others. The menus also do this each time they open.
void RefreshModuleMenus(QObject* root);

// Start-up names the SMAC engine: the item reads "S M A C - [" + engine + "]*".
void SetSmacCaption(QObject* root, const QString& engineName);
// Shows the SMAC item and the separator above it (hidden until start-up has named it).
void ShowSmacItem(QObject* root);
// What every start-up pass enables once the settings are in: the Files menu's two
// Open items and the module tree (items of modules not built stay disabled, since
// they could open nothing), and the "[F8] key Inside Molvane (PDF)" item.
void EnableStartMenus(QObject* root);
void EnableInsideMolvanePdf(QObject* root);

// The action or submenu action named `menuName` under `root`; null if none.
QAction* FindMenuAction(QObject* root, const QString& menuName);

// "&" shown as itself in a Qt menu caption.
QString PlainMenuText(const QString& caption);

}  // namespace molvane
