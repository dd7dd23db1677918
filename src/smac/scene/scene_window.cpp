// The scene side of frmSMAC: the plan of the start and rest positions on Picture1 with
// its controls (position boxes, nudge, pan and zoom, the label drag), the vehicle
// diagram, the scene commands "Transfer", "Center" and "Reset", the table switches
// that share their handler, and the way back to the card panels.
//
// Check boxes that act as buttons ("Transfer", "Center", "Reset", the apply boxes,
// "#", "Ctrls") are unchecked again with their signals blocked, so the code's own
// uncheck never runs a handler.

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/adf_request.h"
#include "core/anim_state.h"
#include "core/card_deck.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/typed_number.h"
#include "forms/control_colours.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/picture_box.h"
#include "smac/deck/deck_units.h"
#include "smac/results/animation_player.h"
#include "smac/scene/scene_plan.h"
#include "smac/window/result_views.h"
#include "smac/window/smac_window.h"
#include "vehicles/diagram/vehicle_diagram.h"

namespace molvane::smac {

namespace {

const QString LightGreenButton = QStringLiteral("background-color: rgb(192, 255, 192); color: black;");
const QString LightYellowButton = QStringLiteral("background-color: rgb(255, 255, 128); color: black;");
const QString CentreArrowButton = QStringLiteral("background-color: rgb(192, 255, 128); color: black;");
const QString TableOnColour = QStringLiteral("background-color: rgb(0, 255, 0);");
const QString TableOffColour = QStringLiteral("background-color: rgb(192, 192, 192);");

// The scene centre's places: its vertical and horizontal picture coordinate.
constexpr std::size_t CentreV = 0, CentreH = 1;

void Uncheck(QCheckBox* box) {
    if (!box) return;
    const QSignalBlocker block(box);
    box->setChecked(false);
}

}  // namespace

// ---- Building ------------------------------------------------------------------------------

void frmSMAC::buildScene(QWidget* p) {
    SceneFrame = new QWidget(p);
    auto* column = new QVBoxLayout(SceneFrame);
    column->setContentsMargins(0, 0, 0, 0);

    // The position boxes with their apply boxes, then the marker read-outs.
    auto* boxes = new QGroupBox(SceneFrame);
    auto* g = new QGridLayout(boxes);
    // The boxes are inputs like every other, each a row of the binding table over a value
    // of its own: what is typed there waits in it until it is applied to its position.
    auto box = [&](int i, int row, int col) {
        auto* t = new ValueLabel(boxes);
        t->setMaximumWidth(110);
        t->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Label.add(SceneBoxInput(i), t);
        g->addWidget(t, row, col);
        return t;
    };
    for (int i = 1; i <= ScenePositionBoxes; ++i) {
        const int row = (i - 1) / 3 * 2, col = (i - 1) % 3;
        g->addWidget(Check5.add(i, new QCheckBox(SceneBoxCaptions[std::size_t(i - 1)], boxes)), row, col);
        box(i, row + 1, col);
        bindings().nameInput(SceneBoxInput(i), SceneBoxCaptions[std::size_t(i - 1)]);
    }
    const QString markerNames[] = {QStringLiteral("Marker point: lateral"),
                                   QStringLiteral("Marker point: longitudinal")};
    for (int i : {MarkerYBox, MarkerXBox}) {
        ValueLabel* t = box(i, 8, i - MarkerYBox);
        t->setToolTip(markerNames[i - MarkerYBox]);
        bindings().nameInput(SceneBoxInput(i), markerNames[i - MarkerYBox]);
        t->hide();
    }
    std::vector<InputField> rows;
    for (int i = 1; i <= MarkerXBox; ++i)
        rows.emplace_back(SceneBoxInput(i), InputUnit::None, &sceneBoxValues_[std::size_t(i)], InputField::Kind::Kept);
    bindings().addInputFields(rows);
    Check5.onClick([this](int i) { Check5_Click(i); });

    // Nudge step and buttons, pan, the animation's buttons, the boxes.
    auto* bar = new QWidget(SceneFrame);
    auto* b = new QGridLayout(bar);
    b->setContentsMargins(0, 0, 0, 0);
    b->addWidget(Option9.add(1, new QRadioButton(QStringLiteral("Inches"), bar)), 0, 0);
    b->addWidget(Option9.add(2, new QRadioButton(QStringLiteral("Feet"), bar)), 0, 1);
    Option9.onClick([this](int i) { Option9_Click(i); });
    // The way back to the cards, in sight on the plan and the diagram alike.
    SceneClose = new QPushButton(QStringLiteral("Close"), bar);
    SceneClose->setToolTip(QStringLiteral("Back to the cards"));
    b->addWidget(SceneClose, 0, 7);
    connect(SceneClose, &QPushButton::clicked, this, [this] { LeaveGraphicsView(); });
    const char* nudges[] = {"X", "X", "Y", "Y"};
    const char* signs[] = {"+", "-", "+", "-"};
    for (int k = 1; k <= 4; ++k) {
        auto* v1 = Command9.add(k, new QPushButton(QString::fromLatin1(nudges[k - 1]), bar));
        auto* v2 = Command10.add(k, new QPushButton(QString::fromLatin1(nudges[k - 1]), bar));
        v1->setToolTip(
            QStringLiteral("Vehicle 1 %1 %2").arg(QLatin1String(nudges[k - 1]), QLatin1String(signs[k - 1])));
        v2->setToolTip(
            QStringLiteral("Vehicle 2 %1 %2").arg(QLatin1String(nudges[k - 1]), QLatin1String(signs[k - 1])));
        b->addWidget(v1, 1, k - 1);
        b->addWidget(v2, 2, k - 1);
    }
    Command9.onClick([this](int i) { Command9_Click(i); });
    Command10.onClick([this](int i) { Command10_Click(i); });
    // The view's command bar: the plan shows its pan buttons, the animation all of it.
    ViewBar = new QWidget(bar);
    ViewBar->setObjectName(QStringLiteral("ViewBar"));
    auto* vb = new QGridLayout(ViewBar);
    vb->setContentsMargins(0, 0, 0, 0);
    struct ViewButton {
        int index;
        const char *caption, *tip;
    };
    const ViewButton buttons[] = {{view::Cls, "Cls", "Clears Screen"},
                                  {view::PanUp, "v", "Moves Graphics Screen UP"},
                                  {view::PanDown, "^", "Moves Graphics Screen DOWN"},
                                  {view::PanLeft, "<", "Moves Graphics Screen LEFT"},
                                  {view::PanRight, ">", "Moves Graphics Screen RIGHT"},
                                  {view::ZoomIn, "+", "Zoom In"},
                                  {view::ZoomOut, "-", "Zoom Out"},
                                  {view::Faster, "F", "Increase Speed"},
                                  {view::Slower, "S", "Decrease Speed"},
                                  {view::ZoomExtents, "Zoom Ex", "Zoom Extents"},
                                  {view::Repeat, "R", "Toggles Repeat"},
                                  {view::Rotate, "Rotate", "Sets Rotation Angle"},
                                  {view::Demo, "Dsp", "Displays All SMAC Modes and Screen Options during Repeat"}};
    int col = 0;
    for (const ViewButton& v : buttons) {
        auto* button = Command6.add(v.index, new QPushButton(QString::fromLatin1(v.caption), ViewBar));
        button->setToolTip(QString::fromLatin1(v.tip));
        vb->addWidget(button, col / 8, col % 8);
        ++col;
    }
    Command6.onClick([this](int i) { Command6_Click(i); });
    Check4 = new QCheckBox(QStringLiteral("#"), ViewBar);
    Check4->setToolTip(QStringLiteral("Toggles Data Blocks on Animation Screen"));
    Check11 = new QCheckBox(QStringLiteral("Ctrls"), ViewBar);
    Check11->setToolTip(QStringLiteral("Toggles Controls on Animation Screen"));
    vb->addWidget(Check4, 1, 5);
    vb->addWidget(Check11, 1, 6);
    Check3 = new QCheckBox(QStringLiteral("Grid"), bar);
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    connect(Check4, &QCheckBox::clicked, this, [this] { Check4_Click(); });
    connect(Check11, &QCheckBox::clicked, this, [this] { Check11_Click(); });
    ViewBarSlots[PlanSlot] = new QWidget(bar);
    (new QVBoxLayout(ViewBarSlots[PlanSlot]))->setContentsMargins(0, 0, 0, 0);
    b->addWidget(ViewBarSlots[PlanSlot], 3, 0, 2, 8);
    placeViewBar(false);
    b->addWidget(Check3, 5, 0);
    const char* commands[] = {"Transfer", "Center"};
    for (int i = view::Transfer; i <= view::Center; ++i)
        b->addWidget(Check1.add(i, new QCheckBox(QString::fromLatin1(commands[i - view::Transfer]), bar)), 5,
                     i - view::Transfer + 1);
    vb->addWidget(Check1.add(view::Reset, new QCheckBox(QStringLiteral("Reset"), ViewBar)), 1, 7);
    Check1(view::Reset)->setToolTip(QStringLiteral("Resets to Data Screen Values"));
    Label27.add(0, new QLabel(QStringLiteral("+X"), bar));
    Label27.add(1, new QLabel(QStringLiteral("+Y"), bar));
    b->addWidget(Label27(view::PlusX), 6, 0);
    b->addWidget(Label27(view::PlusY), 6, 1);
    Slider2 = new QSlider(Qt::Horizontal, bar);
    Slider2->setRange(-10, 10);
    Slider2->setToolTip(QStringLiteral("Scene zoom"));
    connect(Slider2, &QSlider::valueChanged, this, [this](int v) {
        Scene.zoomSlider = v;
        if (State.SceneViewOn) DrawScenePlan();
    });
    Slider1 = new QSlider(Qt::Horizontal, bar);
    Slider1->setRange(1, 20);
    Slider1->setValue(5);
    Slider1->setToolTip(QStringLiteral("Diagram zoom"));
    connect(Slider1, &QSlider::valueChanged, this, [this] {
        if (Scene.diagramShown) DrawVehicleDiagram();
    });
    b->addWidget(Slider2, 6, 2, 1, 3);
    b->addWidget(Slider1, 6, 5, 1, 3);

    auto* top = new QHBoxLayout;
    top->addWidget(boxes);
    top->addWidget(bar, 1);
    column->addLayout(top);

    Picture1 = new PictureBox(SceneFrame);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Low enough that the controls and the plan fit the document area of a laptop screen
    // without scrolling; the plan takes every pixel the page has beyond that.
    Picture1->setMinimumSize(560, 8 * fontMetrics().lineSpacing());
    column->addWidget(Picture1, 1);
    Label13 = new QLabel(Picture1);
    Label13->hide();
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { Picture1_MouseDown(button, shift, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { Picture1_MouseMove(button, x, y); });
    connect(Picture1, &PictureBox::MouseUp, this, [this](int, int, double x, double y) { Picture1_MouseUp(x, y); });
    Check1.onClick([this](int i) { Check1_Click(i); });
    SceneFrame->hide();
    ShowNudgeStepTips();
    Command(cmd::Scene)->setEnabled(true);
}

// ---- Table switches and the scene commands ------------------------------------------------

void frmSMAC::showTableSwitch(int n) {
    QCheckBox* box = Check1(n);
    if (!box || !Check2(n)) return;
    const bool off = box->isChecked();
    SetStyleIfChanged(box, off ? TableOffColour : TableOnColour);
    const int f = 52 + 3 * n;
    const bool interval = Check2(n)->isChecked();
    for (int k = 0; k < 3; ++k)
        if (Label(f + k)) Label(f + k)->setEnabled(!off && (k == 2 || interval));
    Check13(n)->setEnabled(!off && !interval);
}

void frmSMAC::Check1_Click(int index) {
    if (index == view::Reset && !State.AnimationViewOn) {
        // "Reset" in the scene builds it anew from the cards (and centres it).
        Uncheck(Check1(view::Reset));
        Command_Click(cmd::Scene);
        return;
    }
    if (State.AnimationViewOn && index >= view::Center) index = view::Center;  // in the animation Reset acts as Center
    if (index >= 1 && index <= 4) {
        Case.table(index).tableOff = Check1(index)->isChecked();
        showTableSwitch(index);
        closeResults();
        return;
    }
    for (int i : {index, view::Center, view::Reset}) Uncheck(Check1(i));
    if (index == view::Transfer) transferScene();
    if (index == view::Center) centreScene();
}

void frmSMAC::transferScene() {
    // A member without a value writes nothing: its card field keeps what it holds.
    TransferSceneToDeck(Case, State.ScenePositions, State.SceneScale, Scene.noValue);
    for (int m = 0; m < scene::Count; ++m)
        if (!Scene.noValue[std::size_t(m)]) ShowCardField(scene::Field[std::size_t(m)]);
    LeaveGraphicsView();
}

void frmSMAC::centreScene() {
    State.RepeatMode = State.DemoMode = false;
    // The display interval of one second; the animation view's set-up starts it.
    State.DisplayInterval = 3;
    State.ViewRotation = 0;
    {
        const QSignalBlocker block(Slider2);
        Slider2->setValue(0);
    }
    Scene.zoomSlider = 0;
    if (!State.AnimationViewOn) {
        // The plan's picture takes the card panels' room: settle the layout first, so
        // the centre is that of the picture as shown.
        showSceneControls(true);
        settleLayout();
    }
    State.SceneCentre = {std::floor(Picture1->Height() / 2), std::floor(Picture1->Width() / 2)};
    State.ViewCentreX = State.ViewCentreY = 0;
    State.AnimationScale = 1;
    State.SlowMotion = 1;
    State.KeepAnimationPicture = false;
    State.InterfaceShiftX = State.InterfaceShiftY = 0;
    for (int i = view::PanUp; i <= view::PanRight; ++i) SetStyleIfChanged(Command6(i), CentreArrowButton);
    if (State.AnimationViewOn) {
        ShowGraphicsView();
    } else {
        DrawScenePlan();
    }
}

// ---- Positions and scale ------------------------------------------------------------------

void frmSMAC::FitSceneScale() {
    {
        const QSignalBlocker block(Slider2);
        Slider2->setValue(0);
    }
    Scene.zoomSlider = 0;
    // A plan smaller than the fit's extents fits the positions into the plan as shown,
    // clear of the edge by a tenth of it for the marks drawn around them, or by the
    // room of a label that hangs below and to the right of its point where that is
    // more; the vehicles' symbols count whole.
    const auto [labelAcross, labelDown] = SceneLabelRoom(*Picture1);
    const auto half = [](double side, double label) {
        return side / 2 - std::min(std::max(side / 20, label), side / 4);
    };
    const double halfHeight = Picture1->Height() > 0 ? half(Picture1->Height(), labelDown) : SceneFitHalfHeight;
    const double halfWidth = Picture1->Width() > 0 ? half(Picture1->Width(), labelAcross) : SceneFitHalfWidth;
    // A card field that holds no number has no place in the fit: it counts as 0, which
    // the fit passes over.
    SmacCase given = Case;
    for (int i = FirstField; i <= LastField; ++i)
        if (cardFieldHoldsNoValue(i)) given.DeckValues[std::size_t(i)] = given.CardValues[std::size_t(i)] = 0;
    State.SceneScale = smac::FitSceneScale(given.DeckValues, halfHeight, halfWidth,
                                           {SceneVehicleReach(given, 1), SceneVehicleReach(given, 2)});
}

bool frmSMAC::cardFieldHoldsNoValue(int field) const { return bindings().holdsTextWithoutAValue(field); }

void frmSMAC::LoadScenePositions() {
    State.ScenePositions = smac::LoadScenePositions(Case.DeckValues, State.SceneScale);
    // A position whose card field holds no number is none on the scene either: its box
    // shows nothing until a number is applied there.
    for (int m = 0; m < scene::Count; ++m) {
        const bool none = cardFieldHoldsNoValue(scene::Field[std::size_t(m)]);
        Scene.noValue[std::size_t(m)] = none;
        if (none && m < ScenePositionBoxes) showSceneBox(m + 1, std::nullopt, {});
    }
}

std::optional<double> frmSMAC::sceneBoxValue(int box) const {
    if (bindings().holdsTextWithoutAValue(SceneBoxInput(box))) return std::nullopt;
    const Quantity& q = sceneBoxValues_[std::size_t(box)];
    return q.given() ? std::optional<double>(q.or0()) : std::nullopt;
}

bool frmSMAC::sceneBoxHoldsNoNumber(int box) const { return bindings().holdsTextWithoutAValue(SceneBoxInput(box)); }

double frmSMAC::sceneBoxMember(int box) const {
    return SceneBoxValue(State.ScenePositions, box - 1, State.SceneScale, Case.DeckUnits);
}

void frmSMAC::showSceneBox(int box, std::optional<double> value, const QString& text) {
    ValueLabel* l = Label(SceneBoxInput(box));
    if (!l) return;
    // A box whose text changes turns pink, whoever changed it, until it is applied.
    const QString shown = value ? text : QString();
    if (l->caption() == shown && !bindings().holdsTextWithoutAValue(SceneBoxInput(box))) return;
    bindings().setBound(SceneBoxInput(box), value ? Quantity(*value) : Quantity(), shown);
    Text1_Change(box);
}

void frmSMAC::markSceneBox(int box, bool applied) {
    if (ValueLabel* l = Label(SceneBoxInput(box)))
        l->setBackColor(applied ? QColor(255, 255, 255) : QColor(255, 192, 255));
}

void frmSMAC::completeSceneBoxEdit() {
    // A box applied is complete as it stands: "12e" left in the edit box is no number.
    const int edited = editLabelIndex();
    if (edited > SceneBoxBase && edited <= SceneBoxInput(MarkerXBox) && TextS && TextS->isVisibleTo(this))
        completeTyped(edited);
}

bool frmSMAC::applySceneBox(int box) {
    // A box that holds no value (blank, or text that is no number) leaves its member
    // without one while it stands.
    const bool taken = ApplySceneBox(State.ScenePositions, box, sceneBoxValue(box), State.SceneScale, Case.DeckUnits);
    Scene.noValue[std::size_t(box - 1)] = !taken;
    return taken;
}

void frmSMAC::openScene() {
    State.AnimationViewOn = State.GraphViewOn = false;
    sceneNoNumberSaid_.clear();
    // The plan on show at the size the page gives it, so the fit knows the picture.
    showSceneControls(true);
    settleLayout();
    FitSceneScale();
    LoadScenePositions();
    State.SceneViewOn = true;
    Check3->show();
    Check1_Click(view::Center);
    ApplyScenePositionEdits();
}

void frmSMAC::ApplyScenePositionEdits() {
    completeSceneBoxEdit();
    const int places = NumberFormat::From(currentSettings()).places;
    QStringList refused;
    for (int i = 1; i <= ScenePositionBoxes; ++i) {
        // A box that still shows its member leaves it alone: reading the cut text back
        // would cut the member.
        const QString text = Label(SceneBoxInput(i))->caption();
        const bool none = Scene.noValue[std::size_t(i - 1)];
        if (none ? text.isEmpty()
                 : text == SceneBoxText(State.ScenePositions, i - 1, State.SceneScale, Case.DeckUnits, places))
            continue;
        if (applySceneBox(i))
            sceneNoNumberSaid_.erase(i);
        else if (sceneBoxHoldsNoNumber(i) && !saidBefore(i, text))
            refused << SceneBoxCaptions[std::size_t(i - 1)];
    }
    if (Scene.diagramShown &&
        !ApplyMarkerBoxes(Scene.marker, sceneBoxValue(MarkerYBox), sceneBoxValue(MarkerXBox), Case.DeckUnits) &&
        !saidBefore(0, Label(SceneBoxInput(MarkerYBox))->caption() + QLatin1Char('\n') +
                           Label(SceneBoxInput(MarkerXBox))->caption()))
        refused << QStringLiteral("Marker");
    for (int i = 1; i <= MarkerXBox; ++i) markSceneBox(i, true);
    if (!refused.isEmpty()) tell(QStringLiteral("Not a number: ") + refused.join(QStringLiteral(", ")), 0);
}

bool frmSMAC::saidBefore(int box, const QString& text) {
    // A box's text that holds no number is said once: it stands with its reason while
    // the next box is applied, and is said again only when typed anew.
    QString& said = sceneNoNumberSaid_[box];
    if (said == text) return true;
    said = text;
    return false;
}

void frmSMAC::Check5_Click(int box) {
    completeSceneBoxEdit();
    if (box >= 1 && box <= ScenePositionBoxes) {
        const bool taken = applySceneBox(box);
        // A position that holds no value is none now: the plan no longer draws it where
        // it stood. A blank box is blank; text that is no number is said.
        DrawScenePlan();
        if (taken || !sceneBoxHoldsNoNumber(box)) {
            sceneNoNumberSaid_.erase(box);
            markSceneBox(box, true);
        } else {
            // Said as asked for, and not again while the next boxes are applied.
            saidBefore(box, Label(SceneBoxInput(box))->caption());
            tell(SceneBoxCaptions[std::size_t(box - 1)] + QStringLiteral(": Not a number"), 0);
        }
    }
    for (int i = 1; i <= ScenePositionBoxes; ++i) Uncheck(Check5(i));
}

void frmSMAC::Text1_Change(int box) { markSceneBox(box, false); }

// ---- Controls -------------------------------------------------------------------------------

void frmSMAC::Option9_Click(int option) {
    if (option == 1 || option == 2) Scene.nudgeStep = NudgeStepFor(Case.DeckUnits, option);
    ShowNudgeStepTips();
}

void frmSMAC::ShowNudgeStepTips() {
    for (int i : {1, 2})
        if (Option9(i)) Option9(i)->setToolTip(NudgeStepTip(Case.DeckUnits, i));
}

void frmSMAC::nudge(int box, bool up) {
    if (Scene.nudgeStep == 0) Scene.nudgeStep = 1;
    const std::optional<double> moved = NudgedBoxValue(sceneBoxValue(box), Scene.nudgeStep, up);
    if (!moved) {
        tell(SceneBoxCaptions[std::size_t(box - 1)] + (sceneBoxHoldsNoNumber(box)
                                                           ? QStringLiteral(": Not a number")
                                                           : QStringLiteral(": No value to move by the step")),
             0);
        return;
    }
    showSceneBox(box, *moved, PlainNumberText(*moved));
    Check5_Click(box);
}

void frmSMAC::Command9_Click(int index) {
    if (index >= 1 && index <= 4) nudge(index <= 2 ? 1 : 2, index % 2 == 1);
}

void frmSMAC::Command10_Click(int index) {
    if (index >= 1 && index <= 4) nudge(index <= 2 ? 4 : 5, index % 2 == 1);
}

void frmSMAC::Check3_Click() {
    Scene.gridTicks = Check3->isChecked();
    DrawScenePlan();
}

void frmSMAC::Check4_Click() {
    State.HideReadouts = State.HideReadouts ? 0 : 1;
    Uncheck(Check4);
    if (!State.RepeatMode && !State.DemoMode && RunAnimation) RunAnimation();
}

void frmSMAC::Check11_Click() {
    State.HideAnimationControls = State.HideAnimationControls ? 0 : 1;
    Uncheck(Check11);
    if (!State.RepeatMode && !State.DemoMode && RunAnimation) RunAnimation();
}

void frmSMAC::Command6_Click(int index) {
    double& centreV = State.SceneCentre[CentreV];
    double& centreH = State.SceneCentre[CentreH];
    switch (index) {
        case view::Cls:
            // "Cls" clears the animation picture, nothing else.
            if (State.AnimationViewOn) Picture2->Cls();
            return;
        case view::PanUp:
            centreV -= 500, State.ViewCentreY -= 250, State.SceneHomeView = State.AutoFit = false;
            break;
        case view::PanDown:
            centreV += 500, State.ViewCentreY += 250, State.SceneHomeView = State.AutoFit = false;
            break;
        case view::PanLeft:
            centreH -= 500, State.ViewCentreX += 250, State.SceneHomeView = State.AutoFit = false;
            break;
        case view::PanRight:
            centreH += 500, State.ViewCentreX -= 250, State.SceneHomeView = State.AutoFit = false;
            break;
        case view::ZoomIn:
            State.AnimationScale *= 1.025, State.SceneHomeView = State.AutoFit = false;
            break;
        case view::ZoomOut:
            State.AnimationScale /= 1.025, State.SceneHomeView = State.AutoFit = false;
            break;
        case view::Faster:
            State.SlowMotion = std::max(0.0, State.SlowMotion - 0.5);
            break;
        case view::Slower:
            State.SlowMotion += 0.5;
            break;
        case view::ZoomExtents:
            centreV = std::floor(Picture1->Height() / 2);
            centreH = std::floor(Picture1->Width() / 2);
            State.ViewCentreX = State.ViewCentreY = 0;
            State.SceneHomeView = State.AutoFit = true;
            break;
        case view::Repeat:
            if (State.RepeatMode || State.DemoMode) {
                State.RepeatMode = State.DemoMode = false;
                Picture1->Cls();
                return;
            }
            State.RepeatMode = true;
            break;
        case view::Rotate:
            rotateAnimation();
            return;
        case view::Demo:
            if (State.DemoMode) {
                State.DemoMode = false;
                return;
            }
            State.DemoMode = State.RepeatMode = true;
            break;
        case view::StepBack:
            AnimationKey(key::Left);
            return;
        case view::StepOn:
            AnimationKey(key::Right);
            return;
        default:
            return;
    }
    // The arrow that leads back towards the centred plan is yellow.
    const float homeV = float(std::floor(Picture1->Height() / 2)), homeH = float(std::floor(Picture1->Width() / 2));
    const float v = float(centreV), h = float(centreH);
    SetStyleIfChanged(Command6(view::PanUp), v > homeV ? LightYellowButton : LightGreenButton);
    SetStyleIfChanged(Command6(view::PanDown), v < homeV ? LightYellowButton : LightGreenButton);
    SetStyleIfChanged(Command6(view::PanLeft), h > homeH ? LightYellowButton : LightGreenButton);
    SetStyleIfChanged(Command6(view::PanRight), h < homeH ? LightYellowButton : LightGreenButton);
    redrawView();
}

void frmSMAC::redrawView() {
    if (State.AnimationViewOn) {
        if (RunAnimation) RunAnimation();
    } else if (State.SceneViewOn) {
        DrawScenePlan();
    }
}

void frmSMAC::rotateAnimation() {
    if (!currentPrompter()) return;
    const std::optional<QString> answer =
        currentPrompter()->input({programTitle(), QStringLiteral("Collision Rotation Angle (+/- 360 degrees)"),
                                  QStringLiteral("Enter Rotation Angle in degrees")});
    if (!answer) return;
    // Read as any number typed is read; no number, or 0, changes nothing.
    const TypedNumber angle = ReadCompleteNumber(answer->trimmed());
    if (!angle.isNumber() || angle.value == 0) return;
    double cut = angle.value;
    FormatDecimals(cut, currentSettings());
    State.ViewRotation = cut;
    Command6(view::Rotate)->setText(NumberText(cut).trimmed() + QChar(0x00B0));
    ShowGraphicsView();
}

// ---- The plan ---------------------------------------------------------------------------------

void frmSMAC::placeViewBar(bool animation) {
    QWidget* slot = ViewBarSlots[animation ? AnimationSlot : PlanSlot];
    if (!ViewBar || !slot || ViewBar->parentWidget() == slot) return;
    slot->layout()->addWidget(ViewBar);  // takes it from the other place
    ViewBar->show();
}

void frmSMAC::showSceneControls(bool plan) {
    placeViewBar(false);
    HideCardPanels();
    if (TextS) TextS->hide();
    CardColumns->hide();
    SceneFrame->show();
    for (int i = 1; i <= 2; ++i) Option9(i)->setVisible(plan);
    for (int i = 1; i <= 4; ++i) Command9(i)->setVisible(plan), Command10(i)->setVisible(plan);
    for (int i : Command6.indices()) Command6(i)->setVisible(plan && i >= 1 && i <= 4);
    for (int i = 1; i <= ScenePositionBoxes; ++i)
        Label(SceneBoxInput(i))->setVisible(plan), Check5(i)->setVisible(plan);
    for (int i = 0; i <= 1; ++i) Label27(i)->setVisible(plan);
    for (int i = view::Transfer; i <= view::Reset; ++i) Check1(i)->setVisible(plan);
    Check3->setVisible(plan);
    Check4->hide();
    Check11->hide();
    Slider1->setVisible(!plan);
    Slider2->setVisible(plan);
    Picture1->show();
}

void frmSMAC::DrawScenePlan() {
    showSceneControls(true);
    State.SceneViewOn = true;
    State.GraphViewOn = State.AnimationViewOn = false;
    Label13->clear();
    Label13->hide();
    for (int i : {MarkerYBox, MarkerXBox}) Label(SceneBoxInput(i))->hide();

    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->ClearOverlay();
    Scene.zoom = SceneZoomFor(Scene.zoomSlider, Scene.zoom);
    ScenePlanInput in;
    in.deck = &Case;
    in.positions = State.ScenePositions;
    in.scale = State.SceneScale;
    in.zoom = Scene.zoom;
    in.centreH = State.SceneCentre[CentreH];
    in.centreV = State.SceneCentre[CentreV];
    in.gridTicks = Scene.gridTicks;
    in.marker = Scene.marker;
    in.markerVehicle = Scene.markerVehicle;
    in.palette = graphicsPalette().GraphPalette;
    in.standard = graphicsPalette().QbColorTable;
    in.noValue = Scene.noValue;
    in.fieldHoldsNoValue = [this](int field) { return cardFieldHoldsNoValue(field); };
    Plan = smac::DrawScenePlan(*Picture1, in);
    for (int i : {MarkerYBox, MarkerXBox}) Label(SceneBoxInput(i))->setVisible(Plan.markerShown);

    // The boxes show the positions cut to the configured decimals; the positions keep
    // every digit. Boxes whose text changes turn pink; a box whose member has no value
    // keeps what it shows.
    const int places = NumberFormat::From(currentSettings()).places;
    for (int i = 1; i <= ScenePositionBoxes; ++i) {
        if (Scene.noValue[std::size_t(i - 1)]) continue;
        showSceneBox(i, sceneBoxMember(i),
                     SceneBoxText(State.ScenePositions, i - 1, State.SceneScale, Case.DeckUnits, places));
    }
    Scene.diagramShown = false;
    Picture1->update();
}

// ---- Mouse -------------------------------------------------------------------------------------

void frmSMAC::Label25_MouseDown(int index, int, double x, double y) {
    Scene.dragLabel = index;
    const auto grab = DragOffsetOf(x, y);
    dragGrab_ = {std::int16_t(grab[0]), std::int16_t(grab[1])};
    dragging_ = true;
}

void frmSMAC::Picture1_MouseMove(int button, double x, double y) {
    if (!dragging_) {
        FreehandMove(*Picture1, button, x, y);
        return;
    }
    // The label follows the pointer on the overlay until it is let go.
    Picture1->ClearOverlay();
    Picture1->SetAutoRedraw(false);
    DrawSceneLabel(*Picture1, {x - dragGrab_[0], y - dragGrab_[1]},
                   SceneLabelCaptions[std::size_t(std::clamp(Scene.dragLabel, 0, 6))]);
    Picture1->SetAutoRedraw(true);
    Picture1->update();
}

void frmSMAC::Picture1_MouseUp(double x, double y) {
    if (dragging_) Picture1_DragDrop(x, y);
}

void frmSMAC::Picture1_DragDrop(double px, double py) {
    if (!dragging_) return;
    dragging_ = false;
    const std::optional<std::array<int, 2>> members = LabelMembers(Scene.dragLabel);
    const auto point = DropScenePoint(px, py, {dragGrab_[0], dragGrab_[1]}, State.SceneCentre[CentreH],
                                      State.SceneCentre[CentreV], Scene.zoom);
    if (members && point) {
        for (int k : {0, 1}) {
            State.ScenePositions[std::size_t((*members)[std::size_t(k)])] = (*point)[std::size_t(k)];
            Scene.noValue[std::size_t((*members)[std::size_t(k)])] = false;
        }
    }
    if (State.SceneViewOn) DrawScenePlan();
}

void frmSMAC::Picture1_MouseDown(int button, int, double x, double y) {
    // A press on a position label grabs it, whichever the button.
    if (State.SceneViewOn) {
        if (const int label = SceneLabelAt(Plan, x, y); label > 0) {
            FreehandDown(*Picture1, 0, x, y);
            const SceneLabelBox& box = Plan.labelBoxes[std::size_t(label)];
            Label25_MouseDown(label, button, x - box.left, box.top - y);
            return;
        }
    }
    FreehandDown(*Picture1, button, x, y);
    if (button == 1) return;
    if (button != 2) {
        LeaveGraphicsView();
        return;
    }
    if (State.SceneViewOn) {
        DrawScenePlan();
    } else if (!State.GraphViewOn && !State.AnimationViewOn) {
        DrawVehicleDiagram();
    } else if (State.GraphViewOn) {
        // The result view's own timed replay pauses and goes on; a finished one is
        // replayed from its start. Another window's animation has no say in it.
        AnimationRunner& run = *results_->graphRunner;
        if (run.state() == AnimState::Running)
            run.pause();
        else if (run.state() == AnimState::Paused)
            run.resume();
        else if (Check7->isChecked() && State.GraphType >= 1)
            DrawResultView();
    }
}

// ---- Vehicle diagram ---------------------------------------------------------------------------

void frmSMAC::DiagramButton_Click(int vehicle) {
    ShownVehicle = vehicle == 2 ? 2 : 1;
    if (Scene.markerVehicle != ShownVehicle) {
        Scene.marker = {0, 0};
        Scene.markerVehicle = ShownVehicle;
    }
    State.SceneViewOn = State.GraphViewOn = false;
    DamageViewOn = false;
    State.DrawDamage = 0;
    DrawVehicleDiagram();
}

void frmSMAC::DrawVehicleDiagram() {
    int page = 21;
    ShowOptionalCardPanel(page);
    showSceneControls(false);
    Plan.labelShown = {};
    Check3->hide();
    // The marker read-out in the boxes' length unit.
    const bool marker = Scene.marker[0] != 0 || Scene.marker[1] != 0;
    const int places = NumberFormat::From(currentSettings()).places;
    Label(SceneBoxInput(MarkerYBox))->setVisible(marker);
    Label(SceneBoxInput(MarkerXBox))->setVisible(marker);
    if (marker) {
        const double factor = SceneLengthFactor(Case.DeckUnits);
        showSceneBox(MarkerYBox, Scene.marker[1] * factor, MarkerBoxText(Scene.marker[1], Case.DeckUnits, places));
        showSceneBox(MarkerXBox, Scene.marker[0] * factor, MarkerBoxText(Scene.marker[0], Case.DeckUnits, places));
    }
    UpdateRunButton();
    Command(cmd::Open)->setEnabled(true);

    State.CurrentVehicle = ShownVehicle;
    if (!WriteVehicleDisplayFile()) {
        LeaveGraphicsView();
        return;
    }
    // The diagram is centred in the picture as the page shows it, once the controls it
    // hid and showed have given it its room.
    settleLayout();
    Picture1->Scale();
    const int vehicle = ShownVehicle == 2 ? 2 : 1;
    const Rgb colour = graphicsPalette().GraphPalette[vehicle == 1 ? 10 : 9];
    const QString& name = State.VehicleNames[std::size_t(vehicle - 1)];
    const QString title =
        !name.isEmpty() ? name : QStringLiteral("Vehicle %1  -  %2").arg(vehicle).arg(Command8->text());
    VehicleDiagramOptions options;
    options.vehicleNumber = vehicle;
    options.drawDamage = State.DrawDamage != 0;
    options.marker = DiagramMarker{Scene.marker[0], Scene.marker[1]};
    DiagramMarkerPlace place;
    molvane::DrawVehicleDiagram(*Picture1, *Label13, title, Slider1->value() * 5, colour, options, &place);
    MarkerScreen = {place.left, place.top};
    Label13->move((Picture1->width() - Label13->width()) / 2, Label13->y());
    Label13->show();
    Scene.markerVehicle = vehicle;
    Scene.diagramShown = true;
    State.SceneViewOn = false;
    DamageViewOn = false;
}

// ---- Leaving ------------------------------------------------------------------------------------

void frmSMAC::dropSceneBoxTexts() {
    // The boxes show the positions afresh whenever the scene opens: a text there that
    // holds no number stands for nothing once the scene is left, and its reason goes.
    for (int i = 1; i <= MarkerXBox; ++i)
        if (bindings().holdsTextWithoutAValue(SceneBoxInput(i)))
            bindings().setBound(SceneBoxInput(i), Quantity(), QString());
}

void frmSMAC::LeaveGraphicsView() {
    State.RepeatMode = State.DemoMode = false;
    dropSceneBoxTexts();
    closeResultViews();
    programServices().yieldEvents();
    Picture1->Cls();
    Picture1->ClearOverlay();
    Picture1->SetPicture({});
    SceneFrame->hide();
    CardColumns->show();
    Option2_Click(Case.TwoVehicles ? 1 : 0);
    ShowCardPanels();
    if (adfRequest().AdfTargetIndex > 0 && Option8(adfRequest().AdfTargetIndex)) {
        const QSignalBlocker block(Option8(adfRequest().AdfTargetIndex));
        Option8(adfRequest().AdfTargetIndex)->setChecked(false);
    }
    if (State.GraphViewOn || State.AnimationViewOn) {
        Frame2->show();
        UpdateRunButton();
    } else {
        Command(cmd::Run)->show();
    }
    State.GraphViewOn = State.AnimationViewOn = State.SceneViewOn = false;
    Scene.diagramShown = false;
    programServices().yieldEvents();
}

void frmSMAC::Option6_Click(int index) {
    State.DisplayInterval = std::clamp(index, 0, IntervalCount - 1);
    if (State.InterfaceShiftX != 0 && State.InterfaceShiftY != 0) State.PositionOnNextPass = true;
    if (RunAnimation) RunAnimation();
}

}  // namespace molvane::smac
