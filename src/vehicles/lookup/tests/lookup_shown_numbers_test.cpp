// What the vehicle look-up window shows and hands over for what a user picks: each
// case is picked step by step in a fresh window (make, year, an optional body type,
// model, through the controls' own signals), and every value box, the transfer file
// for the asking module and the diagram's display file must read as the case's row
// gives them.
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <vector>

#include "core/current_settings.h"
#include "core/settings.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "vehicles/lookup/lookup_window.h"
#include "vehicles/lookup/tests/vehicle_fixture.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane {
namespace {

// Each row holds the picks and the four results as flat strings, so one list comparison covers
// every box and file line. Blanks count too: in the files a number without a sign has a blank on
// each side, so a changed format fails a row just as a changed number does.
struct LookupShownCase {
    bool metric;       // the configured units, which this window does not follow
    int request;       // the asking module
    const char* make;  // the picks, as the lists show them
    const char* year;
    int body;           // the body-type option clicked before the model (0: none)
    const char* model;  // the model item starting so; empty: the first of the list
    // An empty box leaves nothing between two bars, as the pickup's drive wheels do, while a
    // missing value reads N/A.
    const char* boxes;  // every value box, in layout order, '|' between
    const char* transfer;
    const char* display;  // lines 28 to 45 of the display file, '/' between
    const char* caption;  // the diagram's caption
};

// Starts from the midsize sedan, so whatever is not a parameter (years, doors, tyres, height,
// tracks, bumper heights) is the same in each record and repeats in the expected strings.
VehicleRecord LookupRecord(const char* model, int body, int drive, int w, int wf, int wr, int l, int b, int wb, int of,
                           int stability, int cg) {
    VehicleRecord r = test::MidsizeSedan();
    r.model = model;
    r.bodyCode = std::uint8_t(body);
    r.driveCode = std::uint8_t(drive);
    r.curbWeight = w, r.frontWeight = wf, r.rearWeight = wr, r.overallLength = l;
    // These three are single bytes in the record, so an argument above 255 would wrap without
    // notice; the weights and the length above are full ints, which lets a case use 40000.
    r.overallWidth = std::uint8_t(b), r.wheelbase = std::uint8_t(wb), r.frontOverhang = std::uint8_t(of);
    r.stabilityFactor = stability, r.cgHeight = cg;
    return r;
}

class LookupShownNumbersTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        // Order matters: a row with an empty model takes the first item its list offers. With body
        // option 3 the sedan and the van drop out, and the pickup comes before the heavy one.
        std::vector<VehicleRecord> records = {
            test::MidsizeSedan(),
            // A pickup without weights split or front overhang, its drive code outside
            // the table, no tyre sizes.
            LookupRecord("Test Pickup", 17, 9, 4100, 0, 0, 212, 79, 131, 0, 950, 2833),
            // A van whose weights give an uneven split and an odd CG.
            LookupRecord("Test Van", 11, 2, 3777, 2101, 1676, 201, 78, 119, 41, 1097, 2745),
            // A Long out of range (not shown, counts 0) and a zero length.
            LookupRecord("Test Heavy", 19, 3, 40000, 1, 0, 0, 80, 140, 30, 0, 0),
        };
        records[1].frontTire = "";
        // An empty tyre text and one of fifteen blanks must both read N/A.
        records[1].rearTire = "               ";
        writeFile("molvaneas1.txt", test::DatabaseBytes(records));
        writeFile("molvaneas2.txt", "TESTMAKE\r\nOTHER\r\n");
    }

    // Stands in for a user's choice in a list. An empty text takes the first item; otherwise the
    // first item starting with the text is taken, so a row can name a model without its doors and
    // body style.
    static void pick(QComboBox* c, const QString& text) {
        const int i = text.isEmpty() ? 0 : c->findText(text, Qt::MatchStartsWith);
        // A failed assertion leaves only this function, so the case goes on with its remaining
        // picks and may report further differences.
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        // Qt sends activated only when a user chooses an item, not for setCurrentIndex, so the
        // signal is sent by hand to run the window's own handler.
        emit c->activated(i);
    }

    // Plays one case through and returns boxes, transfer file, display file and caption, in the
    // order the test lists the expected strings. Each step needs the one before: the year list
    // depends on the make, and the model list on the make, the year and the body type.
    QStringList shown(const LookupShownCase& c) {
        // The settings are shared by the whole program, so each case starts again from the
        // defaults and a metric row cannot leak into the next.
        Settings s = Settings::imperialDefaults();
        if (c.metric) {
            s.set(opt::Imperial, 0);
            s.set(opt::Metric);
        }
        currentSettings() = s;
        auto w = test::LoadedWindow<frmDAZ>();
        // The request comes before the picks because the transfer file is written when a model is
        // picked, and only for the module that asked.
        w->takeLookupRequest(c.request, nullptr);
        pick(w->cmbMake, QString::fromLatin1(c.make));
        pick(w->cmbYear, QString::fromLatin1(c.year));
        // The option narrows the model list, so it is clicked before the model. It also selects
        // the inertia regression: the same sedan shows a yaw of 1953.00 with no option clicked and
        // 2090.00 after option 1.
        if (c.body) QTest::mouseClick(w->Option1(c.body), Qt::LeftButton);
        pick(w->cmbModel, QString::fromLatin1(c.model));
        QStringList boxes;
        // The boxes come in the order of the frame's child objects, so adding or moving a line
        // edit in this frame shifts the expected string of every row.
        for (QLineEdit* e : w->Frame(11)->findChildren<QLineEdit*>()) boxes << e->text();
        // A case without an asking module has no transfer file to name, and its expected transfer
        // text is empty.
        const auto info = DazRequestOf(c.request);
        const QString transfer =
            info ? QString::fromUtf8(readFile(info->transferFile)).replace(QStringLiteral("\r\n"), QStringLiteral("/"))
                 : QString();
        // The display file is written by this click, so it can be read only afterwards.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        const QStringList display = QString::fromUtf8(readFile("Vdisplay.si5")).split(QStringLiteral("\r\n"));
        return {boxes.join(u'|'), transfer, display.mid(27).join(u'/'), w->Label13->text()};
    }
};

