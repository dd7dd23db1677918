#include "statistics/range/range_window.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/helper_programs.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "statistics/range/range_file.h"
#include "support/form_access.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::rmc {
namespace {

class RangeWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    static std::unique_ptr<frmRMC> open() { return test::OpenWindow<frmRMC>(); }
    static void type(frmRMC& w, int index, const QString& text) { test::TypeOver(w, index, text); }
    static void typeTenTwentyThirty(frmRMC& w) {
        type(w, 1, QStringLiteral("10"));
        type(w, 2, QStringLiteral("20"));
        type(w, 3, QStringLiteral("30"));
    }
};

TEST_F(RangeWindowTest, TypedValuesShowTheStatistics) {
    auto w = open();
    typeTenTwentyThirty(*w);
    EXPECT_EQ(w->Label(0)->caption(), "0.05");
    const std::pair<int, const char*> shown[] = {
        {1, " 3"},         {2, "20.0000"}, {3, "10.000000"}, {4, "5.773502"},     {6, "100%"},     {0, "95%"},
        {7, "3.1824"},     {8, "1.6261"},  {9, "38.3738"},   {11, "± 18.373862"}, {12, ".102586"}, {13, "1949.572574"},
        {14, "44.153964"}, {22, ".4003"},  {23, "39.5996"},  {25, "± 19.5996"},   {26, "97.99%"}};
    for (const auto& [i, text] : shown) EXPECT_EQ(w->Data(i)->text(), text) << i;

    // A 0 ends the data, and the window says the value after it is not counted; a
    // negative value is data.
    type(*w, 2, QStringLiteral("0"));
    EXPECT_EQ(w->Data(1)->text(), " 1");
    EXPECT_EQ(w->bindings().inputNote(2), "Empty: the values after it are not counted");
    type(*w, 3, QString());
    EXPECT_EQ(w->bindings().inputNote(2), "");
    type(*w, 3, QStringLiteral("30"));
    type(*w, 2, QStringLiteral("-20"));
    EXPECT_EQ(w->Data(1)->text(), " 3");
    EXPECT_EQ(w->Data(2)->text(), "6.6666");

    // A significance of 1 or more says why it gives no interval and leaves the values,
    // their count and their summary as they are; a usable one gives the interval back.
    const char* values[] = {"10", "-20", "30"};
    for (const char* alpha : {"1", "1e308", ".05"}) {
        type(*w, 0, QString::fromLatin1(alpha));
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(w->Label(i)->caption().toStdString(), values[i - 1]) << alpha << i;
        EXPECT_EQ(w->Data(1)->text(), " 3") << alpha;
        EXPECT_EQ(w->Data(2)->text(), "6.6666") << alpha;
        const bool usable = QString::fromLatin1(alpha) == ".05";
        EXPECT_EQ(w->Data(7)->text().isEmpty(), !usable) << alpha;
        EXPECT_EQ(w->bindings().noteLineText(), usable ? "" : "Alpha: Must be below 1") << alpha;
    }
}

// Values whose statistics overflow show none: the reason stands at the input and on the
// message line.
// Opened with its case in the document area of a 1366x768 screen, the window stands
// whole: its panels flow into more columns across the room beside them.
// A value still being typed ("12e") ends the data as a word there does, but says nothing
// of the values after it until it is complete; the 12 typed again counts, and once the
// text is left it is no number and says so.
TEST_F(RangeWindowTest, AValueStillBeingTypedSaysNothingUntilItIsComplete) {
    for (const int input : {1, 2}) {
        SCOPED_TRACE(input);
        auto w = open();
        typeTenTwentyThirty(*w);
        type(*w, input, QStringLiteral("abc"));
        std::map<int, QString> ofWord;
        for (int i : w->Data.indices()) ofWord[i] = w->Data(i)->text();
        type(*w, input, QStringLiteral("10"));
        QWidget* box = test::TypeIntoInput(*w, input, QStringLiteral("\b\b12e"));
        ASSERT_EQ(w->Label(input)->caption(), "12e");
        for (int i : w->Data.indices()) EXPECT_EQ(w->Data(i)->text(), ofWord[i]) << i;
        EXPECT_EQ(w->bindings().inputNote(input), "");
        EXPECT_EQ(w->bindings().noteLineText(), "");
        test::TypeKeys(box, QStringLiteral("\b"));
        EXPECT_EQ(w->Data(1)->text(), " 3");
        test::TypeKeys(box, QStringLiteral("e\r"));
        EXPECT_EQ(w->Label(input)->caption(), "12e");
        EXPECT_EQ(w->bindings().inputNote(input), "Not a number");
        for (int i : w->Data.indices()) EXPECT_EQ(w->Data(i)->text(), ofWord[i]) << i;
    }
}

