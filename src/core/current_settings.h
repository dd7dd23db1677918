#pragma once
// The settings in force: those of the program context installed now (a test's own
// while its ScopedProgramContext lives). A file that reads or sets only the settings
// includes this instead of the whole context, so a change to the context's other
// members does not recompile it.

namespace molvane {

struct Settings;

Settings& currentSettings();

}  // namespace molvane
