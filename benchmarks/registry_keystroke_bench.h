#pragma once
// Registers a keystroke benchmark for every view of every window in the module
// registry (see registry_keystroke_bench.cpp). Called once the application exists.

namespace molvane::bench {

void RegisterRegistryKeystrokes();

}  // namespace molvane::bench
