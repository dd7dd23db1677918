#pragma once
// frmDAZ, the vehicle look-up window: make, model year, optional body type and model
// picked from the vehicle database delivered with the program; the chosen vehicle's
// values in inches and centimetres, pounds and kilograms; the transfer file for the
// module that asked; the vehicle diagram; and the order form for the vendor's full
// data report with its personal data file.

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <array>
#include <optional>

#include "forms/form.h"
#include "vehicles/lookup/lookup_model.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane {

class PictureBox;
struct ModuleInfo;

// Where a file delivered with the program is read from: the user's own copy in the
// program folder when there is one, else the copy installed beside the program.
QString VehicleResourcePath(const QString& name);

class frmDAZ : public Form, public VehicleLookupRequests {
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
    // Each box is bound to its text of the result's VehicleDisplay (see buildValues).
    QLineEdit *txtStartYr = nullptr, *txtEndYr = nullptr, *txtJ1 = nullptr;
    using Pair = std::array<QLineEdit*, 2>;
    Pair txtOl{}, txtCw{}, txtCGl{};
    ControlArray<QPushButton> Command;  // daz::Command
    QPushButton* Command1 = nullptr;    // the vendor's information page

    // ---- Diagram -------------------------------------------------------------------------
    PictureBox* Picture1 = nullptr;
    QLabel* Label13 = nullptr;

    // ---- Window data ---------------------------------------------------------------------
    daz::LookupCase Case;
    daz::LookupResult Result;
    VehicleDatabase database;
    MakeRecords makeRecords;  // the picked make's records, for the year and model lists
    bool CrushAsked = false, SmacAsked = false, DigitalMomentumAsked = false;
    int request = 0;          // the request code of the module that opened the window
    QPointer<QObject> asker;  // the window that asked, brought back by "Return to ..."

    // Taken by each opening that asks (a toolbar opening asks nothing): the window comes
    // to the front, and a vehicle already on show is handed to the new asker at once.
    void takeLookupRequest(int code, QObject* askingWindow) override;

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
    // Solves the case for the record picked from the model list and shows the result.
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
    void showValues();
    void writeTransfer();
    void clearBodyOptions(bool disable);
    void removeStaleTransfer();
    void printOrderForm();

    // The binding table of the value boxes: each box shows one text of the result.
    struct BoxBinding {
        QLineEdit* box;
        QString VehicleDisplay::*text;
    };
    struct PairBinding {
        Pair boxes;
        PairText VehicleDisplay::*texts;
    };
    std::vector<BoxBinding> boxBindings_;
    std::vector<PairBinding> pairBindings_;
    QLineEdit* driveWheels_ = nullptr;  // kept as it was when the drive code has no text
};

}  // namespace molvane
