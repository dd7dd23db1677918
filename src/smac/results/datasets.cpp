/*
 * Keeps the fixed table of viewable datasets and answers two questions about an option: where its
 * file is, and what to say when it is not there. An option is simply an index into the table, so
 * both functions check its range before they use it.
 */
#include "smac/results/datasets.h"

#include "core/file_io.h"
#include "core/file_lookup.h"

namespace molvane::smac {

// The order is part of the interface: the constants in the header's dataset namespace (2, 9, 10
// and 11) are places in this list, so inserting or moving an entry means changing them too. The
// list is built on the first call and shared by later ones.
const std::array<DatasetEntry, DatasetCount>& Datasets() {
    static const std::array<DatasetEntry, DatasetCount> list{{
        {QStringLiteral("Interface Output File (Input.dat)"), QStringLiteral("INPUT.DAT")},
        {QStringLiteral("Input Echo (InputEcho.dat)"), QStringLiteral("InputEcho.dat")},
        {QStringLiteral("Position, Velocity, Acceleration (PosVelAcc.dat)"), QStringLiteral("PosVelAcc.dat")},
        {QStringLiteral("Damage (Damage.dat)"), QStringLiteral("Damage.dat")},
        {QStringLiteral("Messages (Message.dat)"), QStringLiteral("Message.dat")},
        {QStringLiteral("V1 Position, Velocity, Acceleration (V1PVA.dat)"), QStringLiteral("V1PVA.dat")},
        {QStringLiteral("V2 Position, Velocity, Acceleration (V2PVA.dat)"), QStringLiteral("V2PVA.dat")},
        {QStringLiteral("Friction Demand - Steer - Vehicle1 (Veh1.dat)"), QStringLiteral("Veh1.dat")},
        {QStringLiteral("Friction Demand - Steer - Vehicle2 (Veh2.dat)"), QStringLiteral("Veh2.dat")},
        {QStringLiteral("System Linear and Angular Momentum (SLAMV1.dat)"), QStringLiteral("SLAMV1.dat")},
        {QStringLiteral("System Linear and Angular Momentum (SLAMV2.dat)"), QStringLiteral("SLAMV2.dat")},
        {QStringLiteral("Complete Output Dataset (Output.dat)"), QStringLiteral("Output.dat")},
        {QStringLiteral("smacMO1C.csv"), QStringLiteral("smacMO1C.csv")},
        {QStringLiteral("smacMO2C.csv"), QStringLiteral("smacMO2C.csv")},
    }};
    return list;
}

QString DatasetPath(const QString& folder, int option) {
    if (option < 0 || option >= DatasetCount) return {};
    // The length test treats a missing file and an empty one alike.
    const QString path = FindFileNoCase(folder, Datasets()[std::size_t(option)].file);
    return RegularFileLength(path) > 0 ? path : QString();
}

// Names the file as the table spells it; an option out of range gives an empty text.
QString MissingDatasetMessage(int option) {
    if (option < 0 || option >= DatasetCount) return {};
    return QStringLiteral("\"") + Datasets()[std::size_t(option)].file + QStringLiteral("\" does not exist.");
}

}  // namespace molvane::smac
