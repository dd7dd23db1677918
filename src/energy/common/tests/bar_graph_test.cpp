#include "energy/common/bar_graph.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QWidget>
#include <cmath>
#include <limits>

#include "support/molvane_test.h"

namespace molvane::energy {
namespace {

TEST(BarGraphTest, RefusedScalesAndValuesKeepTheBar) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double scale, value;
        float keptScale, keptValue;
    } rows[] = {
        {200, 50, 200, 50},   // both taken
        {0, 10, 100, 10},     // a scale of 0 is refused, the value fits the old one
        {-5, 10, 100, 10},    // so is a negative scale
        {100, -1, 100, 40},   // a negative value keeps the old value
        {100, 101, 100, 40},  // so does one beyond the scale
        {nan, nan, 100, 40},  // and no number
        {1e300, 5, 100, 5},   // a scale beyond single precision is refused too
        {50, 50, 50, 50},     // the full bar
    };
    for (const auto& r : rows) {
        const BarReading was{100, 40};
        const BarReading now = NextBarReading(was, r.scale, r.value);
        EXPECT_EQ(now.scale, r.keptScale) << r.scale << " " << r.value;
        EXPECT_EQ(now.value, r.keptValue) << r.scale << " " << r.value;
    }
}

TEST(BarGraphTest, ShownLengthFollowsTheReadingInSinglePrecision) {
    QWidget host;
    Bar bar(&host);
    bar.show(48400, 24200);
    EXPECT_EQ(bar.widget()->value(), bar.widget()->maximum() / 2);
    bar.show(0, 0);  // a group scale of 0 keeps the scale; the value 0 still fits
    EXPECT_EQ(bar.reading().scale, 48400.0f);
    EXPECT_EQ(bar.widget()->value(), 0);
    bar.show(1.0 / 3.0, 1.0 / 3.0);
    EXPECT_EQ(bar.reading().value, static_cast<float>(1.0 / 3.0));
    EXPECT_EQ(bar.widget()->value(), bar.widget()->maximum());
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(BarGraphTest, NewValueIsPaintedWithTheWindowNotAtOnce) {
    QWidget window;
    Bar bar(&window);
    window.show();
    QApplication::processEvents();
    PaintCounter counter;
    bar.widget()->installEventFilter(&counter);
    bar.show(100, 30);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(bar.widget()->value(), bar.widget()->maximum() * 3 / 10);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace molvane::energy
