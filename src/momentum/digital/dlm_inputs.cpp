// Inputs: the entry routine every value goes through, the two entry modes, the
// display-unit and precision buttons, the zoom slider, the DeltaV panel and the swap.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "core/current_settings.h"
#include "core/number_text.h"
#include "core/quantity.h"
#include "core/settings.h"
#include "core/typed_number.h"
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
    bool number = false;
    const double v = Val(text, &number);
    setBox(index, text, number ? FiniteOrBlank(v) : Quantity());
}

void frmDigitalMomentum::setBox(int index, const QString& text, const Quantity& value) {
    // The box's row keeps the value and shows the text, which takes the place of text
    // typed there that was no number, and of its reason.
    bindings().setBound(index, value, text);
    if (index >= FirstValueBox && index <= LastValueBox) {
        Case.shown[size_t(index)] = text;
        // What the window writes is no value typed that waits.
        Waiting[size_t(index)] = false;
    }
}

Quantity* frmDigitalMomentum::boxField(int index) { return FieldOf(DlmBindings, Case, index); }

bool frmDigitalMomentum::boxHoldsTextThatIsNoNumber(int index) const {
    const ValueLabel* l = Label(index);
    return index >= FirstValueBox && index <= LastValueBox && l && l->isEnabled() &&
           bindings().holdsTextThatIsNoNumber(index);
}

bool frmDigitalMomentum::anyBoxHoldsTextThatIsNoNumber() const {
    for (int i = FirstValueBox; i <= LastValueBox; ++i)
        if (boxHoldsTextThatIsNoNumber(i)) return true;
    return false;
}

bool frmDigitalMomentum::drawsFrom(std::initializer_list<int> boxes) const {
    return std::none_of(boxes.begin(), boxes.end(), [this](int i) { return boxHoldsTextThatIsNoNumber(i); });
}

bool frmDigitalMomentum::pointPlaced(int k) const {
    // The two position boxes of each point, in the order of the labels Label25(1..6).
    constexpr std::array<std::pair<int, int>, 6> boxes{{{box::V1X, box::V1Y},
                                                        {box::V2X, box::V2Y},
                                                        {box::C1X, box::C1Y},
                                                        {box::C2X, box::C2Y},
                                                        {box::V3X, box::V3Y},
                                                        {box::V4X, box::V4Y}}};
    if (k < 1 || k > 6) return false;
    return drawsFrom({boxes[size_t(k - 1)].first, boxes[size_t(k - 1)].second});
}

void frmDigitalMomentum::showTextThatIsNoNumber(int index, const QString& text) {
    setBox(index, text, Quantity());
    // The form notes why the text is no number, as it does of text typed.
    bindings().showKeptText(index, text);
    if (ReadTypedNumber(text).exponentUnfinished) {
        // A number whose exponent was still to be typed is complete in a file: no number.
        if (TextS && editLabelIndex() == index) TextS->hide();
        completeTyped(index);
    }
    if (Quantity* q = boxField(index)) *q = Quantity();
    Waiting[size_t(index)] = false;
}

