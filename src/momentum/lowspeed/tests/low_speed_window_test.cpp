// The low speed collisions window typed with real keys: the worked examples, the
// error panel, the tables, the key walk, the drag-factor pick-up and case files.
#include "momentum/lowspeed/low_speed_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cerrno>
#include <memory>

#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "forms/label_grid.h"
#include "momentum/lowspeed/tests/lsc_test_support.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::lsc {
namespace {

class LowSpeedWindowTest : public molvane::test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = molvane::test::MphWithFpsSecondary();
    }
    static std::unique_ptr<frmLSC> open() { return molvane::test::OpenWindow<frmLSC>(); }
    // Clicks the input and types over it with real keys; an empty text deletes it.
    static void type(frmLSC& w, int index, const QString& text) {
        molvane::test::TypeIntoInput(w, index, text.isEmpty() ? QStringLiteral("\b") : text);
    }
    static void type(frmLSC& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        for (const auto& [i, text] : inputs) type(w, i, QString::fromLatin1(text));
    }
    static void typeWorkedInputs(frmLSC& w) {
        type(w, {{Friction, "0.25"}, {DeltaT, "0.12"}, {Restitution, "0.2"}, {Weight1, "3500"}, {Weight2, "3000"}});
    }
    // The cell of table row k (1..20) and restitution column (1..18) on the grid,
    // which leaves an empty row after each group of five.
    static QString cell(const frmLSC& w, int row, int column) {
        return w.TableGrid->cell((row - 1) + (row - 1) / 5, column);
    }
    // Every text the window shows is a finite number or no number at all.
    static void expectNoBrokenNumber(frmLSC& w) {
        for (QLabel* l : w.findChildren<QLabel*>()) {
            const QString t = l->text().toLower();
            EXPECT_FALSE(t.contains(QStringLiteral("inf")) || t.contains(QStringLiteral("nan"))) << t.toStdString();
        }
    }
};

