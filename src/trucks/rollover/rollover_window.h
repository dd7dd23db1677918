#pragma once
// frmROLLOVER: the rollover window. Its eight inputs are bound to the rollover case,
// its Output frame to the named results; the formula panel shows the thresholds and
// speeds in symbols and with the numbers put in; a "0" typed into C/M Vertical or C/M
// Lateral opens the combined centre-of-mass calculator; the cross-section diagram
// shows in the panel picture or over the whole window by the graphics-mode cycle;
// ".rol" case files.

#include <array>

#include "forms/form.h"
#include "trucks/common/graph_mode_cycle.h"
#include "trucks/common/graph_pictures.h"
#include "trucks/rollover/rollover_model.h"

class QLabel;
class QPushButton;

namespace molvane {
class PictureBox;
struct ModuleInfo;
}  // namespace molvane

namespace molvane::rol {

class frmROLLOVER : public Form {
    Q_OBJECT
public:
    explicit frmROLLOVER(QWidget* parent = nullptr);
    ~frmROLLOVER() override;
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    RolloverCase Case;
    RolloverResult Result;
    trucks::GraphModeCycle Graph;
    // The centre-of-mass calculator: its state, the number of loads typed (input
    // NumberOfLoads) and the entry being typed (inputs EntryWeight to EntryLateral).
    CombinedCm Cm;
    Quantity CmCount;
    struct {
        Quantity weight, vertical, lateral;  // lb, ft, ft
    } CmEntry;
    enum class CmStep { Closed, Count, Entering };
    CmStep CmPanel = CmStep::Closed;
    // The input whose "0" opened the calculator: the keys walk from the calculator on
    // to the input after it, as the user's typing would have gone on.
    int CmOpener = CmLateral;
    bool FormulaeShown = false;

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Data, LabelF1, LabelF2, LabelF3;
    ControlArray<QPushButton> Command;
    ControlArray<PictureBox> Picture1;  // 0 the panel, 1 over the whole window
    trucks::GraphPictures Pictures{
        Graph, Picture1, {this, [this] { showPanels(); }, [this](PictureBox& p) { drawDiagram(p); }, TrackWidth}};
    QGroupBox* FrameF = nullptr;
    QLabel* Label19 = nullptr;  // the name of the calculator's entry

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void clsData();
    void GraphicsCommand();
    void CycleGraphics();
    void DrawRolloverSection();
    void Picture1_MouseDown(int index, int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    // A short file leaves the inputs it does not reach.
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    KeyWalk keyWalk() const override;
    bool keysWalk() const override { return Graph.GraphMode != 2; }

private:
    void build();
    void showPanels();
    // The panels that come and go on show (formulae, count, entry, the diagram in its
    // panel or over the window), as bits, and what they were; one gone gives its room
    // back.
    int panelsOnShow() const;
    void giveRoomBack();
    int panelsShown_ = 0;
    void drawDiagram(PictureBox& p);
    void openCalculator();
    void acceptLoadCount();
    void executeEntry();
    void cancelCalculator();
    void tell(const QString& text);
    bool drawnRolled_ = false;
};

}  // namespace molvane::rol
