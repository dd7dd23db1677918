#include "platform/report_forms.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "support/molvane_test.h"

namespace molvane::test {
namespace {

using ReportFormsTest = MolvaneTest;

TEST_F(ReportFormsTest, DocumentOptionsCaptionsAndClickResult) {
    frmDocument form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Report Options"));
    EXPECT_EQ(form.Label1_0->text(), QStringLiteral("No Open Document Link exists"));
    const QString captions[5] = {
        QStringLiteral("No Open Document Link exists"), QStringLiteral("Initiate Document link with Word"),
        QStringLiteral("Initiate Document link with WordPad"), QStringLiteral("Activate PDF Document Spooler"),
        QStringLiteral("Cancel this operation")};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form.Option1[i]->text(), captions[i]);
    EXPECT_TRUE(form.Option1[0]->toolTip().isEmpty());
    EXPECT_EQ(form.Option1[3]->toolTip(),
              QStringLiteral("Data Sent to Print Spooler - Close Molvane or Select Close (PDF) Document under Report "
                             "Form (Dropdown) to Transfer"));
    EXPECT_EQ(form.Option1[4]->toolTip(), QStringLiteral("Cancels the Linking Operation"));

    form.show();
    form.Option1[3]->click();
    EXPECT_EQ(context().ResultValue, 3);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ReportFormsTest, ReportInstructionsTextsFramesAndExit) {
    context().ProgramTitle = QStringLiteral("Molvane 7");
    frmReports form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Printing Reports & Graphics"));
    EXPECT_EQ(form.Label1[0]->text(), QStringLiteral("Printing Reports (Text & Graphics) using Molvane 7"));
    EXPECT_EQ(form.Label1[4]->text(),
              QStringLiteral("Use the Print Icon to print the \"Captured\" Image or the active Molvane form."));
    EXPECT_EQ(form.Label1[7]->text(),
              QStringLiteral("Use the arrow next to the Report Form Icon and Click on \"Initiate/Activate the Document "
                             "Link or PDF Print Spooler\""));
    EXPECT_EQ(form.Label1[11]->text(),
              QStringLiteral(" Assemble a document in a word processor or text editor - (Manual Process)"));
    EXPECT_EQ(form.Label1[12]->text(),
              QStringLiteral("1.  Select the word processor (configured using the Molvane Setup form) by clicking on "
                             "Tools on the Main Menu Bar.    "));
    EXPECT_EQ(form.Label1[17]->text(),
              QStringLiteral("6.  Select \"Edit\" and then \"Paste\" on the word processor Main Menu Bar."));
    EXPECT_EQ(form.Frame1[0]->title(), QStringLiteral("Quick and Easy"));
    EXPECT_EQ(form.Frame1[1]->title(), QStringLiteral("Other Text Editors and Word Processors"));
    for (int i = 2; i <= 20; ++i) EXPECT_EQ(form.Label1[i]->parentWidget(), form.Frame1[i <= 10 ? 0 : 1]) << i;
    EXPECT_EQ(form.Command1->text(), QStringLiteral("Exit"));
    form.show();
    form.Command1->click();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace molvane::test
