// The crossing window's Open given what is no crossing case, and its close box after
// the close asked to go back to an input: as the user meets them.

#include <QtCore/QPointer>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <memory>

#include "avoidance/crossing/crossing_window.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "forms/dialog_prompter.h"
#include "support/command_button.h"
#include "support/frame_close.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"
#include "timedistance/two_unit/two_unit_file.h"

namespace molvane::caa {
namespace {

class CrossingFilesTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        handoverFlags().AutoLoadOn = false;
    }
};

// Another window's case with the marker most windows write, or one cut short, saved
// under ".caa": refused, and every input keeps the text typed, as typed.
TEST_F(CrossingFilesTest, AnOpenRefusedLeavesTheInputsAsTyped) {
    auto w = test::OpenWindow<frmTDCAA>();
    test::TypeOver(*w, {{FactorInput(1), "1.5"}, {InitialSpeedInput(1), "100"}, {LengthInput(1), "16"}});
    const QStringList shown = test::ShownTexts(*w);
    const QString title = w->caption();
    const QByteArray files[] = {tdmv::TdmBytes(tdmv::TdmFile{}), " 2000 \r\n 1  .5  30 \r\n"};
    for (const QByteArray& bytes : files) {
        writeFile("given.caa", bytes);
        const QString said =
            test::OpenByCommand(*w, QStringLiteral("Open .CAA File"), path("given.caa"), *prompter, *chooser);
        EXPECT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(said.contains(QStringLiteral("was not opened"))) << said.toStdString();
        EXPECT_EQ(w->Label(FactorInput(1))->caption(), QStringLiteral("1.5"));
        EXPECT_EQ(w->Label(InitialSpeedInput(1))->caption(), QStringLiteral("100"));
        EXPECT_EQ(w->Label(LengthInput(1))->caption(), QStringLiteral("16"));
        EXPECT_EQ(test::ShownTexts(*w), shown);
        EXPECT_EQ(w->caption(), title);
    }
}

TEST_F(CrossingFilesTest, OneClickOfTheCloseBoxClosesOnceTheAngleIsMended) {
    handoverFlags().AutoSaveOn = true;
    currentPrompter() = std::make_shared<DialogPrompter>();
    QMdiArea area;
    test::ShowLaptopDocumentArea(area);
    auto* w = new frmTDCAA;
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    const QPointer<QMdiSubWindow> frame = area.addSubWindow(w);
    w->load();
    frame->show();
    test::TypeOver(*w, AngleInput, QStringLiteral("12e\r"));
    test::BoxAnswer yes(QMessageBox::Yes);
    test::ClickCloseBox(*frame);
    ASSERT_EQ(yes.asked, 1);
    ASSERT_TRUE(frame);
    EXPECT_EQ(w->editLabelIndex(), AngleInput);
    test::TypeOver(*w, AngleInput, QStringLiteral("90"));
    test::ClickCloseBox(*frame);
    EXPECT_FALSE(frame) << "the first click closes";
    EXPECT_EQ(yes.asked, 1);
    EXPECT_TRUE(readFile("LastFile.caa").endsWith(" 90 \r\n")) << readFile("LastFile.caa").toStdString();
}

}  // namespace
}  // namespace molvane::caa
