#include "avoidance/braking/braking_file.h"

#include <gtest/gtest.h>

#include "core/case_file.h"

namespace molvane::bta {
namespace {

// The reader says whether the file held a case: not when it holds not even the marker,
// and a file that ends after the marker is still read (its fields stay as they were).
TEST(BrakingFile, ReadSaysWhetherTheFileHeldTheMarker) {
    struct Case {
        const char* text;
        bool read;
    };
    for (const Case& k :
         {Case{"", false}, Case{"abc", false}, Case{" 2000 \r\n", true}, Case{" 2000 \r\n .7 ", true}}) {
        BrakingCase c;
        c.mu = 0.5;
        CaseReader r{QString::fromLatin1(k.text)};
        EXPECT_EQ(ReadBtaFile(r, c), k.read) << k.text;
        EXPECT_EQ(c.mu, Quantity(QByteArray(k.text).contains(".7") ? 0.7 : 0.5)) << k.text;
    }
}

}  // namespace
}  // namespace molvane::bta
