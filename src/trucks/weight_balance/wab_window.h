#pragma once
// frmWAB: the weight-and-balance window. Its thirteen inputs are bound to the case,
// its Output frame to the named results; the diagram shows in the panel picture or
// over the whole window by the graphics-mode cycle; ".wab" case files.

#include "forms/form.h"
#include "trucks/common/graph_mode_cycle.h"
#include "trucks/common/graph_pictures.h"
#include "trucks/weight_balance/wab_model.h"

class QLabel;
class QPushButton;

namespace molvane {
class PictureBox;
struct ModuleInfo;
}  // namespace molvane

namespace molvane::wab {

class frmWAB : public Form {
    Q_OBJECT
public:
    explicit frmWAB(QWidget* parent = nullptr);
    ~frmWAB() override;
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    WabCase Case;
    WabResult Result;
    trucks::GraphModeCycle Graph;

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Data, LabelA;
    ControlArray<QPushButton> Command;
    ControlArray<PictureBox> Picture1;  // 0 the panel, 1 over the whole window
    trucks::GraphPictures Pictures{
        Graph, Picture1, {this, [this] { showPanels(); }, [this](PictureBox& p) { drawDiagram(p); }, TractorWeight}};

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void clsData();
    void GraphicsCommand();
    void CycleGraphMode();
    void DrawWeightBalanceDiagram();
    void Picture1_MouseDown(int index, int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    KeyWalk keyWalk() const override { return {TractorWeight, MeasuredTrailerAxleWeight, {}}; }
    bool keysWalk() const override { return Graph.GraphMode != 2; }

private:
    void build();
    void showPanels();
    void drawDiagram(PictureBox& p);
    bool readShort_ = false;
};

}  // namespace molvane::wab
