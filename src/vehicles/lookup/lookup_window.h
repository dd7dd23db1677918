#pragma once
// frmDAZ, the vehicle look-up window: make, model year, optional body type and model
// picked from the vehicle database delivered with the program; the chosen vehicle's
// values in inches and centimetres, pounds and kilograms; the transfer file for the
// module that asked; the vehicle diagram; and the order form for the vendor's full
// data report with its personal data file.

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <array>
#include <optional>

#include "forms/form.h"
#include "vehicles/lookup/vehicle_database.h"
#include "vehicles/lookup/vehicle_values.h"

namespace molvane {

class PictureBox;
struct ModuleInfo;

// Where a file delivered with the program is read from: the user's own copy in the
// program folder when there is one, else the copy installed beside the program.
QString VehicleResourcePath(const QString& name);

class frmDAZ : public Form {
    Q_OBJECT
public:
    explicit frmDAZ(QWidget* parent = nullptr);
    // The module this window class is: tag "DAZ".
    static ModuleInfo moduleInfo();

    // ---- Selection (Frame1) --------------------------------------------------------
    QComboBox *cmbMake = nullptr, *cmbYear = nullptr, *cmbModel = nullptr;
    ControlArray<QLabel> Label1;         // step captions 1 to 4
    ControlArray<QRadioButton> Option1;  // Car, Van, Pickup, Utility
    QPushButton *cmdRestart = nullptr, *Command2 = nullptr;
    QLabel* StatusText = nullptr;  // why a step could not be done

    // ---- Values (Frame2) -------------------------------------------------------------
    QLineEdit *txtMake, *txtModel, *TxtBS, *txtStartYr, *txtEndYr, *TxtYR, *TxtDW, *TxtDr, *txtFt, *txtRt;
    using Pair = std::array<QLineEdit*, 2>;
    Pair txtOl, txtOh, txtOw, txtCw, txtFw, txtRw, txtWb, txtH1, txtI1, txtF1, txtG1, txtFb, txtRb, txtWS;
    Pair txtCGl, txtCGh, txtCGw;
    QLineEdit *txtJ1 = nullptr, *TxtSR = nullptr;
    std::array<QLineEdit*, 3> txtMOI{};
    ControlArray<QPushButton> Command;  // 0 definitions, 1 order form, 2 return, 3 print,
                                        // 4 save, 5 load personal data, 6 back to the asker
    QPushButton* Command1 = nullptr;    // the vendor's information page

    // ---- Diagram -------------------------------------------------------------------------
    PictureBox* Picture1 = nullptr;
    QLabel* Label13 = nullptr;

    // ---- Window data ---------------------------------------------------------------------
    VehicleDatabase database;
    MakeRecords makeRecords;
    QString SelectedMake;
    int SelectedYear = 0;
    int BodyFilter = 0;
    bool CrushAsked = false, SmacAsked = false, DigitalMomentumAsked = false;
    int request = 0;  // the request code taken at creation
    QString DiagramCaption;
    std::optional<int> shownRecord;  // the record whose values are shown

    // ---- Handlers ------------------------------------------------------------------------
    void cmbMake_Click();
    void cmbYear_Click();
    void Option1_Click(int index);
    void cmbModel_Click();
    void cmdRestart_Click();
    void Command_Click(int index);
    void Command2_Click() { ShowVehicleDiagram(); }
    void Command1_Click();

    void FindMakeRecords();
    void FillModelList();
    void filldata(int chosenRecord);
    // False when the display file could not be written.
    bool WriteVehicleDisplayFile();
    void ShowVehicleDiagram();
    void HideVehicleDiagram(int code);

    // ---- Order form --------------------------------------------------------------------
    bool orderFormShown() const;
    void SavePersonalData();
    void LoadPersonalData();

    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;
    void Label_Click(int i) override;

    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    std::vector<int> inputGroup(int current) const override;

private:
    void buildSelection(QWidget* frame);
    void buildValues(QWidget* frame);
    void buildOrderForm(QWidget* frame);
    void readMakeList();
    void setStepCombo(QComboBox* c, bool active);
    void clearValues();
    void show(const VehicleDisplay& d);
    void writeTransfer(const VehicleRecord& r, const DerivedVehicleValues& v);
    void removeStaleTransfer();
    void printOrderForm();
};

}  // namespace molvane
