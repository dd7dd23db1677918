/*
 * Tests two small windows: one that picks where report output goes, and one that explains how
 * reports are printed. In the first, a click on an option closes the window and gives that
 * option's index as the result, so the order of the options matters to callers. The second is a
 * page of labels in two frames.
 */
#include "platform/report_forms.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/run_constants.h"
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

    // Shown first, so that the hidden state checked below is the work of the click.
    form.show();
    form.Option1[3]->click();
    EXPECT_EQ(form.result(), 3);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ReportFormsTest, ReportInstructionsTextsFramesAndExit) {
    // Set before the form is built, since the heading is expected to carry this title.
    runConstants().ProgramTitle = QStringLiteral("Molvane 7");
    frmReports form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Printing Reports & Graphics"));
    EXPECT_EQ(form.Label1[0]->text(), QStringLiteral("Printing Reports (Text & Graphics) using Molvane 7"));
    // The page describes MOLVANE's own report (an OpenDocument text or a PDF in the
    // program folder), not another system's word processor and its keys.
    QStringList all;
    // Starts at 1 because label 0 is the heading already checked. The line breaks keep the end of
    // one label and the start of the next from forming a phrase by accident.
    for (int i = 1; i < frmReports::kLabels; ++i) all << form.Label1[i]->text();
    const QString page = all.join(QLatin1Char('\n'));
    for (const char* said :
         {"MolvaneReport.odt", "MolvaneReport.pdf", "Copy Image to Report", "Create Document", "Configuration window"})
        EXPECT_TRUE(page.contains(QLatin1String(said))) << said;
    for (const char* notSaid : {"Microsoft", "[Alt][Tab]", "Spooler", "Windows compatible", "Setup form"})
        EXPECT_FALSE(page.contains(QLatin1String(notSaid))) << notSaid;
    EXPECT_EQ(form.Frame1[0]->title(), QStringLiteral("Quick and Easy"));
    EXPECT_EQ(form.Frame1[1]->title(), QStringLiteral("Other Editors and Word Processors"));
    // Labels 2 to 10 belong in the first frame and 11 to 20 in the second; a label with the wrong
    // parent would appear in the wrong box.
    for (int i = 2; i <= 20; ++i) EXPECT_EQ(form.Label1[i]->parentWidget(), form.Frame1[i <= 10 ? 0 : 1]) << i;
    EXPECT_EQ(form.Command1->text(), QStringLiteral("Exit"));
    form.show();
    form.Command1->click();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace molvane::test
