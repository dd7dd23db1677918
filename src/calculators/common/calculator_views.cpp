/*
 * Packages a window's views as stored callbacks, so nothing is typed until a view is run, and each
 * view past the empty one first replays the start and the typical case.
 */
#include "calculators/common/calculator_views.h"

#include "forms/form.h"

namespace molvane::calc {

void EnterCase(Form& window, const TypedCase& typed) {
    for (const auto& [index, text] : typed) window.enterInput(index, QString::fromLatin1(text));
}

std::vector<FormView> CaseViews(Form& window, std::function<void()> start, TypedCase typical,
                                std::vector<CaseView> over) {
    // Holds the window by reference, so the views must not outlive it; `start` is copied because
    // the empty view needs it too.
    const auto withCase = [&window, start, typical = std::move(typical)] {
        start();
        EnterCase(window, typical);
    };
    std::vector<FormView> views{{QStringLiteral("inputs, empty"), start},
                                {QStringLiteral("inputs and outputs"), withCase}};
    for (CaseView& v : over)
        views.push_back({std::move(v.name), [withCase, steps = std::move(v.steps)] {
                             withCase();
                             steps();
                         }});
    return views;
}

}  // namespace molvane::calc
