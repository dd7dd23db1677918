#include "shell/module_opening.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <set>

#include "core/module_registry.h"
#include "core/run_constants.h"
#include "core/session_flags.h"
#include "shell/module_catalog.h"
#include "shell/module_menu.h"
#include "shell/program_wiring.h"
#include "shell_fakes.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::FakeModuleWindow;
using test::RegisterFakeModule;

int countKind(const std::vector<CatalogItem>& items, ItemKind kind) {
    return int(std::count_if(items.begin(), items.end(), [kind](const CatalogItem& i) { return i.kind == kind; }));
}

// The catalogue as the program has it: every module of the program registered.
class ModuleCatalogTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        RegisterAllModules(*currentModules());
    }
};

TEST_F(ModuleCatalogTest, HoldsEveryItemOfTheMenuTree) {
    const auto& menu = ModuleMenuItems();
    EXPECT_EQ(countKind(menu, ItemKind::Numbered), 61);
    EXPECT_EQ(countKind(menu, ItemKind::Shared), 7);
    EXPECT_EQ(countKind(menu, ItemKind::Forward), 4);
    EXPECT_EQ(countKind(menu, ItemKind::Vacant), 0);
    EXPECT_EQ(countKind(OtherMenuItems(), ItemKind::Shared), 3);
    EXPECT_EQ(countKind(OtherMenuItems(), ItemKind::Forward), 1);

    std::set<QString> names, forms;
    int titleFirst = 0;
    for (const auto* list : {&ModuleMenuItems(), &OtherMenuItems()}) {
        for (const CatalogItem& i : *list) {
            EXPECT_TRUE(names.insert(i.menuName.toLower()).second) << i.menuName.toStdString();
            if (i.kind == ItemKind::Forward) {
                const CatalogItem* target = ResolveCatalogItem(i.menuName);
                ASSERT_NE(target, nullptr) << i.menuName.toStdString();
            }
            if (i.kind == ItemKind::Numbered || i.kind == ItemKind::Shared) {
                EXPECT_TRUE(forms.insert(i.formName).second) << i.formName.toStdString();
            }
            if (i.kind == ItemKind::Numbered && i.captionTail == u")") ++titleFirst;
            // Every submenu or item hangs under a menu that exists.
            if (i.parent != u"mnuMOLVANE" && list == &ModuleMenuItems()) {
                EXPECT_NE(FindCatalogItem(i.parent), nullptr) << i.menuName.toStdString();
            }
        }
    }
    EXPECT_EQ(titleFirst, 6);
    EXPECT_EQ(ResolveCatalogItem(u"mnuMOYCSR")->menuName, u"mnuMOTimeDec");
    EXPECT_EQ(ResolveCatalogItem(u"mnuTurn")->menuName, u"mnuMOTimeCAM");
    EXPECT_EQ(ResolveCatalogItem(u"mnuMOYCMA")->menuName, u"mnuMOTimeMA");
    EXPECT_EQ(ResolveCatalogItem(u"mnuHTtdEDM2")->menuName, u"mnuHTtdEDM");
    EXPECT_EQ(ResolveCatalogItem(u"mnuConvert")->formName, u"frmConvert");
}

// A built module's words come from its own description, and it names the menu the
// catalogue gives it its place in.
TEST_F(ModuleCatalogTest, BuiltModulesDescribeTheirOwnItems) {
    int described = 0;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (m.menu.name.isEmpty()) continue;
        SCOPED_TRACE(m.tag.toStdString());
        const CatalogItem* item = FindCatalogItem(m.menu.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->caption, m.menu.caption);
        EXPECT_EQ(item->parent, m.menu.parent);
        EXPECT_EQ(item->formName, m.formName);
        EXPECT_EQ(item->kind, m.menu.windowCaption.isEmpty() ? ItemKind::Shared : ItemKind::Numbered);
        // The simulation's windows carry the name start-up gives the engine.
        const QString engine = m.menu.name == u"mnuSMAC" ? runConstants().SmacEngineName : QString();
        if (item->kind == ItemKind::Numbered) {
            EXPECT_EQ(NumberedCaption(*item, 7),
                      QString(m.menu.windowCaption).replace(QStringLiteral("%1"), QStringLiteral("7")) + engine);
        }
        EXPECT_EQ(m.openFilters.size(), m.extensions.size());
        // A caption is the text the user reads: the menu escapes its "&" itself, so a
        // caption written with "&&" would read "&&" in the menu.
        EXPECT_FALSE(m.menu.caption.contains(QStringLiteral("&&"))) << m.menu.caption.toStdString();
        ++described;
    }
    EXPECT_GE(described, 27);
    // No registered module's words are kept a second time in the catalogue's skeleton.
    for (const auto* list : {&ModuleMenuItems(), &OtherMenuItems()}) {
        for (const CatalogItem& i : *list) {
            if (const ModuleInfo* m = RegisteredModuleFor(i)) {
                EXPECT_EQ(m->menu.name, i.menuName) << m->tag.toStdString();
            }
        }
    }
    EXPECT_EQ(NumberedCaption(*FindCatalogItem(u"mnuMOTimeADF"), 2), "ADF (2) - Acceleration-Deceleration Factor");
    EXPECT_EQ(FindExtensionKey(u"adf")->filterLabel, "Time/Distance Acc-Dec Factor (*.adf) files");
}

