#include "platform/beep.h"

#include <QtWidgets/QApplication>

namespace molvane {

namespace {
std::shared_ptr<Beeper>& Installed() {
    static std::shared_ptr<Beeper> beeper = std::make_shared<SystemBeeper>();
    return beeper;
}
}  // namespace

void SystemBeeper::beep() { QApplication::beep(); }

std::shared_ptr<Beeper> InstallBeeper(std::shared_ptr<Beeper> beeper) {
    std::shared_ptr<Beeper> previous = Installed();
    Installed() = beeper ? std::move(beeper) : std::make_shared<SystemBeeper>();
    return previous;
}

void Beep() { Installed()->beep(); }

}  // namespace molvane
