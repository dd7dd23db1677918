// The texts that hold no number in inputs whose values have no blank: the store gives
// no value while one stands and keeps what the editing began with, never the shorter
// number typed on the way; a value shown as if typed takes its place; a text stands for
// the owner's value it left.
#include "forms/untaken_texts.h"

#include <gtest/gtest.h>

namespace molvane {
namespace {

TEST(UntakenTexts, AStoreWithoutABlankKeepsWhatTheEditBeganWith) {
    UntakenTexts texts;
    double field = 7;
    std::vector<double> written;
    const ValueStore store = texts.store(3, {.value = [&] { return &field; },
                                             .write =
                                                 [&](double v) {
                                                     written.push_back(v);
                                                     field = v;
                                                 }});
    texts.editBegins(3, field);
    // "12" on the way to "12,5": taken, then the whole text refused.
    store.keep({TakenValue::Kind::Taken, 12, {}, {}});
    store.keep(TakenValue::Refusal("Not a number"));
    EXPECT_TRUE(texts.holds(3));
    EXPECT_DOUBLE_EQ(field, 7);
    EXPECT_TRUE(store.value().blank());
    EXPECT_EQ(texts.inputs(), std::vector<int>{3});
    EXPECT_TRUE(texts.anyIn(1, 3));
    EXPECT_FALSE(texts.anyIn(4, 9));
    // An empty box writes 0; a number goes with the text.
    store.keep({});
    EXPECT_FALSE(texts.holds(3));
    EXPECT_DOUBLE_EQ(field, 0);
    EXPECT_EQ(written, (std::vector<double>{12, 7, 0}));
    EXPECT_DOUBLE_EQ(store.value().or0(), 0);
}

TEST(UntakenTexts, AValueShownAsIfTypedAndAnotherOwnerTakeTheTextsPlace) {
    UntakenTexts texts;
    double a = 5, b = 9;
    int owner = 1;
    bool stillTyped = false;
    const ValueStore store = texts.store(600, {.value = [&] { return owner == 1 ? &a : &b; },
                                               .given = [](double v) { return v != 0 ? Quantity(v) : Quantity(); },
                                               .owner = [&] { return owner; },
                                               .stillTyped = [&] { return stillTyped; }});
    texts.editBegins(600, a, 1);
    // A number still being typed ("12e") is kept as one that holds no number.
    stillTyped = true;
    store.keep({TakenValue::Kind::Taken, 12, {}, {}});
    EXPECT_DOUBLE_EQ(a, 5);
    EXPECT_TRUE(texts.stands(600, 1, a));
    EXPECT_FALSE(texts.heldFor(600, 2));
    // The text stands no longer once the value it left is another.
    EXPECT_FALSE(texts.stands(600, 1, 6));
    // The start of another owner's edit gives nothing back to this one.
    owner = 2;
    EXPECT_FALSE(texts.valueAtStart(600, 2));
    {
        const UntakenTexts::Showing showing(texts);
        store.keep({TakenValue::Kind::Taken, 1, {}, {}});
    }
    EXPECT_FALSE(texts.holds(600));
    EXPECT_DOUBLE_EQ(b, 9);
    EXPECT_DOUBLE_EQ(store.value().or0(), 9);
    b = 0;
    EXPECT_TRUE(store.value().blank());
}

}  // namespace
}  // namespace molvane
