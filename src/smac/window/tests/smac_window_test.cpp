#include "smac/window/smac_window.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "core/case_file.h"
#include "core/clock.h"
#include "core/drawing_recorder.h"
#include "core/file_chooser.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/helper_programs.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "smac/deck/deck_files.h"
#include "smac/deck/deck_reader.h"
#include "smac/deck/deck_writer.h"
#include "smac/deck/tests/smac_cases.h"
#include "smac/register.h"
#include "smac/results/dataset_export.h"
#include "smacmo/deck.h"
#include "support/checkout_paths.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::smac {
namespace {

using cases::Enter;

ProcessResult Exited(int code, const QString& standardError = {}) {
    ProcessResult r;
    r.end = ProcessResult::End::Exited;
    r.exitCode = code;
    r.standardError = standardError;
    return r;
}

class SmacWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentPrompter() = prompter;
        currentFileChooser() = chooser;
        currentLauncher() = launcher;
        currentClock() = clock;
        programPaths().InstallFolder = QStringLiteral("/opt/molvane/bin");
        handoverFlags().AutoLoadOn = false;
    }

    std::unique_ptr<frmSMAC> open(const CaseOpening& opening = {}) {
        auto w = std::make_unique<frmSMAC>();
        w->setProcessStarter(engine.starter());
        w->resize(1100, 700);
        w->setOpening(opening);
        w->load();
        return w;
    }
    // A window with the intersection case on its cards.
    std::unique_ptr<frmSMAC> openWithCase() {
        auto w = open();
        w->Case = cases::IntersectionCase();
        return w;
    }
    static bool shown(QWidget* w, QWidget* in) { return w->isVisibleTo(in); }
    // The card values of a written deck, read back.
    FieldValues deckValues(const QString& name) const {
        SmacCase back = NewSmacCase();
        EXPECT_TRUE(ReadCardDeck(CaseReader::decode(readFile(name)), back)) << name.toStdString();
        return back.CardValues;
    }
    // The card values the deck of `c` carries.
    static FieldValues asWritten(const SmacCase& c) {
        SmacCase back = NewSmacCase();
        EXPECT_TRUE(
            ReadCardDeck(CardDeckLines(c, DeckForm::Project, cases::TestHeader()).join(QLatin1Char('\n')), back));
        return back.CardValues;
    }

    ScriptedProcessStarter engine;
};

// An Open from a page scrolled down, cancelled or reading a deck, leaves the page where
// it was: the deck read brings the editing back to the first card without scrolling the
// page up to it.
TEST_F(SmacWindowTest, AnOpenKeepsThePageWhereItWasScrolled) {
    ASSERT_TRUE(SaveCardDeck(path(QStringLiteral("other.si5")),
                             CardDeckLines(cases::FullDefaultCase(), DeckForm::Project, cases::TestHeader())));
    auto w = open();
    w->resize(1000, 500);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::processEvents();
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    chooser->answers = {QString(), path(QStringLiteral("other.si5"))};
    for (const char* open : {"cancelled", "reading a deck"}) {
        QTest::mouseClick(w->Command(cmd::Open), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), scrolled) << open;
    }
    EXPECT_EQ(w->Case.CardValues, asWritten(cases::FullDefaultCase()));
}

TEST_F(SmacWindowTest, RunStartsTheEngineFromTheInstallFolderAndOpensTheResults) {
    auto w = openWithCase();
    w->show();
    // Where "Bitmap" stands in the window once the layouts have settled.
    const auto bitmapAt = [&] {
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return w->Command(cmd::Bitmap)->mapTo(w.get(), QPoint(0, 0));
    };
    const QPoint bitmapBefore = bitmapAt();
    writeFile(QStringLiteral("OUTPUT.DAT"), "an earlier run");
    w->Command_Click(cmd::Run);
    ASSERT_EQ(engine.starts().size(), 1u);
    const ProcessStart& s = engine.starts()[0];
    EXPECT_EQ(s.program, "/opt/molvane/bin/smacMO");
    EXPECT_EQ(s.arguments, (QStringList{"--folder", folder()}));
    EXPECT_EQ(s.workingFolder, folder());
    // While it runs: the standby panel, Run disabled, the run's files in place and the
    // earlier outputs gone.
    EXPECT_TRUE(shown(w->Frame5, w.get()));
    EXPECT_EQ(w->Label28->text(), "Simulation in progress....Please Standby");
    EXPECT_FALSE(w->Command(cmd::Run)->isEnabled());
    EXPECT_FALSE(shown(w->Frame2, w.get()));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("OUTPUT.DAT"))));
    const QByteArray input = readFile(QStringLiteral("INPUT.DAT"));
    EXPECT_FALSE(smacmo::read_deck(input.toStdString()).error.has_value());
    EXPECT_EQ(deckValues(QStringLiteral("LastFile.si5")), asWritten(w->Case));
    // A second Run while the first has not ended starts nothing.
    w->Command_Click(cmd::Run);
    EXPECT_EQ(engine.starts().size(), 1u);

    writeFile(QStringLiteral("V1PVA.dat"), "h\nh\nh\nh\nh\n0 1 2 90 0 0 0 0 0 0\n");
    engine.finish(0, Exited(0));
    EXPECT_FALSE(shown(w->Frame5, w.get()));
    EXPECT_TRUE(shown(w->Frame2, w.get()));
    // The run button stays beside the results, ready for another run.
    EXPECT_TRUE(shown(w->Command(cmd::Run), w.get()));
    EXPECT_TRUE(w->Command(cmd::Run)->isEnabled());
    // "Bitmap" stays where it stood.
    EXPECT_EQ(bitmapAt(), bitmapBefore);
    EXPECT_TRUE(w->Command(cmd::Datasets)->isEnabled());
    EXPECT_TRUE(w->State.RunMode);
    EXPECT_TRUE(prompter->shown.empty());

    // Datasets: the exports are written and the datasets that are there offered.
    w->Command_Click(cmd::Datasets);
    EXPECT_TRUE(shown(w->Frame3, w.get()));
    EXPECT_EQ(w->Option1(5)->text(), "V1 Position, Velocity, Acceleration (V1PVA.dat)");
    EXPECT_TRUE(w->Option1(0)->isEnabled());    // INPUT.DAT
    EXPECT_TRUE(w->Option1(5)->isEnabled());    // V1PVA.dat
    EXPECT_TRUE(w->Option1(12)->isEnabled());   // smacMO1C.csv, just exported
    EXPECT_FALSE(w->Option1(6)->isEnabled());   // no V2PVA.dat
    EXPECT_FALSE(w->Option1(11)->isEnabled());  // no Output.dat, yet chosen
    EXPECT_TRUE(w->Option1(11)->isChecked());
    EXPECT_TRUE(readFile(QStringLiteral("smacMO1C.csv")).endsWith("\r\n0,-1,2,0,0,0,90\r\n"));

    // "View" on the missing one says so and starts nothing; on one that is there it
    // hands its path to the word processor as one argument.
    prompter->answers = {answer::Ok};
    w->Command4->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains("Output.dat")) << prompter->shown[0].text.toStdString();
    EXPECT_TRUE(launcher->started.empty());
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/my editor");
    w->Option1(5)->setChecked(true);
    w->Command4->click();
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, "/usr/bin/my editor");
    EXPECT_EQ(launcher->started[0].arguments, QStringList{path(QStringLiteral("V1PVA.dat"))});
    // Where nothing on the desktop opens it, the program shows the table itself.
    helperPrograms().WordProcessorPath.clear();
    launcher->succeed = false;
    w->Command4->click();
    auto* view = w->findChild<QDialog*>(QStringLiteral("TextFileView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "V1PVA.dat");
    auto* text = view->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("0 1 2 90 0 0 0 0 0 0\n")));
    view->close();
    launcher->succeed = true;

    // Close returns to the deck.
    w->Command_Click(cmd::Close);
    EXPECT_FALSE(shown(w->Frame2, w.get()));
    EXPECT_FALSE(shown(w->Frame3, w.get()));
    EXPECT_TRUE(shown(w->Command(cmd::Run), w.get()));
    EXPECT_TRUE(w->Command(cmd::Run)->isEnabled());
    EXPECT_FALSE(w->Command(cmd::Datasets)->isEnabled());
    EXPECT_FALSE(w->State.RunMode);
}

