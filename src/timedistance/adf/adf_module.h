#pragma once
// Registration of the acceleration-deceleration factor calculator.

namespace molvane {
class ModuleRegistry;
}  // namespace molvane

namespace molvane::adf {


// Registers the factor window under the tag "ADF" (case files ".adf"). Its default
// window is the one shared copy that drag-factor requests open.
void RegisterAdfModule(ModuleRegistry& registry);

}  // namespace molvane::adf
