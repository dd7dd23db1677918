#include "vehicles/lookup/lookup_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>

#include "core/colour.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/program_paths.h"
#include "forms/key_codes.h"
#include "forms/picture_box.h"
#include "support/checkout_paths.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "vehicles/diagram/tests/diagram_pixels.h"
#include "vehicles/exchange/exchange_window.h"
#include "vehicles/lookup/tests/vehicle_fixture.h"
#include "vehicles/register.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane {
namespace {

class LookupWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        // The database as installed beside the program.
        programPaths().InstallFolder = molvane::test::VehicleDataFolder();
    }

    std::unique_ptr<frmDAZ> open(int request) {
        auto w = test::LoadedWindow<frmDAZ>();
        w->takeLookupRequest(request, nullptr);
        return w;
    }

    static void choose(QComboBox* c, const QString& text) {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
    }
    // Make, year and model, each as the user picks it.
    static void pick(frmDAZ& w, const QString& make, const QString& year, const QString& model) {
        choose(w.cmbMake, make);
        w.cmbMake_Click();
        choose(w.cmbYear, year);
        w.cmbYear_Click();
        choose(w.cmbModel, model);
        w.cmbModel_Click();
    }
};

TEST_F(LookupWindowTest, ShippedVehicleGoesToTheCrushModule) {
    auto w = open(daz_request::Crush);
    EXPECT_TRUE(w->CrushAsked);
    ASSERT_GE(w->cmbMake->count(), 2);
    choose(w->cmbMake, "GENERIC CARS");
    w->cmbMake_Click();
    EXPECT_EQ(w->cmbYear->itemText(0), "2020");
    choose(w->cmbYear, "2000");
    w->cmbYear_Click();
    EXPECT_TRUE(w->Option1(1)->isEnabled());
    EXPECT_FALSE(w->Option1(2)->isEnabled());
    choose(w->cmbModel, "Generic Midsize Sedan    4 Door   SEDAN");
    w->cmbModel_Click();
    EXPECT_EQ(w->txtJ1->text(), "59/41");
    EXPECT_EQ(w->txtCw[1]->text(), " 1451.5  kg");
    EXPECT_EQ(w->txtCGl[0]->text(), " 63.53  in");
    EXPECT_TRUE(w->Command(6)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Command(6)->text(), "Return to CRUSH with current data");
    const QString model = QString("Generic Midsize Sedan").leftJustified(40, ' ');
    EXPECT_EQ(readFile("DAZ2Crush.txt"), ("2000 GENERIC CARS " + model +
                                          "\r\n 3200 \r\n 107 \r\n 43 \r\n 81 \r\n 190 \r\n 71 \r\n 61 \r\n 60 \r\n")
                                             .toUtf8());

    // The diagram's display file, from the boxes as shown.
    w->Command2_Click();
    const QStringList lines = QString::fromUtf8(readFile("Vdisplay.si5")).split("\r\n");
    ASSERT_GE(lines.size(), 45);
    EXPECT_EQ(lines[27], "2000  GENERIC CARS  Generic Midsize Sedan    4 Door   SEDAN");
    EXPECT_EQ(lines[33], " 43.46875 ");
    EXPECT_EQ(lines[34], " 81.46875 ");
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(10)->isVisibleTo(w.get()));
    w->Form_KeyPress(27);
    EXPECT_TRUE(w->Frame(10)->isVisibleTo(w.get()));
}