// The first two rows differ only in the configured units and expect identical text, which pins
// that inches and centimetres are both shown whatever the setting. The third repeats the sedan for
// another asker with the car option clicked, so its transfer and inertia values change while its
// display file does not.
TEST_F(LookupShownNumbersTest, PickedVehiclesShowAndHandOverThese) {
    // The van's front axle to CG is 119 * (1 - 2101 / 3777), about 52.80: the display file keeps
    // the fraction, and the transfer carries 52, then 119 - 52 = 67 and 52 + 41 = 93. The pickup
    // has no weight split or front overhang, so its CG falls at half the wheelbase, 65.5, and half
    // the length, 106. The heavy one's weight of 40000 and length of 0 show N/A and go to the
    // transfer as 0, while its display file has -99.9999 for the length.
    const LookupShownCase cases[] = {
        {false, daz_request::Crush, "TESTMAKE", "1994", 0, "",
         "TESTMAKE|Test Midsize|SEDAN|1990|1998|1994|FRONT|4| 186  in| 472.4  cm| 57  in| 144.7  cm| 71  in| 180.3  "
         "cm| 3200  lbs| 1451.5  kg| 1900  lbs| 861.8  kg| 1300  lbs| 589.6  kg| 107  in| 271.7  cm| 61  in| 154.9  "
         "cm| 60  in| 152.4  cm| 36  in| 91.4  cm| 43  in| 109.2  cm| 20  in| 50.8  cm| 21  in| 53.3  cm| 40  in| "
         "101.6  cm|215/60R16|N/A| 63.53  in| 161.36  cm| 21.5  in| 54.61  cm| 35.5  in| 90.17  "
         "cm|59/41|1.15|1953.00|1927.00|469.00",
         "1994 TESTMAKE Test Midsize                            / 3200 / 107 / 43 / 79 / 186 / 71 / 61 / 60 /",
         "1994  TESTMAKE  Test Midsize    4 Door   SEDAN/-99.9999 /-99.9999 / 1 / 1 / 107 / 43.46875 / 79.46875 / 186 "
         "/ 71 /-99.9999 /-99.9999 / 61 / 60 / 15 / 15 / 8 / 8 /",
         "1994  TESTMAKE  Test Midsize    4 Door   SEDAN"},
        {true, daz_request::Crush, "TESTMAKE", "1994", 0, "",
         "TESTMAKE|Test Midsize|SEDAN|1990|1998|1994|FRONT|4| 186  in| 472.4  cm| 57  in| 144.7  cm| 71  in| 180.3  "
         "cm| 3200  lbs| 1451.5  kg| 1900  lbs| 861.8  kg| 1300  lbs| 589.6  kg| 107  in| 271.7  cm| 61  in| 154.9  "
         "cm| 60  in| 152.4  cm| 36  in| 91.4  cm| 43  in| 109.2  cm| 20  in| 50.8  cm| 21  in| 53.3  cm| 40  in| "
         "101.6  cm|215/60R16|N/A| 63.53  in| 161.36  cm| 21.5  in| 54.61  cm| 35.5  in| 90.17  "
         "cm|59/41|1.15|1953.00|1927.00|469.00",
         "1994 TESTMAKE Test Midsize                            / 3200 / 107 / 43 / 79 / 186 / 71 / 61 / 60 /",
         "1994  TESTMAKE  Test Midsize    4 Door   SEDAN/-99.9999 /-99.9999 / 1 / 1 / 107 / 43.46875 / 79.46875 / 186 "
         "/ 71 /-99.9999 /-99.9999 / 61 / 60 / 15 / 15 / 8 / 8 /",
         "1994  TESTMAKE  Test Midsize    4 Door   SEDAN"},
        {false, daz_request::Smac, "TESTMAKE", "1994", 1, "",
         "TESTMAKE|Test Midsize|SEDAN|1990|1998|1994|FRONT|4| 186  in| 472.4  cm| 57  in| 144.7  cm| 71  in| 180.3  "
         "cm| 3200  lbs| 1451.5  kg| 1900  lbs| 861.8  kg| 1300  lbs| 589.6  kg| 107  in| 271.7  cm| 61  in| 154.9  "
         "cm| 60  in| 152.4  cm| 36  in| 91.4  cm| 43  in| 109.2  cm| 20  in| 50.8  cm| 21  in| 53.3  cm| 40  in| "
         "101.6  cm|215/60R16|N/A| 63.53  in| 161.36  cm| 21.5  in| 54.61  cm| 35.5  in| 90.17  "
         "cm|59/41|1.15|2090.00|2019.00|426.00",
         "1994 TESTMAKE Test Midsize                            / 43 / 64 / 60.5 / 2090 / 3200 / 79 / 107 / 71 /",
         "1994  TESTMAKE  Test Midsize    4 Door   SEDAN/-99.9999 /-99.9999 / 1 / 1 / 107 / 43.46875 / 79.46875 / 186 "
         "/ 71 /-99.9999 /-99.9999 / 61 / 60 / 15 / 15 / 8 / 8 /",
         "1994  TESTMAKE  Test Midsize    4 Door   SEDAN"},
        {false, daz_request::DigitalMomentum, "TESTMAKE", "1995", 3, "",
         "TESTMAKE|Test Pickup|PICKUP|1990|1998|1995||4| 212  in| 538.4  cm| 57  in| 144.7  cm| 79  in| 200.6  cm| "
         "4100  lbs| 1859.7  kg|N/A|N/A|N/A|N/A| 131  in| 332.7  cm| 61  in| 154.9  cm| 60  in| 152.4  "
         "cm|N/A|N/A|N/A|N/A| 20  in| 50.8  cm| 21  in| 53.3  cm| 40  in| 101.6  cm|N/A|N/A|N/A|N/A| 28.33  in| 71.95  "
         "cm| 39.5  in| 100.33  cm|N/A|.95|2880.00|2935.00|667.00",
         "1995  TESTMAKE  Test Pickup    4 Door   PICKUP/ 4100 / 0 / 212 / 79 /",
         "1995  TESTMAKE  Test Pickup    4 Door   PICKUP/-99.9999 /-99.9999 / 1 / 1 / 131 / 65.5 / 106 / 212 / 79 "
         "/-99.9999 /-99.9999 / 61 / 60 / 15 / 15 / 8 / 8 /",
         "1995  TESTMAKE  Test Pickup    4 Door   PICKUP"},
        {false, daz_request::Smac, "TESTMAKE", "1995", 0, "Test Van",
         "TESTMAKE|Test Van|MINI VAN|1990|1998|1995|4 Wheel Drive|4| 201  in| 510.5  cm| 57  in| 144.7  cm| 78  in| "
         "198.1  cm| 3777  lbs| 1713.2  kg| 2101  lbs| 953  kg| 1676  lbs| 760.2  kg| 119  in| 302.2  cm| 61  in| "
         "154.9  cm| 60  in| 152.4  cm| 41  in| 104.1  cm| 41  in| 104.1  cm| 20  in| 50.8  cm| 21  in| 53.3  cm| 40  "
         "in| 101.6  cm|215/60R16|N/A| 66.19  in| 168.12  cm| 27.45  in| 69.72  cm| 39  in| 99.06  "
         "cm|55/45|1.09|2547.31|2573.24|595.94",
         "1995 TESTMAKE Test Van                                / 52 / 67 / 60.5 / 2547.31 / 3777 / 93 / 108 / 78 /",
         "1995  TESTMAKE  Test Van    4 Door   MINI VAN/-99.9999 /-99.9999 / 1 / 1 / 119 / 52.80487159121 / "
         "93.8048715912099 / 201 / 78 /-99.9999 /-99.9999 / 61 / 60 / 15 / 15 / 8 / 8 /",
         "1995  TESTMAKE  Test Van    4 Door   MINI VAN"},
        {false, daz_request::Crush, "TESTMAKE", "1996", 0, "Test Heavy",
         "TESTMAKE|Test Heavy|4X4 PICKUP|1990|1998|1996|All Wheel Drive|4|N/A|N/A| 57  in| 144.7  cm| 80  in| 203.2  "
         "cm|N/A|N/A| 1  lbs| .4  kg|N/A|N/A| 140  in| 355.6  cm| 61  in| 154.9  cm| 60  in| 152.4  cm| 30  in| 76.2  "
         "cm|N/A|N/A| 20  in| 50.8  cm| 21  in| 53.3  cm| 40  in| 101.6  cm|215/60R16|N/A|N/A|N/A|N/A|N/A| 40  in| "
         "101.6  cm|N/A|.00|N/A|N/A|N/A",
         "1996 TESTMAKE Test Heavy                              / 0 / 140 / 0 / 30 / 0 / 80 / 61 / 60 /",
         "1996  TESTMAKE  Test Heavy    4 Door   4X4 PICKUP/-99.9999 /-99.9999 / 1 / 1 / 140 / 0 / 30 /-99.9999 / 80 "
         "/-99.9999 /-99.9999 / 61 / 60 / 15 / 15 / 8 / 8 /",
         "1996  TESTMAKE  Test Heavy    4 Door   4X4 PICKUP"},
        {false, daz_request::None, "TESTMAKE", "1990", 0, "Test Pickup",
         "TESTMAKE|Test Pickup|PICKUP|1990|1998|1990||4| 212  in| 538.4  cm| 57  in| 144.7  cm| 79  in| 200.6  cm| "
         "4100  lbs| 1859.7  kg|N/A|N/A|N/A|N/A| 131  in| 332.7  cm| 61  in| 154.9  cm| 60  in| 152.4  "
         "cm|N/A|N/A|N/A|N/A| 20  in| 50.8  cm| 21  in| 53.3  cm| 40  in| 101.6  cm|N/A|N/A|N/A|N/A| 28.33  in| 71.95  "
         "cm| 39.5  in| 100.33  cm|N/A|.95|2880.00|2935.00|667.00",
         "",
         "1990  TESTMAKE  Test Pickup    4 Door   PICKUP/-99.9999 /-99.9999 / 1 / 1 / 131 / 65.5 / 106 / 212 / 79 "
         "/-99.9999 /-99.9999 / 61 / 60 / 15 / 15 / 8 / 8 /",
         "1990  TESTMAKE  Test Pickup    4 Door   PICKUP"},
    };
    for (const LookupShownCase& c : cases) {
        const QStringList s = shown(c);
        // A mismatch does not stop the loop, so one run reports every failing row, named by year
        // and model.
        EXPECT_EQ(s, QStringList({c.boxes, c.transfer, c.display, c.caption})) << c.year << " " << c.model;
    }
}

