#pragma once
// The horizontal bar graphs of the energy calculators. A bar has a scale (its full
// length) and a value, both kept in single precision as the classic progress bar kept
// them. A scale that is 0, negative or no number cannot be set, nor can a value below
// 0, above the scale or no number: the bar then keeps what it had, so a computation
// that cannot be drawn never shows a bar longer than its frame or a stale mix.

class QProgressBar;
class QWidget;

namespace molvane::energy {

struct BarReading {
    float scale = 100;  // a new bar's scale, as the classic control had it
    float value = 0;
};

// The reading after a computation asks for `scale` and `value` (the scale first).
BarReading NextBarReading(BarReading was, double scale, double value);

class Bar {
public:
    // The progress bar belongs to the parent, which every bar needs.
    explicit Bar(QWidget* parent);
    QProgressBar* widget() const { return bar_; }
    const BarReading& reading() const { return reading_; }
    // Sets the scale, then the value, each refused as NextBarReading says.
    void show(double scale, double value);
    // The value alone, against the scale in force.
    void setValue(double value) { show(reading_.scale, value); }

private:
    QProgressBar* bar_;
    BarReading reading_;
};

}  // namespace molvane::energy
