/*
 * Runs handlers that throw and checks that RunReported stops the exception, returns false and
 * passes its text to the installed hook or, with no hook set, to the prompter.
 */
#include "core/handler_failure.h"

#include <stdexcept>

#include "core/prompter.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::MolvaneTest;

class HandlerFailureTest : public MolvaneTest {
protected:
    // The hook outlives a test, and the first test's hook refers to its local list of reports. The
    // common check is therefore put back before the base class tears down, so that no later
    // failure reaches a dead list.
    void TearDown() override {
        test::InstallHandlerFailureCheck();
        MolvaneTest::TearDown();
    }
};

TEST_F(HandlerFailureTest, AThrowingHandlerIsStoppedAndReportedOnce) {
    std::vector<QString> reports;
    SetHandlerFailureHook([&](const QString& d) { reports.push_back(d); });
    EXPECT_FALSE(RunReported([] { throw std::runtime_error("cell 7 has no value"); }));
    EXPECT_FALSE(RunReported([] { throw 42; }));
    EXPECT_TRUE(RunReported([] {}));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], QStringLiteral("cell 7 has no value"));
    EXPECT_EQ(reports[1], QStringLiteral("an unknown exception"));
}

TEST_F(HandlerFailureTest, WithoutAHookTheUserIsToldThroughThePrompter) {
    SetHandlerFailureHook({});
    prompter->answers = {answer::Ok};
    RunReported([] { throw std::runtime_error("no room left"); });
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(prompter->shown[0].title, programTitle());
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("no room left")));
}

}  // namespace
}  // namespace molvane
