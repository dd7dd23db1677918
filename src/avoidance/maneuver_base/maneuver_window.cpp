#include "avoidance/maneuver_base/maneuver_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "forms/calculator_picture.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"

namespace molvane {

ManeuverWindow::ManeuverWindow(QWidget* parent) : Form(parent) {
    Picture1 = new PictureBox(page());
    Picture1->hide();
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

ManeuverWindow::~ManeuverWindow() = default;

// ---- Views ----------------------------------------------------------------------------------

void ManeuverWindow::ShowInputView() {
    for (QWidget* f : inputViewFrames_) f->show();
    Picture1->hide();
    for (QAbstractButton* o : pickUps_) {
        const QSignalBlocker block(o);
        o->setChecked(false);
    }
}

void ManeuverWindow::HideAllFrames() {
    for (QWidget* f : inputViewFrames_) f->hide();
}

void ManeuverWindow::ShowCaseFileInCaption() { setCaptionFileName(caseFileName()); }

bool ManeuverWindow::diagramShown() const { return Picture1 && Picture1->isVisible(); }

void ManeuverWindow::CoverWithPicture() {
    if (TextS) TextS->hide();
    HideAllFrames();
    settleLayout();
    Picture1->setGeometry(coverRect());
    Picture1->raise();
    Picture1->show();
    settleLayout();
}

void ManeuverWindow::ShowDiagram() {
    CoverWithPicture();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, palette_);
    graphicsPalette().GraphPalette = palette_;
    Picture1->Cls();
    Picture1->SetAutoRedraw(true);
    drawDiagram(*Picture1, palette_);
}

void ManeuverWindow::CloseDiagram() {
    Picture1->hide();
    ShowInputView();
    // Editing goes back to input 1 in every manoeuvre window (the pass window's
    // first input is 0, yet its diagram returns to 1 as well).
    constexpr int InputAfterDiagram = 1;
    Label_Click(InputAfterDiagram);
}

void ManeuverWindow::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);
    if (button == 1) return;
    if (button == 2)
        ShowDiagram();
    else
        CloseDiagram();
}

void ManeuverWindow::Picture1_MouseMove(int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); }

bool ManeuverWindow::Form_KeyPress(int ascii) {
    if (!diagramShown()) return false;
    const int button = PictureKeyButton(ascii);
    if (button) Picture1_MouseDown(button, 1, 1, 1);
    return button != 0;
}

// ---- Inputs -----------------------------------------------------------------------------------

QAbstractButton* ManeuverWindow::addPickUp(GridBuilder& g, ControlArray<QRadioButton>& options, int index) {
    auto* pick = options.add(index, new QRadioButton(QStringLiteral("f")));
    pick->setToolTip(QStringLiteral("Click to Compute"));
    pick->setAutoExclusive(false);
    g.grid()->addWidget(pick, g.row() - 1, 3);
    setDragFactorOption(pick, index);
    pickUps_.push_back(pick);
    connect(pick, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) watchFactorWindow();
    });
    return pick;
}

void ManeuverWindow::watchFactorWindow() {
    // The factor is entered the moment the factor window hands it back and closes,
    // so the input shows it at once, not only when this window is next activated.
    QObject* factorWindow = currentModules() ? currentModules()->defaultWindow(QString::fromLatin1(AdfTag)) : nullptr;
    if (!factorWindow || factorWindow == watchedFactorWindow_) return;
    watchedFactorWindow_ = factorWindow;
    if (auto* f = qobject_cast<Form*>(factorWindow))
        connect(f, &Form::unloaded, this, [this] { enterPickedFactor(); });
    else
        connect(factorWindow, &QObject::destroyed, this, [this] { enterPickedFactor(); });
}

QLabel* ManeuverWindow::LastRowCaption(GridBuilder& g) {
    QLayoutItem* item = g.grid()->itemAtPosition(g.row() - 1, 0);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

QGroupBox* ManeuverWindow::addCommandFrame(int index, ControlArray<QPushButton>& buttons,
                                           std::initializer_list<std::pair<int, QString>> commands, bool padBeside) {
    GridBuilder cmd(Frame.add(index, new QGroupBox(this)));
    for (const auto& [i, caption] : commands) cmd.button(buttons, i, caption);
    checkNP()->setText(QStringLiteral("N"));
    checkNP()->setToolTip(QStringLiteral("Toggles Number Pad"));
    cmd.span(checkNP());
    if (padBeside) {
        // The pad stands in a column of its own beside the commands: showing it narrows
        // them and leaves the panel's height as it was.
        frameNP()->setParent(cmd.container());
        cmd.grid()->addWidget(frameNP(), 0, 3, cmd.row(), 1, Qt::AlignTop);
    } else {
        cmd.span(frameNP());
    }
    return Frame(index);
}

void ManeuverWindow::dragFactorDone(int index) {
    Form::dragFactorDone(index);
    for (QAbstractButton* o : pickUps_) {
        const QSignalBlocker block(o);
        o->setChecked(false);
    }
}

void ManeuverWindow::enterPickedFactor() {
    if (!AdfReadyFor(this)) return;
    const std::optional<AdfTaken> taken = TakeAdf(this);
    if (!taken) return;
    const InputField* field = bindings().inputField(taken->targetIndex);
    if (taken->factor && field && Label.contains(taken->targetIndex)) {
        // "ADF" holds a factor of g; an input typed as a rate takes the same
        // deceleration as a rate.
        const double shown = ShownInUnit(field->unit, *taken->factor, currentSettings());
        enterInput(taken->targetIndex, NumberText(shown).trimmed());
        // The factor keeps every digit it was handed; its input shows it in the
        // configured decimals, as the time-distance windows show one.
        bindings().showBoundField(taken->targetIndex);
        if (TextS) TextS->hide();
    }
    dragFactorDone(taken->targetIndex);
}

// ---- Life cycle -------------------------------------------------------------------------------

void ManeuverWindow::Form_Resize() {
    ShowInputView();
    if (sessionFlags().SuppressEvents) return;
    SetInputCaptions();
    bindings().showInputsInUnits();
    ApplyInputChange();
    endRedisplay(firstInput());
    enterPickedFactor();
}

void ManeuverWindow::Form_Activate() { enterPickedFactor(); }

void ManeuverWindow::caseLoaded() {
    ApplyInputChange();
    Label_Click(firstInput());
}

}  // namespace molvane

#include "moc_maneuver_window.cpp"