// After a run the deck runs again from the results, whose views close as the new run
// replaces their files; another deck opened takes the last run's results away.
TEST_F(SmacWindowTest, ARunRunsAgainFromItsResultsAndAnotherDeckTakesThemAway) {
    QDir(folder()).mkdir(QStringLiteral("cases"));
    ASSERT_TRUE(SaveCardDeck(path(QStringLiteral("cases/other.si5")),
                             CardDeckLines(cases::FullDefaultCase(), DeckForm::Project, cases::TestHeader()))
                    .ok);
    auto w = openWithCase();
    w->show();
    const auto ranToResults = [&](std::size_t start) {
        ASSERT_EQ(engine.starts().size(), start + 1);
        EXPECT_FALSE(shown(w->Frame2, w.get()));
        EXPECT_FALSE(w->Command(cmd::Run)->isEnabled());
        engine.finish(start, Exited(0));
        EXPECT_TRUE(shown(w->Frame2, w.get()));
        EXPECT_TRUE(w->Command(cmd::Datasets)->isEnabled());
        ASSERT_TRUE(shown(w->Command(cmd::Run), w.get()));
        EXPECT_TRUE(w->Command(cmd::Run)->isEnabled());
    };
    QTest::mouseClick(w->Command(cmd::Run), Qt::LeftButton);
    ranToResults(0);
    QTest::mouseClick(w->Command(cmd::Datasets), Qt::LeftButton);
    ASSERT_TRUE(shown(w->Frame3, w.get()));
    QTest::mouseClick(w->Command(cmd::Run), Qt::LeftButton);
    EXPECT_FALSE(shown(w->Frame3, w.get()));
    ranToResults(1);
    QTest::mouseClick(w->Command(cmd::Graphics), Qt::LeftButton);
    ASSERT_TRUE(shown(w->ResultFrame, w.get()));
    QTest::mouseClick(w->Command(cmd::Run), Qt::LeftButton);
    EXPECT_FALSE(shown(w->ResultFrame, w.get()));
    ranToResults(2);
    QTest::mouseClick(w->Command(cmd::Datasets), Qt::LeftButton);
    QTest::mouseClick(w->Command(cmd::Graphics), Qt::LeftButton);
    ASSERT_TRUE(shown(w->ResultFrame, w.get()));

    chooser->answers = {path(QStringLiteral("cases/other.si5"))};
    QTest::mouseClick(w->Command(cmd::Open), Qt::LeftButton);
    EXPECT_EQ(w->Case.CardValues, asWritten(cases::FullDefaultCase()));
    for (QWidget* gone : {static_cast<QWidget*>(w->Frame2), static_cast<QWidget*>(w->Frame3),
                          static_cast<QWidget*>(w->ResultFrame), static_cast<QWidget*>(w->AnimationFrame)})
        EXPECT_FALSE(shown(gone, w.get())) << gone->objectName().toStdString();
    EXPECT_FALSE(w->Command(cmd::Datasets)->isEnabled());
    EXPECT_FALSE(w->Command(cmd::Graphics)->isEnabled());
    EXPECT_FALSE(w->State.RunMode);
    EXPECT_TRUE(shown(w->Command(cmd::Run), w.get()));
    EXPECT_TRUE(shown(w->Frame(panel::Dimensions), w.get()));
}

// "CSV:  Intvl @ .033 s" needs card 1's intervals at 0.001 s: otherwise it says so and
// the comma history keeps every row.
TEST_F(SmacWindowTest, ThinningNeedsMillisecondIntervals) {
    auto w = openWithCase();  // DTPRNO .01
    writeFile(QStringLiteral("V1PVA.dat"), "h\nh\nh\nh\nh\n0 1 2 90 0 0 0 0 0 0\n.001 1 2 90 0 0 0 0 0 0\n");
    w->Check10->setChecked(true);
    prompter->answers = {answer::Ok};
    w->Command_Click(cmd::Datasets);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, ThinningIntervalsMessage);
    EXPECT_TRUE(readFile(QStringLiteral("smacMO1C.csv")).endsWith("\r\n.001,-1,2,0,0,0,90\r\n"));
    Enter(w->Case, {{field::DTPRNO, .001}});
    w->Command_Click(cmd::Datasets);
    EXPECT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(readFile(QStringLiteral("smacMO1C.csv")).endsWith("\r\n0,-1,2,0,0,0,90\r\n"));
}

// A run that failed or never started shows why and opens no results.
TEST_F(SmacWindowTest, FailedRunsSayWhyAndOpenNoResults) {
    ProcessResult notStarted;
    notStarted.end = ProcessResult::End::NotStarted;
    notStarted.startError = kErrFileNotFound;
    const struct {
        ProcessResult end;
        const char* message;  // Message.dat, or none
        const char* says;
    } ends[] = {
        {Exited(2, "INPUT.DAT line 5, card 4, columns 41-48: not a number\n"), nullptr,
         "INPUT.DAT line 5, card 4, columns 41-48: not a number"},
        {Exited(1), "cannot write Output.dat", "\"Message.dat\":\ncannot write Output.dat"},
        {Exited(3), "NaN at t = 0.5", "infinite or not a number"},
        {notStarted, nullptr, "/opt/molvane/bin/smacMO"},
    };
    auto w = openWithCase();
    for (std::size_t k = 0; k < std::size(ends); ++k) {
        SCOPED_TRACE(ends[k].says);
        prompter->shown.clear();
        prompter->answers.push_back(answer::Ok);
        w->Command_Click(cmd::Run);
        ASSERT_EQ(engine.starts().size(), k + 1);
        if (ends[k].message) writeFile(QStringLiteral("Message.dat"), ends[k].message);
        engine.finish(k, ends[k].end);
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.contains(QString::fromLatin1(ends[k].says)))
            << prompter->shown[0].text.toStdString();
        EXPECT_FALSE(shown(w->Frame2, w.get()));
        EXPECT_FALSE(shown(w->Frame5, w.get()));
        EXPECT_TRUE(w->Command(cmd::Run)->isEnabled());
        EXPECT_FALSE(w->State.RunMode);
    }
}

TEST_F(SmacWindowTest, TheLambdaQuestionComesFirstAndCancelChangesNothing) {
    auto w = openWithCase();
    // DELRHO = 1 in, AKV = 40 lb/in^2: the minimum 41 lies above the maximum 10, so no
    // LAMBDA lies within both and none is offered.
    Enter(w->Case, {{field::ALAMB, 20}});  // above .25 x AKV = 10
    writeFile(QStringLiteral("INPUT.DAT"), "the last run's input");
    writeFile(QStringLiteral("Output.dat"), "the last run's output");
    prompter->answers = {answer::Cancel};
    w->Command_Click(cmd::Run);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains("No value of LAMBDA lies within both limits"));
    EXPECT_FALSE(prompter->shown[0].text.contains("Use value of"));
    EXPECT_EQ(prompter->shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(engine.starts().empty());
    EXPECT_EQ(readFile(QStringLiteral("INPUT.DAT")), "the last run's input");
    EXPECT_EQ(readFile(QStringLiteral("Output.dat")), "the last run's output");
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("LastFile.si5"))));
    EXPECT_FALSE(shown(w->Frame5, w.get()));

    // OK: the run goes on with the LAMBDA shown.
    prompter->answers = {answer::Ok};
    w->Command_Click(cmd::Run);
    ASSERT_EQ(engine.starts().size(), 1u);
    EXPECT_EQ(deckValues(QStringLiteral("LastFile.si5"))[field::ALAMB], 20);
    const auto input = smacmo::read_deck(readFile(QStringLiteral("INPUT.DAT")).toStdString());
    ASSERT_FALSE(input.error.has_value());
    EXPECT_DOUBLE_EQ(input.deck.lambda, 20);
}

// Yes: the engine input carries the lowest LAMBDA the range allows (DELRHO x AKV + 1 =
// .1 x 40 + 1 = 5), the project deck keeps the one shown.
TEST_F(SmacWindowTest, YesToTheLambdaQuestionRunsWithTheMinimum) {
    auto w = openWithCase();
    Enter(w->Case, {{field::ALAMB, 20}, {field::DELRHO, .1}});
    prompter->answers = {answer::Yes};
    w->Command_Click(cmd::Run);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(prompter->shown[0].defaultAnswer, answer::No);
    EXPECT_TRUE(prompter->shown[0].text.endsWith("Use value of 5 for LAMBDA during this run?"));
    ASSERT_EQ(engine.starts().size(), 1u);
    const auto input = smacmo::read_deck(readFile(QStringLiteral("INPUT.DAT")).toStdString());
    ASSERT_FALSE(input.error.has_value());
    EXPECT_DOUBLE_EQ(input.deck.lambda, 5);
    EXPECT_EQ(deckValues(QStringLiteral("LastFile.si5"))[field::ALAMB], 20);
}

// The T-bone built by keyboard in DEFAULT units: vehicle 1 at X -25 ft and 30 mph,
// vehicle 2 at Y -10 ft, heading 90 degrees, at 20 mph; 3500 and 4000 lb.
void TypeTBone(frmSMAC& w) {
    const std::pair<int, const char*> fields[] = {
        {1, "0"},      {2, "2"},     {3, ".001"}, {4, ".001"}, {5, ".001"}, {6, ".01"}, {7, "1"},   {8, ".5"},
        {17, "-25"},   {21, "30"},   {24, "-10"}, {25, "90"},  {27, "20"},  {29, "45"}, {30, "60"}, {31, "60"},
        {32, "20000"}, {33, "3500"}, {35, "90"},  {36, "105"}, {37, "70"},  {38, "50"}, {39, "55"}, {40, "62"},
        {41, "25000"}, {42, "4000"}, {44, "95"},  {45, "110"}, {46, "74"},  {71, ".7"}, {72, ".7"}, {74, "10"},
        {75, "1"},     {76, "5"},    {77, "10"},  {78, "40"},  {79, "40"},  {80, ".5"}};
    test::TypeOver(w, fields);
    for (int i = 47; i <= 54; ++i) test::TypeOver(w, i, QStringLiteral("-150"));
}

