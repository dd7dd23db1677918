// The first results of a case move no command, in every window the program registers:
// opened fresh as the menu opens it, each button, option and box on show stands where
// it stood once the window's typical case is typed and its results are on show, and
// where it stands then once a word typed over an input takes them away. A command
// that moves as results come or go is one the user was about to click, now somewhere
// else.

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtWidgets/QAbstractButton>
#include <map>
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

// The typical cases give short results, and the walk above sees the windows at one size
// of its own: results as long as a case of these windows holds (two trucks: energies and
// momenta of eight digits) typed over the typical case widen no panel there either, at
// the size the window opens at as at the walk's, as they come and as a word takes them
// away. They moved the inline window's files panel and linear momentum's commands.
const std::map<QString, std::vector<std::pair<int, QString>>>& WideResultCases() {
    static const std::map<QString, std::vector<std::pair<int, QString>>> m = {
        // Delta V1, both weights, impact V1.
        {"VIM", {{1, "50"}, {2, "80000"}, {3, "80000"}, {5, "120"}}},
        // Both weights and departure speeds.
        {"LMO", {{3, "80000"}, {4, "100"}, {12, "80000"}, {13, "100"}}},
    };
    return m;
}

std::vector<std::string> WideResultTags() {
    std::vector<std::string> tags;
    for (const auto& [tag, inputs] : WideResultCases()) tags.push_back(tag.toStdString());
    return tags;
}

class WideResultsWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {};

TEST_P(WideResultsWalk, LongResultsMoveNoCommand) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    for (const QSize size : {QSize(), QSize(1300, 700)}) {
        SCOPED_TRACE(size.isValid() ? "at 1300 x 700" : "at its opening size");
        ASSERT_TRUE(openUntyped(*m));
        if (size.isValid()) form->resize(size);
        test::SettleLayouts();
        std::vector<std::pair<QPointer<QAbstractButton>, QPoint>> before;
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(form)) before.emplace_back(b, b->mapTo(form, QPoint()));
        const auto standStill = [&](const char* when) {
            test::SettleLayouts();
            for (const auto& [b, at] : before) {
                if (b && b->isVisibleTo(form)) {
                    EXPECT_EQ(b->mapTo(form, QPoint()), at) << when << ": '" << b->text().toStdString() << "'";
                }
            }
        };
        typeCase(*m, form);
        for (const auto& [i, text] : WideResultCases().at(tag)) typeOver(i, text);
        ASSERT_TRUE(window);
        standStill("with long results");
        typeOver(WideResultCases().at(tag).front().first, QStringLiteral("abc"));
        standStill("once they went");
    }
}

INSTANTIATE_TEST_SUITE_P(WindowsWithLongResults, WideResultsWalk, ::testing::ValuesIn(WideResultTags()),
                         test::WindowTestName);

}  // namespace
}  // namespace molvane
