// A vault/slide case file carries no marker: its first value is the throw distance.
// Whatever marker of another window's cases that distance happens to be, the window
// opens its own file, through Open and as its last case; a file of fewer numbers loads
// the inputs it holds.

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
#include "vault/vault_slide/vault_slide_window.h"

namespace molvane::vsi {
namespace {

// A layout whose cases begin with 2005, five numbers long.
[[maybe_unused]] const bool Declared = DeclareCaseLayout(QStringLiteral("zvm"), {{{2005, 2005}}, test::NumbersRead(5)});

// The first `count` places of a case whose throw distance is `x`.
QByteArray Places(const char* x, int count) {
    QByteArray file = QByteArray(" ") + x + " ";
    for (int k = 2; k <= count; ++k) file += QByteArray(" ") + QByteArray::number(k) + " ";
    return file;
}

class VaultSlideFilesTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        handoverFlags().AutoSaveOn = false;
    }
};

TEST_F(VaultSlideFilesTest, ItsFileOpensWhateverTheThrowDistance) {
    const struct {
        QByteArray file;
        double x, range;
    } files[] = {{Places("2005", 23), 2005, 22}, {Places("2005", 20), 2005, 5}, {Places("40", 23), 40, 22}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file.toStdString());
        writeFile("throw.vsi", f.file);
        handoverFlags().AutoLoadOn = false;
        auto w = test::OpenWindow<frmVSI>();
        chooser->answers = {path("throw.vsi")};
        test::CommandNamed(*w, QStringLiteral("Open .VSI File"))->click();
        EXPECT_DOUBLE_EQ(w->Case.throwX.or0(), f.x);
        EXPECT_DOUBLE_EQ(w->Case.rangePercent.or0(), f.range);  // a place not in the file falls back

        writeFile("LastFile.vsi", f.file);
        handoverFlags().AutoLoadOn = true;
        auto last = test::OpenWindow<frmVSI>();
        EXPECT_DOUBLE_EQ(last->Case.throwX.or0(), f.x);
        EXPECT_TRUE(prompter->shown.empty());
    }
}

}  // namespace
}  // namespace molvane::vsi
