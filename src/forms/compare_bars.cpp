/*
 * Turns a list of optional results into bar lengths and puts them on show beside their captions.
 * CompareBarParts does the arithmetic without touching a widget; setValues fits the list to the
 * rows built in the constructor, keeps each part in its row and sets the bar from it. The
 * accessors go through row(), so a row number out of range gives nullptr or 0.
 */
#include "forms/compare_bars.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <algorithm>
#include <cmath>

#include "forms/bar_value.h"
#include "forms/label_style.h"

namespace molvane {

namespace {
// The bars count in whole steps, so a part is scaled by this number: 0.25 becomes 2500.
constexpr int BarSteps = 10000;
}

// Without a given scale the largest finite value above 0 is the scale: 50, none, 200 and -3 give
// 0.25, 0, 1 and 0.
std::vector<float> CompareBarParts(const std::vector<std::optional<double>>& values, std::optional<double> given) {
    float scale = 0;
    if (given) {
        // A given scale that is not finite leaves 0 here, which empties every bar; the largest of
        // the values does not step in for it.
        if (std::isfinite(float(*given))) scale = float(*given);
    } else {
        for (const auto& v : values)
            if (v && std::isfinite(float(*v)) && float(*v) > scale) scale = float(*v);
    }
    std::vector<float> parts(values.size(), 0.0f);
    if (!(scale > 0)) return parts;
    for (size_t i = 0; i < values.size(); ++i) {
        const auto& v = values[i];
        // The cap matters with a given scale smaller than a value: 300 against 200 fills the bar
        // and no more.
        if (v && std::isfinite(float(*v)) && float(*v) >= 0) parts[i] = std::min(1.0f, float(*v) / scale);
    }
    return parts;
}

CompareBars::CompareBars(const QStringList& captions, Layout layout, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    const bool formulae = layout == Layout::WithFormulae;
    int line = 0;
    for (const QString& text : captions) {
        Row r;
        r.caption = new QLabel(text, this);
        r.bar = new QProgressBar(this);
        r.bar->setRange(0, BarSteps);
        r.bar->setValue(0);
        r.bar->setTextVisible(false);
        grid->addWidget(r.caption, line, 0);
        grid->addWidget(r.bar, line, 1);
        if (formulae) {
            // Caption and bar, then the formula in symbols and with its numbers below
            // them; the two results at the right.
            r.symbols = new QLabel(this);
            r.numbers = new QLabel(this);
            r.primary = new QLabel(this);
            r.secondary = new QLabel(this);
            for (QLabel* l : {r.numbers, r.primary, r.secondary}) SetSelectableByMouse(l);
            grid->addWidget(r.primary, line, 2);
            grid->addWidget(r.symbols, line + 1, 0, 1, 2);
            grid->addWidget(r.secondary, line + 1, 2);
            grid->addWidget(r.numbers, line + 2, 0, 1, 2);
            line += 3;
        } else {
            ++line;
        }
        rows_.push_back(r);
    }
}

QLabel* CompareBars::caption(int r) const { return row(r) ? row(r)->caption : nullptr; }
QProgressBar* CompareBars::bar(int r) const { return row(r) ? row(r)->bar : nullptr; }
QLabel* CompareBars::symbols(int r) const { return row(r) ? row(r)->symbols : nullptr; }
QLabel* CompareBars::numbers(int r) const { return row(r) ? row(r)->numbers : nullptr; }
QLabel* CompareBars::primary(int r) const { return row(r) ? row(r)->primary : nullptr; }
QLabel* CompareBars::secondary(int r) const { return row(r) ? row(r)->secondary : nullptr; }
float CompareBars::part(int r) const { return row(r) ? row(r)->part : 0.0f; }

void CompareBars::setValues(const std::vector<std::optional<double>>& values, std::optional<double> scale) {
    std::vector<std::optional<double>> all = values;
    // Rows without a value get an empty one and surplus values are dropped, so parts has one entry
    // per row; clearValues() relies on this to empty every bar.
    all.resize(rows_.size());
    const std::vector<float> parts = CompareBarParts(all, scale);
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].part = parts[i];
        SetBarValue(*rows_[i].bar, int(std::lround(double(parts[i]) * BarSteps)));
    }
}

}  // namespace molvane

#include "moc_compare_bars.cpp"
