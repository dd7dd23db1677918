#pragma once
// frmManalysis: the motion of one vehicle in 1 to 99 phases. Typing only stores the
// inputs; the data pass (data screen, output files), the animation and a save compute
// on request. The data pass and the animation each keep their own running values.

#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <array>
#include <memory>

#include "forms/form.h"
#include "timedistance/motion_analysis/motion_analysis_animation.h"
#include "timedistance/motion_analysis/motion_analysis_case.h"
#include "timedistance/motion_analysis/motion_analysis_model.h"
#include "timedistance/motion_analysis/motion_analysis_output.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace molvane {
class GridBuilder;
struct ModuleInfo;
struct MotionAnalysisFile;
class PictureBox;
}  // namespace molvane

namespace molvane::man {

class frmManalysis : public Form {
    Q_OBJECT
public:
    explicit frmManalysis(QWidget* parent = nullptr);
    ~frmManalysis() override;
    // Tag "MAN", case files ".spn".
    static ModuleInfo moduleInfo();

    // ---- Window data -------------------------------------------------------------------
    MotionInputs Case;                 // the typed case: common inputs, phase count and the phases
    Quantity KeyFrame, KeyTime, Tilt;  // the key-frame inputs and the animation's tilt
    int CurrentPhase = 1;
    int AnimationView = 0, AnimationPhase = 1, ActivePicture = 0;
    int DataPage = 0, DataPageCount = 1;
    AnimationOptions Options;
    // What the last data pass found, and the animation's own running values.
    DataPass LastPass;
    double InitialSpeed = 0;
    MotionExtents Extents;
    PassState Animation;
    AnimationScene Scene;

    // ---- Controls -------------------------------------------------------------------------
    ControlArray<QPushButton> Command, Command1, Command2, Command3;
    ControlArray<QRadioButton> Option3;
    ControlArray<QPushButton> Option5;
    ControlArray<QCheckBox> Check;
    ControlArray<QLabel> LabelP1, LabelP2, LabelL1, LabelL2;
    ControlArray<QSlider> Slider;
    ControlArray<PictureBox> Picture1;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;
    QLabel *LabelPC5 = nullptr, *Label24 = nullptr, *Label33 = nullptr;
    QTimer* Timer1 = nullptr;
    std::array<std::array<QLabel*, DataColumns>, PhasesPerPage + 2> DataCells{};  // row 13: heads

    // ---- Procedures -------------------------------------------------------------------------
    // The case as the passes read it (every blank value counts 0).
    MotionCase PassCase() const;
    void UpdatePhaseCount();
    void Command_Click(int index);
    void Command1_Click(int index);
    void Command2_Click(int index);
    void Command3_Click(int index);
    void Option5_Click(int index);
    void Check_Click();
    void Check2_Click();
    void Slider_Click(int index);
    void Timer1_Timer();
    void clsData();
    void CycleAnimationView();
    // The data pass alone: initial speed, extents and the phases' values.
    void RunDataPass();
    void BuildDataScreen();
    void AnimatePhase();
    void StopAnimationTimer();
    void Picture1_MouseDown(int index, int button, int shift, double x, double y);
    // Takes the phases' distances, offsets and heights from a list of measured points;
    // false when nothing was read (a file refused says why).
    bool LoadCsvFile(const QString& name);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void inputChanged(int index, const QString& text) override;
    bool inputLeft(int left, int next) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    void dragFactorDone(int index) override;
    bool keysWalk() const override;

private:
    void build();
    void addFactorPickUp(GridBuilder& g, int index);
    void layOutDataScreen(QWidget* frame);
    void buildResultsPanel(QWidget* frame, ControlArray<QLabel>& captions, ControlArray<QLabel>& values, bool strip);
    // Binds the phase inputs to the fields of the phase on show (a phase that does not
    // exist takes entries nowhere).
    void bindPhaseInputs();
    void bindInputs();
    // Stores what input `index` was given into the phase or the common values it
    // belongs to.
    void storeInput(int index);
    void showPhaseInputs();
    bool RestartAnimation();
    void ShowPhaseResults(int p);
    void setPhaseButtonColour(bool last);
    void writeOutputFiles();
    PictureBox* activePicture() const;
    MotionAnalysisFile fileOfCase() const;

    // Says on the message line why every speed is 0 when the last pass found the
    // vehicle never moving (`afterPass`), and takes it back once the case moves it.
    void noteStandstill(bool afterPass);
    // The window's size on the inputs alone, kept while the data screen or an
    // animation widens it and given back when the user returns to the inputs.
    void keepInputViewSize();
    void restoreInputViewSize();

    bool enteringFactor_ = false;  // a picked-up factor is being entered
    PhaseFields noPhase_;          // where entries for a phase that does not exist go
    bool standstillSaid_ = false;
    QSize inputViewSize_;
};

}  // namespace molvane::man
