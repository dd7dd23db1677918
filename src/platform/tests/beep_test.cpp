/*
 * Checks that an installed beeper receives the beeps until another takes its place; InstallBeeper
 * hands back the beeper it displaced, which lets the test put the system's one back.
 */
#include "platform/beep.h"

#include <gtest/gtest.h>

namespace molvane {
namespace {

struct CountingBeeper : Beeper {
    int beeps = 0;
    void beep() override { ++beeps; }
};

TEST(BeepTest, AnInstalledBeeperTakesTheBeepsUntilReplaced) {
    auto counting = std::make_shared<CountingBeeper>();
    const std::shared_ptr<Beeper> system = InstallBeeper(counting);
    Beep();
    Beep();
    EXPECT_EQ(counting->beeps, 2);
    EXPECT_EQ(InstallBeeper(system), counting);
    Beep();
    EXPECT_EQ(counting->beeps, 2);
    // Null puts the system's beeper back.
    InstallBeeper(nullptr);
    EXPECT_NE(InstallBeeper(system), nullptr);
}

}  // namespace
}  // namespace molvane