void frmDigitalMomentum::Label5_Click(int index, bool allInputs) {
    if (index == box::PdofA1) showModeDisplay();
    const auto pass = [&](int i) {
        // A box the current mode does not take keeps its text, and so does a box that
        // holds text that is no number: it holds no value, and nothing is taken.
        const Quantity* q = boxField(i);
        if (!q) return;
        if (bindings().holdsTextThatIsNoNumber(i)) {
            if (i <= LastValueBox) Waiting[size_t(i)] = false;
            return;
        }
        if (const std::optional<QString> echo = TakeValue(D, i, q->or0(), fmt())) {
            if (i <= LastValueBox) Waiting[size_t(i)] = false;
            showBoxValue(i, q->or0(), *echo);
        }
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
        setBox(19, SpeedBoxHint);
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
    // The buttons set the program's precision, not this window's alone: a choice the
    // user makes here stands as the one made in the Configuration window would.
    currentSettings().CfgOpt[0] = std::int16_t(index);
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

void frmDigitalMomentum::Text1_Change(int index) { DlmLastTextIndex = index; }

void frmDigitalMomentum::DeltaVLabel_Click(int index) {
    if (index < box::DeltaVLongitudinal || index > box::DeltaVSlip) return;
    Label_Click(index);
}

void frmDigitalMomentum::inputChanged(int index, const QString& text) {
    // The form has kept the typed number in the box's field; a value box keeps the text
    // it shows and waits for Enter or a caption click, the results on show being those
    // of the value before: the message line says which boxes wait.
    if (index >= FirstValueBox && index <= LastValueBox) {
        Case.shown[size_t(index)] = text;
        Waiting[size_t(index)] = true;
        bindings().clearInputNotes();
        noteRefusal();
        noteWaiting();
    }
    // "X" typed as the V3 speed in analytical mode opens the DeltaV panel.
    if (index == box::S3 && D.AnalyticalMode != 0 && text.trimmed().toUpper() == QStringLiteral("X")) {
        setBox(box::S3, QString());
        if (Label(box::S3)) Label(box::S3)->setToolTip(QString());
        Frame(panel::DeltaV)->show();
        DeltaVLabel_Click(box::DeltaVLongitudinal);
    }
}

void frmDigitalMomentum::Command_Click(int index) {
    if (index != cmd::DeltaVCompute) return;
    Frame(panel::DeltaV)->hide();
    if (TextS) TextS->hide();
    // The speeds come from the panel's inputs as typed.
    const DeltaVModeResult r =
        DeltaVModeSpeeds({Case.deltaVLongitudinal, Case.deltaVPdof1, Case.deltaVSlip}, D.VehicleWeight[1],
                         D.VehicleWeight[2], D.AngleA2, D.AngleA3, D.AngleA4);
    if (!r.solved) return;
    if (r.DeltaVSpeedV3) D.DeltaVSpeedV3 = *r.DeltaVSpeedV3;
    if (r.DeltaVSpeedV4) D.DeltaVSpeedV4 = *r.DeltaVSpeedV4;
    setBox(box::S3, SpeedBoxText(D.DeltaVSpeedV3, D.displayUnit, fmt()));
    Label5_Click(box::S3);
    setBox(box::S4, SpeedBoxText(D.DeltaVSpeedV4, D.displayUnit, fmt()));
    Label5_Click(box::S4);
}

// ---- Swap ------------------------------------------------------------------------------------

void frmDigitalMomentum::Command3_Click() {
    D.RedrawEnabled = false;
    const DiagramPoint centre = SwapImpactPoint(Picture1->Width(), Picture1->Height(), D.view);
    D.C1PointX = D.C2PointX = centre.X;
    D.C1PointY = D.C2PointY = centre.Y;
    const SwapBoxes out = SwapVehicleBoxes({Case.a1.or0(), Case.a2.or0(), Case.a3.or0(), Case.a4.or0()});
    // The weights and speeds change places as their boxes show them, each keeping its
    // number; the boxes are taken in the order the vehicles' rows read.
    const DlmCase was = Case;
    const auto moved = [&](int from, Quantity DlmCase::*field) {
        return std::pair{was.shown[size_t(from)], was.*field};
    };
    const std::pair<int, std::pair<QString, Quantity>> order[] = {{box::A1, {out.A1, {}}},
                                                                  {box::A2, {out.A2, {}}},
                                                                  {box::W1, moved(box::W2, &DlmCase::w2)},
                                                                  {box::W2, moved(box::W1, &DlmCase::w1)},
                                                                  {box::A3, {out.A3, {}}},
                                                                  {box::A4, {out.A4, {}}},
                                                                  {box::S3, moved(box::S4, &DlmCase::s4)},
                                                                  {box::S4, moved(box::S3, &DlmCase::s3)}};
    for (const auto& [i, shown] : order) {
        if (i == box::W1 || i == box::W2 || i == box::S3 || i == box::S4)
            setBox(i, shown.first, shown.second);
        else
            setBox(i, shown.first);
        Label5_Click(i);
    }
    SwapVehicleNames(D);
    D.RedrawEnabled = true;
    Label5_Click(box::A4);
}

}  // namespace molvane::dlm
