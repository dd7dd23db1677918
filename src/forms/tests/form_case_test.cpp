// The case-file skeleton every module window shares (last case reloaded and saved,
// Open and Save through the shared window, hand-over reads) and the drag-factor
// pick-up that enters a handed-back factor into the asking window only.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <memory>
#include <optional>
#include <vector>

#include "core/adf_request.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/input_unit.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "core/save_result.h"
#include "core/typed_number.h"
#include "forms/bindings.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/open_save_dialog.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// A module with two inputs stored as numbers, blank ones as the blank marker.
class CaseWindow : public Form {
public:
    std::optional<double> speed, factor;
    int resets = 0, doneIndex = -1;

    CaseWindow() {
        GridBuilder top(this);
        top.input(Label, 1, QStringLiteral("Speed"), QStringLiteral("f/s"));
        top.input(Label, 2, QStringLiteral("Drag factor"), QString());
        CaseExt = QStringLiteral("tst");
        CaseDialogTitle = QStringLiteral("Test File");
        CaseDialogFilter = QStringLiteral("Test (*.tst) files|*.tst");
    }

protected:
    void inputChanged(int index, const QString& text) override {
        std::optional<double> v;
        if (!text.isEmpty()) v = readInput(index).value;
        (index == 1 ? speed : factor) = v;
    }
    void resetCase() override {
        ++resets;
        speed.reset();
        factor.reset();
    }
    void writeCase(CaseWriter& w) override { w.number(2000).endLine().number(speed).zone().number(factor).endLine(); }
    void readCase(CaseReader& r) override {
        double marker = 0;
        r.read(marker);
        r.readBlankable(speed);
        r.readBlankable(factor);
        Label(1)->setCaption(speed ? NumberText(*speed).trimmed() : QString());
        Label(2)->setCaption(factor ? NumberText(*factor).trimmed() : QString());
    }
    void dragFactorDone(int index) override { doneIndex = index; }
};

class FormCaseTest : public test::MolvaneTest {};

TEST_F(FormCaseTest, LastCaseIsSavedOnCloseAndReloadedOnOpen) {
    {
        CaseWindow w;
        w.load();
        w.Label_Click(1);
        w.enterInput(w.editLabelIndex(), QStringLiteral("44"));
        w.close();
    }
    EXPECT_EQ(readFile("LastFile.tst"), QByteArray(" 2000 \r\n 44           -99.9999 \r\n"));

    CaseWindow again;
    again.setCaption(QStringLiteral("TST (2) - Test"));
    again.load();
    EXPECT_EQ(again.speed, std::optional<double>(44));
    EXPECT_FALSE(again.factor.has_value());
    EXPECT_EQ(again.Label(1)->caption(), QStringLiteral("44"));
    EXPECT_TRUE(again.caption().endsWith(QStringLiteral("   LastFile.tst")));
    EXPECT_TRUE(again.openingCase().isEmpty()) << "the last case is read once";
}

// Each window reads the case its own opening hands it, in place of its last case, and
// nothing of it reaches a window opened later.
TEST_F(FormCaseTest, EachWindowReadsOnlyTheCaseHandedToIt) {
    writeFile("LastFile.tst", " 2000 \r\n 1 \r\n");
    writeFile("a.tst", " 2000 \r\n 10 \r\n");
    writeFile("b.tst", " 2000 \r\n 20 \r\n");
    const struct {
        const char* handed;  // empty: nothing handed
        double speed;
        const char* captionEnd;
    } openings[] = {{"a.tst", 10, "a.tst"}, {"b.tst", 20, "b.tst"}, {"", 1, "LastFile.tst"}};
    std::vector<std::unique_ptr<CaseWindow>> windows;
    for (const auto& o : openings) {
        auto w = std::make_unique<CaseWindow>();
        w->setCaption(QStringLiteral("TST"));
        if (*o.handed) w->setOpening(OpeningWith(path(QString::fromLatin1(o.handed))));
        w->load();
        EXPECT_EQ(w->speed, std::optional<double>(o.speed)) << o.handed;
        EXPECT_TRUE(w->caption().endsWith(QString::fromLatin1(o.captionEnd))) << w->caption().toStdString();
        EXPECT_TRUE(w->caseFileName().endsWith(QString::fromLatin1(o.captionEnd)));
        windows.push_back(std::move(w));
    }
    // The first window still shows its own case after the others opened.
    EXPECT_EQ(windows[0]->speed, std::optional<double>(10));

    // A handed file that is not there leaves the new window empty: its last case does
    // not stand in for it.
    CaseWindow missing;
    missing.setOpening(OpeningWith(path(QStringLiteral("gone.tst"))));
    missing.load();
    EXPECT_FALSE(missing.speed.has_value());
}

