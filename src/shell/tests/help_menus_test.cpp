/*
 * Drives the help menus, the function key window and the link board, and checks what they ask the
 * platform to open. Nothing really opens: the fixture's launcher records started programs and
 * addresses, its prompter records message boxes and hands out queued answers, and the tests read
 * these records after each trigger, click or key. The records add up until they are emptied, so a
 * test that counts per action has to clear them first. Documents are looked for in the fixture's
 * own folder, which is filled before each test, and web addresses are compared with the configured
 * site setting rather than with a fixed text.
 */
#include "shell/help_menus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QThread>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <set>

#include "core/helper_programs.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "platform/help.h"
#include "shell/fkeys_window.h"
#include "shell/link_board.h"
#include "shell/module_menu.h"
#include "shell/module_opening.h"
#include "shell/outside_programs.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// Gives each test a folder holding the documents and a configured PDF reader, so that a document
// item ends in a recorded program start. A test that wants the failing case has to undo this setup
// itself.
class HelpMenusTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        QDir(folder()).mkpath(QStringLiteral("Manual-PDF"));
        // Only the names matter here: the tests compare file names and never read the contents, so
        // a few bytes per file are enough. A document added to the expected tables below needs its
        // name here too, or its item finds no file.
        for (const char* doc : {"momnl.pdf", "mofda.pdf", "moame.pdf", "Inside_MolvaneMenu.pdf", "Inside_Molvane.pdf",
                                "MolvaneStartupGuide.pdf", "contract.pdf", "dvrot.pdf", "formulae.pdf", "HazMat.pdf"}) {
            writeFile(QStringLiteral("Manual-PDF/") + QLatin1String(doc), "%PDF");
        }
        helperPrograms().PdfReaderPath = QStringLiteral("/usr/bin/reader");
    }
    // Empties both records, since the callers go on to assert a size of exactly one, or that
    // nothing was opened at all.
    void clear() {
        launcher->started.clear();
        launcher->urls.clear();
    }
};

TEST_F(HelpMenusTest, MenuItemsOpenTheirDocumentsAndPages) {
    struct Case {
        const char* menuName;
        QString opened;  // document file name or address
    };
    // The expected pages are built from the same setting that the program uses, so the table holds
    // whatever site is configured. The names are appended directly, so the setting has to end with
    // its own separator.
    const QString site = helperPrograms().MakerSiteUrl;
    const Case cases[] = {
        {"ManOverView", "momnl.pdf"},  // "MOMNL.pdf" found whatever its case on disk
        {"MnuFDOView", "mofda.pdf"},
        {"MnuAOView", "moame.pdf"},
        {"MnuMOView", "Inside_MolvaneMenu.pdf"},
        {"mnuInsideMO", site + "Inside_Molvane.htm"},
        {"IRPDF", "Inside_Molvane.pdf"},
        {"SGPDF", "MolvaneStartupGuide.pdf"},
        {"VersionCheck", site + "Version.html"},
        {"mnuReconContract", "contract.pdf"},
        {"mnuDefaults", "dvrot.pdf"},
        {"mnuFormulae", "formulae.pdf"},
        {"mnuHazMat", "HazMat.pdf"},
        {"mnuRail", site + "raildata.html"},
        {"mnuFMVSS", "https://www.ecfr.gov/current/title-49/subtitle-B/chapter-V/part-571"},
        {"mnuFMCSS", "https://www.ecfr.gov/current/title-49/subtitle-B/chapter-III/subchapter-B/part-390"},
        {"mnuVRCLnhtsa", "https://www.nhtsa.gov/recalls"},
        {"mnuInternetMO", site},
        {"mnuArticles", site + "articles.html"},
    };
    QMenuBar bar;
    ModuleOpening op;
    OutsidePrograms programs;
    BuildMenuBar(&bar, op, programs, HelpMenuHooks{}, nullptr);
    for (const Case& c : cases) {
        QAction* a = FindMenuAction(&bar, QString::fromLatin1(c.menuName));
        ASSERT_NE(a, nullptr) << c.menuName;
        clear();
        a->trigger();
        // The expected text decides which record is read. "momnl.pdf" does not start with "http",
        // so one started program is expected, and the folder is stripped from its first argument
        // before comparing; an entry made from the site is compared whole against the one recorded
        // address.
        const bool page = c.opened.startsWith(QLatin1String("http"));
        if (page) {
            ASSERT_EQ(launcher->urls.size(), 1u) << c.menuName;
            EXPECT_EQ(launcher->urls[0], c.opened) << c.menuName;
        } else {
            ASSERT_EQ(launcher->started.size(), 1u) << c.menuName;
            EXPECT_EQ(QFileInfo(launcher->started[0].arguments.value(0)).fileName(), c.opened) << c.menuName;
        }
    }
    // The two F6/F7 captions only document their keys.
    clear();
    // The last table entry left an address in the record, so without the clear just before, the
    // emptiness check below would fail whatever these two items do.
    FindMenuAction(&bar, QStringLiteral("ManOverViewAlt"))->trigger();
    FindMenuAction(&bar, QStringLiteral("mnuManWWW"))->trigger();
    EXPECT_TRUE(launcher->started.empty() && launcher->urls.empty());
    EXPECT_EQ(FindMenuAction(&bar, QStringLiteral("VersionCheck"))->text(),
              "[F10] key Molvane Version Check  (www.molvane.example)");
    EXPECT_EQ(FindMenuAction(&bar, QStringLiteral("mnuInternetMO"))->text(), "Molvane Website (molvane.example)");
}

