/*
 * Turns a parsed motion-analysis file into the arrays the diagram uses, and maps the four file
 * labels to a vehicle and a kind of file. A chosen path goes through TakeMotionFile to the shared
 * reader and then to MotionFromFile, which rejects a file that is not whole. The arrays are sized
 * from the phase count before they are filled, and the accessors give 0 for a phase outside them.
 */
#include "momentum/digital/motion/dlm_motion_file.h"

#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::dlm {

void VehicleMotion::ResizeMotionPhaseArrays() {
    // The extra element is the impact point at index 0: 3 phases give 4 elements, and a negative
    // count still gives 1.
    const std::size_t size = std::size_t(MotionPhaseCount < 0 ? 0 : MotionPhaseCount) + 1;
    MotionPhaseDistance.resize(size, 0.0);
    MotionPhaseLateral.resize(size, 0.0);
    MotionPhaseHeading.resize(size, 0.0);
}

namespace {

double At(const std::vector<double>& values, int i) {
    // The bound is the array's own length, not MotionPhaseCount, so changing the count without
    // resizing cannot cause a read past the end.
    return i >= 0 && std::size_t(i) < values.size() ? values[std::size_t(i)] : 0.0;
}

}  // namespace

double VehicleMotion::distance(int i) const { return At(MotionPhaseDistance, i); }
double VehicleMotion::lateral(int i) const { return At(MotionPhaseLateral, i); }
double VehicleMotion::heading(int i) const { return At(MotionPhaseHeading, i); }

std::optional<VehicleMotion> MotionFromFile(const MotionAnalysisFile& file) {
    // The flags and the two values after the totals are not needed here: a file that
    // ends after the totals is whole for the diagram.
    const bool totalsRead = file.reached == MotionFileStage::Flags || file.reached == MotionFileStage::All;
    if (!totalsRead || !file.phaseCount || *file.phaseCount < 0) return std::nullopt;
    // The arrays are sized from the count but filled from the list, so the two must agree or the
    // loop could write past the end.
    if (file.phases.size() != std::size_t(*file.phaseCount)) return std::nullopt;
    VehicleMotion m;
    m.MotionPhaseCount = *file.phaseCount;
    m.ResizeMotionPhaseArrays();
    for (std::size_t i = 0; i < file.phases.size(); ++i) {
        const MotionPhase& p = file.phases[i];
        m.MotionPhaseDistance[i + 1] = p.linearDistance();
        m.MotionPhaseLateral[i + 1] = p.offsetTotal();
        m.MotionPhaseHeading[i + 1] = p.finalSlipAngle();
    }
    m.MotionSpeed = file.startSpeed.value_or(0);
    m.MotionTotalDistance = file.totalDistance.value_or(0);
    return m;
}

std::optional<VehicleMotion> ReadVehicleMotion(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return MotionFromFile(ReadMotionAnalysisFileAt(path, MotionPhases::NoneAllowed));
}

std::optional<FileLabel> FileLabelOf(int index) {
    switch (index) {
        case 1:
            return FileLabel{VehicleFileKind::Motion, 1};
        case 2:
            return FileLabel{VehicleFileKind::Motion, 2};
        case 3:
            return FileLabel{VehicleFileKind::Crush, 1};
        case 4:
            return FileLabel{VehicleFileKind::Crush, 2};
        default:
            return std::nullopt;
    }
}

int FileLabelIndex(VehicleFileKind kind, int vehicle) {
    // Motion starts at 0 and crush at 2, so the crush file of vehicle 2 gives 2 + 2 = 4. A vehicle
    // number other than 2 counts as 1.
    return (kind == VehicleFileKind::Motion ? 0 : 2) + (vehicle == 2 ? 2 : 1);
}

VehicleFileRequest VehicleFileRequestOf(VehicleFileKind kind) {
    if (kind == VehicleFileKind::Motion)
        return {QStringLiteral("Motion Analysis File"), QStringLiteral("Motion Analysis (*.spn) files|*.spn"),
                QStringLiteral("SPN")};
    return {QStringLiteral("PlenkaV File"), QStringLiteral("PlenkaV (*.crs) files|*.crs"), QStringLiteral("CRS")};
}

MotionChoice TakeMotionFile(const QString& chosenPath) {
    MotionChoice choice;
    if (chosenPath.isEmpty()) return choice;
    std::optional<VehicleMotion> motion = ReadVehicleMotion(chosenPath);
    if (!motion) {
        // This flag tells a failed read from Cancel, which returns the same choice without it.
        choice.unreadable = true;
        return choice;
    }
    choice.SpnFile = chosenPath;
    choice.SpnLoaded = true;
    choice.motion = std::move(*motion);
    choice.toolTip = chosenPath;
    // Read from choice.motion because the optional has been moved from; a file without a start
    // speed gives 0 here, not an empty speed.
    choice.speed = choice.motion.MotionSpeed;
    return choice;
}

CrushChoice TakeCrushFile(const QString& chosenPath) {
    if (chosenPath.isEmpty()) return {};
    return {chosenPath, chosenPath};
}

}  // namespace molvane::dlm
