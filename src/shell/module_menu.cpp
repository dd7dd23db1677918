/*
 * Builds the menu bar from catalogue items and keeps each action's caption, visibility and enabled
 * state in step with the registered modules. Actions carry a catalogue name as their object name;
 * a click, a refresh or a start-up step finds its item or action again by that name, so no
 * catalogue pointer outlives the call that fetched it. A click goes through RunCatalogItem with
 * the shared ModuleOpening, which in turn holds a callback that reveals the window list. That
 * state must therefore outlive the menus.
 */
#include "shell/module_menu.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "shell/child_windows.h"
#include "shell/help_menus.h"
#include "shell/module_catalog.h"
#include "shell/module_opening.h"
#include "shell/open_router.h"
#include "shell/outside_programs.h"

namespace molvane {

namespace {

// Rebuilds the list from scratch at each opening, so it shows the windows and captions of that
// moment. The active window is the one with the tick.
void fillWindowList(QMenu* list, ModuleOpening& op) {
    list->clear();
    if (!op.area) return;
    QMdiSubWindow* active = op.area->activeSubWindow();
    // A hidden window (the Configuration window after Accept) is not open to the user.
    for (QMdiSubWindow* sub : VisibleSubWindows(op.area)) {
        QWidget* w = sub->widget();
        QAction* a = list->addAction(PlainMenuText(w ? w->windowTitle() : sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == active);
        // The window may be destroyed while its entry still exists; the guarded pointer then reads
        // null and the click does nothing.
        QPointer<QMdiSubWindow> target(sub);
        QMdiArea* area = op.area;
        QObject::connect(a, &QAction::triggered, list, [target, area] {
            if (target) PlaceInArea(target->widget() ? target->widget() : target.data(), area);
        });
    }
}

// A vacant place (its module not registered) stays hidden until its module is.
const char* const VacantProperty = "molvaneVacant";

// A null `menu` puts the action straight on the bar. A vacant place is connected like the others,
// so once its module registers, a refresh only has to give it words and show it.
QAction* addItem(QMenu* menu, QMenuBar* bar, const CatalogItem& item, ModuleOpening& op) {
    const QString text = PlainMenuText(MenuCaption(item, QString()));
    QAction* a = menu ? menu->addAction(text) : bar->addAction(text);
    a->setObjectName(item.menuName);
    if (item.kind == ItemKind::Vacant) {
        a->setProperty(VacantProperty, true);
        a->setVisible(false);
    }
    // The handler keeps its own copy of the name, because the catalogue entry behind `item` may be
    // gone after a module registers.
    const QString name = item.menuName;
    QObject::connect(a, &QAction::triggered, a, [name, &op] { RunCatalogItem(name, op); });
    return a;
}

}  // namespace

QString PlainMenuText(const QString& caption) {
    QString s = caption;
    // Qt takes a single "&" as a shortcut mark, so "Weight & Balance" is passed as "Weight &&
    // Balance".
    s.replace(QLatin1Char('&'), QLatin1String("&&"));
    return s;
}

QMenu* BuildModuleMenus(QMenuBar* bar, ModuleOpening& op) {
    QMenu* root = bar->addMenu(QStringLiteral("Molvane"));
    root->setObjectName(QStringLiteral("mnuMOLVANE"));
    root->menuAction()->setObjectName(QStringLiteral("mnuMOLVANE"));

    QHash<QString, QMenu*> menus{{QStringLiteral("mnuMOLVANE"), root}};
    QHash<QMenu*, const CatalogItem*> previous;  // the last entry placed in each menu

    // The items as the catalogue lists them now: a copy, since the menus it builds
    // hold names, not items, and the list changes when a module registers.
    const std::vector<CatalogItem> items = ModuleMenuItems();
    for (const CatalogItem& item : items) {
        QMenu* parent = menus.value(item.parent);
        // A submenu has to come before its items in the catalogue: an item whose parent has not
        // been built yet is left out.
        if (!parent) continue;
        // The separator goes in before an item, never after the last one. For items A, B and C
        // with `noSeparatorAfter` set on B, the menu reads A, separator, B, C.
        if (const CatalogItem* prev = previous.value(parent)) {
            if (!prev->noSeparatorAfter) {
                QAction* sep = parent->addSeparator();
                if (prev->menuName == QLatin1String("mnuCurrent")) {
                    sep->setObjectName(QStringLiteral("mnuCbar"));
                    sep->setVisible(false);
                } else if (item.menuName == QLatin1String("mnuSMAC")) {
                    sep->setObjectName(QStringLiteral("mnuMCBar"));
                    sep->setVisible(false);
                }
            }
        }
        // The pointer stays good through the loop because `items` is a local copy that nothing
        // changes.
        previous[parent] = &item;

        switch (item.kind) {
            case ItemKind::Submenu: {
                QMenu* sub = parent->addMenu(PlainMenuText(item.caption));
                sub->setObjectName(item.menuName);
                sub->menuAction()->setObjectName(item.menuName);
                menus.insert(item.menuName, sub);
                break;
            }
            case ItemKind::WindowList: {
                QMenu* list = parent->addMenu(item.caption);
                list->setObjectName(QStringLiteral("mnuCurrentList"));
                list->menuAction()->setObjectName(item.menuName);
                list->menuAction()->setVisible(false);
                QObject::connect(list, &QMenu::aboutToShow, list, [list, &op] { fillWindowList(list, op); });
                break;
            }
            default: {
                QAction* a = addItem(parent, nullptr, item, op);
                if (item.menuName == QLatin1String("mnuSMAC")) a->setVisible(false);
                break;
            }
        }
    }

    // `op` outlives the menu, so the callback stored in it can run after the menu is gone; the
    // guard makes that call do nothing.
    QPointer<QMenu> guard(root);
    op.showWindowList = [guard] {
        if (!guard) return;
        if (QAction* a = FindMenuAction(guard, QStringLiteral("mnuCurrent"))) a->setVisible(true);
        if (QAction* a = FindMenuAction(guard, QStringLiteral("mnuCbar"))) a->setVisible(true);
    };
    QObject::connect(root, &QMenu::aboutToShow, root, [root, &op] {
        RefreshModuleMenus(root);
        // Once shown, the window list stays in the menu; with no window open it has
        // nothing to offer and is greyed.
        if (QAction* a = FindMenuAction(root, QStringLiteral("mnuCurrent")))
            a->setEnabled(!VisibleSubWindows(op.area).empty());
    });
    RefreshModuleMenus(root);
    return root;
}

// Returns null for a name the catalogue does not have, or when both `menu` and `bar` are null.
// With both given, `menu` wins.
QAction* AddCatalogAction(QMenu* menu, QMenuBar* bar, const QString& menuName, ModuleOpening& op) {
    const CatalogItem* item = FindCatalogItem(menuName);
    if (!item || (!menu && !bar)) return nullptr;
    QAction* a = addItem(menu, bar, *item, op);
    // An item on the bar has no opening menu to refresh it, so its state changes only when
    // RefreshModuleMenus is run on it or on an object above it. Using the action as context ends
    // the connection with it.
    if (menu) QObject::connect(menu, &QMenu::aboutToShow, a, [a] { RefreshModuleMenus(a); });
    RefreshModuleMenus(a);
    return a;
}

void RefreshModuleMenus(QObject* root) {
    if (!root) return;
    QList<QAction*> actions = root->findChildren<QAction*>();
    // findChildren leaves out the root itself, and AddCatalogAction passes a lone action as the
    // root.
    if (auto* self = qobject_cast<QAction*>(root)) actions << self;
    for (QAction* a : actions) {
        const CatalogItem* item = FindCatalogItem(a->objectName());
        // Separators and items from outside the catalogue are passed over, as are submenus and the
        // window list, whose enabled state is set elsewhere.
        if (!item || item->kind == ItemKind::Submenu || item->kind == ItemKind::WindowList) continue;
        // A place whose module has registered since the menu was built takes its words.
        if (a->property(VacantProperty).toBool() && item->kind != ItemKind::Vacant) {
            // Clearing the mark lets this happen once per action, so a later refresh does not
            // overwrite a caption set since, such as the one with the SMAC engine's name.
            a->setProperty(VacantProperty, false);
            a->setText(PlainMenuText(MenuCaption(*item, QString())));
            a->setVisible(true);
        }
        // A forward is enabled by the module of the item it leads to. A place still vacant
        // resolves to null and is disabled.
        const CatalogItem* target = ResolveCatalogItem(a->objectName());
        a->setEnabled(target && RegisteredModuleFor(*target));
    }
}

void SetSmacCaption(QObject* root, const QString& engineName) {
    QAction* a = FindMenuAction(root, QStringLiteral("mnuSMAC"));
    const CatalogItem* item = FindCatalogItem(u"mnuSMAC");
    if (a && item) a->setText(PlainMenuText(MenuCaption(*item, engineName)));
}

void ShowSmacItem(QObject* root) {
    for (const char* name : {"mnuSMAC", "mnuMCBar"})
        if (QAction* a = FindMenuAction(root, QString::fromLatin1(name))) a->setVisible(true);
}

void EnableStartMenus(QObject* root) {
    for (const char* name : {"mnuLoadSingle", "mnuLoadMultiple"})
        if (QAction* a = FindMenuAction(root, QString::fromLatin1(name))) a->setEnabled(true);
    // Only submenus named in the catalogue are enabled outright; the items inside them are left to
    // the refresh below, which goes by registration.
    for (QMenu* m : root ? root->findChildren<QMenu*>() : QList<QMenu*>()) {
        if (FindCatalogItem(m->objectName())) m->menuAction()->setEnabled(true);
    }
    RefreshModuleMenus(root);
}

void EnableInsideMolvanePdf(QObject* root) {
    if (QAction* a = FindMenuAction(root, QStringLiteral("IRPDF"))) a->setEnabled(true);
}

// Searches all levels below `root` and returns the first match. Submenus are found too, since
// their menu actions carry names as well. Letter case counts here, unlike in the catalogue's own
// lookup.
QAction* FindMenuAction(QObject* root, const QString& menuName) {
    if (!root) return nullptr;
    for (QAction* a : root->findChildren<QAction*>()) {
        if (a->objectName() == menuName) return a;
    }
    return nullptr;
}

// Each call appends to the bar, so the order of the calls is the order the user sees from left to
// right.
void BuildMenuBar(QMenuBar* bar, ModuleOpening& op, OutsidePrograms& programs, const HelpMenuHooks& help,
                  const std::function<void(QMenu* setup)>& fillSetup) {
    // The bar's dividers: choosing one does nothing.
    auto divider = [bar] { bar->addAction(QStringLiteral("|"))->setObjectName(QStringLiteral("mnuBarDivider")); };

    BuildModuleMenus(bar, op);
    divider();
    BuildFilesMenu(bar, op);

    QMenu* setup = bar->addMenu(QStringLiteral("Setup"));
    setup->setObjectName(QStringLiteral("mnuSETUP"));
    // With no `fillSetup` given, the Setup menu stays empty.
    if (fillSetup) fillSetup(setup);

    QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    AddToolsProgramItems(tools);
    tools->addSeparator();
    AddCatalogAction(tools, nullptr, QStringLiteral("mnuConvert"), op);
    tools->addSeparator();
    AddToolsDocumentItems(tools);

    QMenu* vehicles = bar->addMenu(QStringLiteral("Vehicles"));
    vehicles->setObjectName(QStringLiteral("mnuVRCL"));
    AddVehiclesWebItems(vehicles);
    AddVehicleProgramItems(vehicles, programs);

    BuildInternetMenu(bar, op, help);
    BuildDocumentationMenu(bar, op, help);
    AddGoogleItem(bar);
    divider();
    AddHelpBarItems(bar, help.helpInForce);
    AddCatalogAction(nullptr, bar, QStringLiteral("MnuDrawPad"), op);
    divider();
}

}  // namespace molvane
