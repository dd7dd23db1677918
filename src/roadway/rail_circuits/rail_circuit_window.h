#pragma once
// frmAASHTO3: the one shared electronic rail circuits window. The user types the two
// train speeds and drags the trains along their tracks; every change redraws the
// circuit picture with the signal verdict. No case file.

#include <array>

#include "forms/calculator_picture.h"
#include "forms/form.h"
#include "roadway/rail_circuits/rail_circuit_drawing.h"

class QPushButton;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::erc {

class frmAASHTO3 : public Form {
    Q_OBJECT
public:
    explicit frmAASHTO3(QWidget* parent = nullptr);
    ~frmAASHTO3() override;
    // The module this window class is: tag "ERC", one shared window.
    static ModuleInfo moduleInfo();

    CircuitCase Case;        // the typed speeds
    CircuitScene Scene;      // the trains' places and the last verdict
    int DraggedTrain = 0;    // the train picture being dragged (1 to 4), 0: none
    double DragOffsetX = 0;  // where in it the press was, picture units

    enum Panel { InputPanel = 1, CommandPanel = 3 };  // Frame
    enum Button { GraphicsButton = 1, ResetButton };  // Command
    ControlArray<QLabel> Label2;                      // the speeds' captions, by input
    ControlArray<QPushButton> Command;
    PictureBox* Picture1 = nullptr;

    void Command_Click(int index);
    void DrawRailCircuits();
    // The mouse on the picture, in its units: a press on a train picks it up, a move
    // carries it along its row, the release puts it down; elsewhere the picture's
    // common handlers (freehand marks, redraw).
    void Picture1_MouseDown(int button, double x, double y);
    void Picture1_MouseMove(int button, double x, double y);
    void Picture1_MouseUp(int button, double x, double y);
    // Puts train picture i (and its partner) at Left `left`, in picture units.
    void PlaceTrain(int i, double left);
    // The train picture at (x, y), 0 for none.
    int TrainAt(double x, double y) const;
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;

private:
    void build();
    void showSpeedCaptions();
    PictureActions actions_;
};

}  // namespace molvane::erc