// What the engine would refuse is said of the field, before anything runs; the case
// then reaches the engine with the masses typed (3500 lb is 9.057971 lb*s^2/in, every
// digit its columns hold, not 9.05), a rerun at 40 mph with the new speed, and the deck
// saved reads back exactly.
TEST_F(SmacWindowTest, ATypedCaseReachesTheEngineAsTypedAndARefusalNamesTheField) {
    auto w = open();
    TypeTBone(*w);
    test::TypeOver(*w, field::FMASS1, QStringLiteral("0"));
    writeFile(QStringLiteral("Output.dat"), "the last run's output");
    prompter->answers = {answer::Ok};
    w->Command_Click(cmd::Run);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "V1 Mass (Weight): mass must be greater than 0 (read 0)");
    EXPECT_TRUE(w->bindings().reasonOnShow(field::FMASS1).contains(QStringLiteral("mass must be greater than 0")));
    EXPECT_TRUE(engine.starts().empty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("INPUT.DAT"))));
    EXPECT_EQ(readFile(QStringLiteral("Output.dat")), "the last run's output");

    test::TypeOver(*w, field::FMASS1, QStringLiteral("3500"));
    EXPECT_TRUE(w->bindings().reasonOnShow(field::FMASS1).isEmpty());
    w->Command_Click(cmd::Run);
    ASSERT_EQ(engine.starts().size(), 1u);
    auto input = smacmo::read_deck(readFile(QStringLiteral("INPUT.DAT")).toStdString());
    ASSERT_FALSE(input.error.has_value()) << input.error->text("INPUT.DAT");
    EXPECT_EQ(input.deck.vehicle[0].mass, 9.057971);
    EXPECT_EQ(input.deck.vehicle[1].mass, 10.35196);
    EXPECT_NEAR(input.deck.vehicle[0].mass, 3500 / 386.4, 1e-6);
    EXPECT_EQ(input.deck.vehicle[0].x, -300);
    EXPECT_EQ(input.deck.vehicle[0].u, 528);
    EXPECT_EQ(input.deck.vehicle[1].y, -120);
    EXPECT_EQ(input.deck.vehicle[1].u, 352);
    engine.finish(0, Exited(0));

    w->Command_Click(cmd::Close);
    test::TypeOver(*w, 21, QStringLiteral("40"));
    w->Command_Click(cmd::Run);
    ASSERT_EQ(engine.starts().size(), 2u);
    input = smacmo::read_deck(readFile(QStringLiteral("INPUT.DAT")).toStdString());
    ASSERT_FALSE(input.error.has_value());
    EXPECT_EQ(input.deck.vehicle[0].u, 704);
    engine.finish(1, Exited(0));

    ASSERT_TRUE(w->saveCase(path(QStringLiteral("tbone"))));
    auto again = open();
    ASSERT_TRUE(again->loadCase(path(QStringLiteral("tbone.si5"))));
    // Every field a deck carries (the card 15 angles are shown, never written).
    for (int i = FirstField; i <= LastField; ++i) {
        if (i >= 121 && i <= 128) continue;
        EXPECT_EQ(again->Case.CardValues[std::size_t(i)], w->Case.CardValues[std::size_t(i)]) << i;
        EXPECT_EQ(again->Case.DeckValues[std::size_t(i)], w->Case.DeckValues[std::size_t(i)]) << i;
    }
}

// The T-bone again, typed from a drawing in DEFAULT units and from one in METRIC units,
// each value as its field takes it: masses of 2000 and 4000 kg (4409.171 and 8818.342
// lb), lengths in metres and millimetres, speeds in m/s, stiffnesses in newtons.
const std::pair<int, const char*> TBoneUs[] = {
    {1, "0"},      {2, "2"},         {3, ".001"}, {4, ".001"}, {5, ".001"}, {6, ".01"}, {7, "1"},   {8, ".5"},
    {17, "-25"},   {21, "30"},       {24, "-10"}, {25, "90"},  {27, "20"},  {29, "45"}, {30, "60"}, {31, "60"},
    {32, "20000"}, {33, "4409.171"}, {35, "90"},  {36, "105"}, {37, "70"},  {38, "50"}, {39, "55"}, {40, "62"},
    {41, "25000"}, {42, "8818.342"}, {44, "95"},  {45, "110"}, {46, "74"},  {71, ".7"}, {72, ".7"}, {74, "10"},
    {75, "1"},     {76, "5"},        {77, "10"},  {78, "40"},  {79, "40"},  {80, ".5"}};
const std::pair<int, const char*> TBoneMetric[] = {
    {1, "0"},         {2, "2"},     {3, ".001"},   {4, ".001"},      {5, ".001"},      {6, ".01"},
    {7, ".44704"},    {8, ".5"},    {17, "-7.62"}, {21, "13.4112"},  {24, "-3.048"},   {25, "90"},
    {27, "8.9408"},   {29, "1143"}, {30, "1524"},  {31, "1524"},     {32, "2259.697"}, {33, "2000"},
    {35, "2286"},     {36, "2667"}, {37, "1778"},  {38, "1270"},     {39, "1397"},     {40, "1574.8"},
    {41, "2824.621"}, {42, "4000"}, {44, "2413"},  {45, "2794"},     {46, "1879.6"},   {71, ".7"},
    {72, ".7"},       {74, "10"},   {75, "2.54"},  {76, "8.756342"}, {77, "25.4"},     {78, "27.57903"},
    {79, "27.57903"}, {80, ".5"}};

// A case typed in METRIC reaches the engine as the same case typed in DEFAULT units,
// byte for byte, and a METRIC deck saved and opened again shows and runs as it did.
TEST_F(SmacWindowTest, TheSameCaseInMetricGivesTheSameRunFilesAndReopensUnchanged) {
    const auto runInput = [&](frmSMAC& w) {
        const std::size_t start = engine.starts().size();
        w.Command_Click(cmd::Run);
        EXPECT_EQ(engine.starts().size(), start + 1)
            << (prompter->shown.empty() ? std::string() : prompter->shown.back().text.toStdString());
        engine.finish(start, Exited(0));
        return readFile(QStringLiteral("INPUT.DAT"));
    };
    auto us = open();
    test::TypeOver(*us, TBoneUs);
    for (int i = 47; i <= 54; ++i) test::TypeOver(*us, i, QStringLiteral("-150"));
    const QByteArray usInput = runInput(*us);
    ASSERT_FALSE(usInput.isEmpty());

    auto metric = open();
    metric->Command2(unitbutton::Input)->click();  // ORIGINAL
    metric->Command2(unitbutton::Input)->click();  // METRIC
    ASSERT_EQ(metric->Case.DeckUnits, DeckUnitSystem::Metric);
    test::TypeOver(*metric, TBoneMetric);
    for (int i = 47; i <= 54; ++i) test::TypeOver(*metric, i, QStringLiteral("-667.233"));
    const QByteArray metricInput = runInput(*metric);
    EXPECT_EQ(metricInput.toStdString(), usInput.toStdString());
    const auto input = smacmo::read_deck(metricInput.toStdString());
    ASSERT_FALSE(input.error.has_value());
    EXPECT_EQ(input.deck.vehicle[0].x, -300);
    EXPECT_EQ(input.deck.vehicle[0].u, 528);
    EXPECT_EQ(input.deck.uv_min, 17.6);

    metric->Command_Click(cmd::Close);
    chooser->answers = {path(QStringLiteral("metric"))};
    metric->Command_Click(cmd::Save);
    auto again = open();
    chooser->answers = {path(QStringLiteral("metric.si5"))};
    again->Command_Click(cmd::Open);
    EXPECT_EQ(again->Case.DeckUnits, DeckUnitSystem::Metric);
    // Each field holds what was typed (shown in the configured decimals once read).
    for (const auto& [i, text] : TBoneMetric)
        EXPECT_EQ(again->Case.CardValues[std::size_t(i)], metric->Case.CardValues[std::size_t(i)])
            << i << " typed " << text;
    EXPECT_EQ(runInput(*again).toStdString(), usInput.toStdString());
}

// A run of more steps than the engine takes says what it counted, at the step typed.
TEST_F(SmacWindowTest, TooManyStepsSaysWhatIsCounted) {
    auto w = open();
    test::TypeOver(*w, TBoneUs);
    for (int i = 47; i <= 54; ++i) test::TypeOver(*w, i, QStringLiteral("-150"));
    test::TypeOver(*w, field::TF, QStringLiteral("399"));
    test::TypeOver(*w, field::DTTRAJ, QStringLiteral(".00004"));
    prompter->answers = {answer::Ok};
    w->Command_Click(cmd::Run);
    ASSERT_EQ(prompter->shown.size(), 1u);
    const QString said = QStringLiteral(
        "9975000 steps of DTTRAJ .00004 and 39900 output records of DTPRNO .01 from TO to TF: more than 10^7 together");
    EXPECT_EQ(prompter->shown[0].text, w->bindings().inputName(field::DTTRAJ) + QStringLiteral(": ") + said);
    EXPECT_TRUE(w->bindings().reasonOnShow(field::DTTRAJ).contains(said));
    EXPECT_TRUE(engine.starts().empty());
}

