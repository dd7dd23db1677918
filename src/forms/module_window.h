#pragma once
// A module window class describes itself once, in a static `moduleInfo()`: its tag,
// case-file extensions, titles, dialog words and help. The window's constructor takes
// its case-file words and help from there, and `RegisterModule<W>()` puts the same
// description, with the factory, into the registry.

#include "core/module_registry.h"
#include "forms/form.h"

namespace molvane {

// The parts of a module's description a window of it keeps: the case-file extension
// (the first one), the Open/Save words and the help document and anchor.
inline void ApplyModuleInfo(Form& window, const ModuleInfo& m) {
    window.CaseExt = m.extensions.value(0);
    window.CaseDialogTitle = m.dialogTitle;
    window.CaseDialogFilter = m.dialogFilter;
    window.HelpPdf = m.helpPdf;
    window.HelpAnchor = m.helpAnchor;
}

// The `receive` entry of a module whose open default window takes a handed-over case
// as its load would: it reads the case the opening names, re-displays, and comes to
// the front.
template <class W>
void ReceiveHandedOverCase(QObject* window, const CaseOpening& opening) {
    auto* w = qobject_cast<W*>(window);
    if (!w) return;
    if (!opening.fileName.isEmpty()) {
        w->loadCase(opening.fileName);
        w->refresh();
    }
    w->raise();
}

// Registers window class W (which has `static ModuleInfo moduleInfo()`) with the
// factory that makes a new loaded window of it. False when its tag is taken.
template <class W>
bool RegisterModule(ModuleRegistry& registry) {
    ModuleInfo m = W::moduleInfo();
    m.create = &NewModuleWindow<W>;
    return registry.add(std::move(m));
}

}  // namespace molvane
