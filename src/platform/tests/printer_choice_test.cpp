/*
 * Tests the window that picks the session's printer, the parser behind its copies field and the
 * object that changes the session printer. The window tests share a fixture whose window gets the
 * installed printers and the default name from two callables, so a test can take a printer away at
 * will. A choice goes in through the list, the text field and the orientation buttons. It comes
 * out as copies() on the window and as the printer and orientation in reportChoices(). Messages go
 * to a scripted prompter, whose answers are queued before the step that makes the window speak.
 */
#include "platform/printer_choice.h"

#include <QtCore/QDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/prompter.h"
#include "core/report_choices.h"
#include "support/molvane_test.h"

namespace molvane::test {
namespace {

// Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. 32767.5 is refused because its
// even neighbour, 32768, no longer fits. An empty text counts as 0 and is not a refusal.
TEST(CopiesFromText, TheWholeNumberRoundedHalfToEvenWithinSixteenBits) {
    struct Case {
        const char* text;
        std::optional<std::int16_t> copies;
    };
    const Case cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"abc", std::nullopt},
        {"", 0},
        {"-1", -1},
        {" 3 ", 3},
        {" 3 copies", std::nullopt},  // not 3
        {"1,000", std::nullopt},      // not 1
        {"32767", 32767},
        {"-32768", -32768},
        {"99999", std::nullopt},
        {"32767.5", std::nullopt},
        {"-32769", std::nullopt},
        {"1E9", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CopiesFromText(QString::fromLatin1(c.text)), c.copies) << c.text;
}

class PrinterChoiceTest : public MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        // The list callable reads the member at the time of the call, so a test can uninstall a
        // printer after the window has filled its list.
        form = std::make_unique<frmPrinter>(
            nullptr, [this] { return installed; }, [] { return QStringLiteral("Office"); });
        form->ensureLoaded();
    }
    // Selects an entry and presses "Session Default Printer".
    void choose(int row, const QString& copies, bool landscape = false) {
        // The old selection goes first, so that the asked row is the one selected entry whatever
        // the list's selection mode.
        form->List1->clearSelection();
        form->List1->item(row)->setSelected(true);
        form->Text1->setText(copies);
        // Once accepted, index 0 is stored as PrintOrientation 1 and index 1 as 2.
        form->Option1[landscape ? 1 : 0]->setChecked(true);
        form->Command1_Click(1);
    }

    // Rows in the window's list follow this order, and the row numbers passed to choose() depend
    // on it.
    QStringList installed{QStringLiteral("Office"), QStringLiteral("Lab"), QStringLiteral("Plotter")};
    std::unique_ptr<frmPrinter> form;
};

TEST_F(PrinterChoiceTest, LoadsCaptionsTipsAndThePrinterList) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Select Molvane Session Default Printer"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Office  (Pre-Session Default)"));
    ASSERT_EQ(form->List1->count(), 3);
    EXPECT_EQ(form->List1->item(2)->text(), QStringLiteral("Plotter"));
    // The default printer starts selected, so the accept button has an entry to work on before the
    // user clicks one.
    ASSERT_EQ(form->List1->selectedItems().size(), 1);
    EXPECT_EQ(form->List1->selectedItems()[0]->text(), QStringLiteral("Office"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Number of Copies:"));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Text1->toolTip(), QStringLiteral("Number of Copies to Print - Zero (0) will Cancel printing"));
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_EQ(form->Option1[1]->toolTip(),
              QStringLiteral("Documents are printed with the top at the wide side of the paper"));
    EXPECT_EQ(form->Command1[0]->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form->Command1[0]->toolTip(), QStringLiteral("Cancel without Printing"));
    EXPECT_EQ(form->Command1[1]->text(), QStringLiteral("Session Default Printer"));
    EXPECT_EQ(form->Command1[1]->toolTip(), QStringLiteral("Exiting program resets to Pre-Session Printer"));
}

TEST_F(PrinterChoiceTest, AcceptedChoiceSetsSessionPrinterCopiesAndOrientation) {
    choose(1, QStringLiteral("2.5"), true);
    EXPECT_EQ(reportChoices().SessionPrinter, QStringLiteral("Lab"));
    EXPECT_EQ(form->copies(), 2);
    EXPECT_EQ(reportChoices().PrintOrientation, 2);
    EXPECT_FALSE(form->isVisible());

    // A click on an entry accepts at once; the window keeps what the user left.
    form->Text1->setText(QStringLiteral("3.5"));
    form->Option1[0]->setChecked(true);
    // The handler takes the copies and orientation standing in the window at this moment: 3.5
    // gives 4 copies, and the first option gives orientation 1.
    form->List1_Click(form->List1->item(2));
    EXPECT_EQ(reportChoices().SessionPrinter, QStringLiteral("Plotter"));
    EXPECT_EQ(form->copies(), 4);
    EXPECT_EQ(reportChoices().PrintOrientation, 1);
    // Accepting has hidden the window but not unloaded it, so the typed text survives this call
    // while copies() goes back to 0.
    form->ensureLoaded();
    EXPECT_EQ(form->Text1->text(), QStringLiteral("3.5"));
    EXPECT_EQ(form->copies(), 0);  // a new showing starts without an answer
}

TEST_F(PrinterChoiceTest, CountOutsideSixteenBitsIsRefusedAndNothingChanges) {
    // An accepted choice comes first to give known values, 3 copies on Lab, that the two refusals
    // below must leave standing.
    choose(1, QStringLiteral("3"));
    prompter->answers = {answer::Ok};
    choose(2, QStringLiteral("99999"));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].title, programTitle());
    EXPECT_EQ(prompter->shown[0].text,
              QStringLiteral("The Number of Copies is out of range. Enter a number from 0 to 32767."));
    EXPECT_EQ(form->copies(), 3);
    EXPECT_EQ(reportChoices().SessionPrinter, QStringLiteral("Lab"));
    // A text that is not wholly a number is said so, not read as the number it begins with.
    prompter->answers = {answer::Ok};
    choose(2, QStringLiteral("1,000"));
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(prompter->shown[1].text,
              QStringLiteral("The Number of Copies is not a number. Enter a number from 0 to 32767."));
    EXPECT_EQ(form->copies(), 3);
    EXPECT_EQ(reportChoices().SessionPrinter, QStringLiteral("Lab"));
}