TEST_F(ModuleCatalogTest, EveryExtensionKeyOnceAndToANumberedWindow) {
    std::set<QString> keys, windows;
    for (const ExtensionKey& k : ExtensionKeys()) {
        EXPECT_TRUE(keys.insert(k.key).second) << k.key.toStdString();
        const CatalogItem* item = FindCatalogItem(k.menuName);
        ASSERT_NE(item, nullptr) << k.key.toStdString();
        EXPECT_EQ(item->kind, ItemKind::Numbered) << k.key.toStdString();
        windows.insert(item->formName);
        // The label names its own pattern.
        EXPECT_TRUE(k.filterLabel.contains(QStringLiteral("*.") + k.key.toLower())) << k.key.toStdString();
    }
    EXPECT_EQ(keys.size(), 60u);
    EXPECT_EQ(windows.size(), 59u);
    // Every numbered window but the two traffic-engineering ones opens case files.
    for (const CatalogItem& i : ModuleMenuItems()) {
        if (i.kind != ItemKind::Numbered) continue;
        const bool opensFiles = windows.count(i.formName) > 0;
        const bool traffic = i.parent == u"mnuTEng";
        EXPECT_NE(opensFiles, traffic) << i.menuName.toStdString();
    }
    EXPECT_EQ(FindExtensionKey(u"ped")->menuName, u"mnuMOFVPed");
    EXPECT_EQ(FindExtensionKey(u"P2D")->menuName, u"mnuMOFVPed");
}

TEST_F(ModuleCatalogTest, FilterAndKeys) {
    const QStringList parts = CaseFileFilter(QStringLiteral("Molvane")).split(QLatin1Char('|'));
    ASSERT_EQ(parts.size(), 2 * 61);
    EXPECT_EQ(parts[0], "All Molvane files");
    const QStringList all = parts[1].split(QLatin1Char(';'));
    EXPECT_EQ(all.size(), 57);
    for (const char* missing : {"*.ava", "*.lsc", "*.vim"}) EXPECT_FALSE(all.contains(QLatin1String(missing)));
    const qsizetype h2o = parts.indexOf(QStringLiteral("Hydroplaning Speed (*.h2o) files"));
    EXPECT_EQ(parts.value(h2o + 1), "*.h2o");
    const qsizetype vfl = parts.indexOf(QStringLiteral("Vehicle Following (*.vfl) files"));
    EXPECT_EQ(parts.value(vfl + 1), "*.vfl");
    EXPECT_EQ(parts[2], "Time/Distance Acc-Dec Factor (*.adf) files");  // the dialog's order

    struct Case {
        const char* path;
        const char* key;
    };
    for (const Case& c : {Case{"case.tdd", "TDD"}, Case{"/a/CASE.TDD", "TDD"}, Case{"Case.TdD", "TDD"},
                          Case{"ab", "AB"}, Case{"/dir.tdd/ab", "AB"}, Case{"C:\\x\\run.H2o", "H2O"}}) {
        EXPECT_EQ(ExtensionKeyOf(QString::fromUtf8(c.path)), c.key) << c.path;
    }
    EXPECT_EQ(FindExtensionKey(u"AB"), nullptr);
}