// A card deck has no blank: an empty field reads as 0. So where an input holds text
// that is no number (a comma, an exponent left unfinished, a number too wide for its 8
// columns), nothing is written in its place: the window's Save writes nothing over the
// file and names the input, Run names it with its reason and gives the engine nothing,
// and a close asks: Yes goes back to the input, No closes keeping the deck last saved,
// which a fresh window then opens as it was.
TEST_F(SmacWindowTest, AnInputThatHoldsNoNumberIsNeitherSavedNorRun) {
    const struct {
        int field;
        const char* text;
        const char* said;  // the Run's refusal
    } cases[] = {
        {21, "12,5", "V1 U - Velocity: Not a number (type it without a comma: 12.5 or 1000)"},
        {21, "33,5", "V1 U - Velocity: Not a number (type it without a comma: 12.5 or 1000)"},
        {field::C0V2, "12e", "V2 Restitution - C0: Not a number"},
        {field::A1, "1e9", "V1 CG to Front Axle: Too large for its card field (8 columns): from -9999999 to 99999999"},
        {field::FMASS1, "123456789",
         "V1 Mass (Weight): Too large for its card field (8 columns): from -9999999 to 99999999"},
    };
    handoverFlags().AutoSaveOn = true;
    QDir(folder()).mkdir(QStringLiteral("cases"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompter->shown.clear();
        QFile::remove(path(QStringLiteral("LastFile.si5")));
        auto w = open();
        TypeTBone(*w);
        chooser->answers = {path(QStringLiteral("cases/tbone.si5"))};
        w->Command_Click(cmd::Save);
        ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
        const QByteArray saved = readFile(QStringLiteral("cases/tbone.si5"));
        const QByteArray last = readFile(QStringLiteral("LastFile.si5"));
        ASSERT_FALSE(saved.isEmpty());
        const double before = w->Case.CardValues[std::size_t(c.field)];

        test::TypeIntoInput(*w, c.field, QString::fromLatin1(c.text));
        test::PressKey(w->TextS, Qt::Key_Tab);
        ASSERT_NE(w->editLabelIndex(), c.field);
        EXPECT_EQ(w->Label(c.field)->caption(), c.text);
        EXPECT_EQ(w->bindings().reasonOnShow(c.field).toStdString(), c.said);

        // Save: no file is asked for, and none is written.
        prompter->answers = {answer::Ok};
        w->Command_Click(cmd::Save);
        EXPECT_TRUE(chooser->answers.empty() && chooser->requests.size() == 1u);
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("Nothing was saved")));
        EXPECT_TRUE(prompter->shown[0].text.contains(w->bindings().inputName(c.field)));
        EXPECT_EQ(readFile(QStringLiteral("cases/tbone.si5")), saved);

        // Run: the engine is given nothing.
        prompter->answers = {answer::Ok};
        w->Command_Click(cmd::Run);
        ASSERT_EQ(prompter->shown.size(), 2u);
        EXPECT_EQ(prompter->shown[1].text.toStdString(), c.said);
        EXPECT_TRUE(engine.starts().empty());
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("INPUT.DAT"))));

        // The close asks; Yes goes back to the input.
        prompter->answers = {answer::Yes};
        w->close();
        ASSERT_EQ(prompter->shown.size(), 3u);
        EXPECT_TRUE(prompter->shown[2].text.contains(w->bindings().inputName(c.field)));
        EXPECT_FALSE(w->isUnloaded());
        EXPECT_EQ(w->editLabelIndex(), c.field);
        prompter->answers = {answer::No};
        w->close();
        EXPECT_TRUE(w->isUnloaded());
        EXPECT_EQ(readFile(QStringLiteral("LastFile.si5")), last);
        chooser->requests.clear();

        // A fresh window opens the deck last saved, the field as it was.
        handoverFlags().AutoLoadOn = true;
        auto again = open();
        handoverFlags().AutoLoadOn = false;
        EXPECT_EQ(again->Case.CardValues[std::size_t(c.field)], before);
        EXPECT_EQ(again->Label(c.field)->caption(), ShownText(again->Case, c.field));
        EXPECT_TRUE(again->bindings().inputNote(c.field).isEmpty());
        again->close();
    }
}

// A number typed where a text stood before is saved as typed: vehicle 2's C0 typed -100
// keeps the rest of vehicle 2's card, and V1's coefficients stay V1's.
TEST_F(SmacWindowTest, VehicleTwosRestitutionTypedIsSavedAsTyped) {
    auto w = open();
    TypeTBone(*w);
    test::TypeOver(*w, field::C0V2, QStringLiteral("12e"));
    test::PressKey(w->TextS, Qt::Key_Return);
    test::TypeOver(*w, field::C0V2, QStringLiteral("-100"));
    test::TypeOver(*w, field::C0V2 + 1, QStringLiteral(".002"));
    const FieldValues typed = w->Case.CardValues;
    chooser->answers = {path(QStringLiteral("restitution.si5"))};
    w->Command_Click(cmd::Save);
    auto again = open();
    ASSERT_TRUE(again->loadCase(path(QStringLiteral("restitution.si5"))));
    EXPECT_EQ(again->Case.CardValues[field::C0V2], -100);
    EXPECT_EQ(again->Case.CardValues[field::C0V2 + 1], .002);
    for (int i = field::C0V1; i <= field::C0V2 + 2; ++i)
        EXPECT_EQ(again->Case.CardValues[std::size_t(i)], typed[std::size_t(i)]) << i;
    EXPECT_EQ(again->Label(field::C0V2)->caption(), "-100");
}

// A dimension or vehicle 2's restitution typed, saved through Save and opened in a
// fresh window, shows as it was typed: a CG to rear end below 0 keeps its sign, a
// width keeps its size whatever the track (the T-bone's tracks are 60 and 62), and
// vehicle 2's constants stay vehicle 2's, 0 and below too. The engine still gets the
// rear end behind the centre of gravity and the half width within the track, and a
// width below 0 runs nothing and says why.
TEST_F(SmacWindowTest, ADimensionOrRestitutionTypedOpensAgainAsTyped) {
    const struct {
        int field;
        const char* typed;
        double xr = -105, ys = 35;  // what the engine gets for vehicle 1
        const char* refused = nullptr;
        // A width not above the track runs a vehicle twice as wide: the input says so.
        const char* note = "";
    } typings[] = {
        {field::XR1, "-70", -70},
        {field::XR1, "105"},
        {field::XR2, "-100"},
        {field::YS1, "-100", 0, 0, "V1 Overall Width: YS (half width) must be greater than 0 (read -100)"},
        {field::YS1, "50", -105, 50, nullptr,
         "Not above the Track Width: the run takes it as half the width, a vehicle 100 in wide"},
        // Equal to the track is not above it: halved only once it exceeds it.
        {field::YS1, "60", -105, 60, nullptr,
         "Not above the Track Width: the run takes it as half the width, a vehicle 120 in wide"},
        {field::YS1, "61", -105, 30.5},
        {field::YS1, "150", -105, 37.5, nullptr,
         "Above twice the Track Width: the run halves it until it is not above the Track Width, a vehicle 75 in wide"},
        {field::YS2, "200", -105, 35, nullptr,
         "Above twice the Track Width: the run halves it until it is not above the Track Width, a vehicle 100 in wide"},
        {field::C0V2, "-100"},
        {field::C0V2 + 1, "0"},
        {field::C0V2 + 2, "-100"},
    };
    for (const auto& t : typings) {
        SCOPED_TRACE(std::to_string(t.field) + " typed " + t.typed);
        auto w = open();
        TypeTBone(*w);
        test::TypeOver(*w, t.field, QString::fromLatin1(t.typed));
        const auto widthNote = [&](const frmSMAC& in) {
            const QString n = in.bindings().inputNote(t.field);
            return n.contains(QStringLiteral("Track Width")) ? n.toStdString() : std::string();
        };
        EXPECT_EQ(widthNote(*w), t.note);
        const QString shown = w->Label(t.field)->caption();
        const FieldValues typed = w->Case.CardValues;
        chooser->answers = {path(QStringLiteral("typed.si5"))};
        w->Command_Click(cmd::Save);
        auto again = open();
        chooser->answers = {path(QStringLiteral("typed.si5"))};
        again->Command_Click(cmd::Open);
        EXPECT_EQ(again->Label(t.field)->caption(), shown);
        EXPECT_EQ(widthNote(*again), t.note);
        if (*t.note) {
            EXPECT_TRUE(again->bindings().reasonOnShow(t.field).endsWith(t.note))
                << again->bindings().reasonOnShow(t.field).toStdString();
        }
        // Every field a deck carries (the card 15 angles are shown, never written).
        for (int i = FirstField; i <= LastField; ++i) {
            if (i >= 121 && i <= 128) continue;
            EXPECT_EQ(again->Case.CardValues[std::size_t(i)], typed[std::size_t(i)]) << i;
        }

        const std::size_t start = engine.starts().size();
        prompter->answers = {answer::Ok};
        w->Command_Click(cmd::Run);
        if (t.refused) {
            EXPECT_EQ(engine.starts().size(), start);
            ASSERT_FALSE(prompter->shown.empty());
            EXPECT_EQ(prompter->shown.back().text, t.refused);
            continue;
        }
        ASSERT_EQ(engine.starts().size(), start + 1);
        engine.finish(start, Exited(0));
        const auto input = smacmo::read_deck(readFile(QStringLiteral("INPUT.DAT")).toStdString());
        ASSERT_FALSE(input.error.has_value()) << input.error->text("INPUT.DAT");
        EXPECT_EQ(input.deck.vehicle[0].xr, t.xr);
        EXPECT_EQ(input.deck.vehicle[0].ys, t.ys);
    }
}

