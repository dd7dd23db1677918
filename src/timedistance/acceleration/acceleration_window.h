#pragma once
// frmTDAcc: the single-surface acceleration window. It binds its inputs to the
// acceleration model, shows the results and formulae, runs the iteration and
// finite-difference tables on the shared table panel, keeps ".tda" case files and
// draws the time-distance graph with its cursor read-out.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "forms/form.h"
#include "timedistance/acceleration/acceleration_tables.h"
#include "timedistance/common/time_distance_graph.h"

namespace molvane {
struct ModuleInfo;
class PictureBox;
class TablePanel;
class TableMenuCells;
}  // namespace molvane

namespace molvane::tda {


class frmTDAcc : public Form {
    Q_OBJECT
public:
    explicit frmTDAcc(QWidget* parent = nullptr);
    // The module this window class is: tag "TDA", case files ".tda".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    AccelerationValues InputValues{};
    int FactorGiven = 0, GivenCount = 0;
    bool SpeedError = false;
    QString IterationVariable = QStringLiteral("F");
    int SolveFor = 1, IterationColumn = 0;
    int TablePage = 0, TablePageCount = 1, AutoCycleStep = 0;
    bool FirstTablePass = false;
    int CursorMode = 0;
    int FdResultChoice = 0;
    SolveStatus lastStatus = SolveStatus::NotEnoughInputs;

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Dataout, Label0, LabelF1, LabelF2, Label1;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1, Option2, Option3;
    QRadioButton *Option4 = nullptr, *OptionCopy = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel *Label55 = nullptr, *Label77 = nullptr, *Label88 = nullptr;
    QGroupBox* FrameF = nullptr;
    TablePanel* table = nullptr;  // Frame(5)
    TableMenuCells* menu = nullptr;
    PictureBox* Picture1 = nullptr;
    QLabel *Label11 = nullptr, *Label22 = nullptr, *Label33 = nullptr;
    std::array<QLabel*, 5> Label26{}, Label27{};
    ControlArray<QFrame> Line2;

    // ---- Procedures -----------------------------------------------------------------
    AccelerationCaptions captions() const;
    AccelerationCaptionArray captionArray() const;
    void CheckInputCount();
    void StoreInputValue(int index);
    void SolveAcceleration();
    void ShowInputFrames();
    void ClearCopySelection();
    void OptionCopy_Click();
    void Command_Click(int index);
    void CommandTA_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void BuildIterationTables();
    void BuildFiniteDifferenceTable();
    void DrawAccelerationGraph();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void HideCursorLabels();
    void ShowCursorLabels();
    void CloseGraph();
    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;

    const SpeedCurveLayout& graphLayout() const { return layout_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text, double value) override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void dragFactorDone(int index) override;

private:
    void build();
    bool graphVisible() const;
    void autoFill();
    SpeedCurveCase graphCase() const;

    SpeedCurveLayout layout_;
};


}  // namespace molvane::tda
