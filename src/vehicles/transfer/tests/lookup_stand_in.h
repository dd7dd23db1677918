#pragma once
// A stand-in for the look-up window in the module registry, for the tests of the
// modules that ask it for a vehicle: each window it makes records the requests it is
// opened with.

#include <QtCore/QObject>
#include <vector>

#include "core/module_registry.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::test {

class LookupStandInWindow : public QObject, public VehicleLookupRequests {
public:
    using QObject::QObject;
    void takeLookupRequest(int request, QObject*) override { requests.push_back(request); }
    std::vector<int> requests;
};

// Registers as the "DAZ" module; its windows are children of the stand-in, so they
// go with it.
class LookupStandIn : public QObject {
public:
    explicit LookupStandIn(ModuleRegistry& registry) {
        ModuleInfo daz;
        daz.tag = QStringLiteral("DAZ");
        daz.create = [this](const CaseOpening&) -> QObject* {
            ++opened;
            last = new LookupStandInWindow(this);
            return last;
        };
        registry.add(daz);
    }
    // The request the last window made was opened with; 0 without one.
    int request() const { return last && !last->requests.empty() ? last->requests.back() : 0; }

    int opened = 0;
    LookupStandInWindow* last = nullptr;
};

}  // namespace molvane::test
