/*
 * Describes the factor calculator to the registry: its tag, file type, titles and help, plus two
 * callbacks, one that creates an frmTDADF window and one that makes an existing window load its
 * case file and come to the front.
 */
#include "timedistance/adf/adf_module.h"

#include "core/handover.h"
#include "core/module_registry.h"
#include "timedistance/adf/adf_window.h"

namespace molvane::adf {

void RegisterAdfModule(ModuleRegistry& registry) {
    ModuleInfo info;
    info.tag = QString::fromLatin1(AdfTag);
    info.extensions = {QStringLiteral("adf")};
    info.title = QStringLiteral("Acceleration-Deceleration Factor");
    info.formName = QStringLiteral("frmTDADF");
    info.dialogTitle = QStringLiteral("Acceleration-Deceleration File");
    info.dialogFilter = QStringLiteral("Acceleration-Deceleration (*.adf) files|*.adf");
    info.helpPdf = QStringLiteral("moadf.pdf");
    info.helpAnchor = QStringLiteral("#Module1");
    info.create = &NewModuleWindow<frmTDADF>;
    info.receive = [](QObject* window) {
        auto* w = qobject_cast<frmTDADF*>(window);
        // A null pointer or a window of another class makes the cast give null, and the call then
        // does nothing.
        if (!w) return;
        w->LoadAdfFile();
        w->raise();
    };
    registry.add(std::move(info));
}

}  // namespace molvane::adf
