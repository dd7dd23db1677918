#pragma once
// frmANGmo, "AMO (n) - Angular Momentum": binds its fifteen inputs to the angular
// momentum case, shows the inputs and results in the Output panel and the formulae
// with their numbers, runs the iteration and finite-difference tables through the
// shared table workflow, keeps ".amo" case files and draws the rotation sketch.

#include <memory>

#include "forms/form.h"
#include "momentum/rotation/amo_formulae.h"
#include "momentum/rotation/amo_sketch.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace molvane {
struct ModuleInfo;
class PictureBox;
class TableMenuCells;
class TablePanel;
struct TableMenuCellsLayout;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::amo {

// The window's controls by name.
namespace panel {  // Frame(n)
inline constexpr int Inputs = 1, Output = 2, Formulae = 3, Bar = 6, Tables = 8, Menu = 26;
}  // namespace panel
namespace cmd {  // Command(n), the menu's Command3(n), the sketch's Option2(n)
inline constexpr int IterationMenu = 0, Open = 1, Save = 2, Graphics = 3, HelpFile = 4, ClearTable = 5, AutoFill = 6;
inline constexpr int IterationTable = 1, FiniteDifference = 2;
inline constexpr int WithoutRotatedVehicle = 1, WithRotatedVehicle = 2;
}  // namespace cmd
namespace sketch {  // the sketch's texts Label1(n)
inline constexpr int AngleText = 1, RotationsText = 2;
}  // namespace sketch
// The output row Dataout(n) of the moment arm.
inline constexpr int MomentArmOutput = 10;

class frmANGmo : public Form {
    Q_OBJECT
public:
    explicit frmANGmo(QWidget* parent = nullptr);
    ~frmANGmo() override;
    // The module this window class is: tag "AMO", case files ".amo".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    AmoCase Case;                       // what the user typed, bound to the inputs
    AmoResult Result;                   // the last solve, bound to the outputs
    AmoFormulae Formulae;               // the formula lines of the last solve
    int SelectedVariable = InertiaRow;  // the table variable (Option6)
    int ShowConstruction = 1;           // the sketch draws its constructions
    SketchResult LastSketch;            // what the sketch drew last

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Dataout;                                      // the Output panel
    ControlArray<QLabel> LabelF1, LabelF2, LabelF3, LabelF4, LabelF5;  // formula lines 0 to 2
    ControlArray<QLabel> Label1;                                       // sketch texts 1, 2
    ControlArray<QPushButton> Command, Command3;
    ControlArray<QRadioButton> Option1, Option2, Option6;
    ControlArray<QSlider> Slider1;    // 3 scale, 4 x, 5 y
    QRadioButton* Option4 = nullptr;  // the drag-factor pick-up of the friction
    QCheckBox* Check1 = nullptr;      // shows the sliders
    QCheckBox* Check2 = nullptr;      // "  Send to Doc"
    QLabel* Hint = nullptr;           // "Enter a zero ..."
    TablePanel* table = nullptr;
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    PictureBox* Picture1 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Command3_Click(int index);
    void Option1_Click(int index);
    void Option6_Click(int index);
    // The rotation sketch over the window; the main panels when the rotation is not
    // above 0.
    void DrawRotationGraphics();
    void LeaveGraphicsView();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;
    // Switches between the entered and the computed inertia.
    void setInertiaEntered(bool entered);

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    bool keysWalk() const override;

private:
    void build();
    void buildInputs(QWidget* page);
    void buildOutputs(QWidget* page);
    void buildMenu(QWidget* page);
    void buildPicture(QWidget* page);
    void describeTables();
    TableMenuCellsLayout menuCells();
    TableMenuWindow menuWindow();
    void ShowMainPanels();
    void showModeRows();
    void showOptions();
    void showFiniteDifference(TablePanel& panel);
    int firstInput() const { return Case.inertiaEntered ? Inertia : Length; }

    // Rows that the inertia mode and the rotation point show or hide.
    std::vector<QWidget*> inertiaRow_, dimensionRows_, dcomRows_;
    Quantity lengthBefore_, inertiaBefore_;  // the values a "0" that switches the mode keeps
};

}  // namespace molvane::amo
