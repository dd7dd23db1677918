#pragma once
// The tables of typed inputs and shown texts the manoeuvre windows are held to: each
// case is typed into a fresh window with real clicks and keys, in the unit settings
// it names, and the texts the window then shows must read as the table says.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <string>
#include <utility>
#include <vector>

#include "core/current_settings.h"
#include "support/key_typing.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::test {

struct ShownCase {
    const char* settings;  // see UnitSettings
    std::vector<std::pair<int, const char*>> typed;
    const char* shown;
};

// `shownTexts` joins what the window shows; `type` enters one (index, text) of a case,
// by default typing `text` into input `index`.
template <class W, class Texts, class TypeStep>
void ExpectShownTexts(const std::vector<ShownCase>& cases, Texts shownTexts, TypeStep type) {
    for (const ShownCase& k : cases) {
        currentSettings() = UnitSettings(QString::fromLatin1(k.settings));
        auto w = OpenWindow<W>();
        QString typed;
        for (const auto& [index, text] : k.typed) {
            type(*w, index, text);
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        EXPECT_EQ(shownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

template <class W, class Texts>
void ExpectShownTexts(const std::vector<ShownCase>& cases, Texts shownTexts) {
    ExpectShownTexts<W>(cases, shownTexts,
                        [](W& w, int index, const char* text) { TypeIntoInput(w, index, QString::fromLatin1(text)); });
}

}  // namespace molvane::test