TEST_F(LookupWindowTest, DiagramDrawsTheChosenVehicleAndTakesFreehandMarks) {
    auto w = open(daz_request::None);
    pick(*w, "GENERIC CARS", "2000", "Generic Midsize Sedan    4 Door   SEDAN");
    w->Command2_Click();
    ASSERT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label13->text(), "2000  GENERIC CARS  Generic Midsize Sedan    4 Door   SEDAN");

    // The body outline: 190 in by 71 in at 25 units a foot, front to the right.
    const double pixelsPerInch = test::DiagramPixelsPerInch(25, w->Picture1->width(), w->Picture1->height());
    const QRect body = test::PixelsNear(w->Picture1->Render(), test::DiagramBody);
    ASSERT_FALSE(body.isEmpty());
    EXPECT_NEAR(body.width(), 190 * pixelsPerInch, 3);
    EXPECT_NEAR(body.height(), 71 * pixelsPerInch, 3);
    // The centre of gravity (81.46875 in behind the front) in the picture's middle.
    EXPECT_NEAR(body.right(), w->Picture1->width() / 2.0 + 81.46875 * pixelsPerInch, 3);
    EXPECT_NEAR(body.top(), w->Picture1->height() / 2.0 - 35.5 * pixelsPerInch, 3);

    // A left drag marks in the graph's foreground colour; a right click draws the
    // diagram again without the marks.
    const Rgb pen = graphicsPalette().GraphPalette[1];
    emit w->Picture1->MouseDown(1, 0, 5 * 15, 5 * 15);
    emit w->Picture1->MouseMove(1, 0, 25 * 15, 5 * 15);
    const QRect marks = test::PixelsNear(w->Picture1->Render().copy(0, 0, 30, 10), pen, 0);
    EXPECT_TRUE(marks.contains(QRect(5, 5, 21, 1)));
    EXPECT_LE(marks.height(), 3);  // one pixel wider than the configured line
    emit w->Picture1->MouseDown(2, 0, 0, 0);
    EXPECT_TRUE(test::PixelsNear(w->Picture1->Render().copy(0, 0, 30, 10), pen, 0).isEmpty());
    EXPECT_EQ(test::PixelsNear(w->Picture1->Render(), test::DiagramBody), body);

    // Any other button leaves the diagram.
    emit w->Picture1->MouseDown(4, 0, 0, 0);
    EXPECT_FALSE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Frame(11)->isVisibleTo(w.get()));
}

TEST_F(LookupWindowTest, StaleTransferFilesGoAndUnfoundModelsHandOverNothing) {
    writeFile("DAZ2SMAC.txt", "old vehicle\r\n");
    writeFile("DAZ2Crush.txt", "old vehicle\r\n");
    writeFile("DAZ2DigMo.txt", "other asker\r\n");
    auto w = open(daz_request::Smac);
    EXPECT_FALSE(QFile::exists(path("DAZ2SMAC.txt")));
    EXPECT_FALSE(QFile::exists(path("DAZ2Crush.txt")));
    EXPECT_TRUE(QFile::exists(path("DAZ2DigMo.txt")));  // not this asker's

    pick(*w, "GENERIC TRUCKS", "2005", "Generic Minivan    4 Door   MINI VAN");
    EXPECT_TRUE(QFile::exists(path("DAZ2SMAC.txt")));
    // A chosen record that is no longer a vehicle of that year: nothing is shown or handed over.
    w->Case.year = 1980;
    w->filldata(w->cmbModel->currentData().toInt());
    EXPECT_FALSE(w->Result.record.has_value());
    EXPECT_TRUE(w->txtCw[0]->text().isEmpty());
    EXPECT_FALSE(QFile::exists(path("DAZ2SMAC.txt")));
    EXPECT_FALSE(w->StatusText->text().isEmpty());
}

TEST_F(LookupWindowTest, WithoutARequestNoTransferFileAndMissingDatabaseIsSaid) {
    programPaths().InstallFolder.clear();
    writeFile("molvaneas2.txt", "TESTMAKE\r\n");
    auto w = open(0);
    EXPECT_NE(w->StatusText->text().indexOf("could not be read"), -1);
    choose(w->cmbMake, "TESTMAKE");
    w->cmbMake_Click();
    EXPECT_EQ(w->cmbYear->count(), 1);  // the single year 0
    EXPECT_EQ(w->txtStartYr->text(), " 0");

    writeFile("molvaneas1.txt", test::DatabaseBytes({test::MidsizeSedan()}));
    w->cmdRestart_Click();
    choose(w->cmbMake, "TESTMAKE");
    w->cmbMake_Click();
    choose(w->cmbYear, "1994");
    w->cmbYear_Click();
    w->cmbModel->setCurrentIndex(0);
    w->cmbModel_Click();
    EXPECT_EQ(w->txtOl[1]->text(), " 472.4  cm");
    EXPECT_FALSE(w->Command(6)->isVisibleTo(w.get()));
    for (const char* f : {"DAZ2Crush.txt", "DAZ2SMAC.txt", "DAZ2DigMo.txt"}) EXPECT_FALSE(QFile::exists(path(f)));
}

