/*
 * Applies the steps of a shared GraphModeCycle to two picture boxes, with the window's callbacks
 * supplying the panels and the diagram. toggle() and cycle() both hide, step the mode and finish
 * in afterStep(); keys become button numbers and join the mouse presses in mouseDown(). The
 * pictures have to exist, as addPictures() makes them, before hide() or draw() runs.
 */
#include "trucks/common/graph_pictures.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "forms/calculator_picture.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/freehand_marking.h"
#include "forms/picture_box.h"

namespace molvane::trucks {

GraphPictures::GraphPictures(GraphModeCycle& graph, ControlArray<PictureBox>& pictures, Window window)
    : graph_(graph), pictures_(pictures), window_(std::move(window)) {}

bool GraphPictures::covering() const {
    PictureBox* full = pictures_(1);
    // isVisibleTo() leaves the form's own state out, so this can hold before the form is on
    // screen.
    return graph_.GraphMode == 2 && full && full->isVisibleTo(window_.form);
}

bool GraphPictures::showing() const {
    PictureBox* p = pictures_(graph_.PictureIndex);
    // hide() keeps the mode, so a nonzero mode alone does not prove that a picture is visible.
    return graph_.drawing() && p && p->isVisible();
}

// Hiding picture 1 makes covering() false whatever the mode, so showPanels() can run before the
// mode steps.
void GraphPictures::hide() {
    pictures_(0)->hide();
    pictures_(1)->hide();
    window_.showPanels();
}

void GraphPictures::close() {
    hide();
    graph_.close();
}

void GraphPictures::afterStep() {
    if (graph_.drawing())
        draw();
    else
        window_.form->Label_Click(window_.firstInput);
}

void GraphPictures::toggle() {
    hide();
    graph_.toggle();
    afterStep();
}

void GraphPictures::cycle() {
    hide();
    graph_.cycle();
    afterStep();
}

void GraphPictures::draw() {
    Form& w = *window_.form;
    PictureBox* p = pictures_(graph_.PictureIndex);
    if (graph_.GraphMode == 2) {
        if (w.TextS) w.TextS->hide();
        // Shown before showPanels() so that covering() can already be true there; coverRect() is
        // read once the layout has settled.
        p->show();
        window_.showPanels();
        w.settleLayout();
        p->setGeometry(w.coverRect());
    }
    p->show();
    p->raise();
    p->SetAutoRedraw(true);
    ApplyGraphicsScheme(*p, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    p->Cls();
    window_.draw(*p);
    if (graph_.GraphMode == 1) w.Label_Click(window_.firstInput);
}

void GraphPictures::redraw() {
    if (!showing()) return;
    PictureBox* p = pictures_(graph_.PictureIndex);
    p->Cls();
    window_.draw(*p);
}

void GraphPictures::mouseDown(int picture, int button, double x, double y) {
    if (PictureBox* p = pictures_(picture)) FreehandDown(*p, button, x, y);
    if (button == 2)
        draw();
    else if (button != 1)
        cycle();
}

bool GraphPictures::keyPress(int ascii) {
    if (!showing()) return false;
    const int button = PictureKeyButton(ascii);
    // A key has no position, so it presses at (1, 1); button 0 leaves the key to the caller.
    if (button) mouseDown(graph_.PictureIndex, button, 1, 1);
    return button != 0;
}

void GraphPictures::addPictures(QBoxLayout& column, int width, int height) {
    Form& w = *window_.form;
    auto* panel = pictures_.add(0, new PictureBox(&w));
    panel->setFixedSize(width, height);
    column.addWidget(panel);
    pictures_.add(1, new PictureBox(w.page()));
    for (int k : {0, 1}) {
        PictureBox* p = pictures_(k);
        p->hide();
        // The handlers hold `this` until the picture or the form goes, so this object has to
        // outlive them.
        QObject::connect(p, &PictureBox::MouseDown, &w,
                         [this, k](int b, int, double x, double y) { mouseDown(k, b, x, y); });
        QObject::connect(p, &PictureBox::MouseMove, &w,
                         [p](int b, int, double x, double y) { FreehandMove(*p, b, x, y); });
    }
}

}  // namespace molvane::trucks
