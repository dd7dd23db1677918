// The factor window: the hand-back to the window that asked, its last case, and the
// uncertainty table from the menu.

#include "timedistance/adf/adf_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QRect>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <string>

#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/typed_number.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "timedistance/common/tests/result_rules.h"

namespace molvane::adf {
namespace {

// An asking window stand-in: one drag-factor input, counting what reaches it.
class AskingWindow : public Form {
public:
    std::vector<double> entered;
    int done = 0;
    AskingWindow() {
        GridBuilder g(this);
        g.input(Label, 1, QStringLiteral("Speed"), QStringLiteral("f/s"));
        g.input(Label, 2, QStringLiteral("Drag factor"), QString());
    }

protected:
    void inputChanged(int index, const QString& text) override {
        if (index == 2 && !text.isEmpty()) entered.push_back(readInput(index).value);
    }
    void dragFactorDone(int) override { ++done; }
};

class AdfWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings().DecimalPlaces = 2;
        RegisterModule<frmTDADF>(*currentModules());
    }
    void TearDown() override {
        if (QObject* w = currentModules()->defaultWindow(QStringLiteral("ADF"))) delete w;
        settle();
        MolvaneTest::TearDown();
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    frmTDADF* factorWindow() { return qobject_cast<frmTDADF*>(currentModules()->defaultWindow(QStringLiteral("ADF"))); }
    static void type(frmTDADF* w, int index, const QString& text) {
        w->Label_Click(index);
        w->enterInput(w->editLabelIndex(), text);
    }
};

TEST_F(AdfWindowTest, TransferredFactorIsEnteredOnceIntoTheAskingWindowOnly) {
    AskingWindow asking, sameModule;
    asking.load();
    sameModule.load();
    asking.requestDragFactor(2);
    frmTDADF* w = factorWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), frmTDADF::BaseCaption());
    EXPECT_FALSE(w->Command(TransferCommand)->isHidden());
    EXPECT_FALSE(w->Command(ExitCommand)->isHidden());

    type(w, SpeedInitial, QStringLiteral("30"));
    type(w, Distance, QStringLiteral("50"));
    EXPECT_EQ(w->Command(TransferCommand)->text(), QStringLiteral("Transfer Factor (.27) and Exit"));
    // The factor goes back with every digit, not cut to the two decimals shown.
    const double factor = 900 / (2 * 50 * 32.2);
    EXPECT_EQ(w->Result.factor, Quantity(factor));
    EXPECT_EQ(w->Result.shownFactor(), factor);
    w->Command_Click(TransferCommand);
    settle();
    EXPECT_EQ(factorWindow(), nullptr);
    EXPECT_EQ(readFile(QStringLiteral("ADF")), QByteArray(".279503105590062\r\n"));

    // The factor window's close handed it in at once, into the asking window alone; a
    // later refresh enters nothing more.
    sameModule.refresh();
    EXPECT_TRUE(sameModule.entered.empty());
    asking.refresh();
    asking.refresh();
    ASSERT_EQ(asking.entered.size(), 1u);
    EXPECT_NEAR(asking.entered[0], factor, 1e-15);
    EXPECT_EQ(asking.done, 1);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    EXPECT_FALSE(adfRequest().AdfReady);
}

TEST_F(AdfWindowTest, SledFactorGoesBackWithoutItsRate) {
    AskingWindow asking;
    asking.load();
    asking.requestDragFactor(2);
    frmTDADF* w = factorWindow();
    ASSERT_NE(w, nullptr);
    w->Command_Click(SledModeCommand);
    type(w, SledPull, QStringLiteral("50"));
    type(w, SledWeight, QStringLiteral("200"));
    EXPECT_EQ(w->Result.sledFactor, Quantity(0.25));
    EXPECT_TRUE(w->Result.factor.blank());  // the sled test forms no time-distance factor
    w->Command_Click(TransferCommand);
    settle();
    asking.refresh();
    ASSERT_EQ(asking.entered.size(), 1u);
    EXPECT_DOUBLE_EQ(asking.entered[0], 0.25);
}

