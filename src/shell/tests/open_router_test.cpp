#include "shell/open_router.h"

#include <QtCore/QDir>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "core/handover_flags.h"
#include "core/helper_programs.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "shell/module_catalog.h"
#include "shell/module_opening.h"
#include "shell/program_wiring.h"
#include "shell_fakes.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::FakeModuleWindow;

class OpenRouterTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        area.show();
        op.area = &area;
    }
    // Every numbered window of the program, built or not, registered as a fake.
    void registerAll() {
        ModuleRegistry program;
        RegisterAllModules(program);
        for (const ModuleInfo& m : program.modules()) {
            if (!m.menu.windowCaption.isEmpty()) {
                ASSERT_TRUE(test::RegisterFakeModule(m.formName));
            }
        }
        const std::vector<CatalogItem> items = ModuleMenuItems();  // registering changes the list
        for (const CatalogItem& i : items) {
            if (i.kind == ItemKind::Numbered && !currentModules()->byFormName(i.formName)) {
                ASSERT_TRUE(test::RegisterFakeModule(i.formName));
            }
        }
    }
    FakeModuleWindow* active() const {
        QMdiSubWindow* sub = area.activeSubWindow();
        return sub ? dynamic_cast<FakeModuleWindow*>(sub->widget()) : nullptr;
    }
    QMdiArea area;
    ModuleOpening op;
};

TEST_F(OpenRouterTest, EveryKeyOpensItsModuleWithTheFileWhateverTheLetterCase) {
    registerAll();
    for (const ExtensionKey& k : ExtensionKeys()) {
        const CatalogItem* item = FindCatalogItem(k.menuName);
        const QString key = k.key;
        for (const QString& ext : {key.toLower(), key, key.left(1) + key.mid(1).toLower()}) {
            const QString path = folder() + QStringLiteral("/My Cases/Case.") + ext;
            handoverFlags().AutoLoadOn = true;
            ASSERT_TRUE(RouteCaseFile(path, op)) << qPrintable(path);
            FakeModuleWindow* w = active();
            ASSERT_NE(w, nullptr) << qPrintable(path);
            EXPECT_EQ(w->formName(), item->formName) << qPrintable(path);
            // The load was handed the path as given, with AutoLoad off.
            EXPECT_EQ(w->seen.caseFileName, path);
            EXPECT_FALSE(w->seen.autoLoadOn);
            const QString base = NumberedCaption(*item, op.ModuleWindowCount[item->menuName]);
            EXPECT_EQ(w->windowTitle(), base + QStringLiteral("   ") + path);
            EXPECT_TRUE(handoverFlags().AutoLoadOn);
            EXPECT_FALSE(op.OpenedThroughFiles);
        }
    }
    // PED and P2D share one counter: three openings each.
    EXPECT_EQ(op.ModuleWindowCount[QStringLiteral("mnuMOFVPed")], 6);
}

TEST_F(OpenRouterTest, OtherNamesOpenNothingAndLeaveTheFlagsAsTheyWere) {
    registerAll();
    for (const char* name : {"notes.txt", "ab", "/x/case.tdd.bak"}) {
        handoverFlags().AutoLoadOn = true;
        EXPECT_FALSE(RouteCaseFile(QString::fromUtf8(name), op)) << name;
        EXPECT_TRUE(handoverFlags().AutoLoadOn);
        EXPECT_FALSE(op.OpenedThroughFiles);
    }
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // "tdd" alone is a name of three characters: its key is TDD.
    EXPECT_TRUE(RouteCaseFile(QStringLiteral("tdd"), op));
    EXPECT_EQ(area.subWindowList().size(), 1);
    // A module opened next from its menu item has no path in its caption, and its
    // load is handed nothing.
    QObject* w = OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    EXPECT_EQ(qobject_cast<QWidget*>(w)->windowTitle(), "TDD (2) - Time Distance Deceleration*");
    EXPECT_TRUE(dynamic_cast<FakeModuleWindow*>(w)->seen.caseFileName.isEmpty());
}

TEST_F(OpenRouterTest, SingleFileWithAutoLoadOnShowsTheChosenFile) {
    registerAll();
    handoverFlags().AutoLoadOn = true;
    writeFile(QStringLiteral("LastFile.tdd"), "last");
    chooser->answers = {path(QStringLiteral("other.tdd"))};
    mnuLoadSingle_Click(op);
    ASSERT_EQ(chooser->requests.size(), 1u);
    EXPECT_EQ(chooser->requests[0].title, "Open Single File");
    EXPECT_TRUE(chooser->requests[0].filter.startsWith(QStringLiteral("All Molvane files|*.abg;*.adf;")));
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->seen.caseFileName, path(QStringLiteral("other.tdd")));
    EXPECT_FALSE(active()->seen.autoLoadOn);
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
    // Cancel: nothing opens, AutoLoad back on.
    chooser->answers = {QString()};
    mnuLoadSingle_Click(op);
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
}