// A time step shows every digit the run steps by, whatever the decimals shown
// elsewhere, and any value other than 0 shows as such: a deck's collision interval of
// .00005 opens as it is, not as "0"; intervals typed, kept at the close and opened by
// AutoLoad show, edit and run as typed. Other values keep the shown decimals.
TEST_F(SmacWindowTest, ATimeStepShowsWhatTheRunStepsBy) {
    SmacCase deck = cases::IntersectionCase();
    StoreCardField(deck, field::DTCOLL, .00005);
    ASSERT_TRUE(
        SaveCardDeck(path(QStringLiteral("fine.si5")), CardDeckLines(deck, DeckForm::Project, cases::TestHeader())).ok);
    {
        auto w = open();
        ASSERT_TRUE(w->loadCase(path(QStringLiteral("fine.si5"))));
        EXPECT_EQ(w->Label(field::DTCOLL)->caption(), ".00005");
        w->Command2(unitbutton::Input)->click();  // ORIGINAL: the same seconds
        EXPECT_EQ(w->Label(field::DTCOLL)->caption(), ".00005");
    }

    const struct {
        int field;
        const char* typed;
        const char* shown;  // in a fresh window, four decimals configured
    } typings[] = {
        {field::DTTRAJ, ".000001", ".000001"}, {field::DTCOLL, ".000001", ".000001"},
        {field::DTCOLT, ".00025", ".00025"},   {field::TINCQ1, ".00025", ".00025"},
        {field::CMU, ".00001", ".00001"},      {field::A1, "45.123456", "45.1234"},
    };
    {
        auto w = open();
        TypeTBone(*w);
        for (const auto& t : typings) test::TypeOver(*w, t.field, QString::fromLatin1(t.typed));
        w->close();
    }
    handoverFlags().AutoLoadOn = true;
    auto again = open();
    handoverFlags().AutoLoadOn = false;
    for (const auto& t : typings) {
        EXPECT_EQ(again->Label(t.field)->caption(), t.shown) << t.typed;
        test::TypeIntoInput(*again, t.field, {});
        EXPECT_EQ(again->TextS->text(), t.shown) << t.typed;
    }
    prompter->answers = {answer::Ok};
    again->Command_Click(cmd::Run);
    ASSERT_EQ(engine.starts().size(), 1u);
    const auto input = smacmo::read_deck(readFile(QStringLiteral("INPUT.DAT")).toStdString());
    ASSERT_FALSE(input.error.has_value()) << input.error->text("INPUT.DAT");
    EXPECT_EQ(input.deck.dt_traj, .000001);
    EXPECT_EQ(input.deck.dt_coll, .000001);
    EXPECT_EQ(input.deck.dt_colt, .00025);
}

// The engine input a run is given, opened in a fresh window, shows the case the run
// was given as the window showed it: its two header lines are no header of ten, its
// values in the engine's units (the rest and impact positions in feet) come back in
// the units on show, to the digits the engine's columns hold. The engine takes the rear
// end behind the centre of gravity; the output interval changes and vehicle 2's
// restitution stay in the deck, and the optional cards go to the engine with one
// vehicle only.
TEST_F(SmacWindowTest, TheEngineInputOfARunOpensAsTheCaseRun) {
    const QString deck = path(QStringLiteral("project.si5"));
    ASSERT_TRUE(QFile::copy(test::SourcePath(QStringLiteral("src/smac/deck/tests/golden/project.si5")), deck));
    const auto runAndOpenInput = [&](frmSMAC& w) {
        const std::size_t start = engine.starts().size();
        prompter->answers = {answer::Ok};
        w.Command_Click(cmd::Run);
        EXPECT_EQ(engine.starts().size(), start + 1);
        engine.finish(start, Exited(0));
        auto again = open();
        chooser->answers = {path(QStringLiteral("INPUT.DAT"))};
        again->Command_Click(cmd::Open);
        EXPECT_TRUE(prompter->shown.empty()) << prompter->shown.back().text.toStdString();
        return again;
    };
    const auto sameValue = [](const frmSMAC& run, const frmSMAC& read, int i) {
        const double was = run.Case.CardValues[std::size_t(i)], now = read.Case.CardValues[std::size_t(i)];
        EXPECT_NEAR(now, was, 1e-6 * std::max(1.0, std::fabs(was)))
            << i << " shown " << run.Label(i)->caption().toStdString() << ", read "
            << read.Label(i)->caption().toStdString();
    };
    for (const bool two : {true, false}) {
        SCOPED_TRACE(two ? "two vehicles" : "one vehicle");
        auto w = open();
        chooser->answers = {deck};
        w->Command_Click(cmd::Open);
        test::TypeOver(*w, {{field::XR1, "-70"}, {21, "50"}, {23, "40"}, {24, "-10"}, {field::A1, "40.25"}});
        if (!two) w->Option2(vehiclecount::OneVehicle)->click();
        auto again = runAndOpenInput(*w);
        EXPECT_EQ(again->Case.DeckUnits, DeckUnitSystem::Default);
        EXPECT_EQ(again->Case.TwoVehicles, two);
        EXPECT_EQ(again->Label(21)->caption(), "50");
        EXPECT_EQ(again->Label(field::XR1)->caption(), "70");
        for (int i = 1; i <= 8; ++i) sameValue(*w, *again, i);
        for (int i = 17; i <= (two ? 83 : 50); ++i)
            if (i != field::XR1 && (two || i < 23 || i > 28) && (two || i < 38)) sameValue(*w, *again, i);
        for (int i : {67, 68, 69, 70, 71, 72, 73}) sameValue(*w, *again, i);
        if (two) continue;
        for (int i = 88; i <= 113; ++i)
            if (i != CdcField2 && i != 109) sameValue(*w, *again, i);
        for (int i = 129; i <= 155; ++i)
            if (i < 138 || i > 146) sameValue(*w, *again, i);
        for (int i = 165; i <= 173; ++i)
            if (i != 169) sameValue(*w, *again, i);
    }
}

TEST_F(SmacWindowTest, TooLittleDataStartsNothing) {
    auto w = open();
    prompter->answers = {answer::Ok};
    w->Command_Click(cmd::Run);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith(NotEnoughDataMessage)) << prompter->shown[0].text.toStdString();
    // It names the fields a run needs one of.
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("None of the fields of card 1")));
    EXPECT_TRUE(engine.starts().empty());
    EXPECT_FALSE(shown(w->Frame5, w.get()));
    EXPECT_TRUE(shown(w->Command(cmd::Run), w.get()));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("INPUT.DAT"))));
}

TEST_F(SmacWindowTest, ClosingEndsTheEngineAndKeepsTheDeck) {
    writeFile(QStringLiteral("msmacMO.gs2"), "scratch");
    auto w = openWithCase();
    w->Command_Click(cmd::Run);
    ASSERT_TRUE(engine.running(0));
    handoverFlags().AutoSaveOn = false;  // the deck is kept whatever the setting
    w->close();
    EXPECT_TRUE(engine.endedByOwner(0));
    EXPECT_TRUE(w->isUnloaded());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("msmacMO.gs2"))));
    EXPECT_EQ(deckValues(QStringLiteral("LastFile.si5")), asWritten(w->Case));
    // The end of an engine the window ended reaches no one.
    engine.finish(0, Exited(0));
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(SmacWindowTest, ACloseDuringTheAnimationWaitsForItToStop) {
    auto w = openWithCase();
    w->State.AnimationRunning = true;
    w->close();
    EXPECT_FALSE(w->isUnloaded());
    EXPECT_TRUE(w->State.CloseRequested);
    EXPECT_FALSE(w->State.AnimationRunning);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("LastFile.si5"))));
    // The animation sees the request when it stops and completes the close.
    w->finishDeferredClose();
    EXPECT_TRUE(w->isUnloaded());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("LastFile.si5"))));
}

