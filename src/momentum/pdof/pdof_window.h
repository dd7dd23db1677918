#pragma once
// frmPDOF: the 360 momentum omni and PDOF triangle window. In Omni mode ("360 DI
// Ruzi ") it solves two unknowns of a two-vehicle momentum balance (two speeds by the
// sine law, or an angle by the momentum triangle with a choice between quadratic
// roots) and derives delta-V, PDOF, closing and separation values and restitution;
// in ZADA Didi mode it gives delta-V and PDOF of each vehicle from its speeds and
// angles. It keeps ".pfl" cases, takes cases from the crush and vector windows and
// hands a case to the linear momentum window.

#include <array>
#include <optional>

#include "core/colour.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "forms/form.h"
#include "momentum/pdof/pdof_model.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class PictureBox;
}

namespace molvane::pdof {

struct PdofFile;

// The window's own drawing colours, Command5(0..15).
inline constexpr std::array<Rgb, 16> SwatchColors{{{0x00, 0x00, 0x00},
                                                   {0x00, 0x00, 0x80},
                                                   {0xC0, 0x00, 0xC0},
                                                   {0x00, 0xC0, 0xC0},
                                                   {0x00, 0xC0, 0x00},
                                                   {0xC0, 0xC0, 0x00},
                                                   {0xC0, 0x40, 0x00},
                                                   {0xC0, 0x00, 0x00},
                                                   {0xFF, 0xFF, 0xFF},
                                                   {0x00, 0x00, 0xFF},
                                                   {0xFF, 0x00, 0xFF},
                                                   {0x00, 0xFF, 0xFF},
                                                   {0x00, 0xFF, 0x00},
                                                   {0xFF, 0xFF, 0x00},
                                                   {0xFF, 0x80, 0x00},
                                                   {0xFF, 0x00, 0x00}}};

class frmPDOF : public Form {
    Q_OBJECT
public:
    explicit frmPDOF(QWidget* parent = nullptr);
    ~frmPDOF() override;
    // Tag "PFL", case files ".pfl".
    static ModuleInfo moduleInfo();

    // ---- Window data (internal frame, ft/s, lb) ------------------------------------------
    double OffsetAngle = 0;
    std::array<double, 11> Stored{};       // inputs 1..10 as stored
    std::array<double, 9> InputDisplay{};  // inputs 1..8 as last typed (display units)
    std::array<double, 16> WorkValues{};   // 13..15: the delta-V inputs
    std::array<double, 5> SpeedV{};        // working speeds V1..V4
    std::array<double, 5> DisplaySpeed{};  // speed copies of the unknown-angle solution
    double Weight1 = 0, Weight2 = 0;
    double DeltaVAngle1 = 0, DeltaVAngle2 = 0;
    int PdofSign = -1;
    double Pdof1 = 0, Pdof2 = 0, DeltaV1 = 0, DeltaV2 = 0;
    double ForceLineAngle = 0;
    bool LiteReady1 = false, LiteReady2 = false, OmniReady = false;
    TriangleFrame Triangle;
    std::optional<double> DeltaVSpeedV3, DeltaVSpeedV4;
    double CgTrackSign = 1;
    // The root prompt on show (absent: none waits), and the answer that reruns it.
    std::optional<RootPair> PendingRoot;

    // ---- Controls ---------------------------------------------------------------------------
    ControlArray<QLabel> LabelI, LabelS, Labela, Labelout, Label25, Labelx;
    ControlArray<QCheckBox> Check1, Check2;
    ControlArray<QRadioButton> Option1, Option2, Option3, Option4;
    ControlArray<QPushButton> Command, CommandT, Command5;
    QCheckBox* Check3 = nullptr;                        // shows the drawing colours
    QGroupBox* Frame3 = nullptr;                        // the drawing colours Command5(0..15)
    std::array<Rgb, 16> PaletteColours = SwatchColors;  // as the buttons show them now
    QLabel* Label38 = nullptr;
    QLabel* Label21 = nullptr;
    QGroupBox* Frame1 = nullptr;  // formulae
    QGroupBox* Frame2 = nullptr;  // CG track
    PictureBox* Picture1 = nullptr;

    // ---- Procedures -------------------------------------------------------------------------
    bool omniMode() const;
    void Compute();
    void StoreInputs();
    void ClearInputs();
    void Check1_Click(int k);
    void Check2_Click(int k);
    void Option1_Click(int k);
    void Option3_Click(int k);
    void CommandT_Click(int k);
    void Command_Click(int k);
    // Reads a case (or a hand-over) whole before anything changes: a file that is
    // missing or ends before its ten values leaves the case on show as it was.
    bool LoadPdofFile(const QString& name);
    bool SavePdofFile(const QString& name);
    PdofFile caseFile() const;
    // The user's angle of input k as its field would show it.
    double shownAngle(int k) const;

    bool Form_KeyDown(int keyCode, int shift) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void autoLoadCase() override;
    // A case replaces the one on show only when read whole (readCase).
    void resetCase() override {}
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void inputChanged(int index, const QString& text, double value) override;
    KeyWalk keyWalk() const override;

private:
    void build();
    void prepareWorkValues();
    void solveUnknownAngle(const std::optional<RootAnswer>& answer, bool& stop);
    void triangleCommonEnd();
    void deltaVInput();
    void results();
    void drawDiagram();
    void showRootPrompt(bool on);
    void showIfRoom(int k);
    void setInputText(int k, const QString& text);
    void storeInput(int k);
    void tell(const QString& text, MsgIcon icon);
    void tellPending();
    void applyCase(const PdofFile& f);
    void handOverToLinearMomentum();

    bool typing_ = false;
    bool lastReadComplete_ = false;
    std::optional<std::pair<QString, MsgIcon>> pendingMessage_;
    std::optional<RootAnswer> rootAnswer_;
};

}  // namespace molvane::pdof
