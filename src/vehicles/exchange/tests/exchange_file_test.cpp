#include "vehicles/exchange/exchange_file.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace molvane {
namespace {

TEST(ExchangeFileTest, ItemsEndAtCommasAndLineEnds) {
    EXPECT_EQ(ReadExchangeItems("4.2, \"Generic Van\"\r\n1998,GENERIC\r\n\r\n"),
              (QStringList{"4.2", "Generic Van", "1998", "GENERIC"}));
    EXPECT_TRUE(ReadExchangeItems("").isEmpty());
}

TEST(ExchangeFileTest, QuotedItemKeepsItsCommas) {
    struct Case {
        const char* bytes;
        QStringList items;
    };
    const Case cases[] = {
        // The outside program quotes its texts: a name with a comma is one item.
        {"\"4.2\",\"Ford, Taurus GL\",1998\r\n", {"4.2", "Ford, Taurus GL", "1998"}},
        {"\"4.2\"\r\n  \"Smith, J., Coupe\"  \r\n3000\r\n", {"4.2", "Smith, J., Coupe", "3000"}},
        // An empty quoted text and an empty line are empty items.
        {"\"\",\r\n\r\nx\r\n", {"", "", "", "x"}},
        // A quote left open ends at the line end, not at the end of the file.
        {"\"open, name\r\n3000,4\r\n", {"\"open, name", "3000", "4"}},
        // Text after the closing quote stays with the item, as written.
        {"\"Van\" XL, 4\r\n", {"\"Van\" XL", "4"}},
        // A quote inside an unquoted item is part of it.
        {"12\" wheels, 4\r\n", {"12\" wheels", "4"}},
        // A quote inside a quoted text is written twice: it is one quote of the item,
        // and the items after it keep their places.
        {"\"4.2\",\"Smith \"\"Big\"\", Coupe\",3000,\"FWD\"\r\n", {"4.2", "Smith \"Big\", Coupe", "3000", "FWD"}},
        {"\"\"\"\"\r\n\"12\"\" rims\"\r\n\"ends \"\"\"\r\n", {"\"", "12\" rims", "ends \""}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadExchangeItems(c.bytes), c.items) << c.bytes;

    // Every reader of the file sees the whole name: the button, the shown values and
    // the import, whose item positions stay in place after the name.
    for (const auto& [written, name] : {std::pair{"\"Ford, Taurus\"", "Ford, Taurus"},
                                        std::pair{"\"Smith \"\"Big\"\", Coupe\"", "Smith \"Big\", Coupe"}}) {
        const QByteArray file = "\"4.2\"\r\n" + QByteArray(written) +
                                "\r\n1998\r\nFORD\r\nTaurus\r\n4\r\nSEDAN\r\n"
                                "3000\r\n50\r\n0\r\nFRONT\r\n190\r\nX\r\n70\r\n110\r\n35\r\n";
        EXPECT_EQ(ExchangeButtonCaption("/x/ASVeh1.4N6", file), name);
        EXPECT_EQ(ShowExchangeVehicle(file).labels[2], "1998");
        const ExchangeDimensions d = ReadExchangeDimensions(file);
        EXPECT_EQ(d.name, name);
        EXPECT_EQ(d.weight, 3000);
        EXPECT_EQ(d.frontToCg, 85);
    }
}

TEST(ExchangeFileTest, ButtonCaptions) {
    EXPECT_EQ(ExchangeButtonCaption("/x/ASVeh1.4N6", QByteArray("v4,  Generic Van  \r\n")), "Generic Van");
    EXPECT_EQ(ExchangeButtonCaption("/x/ASVeh1.4N6", QByteArray("v4\r\n")), "v4");
    EXPECT_EQ(ExchangeButtonCaption("/x/ASVeh1.4N6", QByteArray()), "/x/ASVeh1.4N6");
    EXPECT_EQ(ExchangeButtonCaption("/x/ASVeh2.4N6", std::nullopt), "/x/ASVeh2.4N6");
}

// An exchange file: version, name, five texts, the given leading zeros, then W, A, P,
// a text, L, a text, B, WB and F.
QByteArray DimensionsFile(const QByteArray& numbers, const QByteArray& zeros = "") {
    return "4.2\r\n Generic Van \r\n1998\r\nGENERIC\r\nVan\r\n4\r\nMINI VAN\r\n" + zeros + numbers;
}

TEST(ExchangeFileTest, DimensionsForAnImport) {
    struct Case {
        const char* numbers;
        const char* zeros;
        double weight, frontToCg, cgToRear, width;
    };
    const Case cases[] = {
        // A given: F + A to the front, the rest of the length to the rear.
        {"3000\r\n50\r\n0\r\nFRONT\r\n190\r\nX\r\n70\r\n110\r\n35\r\n", "", 3000, 85, 105, 70},
        // A not given: 60 % of the wheelbase; F not given: half the overhangs (190 - 110) / 2.
        {"3000\r\n0\r\n60\r\nFRONT\r\n190\r\nX\r\n70\r\n100\r\n0\r\n", "", 3000, 45 + 60, 190 - 105, 70},
        {"3000\r\n0\r\n0\r\nFRONT\r\n190\r\nX\r\n70\r\n110\r\n0\r\n", "", 3000, 40 + 55, 95, 70},
        // Leading zeros (an empty weight field among them) are passed over.
        {"2500,50,0,F,180,X,68,100,30\r\n", "0\r\n0\r\n,", 2500, 80, 100, 68},
    };
    for (const Case& c : cases) {
        const ExchangeDimensions d = ReadExchangeDimensions(DimensionsFile(c.numbers, c.zeros));
        ASSERT_TRUE(d.complete()) << c.numbers;
        EXPECT_EQ(d.name, "Generic Van");
        EXPECT_EQ(d.weight, c.weight);
        EXPECT_DOUBLE_EQ(*d.frontToCg, c.frontToCg) << c.numbers;
        EXPECT_DOUBLE_EQ(*d.cgToRear, c.cgToRear) << c.numbers;
        EXPECT_EQ(d.width, c.width);
    }

    // Short or garbled files keep what came before the point where they stopped.
    ExchangeDimensions d = ReadExchangeDimensions(DimensionsFile("3000\r\n50\r\n"));
    EXPECT_EQ(d.weight, 3000.0);
    EXPECT_FALSE(d.complete());
    d = ReadExchangeDimensions(DimensionsFile("heavy\r\n"));
    EXPECT_EQ(d.name, "Generic Van");
    EXPECT_FALSE(d.weight);
    EXPECT_FALSE(ReadExchangeDimensions(DimensionsFile("0\r\n0\r\n")).weight);  // nothing but zeros
    EXPECT_FALSE(ReadExchangeDimensions("4.2\r\n").name);
}

TEST(ExchangeFileTest, NamesListedUpToTheFirstMissingFile) {
    QTemporaryDir dir;
    auto put = [&](int n, const QByteArray& bytes) {
        QFile f(dir.filePath("ASVeh" + QString::number(n) + ".4N6"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(1, "4.2,  Van One  \r\n");
    put(2, "4.2\r\nVan Two\r\n");
    put(4, "4.2\r\nVan Four\r\n");  // after the gap: not listed
    EXPECT_EQ(ListExchangeVehicleNames(dir.path()), (QStringList{"Van One", "Van Two"}));
    put(1, "4.2\r\n");  // one item only ends the listing at once
    EXPECT_TRUE(ListExchangeVehicleNames(dir.path()).isEmpty());
}

TEST(ExchangeFileTest, ValuesShownByLabel) {
    QByteArray bytes =
        "4.2\r\nGeneric Van\r\n1998\r\nGENERIC\r\nVan\r\n4\r\nMINI VAN\r\n4200.5\r\n56\r\n44\r\n"
        "FRONT\r\n186.456\r\n69\r\n";
    for (int item = 14; item <= 19; ++item) bytes += QByteArray::number(item) + "\r\n";
    bytes += "AUTOMATIC 4-SPEED\r\n";
    const ExchangeVehicle v = ShowExchangeVehicle(bytes);
    EXPECT_EQ(v.version, "4.2");
    EXPECT_EQ(v.name, "Generic Van");
    EXPECT_EQ(v.labels[2], "1998");
    EXPECT_EQ(v.labels[7], "4200.5");  // items up to 11 as the file holds them
    EXPECT_EQ(v.labels[10], "FRONT");
    EXPECT_EQ(v.labels[11], "186.45");  // later numbers cut to two decimals
    EXPECT_EQ(v.labels[12], "69");
    EXPECT_EQ(v.labels[19], "AUTOMATIC 4-SPEED");
    EXPECT_EQ(v.labels[20], "");  // the file ended
}

TEST(ExchangeFileTest, ProgramToStart) {
    QTemporaryDir dir;
    EXPECT_FALSE(ExchangeProgramPath(dir.path()).has_value());
    EXPECT_FALSE(ExchangeProgramPath(dir.filePath("missing")).has_value());
    EXPECT_FALSE(ExchangeProgramPath("").has_value());
    QFile autostat(dir.filePath("AUTOSTAT.EXE"));
    ASSERT_TRUE(autostat.open(QIODevice::WriteOnly));
    autostat.close();
    EXPECT_EQ(*ExchangeProgramPath(dir.path()), dir.filePath("AUTOSTAT.EXE"));
    QFile aswin(dir.filePath("aswin.exe"));
    ASSERT_TRUE(aswin.open(QIODevice::WriteOnly));
    aswin.close();
    EXPECT_EQ(*ExchangeProgramPath(dir.path()), dir.filePath("aswin.exe"));
}

}  // namespace
}  // namespace molvane
