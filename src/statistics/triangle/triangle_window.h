#pragma once
// frmTriangle: the triangle solver window. Six inputs (three angles, three sides), of
// which three solve the triangle on every keystroke; the ambiguous case asks for the
// root to take; the picture shows the generic figure or the solved triangle to scale;
// ".tri" files keep the inputs.

#include <QtCore/QSize>
#include <array>
#include <optional>

#include "forms/form.h"
#include "statistics/triangle/triangle_model.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::tri {

class frmTriangle : public Form {
    Q_OBJECT
public:
    explicit frmTriangle(QWidget* parent = nullptr);
    ~frmTriangle() override;
    // Tag "TRI", triangle files ".tri".
    static ModuleInfo moduleInfo();

    // ---- Window data ------------------------------------------------------------------
    TriangleCase Case;      // the parts as typed
    TriangleResult Result;  // of the last solve
    int InputCount = 0;
    std::optional<double> ChosenRoot;  // the root picked, until the next solve takes it
    bool GenericShown = true;
    int ShowMedians = 0;

    // ---- Controls -----------------------------------------------------------------------
    // The panels (Frame array), the root buttons (Command), the file buttons (Command1)
    // and the side the scaled triangle stands on (Option1).
    enum Panel { InputPanel = 1, TrianglePanel, DataPanel, AnglePanel, SplitAnglePanel };
    enum RootButton { FirstRoot = 1, SecondRoot };
    enum FileButton { OpenFile = 0, SaveFile };
    enum BaseSide { BaseA = 1, BaseB, BaseC };
    // The generic drawing's labels (pLabel), in the order of their names.
    enum PictureLabel {
        SideALabel = 1,
        SideBLabel,
        BaseLabel,
        AngleALabel,
        AngleBLabel,
        AngleCLabel,
        C1Label,
        C2Label,
        HeightLabel,
        LeftCornerLabel,
        RightCornerLabel,
        FootLabel,
        RightAngleLabel
    };

    ControlArray<QLabel> LabelA, pLabel;
    ControlArray<QPushButton> Command, Command1;
    ControlArray<QRadioButton> Option1;
    QLabel *Label21 = nullptr, *Label38 = nullptr;
    QCheckBox* Check1 = nullptr;
    PictureBox* Picture1 = nullptr;

    // ---- Procedures ---------------------------------------------------------------------
    // The panels as they stand without a solved triangle.
    void ClearResults();
    void Command_Click(int index);
    void Command1_Click(int index);
    void DrawGenericTriangle();
    void DrawScaledTriangle();
    void ToggleDrawing();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    bool rootChoicePending() const;
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    void prepareEdit(int index) override;
    // Checks the parts, solves when exactly three are given, and draws the picture.
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override {}
    void layOutForSize() override;
    KeyWalk keyWalk() const override { return {AngleAInput, SideCInput, {}}; }

private:
    void build();
    SolveStatus solveParts();
    void showRootChoice(bool on);

    QSize drawnSize_;  // the picture's size when its drawing was made
};

}  // namespace molvane::tri