// A last case that reads as nothing (empty, no case, a folder) says so as the window
// opens, and the window opens blank; with AutoLoad off the last case is not read.
TEST_F(FormCaseTest, LastFileThatReadsAsNothingIsToldAndLoadsNothing) {
    const struct {
        const char* what;
        QByteArray bytes;  // null: a folder takes the last case's name
        const char* told;
    } cases[] = {
        {"empty", QByteArray(""), "\"LastFile.tst\" is empty and was not opened."},
        {"no case", QByteArray("GIF89a"), "\"LastFile.tst\" is no case of the Test window and was not opened."},
        {"a folder", QByteArray(), "LastFile.tst"},
    };
    for (const auto& c : cases) {
        QFile::remove(path(QStringLiteral("LastFile.tst")));
        if (c.bytes.isNull())
            QDir(folder()).mkdir(QStringLiteral("LastFile.tst"));
        else
            writeFile("LastFile.tst", c.bytes);
        prompter->shown.clear();
        prompter->answers = {answer::Ok};
        CaseWindow w;
        w.load();
        EXPECT_EQ(w.resets, 0) << c.what;
        EXPECT_FALSE(w.speed.has_value()) << c.what;
        ASSERT_EQ(prompter->shown.size(), 1u) << c.what;
        EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Error) << c.what;
        EXPECT_TRUE(prompter->shown[0].text.contains(QString::fromLatin1(c.told)))
            << c.what << ": " << prompter->shown[0].text.toStdString();
        QDir(path(QStringLiteral("LastFile.tst"))).removeRecursively();
    }

    writeFile("LastFile.tst", " 2000 \r\n 5 \r\n");
    handoverFlags().AutoLoadOn = false;
    prompter->shown.clear();
    CaseWindow off;
    off.load();
    EXPECT_EQ(off.resets, 0);
    EXPECT_FALSE(off.speed.has_value());
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(FormCaseTest, OpenAndSaveGoThroughTheSharedWindow) {
    CaseWindow w;
    w.load();
    w.Label_Click(1);
    w.enterInput(w.editLabelIndex(), QStringLiteral("12.5"));
    chooser->answers = {path(QStringLiteral("case1.tst"))};
    w.saveCaseCommand();
    ASSERT_EQ(chooser->requests.size(), 1u);
    EXPECT_FALSE(chooser->requests[0].open);
    EXPECT_EQ(chooser->requests[0].title, QStringLiteral("Save Test File"));
    EXPECT_EQ(readFile("case1.tst"), QByteArray(" 2000 \r\n 12.5         -99.9999 \r\n"));
    EXPECT_TRUE(w.caption().endsWith(QStringLiteral("   ") + path(QStringLiteral("case1.tst"))));

    CaseWindow other;
    other.load();
    chooser->answers = {QString()};  // Cancel: nothing read
    other.openCaseCommand();
    EXPECT_FALSE(other.speed.has_value());
    chooser->answers = {path(QStringLiteral("case1.tst"))};
    other.openCaseCommand();
    EXPECT_EQ(other.speed, std::optional<double>(12.5));
}

