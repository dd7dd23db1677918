// The two reports on the shipped charts: the force chart of one chamber type laid out
// in its columns, types the chart lacks left out, and the formulae report.
#include "trucks/air_brakes/air_brakes_reports.h"

#include <gtest/gtest.h>

#include "trucks/air_brakes/tests/air_brakes_cases.h"

namespace molvane::abk {
namespace {

const QDateTime When(QDate(2026, 3, 4), QTime(5, 6, 7));

TEST(AirBrakeReports, ForceChartOfOneChamber) {
    const QString report = PushrodForceChartReport(test::Charts().newChart, true, {QStringLiteral("30DD3")}, When);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], "New Pushrod Force Chart   03-04-2026   05:06:07");
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[2], "Chamber Type 30DD3");
    EXPECT_EQ(lines[3], "Air Pressure ->  10   20   30   40   50   60   70   80   90  100  110");
    EXPECT_EQ(lines[4], " Stroke");
    EXPECT_EQ(lines[5],
              QStringLiteral(" .5").leftJustified(14) + "  270  370  640  910 1210 1520 1810 2100 2390 2690 2840 ");
    EXPECT_EQ(lines[5].size(), 70);
    EXPECT_TRUE(lines[6].startsWith(" 1 ")) << "0.625 to 0.875 never appear";
    for (const QString& l : lines) EXPECT_FALSE(l.startsWith(" .625") || l.startsWith(" .75") || l.startsWith(" .875"));
}

TEST(AirBrakeReports, AllChambersLeaveOutTypesTheChartLacks) {
    const QString report = PushrodForceChartReport(test::OldChart(), false, ChooserChamberTypes(), When);
    EXPECT_TRUE(report.startsWith("Old Pushrod Force Chart"));
    EXPECT_FALSE(report.contains("Chamber Type 14\r\n"));
    EXPECT_TRUE(report.contains("Chamber Type 30\r\n"));
    // A table that ends before 3.5 in closes with one row of zeros, 69 characters long.
    for (const QString& l : report.split(QStringLiteral("\r\n")))
        if (l.endsWith("    0    0    0    0    0    0")) {
            EXPECT_EQ(l.size(), 69) << l.toStdString();
        }
}

TEST(AirBrakeReports, FormulaeOfEveryWheel) {
    AirBrakeCase c = test::TwoAxles();
    const QStringList lines = BrakeFormulaReport(c, QString(), When).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2 + 4 + 1);
    EXPECT_EQ(lines[0], "Revised Brake Formulae Chart:     03-04-2026   05:06:07");
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(lines[2].startsWith("Wheel Set# 1 ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains("Type30 Chamber")) << lines[2].toStdString();
}

}  // namespace
}  // namespace molvane::abk