// Goes through the form's own buttons and edit box: Command(1) opens the form and Command(4) saves
// it.
TEST_F(LookupShownNumbersTest, TypedOrderFormIsSavedAsTyped) {
    auto w = test::LoadedWindow<frmDAZ>();
    QTest::mouseClick(w->Command(1), Qt::LeftButton);
    test::TypeIntoInput(*w, 1, QStringLiteral("Ann Example\r"));
    test::TypeIntoInput(*w, 2, QStringLiteral("1 Long Road, Suite 5\r"));
    test::TypeIntoInput(*w, 9, QStringLiteral("555-0100\r"));
    // No Enter follows the last field: text reaches the form as it is typed, so saving must not
    // depend on leaving the field.
    test::TypeIntoInput(*w, 18, QStringLiteral("12345"));
    QTest::mouseClick(w->Command(4), Qt::LeftButton);
    // Untouched fields still take a line, six of them between fields 2 and 9, because a field is
    // known only by its line number. The comma in the address stays unquoted for the same reason:
    // a line is one field.
    EXPECT_EQ(readFile("ASLite.CCD"),
              "Ann Example\r\n1 Long Road, Suite 5\r\n\r\n\r\n\r\n\r\n\r\n\r\n555-0100\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              "\r\n\r\n12345\r\n");
}

}  // namespace
}  // namespace molvane