// A name typed without an extension is saved as the window's kind of file, which the
// Open window then lists; a name that has an extension keeps it.
TEST_F(FormCaseTest, SaveAddsTheFiltersExtensionWhenTheNameHasNone) {
    CaseWindow w;
    w.load();
    w.Label_Click(1);
    w.TextS->setText(QStringLiteral("7"));
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"crash", "crash.tst"}, {"crash.", "crash.tst"}, {"crash.v2", "crash.v2"}, {"old.TST", "old.TST"}};
    for (const auto& k : cases) {
        chooser->answers = {path(QString::fromLatin1(k.typed))};
        w.saveCaseCommand();
        EXPECT_EQ(readFile(QString::fromLatin1(k.saved)), QByteArray(" 2000 \r\n 7            -99.9999 \r\n"))
            << k.typed;
        EXPECT_EQ(w.caseFileName(), path(QString::fromLatin1(k.saved))) << k.typed;
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("crash"))));
    // Open takes the name as chosen; a filter of every file adds nothing.
    EXPECT_EQ(WithFilterExtension(QStringLiteral("/a/b"), QStringLiteral("All files|*.*")), QStringLiteral("/a/b"));
    EXPECT_EQ(FilterExtension(QStringLiteral("Crush (*.crs;*.csh) files|*.crs;*.csh")), QStringLiteral("crs"));
}

// A Save that can write nothing says why at once: no name is asked, no file written.
// The file has a blank, but for an input left empty: a text that holds no number,
// complete or with its exponent still to be typed, written as the blank would reopen
// empty, the value shown before it lost.
TEST_F(FormCaseTest, SaveThatCanWriteNothingSaysWhyBeforeAskingAName) {
    for (const char* typed : {"abc", "12e"}) {
        prompter->shown.clear();
        chooser->requests.clear();
        CaseWindow w;
        w.load();
        w.Label_Click(1);
        w.enterInput(w.editLabelIndex(), QStringLiteral("40"));
        w.enterInput(w.editLabelIndex(), QString::fromLatin1(typed));
        prompter->answers = {answer::Ok};
        chooser->answers = {path(QStringLiteral("case.tst"))};
        EXPECT_TRUE(w.saveCaseCommand().isEmpty()) << typed;
        EXPECT_TRUE(chooser->requests.empty()) << typed;
        ASSERT_EQ(prompter->shown.size(), 1u) << typed;
        EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("Nothing was saved: \"Speed\" holds no number")))
            << prompter->shown[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("case.tst")))) << typed;
    }
    // An input left empty is saved as not given.
    CaseWindow w;
    w.load();
    w.Label_Click(1);
    w.enterInput(w.editLabelIndex(), QString());
    chooser->answers = {path(QStringLiteral("case.tst"))};
    EXPECT_FALSE(w.saveCaseCommand().isEmpty());
    EXPECT_EQ(readFile("case.tst"), QByteArray(" 2000 \r\n-99.9999      -99.9999 \r\n"));
}

// The same with its speed bound to a row that takes nothing below 0.
class RowWindow final : public CaseWindow {
public:
    Quantity speedKept;
    RowWindow() {
        InputField row(1, InputUnit::None, &speedKept);
        row.limits.lowestTyped = 0;
        bindings().addInputFields({row});
    }
};

// Save's message says what stands in the input: a text that holds no number, or a
// number with the row's own reason for not taking it.
TEST_F(FormCaseTest, SaveNamesWhatStandsInTheInput) {
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {"abc", "Nothing was saved: \"Speed\" holds no number, and"},
        {"-5", "Nothing was saved: \"Speed\" holds -5, a number it does not take ("},
    };
    for (const auto& c : cases) {
        RowWindow w;
        w.load();
        w.Label_Click(1);
        w.enterInput(w.editLabelIndex(), QString::fromLatin1(c.typed));
        prompter->shown.clear();
        prompter->answers = {answer::Ok};
        w.saveCaseCommand();
        ASSERT_EQ(prompter->shown.size(), 1u) << c.typed;
        const QString text = prompter->shown[0].text;
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.said))) << text.toStdString();
        if (QLatin1String(c.typed) == QLatin1String("-5")) {
            EXPECT_TRUE(text.contains(w.bindings().inputNote(1) + QLatin1Char(')'))) << text.toStdString();
        }
    }
}

