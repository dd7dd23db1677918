#pragma once
// frmTDcaF: the following-manoeuvre window ("Collision Avoidance - Follow"). It binds
// its twelve inputs to the fields of its typed case and its outputs to the solver's
// named result, shows the Output frame and the result
// panels (or the "Error" panel), builds the paged time tables and their output
// files, draws the animated three-band graph, keeps ".caf" case files and hands V1's
// motion to the multiple-events window and V2's to the omni window.

#include <QtCore/QStringList>
#include <memory>
#include <set>
#include <vector>

#include "avoidance/following/following_model.h"
#include "avoidance/following/following_tables.h"
#include "forms/form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class LabelGrid;
class PictureBox;
class AvoidanceGraphView;
}  // namespace molvane

namespace molvane::caf {

class frmTDcaF : public Form {
    Q_OBJECT
public:
    explicit frmTDcaF(QWidget* parent = nullptr);
    ~frmTDcaF() override;
    // The module this window class is: tag "CAF", case files ".caf".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    FollowingCase Case;
    FollowingResult Result;  // the last solve
    int CursorMode = 0;
    int TablePage = 0;
    TimeTable table;  // the last table built

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Dataout, Labela, Labelsnr, LabelX, TDA0;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1, Option3;
    ControlArray<QGroupBox> Frame1;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr;
    QLabel *Label4 = nullptr, *Labelsnr2 = nullptr, *Labelsar2 = nullptr, *Label48 = nullptr;
    QCheckBox* Check1 = nullptr;
    LabelGrid* TableGrid = nullptr;  // the twelve columns of the table page
    PictureBox* Picture1 = nullptr;  // the graph

    // ---- Procedures -----------------------------------------------------------------
    void BuildTimeTables();
    void DrawFollowingGraph();
    void ShowInputFrames();
    void HideInputFrames();
    void CloseGraphView();
    void Command_Click(int index);
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

    bool graphShown() const;
    // The "Error" panel: a solved case whose speeds cannot match.
    bool errorShown() const;
    AvoidanceGraphView* graph() const { return graph_.get(); }
    // The hand-overs ("V1 > TDME", "V2 > OMNI"); false when the file could not be written.
    bool HandOverV1();
    bool HandOverV2();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    bool keysWalk() const override;
    void prepareEdit(int index) override;
    void inputChanged(int index, const QString& text) override;

private:
    // The factor inputs typed below 0 whose size the case keeps: each says so while
    // it shows the sign typed.
    std::set<int> sizedFactors_;
    void build();
    // The heads and titles a run writes, as an input's editing began: an input that
    // holds text that cannot be taken leaves them as they were then, not as a shorter
    // text typed on the way made them.
    QStringList headsAtEdit_;
    std::vector<QWidget*> headControls() const;
    void buildTablePage();
    void showTablePage();
    TableMode tableMode() const;

    std::unique_ptr<AvoidanceGraphView> graph_;
};

}  // namespace molvane::caf
