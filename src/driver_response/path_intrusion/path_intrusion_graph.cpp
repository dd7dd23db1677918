// The path-intrusion windows' night-time sight line: the twilight page's computation
// and its X,Y and X,Z displays, with their mouse and keys.

#include <QtWidgets/QLineEdit>

#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "driver_response/common/sight_line_drawing.h"
#include "driver_response/path_intrusion/path_intrusion_window.h"
#include "forms/bindings.h"
#include "forms/calculator_picture.h"
#include "forms/picture_box.h"

namespace molvane::pia {

using namespace duver3;

// ---- Sight line ------------------------------------------------------------------------------

PictureActions PathIntrusionWindow::graphActions() {
    return {[this] { DrawSightLineGraphics(); }, [this] { closeGraphics(); }};
}

bool PathIntrusionWindow::thresholdHoldsNoNumber() const {
    return Case.otherInForce && bindings().holdsTextThatIsNoNumber(Threshold);
}

void PathIntrusionWindow::noteSightLineInputs() {
    // A threshold typed not above 0 takes the default in its place, and says so while
    // it is the threshold in force.
    if (Case.otherInForce && Case.thresholdOther.given() && !(Case.thresholdOther.or0() > 0))
        bindings().noteInput(Threshold,
                             QStringLiteral("Not above 0, %1 used")
                                 .arg(SightLineTextsOf(SightLine, currentSettings()).optionCaptions[0].trimmed()));
    if (Case.headlightHeight.or0() < 0) bindings().noteInput(HeadlightHeight, rule::MustNotBeBelowZero());
}

void PathIntrusionWindow::ComputeSightLine() {
    const Settings& s = currentSettings();
    // No threshold chosen takes the default, which stays with the case; one typed into
    // "Other" that holds no number is none: no sight line is formed until one is.
    if (!Case.otherInForce && !(Case.threshold > 0)) Case.threshold = DefaultThreshold;
    // A headlamp below the road, or a height that holds no number, forms no sight line.
    sightLineFormed_ = !thresholdHoldsNoNumber() && !bindings().holdsTextThatIsNoNumber(HeadlightHeight) &&
                       !(Case.headlightHeight.or0() < 0);
    SightLine = SightLineOf(Case);
    const SightLineTexts t = SightLineTextsOf(SightLine, s);
    HeightHeading->setText(t.heightHeading);
    ThresholdHeading->setText(thresholdHoldsNoNumber() ? QStringLiteral("Illumination Threshold") : t.thresholdHeading);
    for (int j = 0; j < 5; ++j) Thresholds(j)->setText(t.optionCaptions[size_t(j)]);
    Command1(ReturnWithSightLineCommand)->setEnabled(sightLineFormed_);
    for (int k = 1; k <= LampRows; ++k) {
        const auto shown = [this](const QString& text) { return sightLineFormed_ ? text : QString(); };
        LabelFT[size_t(k)]->setText(shown(t.tCell[size_t(k - 1)]));
        LabelX[size_t(k)]->setText(shown(t.xCell[size_t(k - 1)]));
        LabelY[size_t(k)]->setText(shown(t.yCell[size_t(k - 1)]));
        LabelZ[size_t(k)]->setText(shown(t.zCell[size_t(k - 1)]));
        for (QLabel* l : {LabelX[size_t(k)], LabelY[size_t(k)], LabelZ[size_t(k)]}) l->setStyleSheet(QString());
    }
    if (!sightLineFormed_) {
        Formula->clear();
        SightResult->clear();
        DrawSightLineGraphics();
        return;
    }
    // The extreme rows, each mark over the one before it on a shared label.
    const auto mark = [](const std::optional<int>& row, std::initializer_list<std::array<QLabel*, 10>*> cols,
                         const char* colour) {
        if (!row) return;
        for (auto* col : cols)
            (*col)[size_t(*row)]->setStyleSheet(QStringLiteral("font-weight: bold; color: %1").arg(colour));
    };
    mark(SightLine.xMaxRow, {&LabelX, &LabelY}, "rgb(0,128,0)");
    mark(SightLine.yMaxRow, {&LabelX, &LabelY}, "rgb(128,128,0)");
    mark(SightLine.yMinRow, {&LabelX, &LabelY}, "rgb(192,0,0)");
    mark(SightLine.zMaxRow, {&LabelZ}, "rgb(128,128,0)");
    mark(SightLine.zMinRow, {&LabelZ}, "rgb(192,0,0)");
    Formula->setText(t.formula);
    SightResult->setText(t.result);
    DrawSightLineGraphics();
}

void PathIntrusionWindow::DrawSightLineGraphics() {
    const SightLineTexts t = SightLineTextsOf(SightLine, currentSettings());
    if (PlanPicture->isVisible() || SidePicture->isVisible()) settleLayout();
    for (PictureBox* pic : {PlanPicture, SidePicture}) {
        pic->SetAutoRedraw(true);
        pic->Cls();
        ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
        if (!sightLineFormed_) continue;
        if (pic == PlanPicture)
            DrawSightLinePlan(*pic, SightLine, t, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
        else
            DrawSightLineSide(*pic, SightLine, t, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    }
}

void PathIntrusionWindow::showGraphics(bool on) {
    PlanPicture->setVisible(on);
    SidePicture->setVisible(on);
    Legend->setVisible(on);
    Frame(InputPanel)->setVisible(!on);
    if (on) {
        if (TextS) TextS->hide();
        DrawSightLineGraphics();
    }
}

void PathIntrusionWindow::closeGraphics() {
    // A pick-up waiting for its factor is given up with the displays.
    for (int i : Option14.indices()) {
        const QSignalBlocker quiet(Option14(i));
        Option14(i)->setChecked(false);
    }
    showGraphics(false);
}

bool PathIntrusionWindow::Form_KeyPress(int ascii) { return PictureKeyPress(PlanPicture, graphActions(), ascii); }

bool PathIntrusionWindow::keysWalk() const { return !PlanPicture->isVisible(); }

}  // namespace molvane::pia