// The close's question says what No does: the case last saved where there is one, and
// where there is none, that nothing of this case is kept. No then leaves the last case
// as it stood.
TEST_F(FormCaseTest, CloseQuestionSaysWhatNoKeeps) {
    handoverFlags().AutoSaveOn = true;
    const struct {
        const char* what;
        QByteArray last;  // null: no last case
        const char* said;
    } cases[] = {
        {"a last case", QByteArray(" 2000 \r\n 3 \r\n"),
         "No closes the window and keeps the case last saved (\"LastFile.tst\"), not this one."},
        {"none", QByteArray(),
         "No closes the window and keeps nothing of this case: no case was saved before (\"LastFile.tst\" is not "
         "there)."},
    };
    for (const auto& c : cases) {
        QFile::remove(path(QStringLiteral("LastFile.tst")));
        if (!c.last.isNull()) writeFile("LastFile.tst", c.last);
        handoverFlags().AutoLoadOn = false;
        prompter->shown.clear();
        CaseWindow w;
        w.load();
        w.Label_Click(1);
        w.enterInput(w.editLabelIndex(), QStringLiteral("12e"));
        prompter->answers = {answer::No};
        EXPECT_TRUE(w.close()) << c.what;
        ASSERT_EQ(prompter->shown.size(), 1u) << c.what;
        const QString text = prompter->shown[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("\"Speed\" holds no number"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.said))) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("Go back to the input?")));
        EXPECT_EQ(QFileInfo::exists(path(QStringLiteral("LastFile.tst"))), !c.last.isNull()) << c.what;
        if (!c.last.isNull()) {
            EXPECT_EQ(readFile("LastFile.tst"), c.last) << c.what;
        }
    }
}

// A window asked before a close of many (the program's quit): Yes keeps it at the
// input and asks for nothing to close; No is the answer its close then takes without
// asking again, and a close that did not come asks afresh.
TEST_F(FormCaseTest, QuestionAskedBeforeAQuitStandsForItsClose) {
    handoverFlags().AutoSaveOn = true;
    CaseWindow w;
    w.load();
    w.Label_Click(1);
    w.enterInput(w.editLabelIndex(), QStringLiteral("abc"));
    w.Label_Click(2);
    prompter->answers = {answer::Yes};
    EXPECT_FALSE(w.readyToClose());
    EXPECT_EQ(w.editLabelIndex(), 1);
    EXPECT_FALSE(w.isUnloaded());

    prompter->answers = {answer::No};
    EXPECT_TRUE(w.readyToClose());
    w.closeNoLongerAsked();
    prompter->answers = {answer::No};
    EXPECT_TRUE(w.readyToClose());
    const std::size_t asked = prompter->shown.size();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(prompter->shown.size(), asked);  // the answer given stands
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("LastFile.tst"))));
}

