// A range case saved with its significance left blank (an empty line in the file)
// reads back as it was: the line after it is the count, not the significance.

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "statistics/range/range_file.h"

namespace molvane::rmc {
namespace {

TEST(RangeBlankSignificance, AnEmptySignificanceLineReadsBackBlank) {
    RangeCase c;
    c.description = QStringLiteral("Speeds");
    c.values[0] = 10.;
    c.values[1] = 20.;
    c.values[2] = 30.;
    CaseWriter w;
    WriteRangeFile(w, c);
    CaseReader r(w.bytes());
    const RangeFileRead read = ReadRangeFile(r);
    EXPECT_TRUE(read.complete);
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(read.data.significance.blank());
    ASSERT_EQ(read.data.values.size(), c.values.size());
    for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(read.data.values[i].optional(), c.values[i].optional()) << i;
}

}  // namespace
}  // namespace molvane::rmc
