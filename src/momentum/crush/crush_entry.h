#pragma once
// The layouts the crush window writes for the vector and omni momentum windows when
// it hands its COLM solution over, kept apart from the widgets so they can be checked
// on their own.

#include <QtCore/QString>
#include <array>

namespace molvane {
class CaseWriter;
struct Settings;
}  // namespace molvane

namespace molvane::crush {

// What the window hands to the vector and omni momentum windows (internal units).
struct ColmHandOver {
    double pdof1 = 0;
    double deltaV1 = 0;                                         // ft/s
    std::array<double, 3> angles{};                             // COLM angles 2, 3, 4
    double weight1 = 0, weight2 = 0;                            // lb
    double speedV1 = 0, speedV2 = 0, speedV3 = 0, speedV4 = 0;  // ft/s
};

// The vector momentum window's case layout (format 2011, inputs 0 to 8), through
// the shared vector file writer.
void WriteVectorHandOver(CaseWriter& w, const ColmHandOver& c, const Settings& s);
// The omni momentum window's case layout (format 2000, the second mode).
void WriteOmniHandOver(CaseWriter& w, const ColmHandOver& c, const Settings& s);

// The text a vehicle file name is handed over as: "None" when there is none (an empty
// name, "None", or the default-name note of a vehicle never opened or saved).
QString HandOverFileName(const QString& name);

}  // namespace molvane::crush
