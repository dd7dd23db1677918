#pragma once
// frmMOT: the maximum off-tracking window. It binds its inputs to the off-tracking
// case, shows the output panel, the published formulae and the steer geometry, keeps
// ".mot" case files, and draws the path simulation ("Graphics 1") and the off-tracking
// diagram ("Graphics 2") on its pictures.

#include <array>

#include "forms/form.h"
#include "trucks/off_tracking/mot_model.h"
#include "trucks/off_tracking/mot_path.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::mot {

class frmMOT : public Form {
    Q_OBJECT
public:
    explicit frmMOT(QWidget* parent = nullptr);
    ~frmMOT() override;
    // The module this window class is: tag "MOT", case files ".mot".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    MotCase Case;
    MotResult Result;
    std::optional<PathGeometry> Geo;  // the last graphics run that completed
    Quantity RadiusMultiple;          // the step of the concentric circles (input RadiusStep)
    int GraphicsView = 0;             // 0 none, 1 Graphics 1, 2 Graphics 2
    int GraphicsPicture = 1;          // the picture of the current graphic
    bool Graphics2Shown = false;
    int PictureClickToggle = 0;
    bool RotationPointAt99 = true;  // Option2(RotationAt99)/(4); Option2(RotationAt70)/(3) is 70 %
    double DrawScale = 7.5, TwipsPerUnit = 1, MaxDrawnY = 0;
    double OffTrackingResult = 0;
    int FailureMessages = 0;  // how often the failure message was shown (tests read it)

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Data, LabelO, LabelF1, Label2, Label1, DataLabel, DataCaption;
    ControlArray<QPushButton> Command, Label5, Label4;
    ControlArray<QRadioButton> Option1, Option2, OptionCopy, OptionCopy1;
    ControlArray<QCheckBox> Check1, Check2;
    QCheckBox* Check3 = nullptr;
    QGroupBox* FrameF = nullptr;
    QLabel* Label3 = nullptr;      // elapsed time of a graphics run
    QLabel* RadiusNote = nullptr;  // the reason of the circles' step, under the graphics strip
    std::array<PictureBox*, 2> Picture1{};
    QWidget* GraphicsBox = nullptr;  // Picture1[Graphics1Picture] with its panel Frame(GraphicsStripPanel)

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Check1_Click(int index);
    void Check2_Click(int index);
    void Check3_Click();
    void Option2_Click(int index);
    void OptionCopy_Click(int index);
    void Label5_Click(int index);
    void Label4_Click(int index);
    void ShowTrailerRows();
    void RunPathSimulation();
    void CloseGraphicsView();
    void Picture1_MouseDown(int picture, int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;
    bool graphicVisible() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void prepareEdit(int index) override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    KeyWalk keyWalk() const override;
    bool keysWalk() const override { return !graphicVisible(); }

private:
    void build();
    void buildDataPanel(QWidget* panel);
    void buildGraphics();
    void showPicture(int view);
    void colourGraphicsPanel();
    void showOutputs();
    // The widgets of an input's row in the input frame.
    std::vector<QWidget*> trailerRow(int input) const;
    // Whether every length the outputs echo and the off-tracking are possible sizes.
    bool possibleOutputs() const;
    void showDataPanelResults(const PathCase& pc);
    void failurePath();
    PathPicture pictureOf(PictureBox& pic) const;
    bool runGraphics1(PictureBox& pic);

    bool hintsShown_ = false;  // the inputs show where to begin, until one is typed
    // The steer angles as an input they are solved from began to be edited: a text
    // there that cannot be taken leaves them as they were, not as solved from a shorter
    // text typed on the way.
    Quantity outerAtEdit_, innerAtEdit_;
    bool turnRadiusOpenAtEdit_ = false;  // the turn radius computation was open when the steer radius was taken
};

}  // namespace molvane::mot