TEST_F(RangeWindowTest, OpensWholeInTheDocumentAreaOfALaptopScreen) {
    {
        auto typed = open();
        test::TypeOver(*typed, {{1, "10"}, {2, "20"}, {3, "30"}});
        ASSERT_TRUE(test::WriteCaseFile(*typed, QStringLiteral("three.rmc")));
    }
    QMdiArea area;
    test::ShowLaptopDocumentArea(area);
    auto* w = test::OpenInAreaWith<frmRMC>(area, QStringLiteral("three.rmc"));
    test::SettleLayouts();
    const QScrollArea* page = w->findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
}

// A Compute, its progress on show and gone again, keeps the window's size and moves
// none of the results below the progress bar.
TEST_F(RangeWindowTest, AMonteCarloRunKeepsTheWindowsSize) {
    test::DocumentArea area;
    auto* w = area.open<frmRMC>();
    test::SettleLayouts();
    typeTenTwentyThirty(*w);
    test::SettleLayouts();
    const auto where = [&] {
        return QStringLiteral("%1x%2 %3")
            .arg(area.subWindow()->width())
            .arg(area.subWindow()->height())
            .arg(w->Data(16)->mapTo(w, QPoint()).y())
            .toStdString();
    };
    const std::string typed = where();
    w->Command_Click(2);
    test::SettleLayouts();
    EXPECT_EQ(where(), typed) << "while it runs";
    w->waitForMonteCarlo();
    test::SettleLayouts();
    ASSERT_FALSE(w->Data(16)->text().isEmpty());
    EXPECT_EQ(where(), typed);
}

TEST_F(RangeWindowTest, StatisticsGoneSayWhy) {
    auto w = open();
    type(*w, 1, QStringLiteral("1e200"));
    type(*w, 2, QStringLiteral("-1e200"));
    type(*w, 3, QStringLiteral("5"));
    // The spread of all the values overflows, not the last one typed: the message line
    // names the value furthest from 0, which it grew from.
    for (int i : {1, 2, 6}) EXPECT_EQ(w->Data(i)->text(), "") << i;
    EXPECT_EQ(w->bindings().noteLineText(), "1: Gives no possible result");
    // A value of 1e308 gave statistics of 80 digits.
    auto big = open();
    typeTenTwentyThirty(*big);
    type(*big, 2, QStringLiteral("1e308"));
    for (int i = 1; i < DataLabels; ++i)
        if (big->Data(i)) {
            EXPECT_LE(big->Data(i)->text().size(), 20) << i << " " << big->Data(i)->text().toStdString();
        }
    EXPECT_EQ(big->Data(2)->text(), "");
    EXPECT_EQ(big->bindings().noteLineText(), "2: Gives no possible result");
}

// Large values are data like any other: three truck energies of about 1e7 give a
// variance of 4e12, shown in full.
TEST_F(RangeWindowTest, LargeValuesShowTheirStatistics) {
    auto w = open();
    type(*w, 1, QStringLiteral("1.0e7"));
    type(*w, 2, QStringLiteral("1.2e7"));
    type(*w, 3, QStringLiteral("1.4e7"));
    const std::pair<int, const char*> shown[] = {
        {1, " 3"}, {2, "12000000.0000"}, {3, "2000000.000000"}, {5, "4000000000000.000000"}, {6, "33.33%"}};
    for (const auto& [i, text] : shown) EXPECT_EQ(w->Data(i)->text().toStdString(), text) << i;
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), "");
}