// Two windows of one module closing together (a quit, Close All), each asked first: No
// at the one whose input holds no number keeps the last case as its question says,
// whichever window closes first: the other window writes nothing over it, and where
// there was none, none appears. Withdrawn, the close keeps nothing from it.
TEST_F(FormCaseTest, WindowsClosingTogetherKeepWhatNoKept) {
    handoverFlags().AutoSaveOn = true;
    handoverFlags().AutoLoadOn = false;
    // `other` holds 44 and `typed` "abc", both asked as a quit asks, No answered.
    const auto askedTogether = [&](CaseWindow& typed, CaseWindow& other) {
        for (CaseWindow* w : {&other, &typed}) {
            w->load();
            w->Label_Click(1);
        }
        other.enterInput(1, QStringLiteral("44"));
        typed.enterInput(1, QStringLiteral("abc"));
        prompter->answers = {answer::No};
        const std::vector<QPointer<Form>> closing = {&other, &typed};
        for (const QPointer<Form>& w : closing) EXPECT_TRUE(w->readyToClose());
        Form::keepLastCasesTogether(closing);
        return closing;
    };
    for (const QByteArray& last : {QByteArray(" 2000 \r\n 3 \r\n"), QByteArray()}) {
        QFile::remove(path(QStringLiteral("LastFile.tst")));
        if (!last.isNull()) writeFile("LastFile.tst", last);
        CaseWindow typed, other;
        askedTogether(typed, other);
        EXPECT_TRUE(other.close());
        EXPECT_TRUE(typed.close());
        EXPECT_EQ(QFileInfo::exists(path(QStringLiteral("LastFile.tst"))), !last.isNull());
        if (!last.isNull()) {
            EXPECT_EQ(readFile("LastFile.tst"), last);
        }
    }

    // A close of many that did not come keeps nothing for the next one.
    QFile::remove(path(QStringLiteral("LastFile.tst")));
    CaseWindow typed, other;
    for (const QPointer<Form>& w : askedTogether(typed, other)) w->closeNoLongerAsked();
    EXPECT_TRUE(other.close());
    EXPECT_EQ(readFile("LastFile.tst"), QByteArray(" 2000 \r\n 44           -99.9999 \r\n"));
}

// A file whose first value is another window's marker, and none this window writes, is
// that window's case: the Open and the AutoLoad refuse it by name, nothing on show
// changes and the file stays as it is. Where nothing tells (the marker most windows
// write, one no window declares), the file is read as before.
TEST_F(FormCaseTest, CaseOfAnotherWindowByItsMarkerIsNotRead) {
    DeclareCaseMarkers(QStringLiteral("tsz"), {{2015, 2015}});
    const QByteArray other(" 2015 \r\n 44 \r\n 7 \r\n");
    writeFile("other.tst", other);
    writeFile("plain", " 2000 \r\n 12 \r\n");
    writeFile("undeclared.tst", " 1999 \r\n 13 \r\n");
    CaseWindow w;
    w.load();
    w.Label_Click(1);
    w.enterInput(w.editLabelIndex(), QStringLiteral("9"));
    const QString caption = w.caption();
    prompter->answers = {answer::Ok};
    chooser->answers = {path(QStringLiteral("other.tst"))};
    w.openCaseCommand();
    EXPECT_EQ(w.speed, std::optional<double>(9));
    EXPECT_EQ(w.Label(1)->caption(), QStringLiteral("9"));
    EXPECT_EQ(w.caption(), caption);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith(
        QStringLiteral("\"other.tst\" begins with the marker of a case of a \".tsz\" file, not of the Test window")))
        << prompter->shown[0].text.toStdString();
    EXPECT_EQ(readFile("other.tst"), other);

    for (const char* read : {"plain", "undeclared.tst"}) {
        chooser->answers = {path(QString::fromLatin1(read))};
        w.openCaseCommand();
        EXPECT_TRUE(w.speed.has_value() && *w.speed > 10) << read;
    }

    // As the last case: refused at the opening, kept as it is, and no close saves over it.
    writeFile("LastFile.tst", other);
    handoverFlags().AutoLoadOn = true;
    handoverFlags().AutoSaveOn = true;
    prompter->shown.clear();
    prompter->answers = {answer::Ok};
    {
        CaseWindow last;
        last.load();
        EXPECT_FALSE(last.speed.has_value());
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("Closing this window leaves it as it is.")));
        last.Label_Click(1);
        last.enterInput(last.editLabelIndex(), QStringLiteral("5"));
        last.close();
    }
    EXPECT_EQ(readFile("LastFile.tst"), other);
}

