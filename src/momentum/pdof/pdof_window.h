#pragma once
// frmPDOF: the 360 momentum omni and PDOF triangle window. In Omni mode ("360 DI
// Ruzi ") it solves two unknowns of a two-vehicle momentum balance (two speeds by the
// sine law, or an angle by the momentum triangle with a choice between quadratic
// roots) and derives delta-V, PDOF, closing and separation values and restitution;
// in ZADA Didi mode it gives delta-V and PDOF of each vehicle from its speeds and
// angles. It keeps ".pfl" cases, takes cases from the crush and vector windows and
// hands a case to the linear momentum window. The computation is SolvePdof's; the
// window binds, reads its boxes into the solve's choices and shows what comes back.

#include <array>
#include <optional>

#include "core/colour.h"
#include "core/input_unit.h"
#include "forms/form.h"
#include "momentum/pdof/pdof_model.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QHBoxLayout;
class QVBoxLayout;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::pdof {

struct PdofFile;

// "X" typed as V3 asks for the delta-V entry: a command, not text that is no number.
inline const QString DeltaVWord = QStringLiteral("X");
inline bool IsDeltaVWord(const QString& text) { return text.trimmed().compare(DeltaVWord, Qt::CaseInsensitive) == 0; }
// The unit input k is typed in: the speeds and the longitudinal delta-V, the weights.
inline InputUnit UnitOf(int k) {
    if (IsSpeed(k) || k == DeltaVx) return InputUnit::Speed;
    if (IsWeight(k)) return InputUnit::Weight;
    return InputUnit::None;
}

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

// What a keystroke's solve found for the unknowns: it shows in their fields while
// the boxes stay ticked, and the case takes it (the boxes unticked) once the value
// typed is complete: Enter, Tab or a click that leaves the input, or any run that
// is no keystroke. A value typed key by key thus solves as it does typed whole.
// Declared before the window, complete, so the window's optional of it can be made.
// What was solved from a blank input (or one showing the hint) waits whatever
// completes the value: the case takes it once that input is typed and solved again.
struct SolvedWaiting {
    std::vector<SolvedInput> solved;
    bool anglesSolved = false;     // the frame's offset becomes 0
    std::array<bool, 9> untick{};  // the boxes 1..8 the solve unticks
    bool fromBlank = false;        // solved from an input left blank
    bool empty() const;
};

class frmPDOF : public Form {
    Q_OBJECT
public:
    explicit frmPDOF(QWidget* parent = nullptr);
    ~frmPDOF() override;
    // Tag "PFL", case files ".pfl".
    static ModuleInfo moduleInfo();

    // ---- Window data ------------------------------------------------------------------
    // The typed case and the last solve (see pdof_model.h).
    PdofCase Case;
    PdofResult Result;
    // The frame and working speeds of the last solve that formed them (internal frame,
    // ft/s, lb), which the hand-over reads; the delta-V entry's departure speeds, each
    // kept until the entry gives it anew; the CG-track option's sign.
    double OffsetAngle = 0;
    std::array<double, 11> Stored{};  // inputs 1..10 in the internal frame
    std::array<double, 5> SpeedV{};   // working speeds V1..V4
    std::optional<double> DeltaVSpeedV3, DeltaVSpeedV4;
    double CgTrackSign = 1;
    // The root prompt on show (absent: none waits), and whether the heading question
    // waits for its answer.
    std::optional<RootPair> PendingRoot;
    bool PendingHeading = false;

    // ---- Controls ---------------------------------------------------------------------------
    ControlArray<QLabel> LabelI, LabelS, Labela, Labelout, Label25, Labelx;
    ControlArray<QCheckBox> Check1, Check2;
    ControlArray<QRadioButton> Option1, Option2, Option3, Option4;
    ControlArray<QPushButton> Command, CommandT, Command5;
    QCheckBox* Check3 = nullptr;                        // shows the drawing colours
    QGroupBox* Frame3 = nullptr;                        // the drawing colours Command5(0..15)
    std::array<Rgb, 16> PaletteColours = SwatchColors;  // as the buttons show them now
    QLabel* Label38 = nullptr;
    // The heading question the unknown A2 and V1 solve needs, asked in the window:
    // CommandH ctl::Yes "Yes", ctl::No "No".
    QLabel* LabelH = nullptr;
    ControlArray<QPushButton> CommandH;
    // What the window has to say about the inputs on show (a refused configuration, no
    // triangle, a speed out of range); it stays until the inputs change.
    QLabel* MessageLine = nullptr;
    QLabel* Label21 = nullptr;
    QGroupBox* Frame1 = nullptr;  // formulae
    QGroupBox* Frame2 = nullptr;  // CG track
    PictureBox* Picture1 = nullptr;