TEST_F(AdfWindowTest, NoFactorShownHandsNothingBack) {
    AskingWindow asking;
    asking.load();
    asking.requestDragFactor(2);
    frmTDADF* w = factorWindow();
    ASSERT_NE(w, nullptr);
    // All four inputs filled in: the factor output is empty.
    for (int i : {SpeedInitial, SpeedFinal, Distance, Time}) type(w, i, QStringLiteral("3"));
    EXPECT_EQ(w->Result.status, SolveStatus::NotEnoughInputs);
    EXPECT_FALSE(w->Result.shownFactor());
    prompter->answers.push_back(1);
    w->Command_Click(TransferCommand);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, QStringLiteral("There is no factor to transfer."));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("ADF"))));
    EXPECT_EQ(factorWindow(), w);  // still open, the request still pending
    EXPECT_EQ(adfRequest().AdfTargetIndex, 2);

    // Closed by its close box: the request ends and the asking window gets nothing.
    w->close();
    settle();
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    EXPECT_FALSE(adfRequest().AdfReady);
    asking.refresh();
    EXPECT_TRUE(asking.entered.empty());
    EXPECT_EQ(asking.done, 0);
}

TEST_F(AdfWindowTest, ExitWithoutTransferAndAStray777DecideNothing) {
    AskingWindow asking;
    asking.load();
    asking.requestDragFactor(2);
    frmTDADF* w = factorWindow();
    ASSERT_NE(w, nullptr);
    type(w, SpeedInitial, QStringLiteral("777"));
    w->close();
    settle();
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);

    asking.requestDragFactor(2);
    w = factorWindow();
    ASSERT_NE(w, nullptr);
    w->Command_Click(ExitCommand);
    settle();
    EXPECT_EQ(factorWindow(), nullptr);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    EXPECT_FALSE(adfRequest().AdfReady);
}

TEST_F(AdfWindowTest, MenuCopyOffersNoTransferAndRestoresAutoLoad) {
    auto* w = new frmTDADF();
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->load();
    EXPECT_TRUE(w->Command(TransferCommand)->isHidden());
    handoverFlags().AutoLoadOn = false;  // switched in the Configuration window meanwhile
    w->close();
    settle();
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
}

TEST_F(AdfWindowTest, LastCaseRoundTrips) {
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph, 1);
    currentSettings().set(opt::Speed2Mph, 0);
    currentSettings().set(opt::Speed2Fps, 1);
    auto* w = new frmTDADF();
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->load();
    type(w, SpeedInitial, QStringLiteral("30"));
    type(w, Time, QStringLiteral("2.5"));
    w->Command_Click(ClearTableCommand);  // cells cleared: saved blank
    w->close();
    settle();
    const QByteArray saved = readFile(QStringLiteral("LastFile.adf"));
    EXPECT_TRUE(saved.startsWith(" 2000 \r\n 44 ")) << saved.constData();
    // Never edited, the range "1-100" holds 0.
    EXPECT_TRUE(saved.contains(" 0 ")) << saved.constData();

    auto* again = new frmTDADF();
    again->setAttribute(Qt::WA_DeleteOnClose, true);
    again->load();
    EXPECT_EQ(again->inputText(SpeedInitial), QStringLiteral("30"));
    EXPECT_EQ(again->Case.speedInitial, Quantity(44.0));
    EXPECT_EQ(again->inputText(Time), QStringLiteral("2.5"));
    EXPECT_TRUE(again->inputText(SpeedFinal).isEmpty());
    EXPECT_TRUE(again->inputText(MinimumCell(SpeedInitialRow)).isEmpty());
    EXPECT_EQ(again->inputText(Range), QStringLiteral("0"));
    EXPECT_EQ(again->Case.range, Quantity(0.0));
    // Its load blanks the inputs before reading: a file that is not there leaves
    // them blank and the range at 5, and a text that held no number goes with its reason.
    type(again, Distance, QStringLiteral("abc"));
    EXPECT_FALSE(again->bindings().inputNote(Distance).isEmpty());
    again->LoadAdfFile(path(QStringLiteral("missing.adf")));
    EXPECT_TRUE(again->inputText(Distance).isEmpty());
    EXPECT_TRUE(again->bindings().inputNote(Distance).isEmpty());
    EXPECT_TRUE(again->inputText(SpeedInitial).isEmpty());
    EXPECT_TRUE(again->inputText(Time).isEmpty());
    EXPECT_TRUE(again->Case.speedInitial.blank());
    EXPECT_EQ(again->inputText(Range), QStringLiteral("5"));
    delete again;
}

