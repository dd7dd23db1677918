// One keystroke in every window the program registers, found by walking the module
// registry as the menus do: a window registered later is measured without a line here.
// Each window is measured in every view it declares (the view as opened, with a case,
// with its graph, ...) where an input shows, at its first input shown, without and with
// a repaint: Keystroke/<tag>/<view> and KeystrokeRepaint/<tag>/<view>.
//
// A view that shows no input has nothing to type into, so no case. A module gets none
// at all when its window is not a form (the report-printing help is a plain widget)
// or is a form without inputs (the function-key, internet-links and information
// boards only show text and buttons); the registration says which, and the keystroke
// check (bench_main.cpp, --keystroke_check) fails on a window with an input that got
// no case for any other reason.
#include "registry_keystroke_bench.h"

#include <QtWidgets/QApplication>
#include <memory>

#include "core/module_registry.h"
#include "core/program_context.h"
#include "shell/program_wiring.h"
#include "window_keystroke.h"

namespace molvane::bench {

namespace {

// Opens the module's window as the menus do (loaded and shown), sized as the other
// keystroke benchmarks size theirs.
std::function<std::unique_ptr<Form>()> OpenModule(const QString& tag) {
    return [tag]() -> std::unique_ptr<Form> {
        const ModuleInfo* m = ctx().modules->byTag(tag);
        if (!m || !m->create) return nullptr;
        QObject* made = m->create(CaseOpening{});
        auto* form = qobject_cast<Form*>(made);
        if (!form) {
            delete made;
            return nullptr;
        }
        form->resize(1100, 700);
        QApplication::processEvents();
        return std::unique_ptr<Form>(form);
    };
}

// Walks the window's views up to `view` in order, as each expects the one before it.
std::function<void(Form&)> ShowView(int view) {
    return [view](Form& w) {
        const std::vector<FormView> views = w.layoutViews();
        for (int v = 0; v <= view && v < int(views.size()); ++v) views[size_t(v)].show();
        QApplication::processEvents();
    };
}

}  // namespace

std::vector<ModuleKeystrokes> RegisterRegistryKeystrokes() {
    RegisterAllModules(*ctx().modules);
    std::vector<ModuleKeystrokes> registered;
    for (const ModuleInfo& m : ctx().modules->modules()) {
        ModuleKeystrokes& got = registered.emplace_back();
        got.tag = m.tag;
        if (!m.create) {
            got.skipped = QStringLiteral("no window of its own");
            continue;
        }
        // The views are the window's own: one window is opened and walked through them
        // to read their names and see which show an input to type into.
        QObject* made = m.create(CaseOpening{});
        auto* form = qobject_cast<Form*>(made);
        if (!form) {
            got.skipped = made ? QStringLiteral("its window is a %1, not a form: no input to type into")
                                     .arg(QString::fromLatin1(made->metaObject()->className()))
                               : QStringLiteral("its window did not open");
            got.fault = !made;
            delete made;
            continue;
        }
        std::unique_ptr<Form> probe(form);
        probe->resize(1100, 700);
        QApplication::processEvents();
        if (probe->Label.indices().empty()) {
            got.skipped = QStringLiteral("a form without inputs");
            continue;
        }
        const std::vector<FormView> views = probe->layoutViews();
        std::vector<bool> typable;
        for (const FormView& view : views) {
            view.show();
            QApplication::processEvents();
            typable.push_back(FirstShownInput(*probe) != NoShownInput);
        }
        probe.reset();
        for (int v = 0; v < int(views.size()); ++v) {
            if (!typable[size_t(v)]) {
                got.viewsWithoutInput.push_back(views[size_t(v)].name);
                continue;
            }
            ++got.cases;
            KeystrokeCase c;
            c.open = OpenModule(m.tag);
            c.prepare = ShowView(v);
            c.firstShownInput = true;
            const std::string name = m.tag.toStdString() + "/" + views[size_t(v)].name.toStdString();
            for (const Repaint r : {Repaint::No, Repaint::Yes})
                benchmark::RegisterBenchmark(
                    (std::string(r == Repaint::Yes ? "KeystrokeRepaint/" : "Keystroke/") + name).c_str(),
                    [c, r](benchmark::State& s) { RunKeystroke(s, c, r); })
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
        }
        if (got.cases == 0) {
            // Inputs it has, but none on show in any view: a window the user cannot type
            // into, or views that no longer show what they are named for.
            got.skipped = QStringLiteral("its inputs show in none of its %1 views").arg(views.size());
            got.fault = true;
        }
    }
    return registered;
}

}  // namespace molvane::bench
