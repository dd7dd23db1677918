#include "roadway/rail_circuits/rail_circuit_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"

namespace molvane::erc {

frmAASHTO3::frmAASHTO3(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("ERC - Electronic Rail Circuits"));
    ApplyModuleInfo(*this, moduleInfo());
    actions_ = {[this] { DrawRailCircuits(); }, [this] { DrawRailCircuits(); }};
    build();
}

frmAASHTO3::~frmAASHTO3() = default;

void frmAASHTO3::build() {
    // The panels lie on the window's page, which scrolls where the window is smaller.
    auto* column = new QVBoxLayout(page());
    column->setSizeConstraint(QLayout::SetNoConstraint);
    Picture1 = new PictureBox(this);
    // 11745 x 6075 twips wide and a little lower, so the window fits a laptop screen.
    Picture1->setMinimumSize(783, 360);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) { Picture1_MouseDown(button, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { Picture1_MouseMove(button, x, y); });
    connect(Picture1, &PictureBox::MouseUp, this,
            [this](int button, int, double x, double y) { Picture1_MouseUp(button, x, y); });
    // One low row of panels above the picture: the speeds, the commands and the number
    // pad's room beside them.
    auto* row = new QHBoxLayout;
    column->addLayout(row);

    GridBuilder in(Frame.add(InputPanel, new QGroupBox(this)));
    for (auto [i, field] : {std::pair{Speed1, &Case.speed1}, std::pair{Speed2, &Case.speed2}}) {
        const InputRow r = bindings().addInput(in, {i, InputUnit::Speed, field}, QString());
        Label2.add(i, r.caption);
        r.unit->hide();  // the caption names the unit
    }
    showSpeedCaptions();
    row->addWidget(Frame(InputPanel), 0, Qt::AlignTop);

    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(this)));
    cmd.button(Command, GraphicsButton, QStringLiteral("Graphics"));
    cmd.button(Command, ResetButton, QStringLiteral("Reset"));
    cmd.span(checkNP());
    row->addWidget(Frame(CommandPanel), 0, Qt::AlignTop);
    KeepRoomWhenHidden(frameNP());
    row->addWidget(frameNP(), 0, Qt::AlignTop);
    row->addStretch();
    // The picture shows the crossing from the start, below the panels.
    column->addWidget(Picture1);
    Command.onClick([this](int i) { Command_Click(i); });
}

// ---- Layout pass and typing --------------------------------------------------------

void frmAASHTO3::showSpeedCaptions() {
    const QString unit = LblSpeedPrimary(currentSettings());
    Label2(Speed1)->setText(QStringLiteral("Train 1 [Grn] Speed (") + unit + QStringLiteral("):"));
    Label2(Speed2)->setText(QStringLiteral("Train 2 [Blu] Speed (") + unit + QStringLiteral("):"));
}

void frmAASHTO3::Form_Resize() {
    // Puts the trains back at their start places and draws them there; the speeds stay.
    showSpeedCaptions();
    settleLayout();
    Scene.unitX = UnitOf(Picture1->Width(), 640);
    Scene.unitY = UnitOf(Picture1->Height(), 480);
    for (int i = 1; i <= TrainPictures; ++i) Scene.left[size_t(i)] = TrainStartLeft[size_t(i)] * Scene.unitX;
    DraggedTrain = 0;
    DrawRailCircuits();
    Label_Click(Speed1);
}

void frmAASHTO3::inputChanged(int index, const QString&) {
    if (index == Speed1 || index == Speed2) DrawRailCircuits();
}

SolveStatus frmAASHTO3::solve() {
    // A train speed below 0 is no speed: no verdict is drawn, and the input says why.
    std::vector<FieldNote> notes;
    // Both speeds are checked, so each says why at its own input.
    const bool speed1 = rule::NotBelowZero(notes, Case.speed1);
    const bool speed2 = rule::NotBelowZero(notes, Case.speed2);
    // Nor while a speed holds a word: that case is not the one typed; nor with a speed
    // beyond any train's (1e308 typed), which says so.
    bindings().noteFields(notes);
    const bool beyond = bindings().noteValuesBeyondAnyCase(Speed1, Speed2);
    Scene.verdict = speed1 && speed2 && !beyond && !bindings().holdsTextThatIsNoNumber();
    Scene.activated = SignalsActivated(Scene.left[1], Scene.left[2], Case.speed1.or0(), Case.speed2.or0(), Scene.unitX);
    return Scene.verdict ? SolveStatus::Solved : SolveStatus::NotEnoughInputs;
}

