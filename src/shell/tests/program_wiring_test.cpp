// The program as a user starts it: every built module registered, one menu bar built
// from the catalogue, module windows opening numbered inside the main window's area.

#include "shell/program_wiring.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cerrno>

#include "core/case_file.h"
#include "core/file_chooser.h"
#include "core/file_io.h"
#include "core/mailbox.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/value_label.h"
#include "shell/config_window.h"
#include "shell/main_window.h"
#include "shell/module_catalog.h"
#include "shell/module_menu.h"
#include "shell/module_opening.h"
#include "shell/open_router.h"
#include "shell/settings_file.h"
#include "shell/toolbar.h"
#include "shipped_data.h"
#include "started_program.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "vehicles/lookup/lookup_window.h"

namespace molvane {
namespace {

class ProgramWiringTest : public test::MolvaneTest {
protected:
    void TearDown() override {
        delete frmCfgMO::instance();
        MolvaneTest::TearDown();
    }
};

// The program on a fixed 1280x1024 screen.
struct StartedProgram : test::StartedProgram {
    StartedProgram() : test::StartedProgram([](frmMain& w) { w.screenSize = [] { return QSize(1280, 1024); }; }) {}
};

// The main window wired to the program, loaded and shown without the start-up's
// outside steps (no network, no configuration window in tests).
struct LoadedMainWindow {
    frmMain m;
    ProgramWiring wiring{m};
    LoadedMainWindow() {
        m.hooks.startVersionCheck = {};
        m.hooks.showConfiguration = {};
        m.MDIForm_Load();
        // The tick's second pass (the F-keys window, the settings read again) would
        // run in the middle of a test whose events take over a second on a busy
        // machine and change what it checks; none of these tests is about the tick.
        m.Timer1->stop();
        m.show();
        QApplication::processEvents();
    }
};

TEST_F(ProgramWiringTest, FirstStartConfiguresWritesTheFileAndTheNextStartReadsItBack) {
    QByteArray written;
    Settings accepted;
    {
        StartedProgram p;
        QMenuBar* bar = p.window.menuBar();
        // The first pass names the SMAC item, shows it and enables what it enables.
        QAction* smac = FindMenuAction(bar, QStringLiteral("mnuSMAC"));
        ASSERT_NE(smac, nullptr);
        EXPECT_EQ(smac->text(), QStringLiteral("S M A C - [smacMO]*"));
        EXPECT_TRUE(smac->isVisible());
        EXPECT_TRUE(FindMenuAction(bar, QStringLiteral("mnuMCBar"))->isVisible());
        for (const char* name : {"mnuLoadSingle", "mnuLoadMultiple", "IRPDF"})
            EXPECT_TRUE(FindMenuAction(bar, QString::fromLatin1(name))->isEnabled()) << name;
        EXPECT_EQ(frmCfgMO::instance(), nullptr);  // nothing modal or slow before it shows

        p.secondPass();
        frmCfgMO* cfg = frmCfgMO::instance();
        ASSERT_NE(cfg, nullptr);  // a new user confirms the settings first
        EXPECT_TRUE(cfg->isVisible());
        EXPECT_FALSE(cfg->isWindow());  // inside the main window's area
        cfg->Opt(4)->click();           // a choice of the user's own: primary K/H
        cfg->AcceptButton()->click();
        EXPECT_TRUE(cfg->lastWriteOk());
        written = readFile(QStringLiteral("MOLVANE.CFG"));
        ASSERT_FALSE(written.isEmpty());
        accepted = context().settings;
        EXPECT_EQ(accepted.CfgOpt[4], 1);
    }
    delete frmCfgMO::instance();

    ScopedProgramContext next;  // the next run of the program
    next->ProgramFolder = folder();
    next->InstallFolder = folder();
    next->prompter = prompter;
    next->fileChooser = chooser;
    next->launcher = launcher;
    next->clock = clock;
    StartedProgram again;
    again.secondPass();
    EXPECT_EQ(frmCfgMO::instance(), nullptr);  // the settings were read: nothing to confirm
    for (int i = 0; i < opt::Count; ++i) EXPECT_EQ(next->settings.CfgOpt[i], accepted.CfgOpt[i]) << i;
    EXPECT_EQ(next->settings.Gravity, accepted.Gravity);
    ASSERT_TRUE(WriteSettingsFile(*next));
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")).toStdString(), written.toStdString());
}

// The toolbar says which graphics settings and AutoLoad are in force once the
// Configuration window has taken its defaults: after a settings file that could not be
// read (the start-up's defaults path), and after Setup > Reset Defaults over a line width
// and an AutoLoad the user had changed on the toolbar.
TEST_F(ProgramWiringTest, TheToolbarShowsTheDefaultsTheConfigurationWindowTook) {
    writeFile(QStringLiteral("MOLVANE.CFG"), "Molvane\r\nwrite.exe\r\n");  // ends after line 2
    prompter->answers = {answer::Ok};                                      // where the old file went
    StartedProgram p;
    p.secondPass();
    ASSERT_NE(frmCfgMO::instance(), nullptr);
    p.window.Timer1_Timer();  // the next tick
    EXPECT_EQ(context().settings.CfgOpt[opt::LineWidth], 3);
    const QList<QByteArray> lines = readFile(QStringLiteral("MOLVANE.CFG")).split('\n');
    ASSERT_GE(lines.size(), 17);
    EXPECT_EQ(lines[16].trimmed(), "3");  // line 17: the line width
    EXPECT_EQ(p.window.Toolbar->caption(tb::Graphics).toStdString(), "eGraphics [W/3] ");
    EXPECT_EQ(p.window.Toolbar->caption(tb::AutoLoad).toStdString(), "AutoLoad [On] ");
    frmCfgMO::instance()->AcceptButton()->click();

    p.window.Toolbar_ButtonMenuClick(QStringLiteral("gLine5"));
    p.window.Toolbar_ButtonClick(tb::AutoLoad);
    ASSERT_EQ(p.window.Toolbar->caption(tb::Graphics).toStdString(), "eGraphics [W/5] ");
    ASSERT_EQ(p.window.Toolbar->caption(tb::AutoLoad).toStdString(), "AutoLoad [Off] ");
    QAction* reset = nullptr;
    for (QAction* a : p.window.menuBar()->findChildren<QAction*>())
        if (a->text() == QLatin1String("Reset Defaults")) reset = a;
    ASSERT_NE(reset, nullptr);
    reset->trigger();
    p.window.Timer1_Timer();
    EXPECT_EQ(context().settings.CfgOpt[opt::LineWidth], 3);
    EXPECT_TRUE(context().AutoLoadOn);
    EXPECT_EQ(p.window.Toolbar->caption(tb::Graphics).toStdString(), "eGraphics [W/3] ");
    EXPECT_EQ(p.window.Toolbar->caption(tb::AutoLoad).toStdString(), "AutoLoad [On] ");
}

// In a program folder that cannot be written, a settings file that cannot be read can be
// neither kept aside nor replaced: the user learns that besides the folder, and the file
// stays as it is.
TEST_F(ProgramWiringTest, AnUnreadableSettingsFileInAReadOnlyFolderIsSaid) {
    const QByteArray unreadable = "molvane\r\nwhatever\r\n";  // not the program's signature
    writeFile(QStringLiteral("MOLVANE.CFG"), unreadable);
    const SaveFaultInjection noNewFile(SaveStep::Create, EROFS);
    const SaveFaultInjection noRename(SaveStep::Rename, EROFS);
    prompter->answers.assign(8, answer::Ok);
    StartedProgram p;
    p.secondPass();
    QStringList told;
    for (const MessageRequest& m : prompter->shown) told << m.text;
    const QString cfg = QDir::toNativeSeparators(path(QStringLiteral("MOLVANE.CFG")));
    EXPECT_EQ(told.filter(QStringLiteral("cannot write in its program folder")).size(), 1)
        << told.join(" | ").toStdString();
    const QStringList settings = told.filter(QStringLiteral("The settings file could not be read"));
    ASSERT_EQ(settings.size(), 1) << told.join(" | ").toStdString();  // said once, not on each pass
    EXPECT_TRUE(settings[0].contains(cfg)) << settings[0].toStdString();
    EXPECT_TRUE(settings[0].contains(SystemErrorText(EROFS))) << settings[0].toStdString();
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), unreadable);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("MOLVANE.CFG.bad"))));
}

