#pragma once
// frmTOFF: the one shared tangent offset window. Seven unit-independent inputs (chord,
// middle ordinate or radius, paper length, scene, tangent length, interval); typing
// shows the radius from chord and middle ordinate in place of the radius input;
// "Compute" shows the scale and the next page of the offset table. No case file.

#include <QtCore/QString>

#include "calculators/tangent_offset/tangent_offset_model.h"
#include "forms/form.h"

class QPushButton;

namespace molvane {
struct ModuleInfo;
}  // namespace molvane

namespace molvane::toff {

class frmTOFF : public Form {
    Q_OBJECT
public:
    explicit frmTOFF(QWidget* parent = nullptr);
    ~frmTOFF() override;
    // The module this window class is: tag "TOF", one shared window, no case file.
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    OffsetCase Case;     // the typed lengths
    OffsetPage Shown;    // the page on show (its rows and scale)
    int TablePage = 0;   // the page the next "Compute" shows
    int ShownPage = -1;  // the page on show; -1: none since the window opened or cleared

    // ---- Controls -------------------------------------------------------------------
    enum Panel { SidePanel = 0, InputPanel, OutputPanel };                   // Frame
    enum Button { ComputeButton = 1, ClearButton, FormulaeButton };          // Command
    enum Note { ChordRadiusLabel = 3, ScaleCaption = 12, ScaleLabel = 13 };  // Labela
    static constexpr int HeadingRow = 0;  // Label2 and Label3; the table's rows follow from 1
    ControlArray<QLabel> Labela, Label2, Label3;
    ControlArray<QPushButton> Command;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    // Scale and the next page of the table ("Compute").
    void ComputeOffsets();
    // Why the typed case gives no radius and no table: the inputs below 0.
    std::vector<FieldNote> refusals() const;
    // Why the table cannot be formed though the radius can (an interval of 0 or none).
    std::vector<FieldNote> tableRefusals() const;
    // Empties the inputs and results; the page counter stays.
    void ClearAndReset();
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    SolveStatus solve() override;

private:
    void build();
    void showPage(const OffsetPage& p);
};

}  // namespace molvane::toff
