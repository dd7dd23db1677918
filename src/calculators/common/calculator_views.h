#pragma once
// The views a calculator window offers the layout and key-walk checks, formed one way:
// the inputs empty, the inputs with the window's typical case typed in, then each
// further view as its commands over that case.

#include <QtCore/QString>
#include <functional>
#include <utility>
#include <vector>

namespace molvane {
class Form;
struct FormView;
}  // namespace molvane

namespace molvane::calc {

// Inputs and the texts typed into them (Latin-1), in order, each through the edit box.
using TypedCase = std::vector<std::pair<int, const char*>>;

void EnterCase(Form& window, const TypedCase& typed);

// A view over the typical case: its name and the commands that reach it once the case
// is typed.
struct CaseView {
    QString name;
    std::function<void()> steps;
};

// "inputs, empty" (`start` alone), "inputs and outputs" (`start`, then `typical`
// typed), then each of `over` after the case.
std::vector<FormView> CaseViews(Form& window, std::function<void()> start, TypedCase typical,
                                std::vector<CaseView> over);

}  // namespace molvane::calc
