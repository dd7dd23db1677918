#pragma once
// frmSchoolBus: the stopping sight distance at a school bus stop. Two inputs (roadway
// speed, grade in the direction of travel); every keystroke computes and draws the plan
// diagram of the rear and front approaches with its formula lines and the three result
// buttons; "Table" shows the distance table for 15 to 85 mph. No case file.

#include <QtCore/QString>

#include "forms/calculator_picture.h"
#include "forms/form.h"
#include "roadway/school_bus/school_bus_model.h"

class QPushButton;
class QStackedWidget;

namespace molvane {
struct ModuleInfo;
class PictureBox;
class LabelGrid;
}  // namespace molvane

namespace molvane::sbs {

class frmSchoolBus : public Form {
    Q_OBJECT
public:
    explicit frmSchoolBus(QWidget* parent = nullptr);
    ~frmSchoolBus() override;
    // The module this window class is: tag "SBS", no case file.
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    StopCase Case;        // the typed speed and grade
    StopResult Result;    // the last computation
    DistanceTable Table;  // the table page as last built

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Label2, TDD0;
    ControlArray<QPushButton> Command, Command2, CommandTA;
    PictureBox* Picture1 = nullptr;
    LabelGrid* TableGrid = nullptr;  // the columns TDD1 to TDD9, 15 rows
    QLabel* TableNote = nullptr;
    QStackedWidget* Pages = nullptr;  // the diagram, the table

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void CommandTA_Click(int index);
    // Computes the stop and draws the diagram.
    void ComputeAndDrawDistances();
    void ShowDistanceTable();
    // The two criteria boxes of "SD / SDD / Signs", in order.
    static QString SightDistanceText();
    static QString SignsText();
    static QString AashtoDocumentUrl();
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    SolveStatus solve() override;

private:
    void build();
    void showPage(int page);
    void drawDiagram();
    void paintDiagram();  // the diagram on the picture at its present size
    PictureActions actions_;
};

}  // namespace molvane::sbs
