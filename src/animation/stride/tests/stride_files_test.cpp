// "Open .ZSD File" given other windows' cases saved under ".zsd" (a crossing case, a
// two-unit case): neither is an animation case, so each is refused, saying so, and
// every input keeps the text typed there, as typed.

#include "animation/stride/stride_window.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "support/command_button.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"
#include "timedistance/two_unit/two_unit_file.h"

namespace molvane::zs {
namespace {

class StrideFilesTest : public test::MolvaneTest {};

TEST_F(StrideFilesTest, OtherWindowsCasesLeaveTheInputsAsTyped) {
    currentSettings() = test::FpsWithFpsSecondary();
    handoverFlags().AutoLoadOn = false;
    auto w = test::OpenWindow<frmTDZSTRIDE>(1300, 800);
    test::TypeOver(*w, {{60, ".7"}, {61, "100"}, {62, "2"}, {33, "150"}});
    const QStringList shown = test::ShownTexts(*w);
    const QByteArray files[] = {
        " 2000 \r\n 2  .7  60  0  1.5  100  16  6  2  .7  60  0  1.5  100  16  6  90 \r\n",
        tdmv::TdmBytes(tdmv::TdmFile{}),
    };
    for (const QByteArray& bytes : files) {
        writeFile("given.zsd", bytes);
        const QString said =
            test::OpenByCommand(*w, QStringLiteral("Open .ZSD File"), path("given.zsd"), *prompter, *chooser);
        EXPECT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(said.contains(QStringLiteral("was not opened"))) << said.toStdString();
        EXPECT_EQ(w->Label(60)->caption(), QStringLiteral(".7"));
        EXPECT_EQ(test::ShownTexts(*w), shown);
    }
}

}  // namespace
}  // namespace molvane::zs
