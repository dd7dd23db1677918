#pragma once
// frmWorkZone: the MUTCD Part 6 work-zone figures 6C-1, 6C-2 and 6C-3 with their
// legend. Figure 6C-2 takes the work zone speed and the offset width and labels its
// tapers with the lengths; "Graphics Components" lays the numbered component labels
// over the figure, each naming its component in a tool tip. No case file.

#include <vector>

#include "forms/calculator_picture.h"
#include "forms/form.h"
#include "roadway/work_zone/work_zone_figures.h"

class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::wkz {

class frmWorkZone : public Form {
    Q_OBJECT
public:
    explicit frmWorkZone(QWidget* parent = nullptr);
    ~frmWorkZone() override;
    // The module this window class is: tag "WKZ", no case file.
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    ZoneCase Case;                    // the typed speed and offset width
    TaperResult Result;               // the tapers of the last solve
    Figure Selected = Figure6C1;      // the figure on show
    bool ShowComponents = false;      // the component labels are on show
    std::vector<PlacedLabel> Placed;  // where the labels on show stand, with their tips

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Label2, Label3;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1;
    PictureBox *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Option1_Click(int index);
    // Draws the selected figure from scratch with its labels and the legend.
    void RedrawFigure();
    // The tool tip of the component label at (x, y) on the picture, in twips.
    QString ComponentTip(double x, double y) const { return ComponentTipAt(Placed, x, y); }
    static QString MutcdWebUrl();
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    SolveStatus solve() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    // Draws the chosen figure, its component labels and the legend for the case and
    // the pictures' sizes as they stand.
    void paintFigure();
    void showInputs(bool on);
    PictureActions actions_;
};

}  // namespace molvane::wkz