TEST_F(FormCaseTest, AFileOfItsFormatNumberAloneChangesNothingOnShow) {
    // The number alone holds no case: it is refused before the case is reset, so the
    // value typed stays and the file stays as it was.
    const QByteArray marker(" 2000 \r\n");
    writeFile("marker.tst", marker);
    CaseWindow w;
    w.load();
    w.Label_Click(1);
    w.enterInput(w.editLabelIndex(), QStringLiteral("9"));
    const QString caption = w.caption();
    prompter->answers = {answer::Ok};
    chooser->answers = {path(QStringLiteral("marker.tst"))};
    w.openCaseCommand();
    EXPECT_EQ(w.speed, std::optional<double>(9));
    EXPECT_EQ(w.Label(1)->caption(), QStringLiteral("9"));
    EXPECT_EQ(w.caption(), caption);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text,
              QStringLiteral("Nothing but its format number could be read from \"marker.tst\"."));
    EXPECT_EQ(readFile("marker.tst"), marker);
}

// Keeping the old file is the core save's business (tested there); the window must
// say that the save failed instead of carrying on as if it had worked.
TEST_F(FormCaseTest, FailedSaveTellsTheUser) {
    CaseWindow w;
    w.load();
    const QString blocked = path(QStringLiteral("nofolder/inner.tst"));
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(w.saveCase(blocked));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Error);
    EXPECT_FALSE(prompter->shown[0].text.isEmpty());
}

// The factor window stand-in: a plain object the registry makes as the default
// "ADF" window; the test plays its "Transfer Factor and Exit".
TEST_F(FormCaseTest, HandedBackFactorReachesTheAskingWindowOnly) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());

    CaseWindow asking, bystander;
    asking.load();
    bystander.load();
    asking.requestDragFactor(2);
    EXPECT_EQ(*factorWindows, 1);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 2);

    ASSERT_TRUE(TransferAdf(0.72).ok);
    AdfFormClosed();
    bystander.refresh();
    EXPECT_FALSE(bystander.factor.has_value());
    asking.refresh();
    EXPECT_EQ(asking.factor, std::optional<double>(0.72));
    EXPECT_EQ(asking.Label(2)->caption(), QStringLiteral(".72"));
    EXPECT_EQ(asking.doneIndex, 2);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    EXPECT_FALSE(adfRequest().AdfReady);
    // Entered exactly once: a later refresh changes nothing.
    asking.Label(2)->setCaption(QStringLiteral(".5"));
    asking.refresh();
    EXPECT_EQ(asking.Label(2)->caption(), QStringLiteral(".5"));
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

TEST_F(FormCaseTest, ExitWithoutTransferLeavesTheInputAsItWas) {
    test::RegisterFactorWindowStandIn(programServices());
    CaseWindow asking;
    asking.load();
    asking.Label_Click(2);
    asking.enterInput(asking.editLabelIndex(), QStringLiteral(".6"));
    asking.requestDragFactor(2);
    ExitAdfWithoutTransfer();
    AdfFormClosed();
    asking.refresh();
    EXPECT_EQ(asking.factor, std::optional<double>(0.6));
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

// A window with a pick-up option beside each of several factor inputs: the option the
// user chose asks for its own input, and every option is cleared once the factor is in.
class TwoFactorWindow : public Form {
public:
    QRadioButton first, second;
    TwoFactorWindow() {
        GridBuilder top(this);
        top.input(Label, 1, QStringLiteral("Drag factor (front)"), QString());
        top.input(Label, 2, QStringLiteral("Drag factor (rear)"), QString());
        for (QRadioButton* o : {&first, &second}) o->setAutoExclusive(false);
        setDragFactorOption(&first, 1);
        setDragFactorOption(&second, 2);
    }
};

TEST_F(FormCaseTest, EachPickUpOptionAsksForItsOwnInputAndIsClearedAfter) {
    test::RegisterFactorWindowStandIn(programServices());
    TwoFactorWindow w;
    w.load();
    w.second.setChecked(true);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 2);
    ASSERT_TRUE(TransferAdf(0.4).ok);
    AdfFormClosed();
    w.refresh();
    EXPECT_EQ(w.Label(2)->caption(), QStringLiteral(".4"));
    EXPECT_EQ(w.Label(1)->caption(), QString());
    EXPECT_FALSE(w.second.isChecked());
    EXPECT_FALSE(w.first.isChecked());
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

}  // namespace
}  // namespace molvane
