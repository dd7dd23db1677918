// The first results of a case move no command, in every window the program registers:
// opened fresh as the menu opens it, each button, option and box on show stands where
// it stood once the window's typical case is typed and its results are on show, and
// where it stands then once a word typed over an input takes them away. A command
// that moves as results come or go is one the user was about to click, now somewhere
// else.

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <string>
#include <utility>
#include <vector>

#include "case_walk.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "registered_windows.h"
#include "support/layout_check.h"

namespace molvane {
namespace {

class CommandsStandStillWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {};

TEST_P(CommandsStandStillWalk, TheFirstResultsMoveNoCommand) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    if (!openUntyped(*m)) return;
    form->resize(1300, 700);
    test::SettleLayouts();
    std::vector<std::pair<QPointer<QAbstractButton>, QPoint>> before;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(form)) before.emplace_back(b, b->mapTo(form, QPoint()));
    typeCase(*m, form);
    ASSERT_TRUE(window) << GetParam() << " closed as its case was typed";
    test::SettleLayouts();
    for (const auto& [b, at] : before) {
        if (b && b->isVisibleTo(form)) {
            EXPECT_EQ(b->mapTo(form, QPoint()), at) << GetParam() << ": '" << b->text().toStdString() << "'";
        }
    }
}

// Nor does a word typed over the case's first input, which takes its results away
// again: a command the user was about to click stands where it stood with the results.
TEST_P(CommandsStandStillWalk, TheResultsGoingMoveNoCommand) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    if (!openUntyped(*m)) return;
    form->resize(1300, 700);
    test::SettleLayouts();
    typeCase(*m, form);
    ASSERT_TRUE(window) << GetParam() << " closed as its case was typed";
    const auto typical = test::TypicalInputs().find(tag);
    if (typical == test::TypicalInputs().end() || typical->second.empty()) return;
    test::SettleLayouts();
    std::vector<std::pair<QPointer<QAbstractButton>, QPoint>> before;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(form)) before.emplace_back(b, b->mapTo(form, QPoint()));
    typeOver(typical->second.front().first, QStringLiteral("abc"));
    ASSERT_TRUE(window) << GetParam() << " closed as a word was typed";
    test::SettleLayouts();
    for (const auto& [b, at] : before) {
        if (b && b->isVisibleTo(form)) {
            EXPECT_EQ(b->mapTo(form, QPoint()), at) << GetParam() << ": '" << b->text().toStdString() << "'";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, CommandsStandStillWalk,
                         ::testing::ValuesIn(test::RegisteredWindowTags()), test::WindowTestName);

}  // namespace
}  // namespace molvane
