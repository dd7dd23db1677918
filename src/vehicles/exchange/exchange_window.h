#pragma once
// frmAS, the exchange-files window: one button per exchange file of the outside
// vehicle-data program, all values of the vehicle whose button is pressed, the start
// of the outside program, and the vehicle diagram at a size set with a slider.

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include "forms/form.h"
#include "vehicles/exchange/exchange_model.h"

namespace molvane {

class PictureBox;
struct ModuleInfo;

class frmAS : public Form {
    Q_OBJECT
public:
    explicit frmAS(QWidget* parent = nullptr);
    // The module this window class is: tag "AS".
    static ModuleInfo moduleInfo();

    ControlArray<QPushButton> CommandAS;  // as::Button
    ControlArray<QLabel> Label1;          // captions beside the value labels
    QSlider* Slider1 = nullptr;
    PictureBox* Picture1 = nullptr;
    QLabel* Label13 = nullptr;

    // ---- Window data ----------------------------------------------------------------
    as::ExchangeCase Case;
    ExchangeVehicle Result;  // the vehicle shown: each value label is bound to its item
    QString VehicleName;     // the last name read (a file without one keeps it)

    void CommandAS_Click(int index);
    // Re-reads the six button captions.
    void ReadButtonCaptions();
    bool WriteVehicleDisplayFile();
    void ShowVehicleDiagram();
    void HideVehicleDiagram(int code);
    // Starts the outside program (no shell, its folder as working folder). False, and
    // the window as it was, when the program is not there or cannot start.
    bool StartOutsideProgram();
    bool Form_KeyPress(int ascii) override;

    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Activate() override { ReadButtonCaptions(); }
    std::vector<int> inputGroup(int) const override { return {}; }
};

}  // namespace molvane