// The window class of an MDI child, without its namespace ("frmTDDec").
QString ClassOf(const QMdiSubWindow* s) {
    const QString name = QString::fromLatin1(s->widget()->metaObject()->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

TEST_F(ProgramWiringTest, MenusListEveryRegisteredModuleEnabledAndItOpensThatWindow) {
    test::UseShippedData();
    StartedProgram p;
    p.secondPass();
    int listed = 0;
    for (const CatalogItem& item : ModuleMenuItems()) {
        if (item.kind == ItemKind::Submenu || !RegisteredModuleFor(item)) continue;
        SCOPED_TRACE(item.menuName.toStdString());
        QAction* a = FindMenuAction(p.window.menuBar(), item.menuName);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        const QString formName = RegisteredModuleFor(item)->formName;
        a->trigger();
        QApplication::processEvents();
        QMdiSubWindow* opened = nullptr;
        for (QMdiSubWindow* s : p.window.mdiArea()->subWindowList())
            if (ClassOf(s) == formName) opened = s;
        ASSERT_NE(opened, nullptr) << formName.toStdString();
        EXPECT_TRUE(opened->widget()->isVisible());
        opened->close();
        QApplication::processEvents();
        ++listed;
    }
    // Every registered module with a case file is reachable from the module menu.
    for (const ModuleInfo& m : context().modules->modules()) {
        if (m.extensions.isEmpty()) continue;
        const CatalogItem* item = FindNumberedItem(m.formName);
        ASSERT_NE(item, nullptr) << m.tag.toStdString();
        EXPECT_NE(FindMenuAction(p.window.menuBar(), item->menuName), nullptr) << m.tag.toStdString();
    }
    EXPECT_GE(listed, 3);
}

// A module the catalogue has never heard of, described once in its own moduleInfo():
// a distance typed into one input and kept in its ".nwc" case file.
class NewCalculationWindow : public Form {
public:
    Quantity distance;
    NewCalculationWindow() {
        ApplyModuleInfo(*this, moduleInfo());
        GridBuilder g(Frame.add(1, new QGroupBox(QStringLiteral("New Calculation"), this)));
        bindings().addInput(g, {1, InputUnit::Length, &distance}, QStringLiteral("Distance"));
    }
    static ModuleInfo moduleInfo() {
        ModuleInfo m;
        m.tag = QStringLiteral("NWC");
        m.extensions = {QStringLiteral("nwc")};
        m.title = QStringLiteral("New Calculation");
        m.formName = QStringLiteral("frmNewCalc");
        m.dialogTitle = QStringLiteral("New Calculation File");
        m.dialogFilter = QStringLiteral("New Calculation (*.nwc) files|*.nwc");
        m.menu = {QStringLiteral("mnuNewCalc"), QStringLiteral("New Calculation"), QStringLiteral("mnuMOTime"),
                  QStringLiteral("NWC (%1) - New Calculation")};
        m.openFilters = {QStringLiteral("New Calculation (*.nwc) files")};
        return m;
    }

protected:
    void readCase(CaseReader& r) override {
        double marker = 0;
        r.read(marker);
        r.readBlankable(distance);
    }
    void writeCase(CaseWriter& w) override { w.numberLine(DefaultFormatMarker).number(distance); }
};

// Registered with its description alone, the module appears last in its menu, opens
// numbered windows with its own caption, and the router opens its case files: nothing
// else in the program names it.
TEST_F(ProgramWiringTest, AModuleDescribedOnlyInItsModuleInfoHasItsItemAndItsFiles) {
    ASSERT_TRUE(RegisterModule<NewCalculationWindow>(*context().modules));
    StartedProgram p;
    p.secondPass();
    delete frmCfgMO::instance();
    QAction* td = FindMenuAction(p.window.menuBar(), QStringLiteral("mnuMOTime"));
    ASSERT_TRUE(td && td->menu());
    const QList<QAction*> items = td->menu()->actions();
    ASSERT_FALSE(items.isEmpty());
    QAction* item = items.back();
    EXPECT_EQ(item->objectName(), "mnuNewCalc");
    EXPECT_EQ(item->text(), "New Calculation");
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    auto* first = qobject_cast<Form*>(p.window.mdiArea()->subWindowList().back()->widget());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->caption(), "NWC (1) - New Calculation");

    first->enterInput(1, QStringLiteral("37"));
    const QString file = path(QStringLiteral("Case.nwc"));
    ASSERT_TRUE(first->saveCase(file));
    ASSERT_TRUE(RouteCaseFile(file, p.wiring->opening));
    auto* routed = qobject_cast<Form*>(p.window.mdiArea()->subWindowList().back()->widget());
    ASSERT_NE(routed, nullptr);
    EXPECT_EQ(routed->caption(), QStringLiteral("NWC (2) - New Calculation   ") + file);
    EXPECT_EQ(routed->Label(1)->caption(), "37");

    const QStringList filter = CaseFileFilter(QStringLiteral("Molvane")).split(QLatin1Char('|'));
    EXPECT_TRUE(filter[1].split(QLatin1Char(';')).contains(QStringLiteral("*.nwc")));
    EXPECT_EQ(filter.mid(filter.size() - 2), (QStringList{"New Calculation (*.nwc) files", "*.nwc"}));
}

// Each registered case-file extension: a case saved by its module's window comes back
// through the router in a new numbered window showing the saved values. The extensions
// are walked in slices (every fourth one), so the test's shards share the long walk.
constexpr int kRouterSlices = 4;

class RouterSliceTest : public ProgramWiringTest, public ::testing::WithParamInterface<int> {};

TEST_P(RouterSliceTest, RouterOpensEveryRegisteredExtensionWithItsValues) {
    test::UseShippedData();
    StartedProgram p;
    p.secondPass();
    delete frmCfgMO::instance();  // the first start's Configuration window is not needed
    QStringList routed;
    int position = -1;
    for (const ModuleInfo& m : context().modules->modules()) {
        for (const QString& ext : m.extensions) {
            if (++position % kRouterSlices != GetParam()) continue;
            SCOPED_TRACE(m.tag.toStdString() + " ." + ext.toStdString());
            const QString file = path(QStringLiteral("Case %1.%2").arg(m.tag, ext));
            std::map<int, QString> shown;
            int first = -1;
            {
                auto* source = qobject_cast<Form*>(OpenModuleWindow(m.formName, p.wiring->opening, false));
                ASSERT_NE(source, nullptr);
                const std::vector<int> inputs = source->Label.indices();
                ASSERT_FALSE(inputs.empty());
                // The first input on show (an input of a hidden panel may come first).
                // The recorded-speed window's phase range is no part of its case file.
                // The motion analysis shows an empty common input (17 to 20) again as
                // the number its file holds for it (0; the phase count 1).
                // The digital momentum diagram's angle and speed boxes show, in coordinate
                // mode, what its positions give, so a typed position changes them.
                // The kinetic energy window's phase field chooses the phase shown (1 to 15);
                // its file keeps the phases, not the field.
                // The conservation window shows its angles in its own frame, the first
                // approach angle as the reference direction, whatever was typed.
                // The vertical alignment holds its right rail to 6 in.
                const auto kept = [&m](int i) {
                    const bool derived = i == 3 || i == 6 || i == 13 || i == 16 || i == 19 || i == 20;
                    return (m.tag != u"EDM" || i > 1) && (m.tag != u"MAN" || i < 17 || i > 20) &&
                           (m.tag != u"DLM" || !derived) && (m.tag != u"KER" || i != 0) && (m.tag != u"COE" || i > 4) &&
                           (m.tag != u"AVA" || i != 1);
                };
                for (int i : inputs)
                    if (first < 0 && kept(i) && source->Label(i)->isVisibleTo(source)) first = i;
                source->Label_Click(first);
                source->TextS->setText(QStringLiteral("37"));
                source->TextS_Change();
                // The inputs on show (hidden cells may carry design captions no file holds).
                for (int i : inputs)
                    if (kept(i) && source->Label(i)->isVisibleTo(source)) shown[i] = source->Label(i)->caption();
                ASSERT_TRUE(source->saveCase(file));
                source->close();
            }
            const int before = int(p.window.mdiArea()->subWindowList().size());
            ASSERT_TRUE(RouteCaseFile(file, p.wiring->opening));
            ASSERT_EQ(int(p.window.mdiArea()->subWindowList().size()), before + 1);
            auto* opened = qobject_cast<Form*>(p.window.mdiArea()->subWindowList().back()->widget());
            ASSERT_NE(opened, nullptr);
            // The numbered caption's head as the menu catalogue gives it ("TDD (").
            const CatalogItem* item = FindNumberedItem(m.formName);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(opened->caption().startsWith(item->captionHead)) << opened->caption().toStdString();
            EXPECT_TRUE(opened->caption().endsWith(QStringLiteral("   ") + file)) << opened->caption().toStdString();
            EXPECT_EQ(shown.at(first), QStringLiteral("37"));
            // The same text, or the same number where a window shows its inputs at the
            // configured decimals ("37.0000").
            for (const auto& [i, caption] : shown) {
                const QString again = opened->Label(i)->caption();
                bool a = false, b = false;
                if (again != caption && Val(again, &a) == Val(caption, &b) && a && b) continue;
                // The conservation window's file keeps an empty speed or weight as an
                // unknown, and it comes back as "X".
                if (m.tag == u"COE" && caption.isEmpty() && again == u"X") continue;
                EXPECT_EQ(again, caption) << i;
            }
            EXPECT_TRUE(opened->openingCase().isEmpty()) << "the routed case is read once";
            routed << ext;
            // Closed again: windows left open would make each opening slower than the
            // last.
            p.window.mdiArea()->subWindowList().back()->close();
        }
    }
    EXPECT_FALSE(routed.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryFourth, RouterSliceTest, ::testing::Range(0, kRouterSlices));

// The slices together walk every extension, the time-distance ones among them.
TEST_F(ProgramWiringTest, RouterSlicesCoverTheTimeDistanceExtensions) {
    RegisterAllModules(*context().modules);
    QStringList all;
    for (const ModuleInfo& m : context().modules->modules()) all << m.extensions;
    for (const char* ext : {"tdd", "tda", "adf"}) EXPECT_TRUE(all.contains(QString::fromLatin1(ext))) << ext;
}

// The toolbar's vehicle items follow every look-up of the vehicle-programs folder.
TEST_F(ProgramWiringTest, VehicleDropDownFollowsTheOutsideProgramLookUp) {
    StartedProgram p;
    auto item = [&](const char* key) { return p.window.Toolbar->menuItem(QString::fromLatin1(key)); };
    p.secondPass();
    QDir(folder()).mkpath(QStringLiteral("veh/StifCalc"));
    context().VehicleProgramsFolder = path(QStringLiteral("veh"));
    context().postMainCommand(mailbox::SetupOutsidePrograms);
    p.window.Timer1_Timer();
    for (const char* key : {"4N6AS", "ASEFiles", "4N6SC"}) EXPECT_FALSE(item(key)->isVisible()) << key;

    writeFile(QStringLiteral("veh/AUTOSTAT.EXE"), "program");
    writeFile(QStringLiteral("veh/StifCalc/stifcalc.exe"), "program");
    context().postMainCommand(mailbox::SetupOutsidePrograms);
    p.window.Timer1_Timer();
    for (const char* key : {"4N6AS", "ASEFiles", "4N6SC"}) EXPECT_TRUE(item(key)->isVisible()) << key;
    EXPECT_TRUE(item("4N6AS")->text().endsWith(QStringLiteral("(ZezoVadur Vehicle Data)")));

    context().VehicleProgramsFolder = folder();  // a folder without them hides them again
    context().postMainCommand(mailbox::SetupOutsidePrograms);
    p.window.Timer1_Timer();
    for (const char* key : {"4N6AS", "ASEFiles", "4N6SC"}) EXPECT_FALSE(item(key)->isVisible()) << key;
}

TEST_F(ProgramWiringTest, BuiltModulesAreRegisteredAndOpenInsideTheMainWindow) {
    LoadedMainWindow loaded;
    frmMain& m = loaded.m;
    ProgramWiring& wiring = loaded.wiring;

    for (const char* tag : {"TDD", "TDA", "ADF", "DAZ", "AS", "FKeys"})
        EXPECT_NE(context().modules->byTag(QString::fromLatin1(tag)), nullptr) << tag;

    QStringList titles;
    for (QAction* a : m.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles.count(QStringLiteral("Setup")), 1) << titles.join(u',').toStdString();
    EXPECT_EQ(titles.value(0), QStringLiteral("Molvane"));

    QObject* window = OpenModuleWindow(QStringLiteral("TDD"), wiring.opening, false);
    ASSERT_NE(window, nullptr);
    auto* widget = qobject_cast<QWidget*>(window);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isWindow());  // placed in the area before it first showed
    ASSERT_EQ(m.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(m.mdiArea()->subWindowList().front()->windowTitle(),
              QStringLiteral("TDD (1) - Time Distance Deceleration*"));

    OpenModuleWindow(QStringLiteral("TDD"), wiring.opening, false);
    EXPECT_EQ(m.mdiArea()->subWindowList().back()->windowTitle(),
              QStringLiteral("TDD (2) - Time Distance Deceleration*"));
    EXPECT_FALSE(m.mdiArea()->subWindowList().front()->isMinimized());
    for (QMdiSubWindow* s : m.mdiArea()->subWindowList()) s->close();
}

// The bar's Help (F1) and Manual/Tutorial (F5) open the help of the module window
// last activated, also once it is closed and no other window took over.
TEST_F(ProgramWiringTest, BarHelpOpensTheHelpOfTheWindowLastActivated) {
    QDir(folder()).mkpath(QStringLiteral("Manual-PDF"));
    for (const char* doc : {"motdd.pdf", "motda.pdf"}) writeFile(QStringLiteral("Manual-PDF/") + doc, "%PDF");
    context().PdfReaderPath = QStringLiteral("/usr/bin/reader");
    LoadedMainWindow loaded;
    frmMain& m = loaded.m;
    ProgramWiring& wiring = loaded.wiring;
    QAction* f1 = FindMenuAction(m.menuBar(), QStringLiteral("F1Help"));
    QAction* manual = FindMenuAction(m.menuBar(), QStringLiteral("IRManual"));
    ASSERT_TRUE(f1 && manual);
    auto expectHelp = [&](const char* pdf, const char* anchor, const char* step) {
        launcher->started.clear();
        launcher->urls.clear();
        f1->trigger();
        manual->trigger();
        ASSERT_EQ(launcher->started.size(), 1u) << step;
        EXPECT_EQ(QFileInfo(launcher->started[0].arguments.value(0)).fileName(), pdf) << step;
        ASSERT_EQ(launcher->urls.size(), 1u) << step;
        EXPECT_EQ(launcher->urls[0], context().MakerSiteUrl + "Inside_Molvane.htm" + anchor) << step;
    };
    OpenModuleWindow(QStringLiteral("TDD"), wiring.opening, false);
    QMdiSubWindow* deceleration = m.mdiArea()->activeSubWindow();
    ASSERT_NE(deceleration, nullptr);
    expectHelp("motdd.pdf", "#Module3", "deceleration opened");
    OpenModuleWindow(QStringLiteral("TDA"), wiring.opening, false);
    QMdiSubWindow* acceleration = m.mdiArea()->activeSubWindow();
    ASSERT_NE(acceleration, deceleration);
    expectHelp("motda.pdf", "#Module2", "acceleration opened after it");
    m.mdiArea()->setActiveSubWindow(deceleration);
    expectHelp("motdd.pdf", "#Module3", "deceleration in front again");
    acceleration->close();
    deceleration->close();
    QApplication::processEvents();
    ASSERT_TRUE(m.mdiArea()->subWindowList().isEmpty());
    expectHelp("motdd.pdf", "#Module3", "every window closed");
}

// Opening a window from the menu leaves the other windows where the user put them,
// one the user maximised to work in among them: the new window opens maximised over it.
TEST_F(ProgramWiringTest, OpeningAWindowLeavesTheOthersAsTheyWere) {
    LoadedMainWindow loaded;
    frmMain& m = loaded.m;
    ProgramWiring& wiring = loaded.wiring;
    const auto subOf = [](QObject* w) {
        return qobject_cast<QMdiSubWindow*>(qobject_cast<QWidget*>(w)->parentWidget());
    };
    QMdiSubWindow* normal = subOf(OpenModuleWindow(QStringLiteral("TDA"), wiring.opening, false));
    QMdiSubWindow* maximised = subOf(OpenModuleWindow(QStringLiteral("TDD"), wiring.opening, false));
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(maximised, nullptr);
    maximised->showMaximized();
    QApplication::processEvents();

    QMdiSubWindow* opened = subOf(OpenModuleWindow(QStringLiteral("TDD"), wiring.opening, false));
    ASSERT_NE(opened, nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(maximised->isMinimized());
    EXPECT_FALSE(normal->isMinimized());
    // The area stays maximised as the user left it: the new window shows so, and the
    // window the user worked in comes back maximised when chosen again.
    EXPECT_TRUE(opened->isMaximized());
    m.mdiArea()->setActiveSubWindow(maximised);
    QApplication::processEvents();
    EXPECT_TRUE(maximised->isMaximized());
    for (QMdiSubWindow* s : m.mdiArea()->subWindowList()) s->close();
}

// Settings of this build as the Configuration window's defaults leave them (AutoLoad
// on), in MOLVANE.CFG, so that a start reads them and asks nothing.
void WriteDefaultSettings(ProgramContext& c) {
    SettingsFileData d = TakeSettingsData(c);
    ApplySettingsDefaults(d);
    ApplySettingsData(d, c);
    c.settings.DecimalPlaces = c.settings.CfgOpt[0];
    ASSERT_TRUE(WriteSettingsFile(c).ok);
}

// The first input a case of the window keeps (the kinetic energy window's first field
// picks the phase on show).
int FirstCaseInput(Form& w) {
    for (int i : w.Label.indices())
        if (w.Label(i)->isVisibleTo(&w) && (w.CaseExt != u"ker" || i != 0)) return i;
    return -1;
}

// Opens a window of the module `tag` from its menu item and types `value` into its
// first case input; returns the window.
Form* OpenAndType(ModuleOpening& op, const char* tag, const char* value) {
    auto* w = qobject_cast<Form*>(OpenModuleWindow(QString::fromLatin1(tag), op, false));
    if (w) test::TypeOver(*w, FirstCaseInput(*w), QString::fromLatin1(value));
    return w;
}

// The program started on a case file, as a terminal or a file manager's "Open with"
// starts it: the case opens with AutoLoad held off for that opening alone, and the
// rest of the session has AutoLoad as the settings have it: the next window shows its
// last case, and closing it keeps that case.
TEST_F(ProgramWiringTest, ACaseOnTheCommandLineLeavesAutoLoadAsTheSettingsHaveIt) {
    WriteDefaultSettings(context());
    StartedProgram p;
    ASSERT_TRUE(context().AutoLoadOn);
    ModuleOpening& op = p.wiring->opening;
    {
        Form* crush = OpenAndType(op, "MCC", "37");  // its close keeps LastFile.mcc
        ASSERT_NE(crush, nullptr);
        crush->close();
        Form* energy = OpenAndType(op, "KER", "41");
        ASSERT_NE(energy, nullptr);
        ASSERT_TRUE(energy->saveCase(path(QStringLiteral("good.ker"))));
        test::TypeOver(*energy, FirstCaseInput(*energy), QStringLiteral("43"));  // LastFile.ker differs
        energy->close();
    }
    const QByteArray lastCrush = " 2000 \r\n 37 ";  // the case typed, as its file begins
    ASSERT_TRUE(readFile(QStringLiteral("LastFile.mcc")).startsWith(lastCrush));

    context().CommandLineFile = path(QStringLiteral("good.ker"));
    p.secondPass();
    QMdiSubWindow* opened = p.window.mdiArea()->subWindowList().back();
    auto* energy = qobject_cast<Form*>(opened->widget());
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->Label(FirstCaseInput(*energy))->caption(), QStringLiteral("41"));  // the file, not its last case
    EXPECT_TRUE(energy->caption().endsWith(QStringLiteral("   ") + path(QStringLiteral("good.ker"))));
    EXPECT_TRUE(context().AutoLoadOn);
    p.window.Timer1_Timer();  // the tick that captions the AutoLoad button
    EXPECT_EQ(p.window.Toolbar->caption(tb::AutoLoad).toStdString(), "AutoLoad [On] ");

    auto* crush = qobject_cast<Form*>(OpenModuleWindow(QStringLiteral("MCC"), op, false));
    ASSERT_NE(crush, nullptr);
    EXPECT_EQ(crush->Label(FirstCaseInput(*crush))->caption(), QStringLiteral("37"));
    crush->close();
    EXPECT_TRUE(readFile(QStringLiteral("LastFile.mcc")).startsWith(lastCrush));  // not a blank case
}

// The factor window gives AutoLoad back on closing as it found it when it opened; one
// opened on a case through the menu Files finds the user's choice, not the Off that
// the open held while it loaded.
TEST_F(ProgramWiringTest, AFactorCaseOpenedThroughFilesLeavesAutoLoadOnWhenItCloses) {
    LoadedMainWindow loaded;
    ModuleOpening& op = loaded.wiring.opening;
    Form* factor = OpenAndType(op, "ADF", "30");
    ASSERT_NE(factor, nullptr);
    ASSERT_TRUE(factor->saveCase(path(QStringLiteral("stop.adf"))));
    factor->close();
    context().AutoLoadOn = true;
    chooser->answers = {path(QStringLiteral("stop.adf"))};
    mnuLoadSingle_Click(op);
    QMdiSubWindow* opened = loaded.m.mdiArea()->subWindowList().back();
    ASSERT_TRUE(opened->windowTitle().endsWith(path(QStringLiteral("stop.adf"))));
    EXPECT_TRUE(context().AutoLoadOn);
    opened->close();
    EXPECT_TRUE(context().AutoLoadOn);
}

// A file the window could not take is not named in its caption, whether it came on the
// command line or through the menu Files: a last case of random bytes (which the window
// keeps aside) and a file that is no case of the window. The window says why instead.
TEST_F(ProgramWiringTest, AFileTheWindowDidNotTakeIsNotNamedInItsCaption) {
    WriteDefaultSettings(context());
    QByteArray noise(300, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 151 + 7) % 256);
    writeFile(QStringLiteral("LastFile.ker"), noise);
    writeFile(QStringLiteral("other.ker"), "not a case\r\n");
    StartedProgram p;
    // The caption of the kinetic energy window that `open` opened.
    const auto captionAfter = [&](const std::function<void()>& open) {
        prompter->answers = {answer::Ok};  // the window's reason
        prompter->shown.clear();
        open();
        EXPECT_EQ(prompter->shown.size(), 1u);
        QMdiSubWindow* sub = p.window.mdiArea()->subWindowList().back();
        if (!sub->windowTitle().startsWith(QStringLiteral("KER ("))) return QStringLiteral("no window");
        const QString caption = sub->windowTitle();
        sub->close();
        return caption;
    };
    context().CommandLineFile = path(QStringLiteral("LastFile.ker"));
    EXPECT_EQ(captionAfter([&] { p.secondPass(); }), QStringLiteral("KER (1) - Kinetic Energy"));
    EXPECT_TRUE(prompter->shown.back().text.contains(QStringLiteral("It was kept as")));
    EXPECT_EQ(captionAfter([&] { RouteCaseFile(path(QStringLiteral("other.ker")), p.wiring->opening); }),
              QStringLiteral("KER (2) - Kinetic Energy"));
    EXPECT_TRUE(prompter->shown.back().text.contains(QStringLiteral("was not opened")));
    chooser->answers = {path(QStringLiteral("other.ker"))};
    EXPECT_EQ(captionAfter([&] { mnuLoadSingle_Click(p.wiring->opening); }),
              QStringLiteral("KER (3) - Kinetic Energy"));
}

// A hand-over or factor request must never reach a window the user has closed.
TEST_F(ProgramWiringTest, AClosedDefaultWindowIsNeverHandedACase) {
    frmMain m;
    ProgramWiring wiring(m);
    m.show();
    QObject* first = context().modules->openDefault(QStringLiteral("TDD"));
    ASSERT_NE(first, nullptr);
    QPointer<QObject> watch(first);
    ASSERT_EQ(m.mdiArea()->subWindowList().size(), 1);
    m.mdiArea()->subWindowList().front()->close();  // the window's close box
    for (int i = 0; i < 3 && !watch.isNull(); ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(watch.isNull());
    QObject* second = context().modules->openDefault(QStringLiteral("TDD"));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(qobject_cast<QWidget*>(second)->isVisible());
    qobject_cast<QWidget*>(second)->close();
}

// A hand-over into a window that is already open replaces what the user typed there,
// as its receive reads the case: the receiver says so on its message line, naming the
// sending window, and the next keystroke takes the note away.
TEST_F(ProgramWiringTest, AnOpenReceiverSaysWhoseCaseReplacedWhatWasTypedThere) {
    frmMain m;
    ProgramWiring wiring(m);
    m.show();
    prompter->answers.assign(20, answer::Ok);
    auto* receiver = qobject_cast<Form*>(context().modules->openDefault(QStringLiteral("TD3")));
    ASSERT_NE(receiver, nullptr);
    const int first = receiver->editLabelIndex();
    test::TypeIntoInput(*receiver, first, QStringLiteral("150"));
    auto* sender = qobject_cast<Form*>(context().modules->openDefault(QStringLiteral("CAF")));
    ASSERT_NE(sender, nullptr);
    test::TypeIntoInput(*sender, 1, "88");
    test::TypeIntoInput(*sender, 2, "44");
    test::TypeIntoInput(*sender, 6, "1.5");
    test::TypeIntoInput(*sender, 11, ".7");
    QAbstractButton* v1 = nullptr;
    for (QAbstractButton* b : sender->findChildren<QAbstractButton*>())
        if (b->text() == QLatin1String("V1 > TDME")) v1 = b;
    ASSERT_NE(v1, nullptr);
    v1->click();
    QApplication::processEvents();
    const QString line = receiver->bindings().noteLineText();
    EXPECT_TRUE(line.contains(QLatin1String("Handed over from Collision Avoidance - Follow"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QLatin1String("replaced the values typed here"))) << line.toStdString();
    // The note is of the hand-over, not of the case: a keystroke takes it away.
    test::TypeOver(*receiver, receiver->editLabelIndex(), QStringLiteral("1"));
    EXPECT_FALSE(receiver->bindings().noteLineText().contains(QLatin1String("Handed over")));
    receiver->close();
    sender->close();
}

// A vehicle asked for while the look-up is open already (from the toolbar): the
// look-up comes to the front with the way back to the asker, and "Return to CRUSH"
// brings the crush window back, leaving no empty look-up frame behind.
TEST_F(ProgramWiringTest, AVehicleRequestReachesTheOpenLookUpAndReturnBringsTheAskerBack) {
    test::UseShippedData();
    frmMain m;
    ProgramWiring wiring(m);
    m.show();
    prompter->answers.assign(20, answer::Ok);
    auto* lookup = qobject_cast<frmDAZ*>(context().modules->openDefault(QStringLiteral("DAZ")));
    ASSERT_NE(lookup, nullptr);
    const auto choose = [](QComboBox* c, const char* text) {
        c->setCurrentIndex(c->findText(QString::fromLatin1(text)));
        ASSERT_GE(c->currentIndex(), 0) << text;
    };
    choose(lookup->cmbMake, "GENERIC CARS");
    lookup->cmbMake_Click();
    choose(lookup->cmbYear, "2000");
    lookup->cmbYear_Click();
    choose(lookup->cmbModel, "Generic Midsize Sedan    4 Door   SEDAN");
    lookup->cmbModel_Click();
    auto* crush = qobject_cast<Form*>(context().modules->openDefault(QStringLiteral("CRS")));
    ASSERT_NE(crush, nullptr);
    crush->bringToFront();
    QApplication::processEvents();
    ASSERT_EQ(m.mdiArea()->activeSubWindow()->widget(), crush);
    QAbstractButton* ask = nullptr;
    for (QAbstractButton* b : crush->findChildren<QAbstractButton*>())
        if (b->text().startsWith(QLatin1String("Click to obtain ZezoVadur Lite vehicle data"))) ask = b;
    ASSERT_NE(ask, nullptr);
    ask->click();
    QApplication::processEvents();
    EXPECT_EQ(m.mdiArea()->activeSubWindow()->widget(), lookup);
    QPushButton* back = lookup->Command(6);
    EXPECT_TRUE(back->isVisibleTo(lookup));
    EXPECT_EQ(back->text(), QStringLiteral("Return to CRUSH with current data"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("DAZ2Crush.txt"))));
    back->click();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    for (QMdiSubWindow* sub : m.mdiArea()->subWindowList()) {
        EXPECT_NE(sub->widget(), nullptr);
        EXPECT_NE(sub->windowTitle(), QStringLiteral("DAZ"));
    }
    ASSERT_NE(m.mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(m.mdiArea()->activeSubWindow()->widget(), crush);
    crush->close();
}

}  // namespace
}  // namespace molvane
