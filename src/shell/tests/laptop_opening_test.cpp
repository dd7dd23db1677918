// Every registered window opened with its typical case, as Files > Open or the command
// line opens one, in the document area the main window gives on a 1366x768 screen: it
// stands whole there, with no scroll bar, its panels flowed into the room across where
// its own columns would stand taller than the area. The windows that still scroll
// there are listed, and the walk fails on one that now stands whole, so the list only
// ever shrinks: whoever makes a window stand whole deletes its line.

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <string>

#include "case_walk.h"
#include "core/case_opening.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "support/form_access.h"
#include "support/layout_check.h"
#include "support/open_window.h"

namespace molvane {
namespace {

// Windows whose panels, in their own columns or flowed, still stand taller than a
// laptop's document area (1229x520) with their typical case on show.
const char* const KnownToScrollOnALaptop[] = {
    "TCB", "TDM",  "LMO", "CRS", "PFL", "DLM", "VEC", "ZSTRIDE", "CAF",
    "CAM", "SCAM", "LCA", "LCB", "ERM", "POL", "SI5", "P2D",     "PGM",
};

class LaptopOpeningWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {};

TEST_P(LaptopOpeningWalk, TheTypicalCaseOpensWholeInALaptopsDocumentArea) {
    const ModuleInfo* m = currentModules()->byTag(QString::fromStdString(GetParam()));
    ASSERT_NE(m, nullptr);
    if (m->extensions.empty() || !openUntyped(*m)) return;
    typeCase(*m, form);
    ASSERT_TRUE(window) << GetParam() << " closed as its case was typed";
    const QString file = QStringLiteral("typical.") + m->extensions.front();
    if (!test::WriteCaseFile(*form, file)) return;
    window->close();

    QMdiArea area;
    test::ShowLaptopDocumentArea(area);
    // The window comes into the area as the program places it, before it shows.
    Form::setPlacer([&area](Form& f) { area.addSubWindow(&f); });
    auto* opened = qobject_cast<Form*>(m->create(OpeningWith(file)));
    Form::setPlacer({});
    ASSERT_NE(opened, nullptr);
    test::SettleLayouts();
    const auto* page = opened->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(page, nullptr);
    const int down = page->verticalScrollBar()->maximum(), across = page->horizontalScrollBar()->maximum();
    const bool known = std::find(std::begin(KnownToScrollOnALaptop), std::end(KnownToScrollOnALaptop), GetParam()) !=
                       std::end(KnownToScrollOnALaptop);
    if (known)
        EXPECT_TRUE(down > 0 || across > 0) << GetParam() << " now stands whole: delete its line";
    else
        EXPECT_TRUE(down == 0 && across == 0)
            << GetParam() << " scrolls " << down << " px down and " << across << " px across";
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, LaptopOpeningWalk, ::testing::ValuesIn(test::RegisteredWindowTags()),
                         test::WindowTestName);

}  // namespace
}  // namespace molvane
