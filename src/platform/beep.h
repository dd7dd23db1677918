#pragma once
// The system's default beep, through a small service so tests can count beeps
// instead of sounding them.

#include <memory>

namespace molvane {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The platform's default signal (one short sound).
class SystemBeeper final : public Beeper {
public:
    void beep() override;
};

// Installs `beeper` (null: the system's again) and returns the one it replaces.
std::shared_ptr<Beeper> InstallBeeper(std::shared_ptr<Beeper> beeper);

// Sounds the beep through the beeper in force.
void Beep();

}  // namespace molvane