// Without a registry entry a module's place is vacant: no words, no window, no key
// (the catalogue says nothing a module says of itself). A registration fills the
// place at once.
using ModuleCatalogEmptyTest = test::MolvaneTest;
TEST_F(ModuleCatalogEmptyTest, PlacesOfBuiltModulesStayVacantUntilTheyRegister) {
    const CatalogItem* dec = FindCatalogItem(u"mnuMOTimeDec");
    ASSERT_NE(dec, nullptr);
    EXPECT_EQ(dec->kind, ItemKind::Vacant);
    EXPECT_TRUE(dec->caption.isEmpty());
    EXPECT_EQ(dec->parent, u"mnuMOTime");
    EXPECT_EQ(ResolveCatalogItem(u"mnuMOYCSR"), nullptr);
    EXPECT_EQ(FindExtensionKey(u"TDD"), nullptr);
    EXPECT_EQ(FindCatalogItem(u"mnuMOFVAir")->kind, ItemKind::Vacant);
    EXPECT_EQ(FindExtensionKey(u"FLV"), nullptr);

    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmTDDec")));
    EXPECT_EQ(FindCatalogItem(u"mnuMOTimeDec")->caption, "Deceleration - Single Surface*");
    EXPECT_EQ(ResolveCatalogItem(u"mnuMOYCSR")->menuName, u"mnuMOTimeDec");
    EXPECT_EQ(FindExtensionKey(u"tdd")->menuName, u"mnuMOTimeDec");
    EXPECT_EQ(FindExtensionKey(u"tdd")->filterLabel, "Time/Distance Deceleration (*.tdd) files");
}

class ModuleOpeningTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        area.resize(900, 700);
        area.show();
        op.area = &area;
    }
    QString captionOf(QObject* w) const { return w ? qobject_cast<QWidget*>(w)->windowTitle() : QString(); }

    QMdiArea area;
    ModuleOpening op;
};

TEST_F(ModuleOpeningTest, NumbersPerModuleNeverReusedWithExactCaptions) {
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmTDDec"), QStringLiteral("TDD")));
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmCOE")));
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmSMAC")));
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmSchoolBus")));
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmPedVault2")));

    QObject* w1 = OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    EXPECT_EQ(captionOf(w1), "TDD (1) - Time Distance Deceleration*");  // replaces the load's caption
    EXPECT_EQ(captionOf(OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op)), "TDD (2) - Time Distance Deceleration*");
    // Swerve shares the deceleration counter; a window class or a tag opens the same.
    EXPECT_EQ(captionOf(OpenModuleWindow(QStringLiteral("mnuMOYCSR"), op)), "TDD (3) - Time Distance Deceleration*");
    EXPECT_EQ(captionOf(OpenModuleWindow(QStringLiteral("TDD"), op)), "TDD (4) - Time Distance Deceleration*");
    EXPECT_EQ(captionOf(OpenModuleWindow(QStringLiteral("mnuMOEnergyCon"), op)), "CoE (1) - Conservation of Energy");
    EXPECT_EQ(captionOf(OpenModuleWindow(QStringLiteral("mnuSMAC"), op)), "Si5 (1) - smacMO");
    EXPECT_EQ(captionOf(OpenModuleWindow(QStringLiteral("mnuSBus"), op)), "School Bus Stop (1)");
    EXPECT_EQ(captionOf(OpenModuleWindow(QStringLiteral("mnuMOFVPed"), op)), "P2D  (1) - Pedestrian-Cyclist Vault II");

    // Closing every window does not give numbers back.
    area.closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_EQ(captionOf(OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op)), "TDD (5) - Time Distance Deceleration*");
    EXPECT_EQ(op.ModuleWindowCount[QStringLiteral("mnuMOTimeDec")], 5);
    EXPECT_EQ(op.ModuleWindowList[QStringLiteral("mnuMOTimeDec")].size(), 5u);
}

TEST_F(ModuleOpeningTest, UnregisteredModuleOpensNothingAndFailedFactorySpendsItsNumber) {
    EXPECT_EQ(OpenModuleWindow(QStringLiteral("mnuMOTimeAcc"), op), nullptr);
    EXPECT_EQ(op.ModuleWindowCount[QStringLiteral("mnuMOTimeAcc")], 0);
    EXPECT_TRUE(area.subWindowList().isEmpty());

    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmTDAcc"), QString(), nullptr, /*fail=*/true));
    EXPECT_EQ(OpenModuleWindow(QStringLiteral("mnuMOTimeAcc"), op), nullptr);
    EXPECT_EQ(op.ModuleWindowCount[QStringLiteral("mnuMOTimeAcc")], 1);
}