TEST_F(PrinterChoiceTest, CancelAndCloseBoxBothMeanNoCopies) {
    choose(1, QStringLiteral("3"));
    form->Command1_Click(0);
    EXPECT_EQ(form->copies(), 0);

    // The cancel above already brought copies() to 0, so a fresh accepted choice is needed to show
    // that closing clears it too.
    choose(1, QStringLiteral("3"));
    form->show();
    form->close();  // the close box
    EXPECT_EQ(form->copies(), 0);
    EXPECT_FALSE(form->isLoaded());
    // Closing unloads the window, unlike hiding it, so the next load puts the default 1 over this
    // 7.
    form->Text1->setText(QStringLiteral("7"));
    form->ensureLoaded();  // the next showing starts afresh
    EXPECT_EQ(form->Text1->text(), QStringLiteral("1"));
}

TEST_F(PrinterChoiceTest, FailedChoiceAndMissingSelectionTellAndLeaveNoCopies) {
    choose(1, QStringLiteral("3"));
    installed.removeAll(QStringLiteral("Plotter"));  // gone since the list was made
    prompter->answers = {answer::Ok, answer::Ok};
    choose(2, QStringLiteral("2"), true);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, QStringLiteral("Plotter has failed to be set as the default printer."));
    EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Warning);
    // A refused count keeps the earlier answer, but a printer that cannot be set wipes it: the 3
    // copies accepted above are gone.
    EXPECT_EQ(form->copies(), 0);
    // Landscape was asked for together with the missing printer. Orientation and session printer
    // both keep their earlier values, so a failed switch is not half applied.
    EXPECT_EQ(reportChoices().PrintOrientation, 1);
    EXPECT_EQ(reportChoices().SessionPrinter, QStringLiteral("Lab"));

    form->List1->clearSelection();
    form->Command1_Click(1);
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(prompter->shown[1].text, QStringLiteral("No printer selected from list. Re-try and select printer."));
    EXPECT_EQ(prompter->shown[1].icon, MsgIcon::Information);
    EXPECT_EQ(form->copies(), 0);
}

// With no printer installed no choice can succeed: the window says none is installed,
// and "Session Default Printer" says where a PDF of the same picture goes instead of
// asking for a choice that cannot be made.
TEST_F(PrinterChoiceTest, NoPrinterInstalledSaysSoAndWhereAPdfGoes) {
    installed.clear();
    // A new window is built because the fixture's own has already filled its list and label from
    // three printers.
    form = std::make_unique<frmPrinter>(
        nullptr, [this] { return installed; }, [] { return QString(); });
    form->ensureLoaded();
    EXPECT_EQ(form->List1->count(), 0);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("No printer is installed on this system"));
    prompter->answers = {answer::Ok};
    form->Command1_Click(1);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("No printer is installed on this system")));
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("Activate PDF Document Spooler")));
    EXPECT_TRUE(prompter->shown[0].text.contains(QDir::toNativeSeparators(folder())));
    EXPECT_EQ(form->copies(), 0);
}

TEST_F(PrinterChoiceTest, SetPrinterAsDefaultChangesOnlyTheSessionPrinter) {
    // Set before the setter is built, because StartName is expected to hold the session printer of
    // that moment.
    reportChoices().SessionPrinter = QStringLiteral("Office");
    cSetDfltPrinter setter([this] { return installed; });
    EXPECT_EQ(setter.StartName, QStringLiteral("Office"));
    EXPECT_TRUE(setter.SetPrinterAsDefault(QStringLiteral("Lab")));
    EXPECT_EQ(reportChoices().SessionPrinter, QStringLiteral("Lab"));
    EXPECT_EQ(setter.CurrentName, QStringLiteral("Lab"));
    // The printer it last made current: True at once, even once uninstalled.
    installed.clear();
    EXPECT_TRUE(setter.SetPrinterAsDefault(QStringLiteral("Lab")));
    // The list is now empty, so Office fails although it is the StartName; being current is what
    // let Lab through. Neither this failure nor the empty name disturbs the session printer.
    EXPECT_FALSE(setter.SetPrinterAsDefault(QStringLiteral("Office")));
    EXPECT_FALSE(setter.SetPrinterAsDefault(QString()));
    EXPECT_EQ(reportChoices().SessionPrinter, QStringLiteral("Lab"));
}

}  // namespace
}  // namespace molvane::test
