// Inputs: the entry routine every value goes through, the two entry modes, the
// display-unit and precision buttons, the zoom slider, the DeltaV panel and the swap.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <cstdlib>

#include "core/program_context.h"
#include "core/units.h"
#include "forms/picture_box.h"
#include "momentum/digital/dlm_window.h"

namespace molvane::dlm {

namespace {

// Position boxes (taken in coordinate mode only) and the angle and speed boxes
// (analytical mode only); the weights are taken in both.
constexpr int PositionBoxes[] = {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15};
constexpr int AnalyticalBoxes[] = {3, 6, 13, 16, 19, 20};

}  // namespace

void frmDigitalMomentum::setBox(int index, const QString& text) {
    if (ValueLabel* l = Label(index)) l->setCaption(text);
}

QString frmDigitalMomentum::boxText(int index) const {
    const ValueLabel* l = Label(index);
    return l ? l->caption() : QString();
}

void frmDigitalMomentum::Label5_Click(int index, bool allInputs) {
    if (index == 25) showModeDisplay();
    const auto pass = [&](int i) {
        // A box the current mode does not take keeps its text.
        if (const std::optional<QString> echo = TakeInput(D, i, boxText(i), fmt())) setBox(i, *echo);
    };
    if (allInputs) {
        for (int i = 1; i <= 18; ++i) pass(i);
    } else {
        pass(index);
    }
    // Each pass asks for a redraw while redraws are on, and the routine asks once more
    // unless entry is silent; asked twice in a row they give the same picture, so one
    // redraw serves both.
    if (D.RedrawEnabled) RedrawMomentumDiagram();
}

void frmDigitalMomentum::showModeDisplay() {
    D.AnalyticalModeOn = D.AnalyticalMode != 0;
    if (D.AnalyticalModeOn) {
        Command1->setText(QStringLiteral("Analytical  <->  DeltaV  Mode"));
        Command1->setToolTip(
            QStringLiteral("Entry by Speed & Angle or Files - Enter 'X' for V3 Speed to Initiate DeltaV Mode"));
    } else {
        Command1->setText(QStringLiteral("Coordinate  Mode"));
        Command1->setToolTip(QStringLiteral("Drag & Drop or Entry by Position"));
    }
    const auto enable = [this](int i, bool on) {
        if (QPushButton* caption = Label5(i)) caption->setEnabled(on);
        if (ValueLabel* value = Label(i)) value->setEnabled(on);
    };
    for (int i : PositionBoxes) enable(i, D.AnalyticalMode != 1);
    for (int i : AnalyticalBoxes) enable(i, D.AnalyticalMode != 0);
}

void frmDigitalMomentum::Command1_Click() {
    D.AnalyticalMode = std::int16_t(std::abs(D.AnalyticalMode - 1));
    if (D.AnalyticalMode != 0) {
        // The departure speeds start from the motion-analysis files (0 without them);
        // the diagram stays as it was until the next entry.
        D.RedrawEnabled = false;
        D.SpeedV3 = D.SpnSpeed[1];
        D.SpeedV4 = D.SpnSpeed[2];
    } else if (!D.CentringAfterLoad) {
        D.RedrawEnabled = true;
    }
    Label5_Click(box::PdofA1);
    if (D.AnalyticalMode != 0) {
        setBox(19, QStringLiteral("See ToolTip"));
        if (Label(box::S3)) Label(box::S3)->setToolTip(QStringLiteral("Use 'X' to Initiate DeltaV computation"));
    }
    Command3->setEnabled(D.AnalyticalMode != 0);
    D.RedrawEnabled = true;
}

void frmDigitalMomentum::Option1_Click(int index) {
    if (const std::optional<DisplayUnit> u = DisplayUnitFromIndex(index)) D.displayUnit = *u;
    for (int k : Option1.indices()) {
        QFont f = Option1(k)->font();
        f.setBold(k == index);
        Option1(k)->setFont(f);
    }
    RedrawMomentumDiagram();
}

void frmDigitalMomentum::Option2_Click(int index) {
    if (index < 1 || index > 4) return;
    Places = index;
    ctx().settings.CfgOpt[0] = std::int16_t(index);
    if (D.AnalyticalModeOn) {
        // Every box is taken once more as in coordinate mode, so the positions are read
        // back and each box is rewritten at the new precision; then back to analytical
        // mode, which restarts the departure speeds from the motion-analysis files.
        D.RedrawEnabled = false;
        D.AnalyticalMode = 0;
        D.AnalyticalModeOn = false;
        Label5_Click(1, true);
        Command1_Click();
        D.AnalyticalMode = 1;
        D.AnalyticalModeOn = true;
    } else {
        D.AnalyticalMode = 1;
        D.AnalyticalModeOn = true;
        Command1_Click();  // back to coordinate mode, which redraws
        D.AnalyticalMode = 0;
        D.AnalyticalModeOn = false;
    }
    D.CentringAfterLoad = false;
    D.RedrawEnabled = true;
    D.LoadingDefaults = false;
    // The results follow the new precision at once.
    RedrawMomentumDiagram();
}

void frmDigitalMomentum::Slider1_Click() {
    D.view.SliderValue = std::int16_t(std::clamp(Slider1->value(), MinZoomLevel, MaxZoomLevel));
    RedrawMomentumDiagram();
}

// ---- Box changes and the DeltaV panel ------------------------------------------------------

void frmDigitalMomentum::Text1_Change(int index) {
    DlmLastTextIndex = index;
    // "X" typed as the V3 speed in analytical mode opens the DeltaV panel.
    if (D.AnalyticalMode != 0 && boxText(19).trimmed().toUpper() == QStringLiteral("X")) {
        setBox(19, QString());
        if (Label(box::S3)) Label(box::S3)->setToolTip(QString());
        Frame(panel::DeltaV)->show();
        DeltaVLabel_Click(box::DeltaVLongitudinal);
    }
}

void frmDigitalMomentum::DeltaVLabel_Click(int index) {
    if (index < 23 || index > 25) return;
    Label_Click(index);
}

void frmDigitalMomentum::inputChanged(int index, const QString& text, double) {
    if (index < 23 || index > 25) return;  // the value boxes wait for Enter or a caption click
    double v = ReadNumber(text);
    if (index == 23) InSpeed(v, ctx().settings);  // typed in the primary speed unit
    if (std::isfinite(v)) D.DeltaVInput[size_t(index - 23)] = v;
}

void frmDigitalMomentum::Command_Click(int index) {
    if (index != 3) return;
    Frame(panel::DeltaV)->hide();
    if (TextS) TextS->hide();
    if (Label(box::DeltaVLongitudinal)->isBlank() || Label(box::DeltaVPdof1)->isBlank()) return;
    const DeltaVModeResult r =
        DeltaVModeSpeeds(D.DeltaVInput, D.VehicleWeight[1], D.VehicleWeight[2], D.AngleA2, D.AngleA3, D.AngleA4);
    if (!r.solved) return;
    if (r.DeltaVSpeedV3) D.DeltaVSpeedV3 = *r.DeltaVSpeedV3;
    if (r.DeltaVSpeedV4) D.DeltaVSpeedV4 = *r.DeltaVSpeedV4;
    setBox(19, SpeedBoxText(D.DeltaVSpeedV3, D.displayUnit, fmt()));
    Label5_Click(box::S3);
    setBox(20, SpeedBoxText(D.DeltaVSpeedV4, D.displayUnit, fmt()));
    Label5_Click(box::S4);
}

// ---- Swap ------------------------------------------------------------------------------------

void frmDigitalMomentum::Command3_Click() {
    D.RedrawEnabled = false;
    const DiagramPoint centre = SwapImpactPoint(Picture1->Width(), Picture1->Height(), D.view);
    D.C1PointX = D.C2PointX = centre.X;
    D.C1PointY = D.C2PointY = centre.Y;
    const SwapBoxes out = SwapVehicleBoxes(
        {boxText(3), boxText(6), boxText(13), boxText(16), boxText(17), boxText(18), boxText(19), boxText(20)});
    const std::pair<int, QString> order[] = {{3, out.A1},  {6, out.A2},  {17, out.W1}, {18, out.W2},
                                             {13, out.A3}, {16, out.A4}, {19, out.S3}, {20, out.S4}};
    for (const auto& [i, text] : order) {
        setBox(i, text);
        Label5_Click(i);
    }
    SwapVehicleNames(D);
    D.RedrawEnabled = true;
    Label5_Click(box::A4);
}

}  // namespace molvane::dlm
