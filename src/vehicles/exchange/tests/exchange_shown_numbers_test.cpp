// What the exchange-files window shows for the files the outside program leaves: each
// case presses a vehicle button (with a real click) in a window opened on a folder of
// exchange files, then the diagram button; every value shown, the frame's version
// caption and the diagram's display file must read as the case's row gives them.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>

#include "core/vehicle_programs.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "vehicles/exchange/exchange_window.h"

namespace molvane {
namespace {

struct ExchangeShownCase {
    const char* file;     // the bytes of "ASVeh1.4N6"; null: no such file
    const char* values;   // the version caption, then values 2 to 42, '|' between
    const char* display;  // lines 28 to 45 of the display file, '/' between
    const char* caption;  // the diagram's caption
};

class ExchangeShownNumbersTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        QDir(folder()).mkdir("vehicles");
        vehiclePrograms().VehicleProgramsFolder = path("vehicles");
    }

    QStringList shown(const ExchangeShownCase& c) {
        QFile::remove(path("vehicles/ASVeh1.4N6"));
        if (c.file) writeFile("vehicles/ASVeh1.4N6", c.file);
        auto w = test::LoadedWindow<frmAS>();
        QTest::mouseClick(w->CommandAS(1), Qt::LeftButton);
        QStringList values{w->Frame(1)->title()};
        for (int j = 2; j <= 42; ++j) values << w->Label(j)->caption();
        QTest::mouseClick(w->CommandAS(7), Qt::LeftButton);
        const QStringList display = QString::fromUtf8(readFile("Vdisplay.si5")).split(QStringLiteral("\r\n"));
        return {values.join(u'|'), display.mid(27).join(u'/'), w->Label13->text()};
    }
};

TEST_F(ExchangeShownNumbersTest, ExchangeFilesShowThese) {
    const ExchangeShownCase cases[] = {
        // Every item, numbers with more decimals than shown.
        {"4.2\r\nGeneric Minivan\r\n2005\r\nGENERIC\r\nMinivan\r\n4\r\nMINI VAN\r\n4200\r\n56\r\n44\r\n"
         "FRONT\r\n200.456\r\n69\r\n77\r\n120\r\n38\r\n42\r\n65\r\n65\r\nAUTOMATIC\r\n9.8,6.12345,4.5,-27.3,"
         "1.1,38.25,41,59,62,20,27,32,38,52,44,41,22,30,39,2390.456,2500,650,22.5\r\n",
         "ZezoVadur Version 4.2|2005|GENERIC|Minivan|4|MINI "
         "VAN|4200|56|44|FRONT|200.45|69|77|120|38|42|65|65|AUTOMATIC|9.8|6.12|4.5|-27.3|1.1|38.25|41|59|62|20|27|32|"
         "38|52|44|41|22|30|39|2390.45|2500|650|22.5",
         "Generic Minivan/-99.9999 /-99.9999 / 1 / 1 /120/ 52.8 / 90.8 /200.45/77/-99.9999 /-99.9999 /65/65/ 15 / 15 / "
         "8 / 8 /",
         "Generic Minivan"},
        // No weight split: the CG half way along the wheelbase as shown (cut to 140.12); no
        // front overhang: half of what the length leaves beyond that wheelbase.
        {"4.1,\"Pickup Long Bed\",1999,MAKER,Pickup,2,PICKUP,4500,0,0,REAR,230.5,70,79.25,140.125,0,48,66,"
         "66.5,MANUAL\r\n",
         "ZezoVadur Version "
         "4.1|1999|MAKER|Pickup|2|PICKUP|4500|0|0|REAR|230.5|70|79.25|140.12|0|48|66|66.5|MANUAL|||||||"
         "||||||||||||||||",
         "Pickup Long Bed/-99.9999 /-99.9999 / 1 / 1 /140.12/ 70.06 / 115.25 /230.5/79.25/-99.9999 /-99.9999 /66/66.5/ "
         "15 / 15 / 8 / 8 /",
         "Pickup Long Bed"},
        // Texts where numbers belong, and a file that ends early.
        {"4.0\r\nOdd Vehicle\r\n1988\r\nX\r\nY\r\n2\r\nCOUPE\r\nheavy\r\n50\r\n50\r\nRWD\r\nlong\r\n4X4\r\n",
         "ZezoVadur Version 4.0|1988|X|Y|2|COUPE|heavy|50|50|RWD|long|4X4||||||||||||||||||||||||||||||",
         "Odd Vehicle/-99.9999 /-99.9999 / 1 / 1 /-99.9999 / 0 / 0 /-99.9999 /-99.9999 /-99.9999 /-99.9999 /-99.9999 "
         "/-99.9999 / 15 / 15 / 8 / 8 /",
         "Odd Vehicle"},
        // No file at all.
        {nullptr, "Descriptive Data|||||||||||||||||||||||||||||||||||||||||",
         "/-99.9999 /-99.9999 / 1 / 1 /-99.9999 / 0 / 0 /-99.9999 /-99.9999 /-99.9999 /-99.9999 /-99.9999 /-99.9999 "
         "/ 15 / 15 / 8 / 8 /",
         ""},
    };
    for (const ExchangeShownCase& c : cases) {
        const QStringList s = shown(c);
        EXPECT_EQ(s, QStringList({c.values, c.display, c.caption})) << (c.file ? c.file : "no file");
    }
}

}  // namespace
}  // namespace molvane