TEST_F(LowSpeedWindowTest, WorkedExamplesTypedFromEitherDeltaV) {
    auto w = open();
    typeWorkedInputs(*w);
    type(*w, DeltaV1, QStringLiteral("6"));
    EXPECT_EQ(w->Dataout(9)->text(), " 10.2844  M/H");
    EXPECT_EQ(w->Dataout(13)->text(), " 15.0838  f/s");
    EXPECT_EQ(w->Dataout(8)->text(), " 6.3413  M/H");
    EXPECT_EQ(w->Dataout(12)->text(), " 9.3006  f/s");
    EXPECT_EQ(w->Dataout(7)->text(), " 6  M/H");
    EXPECT_EQ(w->Dataout(11)->text(), " 8.8  f/s");
    const QStringList echo{" .25", " .12  seconds", " .2", " 3500  lbs", " 3000  lbs"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(w->Dataout(i)->text(), echo[i - 1]);
    EXPECT_EQ(w->LabelF1(2)->text(), "15.0838 = (8.8*(3500+3000)-32.2 * Sum(.25)*3000*.12) / (3000*(1+.2))");
    EXPECT_EQ(w->LabelF1(8)->text(), "9.3006 = (3500*(1+.2)*15.0838-32.2*Sum(.25)*3000*.12) / (3500+3000)");
    EXPECT_FALSE(w->LabelF(1)->isVisibleTo(w->Frame(0)));
    EXPECT_TRUE(w->LabelF(5)->isVisibleTo(w->Frame(0)));

    type(*w, DeltaV1, QString());
    type(*w, DeltaV2, QStringLiteral("6"));
    EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H");
    EXPECT_EQ(w->Dataout(13)->text(), " 14.309  f/s");
    EXPECT_EQ(w->Dataout(7)->text(), " 5.7074  M/H");
    EXPECT_EQ(w->Dataout(11)->text(), " 8.3708  f/s");
    EXPECT_EQ(w->LabelF1(4)->text(), "14.309 = (8.8*(3500+3000)+32.2 * Sum(.25)*3000*.12) / (3500*(1+.2))");
    EXPECT_TRUE(w->LabelF(1)->isVisibleTo(w->Frame(0)));
    EXPECT_FALSE(w->LabelF(5)->isVisibleTo(w->Frame(0)));
    // A re-display shows the typed "0.25" as ".25" and keeps every result.
    w->refresh();
    EXPECT_EQ(w->Label(Friction)->caption(), ".25");
    EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H");
    EXPECT_EQ(w->editLabelIndex(), Friction);
}

// Both delta-Vs given, or neither: the results are cleared (never the last case's)
// and the error panel says why; one again brings the results back. A window with
// nothing typed yet shows no error.

// A weight that holds no number ("12e" left with Enter) or none at all gives its own
// reason alone as the case is typed on: "Delta V1: Gives no possible result" stood
// beside it, of a case the user never typed, and went once the weight was a number.
TEST_F(LowSpeedWindowTest, AWeightWithoutANumberGivesItsOwnReasonAlone) {
    auto w = open();
    typeWorkedInputs(*w);
    type(*w, DeltaV1, QStringLiteral("6"));
    const auto results = [&] {
        QStringList shown;
        for (const Bindings::BoundOutput& o : w->bindings().boundOutputs()) shown << o.label->text();
        return shown;
    };
    const QStringList solved = results();
    ASSERT_FALSE(solved.join(QString()).isEmpty());
    const QString name = w->bindings().inputName(Weight2);
    for (const auto& [typed, reason] : {std::pair{"12e\r", "Not a number"}, std::pair{"", "Missing"}}) {
        SCOPED_TRACE(typed);
        type(*w, Weight2, QString::fromLatin1(typed));
        if (!*typed) molvane::test::PressKey(w->TextS, Qt::Key_Return);
        type(*w, DeltaV1, QStringLiteral("6"));  // the case typed on
        EXPECT_EQ(w->Label(Weight2)->caption(), QString::fromLatin1(typed).trimmed());
        EXPECT_TRUE(results().join(QString()).trimmed().isEmpty());
        EXPECT_EQ(w->bindings().noteLineText(), name + ": " + reason);
        EXPECT_EQ(w->bindings().inputNote(DeltaV1), "");
        type(*w, Weight2, QStringLiteral("3000"));
        EXPECT_EQ(results(), solved);
        EXPECT_EQ(w->bindings().noteLineText(), "");
    }
}
TEST_F(LowSpeedWindowTest, WrongNumberOfDeltaVsShowsTheErrorPanel) {
    auto w = open();
    EXPECT_FALSE(w->Frame1->isVisibleTo(w.get()));  // it showed on the empty window
    w->refresh();
    EXPECT_FALSE(w->Frame1->isVisibleTo(w.get()));
    typeWorkedInputs(*w);
    EXPECT_TRUE(w->Frame1->isVisibleTo(w.get()));  // a case typed without a delta-V
    type(*w, DeltaV1, QStringLiteral("6"));
    EXPECT_FALSE(w->Frame1->isVisibleTo(w.get()));
    type(*w, DeltaV2, QStringLiteral("6"));
    EXPECT_TRUE(w->Frame1->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label16(0)->text(), "Incorrect Number of Inputs");
    EXPECT_EQ(w->Label16(1)->text(), "No Computations Possible");
    // The message line names the delta-V typed beside the other.
    EXPECT_EQ(w->bindings().noteLineText(), "Delta V2: Delta V1 is given too (give one only)");
    EXPECT_FALSE(w->bindings().reasonOnShow(DeltaV2).isEmpty());
    for (int i : {7, 8, 9, 11, 12, 13}) EXPECT_EQ(w->Dataout(i)->text(), "") << i;
    EXPECT_EQ(w->Dataout(1)->text(), " .25");  // the echo of the inputs stays
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(w->LabelF(k)->isVisibleTo(w->Frame(0))) << k;
    EXPECT_EQ(w->LabelF1(2)->text(), "");
    type(*w, DeltaV2, QString());
    EXPECT_FALSE(w->Frame1->isVisibleTo(w.get()));
    EXPECT_EQ(w->Dataout(9)->text(), " 10.2844  M/H");
    // A delta-V below 0 counts as not given, as 0 does: beside the other one it leaves
    // the case to it, alone it leaves none.
    type(*w, DeltaV2, QStringLiteral("6"));
    type(*w, DeltaV1, QStringLiteral("-6"));
    EXPECT_FALSE(w->Frame1->isVisibleTo(w.get()));
    EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H");
    EXPECT_EQ(w->bindings().inputNote(DeltaV1), QString());
    // Alone, it leaves the case without one given, and the message line says so by its
    // name; the other one typed again brings the results back and the word goes.
    for (const char* typed : {"-6", "0"}) {
        type(*w, DeltaV2, QString());
        type(*w, DeltaV1, QString::fromLatin1(typed));
        EXPECT_TRUE(w->Frame1->isVisibleTo(w.get())) << typed;
        EXPECT_EQ(w->Dataout(9)->text(), "") << typed;
        EXPECT_EQ(w->bindings().noteLineText(), "Delta V1: Counts as not given") << typed;
        EXPECT_FALSE(w->bindings().reasonOnShow(DeltaV1).isEmpty()) << typed;
        type(*w, DeltaV2, QStringLiteral("6"));
        EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H") << typed;
        EXPECT_EQ(w->bindings().noteLineText(), "") << typed;
    }
}

// Zero divisors and values beyond the range leave the results empty, never a value
// that is not finite; the error panel stays for the count fault alone.
TEST_F(LowSpeedWindowTest, CasesThatCannotBeFormedShowNoResults) {
    auto w = open();
    typeWorkedInputs(*w);
    type(*w, DeltaV1, QStringLiteral("6"));
    // Each gives no result and says why at the input (W2 -3000 showed Vclosure -1.11
    // mph, e 1.5 6.93 mph; W2 0 and 1e308 blanked the results without a word).
    const struct {
        int input;
        const char *typed, *restore, *note;
    } cases[] = {{Weight2, "0", "3000", "Must be above 0"},
                 {Weight2, "-3000", "3000", "Must be above 0"},
                 {Weight2, "1e308", "3000", "Gives no possible result"},
                 // Its echo would need exponent form (" 1E+15  lbs"), the speeds not.
                 {Weight1, "1e15", "3500", "Gives no possible result"},
                 {Restitution, "-1", ".2", "Must be from 0 to 1"},
                 {Restitution, "1.5", ".2", "Must be from 0 to 1"},
                 {Weight1, "-3000", "3500", "Must be above 0"},
                 {Friction, "-.25", ".25", "Must not be below 0"},
                 {Friction, "1e307", ".25", "Gives no possible result"}};
    for (const auto& c : cases) {
        type(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->Dataout(9)->text(), "") << c.typed;
        EXPECT_EQ(w->Dataout(8)->text(), "") << c.typed;
        EXPECT_EQ(w->bindings().inputNote(c.input), QString::fromLatin1(c.note)) << c.typed;
        EXPECT_FALSE(w->Frame1->isVisibleTo(w.get())) << c.typed;
        w->Command_Click(1);
        expectNoBrokenNumber(*w);
        w->CommandTA_Click(1);
        type(*w, c.input, QString::fromLatin1(c.restore));
        EXPECT_EQ(w->Dataout(9)->text(), " 10.2844  M/H");
    }
    // A weight however large is a case while it is written plainly (2E12 lb was refused
    // by a fixed bound): echoed, and Vc = (W1 + W2) dV1 / (1.2 W2) less the impulse.
    type(*w, Weight1, QStringLiteral("2000000000000"));
    EXPECT_EQ(w->bindings().inputNote(Weight1), "");
    EXPECT_EQ(w->Dataout(4)->text(), " 2000000000000  lbs");
    EXPECT_TRUE(w->Dataout(13)->text().startsWith(" 4888888895.")) << w->Dataout(13)->text().toStdString();
}

// The table buttons: the worked table example in f/s, the panel replacing the others
// until "Return"; three decimals there leave the window's four alone.
TEST_F(LowSpeedWindowTest, TablesOfTheTableExample) {
    currentSettings() = molvane::test::FpsWithFpsSecondary();
    auto w = open();
    type(*w, {{Friction, "0.5"},
              {DeltaT, "0.1"},
              {Restitution, "0"},
              {Weight1, "3000"},
              {Weight2, "3000"},
              {DeltaV1, "5.805"}});
    EXPECT_EQ(w->Dataout(9)->text(), " 10  f/s");
    const struct {
        int button;
        const char *atE0, *atE50, *constant;
    } tables[] = {{1, "5.805", "8.305", "Vc = 10  f/s"},
                  {2, "4.195", "6.695", "Vc = 10  f/s"},
                  {3, "10.000", "6.666", "dV1 = 5.805  f/s"}};
    for (const auto& t : tables) {
        w->Command(t.button)->click();
        EXPECT_TRUE(w->tablesShown());
        EXPECT_FALSE(w->Frame(1)->isVisible());
        EXPECT_FALSE(w->TextS->isVisible());
        EXPECT_EQ(cell(*w, 5, 0), ".10");
        EXPECT_EQ(cell(*w, 5, 1), t.atE0) << t.button;
        EXPECT_EQ(cell(*w, 5, 11), t.atE50) << t.button;
        EXPECT_EQ(w->TDD0(1)->text(), "Friction = .5");
        EXPECT_EQ(w->TDD0(2)->text(), "Weight 1 = 3000");
        EXPECT_EQ(w->TDD0(6)->text(), t.constant);
        // The keys walk no input behind the table.
        EXPECT_FALSE(w->Form_KeyDown(13, 0));
        w->CommandTA(1)->click();
        EXPECT_FALSE(w->tablesShown());
        EXPECT_TRUE(w->Frame(1)->isVisible());
    }
    EXPECT_EQ(w->TableGrid->heading(11)->text(), ".50");
    EXPECT_EQ(currentSettings().CfgOpt[opt::DecimalPlacesInForce], 4);
    EXPECT_EQ(currentSettings().DecimalPlaces, 4);
    type(*w, DeltaV1, QStringLiteral("5.80555"));
    EXPECT_EQ(w->Dataout(7)->text(), " 5.8055  f/s");
}

// "Formulae*" shows and hides the panel; a table hides it and "Return" leaves it so.
TEST_F(LowSpeedWindowTest, FormulaePanelToggles) {
    auto w = open();
    EXPECT_FALSE(w->Frame(0)->isVisible());
    w->Command(0)->click();
    EXPECT_TRUE(w->Frame(0)->isVisible());
    w->Command(0)->click();
    EXPECT_FALSE(w->Frame(0)->isVisible());
    w->Command(0)->click();
    w->Command(2)->click();
    w->CommandTA(1)->click();
    EXPECT_FALSE(w->Frame(0)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), Friction);
}