// The order form is typed through the window's one edit box, each field into its row
// of the case; the payment fields are never typed, kept or saved.
TEST_F(LookupWindowTest, OrderFormKeepsNoPaymentSecrets) {
    auto w = open(0);
    w->Command_Click(1);
    EXPECT_TRUE(w->orderFormShown());
    EXPECT_FALSE(w->cmdRestart->isEnabled());
    EXPECT_EQ(w->editLabelIndex(), 1);
    EXPECT_EQ(w->findChildren<QLineEdit*>(QStringLiteral("TextS")).size(), 1u);
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("Ann Example"));
    EXPECT_EQ(test::FocusedControl(*w), w->TextS);
    EXPECT_EQ(w->Case.order[1], "Ann Example");
    test::TypeOver(*w, 3, QStringLiteral("12 Elm St, Springfield"));
    EXPECT_EQ(w->Case.order[3], "12 Elm St, Springfield");
    EXPECT_EQ(w->bindings().inputNote(3), "");
    w->Label_Click(1);
    w->Form_KeyDown(key::Up, 0);
    EXPECT_EQ(w->editLabelIndex(), 18);  // wraps from the first field to the last
    w->Form_KeyDown(key::Enter, 0);
    EXPECT_EQ(w->editLabelIndex(), 1);
    w->Label_Click(12);
    w->Form_KeyDown(key::Down, 0);
    EXPECT_EQ(w->editLabelIndex(), 14);            // the card number is never typed in
    w->Label(13)->setCaption("4111111111111111");  // even if it were on show
    w->SavePersonalData();
    const QByteArray saved = readFile("ASLite.CCD");
    EXPECT_TRUE(saved.startsWith("Ann Example\r\n"));
    EXPECT_FALSE(saved.contains("4111"));
    test::TypeOver(*w, 1, QString());
    EXPECT_EQ(w->Case.order[1], "");
    w->LoadPersonalData();
    EXPECT_EQ(w->Label(1)->caption(), "Ann Example");
    EXPECT_EQ(w->Case.order[1], "Ann Example");
    w->Command_Click(2);
    EXPECT_FALSE(w->orderFormShown());
    EXPECT_TRUE(w->cmdRestart->isEnabled());
}

TEST_F(LookupWindowTest, RegistrationOpensBothVehicleWindows) {
    ModuleRegistry& registry = *currentModules();
    RegisterVehicleModules(registry);
    auto* daz = qobject_cast<frmDAZ*>(registry.openDefault(u"DAZ"));
    ASSERT_NE(daz, nullptr);
    EXPECT_EQ(daz->HelpPdf, "asdef-v4.2.pdf");
    EXPECT_NE(qobject_cast<frmAS*>(registry.openDefault(u"AS")), nullptr);
    daz->close();
    if (auto* as = qobject_cast<QWidget*>(registry.defaultWindow(u"AS"))) as->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The request belongs to the opening that asks: the window it creates, or the one it
// finds open, takes it (and drops the asker's earlier transfer file); no request is
// left behind for a later opening from the toolbar.
TEST_F(LookupWindowTest, RequestGoesOnlyToTheWindowItsOpeningReaches) {
    ModuleRegistry& registry = *currentModules();
    EXPECT_EQ(OpenVehicleLookup(daz_request::Smac), nullptr);  // no look-up module: nothing opens
    RegisterVehicleModules(registry);
    const auto closeLookup = [&] {
        if (auto* w = qobject_cast<QWidget*>(registry.defaultWindow(u"DAZ"))) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(registry.defaultWindow(u"DAZ"), nullptr);
    };

    writeFile(SmacTransferName, "Earlier vehicle\r\n");
    auto* daz = qobject_cast<frmDAZ*>(OpenVehicleLookup(daz_request::Smac));
    ASSERT_NE(daz, nullptr);
    EXPECT_EQ(daz->request, daz_request::Smac);
    EXPECT_TRUE(daz->SmacAsked);
    EXPECT_FALSE(QFile::exists(path(SmacTransferName)));

    // Asked by another window while open: the same window, now the new asker's.
    EXPECT_EQ(OpenVehicleLookup(daz_request::Crush), daz);
    EXPECT_EQ(daz->request, daz_request::Crush);
    EXPECT_TRUE(daz->CrushAsked);
    closeLookup();

    daz = qobject_cast<frmDAZ*>(registry.openDefault(u"DAZ"));  // the toolbar's opening
    ASSERT_NE(daz, nullptr);
    EXPECT_EQ(daz->request, daz_request::None);
    EXPECT_FALSE(daz->CrushAsked || daz->SmacAsked || daz->DigitalMomentumAsked);
    closeLookup();
}

}  // namespace
}  // namespace molvane
