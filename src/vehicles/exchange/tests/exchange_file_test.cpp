#include "vehicles/exchange/exchange_file.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace molvane {
namespace {

TEST(ExchangeFileTest, ItemsEndAtCommasAndLineEnds) {
    EXPECT_EQ(ReadExchangeItems("4.2, \"Generic Van\"\r\n1998,GENERIC\r\n\r\n"),
              (QStringList{"4.2", "Generic Van", "1998", "GENERIC"}));
    EXPECT_TRUE(ReadExchangeItems("").isEmpty());
}

TEST(ExchangeFileTest, ButtonCaptions) {
    EXPECT_EQ(ExchangeButtonCaption("/x/ASVeh1.4N6", QByteArray("v4,  Generic Van  \r\n")), "Generic Van");
    EXPECT_EQ(ExchangeButtonCaption("/x/ASVeh1.4N6", QByteArray("v4\r\n")), "v4");
    EXPECT_EQ(ExchangeButtonCaption("/x/ASVeh1.4N6", QByteArray()), "/x/ASVeh1.4N6");
    EXPECT_EQ(ExchangeButtonCaption("/x/ASVeh2.4N6", std::nullopt), "/x/ASVeh2.4N6");
}

TEST(ExchangeFileTest, ValuesShownByLabel) {
    QByteArray bytes = "4.2\r\nGeneric Van\r\n1998\r\nGENERIC\r\nVan\r\n4\r\nMINI VAN\r\n4200.5\r\n56\r\n44\r\n"
                       "FRONT\r\n186.456\r\n69\r\n";
    for (int item = 14; item <= 19; ++item) bytes += QByteArray::number(item) + "\r\n";
    bytes += "AUTOMATIC 4-SPEED\r\n";
    const ExchangeVehicle v = ShowExchangeVehicle(bytes);
    EXPECT_EQ(v.version, "4.2");
    EXPECT_EQ(v.name, "Generic Van");
    EXPECT_EQ(v.labels[2], "1998");
    EXPECT_EQ(v.labels[7], "4200.5");     // items up to 11 as the file holds them
    EXPECT_EQ(v.labels[10], "FRONT");
    EXPECT_EQ(v.labels[11], "186.45");    // later numbers cut to two decimals
    EXPECT_EQ(v.labels[12], "69");
    EXPECT_EQ(v.labels[19], "AUTOMATIC 4-SPEED");
    EXPECT_EQ(v.labels[20], "");          // the file ended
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