// Every view fits its screen with no blank above a panel (the commands head their
// column), and the formulae shown below them move no input, nor the commands up or
// down (the column widens to the formulae's lines).
TEST_F(LowSpeedWindowTest, EachViewFitsAndTheFormulaeMoveNoCommand) {
    molvane::test::OnLayoutScreens([&] {
        auto w = std::make_unique<frmLSC>();
        molvane::test::ShowInWorkArea(w.get());
        w->load();
        for (const FormView& v : w->layoutViews()) {
            v.show();
            molvane::test::ExpectLayoutFits(w.get(), v.name);
        }
        w->layoutViews()[1].show();
        molvane::test::SettleLayouts();
        const std::map<QString, QRect> inputs = molvane::test::InputPlaces(w.get());
        std::vector<int> commands;
        for (int i : w->Command.indices()) commands.push_back(w->Command(i)->mapToGlobal(QPoint()).y());
        w->Command(cmd::Formulae)->click();
        molvane::test::SettleLayouts();
        ASSERT_TRUE(w->Frame(frame::Formulae)->isVisible());
        EXPECT_EQ(molvane::test::MovedInputs(inputs, molvane::test::InputPlaces(w.get())), QStringList());
        size_t k = 0;
        for (int i : w->Command.indices()) EXPECT_EQ(w->Command(i)->mapToGlobal(QPoint()).y(), commands[k++]) << i;
    });
}

