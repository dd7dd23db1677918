#pragma once
// The path-intrusion windows: frmPathIF (front) and frmPathIS (side), one window class
// with the side deltas chosen by the variant. The inputs are bound to the typed case;
// every change runs ComputeDriverResponse and shows the response times, the background
// data, the comparison grid and the Data To Impact, and rewrites the range file. The
// "Twilight Distance Method" page computes the night-time sight line and hands it to
// the "Sight Line" input.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <array>

#include "driver_response/common/duver3_form.h"
#include "driver_response/path_intrusion/path_intrusion_model.h"
#include "forms/calculator_picture.h"

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::pia {

class PathIntrusionWindow : public duver3::Duver3Form {
    Q_OBJECT
public:
    explicit PathIntrusionWindow(Variant variant, QWidget* parent = nullptr);

    // ---- Window data ---------------------------------------------------------------
    const Variant variant;
    PathIntrusionCase Case;
    PathIntrusionResult Result;
    duver3::SightLine SightLine;  // the last twilight computation
    int StudyPage = 0;
    bool AdvancedPanelsOn = false;
    double ApproachAngle = 0;

    // ---- Controls --------------------------------------------------------------------
    ControlArray<QLabel> Label4;  // the outputs 1 to 72
    ControlArray<QLabel> Label3;  // headings of the outputs
    ControlArray<QPushButton> Command1;
    ControlArray<QPushButton> Link;  // "Compute" beside the eccentricity; the approach (front)
    ControlArray<QRadioButton> Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option9,
        Option11, Option12, LastLook, Thresholds, RangeChoice;
    ControlArray<QCheckBox> Check1;
    ControlArray<QRadioButton> Option14;  // drag-factor pick-ups beside inputs 2 and 6
    ControlArray<QGroupBox> Frame4;       // study pages 1 to 4, comparison grid 5
    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr;
    QWidget* ContrastRow = nullptr;
    QLabel* MessageLine = nullptr;  // why the Data To Impact is empty
    // The comparison grid: rows 0 (headers) to 19 ("Your Case"), columns "Adj. Total"
    // and the twelve factors.
    std::array<std::array<QLabel*, 13>, 20> Grid{};
    // The lamp table's result columns and the twilight texts.
    std::array<QLabel*, 10> LabelFT{}, LabelX{}, LabelY{}, LabelZ{};
    QLabel *HeightHeading = nullptr, *ThresholdHeading = nullptr, *Formula = nullptr, *SightResult = nullptr;
    // The X,Y display (in place of the inputs) and the X,Z display (on the twilight page).
    PictureBox *PlanPicture = nullptr, *SidePicture = nullptr;
    QLabel* Legend = nullptr;

    // ---- Procedures ------------------------------------------------------------------
    void Command1_Click(int index);
    void ComputeSightLine();
    void DrawSightLineGraphics();
    bool Form_KeyPress(int ascii) override;
    void Label_Click(int i) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    void bringInputOnShow(int index) override;
    void dragFactorDone(int index) override;
    bool keysWalk() const override;
    QString fileKind() const override;
    QStringList otherFileKinds() const override;
    void studiesCommand() override;
    void backgroundCommand() override;

private:
    void build();
    void buildInputs(QWidget* page);
    void buildResults(QWidget* page);
    void buildTwilight(QWidget* page);
    void buildStudyPages(QWidget* page);
    void showOptions();
    void showPage();
    void showGrid();
    void writeRangeFile();
    void computeApproach();
    void showGraphics(bool on);
    PictureActions graphActions();
    void closeGraphics();
    bool front() const { return variant == Variant::Front; }
    int eccentricityLink() const { return front() ? 14 : 12; }

    // The reasons of the twilight page's inputs: a threshold typed not above 0 (the
    // default used) and a headlight height below 0.
    void noteSightLineInputs();
    // Whether the threshold in force is the one typed into "Other" and holds no number.
    bool thresholdHoldsNoNumber() const;

    int rangeOption_ = 2, thresholdOption_ = -1;
    bool sightLineFormed_ = false;  // the last twilight computation gave a sight line
};

class frmPathIF : public PathIntrusionWindow {
    Q_OBJECT
public:
    explicit frmPathIF(QWidget* parent = nullptr);
    static ModuleInfo moduleInfo();
};

class frmPathIS : public PathIntrusionWindow {
    Q_OBJECT
public:
    explicit frmPathIS(QWidget* parent = nullptr);
    static ModuleInfo moduleInfo();
};

}  // namespace molvane::pia
