#pragma once
// frmAASHTO: the AASHTO sight triangle at a highway-rail grade crossing. It binds its
// eight inputs to the sight-triangle case, shows the sight distances and the formula
// panel, draws the crossing diagram small or over the whole window, takes a drag
// factor from the factor window, opens the crossing articles and keeps ".ast" case
// files.

#include "forms/calculator_picture.h"
#include "forms/form.h"
#include "roadway/aashto/sight_triangle_model.h"

class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::ast {

class frmAASHTO : public Form {
    Q_OBJECT
public:
    explicit frmAASHTO(QWidget* parent = nullptr);
    ~frmAASHTO() override;
    // The module this window class is: tag "AST", case files ".ast".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    SightCase Case;        // what the user typed, bound to the inputs
    SightResult Result;    // the last solve, bound to the outputs
    int GraphicsMode = 0;  // 0 no diagram, 1 the small picture, 2 the full-window one
    int PictureIndex = 0;  // the picture drawn on: 0 small, 1 full window

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Data, LabelF1, LabelF2, LabelF3;
    ControlArray<QPushButton> Command, Command1;
    ControlArray<PictureBox> Picture1;
    QRadioButton* Option4 = nullptr;
    QGroupBox* FrameF = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Command1_Click(int index);
    void DrawSightTriangle();
    void SwitchGraphicsView();
    void Picture1_MouseDown(int index, int button, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

    // The web page each article button opens.
    static QString ArticleUrl(int index);

protected:
    void Form_Resize() override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    bool keysWalk() const override;

private:
    void build();
    void hidePictures();
    void showPanels(bool on);
    void clearFormulae(bool symbolsToo);
    PictureActions actions_;
};

}  // namespace molvane::ast
