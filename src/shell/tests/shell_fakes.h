#pragma once
// Small stand-in module windows for the shell's tests: a Form that records what its
// load saw, registered under a window class name of the module catalogue.

#include "core/module_registry.h"
#include "core/program_context.h"
#include "forms/form.h"

namespace molvane::test {

struct LoadSeen {
    bool loadOnOpen = false;
    bool autoLoadOn = false;
    QString caseFileName;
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
        ProgramContext& c = ctx();
        seen = {c.LoadOnOpen, c.AutoLoadOn, c.CaseFileName};
        setCaption(QStringLiteral("set by the load"));
    }

private:
    QString formName_;
};

// Registers a fake module for the window class `formName` (tag = form name unless
// given). `made` counts the windows its factory made; `fail` makes it return null.
inline bool RegisterFakeModule(const QString& formName, QString tag = {}, int* made = nullptr, bool fail = false) {
    ModuleInfo m;
    m.tag = tag.isEmpty() ? formName : tag;
    m.formName = formName;
    m.title = formName;
    m.create = [formName, made, fail]() -> QObject* {
        if (fail) return nullptr;
        if (made) ++*made;
        auto* w = new FakeModuleWindow(formName);
        w->load();
        return w;
    };
    return ctx().modules->add(std::move(m));
}

}  // namespace molvane::test