// An alpha that cannot be one is replaced by 0.05, and the window says so beside it.
TEST_F(RangeWindowTest, AnAlphaNotTakenIsSaidSo) {
    const struct {
        const char* typed;
        const char* line;
    } cases[] = {{"0", "Alpha: Must be above 0, 0.05 taken"},
                 {"-.5", "Alpha: Must be above 0, 0.05 taken"},
                 {"abc", "Alpha: Not a number, 0.05 taken"}};
    for (const auto& k : cases) {
        auto w = open();
        typeTenTwentyThirty(*w);
        EXPECT_EQ(w->bindings().noteLineText(), "") << k.typed;
        type(*w, 0, QString::fromLatin1(k.typed));
        EXPECT_EQ(w->Data(0)->text(), "95%") << k.typed;
        EXPECT_EQ(w->bindings().noteLineText(), k.line) << k.typed;
        type(*w, 0, QStringLiteral(".1"));
        EXPECT_EQ(w->Data(0)->text(), "90%") << k.typed;
        EXPECT_EQ(w->bindings().noteLineText(), "") << k.typed;
        // ".05" passes through ".0", for which 0.05 is put in: the reason goes all
        // the same once ".05" stands.
        type(*w, 0, QString::fromLatin1(k.typed));
        type(*w, 0, QStringLiteral(".05"));
        EXPECT_EQ(w->Label(0)->caption(), ".05") << k.typed;
        EXPECT_EQ(w->bindings().noteLineText(), "") << k.typed;
    }
}

// A text typed into alpha that holds no number stands as typed with its reason and the
// 0.05 taken in its place, at every key that follows, in the alpha or in a value, and
// once it is left; the window computes with 0.05, and Save refuses while the text stands.
// "12e" while it is typed has no value of its own: 0.05 is computed with, as for a word,
// and nothing is said until it is left.
TEST_F(RangeWindowTest, AnAlphaThatIsNoNumberSaysWhatIsTakenForAsLongAsItStands) {
    const struct {
        const char* typed;
        const char* line;  // while it is typed
        const char* confidence;
    } cases[] = {{"abc", "Alpha: Not a number, 0.05 taken", "95%"},
                 {"12,5", "Alpha: Not a number (type it without a comma: 12.5 or 1000), 0.05 taken", "95%"},
                 {"12e", "", "95%"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        auto w = open();
        typeTenTwentyThirty(*w);
        test::TypeIntoInput(*w, SignificanceInput, QString::fromLatin1(k.typed));
        EXPECT_EQ(w->bindings().noteLineText().toStdString(), k.line);
        EXPECT_EQ(w->Data(0)->text().toStdString(), k.confidence);
        test::TypeKeys(w->TextS, QStringLiteral("x\b\r"));
        const std::string left = k.typed == std::string("12,5") ? k.line : "Alpha: Not a number, 0.05 taken";
        for (const char* next : {"", "40"}) {
            SCOPED_TRACE(next);
            test::TypeIntoInput(*w, 4, QString::fromLatin1(next));
            EXPECT_EQ(w->Label(SignificanceInput)->caption().toStdString(), k.typed);
            EXPECT_EQ(w->bindings().noteLineText().toStdString(), left);
            EXPECT_EQ(w->Data(0)->text().toStdString(), "95%");
        }
        // The 0.05 is taken for the solve alone: Save writes nothing while the text stands,
        // and says which input holds it before it asks for a name.
        prompter->answers.push_back(answer::Ok);
        w->Command_Click(frmRMC::SaveButton);
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("Nothing was saved: \"Alpha\" holds no number")))
            << prompter->shown[0].text.toStdString();
        prompter->shown.clear();
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("alpha.rmc"))));
        EXPECT_EQ(w->Label(SignificanceInput)->caption().toStdString(), k.typed);
    }
}

TEST_F(RangeWindowTest, KeypadEntriesReachTheValues) {
    auto w = open();
    w->Label_Click(1);
    for (int k : {1, 2}) w->CommandNP_Click(k);
    EXPECT_EQ(w->Label(1)->caption(), "12");
    EXPECT_EQ(w->Case.values[0].or0(), 12);
    w->Label_Click(2);
    w->CommandNP_Click(8);
    EXPECT_EQ(w->Case.values[1].or0(), 8);
    EXPECT_EQ(w->Data(1)->text(), " 2");
    EXPECT_EQ(w->Data(2)->text(), "10.0000");
}