// Opening a window leaves the windows open as the user put them (normal, maximised,
// hidden) and puts the new one in front.
TEST_F(ModuleOpeningTest, OthersStayAsTheUserLeftThemNewWindowActive) {
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmTDDec")));
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmConvert")));
    QObject* shared = ShowSharedWindow(QStringLiteral("mnuMOConvSV"), op);
    ASSERT_NE(shared, nullptr);
    // A loaded but hidden window (the Configuration window, say) stays hidden.
    QMdiSubWindow* hidden = area.addSubWindow(new QWidget);
    hidden->hide();

    auto subOf = [](QObject* w) { return qobject_cast<QMdiSubWindow*>(qobject_cast<QWidget*>(w)->parentWidget()); };
    QObject* first = OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    subOf(first)->move(30, 20);
    const QRect firstPlace = subOf(first)->geometry();
    QObject* second = OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    EXPECT_FALSE(subOf(shared)->isMinimized());
    EXPECT_FALSE(subOf(first)->isMinimized());
    EXPECT_EQ(subOf(first)->geometry(), firstPlace);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(subOf(second)->isMinimized());
    EXPECT_EQ(area.activeSubWindow(), subOf(second));

    // Where the user works maximised, the next window opens maximised in front, and the
    // one before comes back maximised when the user turns to it again.
    subOf(second)->showMaximized();
    QObject* third = OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    EXPECT_EQ(area.activeSubWindow(), subOf(third));
    EXPECT_TRUE(subOf(third)->isMaximized());
    EXPECT_FALSE(subOf(second)->isMinimized());
    area.setActiveSubWindow(subOf(second));
    EXPECT_TRUE(subOf(second)->isMaximized());
    EXPECT_FALSE(subOf(first)->isMinimized());
    EXPECT_FALSE(sessionFlags().SuppressEvents);
}

// Each window opens where it fits whole, at the top left of the room the windows on
// show leave: the area's own placing keeps clear of where the minimised windows stood,
// and window after window it put the next one further right, past the area's edge.
TEST_F(ModuleOpeningTest, EachWindowOpensWhereItFitsWhole) {
    const auto windowOf = [&](QSize size, QPoint at, bool minimised) {
        auto* w = new QWidget;
        w->resize(size);
        QMdiSubWindow* sub = area.addSubWindow(w);
        sub->resize(size);
        sub->show();
        sub->move(at);
        if (minimised) sub->showMinimized();
        return w;
    };
    // Where the area put it (at its right, half out) with the other windows minimised.
    windowOf({400, 500}, {0, 0}, true);
    windowOf({400, 500}, {400, 0}, true);
    QWidget* next = windowOf({400, 500}, {700, 0}, false);
    QMdiSubWindow* sub = PlaceInArea(next, &area);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    // Beside a window on show where it fits, below it where it does not.
    QWidget* beside = windowOf({450, 300}, {800, 0}, false);
    EXPECT_EQ(PlaceInArea(beside, &area)->pos(), QPoint(400, 0));
    QWidget* below = windowOf({800, 150}, {800, 0}, false);
    EXPECT_EQ(PlaceInArea(below, &area)->pos(), QPoint(0, 500));
    // Larger than the area: its top left at the area's.
    QWidget* large = windowOf({1200, 900}, {300, 300}, false);
    EXPECT_EQ(PlaceInArea(large, &area)->pos(), QPoint(0, 0));
    // Placed once: brought forward again, a window stays where the user moved it.
    sub->move(20, 30);
    PlaceInArea(next, &area);
    EXPECT_EQ(sub->pos(), QPoint(20, 30));
}

