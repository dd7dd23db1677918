// The break fracture window's Open given another window's case written with the marker
// most windows write (a motion analysis case saved under ".bfe"): it holds more than a
// break fracture case, so it is refused, saying so, and the window, its title included,
// stays as it was.

#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "energy/break_fracture/break_fracture_model.h"
#include "energy/break_fracture/break_fracture_window.h"
#include "support/command_button.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"

namespace molvane::bfe {
namespace {

class BreakFractureFilesTest : public test::MolvaneTest {};

TEST_F(BreakFractureFilesTest, AnotherWindowsCaseIsRefusedAndChangesNothing) {
    currentSettings() = test::FpsWithFpsSecondary();
    handoverFlags().AutoLoadOn = false;
    auto w = test::OpenWindow<frmBreakFrac>();
    test::TypeOver(*w, {{Weight, "3500"}, {Circumference, "14"}});
    const QStringList shown = test::ShownTexts(*w);
    const QString title = w->caption();
    writeFile("motion.bfe",
              " 2000 \r\n 1             20            60           -99.9999       1 \r\n"
              " 0             0             100           0             0             0             0 \r\n"
              " 0             0             0             100           100           100           100 \r\n"
              " 40            100           100           0 \r\n .7 \r\n .015 \r\n");
    const QString said =
        test::OpenByCommand(*w, QStringLiteral("Open .BFE File"), path("motion.bfe"), *prompter, *chooser);
    EXPECT_EQ(prompter->shown.size(), 1u);
    // A motion-analysis case with the marker break fracture shares: refused as that one.
    EXPECT_TRUE(said.startsWith(QStringLiteral("\"motion.bfe\" is a whole case of a \".spn\" file")))
        << said.toStdString();
    EXPECT_EQ(w->caption(), title);
    EXPECT_EQ(test::ShownTexts(*w), shown);
}

}  // namespace
}  // namespace molvane::bfe