TEST_F(SmacWindowTest, LoadReadsTheLastDeckAndTheHandOverOnce) {
    const QStringList deck = CardDeckLines(cases::FullDefaultCase(), DeckForm::Project, cases::TestHeader());
    ASSERT_TRUE(SaveCardDeck(path(QStringLiteral("LastFile.si5")), deck).ok);
    handoverFlags().AutoLoadOn = true;
    {
        auto w = open();
        EXPECT_EQ(w->Case.CardValues, asWritten(cases::FullDefaultCase()));
        EXPECT_EQ(w->Label(0)->caption(), cases::FullDefaultCase().Subtitle);
    }
    // The linear momentum window's hand-over: read by the window it opens, once.
    handoverFlags().AutoLoadOn = false;
    SmacCase lm = cases::IntersectionCase();
    lm.Subtitle = QStringLiteral("360 LM Transfer");
    ASSERT_TRUE(SaveCardDeck(path(LmTransferDeckName), CardDeckLines(lm, DeckForm::Project, cases::TestHeader())).ok);
    handoverFlags().LmTransferPending = handoverFlags().LmToSmac = true;
    {
        auto w = open(OpeningWith(LmTransferDeckName));
        EXPECT_EQ(w->Case.CardValues, asWritten(lm));
        EXPECT_TRUE(w->Case.LmTransferDeck);
        EXPECT_TRUE(w->caption().endsWith(LmTransferDeckName));
    }
    EXPECT_FALSE(handoverFlags().LmTransferPending);
    auto later = open();
    EXPECT_FALSE(later->Case.LmTransferDeck);
    EXPECT_EQ(later->Case.CardValues, NewSmacCase().CardValues);
}

// The linear momentum window's hand-over through the registry: it opens the window, or
// an open one takes it; each reads the deck once.
TEST_F(SmacWindowTest, TheHandOverReachesANewOrAnOpenWindow) {
    ModuleRegistry registry;
    RegisterSmacModules(registry);
    SmacCase lm = cases::IntersectionCase();
    lm.Subtitle = QStringLiteral("360 LM Transfer");
    const QStringList lines = CardDeckLines(lm, DeckForm::Project, cases::TestHeader());
    HandOverRequest h;
    h.receiverTag = QStringLiteral("SI5");
    h.transferFileName = LmTransferDeckName;
    h.writeTransfer = [&](CaseWriter& w) {
        for (const QString& l : lines) w.textLine(l);
    };
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "opened");
        handoverFlags().LmTransferPending = true;
        // The crush files the damage view draws come with the deck.
        const QString crush = open ? QStringLiteral("second") : QStringLiteral("first");
        h.vehicleFiles = {crush + QStringLiteral("1.crs"), crush + QStringLiteral("2.crs")};
        const HandOverResult r = HandOver(h, registry);
        ASSERT_TRUE(r.received);
        EXPECT_EQ(r.alreadyOpen, open);
        auto* w = qobject_cast<frmSMAC*>(r.receiver);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Case.LmTransferDeck);
        EXPECT_EQ(w->Case.CardValues, asWritten(lm));
        EXPECT_FALSE(handoverFlags().LmTransferPending);
        EXPECT_EQ(w->vehicleFiles()[0], h.vehicleFiles[0]);
        EXPECT_EQ(w->vehicleFiles()[1], h.vehicleFiles[1]);
        w->Case = NewSmacCase();
    }
    // A window opened without the hand-over holds no crush files.
    EXPECT_EQ(open()->vehicleFiles(), (std::array<QString, 2>{}));
    QPointer<QObject> w = registry.defaultWindow(QStringLiteral("SI5"));
    qobject_cast<QWidget*>(w.data())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
}

TEST_F(SmacWindowTest, OpenAndSaveGoWhereTheUserChose) {
    auto w = openWithCase();
    w->Case.Subtitle = QStringLiteral("first");
    w->Case.OutputUnits = DeckUnitSystem::Original;  // as a deck read shows it
    QDir(folder()).mkdir(QStringLiteral("cases"));
    // A name without ".si5" gets it, in the folder chosen (not the program folder).
    chooser->answers = {path(QStringLiteral("cases/mycase"))};
    w->Command_Click(cmd::Save);
    const QByteArray saved = readFile(QStringLiteral("cases/mycase.si5"));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("mycase.si5"))));
    EXPECT_TRUE(w->caption().endsWith(path(QStringLiteral("cases/mycase.si5"))));

    // Opened again and saved under another name, it comes out byte for byte.
    auto again = open();
    chooser->answers = {path(QStringLiteral("cases/mycase.si5"))};
    again->Command_Click(cmd::Open);
    EXPECT_EQ(again->Case.CardValues, asWritten(w->Case));
    EXPECT_EQ(again->Label(0)->caption(), "first");
    chooser->answers = {path(QStringLiteral("cases/mycase.si5"))};
    again->Command_Click(cmd::Save);
    EXPECT_EQ(readFile(QStringLiteral("cases/mycase.si5")), saved);

    // Cancel reads nothing; a file that is no deck is refused by name, the case kept.
    chooser->answers = {QString()};
    again->Command_Click(cmd::Open);
    writeFile(QStringLiteral("cases/notes.si5"), "Shopping list\r\nmilk\r\n");
    chooser->answers = {path(QStringLiteral("cases/notes.si5"))};
    prompter->answers = {answer::Ok};
    again->Command_Click(cmd::Open);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains("notes.si5"));
    EXPECT_EQ(again->Case.CardValues, asWritten(w->Case));
    EXPECT_TRUE(again->caption().endsWith(path(QStringLiteral("cases/mycase.si5"))));
}

// The second line of a deck's header names the file last chosen in the window.
QString HeaderNaming(const QString& file) {
    return QStringLiteral("*") + file +
           QStringLiteral(" Cardset File (Do not change any cards in this header section)");
}

// SMAC's own Open that opens nothing (Cancel, another window's case, a file that is no
// deck, an empty file) changes nothing: the case, the caption and the file the next
// "LastFile.si5" names in its header stay; each refusal is said, the empty file as
// every window says it.
TEST_F(SmacWindowTest, AnOpenThatOpensNothingChangesNothing) {
    ModuleInfo other;
    other.tag = QStringLiteral("TDD");
    other.title = QStringLiteral("Time Distance Deceleration");
    other.extensions = {QStringLiteral("tdd")};
    ASSERT_TRUE(currentModules()->add(other));
    QDir(folder()).mkdir(QStringLiteral("cases"));
    const QString chosen = path(QStringLiteral("cases/first.si5"));
    auto w = openWithCase();
    chooser->answers = {chosen};
    w->Command_Click(cmd::Save);
    const FieldValues shown = w->Case.CardValues;
    const QString caption = w->caption();
    writeFile(QStringLiteral("cases/speed.tdd"), "2000\r\n30\r\n");
    writeFile(QStringLiteral("cases/notes.si5"), "Shopping list\r\nmilk\r\n");
    writeFile(QStringLiteral("cases/empty.si5"), "");
    const struct {
        const char* name;
        QString answer;
        const char* said;  // empty: nothing
    } opens[] = {
        {"cancelled", QString(), ""},
        {"another window's", path(QStringLiteral("cases/speed.tdd")), "is a case of the Time Distance Deceleration"},
        {"no deck", path(QStringLiteral("cases/notes.si5")), "is not a SMAC card deck"},
        {"empty", path(QStringLiteral("cases/empty.si5")), "\"empty.si5\" is empty and was not opened."},
    };
    for (const auto& o : opens) {
        SCOPED_TRACE(o.name);
        prompter->shown.clear();
        chooser->answers = {o.answer};
        if (*o.said) prompter->answers = {answer::Ok};
        w->Command_Click(cmd::Open);
        if (*o.said) {
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_TRUE(prompter->shown[0].text.contains(QString::fromUtf8(o.said)))
                << prompter->shown[0].text.toStdString();
        } else {
            EXPECT_TRUE(prompter->shown.empty());
        }
        EXPECT_EQ(w->Case.CardValues, shown);
        EXPECT_EQ(w->caption(), caption);
    }
    EXPECT_EQ(readFile(QStringLiteral("cases/empty.si5")), "");
    // A Save cancelled names no other file either, nor does a background picture's
    // dialog cancelled.
    chooser->answers = {QString()};
    w->Command_Click(cmd::Save);
    chooser->answers = {QString()};
    w->Command_Click(cmd::Bitmap);
    w->close();
    const QStringList last =
        QString::fromLatin1(readFile(QStringLiteral("LastFile.si5"))).split(QStringLiteral("\r\n"));
    ASSERT_GT(last.size(), 2);
    EXPECT_EQ(last[1], HeaderNaming(chosen));
}

// An empty deck handed to the window as it opens (Files > Open, the command line) is
// said as SMAC's own Open says it; the window shows no case of it, its close keeps the
// last deck as it was, and a run's "LastFile.si5" does not name it.
TEST_F(SmacWindowTest, AnEmptyDeckHandedToTheWindowIsSaidAndNamedNowhere) {
    ASSERT_TRUE(SaveCardDeck(path(LastDeckName),
                             CardDeckLines(cases::IntersectionCase(), DeckForm::Project, cases::TestHeader()))
                    .ok);
    const QByteArray lastDeck = readFile(LastDeckName);
    const QString empty = path(QStringLiteral("empty.si5"));
    writeFile(QStringLiteral("empty.si5"), "");
    CaseOpening opening = OpeningWith(empty);
    opening.byUser = true;
    prompter->answers = {answer::Ok};
    {
        auto w = open(opening);
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("\"empty.si5\" is empty and was not opened.")))
            << prompter->shown[0].text.toStdString();
        EXPECT_EQ(w->Case.CardValues, NewSmacCase().CardValues);
        EXPECT_FALSE(w->caption().contains(QStringLiteral("empty.si5"))) << w->caption().toStdString();
        w->close();
    }
    EXPECT_EQ(readFile(LastDeckName), lastDeck);
    EXPECT_EQ(readFile(QStringLiteral("empty.si5")), "");
    prompter->answers = {answer::Ok};
    auto w = open(opening);
    w->Case = cases::IntersectionCase();
    w->Command_Click(cmd::Run);
    ASSERT_EQ(engine.starts().size(), 1u);
    EXPECT_FALSE(readFile(LastDeckName).contains("empty.si5"));
}

