#pragma once
// The digital momentum window's motion files, motion animation and vehicle imports:
// the state a window keeps for them and the work behind its call points
// (AnimateMotionPaths, OpenVehicleFile for the motion files, Label4_Click,
// ImportCommand), which hand over to these.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <memory>

#include "forms/control_array.h"
#include "momentum/digital/dlm_canvas.h"
#include "momentum/digital/dlm_model.h"
#include "momentum/digital/motion/dlm_animation.h"
#include "momentum/digital/motion/dlm_motion_file.h"
#include "vehicles/exchange/vehicle_program.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace molvane::dlm {

struct VehicleMotion;

class frmDigitalMomentum;

// What a window keeps for its motion files, its animation and its imports: a child of
// the window, made at first use.
class WindowMotion : public QObject {
    Q_OBJECT
public:
    static WindowMotion& Of(frmDigitalMomentum& window);
    ~WindowMotion() override;

    // Each vehicle's post-impact motion (element 0 unused).
    PerVehicle<VehicleMotion> motion;
    // How the outside vehicle-data program is started and waited for (tests put a
    // scripted runner here).
    ProcessRunner runProgram = RealProcessRunner();
    // The panel "ZezoVadur® Vehicle Exchange Files": CommandAS 0 runs the program,
    // 1 to 6 choose an exchange file, 7 closes; LabelAS 1 to 6 name the files.
    QGroupBox* FrameAS = nullptr;
    ControlArray<QPushButton> CommandAS;
    ControlArray<QLabel> LabelAS;

    MotionAnimationRun& run() { return *run_; }
    DlmCanvas& playCanvas() { return *playCanvas_; }

private:
    explicit WindowMotion(frmDigitalMomentum& window);
    void buildPanel(frmDigitalMomentum& window);
    std::unique_ptr<DlmCanvas> playCanvas_;
    std::unique_ptr<MotionAnimationRun> run_;
};

// The animation's input from the window's data: both vehicles' motion, headings,
// departure speeds and impact points, their symbols (crush vehicles read from their
// files once), colours from the graph palette, the line width of the settings.
MotionAnimationInput MotionInputOf(const DigitalMomentumData& d, const PerVehicle<VehicleMotion>& motion);

// Asks for a vehicle file of the kind through the shared Open window; the chosen path, or
// an empty text after Cancel. The current folder is the program folder afterwards.
QString AskVehicleFile(VehicleFileKind kind);

// The call points' work.
void AnimateWindowMotion(frmDigitalMomentum& w, DlmCanvas& canvas);
bool OpenWindowMotionFile(frmDigitalMomentum& w, int vehicle, const QString& path);
void ChooseWindowVehicleFile(frmDigitalMomentum& w, int index);
void WindowImportCommand(frmDigitalMomentum& w, int index);
void WindowExchangeCommand(frmDigitalMomentum& w, int index);

}  // namespace molvane::dlm
