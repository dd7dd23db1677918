#pragma once
// ManeuverWindow: what the collision-avoidance manoeuvre windows (braking, pass and
// lane change, crossing paths, separation distance) share on top of Form:
//  - the procedures every one of them has by name: ApplyInputChange (after an input
//    change), SetInputCaptions (unit-dependent captions), ShowInputView and
//    HideAllFrames (the panels of the input view), ShowCaseFileInCaption, and, for a
//    window with a diagram, ShowDiagram and CloseDiagram;
//  - the input walk, the number pad and typing: a typed value is kept in internal
//    units through the input table and the computation reruns on every change;
//  - the drag-factor pick-up beside factor inputs, any number of them; the factor
//    comes back in g and is entered in the unit the input is typed in (a rate in
//    the Rate setting);
//  - the diagram on Picture1, which covers the window: freehand marks with the left
//    button, the right button or Space draws it again, the middle button, Esc or
//    Ctrl+Q close it; the keys do not walk the inputs while it is shown;
//  - the case file frame of the typed cases (their layouts are core/zoned_fields.h's).

#include <QtCore/QPointer>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/graph_scheme.h"
#include "forms/form.h"

class QAbstractButton;
class QGroupBox;
class QRadioButton;
class QLabel;
class QPushButton;

namespace molvane {

class GridBuilder;
class PictureBox;

class ManeuverWindow : public Form {
    Q_OBJECT
public:
    explicit ManeuverWindow(QWidget* parent = nullptr);
    ~ManeuverWindow() override;

    PictureBox* Picture1 = nullptr;  // the diagram

    // ---- Procedures every manoeuvre window has -------------------------------------
    // Reruns the window's computation (after every input change).
    virtual void ApplyInputChange() = 0;
    // The captions that depend on the unit settings.
    virtual void SetInputCaptions() {}
    // The input view: its panels on show, the diagram hidden, pick-ups cleared.
    virtual void ShowInputView();
    // Every panel of the input view hidden.
    virtual void HideAllFrames();
    void ShowCaseFileInCaption();
    // Draws the diagram over the window (the numbers of the last computation).
    void ShowDiagram();
    // Back to the input view, editing input 1.
    void CloseDiagram();
    bool diagramShown() const;

    // A window whose picture does more than a static diagram (an animation) takes
    // over the picture's mouse.
    virtual void Picture1_MouseDown(int button, int shift, double x, double y);
    virtual void Picture1_MouseMove(int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;

    // The caption label of the row just added on `g`.
    static QLabel* LastRowCaption(GridBuilder& g);

protected:
    // The panels ShowInputView shows and HideAllFrames hides.
    void setInputViewFrames(std::vector<QWidget*> frames) { inputViewFrames_ = std::move(frames); }
    // The panels hidden and the picture over the window, at the size it really gets.
    void CoverWithPicture();
    // The input editing starts on after a re-display or when the diagram closes.
    virtual int firstInput() const { return 1; }
    // Draws the module's diagram on the picture in the palette of the configured
    // background (already applied).
    virtual void drawDiagram(Surface& s, const GraphColours& palette) { (void)s, (void)palette; }

    // The panel Frame(index) of the window's commands (each under its index in
    // `buttons`) with the number pad's "N" and the pad below them, or beside them
    // (`padBeside`) where a panel as wide as its column would otherwise grow the window
    // by the pad's height.
    QGroupBox* addCommandFrame(int index, ControlArray<QPushButton>& buttons,
                               std::initializer_list<std::pair<int, QString>> commands, bool padBeside = false);

    // A pick-up option ("f") beside the input just added on `g`, which asks the factor
    // calculator for a factor for input `index`.
    QAbstractButton* addPickUp(GridBuilder& g, ControlArray<QRadioButton>& options, int index);

    // A re-display: captions, inputs in the current units, the computation, editing
    // on the first input, then a factor handed back for this window is entered.
    void Form_Resize() override;
    void Form_Activate() override;
    void caseLoaded() override;
    void dragFactorDone(int index) override;
    bool keysWalk() const override { return !diagramShown(); }

private:
    // The factor handed back for this window, entered into its input as typed in that
    // input's unit.
    void enterPickedFactor();
    // Enters the factor as soon as the factor window that a pick-up opened closes.
    void watchFactorWindow();
    QPointer<QObject> watchedFactorWindow_;

    std::vector<QWidget*> inputViewFrames_;
    std::vector<QAbstractButton*> pickUps_;
    GraphColours palette_{};
};

}  // namespace molvane