TEST_F(ModuleOpeningTest, SharedWindowShowsOneWindowWithoutCounting) {
    int made = 0;
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmConvert"), QString(), &made));
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmTDDec")));
    QObject* module = OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    QObject* a = RunCatalogItem(QStringLiteral("mnuMOConvSV"), op);
    QObject* b = RunCatalogItem(QStringLiteral("mnuConvert"), op);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(captionOf(a), "set by the load");
    auto* moduleSub = qobject_cast<QMdiSubWindow*>(qobject_cast<QWidget*>(module)->parentWidget());
    EXPECT_FALSE(moduleSub->isMinimized());
    EXPECT_EQ(op.ModuleWindowCount.count(QStringLiteral("mnuMOConvSV")), 0u);
    // Minimised by the user, and behind a later numbered opening, it comes back to the
    // front.
    auto* sharedSub = qobject_cast<QMdiSubWindow*>(qobject_cast<QWidget*>(a)->parentWidget());
    sharedSub->showMinimized();
    OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    EXPECT_TRUE(sharedSub->isMinimized());
    RunCatalogItem(QStringLiteral("mnuConvert"), op);
    EXPECT_FALSE(sharedSub->isMinimized());
    EXPECT_EQ(area.activeSubWindow(), sharedSub);
}

TEST_F(ModuleOpeningTest, MenuItemsDisabledUntilRegisteredAndWindowListAfterFirstOpening) {
    QMenuBar bar;
    QMenu* menu = BuildModuleMenus(&bar, op);
    ASSERT_NE(menu, nullptr);
    QAction* dec = FindMenuAction(menu, QStringLiteral("mnuMOTimeDec"));
    QAction* swerve = FindMenuAction(menu, QStringLiteral("mnuMOYCSR"));
    QAction* current = FindMenuAction(menu, QStringLiteral("mnuCurrent"));
    QAction* smac = FindMenuAction(menu, QStringLiteral("mnuSMAC"));
    ASSERT_TRUE(dec && swerve && current && smac);
    EXPECT_FALSE(dec->isEnabled());
    EXPECT_FALSE(swerve->isEnabled());
    EXPECT_FALSE(current->isVisible());
    EXPECT_FALSE(smac->isVisible());

    dec->trigger();  // a disabled item does nothing
    EXPECT_TRUE(area.subWindowList().isEmpty());

    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmTDDec")));
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmTOFF")));
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmWAB")));
    RefreshModuleMenus(menu);
    EXPECT_TRUE(dec->isEnabled());
    EXPECT_TRUE(swerve->isEnabled());
    EXPECT_FALSE(FindMenuAction(menu, QStringLiteral("mnuMOTimeAcc"))->isEnabled());

    FindMenuAction(menu, QStringLiteral("mnuMOMiscTO"))->trigger();
    EXPECT_FALSE(current->isVisible());  // a shared window does not show the list
    swerve->trigger();
    EXPECT_TRUE(current->isVisible());
    EXPECT_TRUE(FindMenuAction(menu, QStringLiteral("mnuCbar"))->isVisible());
    ASSERT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(area.activeSubWindow()->widget()->windowTitle(), "TDD (1) - Time Distance Deceleration*");

    SetSmacCaption(menu, QStringLiteral("smacMO"));
    EXPECT_FALSE(smac->isVisible());
    ShowSmacItem(menu);
    EXPECT_TRUE(smac->isVisible());
    EXPECT_EQ(smac->text(), "S M A C - [smacMO]*");
    EXPECT_EQ(FindMenuAction(menu, QStringLiteral("mnuMOHTwb"))->text(), "Weight && Balance");
}

TEST_F(ModuleOpeningTest, WindowListStaysButIsGreyedOnceEveryWindowIsClosed) {
    QMenuBar bar;
    QMenu* menu = BuildModuleMenus(&bar, op);
    ASSERT_TRUE(RegisterFakeModule(QStringLiteral("frmTDDec")));
    RefreshModuleMenus(menu);
    OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    QAction* current = FindMenuAction(menu, QStringLiteral("mnuCurrent"));
    ASSERT_NE(current, nullptr);
    emit menu->aboutToShow();
    EXPECT_TRUE(current->isVisible());
    EXPECT_TRUE(current->isEnabled());

    area.closeAllSubWindows();
    QCoreApplication::processEvents();
    emit menu->aboutToShow();
    EXPECT_TRUE(current->isVisible());   // it stays once shown
    EXPECT_FALSE(current->isEnabled());  // with nothing to list, it offers nothing

    OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    emit menu->aboutToShow();
    EXPECT_TRUE(current->isEnabled());
}

}  // namespace
}  // namespace molvane