TEST_F(RangeWindowTest, MonteCarloRunOffTheWindowThread) {
    auto w = open();
    typeTenTwentyThirty(*w);
    EXPECT_FALSE(w->Command(5)->isEnabled());
    w->Command_Click(2);
    EXPECT_TRUE(w->monteCarloRunning() || !w->Case.samples.empty());
    w->waitForMonteCarlo();
    ASSERT_EQ(w->Case.samples.size(), 10000u);
    EXPECT_TRUE(std::is_sorted(w->Case.samples.begin(), w->Case.samples.end(), std::greater<double>()));
    EXPECT_EQ(w->Result.boot.upperPosition, 250);
    EXPECT_EQ(w->Result.boot.lowerPosition, 9750);
    // The samples' t deviate with two degrees of freedom has no variance: their mean
    // strays by more than 1.5 in about one run of eight, their median does not.
    EXPECT_NEAR(w->Case.samples[5000], 20, 1.5);
    EXPECT_NEAR(w->Result.boot.mean.or0(), std::accumulate(w->Case.samples.begin(), w->Case.samples.end(), 0.0) / 10000,
                1e-9);
    EXPECT_EQ(w->Data(16)->text(), DecimalText(w->Case.samples[249], 4));
    EXPECT_FALSE(w->Data(18)->text().isEmpty());
    EXPECT_TRUE(w->Command(5)->isEnabled());

    // Opening the editor on an input keeps the samples; a change discards them.
    w->Label_Click(2);
    EXPECT_EQ(w->Case.samples.size(), 10000u);
    type(*w, 2, QStringLiteral("21"));
    EXPECT_TRUE(w->Case.samples.empty());
    EXPECT_TRUE(w->Data(16)->text().isEmpty());
    EXPECT_FALSE(w->Command(6)->isEnabled());

    // Another count option discards the samples and their results.
    w->Command_Click(2);
    w->waitForMonteCarlo();
    ASSERT_FALSE(w->Data(17)->text().isEmpty());
    w->Option1_Click(1);
    EXPECT_TRUE(w->Case.samples.empty());
    EXPECT_TRUE(w->Data(17)->text().isEmpty());
    EXPECT_FALSE(w->Command(5)->isEnabled());

    // A change while a run works supersedes it: its samples never arrive.
    w->Option1_Click(3);
    w->Command_Click(2);
    type(*w, 3, QStringLiteral("31"));
    w->waitForMonteCarlo();
    EXPECT_FALSE(w->monteCarloRunning());
    EXPECT_TRUE(w->Case.samples.empty());

    // One value gives no samples.
    type(*w, 2, QString());
    w->Command_Click(2);
    w->waitForMonteCarlo();
    EXPECT_TRUE(w->Case.samples.empty());
}

TEST_F(RangeWindowTest, SavedFileWithSamplesAndAHandOver) {
    auto w = open();
    const char* values[] = {"10", "20", "30", "12.25", "-4", "18", "22"};
    for (int i = 0; i < 7; ++i) type(*w, i + 1, QString::fromLatin1(values[i]));
    w->Combo1->setEditText(QStringLiteral("Speed, front"));
    w->Command_Click(2);
    w->waitForMonteCarlo();
    ASSERT_EQ(w->Case.samples.size(), 10000u);
    chooser->answers.push_back(path(QStringLiteral("case.rmc")));
    w->Command_Click(4);
    const QStringList lines = QString::fromUtf8(readFile(QStringLiteral("case.rmc"))).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 10005);
    EXPECT_EQ(lines[3], " 15 ");
    EXPECT_EQ(lines[4].mid(15 * 14), " 10000 ");
    EXPECT_EQ(lines[4].mid(4 * 14, 14), "-4            ");
    EXPECT_EQ(lines[4].mid(7 * 14, 14), "-99.9999      ");

    auto back = open();
    chooser->answers.push_back(path(QStringLiteral("case.rmc")));
    back->Command_Click(3);
    EXPECT_EQ(back->Combo1->currentText(), "Speed, front");
    // The inputs show the values cut to the decimals; the slots keep them whole, and
    // paging away and back shows them whole.
    EXPECT_EQ(back->Label(5)->caption(), "-4.0000");
    EXPECT_EQ(back->Label(4)->caption(), "12.2500");
    back->Command1_Click(0);
    EXPECT_EQ(back->Label(4)->caption(), "12.25");
    EXPECT_EQ(back->Case.values, w->Case.values);
    ASSERT_EQ(back->Case.samples.size(), w->Case.samples.size());
    for (size_t k = 0; k < w->Case.samples.size(); ++k)  // written with 15 significant digits
        ASSERT_NEAR(back->Case.samples[k], w->Case.samples[k], 1e-13 * std::abs(w->Case.samples[k])) << k;
    EXPECT_TRUE(back->Command(5)->isEnabled());
    EXPECT_EQ(back->Data(16)->text(), w->Data(16)->text());

    // A sender's file with a count of 20 and fewer values.
    RangeHandOver h{QStringLiteral("Pedestrian speed"), 0.05, {31.5, 33.25, 29}, 20};
    auto registry = std::make_shared<ModuleRegistry>();
    ModuleInfo info = frmRMC::moduleInfo();
    info.create = [](const CaseOpening& opening) { return NewModuleWindow<frmRMC>(opening); };
    registry->add(info);
    currentModules() = registry;
    const HandOverResult r = HandOverRange(QStringLiteral("PED.rmc"), h);
    ASSERT_TRUE(r.written);
    auto* received = qobject_cast<frmRMC*>(r.receiver);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->valueCapacity(), 20);
    EXPECT_EQ(received->Case.values[1].or0(), 33.25);
    EXPECT_EQ(received->Data(1)->text(), " 3");
    EXPECT_TRUE(received->Case.samples.empty());
    EXPECT_TRUE(received->caption().endsWith(QStringLiteral("PED.rmc")));
    received->close();
}