void frmAASHTO3::Command_Click(int index) {
    if (index == GraphicsButton) DrawRailCircuits();
    if (index == ResetButton) Form_Resize();
}

// ---- Picture -----------------------------------------------------------------------

void frmAASHTO3::DrawRailCircuits() {
    Picture1->show();
    Picture1->raise();
    settleLayout();
    // The trains keep their place in reference units when the picture's size changed.
    const double oldX = Scene.unitX;
    Scene.unitX = UnitOf(Picture1->Width(), 640);
    Scene.unitY = UnitOf(Picture1->Height(), 480);
    if (oldX > 0 && oldX != Scene.unitX)
        for (double& left : Scene.left) left = left / oldX * Scene.unitX;
    solve();
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    erc::DrawRailCircuits(*Picture1, Scene, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->update();
}

int frmAASHTO3::TrainAt(double x, double y) const {
    for (int i = 1; i <= TrainPictures; ++i) {
        const double left = Scene.left[size_t(i)], top = TrainTop[size_t(i)] * Scene.unitY;
        if (x >= left && x <= left + TrainWidth * Scene.unitX && y >= top && y <= top + TrainHeight * Scene.unitY)
            return i;
    }
    return 0;
}

void frmAASHTO3::PlaceTrain(int i, double left) {
    if (i < 1 || i > TrainPictures || !std::isfinite(left)) return;
    Scene.left[size_t(i)] = left;
    Scene.left[size_t(PartnerOf(i))] = left;
}

void frmAASHTO3::Picture1_MouseDown(int button, double x, double y) {
    if (const int i = Picture1->isVisible() ? TrainAt(x, y) : 0; i != 0) {
        DraggedTrain = i;
        DragOffsetX = std::nearbyint(x - Scene.left[size_t(i)]);
        return;
    }
    PictureMouseDown(Picture1, actions_, button, x, y);
}

void frmAASHTO3::Picture1_MouseMove(int button, double x, double y) {
    if (DraggedTrain != 0) {
        // The train follows the pointer along its row.
        PlaceTrain(DraggedTrain, x - DragOffsetX);
        DrawRailCircuits();
        return;
    }
    FreehandMove(*Picture1, button, x, y);
}

void frmAASHTO3::Picture1_MouseUp(int, double x, double) {
    if (DraggedTrain == 0) return;
    PlaceTrain(DraggedTrain, x - DragOffsetX);
    DraggedTrain = 0;
    DrawRailCircuits();
}

bool frmAASHTO3::Form_KeyPress(int ascii) { return PictureKeyPress(Picture1, actions_, ascii); }

std::vector<FormView> frmAASHTO3::layoutViews() {
    return {{QStringLiteral("inputs"), [this] { refresh(); }}, {QStringLiteral("circuits"), [this] {
                                                                    refresh();
                                                                    enterInput(Speed1, QStringLiteral("10"));
                                                                    enterInput(Speed2, QStringLiteral("20"));
                                                                }}};
}

ModuleInfo frmAASHTO3::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("ERC");
    m.title = QStringLiteral("ERC - Electronic Rail Circuits");
    m.formName = QStringLiteral("frmAASHTO3");
    m.menu = {QStringLiteral("mnuERC"), QStringLiteral("Electronic Rail Circuits"), QStringLiteral("mnuRR")};
    m.helpPdf = QStringLiteral("moerc.pdf");
    m.helpAnchor = QStringLiteral("#Module40");
    return m;
}

}  // namespace molvane::erc

#include "moc_rail_circuit_window.cpp"