TEST_F(SmacWindowTest, AFieldThatIsNoNumberIsNamedAndTheRestOfTheDeckReads) {
    const SmacCase saved = cases::IntersectionCase();
    QStringList deck = CardDeckLines(saved, DeckForm::Project, cases::TestHeader());
    // Card 4 (the first vehicle's dimensions) with a typing slip in FMASS1, columns 33-40.
    const qsizetype card4 = deck.indexOf(QRegularExpression(QStringLiteral("^.{76}   4$")));
    ASSERT_GE(card4, 0);
    deck[card4].replace(32, 8, QStringLiteral("7.7a    "));
    QDir(folder()).mkdir(QStringLiteral("cases"));
    const QString file = path(QStringLiteral("cases/typo.si5"));
    ASSERT_TRUE(SaveCardDeck(file, deck).ok);
    const QByteArray bytes = readFile(QStringLiteral("cases/typo.si5"));

    FieldValues expected = asWritten(saved);
    expected[std::size_t(field::FMASS1)] = 0;
    {
        auto w = open();
        chooser->answers = {file};
        prompter->answers = {answer::Ok};
        w->Command_Click(cmd::Open);
        ASSERT_EQ(prompter->shown.size(), 1u);
        const QString said = prompter->shown[0].text;
        EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Warning);
        EXPECT_TRUE(said.contains(file + QStringLiteral(" line ") + QString::number(card4 + 1) +
                                  QStringLiteral(", card 4, columns 33-40: FMASS1 \"7.7a\" is not a number")))
            << said.toStdString();
        // What could be read is on show: every other field of card 4 and of the deck.
        EXPECT_EQ(w->Case.CardValues, expected);
        EXPECT_EQ(w->Label(field::A1)->caption(), ShownText(w->Case, field::A1));
        EXPECT_EQ(w->Label(field::FMASS1)->caption(), "0");
        EXPECT_TRUE(w->caption().endsWith(file));
        w->close();
    }
    // Neither the read nor the close touched the file.
    EXPECT_EQ(readFile(QStringLiteral("cases/typo.si5")), bytes);

    // A sound deck says nothing.
    prompter->shown.clear();
    auto w = open();
    ASSERT_TRUE(SaveCardDeck(file, CardDeckLines(saved, DeckForm::Project, cases::TestHeader())).ok);
    chooser->answers = {file};
    w->Command_Click(cmd::Open);
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->Case.CardValues, asWritten(saved));
}

// The subtitle and the damage codes take words, as typed: a Save and the close keep
// them, and a fresh window shows them again, opened or by AutoLoad.
TEST_F(SmacWindowTest, TheTextInputsKeepTheirWords) {
    for (const char* words : {"car.crs", "A B"}) {
        SCOPED_TRACE(words);
        const QString text = QString::fromLatin1(words);
        auto w = open();
        for (int i : {SubtitleInput, CdcField1, CdcField2}) {
            test::TypeOver(*w, i, text);
            EXPECT_TRUE(w->bindings().inputNote(i).isEmpty()) << i;
        }
        EXPECT_EQ(w->Case.Subtitle, text);
        EXPECT_EQ(w->Case.CdcCodes[0], text);
        chooser->answers = {path(QStringLiteral("words.si5"))};
        w->Command_Click(cmd::Save);
        w->close();
        for (const bool autoLoad : {false, true}) {
            handoverFlags().AutoLoadOn = autoLoad;
            auto again = open();
            handoverFlags().AutoLoadOn = false;
            if (!autoLoad) {
                chooser->answers = {path(QStringLiteral("words.si5"))};
                again->Command_Click(cmd::Open);
            }
            for (int i : {SubtitleInput, CdcField1, CdcField2})
                EXPECT_EQ(again->Label(i)->caption(), text) << i << (autoLoad ? " by AutoLoad" : " opened");
            EXPECT_EQ(again->Case.CdcCodes[1], text);
            again->close();
        }
    }
    // A code longer than its card field stands as typed, and says what the deck keeps.
    auto w = open();
    test::TypeOver(*w, CdcField1, QStringLiteral("12FDEW3ABC"));
    EXPECT_EQ(w->bindings().reasonOnShow(CdcField1),
              w->bindings().inputName(CdcField1) + ": " + CdcCutNote.arg(QStringLiteral("12FDEW3A")));
    test::TypeOver(*w, CdcField1, QStringLiteral("12FDEW3"));
    EXPECT_TRUE(w->bindings().reasonOnShow(CdcField1).isEmpty());
}

// A damage code longer than its 8 columns and a unit switch move no column: the codes
// keep the room of their columns, each unit caption that of its longest.
TEST_F(SmacWindowTest, ALongCodeAndAUnitSwitchMoveNoColumn) {
    test::DocumentArea area;
    frmSMAC* w = area.open<frmSMAC>();
    area.subWindow()->showMaximized();
    QApplication::processEvents();
    const auto x = [&](QWidget* c) {
        w->settleLayout();
        return c->mapTo(w, QPoint()).x();
    };
    QWidget* collision = w->Frame(panel::Collision);
    const int collisionAt = x(collision);
    w->Command_Click(cmd::Options);
    for (int page = 0; page < 6 && !w->Frame(panel::DamageCards)->isVisibleTo(w); ++page)
        w->Command_Click(cmd::NextPage);
    ASSERT_TRUE(w->Frame(panel::DamageCards)->isVisibleTo(w));
    const int secondCodeAt = x(w->Label(CdcField2)), wide = w->width();
    test::TypeOver(*w, CdcField1, QStringLiteral("12FDEW3A5"));
    EXPECT_EQ(x(w->Label(CdcField2)), secondCodeAt);
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(x(w->Label(CdcField2)), secondCodeAt);
    EXPECT_EQ(w->width(), wide);
    w->Command_Click(cmd::CancelPages);
    for (int press = 0; press < 3; ++press) {
        w->Command2(1)->click();
        EXPECT_EQ(x(collision), collisionAt) << press;
    }
}

// Boundary points typed in METRIC to twelve digits, then the units switched round: the
// friction panel keeps the place and width it opened with, its boxes their widths.
TEST_F(SmacWindowTest, TwelveDigitMetricValuesAndAUnitSwitchMoveNoColumnOfTheFrictionPanel) {
    test::DocumentArea area;
    frmSMAC* w = area.open<frmSMAC>();
    area.subWindow()->showMaximized();
    QApplication::processEvents();
    QWidget* friction = w->Frame(panel::Friction);
    ASSERT_TRUE(friction->isVisibleTo(w));
    const auto place = [&] {
        w->settleLayout();
        QList<int> at = {friction->mapTo(w, QPoint()).x(), friction->width(), w->width()};
        for (int i : {67, 68, 69, 70}) at << w->Label(i)->width();
        return at;
    };
    const QList<int> opened = place();
    // The units button goes DEFAULT, ORIGINAL, METRIC and round again.
    const auto switchTo = [&](DeckUnitSystem units) {
        w->Command2(unitbutton::Input)->click();
        ASSERT_EQ(w->Case.DeckUnits, units);
        EXPECT_EQ(place(), opened) << int(units);
    };
    switchTo(DeckUnitSystem::Original);
    switchTo(DeckUnitSystem::Metric);
    test::TypeIntoInput(*w,
                        {{67, "3.13580244060"}, {68, "-2.50864195248"}, {69, "31.3580244060"}, {70, "25.0864195248"}});
    EXPECT_EQ(place(), opened) << "typed";
    for (const DeckUnitSystem units : {DeckUnitSystem::Default, DeckUnitSystem::Original, DeckUnitSystem::Metric})
        switchTo(units);
}

