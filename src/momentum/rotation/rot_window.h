#pragma once
// frmROT, "ROT (n) - Rotation Factor": sixteen inputs (headings, complete rotations,
// and each wheel's steer angle, lockup and weight share), the average rotation factor
// and the step table "RotateO.out", ".rot" case files, and the rotation animated on
// the window's AnimationRunner in the right-hand picture (stage 1) or over the whole
// window (stage 2).

#include <QtCore/QTimer>
#include <memory>

#include "forms/form.h"
#include "momentum/rotation/rot_animation.h"
#include "momentum/rotation/rot_model.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class AnimationRunner;
class PictureBox;
}  // namespace molvane

namespace molvane::rot {

// The window's controls by name: the rotation choices Option1(n), the command buttons
// Command(n), the pictures Picture1(n) and bars ProgressBar1(n), the output Data(n).
namespace cmd {
inline constexpr int Clockwise = 1, CounterClockwise = 2;
inline constexpr int ViewFile = 0, Animation = 2;
inline constexpr int SmallPicture = 0, BigPicture = 1, InstantaneousBar = 0, AverageBar = 1;
// Data(n): the total rotation, the headings and rotations shown as typed (1 to 3), the
// direction, each wheel's steer angle and its lockup / weight, the rotation factor.
inline constexpr int TotalRotationOutput = 0, DirectionOutput = 4, FirstSteerOutput = 5, FirstLockupOutput = 9;
inline constexpr int RotationFactorOutput = 13;
}  // namespace cmd

class frmROT : public Form {
    Q_OBJECT
public:
    explicit frmROT(QWidget* parent = nullptr);
    ~frmROT() override;
    // The module this window class is: tag "ROT", case files ".rot".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    RotCase Case;
    RotResult Result;
    // The rotation factor and the total rotation as the outputs show them.
    Quantity Average, TotalRotation;
    int DisplayStage = 0;  // 0 inputs only, 1 animation beside them, 2 over the window

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Data;     // outputs 0 to 13
    ControlArray<QLabel> Label21;  // factors: 0, 1 on the panel; 2, 3 and 8, 9 on the pictures
    ControlArray<QProgressBar> ProgressBar1;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1;  // 1 clockwise, 2 counter-clockwise
    ControlArray<PictureBox> Picture1;   // 0 beside the inputs, 1 over the window
    QLabel* Message = nullptr;
    QGroupBox* Frame1 = nullptr;   // "Rotation Factor"
    QLabel* TravelNote = nullptr;  // shows and hides with Frame1

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Option1_Click(int index);
    void AdvanceDisplayStage();
    void clsData();
    void Picture1_MouseDown(int index, int button, int shift, double x, double y);
    void Picture1_MouseMove(int index, int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

    AnimationRunner& runner() { return *runner_; }
    const RotationAnimation* animation() const { return animation_.get(); }
    // Writes "RotateO.out" now when a solved run waits for it.
    void flushTableFile();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    KeyWalk keyWalk() const override;
    bool keysWalk() const override;

private:
    void build();
    void startAnimation();
    bool animationFrame(double seconds);
    void showFactors(double instantaneous, double average);
    void hidePictures();
    int pictureIndex() const { return DisplayStage == 2 ? 1 : 0; }

    std::unique_ptr<AnimationRunner> runner_;
    std::unique_ptr<RotationAnimation> animation_;
    RotResult animatedRun_;      // the run the animation draws, apart from later solves
    bool tablePending_ = false;  // a solved run's "RotateO.out" is still to be written
    QTimer tableWrite_;
};

}  // namespace molvane::rot