// Enter and Down walk 1, 2, 3, 4, 5, 7, 8 and round; Up the other way.
TEST_F(LowSpeedWindowTest, KeysWalkTheInputsInScreenOrder) {
    auto w = open();
    type(*w, Weight2, QStringLiteral("3000"));
    std::vector<int> walked;
    for (int k = 0; k < 7; ++k) {
        molvane::test::PressKey(w->TextS, Qt::Key_Return);
        walked.push_back(w->editLabelIndex());
    }
    EXPECT_EQ(walked, (std::vector<int>{7, 8, 1, 2, 3, 4, 5}));
    walked.clear();
    for (int k = 0; k < 7; ++k) {
        molvane::test::PressKey(w->TextS, Qt::Key_Up);
        walked.push_back(w->editLabelIndex());
    }
    EXPECT_EQ(walked, (std::vector<int>{4, 3, 2, 1, 8, 7, 5}));
    EXPECT_EQ(w->Label(Weight2)->caption(), "3000");  // the keys typed nothing
}

// Weights are typed in the configured weight unit and kept in pounds.
TEST_F(LowSpeedWindowTest, WeightsInKilograms) {
    currentSettings() = test::MetricSettings();
    auto w = open();
    type(*w, Weight1, QStringLiteral("1360.8"));
    EXPECT_NEAR(w->Case.weight1.or0(), 1360.8 * 2.2045855, 1e-9);
    const QLabel* unit = nullptr;
    for (QLabel* l : w->Frame(1)->findChildren<QLabel*>())
        if (l->text() == u"kgs ") unit = l;
    EXPECT_NE(unit, nullptr);
    EXPECT_EQ(w->Dataout(4)->text(), " 1360.8  kgs");
}

