#pragma once
// frmYaw: the critical speed of a curve. It binds its inputs to the curve model: the
// radius, or a chord with its middle ordinate, Mu (typed or fetched from the
// drag-factor window), superelevation and track; the formula panel; the iteration and
// finite-difference tables through the shared table workflow; the curve sketch on two
// graphics pages; the copy option beside the speed; ".yaw" case files.

#include <memory>

#include "calculators/yaw/yaw_tables.h"
#include "forms/calculator_picture.h"
#include "forms/form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct TableMenuCellsLayout;
struct TableMenuWindow;
class CopyOption;
class PictureBox;
struct ModuleInfo;
class TablePanel;
class TableMenuCells;
class TableWorkflow;
}  // namespace molvane

namespace molvane::yaw {

class frmYaw : public Form {
    Q_OBJECT
public:
    explicit frmYaw(QWidget* parent = nullptr);
    ~frmYaw() override;
    // The module this window class is: tag "YAW", case files ".yaw".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    YawCase Case;              // what the user typed, bound to the inputs
    YawResult Result;          // the last solve, bound to the outputs
    int TableRow = RadiusRow;  // the menu row the iteration tables vary
    int GraphView = 0;         // 0 no graphics, 1 the first page, 2 the second
    int ActiveGraph = 0;       // the picture shown and drawn on (a GraphPage)

    // ---- Controls -------------------------------------------------------------------
    enum Panel { MenuPanel = 0, InputPanel, OutputPanel, CommandPanel, TablesPanel = 5 };  // Frame
    enum Button {                                                                          // Command
        GraphicsButton = 0,
        FormulaeButton,
        OpenButton,
        SaveButton,
        MenuButton,
        IterationButton,
        CancelButton,
        FormulaPanelButton,
        FiniteDifferenceButton,
        ClearTableButton,
        AutoFillButton
    };
    // Dataout, and LabelA beside the adjusted radius (shown only with a track).
    enum Output {
        AdjustedRadiusOutput = 0,
        ChordOutput,
        MiddleOrdinateOutput,
        TrackOutput,
        RadiusOutput,
        ArcAngleOutput,
        MuOutput,
        SuperelevationOutput,
        FrictionOutput,
        RatePrimaryOutput,
        RateSecondaryOutput,
        TimeOutput,
        DistanceOutput,
        SpeedPrimaryOutput,
        SpeedSecondaryOutput
    };
    // Option1: the menu row the iteration tables vary, RadiusRow's option first.
    enum RowOption { RadiusOption = 3, ChordOption, MidOrdinateOption, FrictionOption };
    enum GraphPage { FirstPagePicture = 0, SecondPagePicture };      // Picture1: the small page, the large one
    static constexpr int FirstFormulaLine = 1, LastFormulaLine = 4;  // LabelF
    ControlArray<QLabel> Dataout, LabelA, LabelF;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1;
    ControlArray<PictureBox> Picture1;
    QLabel* Label7 = nullptr;  // "or", or the conflict of the curve inputs
    QRadioButton* Option4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* FrameF = nullptr;
    CopyOption* copy = nullptr;
    TablePanel* table = nullptr;  // in Frame(TablesPanel)
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Option1_Click(int index);
    void AdvanceGraphView();
    void DrawCurveGraphics();
    void ShowInputFrames();
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    bool keysWalk() const override;

private:
    void build();
    void describeTables();
    // The panels and buttons the shared menu commands run on.
    TableMenuWindow menuWindow();
    // The menu's variables and cells, bound to the case.
    TableMenuCellsLayout menuCells();
    void openMenu();
    void hidePictures();
    PictureActions actions_;
    // What the curve input typed last emptied of the other form of the curve (the
    // chord and middle ordinate for a radius, the radius for either of them), said on
    // the window until another input is typed; the input that emptied them.
    QString emptied_;
    int emptiedBy_ = 0;
};

}  // namespace molvane::yaw