// A deck cut short (no last card) reads what it holds and says that it ends early and
// which cards were not read; one an editor saved with a byte-order mark reads whole.
TEST_F(SmacWindowTest, ADeckCutShortIsSaidAndOneWithAByteOrderMarkReadsWhole) {
    SmacCase saved = cases::IntersectionCase();
    // The editor kept the subtitle in its 8-bit code, after the mark.
    saved.Subtitle = QStringLiteral("Kreuzung M\u00fcller");
    const QByteArray whole =
        CardDeckLines(saved, DeckForm::Project, cases::TestHeader()).join(QStringLiteral("\r\n")).toLatin1();
    QDir(folder()).mkdir(QStringLiteral("cases"));
    const QString file = path(QStringLiteral("cases/cut.si5"));
    // Cut within the dimensions of vehicle 2 (card 5): cards 5 on are not read.
    const qsizetype card5 = whole.indexOf("   5\r\n");
    ASSERT_GT(card5, 0);
    const QByteArray cut = whole.left(card5 - 30);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(cut);
    out.close();
    {
        auto w = open();
        chooser->answers = {file};
        prompter->answers = {answer::Ok};
        w->Command_Click(cmd::Open);
        ASSERT_EQ(prompter->shown.size(), 1u);
        const QString said = prompter->shown[0].text;
        EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Warning);
        EXPECT_TRUE(said.contains(file + QStringLiteral("\" ends early")) &&
                    said.contains(QStringLiteral("cards 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 and 9999 were not read")))
            << said.toStdString();
        // What stands before the cut is on show.
        EXPECT_EQ(w->Label(field::A1)->caption(), ShownText(saved, field::A1));
        EXPECT_EQ(w->Case.CardValues[std::size_t(field::A2)], 0);
        w->close();
    }
    EXPECT_EQ(readFile(QStringLiteral("cases/cut.si5")), cut);

    prompter->shown.clear();
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("\xEF\xBB\xBF" + whole);
    out.close();
    auto w = open();
    chooser->answers = {file};
    w->Command_Click(cmd::Open);
    EXPECT_TRUE(prompter->shown.empty()) << prompter->shown[0].text.toStdString();
    EXPECT_EQ(w->Case.CardValues, asWritten(saved));
    EXPECT_EQ(w->Case.Subtitle, saved.Subtitle);
}

// A deck cut after card 13 runs with the restitution of 0 the reading left only when
// the Run, as the Open, has said so and is told to; a value typed there ends that.
TEST_F(SmacWindowTest, ARunSaysWhichCardsTheDeckReadDidNotReach) {
    const QStringList lines = CardDeckLines(cases::IntersectionCase(), DeckForm::Project, cases::TestHeader());
    QStringList cut;
    for (const QString& l : lines) {
        if (l.endsWith(QLatin1String("  14"))) break;
        cut << l;
    }
    writeFile(QStringLiteral("cut.si5"), cut.join(QStringLiteral("\r\n")).toLatin1());
    auto w = open();
    chooser->answers = {path(QStringLiteral("cut.si5"))};
    prompter->answers = {answer::Ok};
    w->Command_Click(cmd::Open);
    ASSERT_EQ(prompter->shown.size(), 1u);
    prompter->shown.clear();
    prompter->answers = {answer::Cancel};
    w->Command_Click(cmd::Run);
    ASSERT_EQ(prompter->shown.size(), 1u);
    const QString said = prompter->shown[0].text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("\"cut.si5\" ended before card 14, which the Open did not read: ") +
                                w->bindings().inputName(81)))
        << said.toStdString();
    EXPECT_TRUE(said.contains(w->bindings().inputName(86) + QStringLiteral(" still hold 0.")));
    EXPECT_TRUE(engine.starts().empty());
    // Asked again, and run on OK.
    prompter->shown.clear();
    prompter->answers = {answer::Ok, answer::No};
    w->Command_Click(cmd::Run);
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("card 14")));
    EXPECT_EQ(engine.starts().size(), 1u);
    engine.finish(0, Exited(0));
    // A card with a value typed in it is the user's: no word.
    prompter->shown.clear();
    w->Command_Click(cmd::Close);
    test::TypeOver(*w, 81, QStringLiteral(".05"));
    prompter->answers = {answer::No};
    w->Command_Click(cmd::Run);
    for (const auto& m : prompter->shown) EXPECT_FALSE(m.text.contains(QStringLiteral("card 14")));
    EXPECT_EQ(engine.starts().size(), 2u);
}

TEST_F(SmacWindowTest, CommandBarPagesBitmapAndSubtitle) {
    auto w = open();
    // Options, then ">" three times: pages 2 to 5; one more closes them.
    w->Command_Click(cmd::Options);
    for (int page : {2, 3, 4, 5}) {
        EXPECT_EQ(w->State.OptionsPage, page);
        EXPECT_FALSE(shown(w->Command(cmd::Options), w.get()));
        EXPECT_TRUE(shown(w->Command(cmd::NextPage), w.get()));
        w->Command_Click(cmd::NextPage);
    }
    EXPECT_EQ(w->State.OptionsPage, 0);
    EXPECT_TRUE(shown(w->Command(cmd::Options), w.get()));
    EXPECT_FALSE(shown(w->Command(cmd::CancelPages), w.get()));
    w->Command_Click(cmd::Options);
    w->Command_Click(cmd::PreviousPage);
    EXPECT_EQ(w->State.OptionsPage, 0);
    EXPECT_FALSE(shown(w->Command(cmd::DxfConverter), w.get()));

    // Bitmap: a chosen picture turns the button green, Cancel switches it off again.
    chooser->answers = {path(QStringLiteral("scene.bmp")), QString()};
    w->Command_Click(cmd::Bitmap);
    EXPECT_TRUE(w->State.BackgroundBitmapOn);
    EXPECT_EQ(w->State.BackgroundBitmapFile, path(QStringLiteral("scene.bmp")));
    EXPECT_TRUE(w->Command(cmd::Bitmap)->styleSheet().contains("128, 255, 128"));
    w->Command_Click(cmd::Bitmap);
    EXPECT_FALSE(w->State.BackgroundBitmapOn);
    EXPECT_TRUE(w->Command(cmd::Bitmap)->styleSheet().contains("255, 128, 128"));

    // "Codes - Manual": the help document and the page on the input codes.
    prompter->answers = {answer::Ok};  // no help folder here
    w->Command_Click(cmd::CodesManual);
    EXPECT_EQ(launcher->urls, std::vector<QString>{w->CodesPageUrl});

    // The subtitle takes words as typed, with real keys.
    EXPECT_EQ(test::TypeIntoInput(*w, 0, QStringLiteral("Main St 1e999")), w->TextS);
    EXPECT_EQ(w->Case.Subtitle, "Main St 1e999");
    EXPECT_TRUE(w->bindings().inputNote(0).isEmpty());
}

TEST_F(SmacWindowTest, VehicleDisplayAndDamageProfile) {
    auto w = open();
    ChangeDeckUnits(w->Case, DeckUnitSystem::Metric);
    Enter(w->Case, {{field::A1, 1200}, {field::B1, 1505.1}, {field::TR1, 1500}});
    w->Case.CdcCodes[0] = QStringLiteral("12FDEW3");
    w->State.CurrentVehicle = 1;
    w->State.DrawDamage = 1;
    ASSERT_TRUE(w->WriteVehicleDisplayFile());
    const QList<QByteArray> lines = readFile(QStringLiteral("Vdisplay.si5")).split('\n');
    ASSERT_GT(lines.size(), 33);
    EXPECT_EQ(lines[32].trimmed(), "106.5");  // the wheelbase, in inches
    EXPECT_EQ(w->State.DrawDamage, 1);
    w->Case.CdcCodes[0] = QStringLiteral("12");
    ASSERT_TRUE(w->WriteVehicleDisplayFile());
    EXPECT_EQ(w->State.DrawDamage, 0);

    // The damage profile of the vehicle chosen, from the engine's "Damage.dat".
    QByteArray damage = "h\nh\nh\nh\nh\nh\n   2   0   1   0\nh\nh\n";
    const auto row = [](const char* v1, const char* v2) {
        return QByteArray("    ") + v1 + QByteArray(65 - 4 - 48, ' ') + QByteArray("    ") + v2 + "\n";
    };
    damage +=
        row("         1.0        10.0        24.0        12.0", "         2.0         5.0        36.0         0.0");
    damage += row("         1.0        12.0        36.0        24.0", "");
    writeFile(QStringLiteral("DAMAGE.DAT"), damage);
    Enter(w->Case, {{field::DELPSO, 10}});
    w->State.GraphItem = 2;
    w->State.DamageViewScale = 120;
    DrawingRecorder s;
    w->Damage(s);
    EXPECT_FALSE(s.primitives().empty());
    EXPECT_FALSE(readFile(QStringLiteral("DamageV1.DAT")).isEmpty());
    EXPECT_FALSE(readFile(QStringLiteral("DamageV2.DAT")).isEmpty());
}

// The built engine on the intersection deck, entered as cards: the results panel and
// its datasets.
TEST_F(SmacWindowTest, TheRealEngineRunsTheIntersectionDeck) {
    programPaths().InstallFolder = QFileInfo(molvane::test::SmacmoProgram()).absolutePath();
    auto w = test::OpenWindow<frmSMAC>();
    w->Case = cases::IntersectionCase();
    w->Command_Click(cmd::Run);
    QElapsedTimer t;
    t.start();
    while (w->State.EngineRunning && t.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(w->State.EngineRunning);
    EXPECT_EQ(w->lastOutcome().kind, EngineOutcomeKind::Finished) << w->lastOutcome().message.toStdString();
    EXPECT_TRUE(shown(w->Frame2, w.get()));
    w->Command_Click(cmd::Datasets);
    for (int option : {0, 1, 2, 3, 5, 6, 11, 12, 13}) EXPECT_TRUE(w->Option1(option)->isEnabled()) << option;
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("smacMO2S.asc"))));
}

}  // namespace
}  // namespace molvane::smac