TEST_F(OpenRouterTest, MultipleFilesUntilCancel) {
    registerAll();
    const QString a = path(QStringLiteral("a.tdd")), b = path(QStringLiteral("b.TD3"));
    chooser->answers = {a, a, QStringLiteral("skip.txt"), b, QString()};
    mnuLoadMultiple_Click(op);
    EXPECT_EQ(chooser->requests.size(), 5u);
    for (const auto& r : chooser->requests) EXPECT_EQ(r.title, "Open Multiple Files");
    QStringList captions;
    for (QMdiSubWindow* s : area.subWindowList()) captions << s->widget()->windowTitle();
    EXPECT_EQ(captions, (QStringList{"TDD (1) - Time Distance Deceleration*   " + a,
                                     "TDD (2) - Time Distance Deceleration*   " + a,
                                     "TD3 (1) - Time Distance Multiple Events*   " + b}));
    EXPECT_FALSE(op.OpenMultipleFiles);
    EXPECT_FALSE(op.OpenedThroughFiles);
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
    QObject* next = OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op);
    EXPECT_EQ(qobject_cast<QWidget*>(next)->windowTitle(), "TDD (3) - Time Distance Deceleration*");
}

TEST_F(OpenRouterTest, OpenedThroughFilesWithoutAPathAddsNoSuffix) {
    registerAll();
    QObject* w = OpenModuleWindow(QStringLiteral("mnuMOTimeDec"), op, /*throughFiles=*/true);
    EXPECT_EQ(qobject_cast<QWidget*>(w)->windowTitle(), "TDD (1) - Time Distance Deceleration*");
    EXPECT_FALSE(op.OpenedThroughFiles);
}

class ViewerTest : public test::MolvaneTest {};

TEST_F(ViewerTest, ChosenFileGoesAsOneArgumentWithItsFolder) {
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/writer");
    helperPrograms().MediaPlayerPath = QStringLiteral("/usr/bin/player");
    QDir(folder()).mkpath(QStringLiteral("Cases"));
    QDir(folder()).mkpath(QStringLiteral("My Films"));
    writeFile(QStringLiteral("Cases/RunO.out"), "table");
    writeFile(QStringLiteral("My Films/crash.avi"), "movie");

    chooser->answers = {path(QStringLiteral("Cases/RunO.out"))};
    tOutput_Click();
    chooser->answers = {path(QStringLiteral("My Films/crash.avi"))};
    AnimaeX_Click();
    ASSERT_EQ(launcher->started.size(), 2u);
    EXPECT_EQ(launcher->started[0].program, "/usr/bin/writer");
    EXPECT_EQ(launcher->started[0].arguments, QStringList{path(QStringLiteral("Cases/RunO.out"))});
    EXPECT_EQ(launcher->started[0].workingFolder, path(QStringLiteral("Cases")));
    EXPECT_EQ(launcher->started[1].program, "/usr/bin/player");
    EXPECT_EQ(launcher->started[1].arguments, QStringList{path(QStringLiteral("My Films/crash.avi"))});

    ASSERT_EQ(chooser->requests.size(), 2u);
    EXPECT_EQ(chooser->requests[0].title, "Table Output Files");
    EXPECT_EQ(chooser->requests[0].filter, "Molvane Table Output files(*O.out)|*O.out");
    EXPECT_EQ(chooser->requests[0].folder, folder());
    EXPECT_EQ(chooser->requests[1].filter, "Molvane Animation files|*.mpg;*.mpeg;*.avi;*.wmv");
    EXPECT_EQ(QDir::currentPath(), QDir(folder()).absolutePath());
}

TEST_F(ViewerTest, MissingFileCancelAndNoProgram) {
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/writer");
    chooser->answers = {path(QStringLiteral("Vehicle1.asc"))};
    prompter->answers = {answer::Ok};
    mnuCVTF_Click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "Unable to find file");
    EXPECT_EQ(prompter->shown[0].title, "Molvane");
    EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Error);

    chooser->answers = {QString()};
    ASCtextfiles_Click();

    writeFile(QStringLiteral("RunC.csv"), "x");
    helperPrograms().WordProcessorPath.clear();
    chooser->answers = {path(QStringLiteral("RunC.csv"))};
    Animae_Click();
    helperPrograms().MediaPlayerPath = QStringLiteral("None");
    chooser->answers = {path(QStringLiteral("RunC.csv"))};
    AnimaeX_Click();
    EXPECT_TRUE(launcher->started.empty());
    EXPECT_TRUE(launcher->urls.empty());
}

TEST_F(ViewerTest, HelpDocumentViewerOpensTheChosenDocument) {
    QDir(folder()).mkpath(QStringLiteral("Manual-PDF"));
    writeFile(QStringLiteral("Manual-PDF/momnl.pdf"), "%PDF");
    helperPrograms().PdfReaderPath = QStringLiteral("/usr/bin/pdfreader");
    chooser->answers = {path(QStringLiteral("Manual-PDF/momnl.pdf")), path(QStringLiteral("Manual-PDF/gone.pdf"))};
    mnuAllFiles_Click();
    mnuAllFiles_Click();  // a missing file shows nothing
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, "/usr/bin/pdfreader");
    EXPECT_EQ(launcher->started[0].arguments, QStringList{path(QStringLiteral("Manual-PDF/momnl.pdf"))});
    EXPECT_EQ(chooser->requests[0].filter, "All Molvane .pdf files|*.pdf");
    EXPECT_EQ(chooser->requests[0].folder, path(QStringLiteral("Manual-PDF")));
    EXPECT_EQ(QDir::currentPath(), QDir(folder()).absolutePath());
}

}  // namespace
}  // namespace molvane
