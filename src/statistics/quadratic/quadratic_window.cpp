#include "statistics/quadratic/quadratic_window.h"

#include <QtWidgets/QLabel>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/session_flags.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "statistics/quadratic/quadratic_model.h"

namespace molvane::quad {

frmQuad::frmQuad(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Quadratic Equation Solver"));
    ApplyModuleInfo(*this, moduleInfo());
    const auto [root, left, right] = TwoColumns(this);
    GridBuilder g(Frame.add(SolverPanel, new QGroupBox(QStringLiteral("Quadratic Solver"), this)));
    // The two lines of the form stay whole, so the panel is as wide as they are.
    g.text(QStringLiteral("Solves for all roots of a Quadratic Equation in the form :"))->setWordWrap(false);
    g.text(QStringLiteral("A * X^2  +  B * X  +  C  =  0     where  A <> 0   (zero)"))->setWordWrap(false);
    // The binding table: each coefficient's input with its field.
    const struct {
        int i;
        Quantity* field;
        const char* caption;
        const char* name;
    } rows[] = {
        {CoefficientA, &Case.a, "A =", "A"}, {CoefficientB, &Case.b, "B =", "B"}, {CoefficientC, &Case.c, "C =", "C"}};
    for (const auto& r : rows) {
        g.input(Label, r.i, QString::fromLatin1(r.caption));
        bindings().addInputFields({{r.i, InputUnit::None, r.field}});
        // A reason names the coefficient ("A: Must not be 0"), not its caption's "=".
        bindings().nameInput(r.i, QString::fromLatin1(r.name));
    }
    Label6 = g.text({});
    Label7 = g.text({});
    Label8 = g.text({});
    // The message line says which coefficient keeps the equation from roots.
    QLabel* noteLine = g.text({});
    noteLine->setWordWrap(true);
    setNoteLine(noteLine);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8->setObjectName(QStringLiteral("Label8"));
    for (QLabel* l : {Label6, Label7, Label8}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(false);
    }
    // A larger window gives room below the rows, never taller rows.
    g.grid()->setRowStretch(g.grid()->rowCount(), 1);
    left->addWidget(Frame(SolverPanel));
    auto* pad = new QWidget(this);
    GridBuilder p(pad);
    p.span(checkNP());
    p.span(frameNP());
    right->addWidget(pad);
    right->addStretch();
}

ModuleInfo frmQuad::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("QUAD");
    m.title = QStringLiteral("Quadratic Equation Solver");
    m.formName = QStringLiteral("frmQuad");
    m.menu = {QStringLiteral("mnuMOSolverQuad"), QStringLiteral("Quadratic"),
              QStringLiteral("mnuSolver")};  // shows its one shared window
    m.helpPdf = QStringLiteral("moqda.pdf");
    m.helpAnchor = QStringLiteral("#Module43");
    return m;
}

void frmQuad::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    Label_Click(CoefficientA);
}

SolveStatus frmQuad::solve() {
    Result = SolveQuadratic(Case, currentSettings());
    bindings().noteFields(Result.notes);
    if (Result.status == SolveStatus::NoSolution && Result.notes.empty())
        bindings().noteInput(editLabelIndex(), Bindings::NoPossibleResult());
    // Without roots the three lines are empty, never the roots of an earlier case.
    Label6->setText(Result.RootsCaption);
    Label7->setText(Result.root1);
    Label8->setText(Result.root2);
    return Result.status;
}

bool frmQuad::Form_KeyPress(int ascii) {
    if (ascii == 13) return true;  // Enter moves on; it types nothing
    return Form::Form_KeyPress(ascii);
}

}  // namespace molvane::quad

#include "moc_quadratic_window.cpp"
