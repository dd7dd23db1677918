// A load check case file carries no marker: its first value is the wheelbase, and any
// value stands there. Whatever marker of another window's cases the wheelbase happens to
// be, the window opens its own file, through Open and as its last case.

#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "support/case_layouts.h"
#include "support/command_button.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "trucks/load_check/load_check_window.h"

namespace molvane::lck {
namespace {

// The markers other windows' cases begin with, declared as those windows declare them,
// each layout reading a case of its own length.
[[maybe_unused]] const bool Declared = DeclareCaseLayout(
    QStringLiteral("zlm"),
    {{{1996, 1996}, {2003, 2003}, {2005, 2005}, {2011, 2011}, {2015, 2015}, {2018, 2018}}, test::NumbersRead(7)});

// A case of one load, the wheelbase first (the inputs in inches, one a line).
QByteArray CaseWithWheelbase(const char* wheelbase) {
    QByteArray file = QByteArray(" ") + wheelbase + " \r\n";
    for (const char* v : {"36", "12", "2", "20", "60", "40", "18000", "576", "162", "102", "48", "288", "72", "14000",
                          "36", "480", "2", "20"})
        file += QByteArray(" ") + v + " \r\n";
    return file + " 1 \r\n 1  48  96  48  2000  50  50  50  0  0  0 \r\n 0 \r\n 0 \r\n 0 \r\n";
}

class LoadCheckFilesTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        handoverFlags().AutoSaveOn = false;
    }
    template <class W>
    void opensWhateverTheWheelbase(const QString& ext) {
        for (const char* wheelbase : {"1996", "2003", "2005", "2011", "2012", "2015", "2018"}) {
            SCOPED_TRACE(ext.toStdString() + " " + wheelbase);
            const QByteArray file = CaseWithWheelbase(wheelbase);
            writeFile(QStringLiteral("rig.") + ext, file);
            handoverFlags().AutoLoadOn = false;
            auto w = test::OpenWindow<W>();
            chooser->answers = {path(QStringLiteral("rig.") + ext)};
            test::CommandNamed(*w, QStringLiteral("Open .%1 File").arg(ext.toUpper()))->click();
            EXPECT_DOUBLE_EQ(w->Case.inputs[Wheelbase].or0(), QByteArray(wheelbase).toDouble());
            EXPECT_EQ(w->Case.loads.size(), 1u);

            writeFile(LastFileName(ext), file);
            handoverFlags().AutoLoadOn = true;
            auto last = test::OpenWindow<W>();
            EXPECT_DOUBLE_EQ(last->Case.inputs[Wheelbase].or0(), QByteArray(wheelbase).toDouble());
            EXPECT_TRUE(prompter->shown.empty()) << prompter->shown.back().text.toStdString();
        }
    }
};

TEST_F(LoadCheckFilesTest, TheWindowsOpenTheirFilesWhateverTheWheelbase) {
    opensWhateverTheWheelbase<frmLoadCKa>(QStringLiteral("lca"));
    opensWhateverTheWheelbase<frmLoadCKb>(QStringLiteral("lcb"));
}

}  // namespace
}  // namespace molvane::lck
