#pragma once
// A vehicle's post-impact motion as the digital momentum diagram takes it from a
// motion-analysis file (".spn", read by the one shared reader), and the choice of the
// vehicle files on the diagram's four file labels.
//
// Of the file the diagram keeps, per phase i = 1..n, the distance travelled in the
// phase, the lateral position and the vehicle's rotation at the end of the phase;
// index 0 of each array is the impact point and stays 0. After the phases come the
// post-impact speed (ft/s) and the total distance. Values are kept as read, in the
// file's units.

#include <QtCore/QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace molvane {
struct MotionAnalysisFile;
}

namespace molvane::dlm {

struct VehicleMotion {
    std::int16_t MotionPhaseCount = 0;
    // Indices 0..MotionPhaseCount.
    std::vector<double> MotionPhaseDistance{0.0};
    std::vector<double> MotionPhaseLateral{0.0};
    std::vector<double> MotionPhaseHeading{0.0};
    double MotionSpeed = 0;          // ft/s
    double MotionTotalDistance = 0;  // as the file gives it

    // Sizes the three arrays to indices 0..MotionPhaseCount; the values at the indices
    // that remain stay, new ones are 0.
    void ResizeMotionPhaseArrays();
    // The value of phase i, 0 outside 0..MotionPhaseCount (a phase beyond the last one
    // has neither distance nor offset nor rotation).
    double distance(int i) const;
    double lateral(int i) const;
    double heading(int i) const;
};

// The motion of a file the shared reader read: nothing unless the phases and the
// three values after them were all read (a file of 0 phases counts; a negative count
// does not).
std::optional<VehicleMotion> MotionFromFile(const MotionAnalysisFile& file);
// Reads the file at `path`.
std::optional<VehicleMotion> ReadVehicleMotion(const QString& path);

// ---- The file labels ---------------------------------------------------------------

enum class VehicleFileKind { Motion, Crush };

// Label 1 "V1 .SPN file", 2 "V2 .SPN file", 3 "V1 .CRS file", 4 "V2 .CRS file".
struct FileLabel {
    VehicleFileKind kind = VehicleFileKind::Motion;
    int vehicle = 1;
};
std::optional<FileLabel> FileLabelOf(int index);
// The label index of a vehicle's file of a kind (1 to 4).
int FileLabelIndex(VehicleFileKind kind, int vehicle);

// Tool tips of a label with no file attached.
inline const QString NoMotionFileTip = QStringLiteral("Open Motion Analysis .SPN file");
inline const QString NoCrushFileTip = QStringLiteral("Open PlenkaV .CRS file");

// The shared Open window's request for a kind of file: title, filter, extension.
struct VehicleFileRequest {
    QString title, filter, ext;
};
VehicleFileRequest VehicleFileRequestOf(VehicleFileKind kind);

// What a motion-analysis choice leaves for the vehicle. Only a file that was read
// counts as attached: after Cancel, or for a file that could not be read, the vehicle
// has no motion file, no phases, and its label shows the prompt again.
struct MotionChoice {
    QString SpnFile;  // the path when read, else empty
    bool SpnLoaded = false;
    VehicleMotion motion;  // no phases unless loaded
    QString toolTip = NoMotionFileTip;
    bool unreadable = false;  // a path was chosen but could not be read
    // The post-impact speed to enter as the vehicle's departure speed and show beside
    // the label (SpnSpeed), only when loaded.
    std::optional<double> speed;
};
MotionChoice TakeMotionFile(const QString& chosenPath);

// What a crush-file choice leaves: the path (empty after Cancel) and the tool tip. The
// crush values themselves are read by the crush file reader.
struct CrushChoice {
    QString CrsFile;
    QString toolTip = NoCrushFileTip;
};
CrushChoice TakeCrushFile(const QString& chosenPath);

}  // namespace molvane::dlm