// On a computer without the documents, a browser or a mail program, every item of the
// bar, Documentation, Internet, Tools and Vehicles that has a job says in one box why
// it did not do it, naming the document and the folder looked in.
TEST_F(HelpMenusTest, EveryItemThatCannotDoItsJobTellsTheUserWhy) {
    // Takes back what SetUp prepared: the documents go, launches are made to fail, and no reader
    // is configured.
    ASSERT_TRUE(QDir(path(QStringLiteral("Manual-PDF"))).removeRecursively());
    launcher->succeed = false;
    helperPrograms().PdfReaderPath.clear();
    QMenuBar bar;
    ModuleOpening op;
    OutsidePrograms programs;
    HelpMenuHooks hooks;
    hooks.helpInForce = [] { return HelpTopic{QStringLiteral("motdd.pdf"), {}}; };
    BuildMenuBar(&bar, op, programs, hooks, nullptr);
    // The names come from the program's own item lists, so an item added to one of them is covered
    // without touching this test.
    std::vector<HelpItem> items = DocumentationItems();
    for (const auto& more : {ToolsDocumentItems(), VehiclesWebItems(), MolvaneLinkItems()})
        items.insert(items.end(), more.begin(), more.end());
    QStringList names;
    // Items without an action have nothing to explain. The upgrade item is left out by name; its
    // notice and download have a test of their own.
    for (const HelpItem& i : items)
        if (i.action != HelpAction::Nothing && i.menuName != QLatin1String("mnuUPGmoup")) names << i.menuName;
    names << QStringLiteral("F1Help") << QStringLiteral("IRManual") << QStringLiteral("mnuGoogle")
          << QStringLiteral("mnuToolsCAD") << QStringLiteral("mnuToolsWP");
    for (const QString& name : names) {
        QAction* a = FindMenuAction(&bar, name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        // Each item starts with an empty record and a single queued answer, so the size check
        // means exactly one box for this item and not a total over the loop.
        prompter->shown.clear();
        prompter->answers = {answer::Ok};
        a->trigger();
        ASSERT_EQ(prompter->shown.size(), 1u) << name.toStdString();
        EXPECT_FALSE(prompter->shown[0].text.isEmpty()) << name.toStdString();
    }
    // The loop only proves that some text was shown; this repeats one item to check the wording.
    // The folder is compared with native separators, the form in which the message gives it.
    prompter->shown.clear();
    prompter->answers = {answer::Ok};
    FindMenuAction(&bar, QStringLiteral("mnuFormulae"))->trigger();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("\"formulae.pdf\" is not installed")));
    EXPECT_TRUE(prompter->shown[0].text.contains(QDir::toNativeSeparators(path(QStringLiteral("Manual-PDF")))));
}

// The four handlers run without a clear between them, so the order of the calls fixes the
// positions checked below: the first adds the only program start, the other three add addresses 0,
// 1 and 2. The anchor shows up only in the manual's address, not in the document's file name.
TEST_F(HelpMenusTest, BarItemsFollowTheActiveWindowAndMailIsEncoded) {
    const HelpTopic help{QStringLiteral("momnl.pdf"), QStringLiteral("#Module3")};
    F1Help_Click(help);
    IRManual_Click(help);
    mnuGoogle_Click();
    mnuEmail_Click();
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(QFileInfo(launcher->started[0].arguments.value(0)).fileName(), "momnl.pdf");
    ASSERT_EQ(launcher->urls.size(), 3u);
    EXPECT_EQ(launcher->urls[0], helperPrograms().MakerSiteUrl + "Inside_Molvane.htm#Module3");
    EXPECT_EQ(launcher->urls[1], "https://www.google.com/");
    EXPECT_EQ(
        launcher->urls[2],
        "mailto:support@molvane.example?subject=Message%20for%20Molvane%20LLC&body=Please%20enter%20message%3A%20");
}

