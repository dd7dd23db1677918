#pragma once
// Small stand-in module windows for the shell's tests: a Form that records what its
// load saw, registered under a window class name of the module catalogue.

#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "shell/program_wiring.h"

namespace molvane::test {

struct LoadSeen {
    bool autoLoadOn = false;
    QString caseFileName;  // the case the opening handed (empty: none)
};

class FakeModuleWindow : public Form {
public:
    explicit FakeModuleWindow(QString formName) : formName_(std::move(formName)) {
        setObjectName(formName_);
        resize(200, 120);
    }
    LoadSeen seen;
    QString formName() const { return formName_; }

protected:
    void Form_Load() override {
        seen = {handoverFlags().AutoLoadOn, openingCase()};
        setCaption(QStringLiteral("set by the load"));
    }

private:
    QString formName_;
};

// The description a module of the program gives of the window class `formName` (its
// menu item, extensions, captions), without its factory; a bare one for a class the
// program does not build.
inline ModuleInfo DescriptionOf(const QString& formName) {
    static const ModuleRegistry program = [] {
        ModuleRegistry r;
        RegisterAllModules(r);
        return r;
    }();
    if (const ModuleInfo* m = program.byFormName(formName)) {
        ModuleInfo info = *m;
        info.create = nullptr;
        info.receive = nullptr;
        return info;
    }
    ModuleInfo info;
    info.tag = formName;
    info.formName = formName;
    info.title = formName;
    return info;
}

// Registers a fake module for the window class `formName`, described as the program
// describes it (tag as given, else the program's or the form name). `made` counts the
// windows its factory made; `fail` makes it return null.
inline bool RegisterFakeModule(const QString& formName, QString tag = {}, int* made = nullptr, bool fail = false) {
    ModuleInfo m = DescriptionOf(formName);
    if (!tag.isEmpty()) m.tag = tag;
    m.create = [formName, made, fail](const CaseOpening& opening) -> QObject* {
        if (fail) return nullptr;
        if (made) ++*made;
        auto* w = new FakeModuleWindow(formName);
        w->setOpening(opening);
        w->load();
        return w;
    };
    return currentModules()->add(std::move(m));
}

}  // namespace molvane::test
