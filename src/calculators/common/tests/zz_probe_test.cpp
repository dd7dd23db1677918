// TEMPORARY probe, not committed.
#include <QtWidgets/QLineEdit>
#include <cstdio>
#include "core/module_registry.h"
#include "core/case_opening.h"
#include "forms/form.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "calculators/register.h"

namespace molvane {
namespace {
class ZZProbe : public test::MolvaneTest {};
// Prints, for each visible label of each registered form, its position and the labels that Tab and
// Backtab lead to. It asserts nothing, so the result is the printed list.
TEST_F(ZZProbe, Walk) {
    ModuleRegistry reg;
    RegisterCalculatorModules(reg);

    for (const ModuleInfo& m : reg.modules()) {
        QObject* o = m.create(CaseOpening{});
        auto* f = qobject_cast<Form*>(o);
        if (!f) continue;
        // A fixed size and one round of events let the layout settle before positions are read.
        f->resize(1400, 900);
        QApplication::processEvents();
        std::printf("== %s\n", qPrintable(m.formName));
        std::vector<int> vis;
        for (int i : f->Label.indices())
            if (f->Label(i)->isVisibleTo(f)) vis.push_back(i);
        for (int i : vis) {
            QPoint p = f->Label(i)->mapTo(f, QPoint(0, 0));
            f->Label_Click(i);
            test::PressKey(test::FocusedControl(*f), Qt::Key_Tab);
            int n = f->editLabelIndex();
            // Tab has moved the editing away, so the label is clicked again to give Backtab the
            // same starting point.
            f->Label_Click(i);
            test::PressKey(test::FocusedControl(*f), Qt::Key_Backtab);
            int b = f->editLabelIndex();
            std::printf("  %3d (%4d,%4d) tab->%d  back->%d\n", i, p.x(), p.y(), n, b);
        }
        delete o;
    }
}
}  // namespace
}  // namespace molvane
