// The motion-analysis window's case files as the user opens them: a file whose first
// value another layout writes is still its case where it reads it whole; another
// window's case changes nothing; and its close box closes at the first click once the
// input the close asked about is mended.

#include <QtCore/QPointer>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "forms/dialog_prompter.h"
#include "support/case_layouts.h"
#include "support/command_button.h"
#include "support/frame_close.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"
#include "timedistance/motion_analysis/motion_analysis_controls.h"
#include "timedistance/motion_analysis/motion_analysis_window.h"

namespace molvane::man {
namespace {

// A layout that writes 2011, as the triangle's does: seven numbers.
[[maybe_unused]] const bool Declared = DeclareCaseLayout(QStringLiteral("zmt"), {{{2011, 2011}}, test::NumbersRead(7)});

class MotionAnalysisFilesTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        handoverFlags().AutoLoadOn = false;
        handoverFlags().AutoSaveOn = false;
    }
    // Two phases of 50 ft at Mu .7, final speed 20.
    static std::unique_ptr<frmManalysis> typed() {
        auto w = test::OpenWindow<frmManalysis>(1300, 800);
        test::TypeOver(*w, {{MuInput, ".7"}, {PhaseCountInput, "2"}, {FinalSpeedInput, "20"}, {Linear, "50"}});
        return w;
    }
    // Opens `name` through "Open .SPN File"; the message said, if any.
    QString open(frmManalysis& w, const QString& name) {
        return test::OpenByCommand(w, QStringLiteral("Open .SPN File"), path(name), *prompter, *chooser);
    }
};

TEST_F(MotionAnalysisFilesTest, ItsOwnFileOpensWhateverItsFirstValue) {
    auto w = typed();
    ASSERT_TRUE(w->saveCase(path("two.spn")));
    const QByteArray saved = readFile("two.spn");
    ASSERT_TRUE(saved.startsWith(" 2000 \r\n"));
    for (const char* marker : {" 2003 ", " 2011 ", " 1996 "}) {
        SCOPED_TRACE(marker);
        writeFile("marked.spn", QByteArray(marker) + saved.mid(6));
        auto again = test::OpenWindow<frmManalysis>(1300, 800);
        EXPECT_TRUE(open(*again, QStringLiteral("marked.spn")).isEmpty());
        EXPECT_EQ(again->Label(PhaseCountInput)->caption(), QStringLiteral("2"));
        EXPECT_EQ(again->Label(Linear)->caption(), QStringLiteral("50"));
    }
}

// A crossing case (marker 2000, seventeen values on one line) is no motion case: the
// phases on show stay, and the close saves them, not a mixture of both.
TEST_F(MotionAnalysisFilesTest, AnotherWindowsCaseChangesNothingAndTheCloseSavesTheCaseOnShow) {
    handoverFlags().AutoSaveOn = true;
    QByteArray own;
    {
        auto w = typed();
        const QStringList shown = test::ShownTexts(*w);
        writeFile("crossing.spn", " 2000 \r\n 2  .7  60  0  1.5  100  16  6  2  .7  60  0  1.5  100  16  6  90 \r\n");
        EXPECT_TRUE(open(*w, QStringLiteral("crossing.spn")).contains(QStringLiteral("was not opened")));
        EXPECT_EQ(test::ShownTexts(*w), shown);
        ASSERT_TRUE(w->saveCase(path("own.spn")));
        own = readFile("own.spn");
        w->close();
    }
    EXPECT_EQ(readFile("LastFile.spn"), own);
}

TEST_F(MotionAnalysisFilesTest, OneClickOfTheCloseBoxClosesOnceTheMuIsMended) {
    handoverFlags().AutoSaveOn = true;
    currentPrompter() = std::make_shared<DialogPrompter>();
    QMdiArea area;
    test::ShowLaptopDocumentArea(area);
    auto* w = new frmManalysis;
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    const QPointer<QMdiSubWindow> frame = area.addSubWindow(w);
    w->load();
    frame->show();
    test::TypeOver(*w, MuInput, QStringLiteral("abc\r"));
    test::BoxAnswer yes(QMessageBox::Yes);
    test::ClickCloseBox(*frame);
    ASSERT_EQ(yes.asked, 1);
    ASSERT_TRUE(frame);
    test::TypeOver(*w, MuInput, QStringLiteral(".7"));
    test::ClickCloseBox(*frame);
    EXPECT_FALSE(frame) << "the first click closes";
    EXPECT_EQ(yes.asked, 1);
    EXPECT_FALSE(readFile("LastFile.spn").isEmpty());
}

}  // namespace
}  // namespace molvane::man
