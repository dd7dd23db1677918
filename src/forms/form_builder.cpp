#include "forms/form_builder.h"

#include "forms/form.h"
#include "forms/label_style.h"
#include "forms/result_label.h"

namespace molvane {

WindowColumns TwoColumns(QWidget* window) {
    WindowColumns c;
    // A window of the toolkit lays its panels out on its page, which scrolls.
    if (auto* form = qobject_cast<Form*>(window)) window = form->page();
    c.root = new QHBoxLayout(window);
    // The window keeps its size when panels show or hide: a resize re-displays a
    // window (closing its menu and tables), so the layout must never resize it.
    c.root->setSizeConstraint(QLayout::SetNoConstraint);
    c.left = new QVBoxLayout;
    c.right = new QVBoxLayout;
    c.root->addLayout(c.left);
    c.root->addLayout(c.right);
    return c;
}

GridBuilder::GridBuilder(QWidget* container) : container_(container) {
    grid_ = qobject_cast<QGridLayout*>(container->layout());
    if (grid_) {
        row_ = grid_->rowCount();
    } else {
        grid_ = new QGridLayout(container);
        // Room a panel has beyond its rows' needs (a maximised window, a wider panel
        // beside) goes after the unit labels: an input keeps its natural size.
        grid_->setColumnStretch(2, 1);
        grid_->setHorizontalSpacing(6);
        grid_->setVerticalSpacing(3);
    }
}

InputRow GridBuilder::input(ControlArray<ValueLabel>& labels, int index, const QString& caption, const QString& unit,
                            const QString& tip, ControlArray<QLabel>* captions, ControlArray<QLabel>* units) {
    InputRow r;
    r.caption = new QLabel(caption, container_);
    r.value = new ValueLabel(container_);
    r.value->setObjectName(QStringLiteral("Label%1").arg(index));
    // A reason names the input by its caption (without its colon), unless the window
    // names it otherwise.
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    r.value->setAccessibleName(name.trimmed());
    r.value->setToolTip(tip);
    // Its natural size (one line, as wide as its value needs), however much room the
    // row is given, so results appearing around an input never resize it.
    r.value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    r.unit = new QLabel(unit, container_);
    r.caption->setBuddy(r.value);
    grid_->addWidget(r.caption, row_, 0);
    grid_->addWidget(r.value, row_, 1);
    grid_->addWidget(r.unit, row_, 2);
    labels.add(index, r.value);
    if (captions) captions->add(index, r.caption);
    if (units) units->add(index, r.unit);
    ++row_;
    return r;
}

QLabel* GridBuilder::output(ControlArray<QLabel>& outputs, int index, const QString& caption) {
    auto* out = new ResultLabel(container_);
    out->setObjectName(QStringLiteral("Dataout%1").arg(index));
    SetSelectableByMouse(out);
    if (caption.isEmpty()) {
        grid_->addWidget(out, row_, 0, 1, 3);
    } else {
        grid_->addWidget(new QLabel(caption, container_), row_, 0);
        grid_->addWidget(out, row_, 1, 1, 2);
    }
    outputs.add(index, out);
    ++row_;
    return out;
}

QLabel* GridBuilder::text(const QString& text) {
    auto* l = new QLabel(text, container_);
    l->setWordWrap(true);
    span(l);
    return l;
}

QPushButton* GridBuilder::button(ControlArray<QPushButton>& buttons, int index, const QString& caption) {
    auto* b = new QPushButton(caption, container_);
    b->setObjectName(QStringLiteral("Command%1").arg(index));
    b->setAutoDefault(false);
    buttons.add(index, b);
    return static_cast<QPushButton*>(span(b));
}

QCheckBox* GridBuilder::check(ControlArray<QCheckBox>& checks, int index, const QString& caption) {
    auto* c = new QCheckBox(caption, container_);
    checks.add(index, c);
    return static_cast<QCheckBox*>(span(c));
}

namespace {
// The group the options join, or a new one: a button in a group excludes only the other
// options of its group, not every option of its container.
QButtonGroup* OptionGroup(QWidget* container, QButtonGroup* joining) {
    return joining ? joining : new QButtonGroup(container);
}
}  // namespace

QButtonGroup* GridBuilder::options(ControlArray<QRadioButton>& group, const OptionItems& items, QButtonGroup* joining) {
    QButtonGroup* choice = OptionGroup(container_, joining);
    for (const auto& [index, caption] : items) {
        auto* o = new QRadioButton(caption, container_);
        group.add(index, o);
        choice->addButton(o);
        span(o);
    }
    return choice;
}

QButtonGroup* GridBuilder::optionRow(ControlArray<QRadioButton>& group, const QString& caption,
                                     const OptionItems& items, QButtonGroup* joining) {
    QButtonGroup* choice = OptionGroup(container_, joining);
    auto* row = new QWidget(container_);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(caption, row));
    for (const auto& [index, text] : items) {
        auto* o = new QRadioButton(text, row);
        group.add(index, o);
        choice->addButton(o);
        h->addWidget(o);
    }
    h->addStretch();
    span(row);
    return choice;
}

GridBuilder GridBuilder::frame(ControlArray<QGroupBox>& frames, int index, const QString& title) {
    auto* f = new QGroupBox(title, container_);
    f->setObjectName(QStringLiteral("Frame%1").arg(index));
    frames.add(index, f);
    span(f);
    return GridBuilder(f);
}

QWidget* GridBuilder::span(QWidget* w) {
    w->setParent(container_);
    grid_->addWidget(w, row_, 0, 1, 3);
    ++row_;
    return w;
}

void GridBuilder::stretch() {
    grid_->setRowStretch(row_, 1);
    ++row_;
}

}  // namespace molvane