TEST_F(HelpMenusTest, UpgradeShowsNoticeOpensDownloadAndEnds) {
    prompter->answers = {answer::Ok};
    bool ended = false;
    // The callback stands in for ending the program, so the test can go on and check that it was
    // called.
    UpgradeDownload([&ended] { ended = true; });
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].title, "Molvane Upgrade");
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_EQ(launcher->urls[0], helperPrograms().MakerSiteUrl + "download.html");
    EXPECT_TRUE(ended);
}

// Adds nothing to the fixture; it only groups the window tests under a suite name of their own.
class FKeysTest : public HelpMenusTest {};

TEST_F(FKeysTest, FunctionKeysAndEveryOtherKeyConsumed) {
    RegisterHelpWindows(*currentModules());
    QMdiArea area;
    area.show();
    frmF1* f = ShowFKeysWindow(&area);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), "FKeys");
    // Emptied first, because a value left from opening the window would satisfy the check below
    // even if activation did nothing.
    f->HelpPdf.clear();
    f->activate();  // its activation puts its own help back
    EXPECT_EQ(f->HelpPdf, "momnl.pdf");
    EXPECT_EQ(f->HelpAnchor, "#Introduction");

    const QString site = helperPrograms().MakerSiteUrl;
    struct Case {
        int key;
        QString opened;
    };
    const Case cases[] = {
        {keycode::F1, "momnl.pdf"},
        {keycode::F2, "mofda.pdf"},
        {keycode::F3, "moame.pdf"},
        {keycode::F4, "Inside_MolvaneMenu.pdf"},
        {keycode::F5, site + "Inside_Molvane.htm#Introduction"},
        {keycode::F6, "momnl.pdf"},
        {keycode::F7, site + "F1Help/momnl.pdf"},
        {keycode::F8, "Inside_Molvane.pdf"},
        {keycode::F9, "MolvaneStartupGuide.pdf"},
        {keycode::F10, site + "Version.html"},
    };
    for (const Case& c : cases) {
        clear();
        EXPECT_TRUE(f->Form_KeyDown(c.key, 0));
        if (c.opened.startsWith(QLatin1String("http"))) {
            ASSERT_EQ(launcher->urls.size(), 1u) << c.key;
            EXPECT_EQ(launcher->urls[0], c.opened);
        } else {
            ASSERT_EQ(launcher->started.size(), 1u) << c.key;
            EXPECT_EQ(QFileInfo(launcher->started[0].arguments.value(0)).fileName(), c.opened);
        }
    }
    clear();
    EXPECT_TRUE(f->Form_KeyDown('A', 0));  // a letter does nothing and goes no further
    EXPECT_TRUE(launcher->started.empty() && launcher->urls.empty());

    // A minimise is undone at once.
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
    sub->showMinimized();
    // The undo needs the event loop to turn. The wait ends as soon as the window is restored and
    // gives up after 200 rounds of 5 ms, about one second plus the time spent on events.
    for (int i = 0; i < 200 && sub->isMinimized(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_FALSE(sub->isMinimized());
}

TEST_F(FKeysTest, LinkBoardButtonsAndAddresses) {
    std::set<int> indexes;
    for (const LinkButton& b : LinkButtons()) {
        // The insert reports false for a number already present, so a duplicate index fails here
        // by name. With 67 distinct numbers and 66 as the highest, the indexes run from 0 to 66
        // without a gap, provided none is negative.
        EXPECT_TRUE(indexes.insert(b.index).second) << b.index;
        if (b.index != kMapButton) {
            EXPECT_TRUE(b.url.startsWith(QLatin1String("http"))) << b.index;
        }
    }
    EXPECT_EQ(indexes.size(), 67u);
    EXPECT_EQ(*indexes.rbegin(), 66);
    std::set<int> grouped;
    for (const LinkGroup& g : LinkGroups()) {
        // No button may stand in two groups, and the comparison below then proves that none is
        // left without a group.
        for (int i : g.buttons) EXPECT_TRUE(grouped.insert(i).second) << i;
    }
    EXPECT_EQ(grouped, indexes);

    RegisterHelpWindows(*currentModules());
    ModuleOpening op;
    QMdiArea area;
    area.show();
    op.area = &area;
    auto* board = qobject_cast<frmILink*>(ShowSharedWindow(QStringLiteral("mnuILinks"), op));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->caption(), "Internet Links");
    EXPECT_EQ(board, ShowSharedWindow(QStringLiteral("mnuILinks"), op));

    // Clicks a button and returns the address it opened, or an empty string when it opened none,
    // so a silent button fails the comparison instead of reading from an empty record.
    auto urlOf = [&](int i) {
        clear();
        board->Command1(i)->click();
        return launcher->urls.empty() ? QString() : launcher->urls.back();
    };
    EXPECT_EQ(urlOf(0), helperPrograms().MakerSiteUrl + "email.html");
    EXPECT_EQ(urlOf(41), urlOf(42));
    EXPECT_EQ(urlOf(13), urlOf(47));
    EXPECT_EQ(urlOf(13), "https://www.nhtsa.gov/recalls");
    EXPECT_EQ(urlOf(3), "https://www.ecfr.gov/current/title-49/subtitle-B/chapter-V/part-571");
    EXPECT_EQ(urlOf(4), "https://www.ecfr.gov/current/title-49/subtitle-B/chapter-III/subchapter-B/part-390");
    // Qt takes a single ampersand in a button's text as a shortcut mark, so the doubled one is
    // what the user sees as one.
    EXPECT_EQ(board->Command1(29)->text(), "Harris Technical - EDR Laws && Case Law");
    clear();
    // One past the last index. The handler is called directly because there is no such button to
    // click.
    board->Command1_Click(67);
    EXPECT_TRUE(launcher->urls.empty());

    // No map program here: the button offers the download page.
    if (FindMapProgram().isEmpty()) {
        EXPECT_EQ(board->Command1(kMapButton)->text(), "Download Google Earth");
        EXPECT_EQ(urlOf(kMapButton), QLatin1String(kMapDownloadUrl));
        EXPECT_TRUE(launcher->started.empty());
    }
}

