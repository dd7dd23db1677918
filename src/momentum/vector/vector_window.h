#pragma once
// frmVector, "Vectors (EDR - Momentum)": the event-data-recorder vector momentum
// window. It binds its inputs to the vector case, solves the two momentum triangles
// on every keystroke, draws the vector diagram (or the velocity triangles) with the
// speed legend, the angles in the linear momentum convention and the restitution,
// shows the formulae page, runs the iteration and finite-difference tables through
// the shared table workflow, keeps ".vec" case files and hands its solution to the
// linear momentum, digital momentum and omni momentum windows. The picture is in
// vector_graph.cpp, the uncertainty grid in vector_uncertainty.cpp.

#include <QtCore/QString>
#include <memory>

#include "forms/form.h"
#include "momentum/vector/vector_diagram.h"
#include "momentum/vector/vector_formulae.h"
#include "momentum/vector/vector_model.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class PictureBox;
class TableMenuCells;
struct TableMenuCellsLayout;
class TablePanel;
class TableWorkflow;
}  // namespace molvane

namespace molvane::vec {

// The window's controls by name.
namespace panel {  // Frame(n)
inline constexpr int DeltaV = 1, Angles = 2, SlipAndWeights = 3, Commands = 4, Menu = 5, Formulae = 6, Legend = 7,
                     Tables = 8, Components = 9;
}  // namespace panel
namespace cmd {  // Command(n), the menu's Command3(n), the mode boxes Check3(n), Check1(n)
inline constexpr int IterationMenu = 1, Formulae = 2, ClearTable = 9, AutoFill = 10;
inline constexpr int IterationTable = 1, FiniteDifference = 2;
inline constexpr int SpeedV1Mode = 0, SpeedV3Mode = 1;
inline constexpr int ComponentsV1 = 1, ComponentsV2 = 2;
inline constexpr int NoSecondVariable = 0;  // Option7: "N/A"
}  // namespace cmd
namespace out {  // Label1(n) and the captions Label2(n)
inline constexpr int Restitution = 0, Pdof1Line = 41, Pdof2Line = 42;
inline constexpr int LmAdjustment = 50, LmA1 = 51, LmA2 = 52, LmA3 = 53, LmA4 = 54;
inline constexpr int PdofCaption = 2, Angle4Caption = 5;
}  // namespace out

class frmVector : public Form {
    Q_OBJECT
public:
    explicit frmVector(QWidget* parent = nullptr);
    ~frmVector() override;
    // The module this window class is: tag "VEC", case files ".vec".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    VectorCase Case;      // what the user typed, bound to the inputs
    VectorResult Result;  // the last solve
    bool FormulaeShown = false;
    bool TrianglesShown = false;  // the velocity triangles instead of the diagram
    bool EscapeToggle = false;    // Esc: the starred components view while the lateral delta-V is not 0
    int TableVar1 = DV1LngRow;    // Option6
    int TableVar2 = 0;            // Option7; 0 "N/A"
    VectorDrawing LastDrawing;

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Label1;     // picture labels: 0 restitution, 7..18 legend, 19..38 formulae,
                                     // 41, 42 PDOF (LM), 50..54 the LM-convention angles
    ControlArray<QLabel> Label0;     // the components view's formulae 1..4
    ControlArray<QLabel> Label2;     // input captions (5: beside Angle4)
    ControlArray<QCheckBox> Check1;  // 1: components of DV1, 2: of DV2
    ControlArray<QCheckBox> Check3;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check2 = nullptr;  // "Send to Doc"
    ControlArray<QPushButton> Command, Command3;
    ControlArray<QRadioButton> Option6, Option7;
    QLabel* MessageLine = nullptr;
    TablePanel* table = nullptr;
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    PictureBox* Picture1 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Command3_Click(int index);
    void Check3_Click(int index);
    void Check4_Click();
    void Option6_Click(int index);
    void Option7_Click(int index);
    void Check1_Click(int index);
    // The view the picture shows: the components of a delta-V, or none (the diagram).
    ComponentView componentView() const;
    // The picture and its labels for the present case: diagram or triangles, legend,
    // LM-convention angles, restitution and (when shown) the formulae page. Nothing
    // while a hand-over holds the drawing or the menu covers the picture.
    void ShowPicture();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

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
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // PDOF1 as the lateral delta-V's editing began: a lateral delta-V that cannot be
    // taken leaves PDOF1 as it was, not as a shorter text typed on the way made it.
    Quantity pdofAtLateralEdit_;
    // Whether the case read last was a whole case of this window: its lateral delta-V
    // stands as saved. The short form another window hands over holds none.
    bool readWholeCase_ = false;
    void build();
    void buildInputs(QWidget* page);
    void buildPicture(QWidget* page);
    void buildMenu(QWidget* page);
    // The menu's rows, their cells and units, bound to the case.
    TableMenuCellsLayout menuCells();
    void describeTables();
    void showModes();
    void clearPictureLabels();
    void showFiniteDifference(TablePanel& panel);
    // A text in the chosen mode's dark red, or in the window's own colour.
    static void SetChosen(QWidget* w, bool chosen);
    // The restitution column of an iteration page in bold blue; the uncertainty table
    // puts its Low values there, plain.
    static void MarkRestitutionColumn(TablePanel& p, bool on);
    void handOver(int index);
    bool menuOpen() const;
};

}  // namespace molvane::vec
