#pragma once
// CompareBars: the bar graph that compares the results of several formulae, one row
// a formula. Every bar has the scale of the largest value shown, so that formula's
// bar is full and the others stand against it; a value that cannot be drawn (none,
// negative, not a number) leaves its bar empty rather than showing an older reading.
//
// Two layouts: bars only (a caption and its bar per row), and the compare page, where
// each row also carries the formula in symbols, the formula with the numbers put in
// and the result in the primary and the secondary unit (the window binds those
// labels to its results and writes the formula texts).

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;

namespace molvane {

// The filled part (0 to 1, single precision as the bars keep it) of each bar for
// `values`: value / the largest value; 0 for a value that is missing, negative or not
// finite, and for every bar when no value is above 0. A `scale` given (the largest of
// a comparison whose rows stand on several pages) takes the largest value's place.
std::vector<float> CompareBarParts(const std::vector<std::optional<double>>& values,
                                   std::optional<double> scale = std::nullopt);

class CompareBars : public QWidget {
    Q_OBJECT
public:
    enum class Layout { BarsOnly, WithFormulae };
    // One row per caption, top to bottom; rows are numbered from 1.
    CompareBars(const QStringList& captions, Layout layout, QWidget* parent = nullptr);

    int rows() const { return int(rows_.size()); }
    QLabel* caption(int row) const;
    QProgressBar* bar(int row) const;
    // The compare page's texts (nullptr with bars only).
    QLabel* symbols(int row) const;
    QLabel* numbers(int row) const;
    QLabel* primary(int row) const;
    QLabel* secondary(int row) const;

    // Shows `values` (row 1 first); rows beyond them are emptied. With `scale` every
    // bar stands against that value instead of the largest of `values`.
    void setValues(const std::vector<std::optional<double>>& values, std::optional<double> scale = std::nullopt);
    void clearValues() { setValues({}); }
    // The filled part of a row's bar as last set.
    float part(int row) const;

private:
    struct Row {
        QLabel *caption = nullptr, *symbols = nullptr, *numbers = nullptr, *primary = nullptr, *secondary = nullptr;
        QProgressBar* bar = nullptr;
        float part = 0;
    };
    const Row* row(int r) const { return r >= 1 && r <= rows() ? &rows_[size_t(r - 1)] : nullptr; }
    std::vector<Row> rows_;
};

}  // namespace molvane
