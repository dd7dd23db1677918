#include "core/csv_columns.h"

#include <gtest/gtest.h>

namespace molvane {
namespace {

TEST(CsvColumnsTest, LinesAndFieldsAsAnImportReadsThem) {
    EXPECT_EQ(CsvLines("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(CsvLines("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_EQ(CsvFieldsOf(" 1, \"2,5\" ,x"), (QStringList{"1", "2,5", "x"}));
    EXPECT_EQ(CsvFieldsOf("  "), QStringList{""});
    for (const char* nothing : {"", " ", "\r\n\r\n", "\t \n"}) EXPECT_TRUE(CsvHoldsNothing(nothing)) << nothing;
    EXPECT_FALSE(CsvHoldsNothing("\n0"));
    // Blanks are spaces and tabs, as the file readers take them: a no-break space is text.
    EXPECT_FALSE(CsvHoldsNothing("\xa0"));
    EXPECT_FALSE(CsvFieldIsNumber(QStringLiteral("\u00a03")));
    for (const char* number : {"12.5", "-.5", " 1e3 "}) EXPECT_TRUE(CsvFieldIsNumber(number)) << number;
    for (const char* none : {"", "12,5", "1 2", "12e", "x", "1e400"}) EXPECT_FALSE(CsvFieldIsNumber(none)) << none;
}

// Values separated by blanks, commas or line ends alike, each with its line: a run of
// separators is one, quotes hold a value together and go.
TEST(CsvColumnsTest, ValuesSeparatedByBlanksCommasOrLineEnds) {
    const auto texts = [](const std::vector<CsvValue>& values) {
        QStringList out;
        for (const CsvValue& v : values) out << QStringLiteral("%1@%2").arg(v.text).arg(v.line);
        return out;
    };
    EXPECT_EQ(texts(CsvValuesOf(CsvLines("name line\n0 180\t5\n1,2,,\n\"3\", \"4 5\"\n\n,,\n6"), 1)),
              (QStringList{"0@2", "180@2", "5@2", "1@3", "2@3", "3@4", "4 5@4", "6@7"}));
    EXPECT_TRUE(CsvValuesOf(CsvLines(" ,\t,\n\n")).empty());
    EXPECT_EQ(texts(CsvValuesOf(QStringList{"\"\"", "x"})), (QStringList{"@1", "x@2"})) << "an empty quote is a value";
    // Each value with its line: CR LF, CR or LF end one line, an empty line counts.
    std::vector<int> lines;
    for (const CsvValue& v : CsvValuesOf(CsvLines("1\r\n2\r3\n\n4 5,"))) lines.push_back(v.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 5, 5}));
}

// The first line that is no row of the shape, by its number from 1: lines of blanks are
// passed over, the last row may be short where the shape allows it, and each field is
// asked of by its column.
TEST(CsvColumnsTest, TheFirstLineThatIsNoRowOfTheShape) {
    const auto numbers = [](int, const QString& f) { return CsvFieldIsNumber(f); };
    const CsvRows three{1, 3, 3, false, numbers};
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"2\n1,2,3\n4,5,6\n", 0}, {"2\n1,2,3\n\n4,5,6\n", 0}, {"2\n1,2\n4,5,6", 2},
        {"2\n1,2,3\n4,5,6,7", 3}, {"2\n1,x,3\n", 2},          {"2\n1,2,3\n4,5", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstLineNotOfColumns(CsvLines(c.text), three), c.line) << c.text;
    CsvRows shortLast = three;
    shortLast.lastMayBeShort = true;
    EXPECT_EQ(FirstLineNotOfColumns(CsvLines("2\n1,2,3\n4,5\n\n"), shortLast), 0);
    EXPECT_EQ(FirstLineNotOfColumns(CsvLines("2\n1,2\n4,5,6"), shortLast), 2);
    // A column the window does not read takes any text.
    const CsvRows second{0, 2, 2, false,
                         [](int column, const QString& f) { return column != 2 || CsvFieldIsNumber(f); }};
    EXPECT_EQ(FirstLineNotOfColumns(CsvLines("name,1\nother,x"), second), 2);
}

TEST(CsvColumnsTest, ARefusalNamesTheFileAndWhy) {
    EXPECT_EQ(CsvNotRead(QStringLiteral("/tmp/case/points.csv"), CsvIsEmpty()),
              "\"points.csv\" was not read: it is empty. Nothing on show changed.");
    EXPECT_EQ(CsvLineIsNoRowOf(4, QStringLiteral("distance, offset and height")),
              "line 4 is no row of distance, offset and height");
}

}  // namespace
}  // namespace molvane
