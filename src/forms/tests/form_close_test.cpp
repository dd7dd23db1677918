// A window closed with its frame's close box while an input holds text that is no
// number, which no case file holds: Yes at the question goes back to the input, and once the user has
// mended it, one click on the close box closes the window and saves the last case.

#include <QtCore/QPointer>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <memory>

#include "core/case_file.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "forms/bindings.h"
#include "forms/dialog_prompter.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "support/frame_close.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// A window whose file writes its speed as a number.
class SpeedWindow : public Form {
public:
    Quantity speed;
    SpeedWindow() {
        GridBuilder top(this);
        top.input(Label, 1, QStringLiteral("Speed"), QStringLiteral("f/s"));
        top.input(Label, 2, QStringLiteral("Factor"), QString());
        bindings().addInputFields({InputField(1, InputUnit::None, &speed)});
        CaseExt = QStringLiteral("tsc");
    }

protected:
    void writeCase(CaseWriter& w) override { w.numberLine(2000).numberLine(speed.or0()); }
};

class FormCloseTest : public test::MolvaneTest {};

TEST_F(FormCloseTest, OneClickOfTheCloseBoxClosesOnceTheInputIsMended) {
    handoverFlags().AutoSaveOn = true;
    handoverFlags().AutoLoadOn = false;
    currentPrompter() = std::make_shared<DialogPrompter>();
    QMdiArea area;
    area.resize(900, 600);
    area.show();
    auto* w = new SpeedWindow;
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    const QPointer<QMdiSubWindow> frame = area.addSubWindow(w);
    w->load();
    frame->show();
    test::TypeOver(*w, 1, QStringLiteral("abc"));
    test::BoxAnswer yes(QMessageBox::Yes);
    test::ClickCloseBox(*frame);
    ASSERT_EQ(yes.asked, 1);
    ASSERT_TRUE(frame);
    EXPECT_EQ(w->editLabelIndex(), 1);

    test::TypeOver(*w, 1, QStringLiteral("44"));
    test::ClickCloseBox(*frame);
    EXPECT_FALSE(frame) << "the first click closes";
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(readFile("LastFile.tsc"), QByteArray(" 2000 \r\n 44 \r\n"));
}

}  // namespace
}  // namespace molvane
