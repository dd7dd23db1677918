// Every reason names its input on the message line by the input's name (its caption,
// or the name the window gives it), so in every registered window no two inputs on
// show in one view share a name: a reason must name a single input. Two inputs under
// one caption ("Initial Speed" for the vehicle and for the intruder) each get a name
// with the words that tell them apart.
//
// The windows that fail today are listed in input_names_known_faults.h; a listed window
// that passes fails the walk as well, so the list only shrinks.

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "input_names_known_faults.h"
#include "registered_windows.h"

namespace molvane {
namespace {

using test::RegisteredWindowTags;

const KnownInputNameFault* KnownNameFault(const std::string& tag) {
    for (const KnownInputNameFault& f : KnownInputNameFaults())
        if (tag == f.window) return &f;
    return nullptr;
}

// The names two or more inputs on show share, each with its inputs ("Initial Speed: 1, 5").
std::string InputsSharingAName(const Form& form) {
    std::map<QString, std::vector<int>> byName;
    for (int i : form.Label.indices()) {
        const ValueLabel* l = form.Label(i);
        if (!l || !l->isVisibleTo(&form) || l->property("freeText").toBool()) continue;
        byName[form.inputName(i)].push_back(i);
    }
    std::string shared;
    for (const auto& [name, inputs] : byName) {
        if (inputs.size() < 2) continue;
        if (!shared.empty()) shared += "; ";
        shared += name.toStdString() + ":";
        for (int i : inputs) shared += " " + std::to_string(i);
    }
    return shared;
}

class InputNamesWalk : public test::RegisteredWindowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(InputNamesWalk, NoTwoInputsOnShowShareAName) {
    const std::string tag = GetParam();
    const ModuleInfo* m = currentModules()->byTag(QString::fromStdString(tag));
    ASSERT_TRUE(m);
    const QPointer<QWidget> window = make(*m);
    auto* form = qobject_cast<Form*>(window.data());
    const KnownInputNameFault* known = KnownNameFault(tag);
    bool shares = false;
    if (form) {
        for (const FormView& v : form->layoutViews()) {
            if (!window) break;
            v.show();
            QCoreApplication::processEvents();
            const std::string shared = InputsSharingAName(*form);
            if (shared.empty()) continue;
            shares = true;
            if (!known)
                ADD_FAILURE() << tag << ", " << v.name.toStdString() << ": inputs share a name (" << shared << ")";
        }
    }
    if (known && !shares)
        ADD_FAILURE() << tag
                      << ": every input on show has a name of its own now; delete its line from "
                         "input_names_known_faults.h (\""
                      << known->fault << "\")";
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, InputNamesWalk, ::testing::ValuesIn(RegisteredWindowTags()),
                         test::WindowTestName);

TEST(InputNamesKnownFaults, NameRegisteredWindows) {
    const std::vector<std::string> tags = RegisteredWindowTags();
    for (const KnownInputNameFault& f : KnownInputNameFaults())
        EXPECT_NE(std::find(tags.begin(), tags.end(), std::string(f.window)), tags.end()) << f.window;
}

}  // namespace
}  // namespace molvane