// The factor is solved from the typed case, never from a caption: captions that say
// something else change no output.
TEST_F(AdfWindowTest, TheSolveReadsTheCaseNotTheCaptions) {
    auto w = test::LoadedWindow<frmTDADF>();
    type(w.get(), SpeedInitial, QStringLiteral("30"));
    type(w.get(), Distance, QStringLiteral("60"));
    type(w.get(), Time, QStringLiteral("3"));
    const FactorResult before = w->Result;
    for (int i : {SpeedInitial, SpeedFinal, Distance, Time}) w->Label(i)->setCaption(QStringLiteral("7"));
    EXPECT_EQ(w->recompute(), SolveStatus::Solved);
    const FactorResult& after = w->Result;
    EXPECT_EQ(after.formula, before.formula);
    for (auto q : {&FactorResult::factor, &FactorResult::time, &FactorResult::distance, &FactorResult::speedInitial,
                   &FactorResult::speedFinal, &FactorResult::otherSenseSpeed, &FactorResult::otherSenseDistance})
        EXPECT_EQ(after.*q, before.*q);
    EXPECT_NEAR(after.factor.or0(), 30 / (3 * 16.1) - 60 / (9 * 16.1), 1e-12);
}

// A distance or time of 0 is none, one below 0 counts as missing for the choice of
// formula; either is shown as typed, over what the formula computes.
// With both speeds typed it makes no case over-determined: Vi 30, Vf 10, T 2 give .31
// with a distance of 0 as with none.
TEST_F(AdfWindowTest, ADistanceOrTimeOfZeroOrBelowTakesNoPartAndIsShownAsTyped) {
    const struct {
        const char *speedFinal, *distance, *time;
        int formula;
        const char *factor, *shownTime, *shownDistance;
    } cases[] = {
        {"", "-50", "2", 2, " .46", " 2  seconds", "-50  ft"},
        {"", "0", "2", 2, " .46", " 2  seconds", " 30  ft"},
        {"", "50", "0", 1, " .27", " 3.33  seconds", " 50  ft"},
        {"", "50", "-1", 1, " .27", "-1  seconds", " 50  ft"},
        {"10", "0", "2", 2, " .31", " 2  seconds", " 40  ft"},
        {"10", "-50", "2", 2, " .31", " 2  seconds", "-50  ft"},
        {"10", "50", "0", 1, " .24", " 2.5  seconds", " 50  ft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.distance) + " ft in " + c.time + " s, Vf " + c.speedFinal);
        auto w = test::LoadedWindow<frmTDADF>();
        test::TypeOver(*w, SpeedInitial, QStringLiteral("30"));
        if (*c.speedFinal) test::TypeOver(*w, SpeedFinal, QString::fromLatin1(c.speedFinal));
        test::TypeOver(*w, Time, QString::fromLatin1(c.time));
        test::TypeOver(*w, Distance, QString::fromLatin1(c.distance));
        ASSERT_TRUE(w->Result.solved());
        EXPECT_EQ(w->Result.formula, c.formula);
        EXPECT_EQ(w->Dataout(FactorOutput)->text(), c.factor);
        EXPECT_EQ(w->Dataout(TimeOutput)->text(), c.shownTime);
        EXPECT_EQ(w->Dataout(DistanceOutput)->text(), c.shownDistance);
        EXPECT_EQ(w->bindings().noteLineText(), "");
    }
    // With neither above 0 no formula applies: no factor, nor one to transfer, the
    // echoes stay, the distance says why there is no formula and the time is missing.
    auto w = test::LoadedWindow<frmTDADF>();
    test::TypeOver(*w, SpeedInitial, QStringLiteral("30"));
    test::TypeOver(*w, Distance, QStringLiteral("-50"));
    EXPECT_EQ(w->Result.formula, 0);
    EXPECT_EQ(w->Dataout(FactorOutput)->text(), "");
    EXPECT_EQ(w->Dataout(RatePrimaryOutput)->text(), "");
    EXPECT_EQ(w->Command(TransferCommand)->text(), "Transfer Factor and Exit");
    EXPECT_EQ(w->Dataout(DistanceOutput)->text(), "-50  ft");
    test::ExpectReasonAt(*w, Distance, QStringLiteral("Must be above 0"), "no formula");
    test::ExpectReasonAt(*w, Time, QStringLiteral("Missing"), "no formula");
}

// Both speeds with a distance and a time above 0 leave nothing to compute: the value
// typed last says it is one too many, and the reason goes with the cause.
TEST_F(AdfWindowTest, AllFourGivenSayOneIsTooMany) {
    auto w = test::LoadedWindow<frmTDADF>();
    test::TypeOver(*w, SpeedInitial, QStringLiteral("30"));
    test::TypeOver(*w, SpeedFinal, QStringLiteral("10"));
    test::TypeOver(*w, Time, QStringLiteral("2"));
    test::TypeOver(*w, Distance, QStringLiteral("60"));
    EXPECT_EQ(w->Result.status, SolveStatus::NotEnoughInputs);
    EXPECT_EQ(test::ShownOutputs(w->Dataout), "");
    test::ExpectReasonAt(*w, Distance, QStringLiteral("Too many values given: Decrease by 1"), "distance last");
    test::TypeOver(*w, Distance, QStringLiteral("0"));
    ASSERT_TRUE(w->Result.solved());
    EXPECT_EQ(w->Dataout(FactorOutput)->text(), " .31");
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

// A sled weight of 0 or below, speeds of which none moves, and a time or speed whose
// result cannot be shown, give no results, no formula and no factor to hand back, and
// the reason stands at the input and on the message line.
TEST_F(AdfWindowTest, ImpossibleInputShowsNoResultAndSaysWhy) {
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {Time, "1e308", "Gives no possible result"},
        {SpeedInitial, "0", "Must be above 0"},  // no speed to slow from
        {SpeedInitial, "1e308", "Gives no possible result"},
        {SpeedFinal, "1e308", "Gives no possible result"},
    };
    for (const auto& c : cases) {
        auto w = test::LoadedWindow<frmTDADF>();
        test::TypeOver(*w, SpeedInitial, QStringLiteral("30"));
        test::TypeOver(*w, c.input == Time ? Distance : Time, QStringLiteral("2"));
        ASSERT_TRUE(w->Result.solved());
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_FALSE(w->Result.solved()) << c.typed;
        EXPECT_EQ(test::ShownOutputs(w->Dataout), "") << c.typed;
        EXPECT_FALSE(w->Result.formulaLines) << c.typed;
        EXPECT_EQ(w->LabelF(FirstFormulaLine + 1)->text(), "") << c.typed;
        EXPECT_EQ(w->Command(TransferCommand)->text(), "Transfer Factor and Exit") << c.typed;
        test::ExpectReasonAt(*w, c.input, QString::fromLatin1(c.reason), c.typed);
    }
    // A sled weight of 0 is no sled.
    auto w = test::LoadedWindow<frmTDADF>();
    w->Command(SledModeCommand)->click();
    test::TypeOver(*w, SledPull, QStringLiteral("50"));
    test::TypeOver(*w, SledWeight, QStringLiteral("100"));
    ASSERT_EQ(w->Result.sledFactor, Quantity(0.5));
    test::TypeOver(*w, SledWeight, QStringLiteral("0"));
    EXPECT_FALSE(w->Result.solved());
    EXPECT_EQ(test::ShownOutputs(w->Dataout), "");
    test::ExpectReasonAt(*w, SledWeight, QStringLiteral("Must be above 0"), "sled weight 0");
}

// Values typed in M/H keep every digit through a change to f/s and back, a save in
// f/s and a reopening in M/H: 25 and 40 come back as 25 and 40, cells as AutoFill
// showed them, and a converted value shows in the configured decimals.
TEST_F(AdfWindowTest, UnitsChangesAndCaseFilesNeverChangeATypedValue) {
    currentSettings().DecimalPlaces = 4;
    handoverFlags().AutoSaveOn = false;
    const auto mph = [this](bool on) {
        currentSettings().set(opt::SpeedFps, on ? 0 : 1);
        currentSettings().set(opt::SpeedMph, on ? 1 : 0);
    };
    mph(true);
    const QString file = path(QStringLiteral("mph.adf"));
    FactorCase typed;
    {
        auto w = test::LoadedWindow<frmTDADF>();
        type(w.get(), SpeedInitial, QStringLiteral("25"));
        type(w.get(), SpeedFinal, QStringLiteral("40"));
        type(w.get(), Time, QStringLiteral("3"));
        w->Command_Click(FdMenuCommand);
        type(w.get(), Range, QStringLiteral("10"));
        w->Command_Click(AutoFillCommand);  // AutoFill: 22.5 and 27.5 M/H
        EXPECT_EQ(w->inputText(MinimumCell(SpeedInitialRow)), QStringLiteral("22.5000"));
        typed = w->Case;
        mph(false);
        w->refresh();
        EXPECT_EQ(w->inputText(SpeedInitial), QStringLiteral("36.6666"));
        EXPECT_EQ(w->inputText(SpeedFinal), QStringLiteral("58.6666"));
        EXPECT_EQ(w->inputText(MaximumCell(SpeedInitialRow)), QStringLiteral("40.3333"));
        EXPECT_EQ(w->Case.speedInitial, typed.speedInitial);
        EXPECT_EQ(w->Case.cells[SpeedInitialRow].maximum, typed.cells[SpeedInitialRow].maximum);
        ASSERT_TRUE(w->saveCase(file));
    }
    mph(true);
    auto again = test::LoadedWindow<frmTDADF>();
    ASSERT_TRUE(again->loadCase(file));
    EXPECT_EQ(again->inputText(SpeedInitial), QStringLiteral("25"));
    EXPECT_EQ(again->inputText(SpeedFinal), QStringLiteral("40"));
    EXPECT_EQ(again->inputText(MinimumCell(SpeedInitialRow)), QStringLiteral("22.5"));
    EXPECT_EQ(again->inputText(MaximumCell(SpeedInitialRow)), QStringLiteral("27.5"));
    EXPECT_EQ(again->inputText(Range), QStringLiteral("10"));
    EXPECT_NEAR(again->Case.speedInitial.or0(), typed.speedInitial.or0(), 1e-13);
    // Solved again from the values as typed: the speeds come out as 25 and 40 M/H.
    EXPECT_NEAR(again->Result.speedInitial.or0(), 25 * 22.0 / 15, 1e-12);
    EXPECT_NEAR(again->Result.speedFinal.or0(), 40 * 22.0 / 15, 1e-12);
}

TEST_F(AdfWindowTest, AutoFillThenAnalysisBuildsTheTable) {
    handoverFlags().AutoSaveOn = false;
    auto w = test::LoadedWindow<frmTDADF>();
    type(w.get(), SpeedInitial, QStringLiteral("30"));
    type(w.get(), Distance, QStringLiteral("50"));
    w->Command_Click(FdMenuCommand);
    EXPECT_FALSE(w->Frame(FdMenuFrame)->isHidden());
    type(w.get(), Range, QStringLiteral("10"));
    w->Command_Click(AutoFillCommand);
    EXPECT_EQ(w->inputText(MinimumCell(SpeedInitialRow)), QStringLiteral("27.00"));
    EXPECT_EQ(w->inputText(MaximumCell(SpeedInitialRow)), QStringLiteral("33.00"));
    EXPECT_EQ(w->inputText(MinimumCell(DistanceRow)), QStringLiteral("45.00"));
    // A range above 100 reads as 100 and says so; "1-100" typed holds no number: the
    // range reads 0 %, never the 1 before the dash.
    type(w.get(), Range, QStringLiteral("150"));
    w->Command_Click(AutoFillCommand);
    EXPECT_EQ(w->inputText(Range), QStringLiteral("100"));
    EXPECT_EQ(w->inputText(MinimumCell(SpeedInitialRow)), QStringLiteral(".00"));
    EXPECT_EQ(w->inputText(MaximumCell(SpeedInitialRow)), QStringLiteral("60.00"));
    type(w.get(), Range, QStringLiteral("1-100"));
    w->Command_Click(AutoFillCommand);
    EXPECT_EQ(w->inputText(MaximumCell(SpeedInitialRow)), QStringLiteral("30.00"));
    type(w.get(), Range, QStringLiteral("10"));
    w->Command_Click(AutoFillCommand);

    // Cells as AutoFill left them: no question.
    w->Command_Click(AnalysisCommand);
    EXPECT_FALSE(w->Frame(TableFrame)->isHidden());
    EXPECT_TRUE(w->Frame(OutputFrame)->isHidden());
    EXPECT_EQ(w->Label23->text(), QStringLiteral("Page 1 of 1"));
    EXPECT_EQ(w->TDA[1](1)->text(), QStringLiteral("High         Speed (I)"));
    EXPECT_EQ(w->TDA[6](1)->text(), QStringLiteral("30"));
    EXPECT_EQ(w->TDA[2](1)->text(), QStringLiteral("33.00"));
    EXPECT_EQ(w->TDA[0](3)->text(), QStringLiteral("f/fa"));
    EXPECT_EQ(w->TDA[0](4)->text(), QStringLiteral(".27"));
    EXPECT_FALSE(w->TDA[0](6)->text().isEmpty());

    // A typed cell that differs: the question, and No leaves the menu as it was.
    w->CommandTA_Click(TableReturnCommand);
    w->Command_Click(FdMenuCommand);
    type(w.get(), MaximumCell(SpeedInitialRow), QStringLiteral("40"));
    prompter->answers.push_back(answer::No);
    w->Command_Click(AnalysisCommand);
    EXPECT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(w->Frame(TableFrame)->isHidden());
    EXPECT_FALSE(w->Frame(FdMenuFrame)->isHidden());
}

// A window taller than its contents: whichever of the menu and the formula panel
// shows, it reaches down to the command bar, and the commands never move.
TEST_F(AdfWindowTest, RightColumnPanelMeetsTheCommandBarInEveryView) {
    handoverFlags().AutoSaveOn = false;
    auto w = test::LoadedWindow<frmTDADF>();
    w->show();
    w->resize(w->width(), w->height() + 300);
    type(w.get(), SpeedInitial, QStringLiteral("30"));
    type(w.get(), Distance, QStringLiteral("50"));
    test::SettleLayouts();
    QWidget* commands = w->Frame(CommandFrame);
    const QRect commandsAt = commands->geometry();
    const int line = QFontMetrics(w->font()).height();
    const struct {
        const char* view;
        int command;
        QWidget* panel;
    } views[] = {{"formula", FormulaCommand, w->FrameF}, {"menu", FdMenuCommand, w->Frame(FdMenuFrame)}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        w->Command_Click(v.command);
        test::SettleLayouts();
        ASSERT_FALSE(v.panel->isHidden());
        EXPECT_EQ(commands->geometry(), commandsAt);
        const int gap = commandsAt.top() - v.panel->geometry().bottom();
        EXPECT_GT(gap, 0);
        EXPECT_LT(gap, line);
        // What the panel holds keeps together at its top, the spare room below it.
        const QWidget* last = v.command == FormulaCommand ? static_cast<QWidget*>(w->LabelF(FormulaLines))
                                                          : static_cast<QWidget*>(w->Command(CancelMenuCommand));
        EXPECT_GT(v.panel->height() - last->geometry().bottom(), 200);
        w->Command_Click(v.command == FormulaCommand ? FormulaCommand : CancelMenuCommand);
        test::SettleLayouts();
        EXPECT_EQ(commands->geometry(), commandsAt);
    }
}

}  // namespace
}  // namespace molvane::adf
