#include "forms/inline_editor.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <algorithm>

#include "forms/value_label.h"

namespace molvane {

TwipRect InlineEditorRect(const TwipRect& label, int frameTop, int frameLeft, int& offsetTop, int& offsetLeft) {
    TwipRect r;
    r.top = label.top + 30 + frameTop + offsetTop;
    r.left = label.left + 30 + frameLeft + offsetLeft;
    r.height = label.height - 65;
    r.width = label.width - 65;
    offsetTop = 0;
    offsetLeft = 0;
    return r;
}

int NextInputIndex(const std::vector<int>& group, int current, int step) {
    if (group.empty()) return -1;
    const auto it = std::find(group.begin(), group.end(), current);
    if (it == group.end()) return step >= 0 ? group.front() : group.back();
    const int n = int(group.size());
    const int pos = int(it - group.begin());
    return group[((pos + (step >= 0 ? 1 : -1)) % n + n) % n];
}

bool ShowInlineEditor(QLineEdit* textS, ValueLabel* label, bool hint) {
    if (!textS || !label) return false;
    // A hint stands in the box as its placeholder: in view, but no text to type into.
    textS->setPlaceholderText(hint ? label->caption() : QString());
    textS->setText(hint ? QString() : label->caption());
    textS->setToolTip(label->toolTip());
    PlaceInlineEditor(textS, label);
    textS->raise();
    SelectAllAndFocus(textS);
    return true;
}

void PlaceInlineEditor(QLineEdit* textS, const QWidget* label) {
    if (!textS || !label) return;
    // The label's place in the edit box's parent already runs through every frame
    // that holds it, inner frames included.
    const QWidget* host = textS->parentWidget();
    const QPoint at = !host                       ? label->pos()
                      : host->isAncestorOf(label) ? label->mapTo(host, QPoint(0, 0))
                                                  : host->mapFromGlobal(label->mapToGlobal(QPoint(0, 0)));
    int top = 0, left = 0;
    QRect px = ToPixels(InlineEditorRect(ToTwips(QRect(at, label->size())), 0, 0, top, left));
    const QString shown = textS->text().isEmpty() ? textS->placeholderText() : textS->text();
    // The box shows whole what its input shows whole; a longer text (one the user
    // typed, for which the input asks no room) scrolls inside it, within the input.
    const auto* input = qobject_cast<const ValueLabel*>(label);
    const bool inputShowsIt = !input || input->widthFor(shown) <= label->width();
    px.setWidth(std::max({px.width(), inputShowsIt ? EditBoxWidthShowing(*textS, shown) : 0, 1}));
    px.setHeight(std::max(px.height(), 1));
    if (textS->geometry() != px) textS->setGeometry(px);
}

int EditBoxWidthShowing(const QLineEdit& box, const QString& text) {
    // What the box keeps from its width for its frame, as its style lays out its text.
    constexpr int Probe = 1000;
    QStyleOptionFrame opt;
    opt.initFrom(&box);
    opt.rect = QRect(0, 0, Probe, std::max(box.height(), 1));
    opt.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &box) : 0;
    const int frame = Probe - box.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &box).width();
    const QMargins cm = box.contentsMargins(), tm = box.textMargins();
    constexpr int TextMargin = 2;  // the line edit's own, either side of its text
    constexpr int Cursor = 1;      // with the text selected the cursor stands after it
    return box.fontMetrics().horizontalAdvance(text) + Cursor + 2 * TextMargin + tm.left() + tm.right() + frame +
           cm.left() + cm.right();
}

void SelectAllAndFocus(QLineEdit* control) {
    if (!control) return;
    control->setVisible(true);
    control->selectAll();
    control->raise();
    control->setFocus(Qt::OtherFocusReason);
}

}  // namespace molvane