// An Open refused (an empty file, a text, a picture; another window's case is the open
// walk's, where every window's layout is known) or cancelled changes nothing: the results, the samples, the graphics
// beside the data, and the last case the close writes, with all its samples.
TEST_F(RangeWindowTest, ARefusedOpenKeepsTheSamplesAndTheirResults) {
    handoverFlags().AutoSaveOn = true;
    const struct {
        const char* way;
        QByteArray bytes;
    } files[] = {{"empty", {}},
                 {"a text", "Notes of the scene.\r\n"},
                 {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                 {"cancelled", {}}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.way);
        auto w = open();
        typeTenTwentyThirty(*w);
        w->Command_Click(frmRMC::ComputeButton);
        w->waitForMonteCarlo();
        w->Command_Click(frmRMC::GraphicsBesideButton);
        const std::vector<double> samples = w->Case.samples;
        ASSERT_EQ(samples.size(), 10000u);
        QStringList shown;
        for (int i : w->Data.indices()) shown << w->Data(i)->text();
        const bool cancelled = f.way == std::string("cancelled");
        if (!cancelled) {
            writeFile(QStringLiteral("given.rmc"), f.bytes);
            prompter->answers.push_back(answer::Ok);
        }
        chooser->answers.push_back(cancelled ? QString() : path(QStringLiteral("given.rmc")));
        w->Command_Click(frmRMC::OpenButton);
        EXPECT_TRUE(prompter->answers.empty());
        QStringList after;
        for (int i : w->Data.indices()) after << w->Data(i)->text();
        EXPECT_EQ(after, shown);
        EXPECT_EQ(w->Case.samples, samples);
        EXPECT_TRUE(w->Command(frmRMC::GraphicsFullButton)->isEnabled());
        EXPECT_TRUE(w->Picture1[frmRMC::BesidePicture]->isVisibleTo(w.get()));
        w->close();
        const QByteArray last = readFile(QStringLiteral("LastFile.rmc"));
        EXPECT_EQ(last.count("\r\n"), 10005);
        EXPECT_EQ(QString::fromUtf8(last).split(QStringLiteral("\r\n")).value(4).mid(15 * 14), " 10000 ");
    }
}

// The description takes words as they are typed, key by key, and keeps them through
// Save and a fresh window.
TEST_F(RangeWindowTest, TheDescriptionTakesWordsAndKeepsThem) {
    for (const char* words : {"car.crs", "A B"}) {
        SCOPED_TRACE(words);
        auto w = open();
        typeTenTwentyThirty(*w);
        QTest::mouseClick(w->Combo1->lineEdit(), Qt::LeftButton);
        test::TypeKeys(w->Combo1->lineEdit(), QString::fromLatin1(words));
        EXPECT_EQ(w->Combo1->currentText(), words);
        chooser->answers.push_back(path(QStringLiteral("words.rmc")));
        w->Command_Click(frmRMC::SaveButton);
        auto back = open();
        chooser->answers.push_back(path(QStringLiteral("words.rmc")));
        back->Command_Click(frmRMC::OpenButton);
        EXPECT_EQ(back->Combo1->currentText(), words);
        EXPECT_EQ(back->Data(1)->text(), " 3");
    }
}

