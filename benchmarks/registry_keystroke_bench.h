#pragma once
// Registers a keystroke benchmark for every view of every window in the module
// registry (see registry_keystroke_bench.cpp). Called once the application exists.

#include <QtCore/QString>
#include <vector>

namespace molvane::bench {

// What one registered module got: its keystroke cases, or why it has none.
struct ModuleKeystrokes {
    QString tag;
    int cases = 0;
    // Empty when the module has a case; else why it needs none, or (with `fault` set)
    // why a window that shows an input got none, which the keystroke check fails on.
    QString skipped;
    bool fault = false;
    // The views that show no input, so need no case.
    std::vector<QString> viewsWithoutInput;
};

std::vector<ModuleKeystrokes> RegisterRegistryKeystrokes();

}  // namespace molvane::bench
