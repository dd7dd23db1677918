// Speed-RPM and yaw read a file shorter than their case as far as it goes, and their
// files begin with the marker most windows write. A file the user names that is another
// window's whole case (here a stand-in crossing case of eighteen values) is no shorter
// case of theirs: their Open, and Files > Open, refuse it naming whose case it is, the
// inputs as typed and the last case as saved. The same shorter file handed over by the
// program still arrives.

#include <QtCore/QFileInfo>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "calculators/rpm_speed/rpm_window.h"
#include "calculators/yaw/yaw_window.h"
#include "core/case_file.h"
#include "core/case_opening.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "support/case_layouts.h"
#include "support/command_button.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"

namespace molvane {
namespace {

// A crossing case as its window writes it: the common marker and seventeen values.
[[maybe_unused]] const bool Declared = DeclareCaseLayout(QStringLiteral("zcx"), {{}, test::NumbersRead(18)});

const QByteArray CrossingCase = " 2000 \r\n 2  .7  60  0  1.5  100  16  6  2  .7  60  0  1.5  100  16  6  90 \r\n";

class SharedMarkerFilesTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::MphWithFpsSecondary();
        handoverFlags().AutoLoadOn = false;
        handoverFlags().AutoSaveOn = true;
    }

    // The window of `W` given the crossing case every way a user gives it, and as a
    // hand-over: `typed` is its case, `first` the input the crossing case would fill.
    template <class W>
    void check(const QString& ext, const QString& command, std::vector<std::pair<int, const char*>> typed, int first) {
        const QString last = LastFileName(ext);
        std::unique_ptr<W> w = test::OpenWindow<W>();
        test::TypeOver(*w, std::span<const std::pair<int, const char*>>(typed));
        const QStringList shown = test::ShownTexts(*w);
        for (const QString& name : {QStringLiteral("crossing.") + ext, QStringLiteral("crossing")}) {
            SCOPED_TRACE(name.toStdString());
            writeFile(name, CrossingCase);
            const QString said = test::OpenByCommand(*w, command, path(name), *prompter, *chooser);
            EXPECT_TRUE(said.startsWith(QStringLiteral("\"%1\" is a whole case of a \".zcx\" file, not one of the ")
                                            .arg(QFileInfo(name).fileName())))
                << said.toStdString();
            EXPECT_EQ(test::ShownTexts(*w), shown);
        }
        w->close();
        const QByteArray saved = readFile(last);
        ASSERT_FALSE(saved.isEmpty());

        // Files > Open: the window opens without the case, and its close leaves the last
        // case as it was saved.
        CaseOpening byUser = OpeningWith(path(QStringLiteral("crossing.") + ext));
        byUser.byUser = true;
        prompter->answers = {answer::Ok};
        {
            auto u = std::make_unique<W>();
            u->setOpening(byUser);
            u->load();
            EXPECT_TRUE(u->Label(first)->caption().isEmpty());
            u->close();
        }
        EXPECT_EQ(readFile(last), saved);

        // Handed over by the program, the shorter file arrives.
        prompter->shown.clear();
        auto handed = test::OpenWindowWith<W>(path(QStringLiteral("crossing.") + ext));
        EXPECT_TRUE(prompter->shown.empty());
        EXPECT_EQ(handed->Label(first)->caption(), QStringLiteral("2"));
    }
};

TEST_F(SharedMarkerFilesTest, AnotherWindowsWholeCaseIsRefusedAndAHandOverArrives) {
    check<rpm::frmRPM>(QStringLiteral("rpm"), QStringLiteral("Open .RPM File"),
                       {{rpm::EngineRpm, "2000"}, {rpm::TransmissionRatio, "1"}, {rpm::DifferentialRatio, "3.08"}},
                       rpm::EngineRpm);
    check<yaw::frmYaw>(QStringLiteral("yaw"), QStringLiteral("Open .YAW File"),
                       {{yaw::Chord, "200"}, {yaw::MiddleOrdinate, "20"}, {yaw::Mu, ".7"}}, yaw::Radius);
}

}  // namespace
}  // namespace molvane