TEST_F(RangeWindowTest, LastCaseWithSamplesComesBackOnTheNextWindow) {
    handoverFlags().AutoLoadOn = handoverFlags().AutoSaveOn = true;
    std::vector<double> samples;
    {
        auto w = open();
        typeTenTwentyThirty(*w);
        type(*w, 0, QStringLiteral(".1"));
        w->Command_Click(2);
        w->waitForMonteCarlo();
        samples = w->Case.samples;
        w->close();
    }
    ASSERT_GT(QFileInfo(path(QStringLiteral("LastFile.rmc"))).size(), 0);
    auto back = open();
    EXPECT_EQ(back->Label(0)->caption(), "0.1");
    EXPECT_EQ(back->Data(1)->text(), " 3");
    EXPECT_EQ(back->Case.samples.size(), samples.size());
    EXPECT_TRUE(back->Command(5)->isEnabled());
    EXPECT_EQ(back->Result.boot.upperPosition, 500);
    EXPECT_FALSE(back->Data(15)->text().isEmpty());
}

TEST_F(RangeWindowTest, PagingAndClearing) {
    auto w = open();
    type(*w, 1, QStringLiteral("5"));
    w->Command1_Click(1);  // page not full: stays
    EXPECT_EQ(w->Label1(10)->text(), "1 - 15");
    for (int i = 1; i <= 15; ++i) type(*w, i, QString::number(i));
    w->Command1_Click(1);
    EXPECT_EQ(w->Label1(10)->text(), "16 - 30");
    EXPECT_EQ(w->valueCapacity(), 30);
    EXPECT_TRUE(w->Label(1)->caption().isEmpty());
    type(*w, 1, QStringLiteral("16"));
    EXPECT_EQ(w->Data(1)->text(), " 16");
    w->Command1_Click(0);
    EXPECT_EQ(w->Label(15)->caption(), "15");
    w->Command_Click(1);
    EXPECT_EQ(w->Label1(10)->text(), "1 - 15");
    EXPECT_EQ(w->valueCapacity(), 15);
    // Down from the last value goes to the significance; Up from there back.
    w->Label_Click(15);
    w->Form_KeyDown(40, 0);
    EXPECT_EQ(w->editLabelIndex(), 0);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), 15);
}

TEST_F(RangeWindowTest, ViewArrayAndGraphicsPages) {
    auto w = open();
    typeTenTwentyThirty(*w);
    w->Command_Click(2);
    w->waitForMonteCarlo();
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/writer");
    w->Command_Click(6);
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, "/usr/bin/writer");
    ASSERT_EQ(launcher->started[0].arguments.size(), 1);
    const QStringList lines =
        QString::fromUtf8(readFile(QStringLiteral("MonteCarlo.doc"))).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), 10001);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" 1            ")));

    // Graphics (DS): page 1 beside the data; the middle button walks to page 7, then off.
    w->Command_Click(7);
    EXPECT_TRUE(w->Picture1[0]->isVisible());
    EXPECT_EQ(w->GraphPage, 1);
    EXPECT_TRUE(w->Label2(0)->text().startsWith(QStringLiteral("10000 samples / ")));
    for (int page = 2; page <= 7; ++page) {
        w->Picture1_MouseDown(0, 4, 0, 0, 0);
        EXPECT_EQ(w->GraphPage, page);
        if (page == 6) {
            EXPECT_EQ(w->Label2(8)->text(), "Normal PDF Curve");
        }
    }
    w->Picture1_MouseDown(0, 4, 0, 0, 0);
    EXPECT_EQ(w->GraphOn, 0);
    EXPECT_FALSE(w->Picture1[0]->isVisible());
    // Graphics (FS) covers the window; Esc steps on.
    w->Command_Click(5);
    EXPECT_TRUE(w->Picture1[1]->isVisible());
    EXPECT_FALSE(w->Frame(1)->isVisible());
    w->Form_KeyPress(27);
    EXPECT_EQ(w->GraphPage, 2);
    EXPECT_EQ(w->Label2(9)->text(), "Monte Carlo CDF Curve");
    // An input change discards the samples and the file listing.
    w->Command_Click(7);
    w->Command_Click(7);
    type(*w, 1, QStringLiteral("11"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("MonteCarlo.doc"))));
}

}  // namespace
}  // namespace molvane::rmc