    // ---- Procedures -------------------------------------------------------------------------
    bool omniMode() const;
    void ClearInputs();
    void Check1_Click(int k);
    void Check2_Click(int k);
    void Option1_Click(int k);
    void Option3_Click(int k);
    void CommandT_Click(int k);
    void CommandH_Click(int k);
    void Command_Click(int k);
    // Reads a case (or a hand-over) whole before anything changes: a file that is
    // missing or ends before its ten values leaves the case on show as it was.
    bool LoadPdofFile(const QString& name);
    bool SavePdofFile(const QString& name);
    PdofFile caseFile() const;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void autoLoadCase() override;
    // A case replaces the one on show only when read whole (readCase); a file read
    // short is refused with what it met, the caption kept.
    bool loadCase(const QString& name) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void inputChanged(int index, const QString& text) override;
    bool inputLeft(int left, int next) override;
    void prepareEdit(int index) override;
    SolveStatus solve() override;
    // No results for a case with a weight not above 0 or text that is no number: the
    // window's texts and drawing cleared too.
    SolveStatus refuseImpossibleInputs();

private:
    void build();
    // The window's two rooms: the entry of the case (the mode, the inputs with their
    // unknowns, the message line, the delta-V entry and the questions the solve asks),
    // and what comes of it (the outputs, the commands, the drawing colours, the
    // formulae and the diagram in their place).
    void buildInputs(QVBoxLayout& left);
    void buildResults(QHBoxLayout& root, QVBoxLayout& right);
    // What the boxes and options choose for the solve.
    PdofChoices choices() const;
    // What a pass of the solve shows besides the bound numbers: the solved values in
    // their inputs (those of the triangle or of the sine law), formula lines,
    // questions, panels, the diagram.
    // `store`: the case takes what the pass solved and the boxes are unticked; else
    // (a keystroke's solve) the solved values only show, and wait (waiting_).
    void showPass(const PdofResult& r, bool store);
    void showSolved(const PdofResult& r, bool byTriangle, bool store);
    // A solved value in its input: a speed in the configured decimals, an angle trimmed;
    // `taken`: the case takes it too, every digit kept.
    void showSolvedValue(const SolvedInput& v, bool taken);
    void drawDiagram(const PdofWork& w);
    void showRootPrompt(bool on);
    void showHeadingQuestion(bool on);
    // Shows input k from its field (empty while its box marks it unknown).
    void showInput(int k);
    void showInputs();
    void tell(const QString& text);
    // Says which blank inputs the unknowns on show were solved from.
    QString solvedFromBlankMessage(const std::vector<int>& blank) const;
    void applyCase(const PdofFile& f);
    void handOverToLinearMomentum();
    // A blank A1, V1 or W2 counts as 0 in Omni mode, where its field shows "See ToolTip".
    bool omniPlaceholder(int k) const;
    void showHintWhereLeftEmpty(int k);

    std::optional<SolvedWaiting> waiting_;
    // The solve about to run is a keystroke's (set by inputChanged).
    bool keystroke_ = false;
    void takeSolved(const SolvedWaiting& w);
    // Unticks the ticked boxes A1..`last`, or keeps them for the waiting store.
    void untickBoxes(int last, bool store);
    void completeTypedValue();

    bool lastReadComplete_ = false;
    QString lastReadMet_;  // what a short read met
    // The answers that rerun the solve that asked for them; any change of the inputs
    // drops them.
    std::optional<RootAnswer> rootAnswer_;
    std::optional<bool> headingAnswer_;
    // V3 before an "X" asked for the delta-V entry: the "X" is no speed.
    Quantity v3BeforeX_;
    SolveStatus lastStatus_ = SolveStatus::NotEnoughInputs;
    // Which blank fields show the Omni hint "See ToolTip" (A1, V1, W2).
    std::array<bool, 11> placeholder_{};
    // Which inputs the user's typing left empty, until editing leaves them.
    std::array<bool, 11> emptiedByTyping_{};
};

}  // namespace molvane::pdof
