#include "momentum/core/vector_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"
#include "core/settings.h"

namespace molvane::momentum {
namespace {

QStringList Lines(const VectorFileValues& v, int places) {
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = places;
    CaseWriter w;
    WriteVectorFile(w, v, s);
    return w.content().split(QStringLiteral("\r\n"));
}

TEST(VectorFileTest, LayoutAtEveryPrecision) {
    VectorFileValues v;
    v.pdof1 = 0;
    v.deltaV1 = 30;
    v.angles = {360, 10.123456, 180};
    v.weight1 = 3000;
    v.weight2 = 4000.5;
    const QStringList four = Lines(v, 4);
    ASSERT_EQ(four.size(), 11);  // ten lines and the end
    EXPECT_EQ(four[0].trimmed(), "2011");
    EXPECT_EQ(four[1], "30.0000");
    EXPECT_EQ(four[3], ".0000");
    EXPECT_EQ(four[4], "360.0000");
    EXPECT_EQ(four[5], "10.1234");
    EXPECT_EQ(four[8].trimmed(), "3000");
    EXPECT_EQ(four[9].trimmed(), "4000.5");
    EXPECT_EQ(Lines(v, 2)[1], "30.00");
    // The blank markers stay exact whatever the precision, so the receiver sees blanks.
    for (int places : {1, 2, 4, 6}) {
        SCOPED_TRACE(places);
        const QStringList l = Lines(v, places);
        EXPECT_EQ(l[2].trimmed(), "-99.9999");
        EXPECT_EQ(l[7].trimmed(), "-99.9999");
    }
    // A force across the vehicle has no lateral share: cos 90 is cut to 0.
    v.pdof1 = 90;
    EXPECT_EQ(Lines(v, 4)[1], ".0000");
}

}  // namespace
}  // namespace molvane::momentum
