// The weight shift window's Open given another window's case: a kinetic-energy case
// (its marker within the ones the window reads), a crossing case (the marker most
// windows write): neither is read as weight-shift inputs, nothing on show changes and
// the close saves the case on show. Its own files, older ones included, open.

#include <memory>

#include "calculators/weight_shift/weight_shift_window.h"
#include "core/case_file.h"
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

namespace molvane::wst {
namespace {

// The kinetic-energy layout as it declares itself: 2005, seventy-eight numbers; and the
// crossing one: the marker most layouts write, eighteen numbers.
[[maybe_unused]] const bool Declared =
    DeclareCaseLayout(QStringLiteral("zkw"), {{{2005, 2005}}, test::NumbersRead(78)}) &&
    DeclareCaseLayout(QStringLiteral("zcx"), {{}, test::NumbersRead(18)}) &&
    // Two layouts whose cases are as long as a weight-shift case: the three-phase one (2003)
    // and the inline-momentum one (2015).
    DeclareCaseLayout(QStringLiteral("zka"), {{{2003, 2003}}, test::NumbersRead(31)}) &&
    DeclareCaseLayout(QStringLiteral("zkv"), {{{2015, 2015}}, test::NumbersRead(31)});

QByteArray KineticEnergyCase() {
    QByteArray file(" 2005 \r\n 2 \r\n 3000 \r\n 100000       3000          .7            100           60 \r\n");
    for (int k = 2; k <= 15; ++k) file += "-99.9999      -99.9999      -99.9999      -99.9999      -99.9999 \r\n";
    return file;
}

class WeightShiftFilesTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        handoverFlags().AutoLoadOn = false;
        handoverFlags().AutoSaveOn = true;
    }
    QString open(frmWShift& w, const QString& name) {
        return test::OpenByCommand(w, QStringLiteral("Open .WST File"), path(name), *prompter, *chooser);
    }
};

TEST_F(WeightShiftFilesTest, AnotherWindowsCaseChangesNothingAndTheCloseSavesTheCaseOnShow) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* said;
    } files[] = {
        {"ker2005", KineticEnergyCase(), "\"ker2005\" begins with the marker of a case of"},
        {"crossing", " 2000 \r\n 2  .7  60  0  1.5  100  16  6  2  .7  60  0  1.5  100  16  6  90 \r\n",
         "\"crossing\" is a whole case of a \".zcx\" file, not one of"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        QByteArray own;
        {
            auto w = test::OpenWindow<frmWShift>();
            test::TypeOver(*w, {{1, "108"}, {2, "60"}});
            const QStringList shown = test::ShownTexts(*w);
            writeFile(QString::fromLatin1(f.name), f.bytes);
            const QString said = open(*w, QString::fromLatin1(f.name));
            EXPECT_TRUE(said.startsWith(QString::fromLatin1(f.said))) << said.toStdString();
            EXPECT_EQ(test::ShownTexts(*w), shown);
            ASSERT_TRUE(w->saveCase(path("own.wst")));
            own = readFile("own.wst");
            w->close();
        }
        EXPECT_EQ(readFile("LastFile.wst"), own);
    }
}

// Today's order and the older wheel order (a marker below 2001) both open, whatever the
// marker: one that another layout writes too, where that layout's case is as long.
TEST_F(WeightShiftFilesTest, ItsOwnFilesOpenInBothWheelOrders) {
    QByteArray body;
    for (int p = 1; p <= 29; ++p) body += " " + QByteArray::number(p) + " \r\n";
    body += " 1 \r\n";
    for (const char* marker : {" 2011 ", " 2000 ", " 2003 ", " 2015 "}) {
        SCOPED_TRACE(marker);
        writeFile("case.wst", QByteArray(marker) + "\r\n" + body);
        auto w = test::OpenWindow<frmWShift>();
        EXPECT_TRUE(open(*w, QStringLiteral("case.wst")).isEmpty());
        EXPECT_DOUBLE_EQ(w->Case.wheelbase.or0(), 1);
        EXPECT_TRUE(w->Case.rollOver);
    }
}

}  // namespace
}  // namespace molvane::wst