TEST_F(FKeysTest, LinkBoardStartsAnInstalledMapProgram) {
    QDir(folder()).mkpath(QStringLiteral("bin"));
    writeFile(QStringLiteral("bin/google-earth-pro"), "#!/bin/sh\n");
    // The execute permission is what makes the script count as a program when the PATH is
    // searched.
    QFile::setPermissions(path(QStringLiteral("bin/google-earth-pro")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
    frmILink board;
    board.load();
    // Put back before the first check, so a failing assertion cannot leave later tests with the
    // changed PATH. The click below still starts the script, so the board must keep what it found
    // while loading.
    qputenv("PATH", oldPath);
    EXPECT_EQ(board.Command1(kMapButton)->text(), "Google Earth");
    board.Command1_Click(kMapButton);
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, path(QStringLiteral("bin/google-earth-pro")));
    EXPECT_TRUE(launcher->started[0].arguments.isEmpty());
}

}  // namespace
}  // namespace molvane

namespace molvane {
namespace {

TEST_F(HelpMenusTest, MenuBarInOrderWithInertDividers) {
    QMenuBar bar;
    ModuleOpening op;
    OutsidePrograms programs;
    QMenu* setupSeen = nullptr;
    // The last argument is called with the Setup menu during the build; the pointer starts as
    // null, so the check below also proves that the call was made.
    BuildMenuBar(&bar, op, programs, HelpMenuHooks{}, [&setupSeen](QMenu* setup) { setupSeen = setup; });
    QStringList texts;
    for (QAction* a : bar.actions()) texts << a->text();
    // DrawPad's place waits, hidden and without words, for its module.
    EXPECT_EQ(texts, (QStringList{"Molvane", "|", "Files", "Setup", "Tools", "Vehicles", "Internet", "Documentation",
                                  "Google", "|", "Help (F1)", "Manual/Tutorial (F5)", "", "|"}));
    ASSERT_NE(setupSeen, nullptr);
    EXPECT_EQ(setupSeen->title(), "Setup");
    bar.actions()[1]->trigger();  // a divider does nothing
    EXPECT_TRUE(launcher->urls.empty() && launcher->started.empty());
    // DrawPad and the Tools "Conversions" wait for their modules.
    EXPECT_FALSE(FindMenuAction(&bar, QStringLiteral("MnuDrawPad"))->isVisible());
    EXPECT_FALSE(FindMenuAction(&bar, QStringLiteral("mnuConvert"))->isEnabled());
    // The bar already exists when the windows are registered, so this checks that a refresh
    // updates its items without building it again.
    RegisterHelpWindows(*currentModules());
    RefreshModuleMenus(&bar);
    EXPECT_TRUE(FindMenuAction(&bar, QStringLiteral("mnuILinks"))->isEnabled());
    EXPECT_TRUE(FindMenuAction(&bar, QStringLiteral("mnuPRG"))->isEnabled());
}

}  // namespace
}  // namespace molvane
