#pragma once
// What the calculator windows' tests share: typing a case with real keys, and the walk
// over inputs a solved case refuses (the settings presets and the opener are the
// tests' shared ones).

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "forms/form.h"
#include "support/key_typing.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::calc::test {

// Each input clicked and its text typed with real keys, in order.
inline void TypeCase(Form& w, std::initializer_list<std::pair<int, const char*>> typed) {
    molvane::test::TypeIntoInput(w, typed);
}

// Keys typed into an input of a solved case and the note that says why its results
// went.
struct Refusal {
    int input;
    const char* typed;
    const char* note;
};

// For each refusal: a fresh window with its case solved (`solved` says the results
// show), the refusal typed, then `expectRefused` checks what the window shows.
template <class W>
void ExpectEachRefused(const std::vector<Refusal>& cases, const std::function<std::unique_ptr<W>()>& openSolved,
                       const std::function<bool(W&)>& solved,
                       const std::function<void(W&, const Refusal&)>& expectRefused) {
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.typed);
        std::unique_ptr<W> w = openSolved();
        ASSERT_TRUE(solved(*w));
        molvane::test::TypeIntoInput(*w, c.input, QString::fromLatin1(c.typed));
        expectRefused(*w, c);
    }
}

}  // namespace molvane::calc::test
