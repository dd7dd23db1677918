// frmSMAC's result views of the latest engine run: the result view of graphs and
// vehicle views (smac_graphs.cpp) and the animation (smac_animation.cpp) in the card
// columns, which one is on show, the way back to the cards, and the inputs both views
// take.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <memory>

#include "smac/window/result_views.h"
#include "smac/window/smac_window.h"

namespace molvane::smac {

void frmSMAC::buildResultViews(QWidget* p) {
    results_ = std::make_unique<ResultViews>();
    buildGraphView(p);
    buildAnimationView(p);
    // The way back to the cards, above whichever view is on show.
    LeaveViews = new QPushButton(QStringLiteral("Close"), p);
    connect(LeaveViews, &QPushButton::clicked, this, [this] { LeaveGraphicsView(); });
    LeaveViews->hide();
    for (int i : {cmd::Graphics, cmd::Animation, cmd::DataGraphics, cmd::DataAnimation}) Command(i)->setEnabled(true);
}

bool frmSMAC::resultInputChanged(int index) {
    if (index < FirstResultInput || index > LastResultInput) return false;
    if (index == rin::SliderLimit) {
        showSliderLimit();
        if (State.GraphViewOn) DrawResultGraphs();
        return true;
    }
    applyFit();
    // A fit typed replays the run on show; with none loaded it waits for the next play,
    // and the view, and the keys typed next, stay where they are.
    if (State.AnimationViewOn && results_->player) PlayAnimation();
    return true;
}

void frmSMAC::showResultView(bool animation) {
    HideCardPanels();
    Frame2->hide();
    ResultFrame->setVisible(!animation);
    AnimationFrame->setVisible(animation);
    // No card field is edited while a view is on. An input of the view on show (the
    // slider limit, the fit) keeps its edit box when typing into it redraws the view,
    // so the next key goes on where the last one left off.
    const int edited = editLabelIndex();
    const ValueLabel* input = Label(edited);
    const bool viewInput = edited >= FirstResultInput && edited <= LastResultInput && input && input->isVisibleTo(this);
    if (TextS && !viewInput) TextS->hide();
    LeaveViews->show();
    if (!animation) {
        // The graph is drawn at the size its page gives it, not at the size it had hidden.
        settleLayout();
        return;
    }
    // The whole command bar above the animation; the step buttons follow "Ctrls".
    placeViewBar(true);
    for (int i : Command6.indices())
        if (i != view::StepBack && i != view::StepOn) Command6(i)->show();
    for (QWidget* w :
         {static_cast<QWidget*>(Check1(view::Reset)), static_cast<QWidget*>(Check4), static_cast<QWidget*>(Check11)})
        w->show();
}

void frmSMAC::closeResultViews() {
    if (results_->player) results_->player->stop();
    results_->graphRunner->stop();
    ResultFrame->hide();
    AnimationFrame->hide();
    LeaveViews->hide();
}

}  // namespace molvane::smac
