#include "core/input_count.h"

#include <gtest/gtest.h>

using namespace molvane;

namespace {

// Each case counts a distance, a time and a final speed by their own rules (0 is no
// distance or time; a final speed of 0 is a stop): short, a value given that was
// passed over is named; over, the value typed where it counted, else (a value passed
// over typed, one of another count, or none) the last value counted, so a count that
// stays over always says so.
TEST(GivenValueCount, NamesThePassedOverOrOneValueThatCounted) {
    const Quantity blank, zero = 0.0, ten = 10.0, elsewhere = 10.0;
    constexpr int Elsewhere = 3, None = 4;  // typed: an input of another count, or none
    const struct {
        Quantity distance, time, final;
        int typed;  // 0 distance, 1 time, 2 final speed, Elsewhere, None
        const char* message;
        std::vector<std::pair<int, const char*>> notes;
    } cases[] = {
        {ten, blank, blank, 0, "Increase by 1", {}},
        {ten, zero, blank, 1, "Increase by 1", {{1, "Counts as not given: Increase by 1"}}},
        {zero,
         zero,
         blank,
         1,
         "Increase by 2",
         {{0, "Counts as not given: Increase by 2"}, {1, "Counts as not given: Increase by 2"}}},
        {ten, zero, blank, None, "Increase by 1", {{1, "Counts as not given: Increase by 1"}}},
        {ten, ten, blank, 1, "", {}},
        {ten, ten, zero, 2, "Decrease by 1", {{2, "Too many values given: Decrease by 1"}}},
        {ten, ten, zero, 0, "Decrease by 1", {{0, "Too many values given: Decrease by 1"}}},
        {ten, ten, zero, Elsewhere, "Decrease by 1", {{2, "Too many values given: Decrease by 1"}}},
        {ten, ten, zero, None, "Decrease by 1", {{2, "Too many values given: Decrease by 1"}}},
        {ten, ten, blank, Elsewhere, "", {}},
        {ten, zero, zero, 1, "", {}},
    };
    for (const auto& c : cases) {
        const Quantity* fields[] = {&c.distance, &c.time, &c.final, &elsewhere, nullptr};
        GivenValueCount count;
        count.add(c.distance, c.distance.nonZero());
        count.add(c.time, c.time.nonZero());
        count.add(c.final, c.final.given());
        EXPECT_EQ(count.message(2).toStdString(), c.message);
        std::vector<std::pair<int, std::string>> said;
        for (const FieldNote& n : count.notes(2, fields[c.typed]))
            for (int k = 0; k < 3; ++k)
                if (n.field == fields[k]) said.emplace_back(k, n.reason.toStdString());
        std::vector<std::pair<int, std::string>> expected;
        for (const auto& [k, reason] : c.notes) expected.emplace_back(k, reason);
        EXPECT_EQ(said, expected) << c.message << " typed " << c.typed;
    }
    // Over its count, a value typed that the count passed over leaves the reason at
    // the last value counted; the values passed over alone are named only while short.
    const Quantity d = 10.0, t = 10.0, v = 10.0, none = 0.0;
    GivenValueCount count;
    for (const Quantity* q : {&d, &t, &v}) count.add(*q, true);
    count.add(none, false);
    const std::vector<FieldNote> over = count.notes(2, &none);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].field, &v);
    EXPECT_TRUE(count.passedOverNotes(2).empty());
    GivenValueCount shortOne;
    shortOne.add(d, true);
    shortOne.add(none, false);
    ASSERT_EQ(shortOne.passedOverNotes(2).size(), 1u);
    EXPECT_EQ(shortOne.passedOverNotes(2)[0].field, &none);
}

}  // namespace