// A case with dV1 10 M/H saved through "Save .LSC File" opens in K/H as 16.0934; a
// file that is not a case file is refused by name and the case kept.
TEST_F(LowSpeedWindowTest, CaseFilesSaveOpenAndRefuse) {
    {
        auto w = open();
        type(*w, {{Friction, ".5"},
                  {DeltaT, ".1"},
                  {Restitution, ".2"},
                  {Weight1, "3000"},
                  {Weight2, "2500"},
                  {DeltaV1, "10"}});
        chooser->answers.push_back(path("case.lsc"));
        w->Command(10)->click();
        EXPECT_TRUE(w->caption().endsWith(QStringLiteral("   ") + path("case.lsc")));
    }
    EXPECT_TRUE(readFile("case.lsc").startsWith(" 2000 \r\n .5 "));

    currentSettings() = test::LscSettings(opt::SpeedKph, opt::Speed2Mps);
    auto w = open();
    chooser->answers.push_back(path("case.lsc"));
    w->Command(9)->click();
    EXPECT_EQ(w->Label(DeltaV1)->caption(), "16.0934");
    EXPECT_EQ(w->Label(DeltaV2)->caption(), "");
    EXPECT_EQ(w->Label(Weight2)->caption(), "2500");
    EXPECT_FALSE(w->Dataout(9)->text().isEmpty());

    writeFile("notes.lsc", "these are notes, not a case");
    prompter->answers.push_back(answer::Ok);
    chooser->answers.push_back(path("notes.lsc"));
    w->Command(9)->click();
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains(QStringLiteral("notes.lsc")));
    EXPECT_EQ(w->Label(DeltaV1)->caption(), "16.0934");
    EXPECT_FALSE(w->caption().contains(QStringLiteral("notes.lsc")));

    // A save that fails keeps the old file and tells the user why.
    const QByteArray saved = readFile("case.lsc");
    type(*w, DeltaV1, QStringLiteral("20"));
    {
        SaveFaultInjection full(SaveStep::Write, ENOSPC);
        prompter->answers.push_back(answer::Ok);
        chooser->answers.push_back(path("case.lsc"));
        w->Command(10)->click();
    }
    EXPECT_EQ(readFile("case.lsc"), saved);
    EXPECT_FALSE(prompter->shown.back().text.isEmpty());
}

// Closing with AutoSave on writes "LastFile.lsc"; a new window with AutoLoad on reads
// it back and names it in its caption.
TEST_F(LowSpeedWindowTest, LastCaseIsSavedOnCloseAndReadOnOpen) {
    handoverFlags().AutoSaveOn = true;
    {
        auto w = open();
        typeWorkedInputs(*w);
        type(*w, DeltaV2, QStringLiteral("6"));
        w->close();
    }
    handoverFlags().AutoLoadOn = true;
    auto w = open();
    EXPECT_TRUE(w->caption().endsWith(QStringLiteral("   LastFile.lsc")));
    EXPECT_EQ(w->Label(DeltaV2)->caption(), "6");
    EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H");
    EXPECT_EQ(w->editLabelIndex(), Friction);
}

// The pick-up asks the factor window for the friction; the factor comes back into
// this window at its next refresh and the option is cleared.
TEST_F(LowSpeedWindowTest, DragFactorPickUpEntersTheFriction) {
    const std::shared_ptr<int> factorWindows = molvane::test::RegisterFactorWindowStandIn(programServices());
    auto w = open();
    typeWorkedInputs(*w);
    type(*w, DeltaV1, QStringLiteral("6"));
    w->activate();
    w->Option4->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    EXPECT_EQ(adfRequest().AdfTargetIndex, Friction);
    ASSERT_TRUE(TransferAdf(0.65).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(Friction)->caption(), ".65");
    EXPECT_EQ(w->Dataout(1)->text(), " .65");
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

}  // namespace
}  // namespace molvane::lsc
