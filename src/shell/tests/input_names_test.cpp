// Every reason names its input on the message line by the input's name (its caption,
// or the name the window gives it), so in every registered window each input on show in
// one view has a name of words, not its number, and no two share one: a reason must
// name a single input. Two inputs under
// one caption ("Initial Speed" for the vehicle and for the intruder) each get a name
// with the words that tell them apart.

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <map>
#include <string>
#include <vector>

#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "registered_windows.h"

namespace molvane {
namespace {

using test::RegisteredWindowTags;

// The names two or more inputs on show share, each with its inputs ("Initial Speed: 1, 5").
std::string InputsSharingAName(const Form& form) {
    std::map<QString, std::vector<int>> byName;
    for (int i : form.Label.indices()) {
        const ValueLabel* l = form.Label(i);
        if (!l || !l->isVisibleTo(&form) || form.bindings().takesWords(i)) continue;
        byName[form.bindings().inputName(i)].push_back(i);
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

// The inputs on show named by their number alone ("Input 3"), which a reason cannot
// name for the user.
std::string InputsNamedByNumber(const Form& form) {
    static const QRegularExpression byNumber(QStringLiteral("^Input -?\\d+$"));
    std::string named;
    for (int i : form.Label.indices()) {
        const ValueLabel* l = form.Label(i);
        if (!l || !l->isVisibleTo(&form) || form.bindings().takesWords(i)) continue;
        if (byNumber.match(form.bindings().inputName(i)).hasMatch())
            named += (named.empty() ? "" : ", ") + std::to_string(i);
    }
    return named;
}

class InputNamesWalk : public test::RegisteredWindowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(InputNamesWalk, EveryInputOnShowHasANameOfItsOwn) {
    const std::string tag = GetParam();
    const ModuleInfo* m = currentModules()->byTag(QString::fromStdString(tag));
    ASSERT_TRUE(m);
    const QPointer<QWidget> window = make(*m);
    auto* form = qobject_cast<Form*>(window.data());
    if (form) {
        for (const FormView& v : form->layoutViews()) {
            if (!window) break;
            v.show();
            QCoreApplication::processEvents();
            const std::string shared = InputsSharingAName(*form);
            EXPECT_TRUE(shared.empty()) << tag << ", " << v.name.toStdString() << ": inputs share a name (" << shared
                                        << ")";
            const std::string numbered = InputsNamedByNumber(*form);
            EXPECT_TRUE(numbered.empty())
                << tag << ", " << v.name.toStdString() << ": inputs named by number (" << numbered << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, InputNamesWalk, ::testing::ValuesIn(RegisteredWindowTags()),
                         test::WindowTestName);

}  // namespace
}  // namespace molvane
