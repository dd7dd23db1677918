// A vector case file whose first value is not 2011 is the older order, whatever window
// also writes that value: the vector window opens it, the first seven values in the
// older order.

#include <utility>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "momentum/vector/vector_window.h"
#include "support/case_layouts.h"
#include "support/command_button.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::vec {
namespace {

// A layout whose cases begin with 2003, thirty-one numbers long.
[[maybe_unused]] const bool Declared =
    DeclareCaseLayout(QStringLiteral("zva"), {{{2003, 2003}}, test::NumbersRead(31)});

class VectorFilesTest : public test::MolvaneTest {};

TEST_F(VectorFilesTest, AnOlderFileOpensWhoeverWritesItsFirstValue) {
    currentSettings() = test::FpsWithFpsSecondary();
    handoverFlags().AutoLoadOn = false;
    QByteArray file(" 2003 \r\n");
    for (const char* v : {"10", "30", "5", "20", "15", "2", "40"}) file += QByteArray(" ") + v + " \r\n";
    writeFile("older.vec", file);
    auto w = test::OpenWindow<frmVector>();
    chooser->answers = {path("older.vec")};
    test::CommandNamed(*w, QStringLiteral("Open .VEC File"))->click();
    EXPECT_TRUE(prompter->shown.empty());
    // The older order: DV Lng, A2, DV Lat, A3, PDOF1, slip angle, A4 (the lateral delta-V,
    // input 1, the window works out again from the others).
    const std::pair<int, double> expected[] = {{0, 10}, {3, 30}, {4, 20}, {2, 15}, {6, 2}, {5, 40}};
    for (const auto& [i, v] : expected) EXPECT_DOUBLE_EQ(w->Case.inputs[size_t(i)].or0(), v) << i;
    EXPECT_TRUE(w->caption().endsWith(QStringLiteral("older.vec")));
}

}  // namespace
}  // namespace molvane::vec
