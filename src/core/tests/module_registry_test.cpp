/*
 * Exercises the module registry with one sample module whose factory counts its calls. Tests add
 * it, look it up by tag or extension, compare revision stamps, and open its default window. The
 * count tells a newly built window from a reused one.
 */
#include "core/module_registry.h"

#include "support/molvane_test.h"

using namespace molvane;

namespace {

// The factory keeps the pointer, so the counter must outlive every call that opens a window.
ModuleInfo deceleration(int* created) {
    ModuleInfo m;
    m.tag = QStringLiteral("TDD");
    m.extensions = {QStringLiteral(".tdd")};
    m.title = QStringLiteral("Time Distance Deceleration");
    m.formName = QStringLiteral("frmTDDec");
    m.create = [created](const CaseOpening&) {
        ++*created;
        return new QObject;
    };
    return m;
}

}  // namespace

using ModuleRegistryTest = molvane::test::MolvaneTest;

TEST_F(ModuleRegistryTest, LooksUpByTagAndExtensionWithoutRegardToCase) {
    int created = 0;
    ModuleRegistry& r = *currentModules();
    ASSERT_TRUE(r.add(deceleration(&created)));
    EXPECT_FALSE(r.add(deceleration(&created))) << "tags are unique";
    ModuleInfo none;
    EXPECT_FALSE(r.add(none));
    ASSERT_NE(r.byTag(u"tdd"), nullptr);
    EXPECT_EQ(r.byTag(u"tdd")->formName, QStringLiteral("frmTDDec"));
    // An extension is found with or without its leading dot and in either case, but an empty one
    // finds nothing.
    EXPECT_EQ(r.byExtension(u"TDD"), r.byTag(u"TDD"));
    EXPECT_EQ(r.byExtension(u".Tdd"), r.byTag(u"TDD"));
    EXPECT_EQ(r.byExtension(u"cam"), nullptr);
    EXPECT_EQ(r.byExtension(u""), nullptr);
    EXPECT_EQ(r.byTag(u"CAM"), nullptr);
    EXPECT_EQ(r.modules().size(), 1u);
}

// What is built from a registry is built again when its stamp differs: an addition
// changes it, a refused one does not, and no two registries share one.
TEST_F(ModuleRegistryTest, RevisionChangesWithEveryAdditionAndDiffersBetweenRegistries) {
    int created = 0;
    ModuleRegistry a, b;
    // Two registries differ even while both are empty, so a stamp cannot be a plain count of
    // modules.
    EXPECT_NE(a.revision(), b.revision());
    const quint64 empty = a.revision();
    ASSERT_TRUE(a.add(deceleration(&created)));
    const quint64 one = a.revision();
    EXPECT_NE(one, empty);
    EXPECT_FALSE(a.add(deceleration(&created)));
    EXPECT_EQ(a.revision(), one);
    ASSERT_TRUE(b.add(deceleration(&created)));
    EXPECT_NE(b.revision(), one);
}

TEST_F(ModuleRegistryTest, TracksTheSingleDefaultWindow) {
    int created = 0;
    ModuleRegistry& r = *currentModules();
    r.add(deceleration(&created));
    EXPECT_EQ(r.defaultWindow(u"TDD"), nullptr);
    QObject* first = r.openDefault(u"tdd");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(r.openDefault(u"TDD"), first) << "an open default window is reused";
    EXPECT_EQ(created, 1);
    // The window is deleted behind the registry's back; the next lookup must give null, not the
    // stale pointer.
    delete first;
    EXPECT_EQ(r.defaultWindow(u"TDD"), nullptr) << "a closed default window is forgotten";
    // The caller deletes the window here, and the count of 2 shows that it was built afresh.
    std::unique_ptr<QObject> second(r.openDefault(u"TDD"));
    EXPECT_EQ(created, 2);
    EXPECT_EQ(r.openDefault(u"nosuch"), nullptr);
}
