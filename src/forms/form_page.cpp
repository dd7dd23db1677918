// The window's scrolling page and the flow of its panels into the room the window
// gives them.
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <utility>
#include <vector>

#include "core/handler_failure.h"
#include "forms/column_flow.h"
#include "forms/form.h"
#include "forms/number_pad.h"
#include "forms/window_fit.h"

namespace molvane {

QWidget* Form::page() {
    if (!page_) {
        page_ = new QWidget;
        page_->setObjectName(QStringLiteral("Page"));
        PutPageInScrollArea(this, page_);
        TextS->setParent(page_);
        TextS->hide();
        // The message line stands below the page, out of its scrolling: in view
        // wherever the page is scrolled to. A window that gives a line of its own
        // (setNoteLine) drops it.
        if (!bindings_.noteLine()) addOwnNoteLine();
    }
    return page_;
}

void Form::flowPanelsIntoRoom(std::vector<std::vector<QWidget*>> groups) {
    flowsPanels_ = true;
    flowGroups_ = std::move(groups);
}

void Form::keepFlowedWidthOf(std::vector<QWidget*> panels) { flowWidthKept_.assign(panels.begin(), panels.end()); }

void Form::layOutForSize() {
    if (!flowsPanels_ || !page_) return;
    if (!columnFlow_) {
        columnFlow_ = ColumnFlow::Make(page_, flowGroups_, [this] { return typingSteps_; });
        if (columnFlow_) {
            columnFlow_->keepWidthOf(frameNP_);
            for (QWidget* panel : flowWidthKept_)
                if (panel) columnFlow_->keepWidthOf(panel);
        }
    }
    if (columnFlow_) columnFlow_->arrange();
}

void Form::runLayOutForSize() {
    if (!loaded_ || unloaded_) return;
    RunReported([&] { layOutForSize(); });
}

QRect Form::coverRect() {
    auto* scroll = findChild<QScrollArea*>(QStringLiteral("PageScroll"), Qt::FindDirectChildrenOnly);
    if (!page_ || !scroll) return rect();
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->minimum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->minimum());
    return QRect(QPoint(0, 0), scroll->viewport()->size());
}

void Form::settleLayout() {
    // Each pass may post a request of the next level up (a panel, the page, its area).
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

std::vector<FormView> Form::layoutViews() {
    return {{QStringLiteral("as opened"), [] {}}};
}

}  // namespace molvane
